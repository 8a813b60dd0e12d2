#pragma once

// Problem types 31 and 32: one drawn conic section (parabola, circle, ellipse or hyperbola with
// a whole-number centre or vertex) in standard and general form. Type 32 converts a given
// equation to the other form or names the conic; type 31 finds the equation from stated facts
// or one property (vertex, centre, radius, focus, foci, directrix, latus rectum, eccentricity,
// axis lengths) from a given equation. Four boxes, no box E; each type's explanation is a fixed
// page.

#include "generators/conics/ConicModel.h"
#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>
#include <string_view>

namespace MODPR28 {

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 2> kServedTypes = {31, 32};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // A general-form distractor that repeats an earlier choice is drawn again at most this
    // many times in one problem; then the problem is replaced (a conic whose constant cannot
    // vary may have fewer than four general forms).
    static constexpr int kVariantRedrawLimit = 50;

    // The problem.
    conics::Conic conic;
    int questionKind = 0; // 1-4
    std::string standardForm;
    std::string generalForm;
    conics::Coefficients coefficients{};      // the general form's, 1-6
    conics::Coefficients savedCoefficients{}; // while the general-form distractors are built
    int variantRedraws = 0;
    // Type 32, kind 4: the squared-term discriminant g2² - 4 g1 g3 of the drawn equation.
    long long discriminant = 0;
    std::string givenEquation; // type 32's shown equation

    // Type 31.
    std::array<std::string_view, 10> propertyNames{}; // 1-9
    int propertyCount = 0;
    std::array<std::string, 7> statementLines; // 1-6
    int directrixPick = 0;                     // parabola facts: Int(3u)
    std::array<int, 5> factEntries{};          // ellipse and hyperbola facts: i1-i4
    int property = 0;                          // the asked property q

    // Draws the conic, its derived values and both equation texts.
    void DrawConic();
    // Choices 1-4: the general form and three variants; false when they ran out of new texts.
    bool MakeGeneralFormVariants();
    // Choices 1-4: the standard form and three changed conics.
    void MakeStandardFormVariants();
    // Type 32's question; false when the problem is to be replaced.
    bool MakeConversionQuestion();
    // Type 31's statements and their choices.
    bool MakePropertyQuestion();
    void MakeInformationStatement();
    void MakeEquationStatement();
    // The fact text of property entry 1-9.
    std::string FactText(int entry) const;
    // "(" S(x) "," S(y) ")".
    static std::string PointText(double x, double y);

    static const std::array<generators::PageLine, 18> kConversionPage;  // type 32
    static const std::array<generators::PageLine, 42> kPropertyPage;    // type 31

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;
    std::string ChoiceText(int choice) const override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    bool RunsDuplicateCheck() const override { return false; }
    bool HeadingInNewProblem() const override { return false; }
    bool UsesInitProblem() const override { return false; }
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override;

private:
    std::optional<generators::Step> CheckConversion();
    std::optional<generators::Step> CheckProperty();
    void ConversionStatement();
    void PropertyStatement();
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR28
