#pragma once

// Problem type 30: curves in the plane. The question names one of twelve conditions (the curve
// lies entirely in a quadrant or a pair of quadrants, in a finite portion of the plane, or has
// an asymptote parallel to a given line) and four equations are offered, exactly one of them a
// curve that meets it. The equations come from 40 curve templates (ellipses and hyperbolas
// b²(x ± d)² ± c²(y ± e)² = a², forms with no real points, parabolas and reciprocal curves)
// filled with random whole numbers. The quadrant diagram stands beside the question; the
// explanation repeats it and lists every template that meets the condition.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>
#include <string_view>

namespace MODPR25 {

// The templates that meet each condition 1-12, in the order the explanation lists them.
struct ConditionCurves {
    int count;
    std::array<int, 8> ids;
};
extern const std::array<ConditionCurves, 13> kConditionCurveLists; // 1-12

// "first" ... "fourth", then the pairs 1 and 2, 2 and 3, 3 and 4, 1 and 3, 1 and 4, 2 and 4.
extern const std::array<std::string_view, 11> kQuadrantPhrases; // 1-10

// The template drawn for a choice the distractor search left empty: a curve with real points
// that is in no condition's list (y = dx² - e), so it is never right.
inline constexpr int kFallbackTemplate = 18;

// The point set an equation describes, kept beside its text: two texts such as "- 7y = - 3/x"
// and "- 14x = - 6/y" name one curve and count as equal choices.
struct CurveKey {
    enum class Kind {
        NoPoints,   // every form whose left side cannot be positive
        Quadratic,  // p(x - h)² + q(y - k)² = r, the whole numbers p, q, r without common factor
        ParabolaX,  // y = px² + q
        ParabolaY,  // x = py² + q
        Reciprocal, // xy = p / q in lowest terms, q > 0
    };
    Kind kind = Kind::NoPoints;
    std::array<long long, 5> values{};

    bool operator==(const CurveKey&) const = default;
};

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {30};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    static constexpr int kDistractorDraws = 100;
    static constexpr int kLongestChoice = 35; // characters, after SpaceAroundEquals

    // The problem.
    int condition = 0; // 1-12
    int curveCount = 0;
    std::array<int, 9> curveIds{}; // 1-8: the condition's templates
    std::array<int, 6> choiceTemplates{}; // 1-5: the template each choice was built from
    std::array<CurveKey, 6> choiceCurves{}; // 1-5
    // Condition 12: b/c of the correct equation, and its b and c.
    double slope = 0;
    int slopeB = 0;
    int slopeC = 0;

    // The numbers of the last equation built.
    int a = 0;
    int b = 0;
    int c = 0;
    int r4 = 0;
    int r5 = 0;
    int d = 0;
    int e = 0;
    int signDraw = 0; // u of templates 37-40
    int straddle = 0; // t of templates 37-40
    CurveKey builtCurve;

    void FillConditionCurves();
    // The equation of a template, leading blanks removed. Draws its numbers, except in the
    // explanation (kCommandExplanation), which keeps those of the last equation built with a = 1.
    std::string BuildCurveEquation(int id);
    // "in the first quadrant?", ..., "an asymptote parallel to the line y = 0.5x?"
    std::string QuestionFirstPiece() const;
    std::string QuestionSecondPiece() const;
    // What box k shows of choice k: "=" spaced, superscript codes as markup.
    std::string ChoiceText(int choice) const override;

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    bool ChoicesStandAfterRounds() const override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    bool HeadingInNewProblem() const override { return false; }
    int HeadingPicture() const override { return 4; }
    generators::Step ExplanationBody() override;

private:
    std::string EllipseEquation(int id);
    std::string FamilyEquation(int id);
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR25
