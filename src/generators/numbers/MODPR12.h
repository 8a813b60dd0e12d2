#pragma once

// Problem type 19: complex numbers. "Simplify the following:" over a power of i, the quotient of
// two complex numbers as a stacked fraction, or the product of two; four answer texts and "None
// of the above".

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR12 {

// A value a choice can name: (re + im i) / den, whole numbers; den 0 names no number.
struct ComplexValue {
    long long re = 0;
    long long im = 0;
    long long den = 1;
};

// Whether two values are the same number (neither names one when its denominator is 0).
bool SameNumber(const ComplexValue& a, const ComplexValue& b);

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {19};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // Rebuilds of the choices before the problem is drawn again.
    static constexpr int kRebuildLimit = 10;

    enum Kind { kPower = 1, kQuotient = 2, kProduct = 3 };

    // The problem.
    int problemKind = 0;
    int firstForm = 0;  // 0 a + bi, 1 purely imaginary, 2 real
    int minusIForm = 0; // 1: -i written 1/i
    int noneDraw = 0;   // 0: box E is the right answer
    int alterSecond = 0; // above 4: choice 2 mirrors choice 1's imaginary part
    int alterFourth = 0; // above 4: choice 4 mirrors choice 3's; 1: i written -1/i
    int reducedIndex = 0; // the power: 1 i, 2 -1, 3 -i, 4 1
    int rebuildRounds = 0;

    // Module arrays (entries from 1).
    std::array<int, 9> numberValue{};          // a, b, c, d, n or result (5-7), 8 c2+d2
    std::array<std::string, 10> numberText;    // FormatNumbers
    std::array<std::string, 10> signText;
    std::array<std::string, 7> powerForm;      // "i", "-1", "-i", "1", "1/i", "-1/i"
    std::array<int, 7> formOrder{};
    std::array<int, 7> choiceForm{};           // the powerForm index of each power choice
    std::array<std::array<int, 8>, 5> choicePart{}; // choice 1-4, part 5 re, 6 im, 7 den
    std::array<int, 5> distractorOffset{};     // 2-4

    // Own routines.
    void FormatNumbers();
    // choiceValues(2-4) around choiceValues(1) by three distinct offsets and bumpStep.
    void MakeDistractors();
    // Choices 1-4 around the centre's three parts, then their texts.
    void BuildChoices(const std::array<int, 8>& centre);
    void ChoiceTexts();
    // The value choice i (1-4) names, as the box shows it.
    ComplexValue ChoiceValue(int choice) const;
    ComplexValue TrueValue() const;
    bool ChoicesCollide() const;
    // Whether every choice 1-4 names a number other than 0 (no denominator of 0).
    bool ChoicesNameNumbers() const;

    generators::Step Construct() override;
    void Statement() override;

    // The text of the conjugate of z2 (quotient explanation) and the answer the explanation shows.
    std::string ConjugateText() const;
    const std::string& AnswerText() const;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    bool UsesInitProblem() const override { return false; }
    void PrintBoxChoice(int box, int choice) override;
    generators::Step ExplanationBody() override;

private:
    generators::Step BuildPowerChoices();
    generators::Step BuildComplexChoices();
    // Rebuilds around choice 1 while two choices name the same number; false past the limit.
    bool SeparateChoices();
    void PrintStatement(int mode);
    void PrintSimplifyHeading(int mode);
    void PrintComplexExpression(int mode);
    void PowerWorking();
    void QuotientWorking();
    void ProductWorking();
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR12
