#pragma once

// Problem type 27: equations with parameters. One of six equations in a, b, c and d; one
// variable is multiplied by a number, two are held constant, and the student picks what must be
// done to the fourth so that the equation still holds ("multiply by 27", "divide by the square
// root of 1/4", or none of the above).

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <optional>
#include <string>

namespace MODPR21 {

// What a choice does to the shown equation at a few sample values of a, b and c (d follows
// from the equation): the asked variable's new value and both sides of the changed equation
// at each. Undefined (a root of a negative number, the log of one, a division by 0) at any
// sample leaves the equation undefined.
struct ChoiceEffect {
    static constexpr int kSamples = 3;
    bool defined = false;
    std::array<double, kSamples> asked{};
    std::array<double, kSamples> left{};
    std::array<double, kSamples> right{};

    // The changed equation holds at every sample.
    bool KeepsEquality() const;
    // Both give the asked variable the same new value, or leave the same changed equation
    // (an undefined equation equals none).
    bool Same(const ChoiceEffect& other) const;
};

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {27};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The equation texts of forms 1-6, as typed (caret powers, glyph codes).
    static const std::array<std::string, 7> kEquationTexts;
    static const std::array<std::string, 7> kChangedEquations; // variables as bytes 1-4

    // The problem.
    int form = 0;        // 1-6
    int eDraw = 0;       // 0 makes box E right
    int k = 0;           // 2-10
    bool reciprocal = false;
    bool negative = false; // K starts with "-"
    int held1 = 0;       // variables 1-4 are a-d
    int held2 = 0;
    int multiplied = 0;
    int asked = 0;
    int combination = 0; // 1-12
    // The multiplier as stated, as a base of a power, its square and its cube.
    std::string textK, textP, textK2, textK3;
    std::array<std::string, 21> kindTexts; // 1-20
    std::array<int, 145> operationTable{}; // 1-72 operations, 73-144 kinds
    int trueOperation = 0;
    int trueKind = 0;
    std::array<int, 6> candidateOperation{}; // 1-5
    std::array<int, 6> candidateKind{};
    int acceptedCount = 0;
    std::array<int, 6> choiceOperation{}; // beside choiceTexts 1-5
    std::array<int, 6> choiceKind{};      // as drawn (13 may show as 14)
    std::array<ChoiceEffect, 6> choiceEffect;
    std::string multipliedExpText; // the explanation's texts of the two changed variables
    std::string askedExpText;

    // The parts of Construct, in their order.
    void FillOperationTable();
    void DrawRoles();
    static int CombinationOf(int held1, int held2, int multiplied, int asked);
    void BuildMultiplierTexts();
    void BuildKindTexts();
    bool Impossible() const { return trueOperation == 0; }
    // The kind a choice shows: kind 13 shows kind 14's text in every choice but the first
    // when the multiplier is positive.
    int ShownKind(int kind, int choiceNumber) const;
    std::string ChoiceTextOf(int operation, int kind, int choiceNumber) const;
    ChoiceEffect EffectOf(int operation, int shownKind) const;
    // Whether candidate i may not stand beside the accepted choices.
    bool CheckChoicePair(int i) const;
    void BuildChoiceText(int i);

    // The statement, on the lesson panel or (mode kCommandExplanation) in the explanation window.
    void StatementBlock(int mode);
    std::string ChangedEquation() const;

    generators::Step Construct() override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    void PrintBoxChoice(int box, int choice) override;
    generators::Step ExplanationBody() override;
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR21
