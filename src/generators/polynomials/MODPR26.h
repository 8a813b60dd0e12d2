#pragma once

// Problem types 16 and 17: the general polynomial P(x) = a + bx + c(x²) (+ d(x³) + e(x⁴)) of
// degree 2, 3 or 4 with coefficients from 1 to 5.
// Type 16 asks for the leading coefficient given the sum or the product of the roots, for the
// sum or the product of the roots, or for the remaining root given the others: four numbers and
// "None of the above". Type 17 gives signed coefficients and asks which of five statements
// about P(x) is most appropriate; the signs make exactly the drawn one right.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>
#include <string_view>

namespace MODPR26 {

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 2> kServedTypes = {16, 17};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The five statements of type 17, in boxes A-E.
    static constexpr std::array<std::string_view, 6> kStatements = {
        "",
        " P(x) is positive for large positive x.",
        " P(x) is positive at x = 0.",
        " The sum of the roots of P(x) is negative.",
        " All of the above are true.",
        " None of the above are correct.",
    };

    // The problem. Coefficients 1-5 are a-e: the constant, x, x², x³ and x⁴ terms; the leading
    // one is number degree + 1, the next-to-leading one number degree.
    int degree = 0;
    int questionKind = 0; // type 16: question 1-6; type 17: the statement 1-5 made right
    std::array<int, 6> coefValue{};
    std::array<int, 6> knownRoot{}; // the first degree - 1 are the given roots (questions 5, 6)
    int noneDraw = 0;               // 0: "None of the above" is right (type 16)
    std::string pxText;
    std::string sumOrProduct;

    // Its name, "a" to "e" (the small letters of InitProblem).
    const std::string& CoefName(int i) const { return letterTexts[static_cast<size_t>(i)]; }
    // Type 16: choices 1-4, the right one and box E's share, from the drawn values.
    void ComputeChoices();
    // Type 17: the signs of the leading, next-to-leading and constant coefficients that make
    // only statement questionKind right; the drawn sizes stay.
    void SetSigns();

    static const std::array<generators::PageLine, 13> kExplanationPage;

    generators::Step Construct() override;
    void Statement() override;
    // Type 16: the value of a choice as its box shows it, four decimals; type 17: the statement.
    std::string ChoiceText(int choice) const override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override;
    void PrintBoxChoice(int box, int choice) override;
    void PrintBoxE(const generators::AnswerBoxSettings& boxes) override;
    bool HeadingInNewProblem() const override { return false; }
    bool UsesInitProblem() const override { return false; }
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }

private:
    void PrintCoefficientList();
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR26
