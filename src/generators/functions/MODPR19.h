#pragma once

// Problem type 26: one logarithmic equation in a single base,
// log (x+c) = log x + k log b1 + 2m log b2, and its solution x to pick from four numbers and
// "None of the above" (right when x is negative and the equation has no solution). The
// explanation is a fixed page of the laws of logarithms.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR19 {

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 1> kServedTypes = {26};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The problem.
    bool nFlag = false; // a coin that only decides whether a distractor offset of 1 moves
    int m0 = 0;         // m as first drawn, -2 to 2
    int m = 0;          // the statement shows 2m
    int c = 0;
    int k = 0;
    int b1 = 0;
    int b2 = 0;
    int base = 0;
    // b1^k * b2^(2m) exactly, as productNum / productDen.
    long long productNum = 1;
    long long productDen = 1;
    double x = 0; // the solution c / (b1^k * b2^(2m) - 1)

    // The distractors of the current problem.
    std::array<int, 5> offset{}; // 2-4
    double unit = 1;             // the precision unit
    int fractionFlag = 1;        // 0 when 100x is a whole number

    // Whether 100x is a whole number, decided on the exact fraction.
    bool HundredXIsWhole() const;
    // Builds choices 2-4 from x and moves apart those that clash.
    void MakeLogDistractors();
    // The equation row and the base row under it.
    std::string EquationText() const;
    std::string BaseText() const;

    static const std::array<generators::PageLine, 30> kExplanationPage;

    generators::Step Construct() override;
    void Statement() override;
    std::string ChoiceText(int choice) const override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    bool UsesInitProblem() const override { return false; }
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR19
