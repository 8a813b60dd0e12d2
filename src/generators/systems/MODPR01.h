#pragma once

// Problem types 2 and 3: a system of two linear equations in x and y with a whole-number
// solution. Type 3 asks for the solution (four ordered pairs and "There are many
// solutions."); type 2 asks which equation can replace either of the two, or which equation a
// stated combination of them gives.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <utility>
#include <vector>

namespace MODPR01 {

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 2> kServedTypes = {2, 3};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The problem.
    int shift = 0; // type 3: moves a zero coordinate away before the wrong pairs are made
    int x0 = 0;
    int y0 = 0;
    std::array<int, 3> a{}; // equation k (1, 2): a(k) x + b(k) y = c(k)
    std::array<int, 3> b{};
    std::array<int, 3> c{};
    // The equation texts have their own place: the explanation reuses workLines.
    std::array<std::string, 3> equationTexts;
    int wording = 0; // type 2: 1 "can replace", 2 "multiply ... and add"
    int m = 0;       // type 2: the right choice is m (equation 1) + n (equation 2)
    int n = 0;

    // Own routines.
    std::pair<int, int> PickPair();
    static std::string FormatEquation(int a, int b, int c);
    void BuildPairChoice(int position, int x, int y);
    int SystemDeterminant() const;
    static std::string BuildMultiplyAddSentence(int M, int N);
    void PerturbEquation(int& a, int& b, int& c);
    static int CommonDivisor(int P, int Q);

    // The explanation's worked lines, built from the problem's numbers each time.
    struct WorkedLines {
        enum class Page { Elimination, OneLine } page;
        std::vector<std::string> lines; // lines 1 to the count
    };
    WorkedLines Elimination() const;
    // Type 2's second wording: the texts of its page, in order (see ExplanationBody).
    std::vector<std::string> MultiplyAddPage() const;

    generators::Step Construct() override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    std::string BoxEText() const override { return choiceTexts[5]; }
    generators::Step ExplanationBody() override;

private:
    void MakePairChoices();
    void MakeEquationChoices();
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR01
