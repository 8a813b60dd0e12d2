/*
 * Generates a multiple-choice problem that asks which curve equation meets a condition about
 * quadrants, a finite extent or an asymptote's slope. Construct draws the condition and builds
 * choice 1 from a template on its list in kConditionCurveLists, then fills choices 2 to 5 from
 * templates off that list. CheckChoices and ChoicesStandAfterRounds reject problems with over-long
 * texts or repeated curves, comparing the normalised key that each builder leaves in builtCurve.
 * The explanation rebuilds every template on the condition's list with a = 1.
 */
#include "generators/conics/MODPR25.h"

#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"
#include "display/ProblemWindowRoutines.h"

#include <algorithm>
#include <numeric>

using generators::Step;

namespace MODPR25 {

// Indexed by condition 1 to 12; each entry gives a count and the ids of the templates whose curves
// meet the condition. Conditions 1 to 4 each allow one quadrant's ellipse, 11 allows only
// ellipses, and 12 allows the eight hyperbola templates, whose asymptotes have slope ±b/c.
const std::array<ConditionCurves, 13> kConditionCurveLists = {{
    {0, {}},
    {1, {1}},
    {1, {9}},
    {1, {10}},
    {1, {2}},
    {4, {1, 9, 17, 37}},
    {4, {9, 10, 24, 38}},
    {4, {2, 10, 20, 39}},
    {8, {25, 28, 29, 32, 33, 36, 1, 10}},
    {4, {1, 2, 21, 40}},
    {8, {2, 9, 26, 27, 30, 31, 34, 35}},
    {8, {1, 2, 9, 10, 37, 38, 39, 40}},
    {8, {3, 4, 5, 6, 11, 12, 13, 14}},
}};

const std::array<std::string_view, 11> kQuadrantPhrases = {
    "",
    "first",
    "second",
    "third",
    "fourth",
    "first and second",
    "second and third",
    "third and fourth",
    "first and third",
    "first and fourth",
    "second and fourth",
};

namespace {

// The signs of b²(x ± d)² ± c²(y ± e)² = a²: s1 before b², s2 before d, s3 before c², s4 before
// e; a set flag is a minus.
struct EllipseSigns {
    bool s1, s2, s3, s4;
};
// Indexed by template 1 to 16. A minus before an offset puts the centre on the positive side:
// template 1 is b²(x - d)² + c²(y - e)² = a², centred at (d, e) in quadrant 1. With a minus on
// both squares the left side is never positive, so no point meets the equation.
constexpr std::array<EllipseSigns, 17> kEllipseSigns = {{
    {false, false, false, false}, // no template 0
    {false, true, false, true},   // 1: ellipse in quadrant 1
    {false, true, false, false},  // 2: ellipse in quadrant 4
    {false, true, true, true},    // 3-6: hyperbolas
    {false, true, true, false},
    {true, true, false, true},
    {true, true, false, false},
    {true, true, true, true},     // 7, 8: no real points
    {true, true, true, false},
    {false, false, false, true},  // 9: ellipse in quadrant 2
    {false, false, false, false}, // 10: ellipse in quadrant 3
    {false, false, true, true},   // 11-14: hyperbolas
    {false, false, true, false},
    {true, false, false, true},
    {true, false, false, false},
    {true, false, true, true},    // 15, 16: no real points
    {true, false, true, false},
}};

// Templates 37-40: ellipses across an axis. The straddle offset t takes the place of d (x) or
// e (y), its sign drawn; the other offset's sign is fixed.
struct StraddleForm {
    bool offsetOnX;
    bool otherSignSet;
};
constexpr std::array<StraddleForm, 4> kStraddleForms = {{
    {true, true},   // 37: (x ∓ t), (y - e)
    {false, false}, // 38: (x + d), (y ∓ t)
    {true, false},  // 39: (x ∓ t), (y + e)
    {false, true},  // 40: (x - d), (y ∓ t)
}};

// One blank, then the digits.
std::string NumberText(int n) { return " " + std::to_string(n); }

std::string WithoutLeadingBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

const std::string kSquare = GlyphText(GlyphSup2);

} // namespace

void Generator::FillConditionCurves()
{
    // condition must already be 1 to 12. The ids go into curveIds[1..count], and every other entry
    // stays 0.
    const ConditionCurves& list = kConditionCurveLists[static_cast<size_t>(condition)];
    curveCount = list.count;
    curveIds.fill(0);
    for (int i = 1; i <= curveCount; ++i)
        curveIds[static_cast<size_t>(i)] = list.ids[static_cast<size_t>(i - 1)];
}

std::string Generator::BuildCurveEquation(int id)
{
    // Outside the explanation each call redraws all five values, so one choice's a, b and c are
    // lost when the next is built. The explanation sets only a to 1 and keeps b, c, r4 and r5 from
    // the last call.
    if (command != kCommandExplanation) {
        RandomInts(5, 19);
        a = randomInts[1] + 1;
        b = randomInts[2] + 1;
        c = randomInts[3] + 1;
        r4 = randomInts[4];
        r5 = randomInts[5];
    } else {
        a = 1;
    }
    // The offsets exceed the half-width a/b and the half-height a/c.
    d = r4 + 1 + a / b;
    e = r5 + 1 + a / c;
    const std::string text = id >= 17 && id <= 36 ? FamilyEquation(id) : EllipseEquation(id);
    return WithoutLeadingBlanks(text);
}

std::string Generator::EllipseEquation(int id)
{
    EllipseSigns s{};
    int xOffset = d;
    int yOffset = e;
    // Ids 1 to 16 take their signs from the table, with d and e as offsets. Ids 37 to 40 replace
    // one offset with the straddle t and draw its sign (signDraw 1 is a minus), so the centre
    // lands within reach of that axis on either side.
    if (id <= 16) {
        s = kEllipseSigns[static_cast<size_t>(id)];
    } else {
        const StraddleForm& form = kStraddleForms[static_cast<size_t>(id - 37)];
        RandomInts(1, 2);
        signDraw = randomInts[1];
        // t below the smaller whole half-axis m; with m = 0 a range of 1 draws the same 0 from
        // the same one value.
        const int m = std::min(a / b, a / c);
        RandomInts(1, std::max(m, 1));
        straddle = randomInts[1];
        if (form.offsetOnX) {
            s = {false, signDraw == 1, false, form.otherSignSet};
            xOffset = straddle;
        } else {
            s = {false, form.otherSignSet, false, signDraw == 1};
            yOffset = straddle;
        }
    }

    auto bracket = [](const std::string& variable, bool minus, int offset) {
        std::string t = "(" + variable;
        if (offset != 0)
            t += (minus ? " -" : " +") + NumberText(offset);
        return t + ")" + kSquare;
    };
    // A square of 1 is written as a lone blank instead of a digit. With a = 7, b = 2, c = 3, d =
    // 4, e = 7, template 1 reads "  4(x - 4)² + 9(y - 7)²= 49".
    const std::string bText = b == 1 ? " " : NumberText(b * b);
    const std::string cText = c == 1 ? " " : NumberText(c * c);
    std::string text = s.s1 ? " -" : " ";
    text += bText + bracket("x", s.s2, xOffset);
    text += (s.s3 ? " -" : " +") + cText + bracket("y", s.s4, yOffset);
    text += "=" + NumberText(a * a);

    if (s.s1 && s.s3) {
        builtCurve = {};
    } else {
        // The key holds the signed square coefficients and the right side, each divided by their
        // common divisor, with each offset turned into a centre coordinate. So 4(x - 4)² + 4(y -
        // 7)² = 4 and (x - 4)² + (y - 7)² = 1 both give {1, 4, 1, 7, 1}.
        const long long p = (s.s1 ? -1LL : 1LL) * b * b;
        const long long q = (s.s3 ? -1LL : 1LL) * c * c;
        const long long r = static_cast<long long>(a) * a;
        const long long g = std::gcd(std::gcd(p, q), r);
        builtCurve = {CurveKey::Kind::Quadratic,
                      {p / g, s.s2 ? xOffset : -xOffset, q / g, s.s4 ? yOffset : -yOffset, r / g}};
    }
    return text;
}

std::string Generator::FamilyEquation(int id)
{
    // Ids 17 to 20 are family 1, and so on up to 33 to 36 for family 5. Orientations 3 and 4
    // negate d, and orientations 2 and 4 negate e. Id 30 is family 4, orientation 2: with d = 5
    // and e = 3 it reads "  5x = - 3/y".
    const int family = (id - 17) / 4 + 1;
    const int orientation = (id - 17) % 4 + 1;
    const bool s1 = orientation >= 3;
    const bool s2 = orientation % 2 == 0;
    const std::string dText = d == 1 ? " " : NumberText(d);
    const std::string eText = NumberText(e);
    const long long p = s1 ? -d : d;
    const long long q = s2 ? -e : e;

    std::string text;
    CurveKey curve;
    switch (family) {
    case 1:
    case 2:
        text = family == 1 ? " y =" : " x =";
        text += (s1 ? " -" : "") + dText + (family == 1 ? "x" : "y") + kSquare;
        text += (s2 ? " -" : " +") + eText;
        curve = {family == 1 ? CurveKey::Kind::ParabolaX : CurveKey::Kind::ParabolaY,
                 {p, q}};
        break;
    default: {
        static constexpr std::array<std::string_view, 6> kMiddle = {"", "", "", "xy =", "x =",
                                                                    "y ="};
        static constexpr std::array<std::string_view, 6> kEnd = {"", "", "", "", "/y", "/x"};
        text = s1 ? " -" : " ";
        text += dText + std::string(kMiddle[static_cast<size_t>(family)]);
        text += (s2 ? " -" : "") + eText + std::string(kEnd[static_cast<size_t>(family)]);
        // dxy = e, dx = e/y and dy = e/x are all xy = e/d.
        const long long g = std::gcd(p, q);
        // Dividing by the gcd and moving the sign onto the numerator gives e/d in lowest terms
        // with a positive denominator. For -4xy = 6, p = -4, q = 6 and g = 2 give the key {-3, 2},
        // the same key as 2xy = -3.
        const long long sign = p < 0 ? -1 : 1;
        curve = {CurveKey::Kind::Reciprocal, {sign * q / g, sign * p / g}};
        break;
    }
    }
    builtCurve = curve;
    return text;
}

std::string Generator::QuestionFirstPiece() const
{
    if (condition <= 10)
        return "Which one is contained entirely ";
    if (condition == 11)
        return "Which one is contained ";
    return "Which one has ";
}

std::string Generator::QuestionSecondPiece() const
{
    if (condition <= 10)
        return "in the " + std::string(kQuadrantPhrases[static_cast<size_t>(condition)]) +
               (condition <= 4 ? " quadrant?" : " quadrants?");
    if (condition == 11)
        return "in a finite portion of the plane?";
    // With b = 3 and c = 2 the question ends "y = 1.5x?", the slope of one asymptote of each
    // listed hyperbola.
    return "an asymptote parallel to the line y = " + PlainText(Round4(slope)) + "x?";
}

std::string Generator::ChoiceText(int choice) const
{
    return SuperscriptCodesToMarkup(SpaceAroundEquals(choiceTexts[static_cast<size_t>(choice)]));
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {3, 24, 4, 37};
}

Step Generator::Construct()
{
    // condition comes out 1 to 12, one for each used entry of kConditionCurveLists.
    RandomInts(1, 12);
    condition = randomInts[1] + 1;
    FillConditionCurves();

    RandomInts(1, curveCount);
    // The correct template is drawn from the condition's own list and is always built first, as
    // choice 1.
    const int correct = curveIds[static_cast<size_t>(randomInts[1] + 1)];
    auto build = [this](int choice, int id) {
        const auto k = static_cast<size_t>(choice);
        choiceTexts[k] = BuildCurveEquation(id);
        choiceTemplates[k] = id;
        choiceCurves[k] = builtCurve;
    };
    build(1, correct);
    correctIndex = 1;
    // These are saved at once because each later BuildCurveEquation call redraws b and c.
    // ExplanationBody restores them so that the listed hyperbolas keep this slope.
    if (condition == 12) {
        slope = static_cast<double>(b) / c;
        slopeB = b;
        slopeC = c;
    }

    auto meetsCondition = [this](int id) {
        for (int i = 1; i <= curveCount; ++i)
            if (curveIds[static_cast<size_t>(i)] == id)
                return true;
        return false;
    };
    int next = 2;
    // Distractors come from all 40 templates, skipping any on the condition's list. A template may
    // be drawn twice, and the curve comparison catches the repeat. Slots still empty after
    // kDistractorDraws draws use kFallbackTemplate.
    for (int draw = 1; draw <= kDistractorDraws && next <= 5; ++draw) {
        RandomInts(1, 40);
        const int id = randomInts[1] + 1;
        if (meetsCondition(id))
            continue;
        build(next++, id);
    }
    for (; next <= 5; ++next)
        build(next, kFallbackTemplate);
    return Step::ShowProblem;
}

std::optional<Step> Generator::CheckChoices()
{
    // Only choices 1 to 4, the ones the boxes show, are checked, each measured with the blanks
    // that ChoiceText adds around its "=".
    for (size_t i = 1; i <= 4; ++i)
        if (SpaceAroundEquals(choiceTexts[i]).size() > kLongestChoice)
            return Step::NewProblem;
    return std::nullopt;
}

// Two boxes that show one curve in other words are equal choices: a new problem.
bool Generator::ChoicesStandAfterRounds() const
{
    for (size_t i = 1; i <= 4; ++i)
        for (size_t j = i + 1; j <= 4; ++j)
            if (choiceCurves[i] == choiceCurves[j])
                return false;
    return true;
}

void Generator::Statement()
{
    LoadGalleryPicture(1, 28, 4.7f, 25.0f, 1);
    ShowGalleryPicture(1);
    LocateCursor(4, 1);
    // The width of 23 keeps the text left of the diagram.
    PrintMarkupWrapAt("Consider the curves represented by the equations in the answer choices "
                      "below.",
                      23);
    PrintText("");
    PrintMarkupWrapAt(QuestionFirstPiece() + QuestionSecondPiece(), 23);
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 4, .layout = 1, .row = 16.2, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 39.4, .height = 45, .gap = 10, .fontName = std::nullopt,
            .fontSize = std::nullopt, .textYOffset = 0, .textY = 8, .textX = 55};
}

Step Generator::ExplanationBody()
{
    // The listed hyperbolas share the problem's b and c, so they have the asked slope.
    if (condition == 12) {
        b = slopeB;
        c = slopeC;
    }
    gExpLineWidth = 22;
    CopyPictureToExplanation(3, 2, 24, 1);
    ExpLocateCursor(4, 1);
    const std::string second = QuestionSecondPiece();
    // The second piece loses its "?": "in the first quadrant?" gives "...the condition of being in
    // the first quadrant."
    ExpPrintText("The equation(s) below satisfy the condition of " +
                 std::string(condition == 12 ? "having " : "being ") +
                 second.substr(0, second.size() - 1) + ".");
    ExpLocateCursor(12, 1);
    gExpLineWidth = 37;
    // With a = 1, d is r4 + 1 + 1 / b and e is r5 + 1 + 1 / c. The straddle for ids 37 to 40 is
    // then drawn from a range of 1 and comes out 0, which leaves that bracket as "(x)²" or "(y)²".
    for (int i = 1; i <= curveCount; ++i)
        ExpPrintMarkup("  " + SuperscriptCodesToMarkup(
                                  BuildCurveEquation(curveIds[static_cast<size_t>(i)])));
    return FinishExplanation();
}

} // namespace MODPR25
