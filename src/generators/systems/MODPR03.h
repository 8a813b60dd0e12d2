#pragma once

// Problem types 4 and 5: a system of three linear equations in x, y and z with a whole-number
// solution. Type 5 asks for the solution (four triples and "There are many solutions.");
// type 4 asks which equation can replace one of two named equations, or which equation a
// stated combination of two of them gives.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <string_view>

namespace MODPR03 {

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 2> kServedTypes = {4, 5};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    using Triple = std::array<int, 3>;

    // Module tables (equations 1 to 3).
    std::array<int, 4> A{}; // equation i: A(i) x + B(i) y + C(i) z = D(i)
    std::array<int, 4> B{};
    std::array<int, 4> C{};
    std::array<int, 4> D{};
    std::array<int, 4> multiplier{}; // type 4: the factor of each equation in the right choice
    std::array<std::string, 4> ordinalWord;
    std::array<std::string, 4> equationTexts;

    // The problem.
    int x0 = 0;
    int y0 = 0;
    int z0 = 0;
    int shift = 0;
    int variant = 0; // type 4: 1 "can replace", 2 "multiply ... and add both"
    int p = 0;       // type 4: the two combined equations and the third
    int q = 0;
    int r = 0;
    int m = 0;
    int n = 0;
    // Type 4: coefficients and constant of choices 1-4.
    std::array<std::array<int, 4>, 5> choiceEquations{};

    // Own routines.
    void FillOrdinalWords();
    Triple PickTriple();
    static std::string FormatEquation(int a, int b, int c, int d);
    void BuildTripleChoice(int k, const Triple& t);
    int SystemDeterminant() const;
    std::string BuildMultiplyAddSentence(int p, int q, int m, int n) const;

    // The explanation's fixed worked example: the system and the seven work lines.
    static constexpr std::array<std::string_view, 3> kExampleSystem = {
        " 2x +  5y +  2z = 13", " 4x       -  3z = 10", "  x -   y +   z = -4"};
    static const std::array<std::string_view, 7> kExampleLines;

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    std::string BoxEText() const override { return choiceTexts[5]; }
    int HeadingPicture() const override { return 3; }
    generators::Step ExplanationBody() override;
    void PrintWorkLine(const std::string& text) override;

private:
    void MakeTripleChoices();
    generators::Step MakeEquationChoices();
    void SetEquationChoice(int k, int a, int b, int c, int d);
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR03
