/*
 * Builds the four-choice conic problems of types 31 and 32. Construct draws one conic with
 * DrawConic, which stores its standard form, general coefficients and general form. It then picks
 * a question kind and fills choiceTexts, statementLines and correctIndex through the conversion or
 * the property builders. Box 1 holds the right answer except when a conic must be named, where
 * correctIndex is the box of the right name. CheckChoices then tidies the texts and sends too
 * long, repeated or asymptote and axis-equation problems back to NewProblem, and Statement prints
 * what remains.
 */
#include "generators/conics/MODPR28.h"

#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using conics::Conic;
using conics::P;
using conics::S;
using generators::PageLine;
using generators::Step;

namespace MODPR28 {
namespace {

// A fresh uniform u in [0, 1).
double Uniform() { return platform::nextRandom(); }

// Six Pythagorean triples (a, b, c), c the largest.
constexpr std::array<std::array<int, 3>, 7> kTripleTable = {{
    {0, 0, 0},
    {3, 4, 5},
    {6, 8, 10},
    {9, 12, 15},
    {5, 12, 13},
    {10, 24, 26},
    {12, 16, 20},
}};

// Entry 0 is blank so that entry i is the name put in box i; conversion kinds 2 and 4 store a
// conic kind number as correctIndex, so this order must follow the kind numbers.
constexpr std::array<std::string_view, 5> kConicNames = {"", "parabola", "circle", "ellipse",
                                                         "hyperbola"};

// Copied into propertyNames from index 1, so property and fact entry numbers count from 1 in this
// order.
constexpr std::array<std::string_view, 3> kParabolaProperties = {
    "vertex", "focus", "equation of the directrix"};
// A circle offers only entries 1 and 2, so its property draw never reaches the latus rectum or the
// axes.
constexpr std::array<std::string_view, 2> kCircleProperties = {"center", "radius"};
// An ellipse takes the first eight names and a hyperbola all nine; only the hyperbola can be asked
// for asymptotes.
constexpr std::array<std::string_view, 9> kEllipseProperties = {
    "center",
    "foci",
    "latus rectum",
    "eccentricity",
    "length of the transverse axis",
    "length of the conjugate axis",
    "equation of the transverse axis",
    "equation of the conjugate axis",
    "equation of the asymptotes",
};

// The request of an information statement; it stands in the statement lines, never printed.
constexpr std::string_view kFindMarker = "Find the equation.";

// Casts each char to unsigned char before tolower, since a negative char value is undefined input
// for it; CheckProperty lowercases the request so "Find the ..." matches a lowercase pattern.
std::string Lower(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Substring test; an empty part is found in every text.
bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

// ---- Explanation pages ----

// Type 32: the steps of both conversions and the rules that name a conic.
const std::array<PageLine, 18> Generator::kConversionPage = {
    PageLine::Markup("To convert from standard form to general form, use the following steps:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(1) Expand out all the numerators; for example, you could rewrite (x-2)\x91"
        " as x\x91"
        "-4x+4.",
        5, 37),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(2) Divide through by the denominators (if any) to get everything in one big "
        "expression.",
        5, 37),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(3) Combine like terms, putting everything on the left.", 5, 37),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("When you have completed these steps, you should compare the "
                                "result with each of the answers given.  You may have to "
                                "multiply by some constant to make it match."),
    PageLine::Empty(),
    PageLine::Markup("To convert from general form to standard form when there is no xy term:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(1) Put the x terms together, the y terms together, and the constant term on the "
        "right side.",
        5, 37),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(2) Factor out the coefficient of x\x91"
        " from both the x-terms, and factor out the coefficient of y\x91"
        " from both the y-terms.",
        5, 37),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(3) Complete the squares of both terms.  Remember to compensate on the other side "
        "of the equation.",
        5, 37),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(4) If you have both an x\x91"
        " and a y\x91"
        " term and the coefficients are not the same, divide through by the constant term "
        "on the right.  If the coefficients are the same, divide through by the "
        "coefficients.",
        5, 37),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("In standard form, a conic is a hyperbola if one term is "
                                "positive and one is negative, it is an ellipse if both are "
                                "positive, and it is a circle if they are both positive and "
                                "have the same coefficient in front (or in the denominator)."),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("In general form, a conic section of the form Ax\x91"
                                "+Bxy+Cy\x91"
                                "+Dx+Ey+F=0 is a hyperbola if B\x91"
                                "-4AC>0, a parabola if B\x91"
                                "-4AC=0, and an ellipse if B\x91"
                                "-4AC<0.  If  B=0 and A=C, it is a circle."),
};

// Type 31: the standard forms (the ellipse's and hyperbola's as fractions, their bars drawn
// last, under the numerators of rows 9 and 16 and over the denominators of rows 11 and 18)
// and the rules for the foci, the eccentricity, the latus rectum and the asymptotes.
const std::array<PageLine, 42> Generator::kPropertyPage = {
    PageLine::Markup("To solve these problems, you must first convert the equation of a conic "
                     "section to standard form."),
    PageLine::Empty(),
    PageLine::Markup("An ellipse in standard form looks like one of these (where A>B):"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("(x-h)\x91  (y-k)\x91       (y-k)\x91  (x-h)\x91"),
    PageLine::Markup("      +       =1, or       +       =1"),
    PageLine::SuperscriptMarkup("  A\x91      B\x91           A\x91      B\x91"),
    PageLine::Empty(),
    PageLine::Markup("A hyperbola in standard form looks like one of these:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("(x-h)\x91  (y-k)\x91       (y-k)\x91  (x-h)\x91"),
    PageLine::Markup("      -       =1, or       -       =1"),
    PageLine::SuperscriptMarkup("  A\x91      B\x91           A\x91      B\x91"),
    PageLine::Empty(),
    PageLine::Markup("Note that A is always bigger for an ellipse, but it is always the "
                     "positive term for a hyperbola."),
    PageLine::Empty(),
    PageLine::Markup("A circle in standard form looks like this:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("(x-h)\x91 + (y-k)\x91 = R\x91"),
    PageLine::Empty(),
    PageLine::Markup("In each of these formulas, (h,k) is the center.  In the circle, R is "
                     "the radius.  In the other two, 2A is the length of the transverse axis "
                     "and 2B is the length  of the conjugate axis.  The transverse axis is "
                     "parallel to the axis under which the A appears."),
    PageLine::Empty(),
    PageLine::Markup("A parabola in standard form looks like one of these:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("(x-h)\x91 = A(y-k)  or  (y-k)\x91 = A(x-h)"),
    PageLine::Empty(),
    PageLine::Markup("This time, (h,k) is the vertex.  To find the focus of a parabola, move a "
                     "distance of A/4 from the vertex in the direction of the term that isn't "
                     "squared.  To find the directrix, move A/4 in the other direction and "
                     "find a line through this point parallel to the axis of the squared "
                     "term."),
    PageLine::Empty(),
    PageLine::Markup("For the ellipse and the hyperbola, the following information is also "
                     "needed:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(1) The foci are on the transverse axis, a distance C away from the center, where "
        "C\x91=A\x91-B\x91 for an ellipse and C\x91=A\x91+B\x91 for a hyperbola.",
        5, 37),
    PageLine::Markup("(2) The eccentricity is C/A."),
    PageLine::SuperscriptMarkupIndentedWrapAt("(3) The length of the latus rectum is 2B\x91/A.",
                                              5, 37),
    PageLine::SuperscriptMarkupIndentedWrapAt(
        "(4) The asymptotes of a hyperbola can be found by changing the 1 on the right side of "
        "the equation to a zero and then simplifying.",
        5, 37),
    PageLine::FilledBar(10.1, 1, 5, 0, 3),
    PageLine::FilledBar(10.1, 9, 13, 0, 3),
    PageLine::FilledBar(10.1, 22, 26, 0, 3),
    PageLine::FilledBar(10.1, 30, 34, 0, 3),
    PageLine::FilledBar(17.1, 1, 5, 0, 3),
    PageLine::FilledBar(17.1, 9, 13, 0, 3),
    PageLine::FilledBar(17.1, 22, 26, 0, 3),
    PageLine::FilledBar(17.1, 30, 34, 0, 3),
};

// ---- The problem ----

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {3, 73, 4, 37};
}

Step Generator::Construct()
{
    command = kCommandShowing;
    correctLetter = kLetterPending;
    statementLines[4].clear();
    statementLines[5].clear();

    DrawConic();
    // Drawn after the conic, so the conic's forms exist for every kind; the meaning of each kind
    // depends on the problem type.
    questionKind = DrawBelow(4) + 1;
    const bool made = problemType == 32 ? MakeConversionQuestion() : MakePropertyQuestion();
    // A builder that cannot make four choices returns false, and the whole problem is drawn again.
    return made ? Step::ShowProblem : Step::NewProblem;
}

void Generator::DrawConic()
{
    Conic& c = conic;
    // The kind number is also compared with the conics kind constants in the switch below.
    c.kind = DrawBelow(4) + 1;
    // The centre is shifted down by 10 from the draw, so a draw of 13 gives h = 3 and a draw of 0
    // gives h = -10.
    c.h = DrawBelow(21) - 10;
    c.k = DrawBelow(21) - 10;
    // The centre never lies on the line y = x, but for the origin.
    if (c.k == c.h) {
        // k moves one step toward zero: h = k = 4 gives k = 3, h = k = -2 gives k = -1, and h = k
        // = 0 is left alone.
        if (c.k > 0)
            --c.k;
        else if (c.k < 0)
            ++c.k;
    }
    // Only 0 and 1 are used, so 1 - orientation flips it in the variant builders.
    c.orientation = DrawBelow(2);

    switch (c.kind) {
    case conics::Parabola:
        // Magnitude first, then a coin toss for its sign.
        c.p = DrawBelow(10) + 1;
        if (Uniform() < 0.5)
            c.p = -c.p;
        propertyCount = 3;
        std::copy(kParabolaProperties.begin(), kParabolaProperties.end(),
                  propertyNames.begin() + 1);
        break;
    case conics::Circle:
        c.r = DrawBelow(10) + 1;
        propertyCount = 2;
        std::copy(kCircleProperties.begin(), kCircleProperties.end(), propertyNames.begin() + 1);
        break;
    default: {
        // With u in [0, 1), t runs from 1 to 6, so row 0 of the triple table is never read.
        const int t = static_cast<int>(std::floor(6 * Uniform() + 1));
        int a = kTripleTable[static_cast<size_t>(t)][0];
        int b = kTripleTable[static_cast<size_t>(t)][1];
        const int cc = kTripleTable[static_cast<size_t>(t)][2];
        // Swapping the legs lets either leg become B.
        if (Uniform() < 0.5)
            std::swap(a, b);
        // Ellipse: A is the hypotenuse, so C² = A² - B². For (3, 4, 5) unswapped, A = 5, B = 3, C
        // = 4.
        if (c.kind == conics::Ellipse) {
            c.A = cc;
            c.B = a;
            c.C = b;
            propertyCount = 8;
        } else {
            // Hyperbola: C is the hypotenuse, so C² = A² + B². For (3, 4, 5) unswapped, A = 4, B =
            // 3, C = 5.
            c.A = b;
            c.B = a;
            c.C = cc;
            propertyCount = 9;
        }
        // Copies the first propertyCount names, so an ellipse stops before the asymptotes.
        std::copy(kEllipseProperties.begin(), kEllipseProperties.begin() + propertyCount,
                  propertyNames.begin() + 1);
        break;
    }
    }

    // All three forms are kept, because later steps read whichever one the question kind needs;
    // conversion kind 4 later overwrites the coefficients and general form.
    standardForm = conics::BuildStandardForm(c);
    coefficients = conics::GeneralCoefficients(c);
    generalForm = conics::BuildGeneralForm(coefficients);
}

// Box 1 is the true general form. Boxes 2-4 start from the saved coefficients, swap entries 1 and
// 3 and entries 4 and 5, each with chance 0.75, and redraw the constant as floor(F/2 + u·F); with
// F = 10 the constant is between 5 and 14. A variant that matches an earlier box, box 1 included,
// is redrawn. One redraw count is shared by all three boxes. Afterwards coefficients holds the
// last variant, and savedCoefficients holds the true ones.
bool Generator::MakeGeneralFormVariants()
{
    choiceTexts[1] = generalForm;
    correctIndex = 1;
    savedCoefficients = coefficients;
    variantRedraws = 0;
    const double constant = static_cast<double>(savedCoefficients[6]);
    for (size_t i = 2; i <= 4; ++i) {
        for (;;) {
            // Restored on each try so swaps never pile up across attempts.
            coefficients = savedCoefficients;
            if (Uniform() >= 0.25)
                std::swap(coefficients[1], coefficients[3]);
            if (Uniform() >= 0.25)
                std::swap(coefficients[4], coefficients[5]);
            coefficients[6] =
                static_cast<long long>(std::floor(constant / 2 + Uniform() * constant));
            choiceTexts[i] = conics::BuildGeneralForm(coefficients);
            bool repeated = false;
            for (size_t j = 1; j < i; ++j)
                repeated = repeated || choiceTexts[j] == choiceTexts[i];
            if (!repeated)
                break;
            // A conic with fewer than four general forms within reach would draw for ever.
            if (variantRedraws == kVariantRedrawLimit)
                return false;
            ++variantRedraws;
        }
    }
    return true;
}

// Box 1 is the true standard form, and each other box is built from an altered copy of the conic.
// Ellipse and hyperbola: box 2 swaps h and k, box 3 also flips orientation, and box 4 only flips
// it. Parabola: box 2 negates h and p, box 3 also flips orientation, and box 4 negates h and k and
// flips orientation.
void Generator::MakeStandardFormVariants()
{
    choiceTexts[1] = standardForm;
    correctIndex = 1;
    auto variant = [this](size_t i, Conic changed, bool radiusOnRight = false) {
        choiceTexts[i] = conics::BuildStandardForm(changed, radiusOnRight);
    };
    const Conic& c = conic;
    Conic v = c;
    switch (c.kind) {
    case conics::Ellipse:
    case conics::Hyperbola:
        std::swap(v.h, v.k);
        variant(2, v);
        v.orientation = 1 - v.orientation;
        variant(3, v);
        v = c;
        v.orientation = 1 - v.orientation;
        variant(4, v);
        break;
    case conics::Parabola:
        v.h = -c.h;
        v.p = -c.p;
        variant(2, v);
        v.orientation = 1 - v.orientation;
        variant(3, v);
        v = c;
        v.h = -c.h;
        v.k = -c.k;
        v.orientation = 1 - v.orientation;
        variant(4, v);
        break;
    case conics::Circle:
        v.h = c.k;
        v.k = -c.h;
        variant(2, v);
        v = c;
        // With |h| = |k| the first variant (k, -h) equals (-h, k). For example h = 3, k = -3 gives
        // (-3, -3) either way, so k is negated instead to give (3, 3).
        if (std::abs(c.h) == std::abs(c.k)) {
            v.k = -c.k;
            variant(3, v, true);
        } else {
            v.h = -c.h;
            variant(3, v);
        }
        variant(4, c, true);
        break;
    }
}

// Kind 1 gives a standard form and offers general forms, and kind 3 does the reverse. Kinds 2 and
// 4 ask for the conic's name, with the four names as choices.
bool Generator::MakeConversionQuestion()
{
    correctIndex = 1;
    switch (questionKind) {
    case 1:
        givenEquation = standardForm;
        return MakeGeneralFormVariants();
    case 3:
        givenEquation = generalForm;
        MakeStandardFormVariants();
        return true;
    // Kind 4 ignores the drawn conic: six fresh coefficients, each the draw minus 14, build an
    // unrelated general form.
    case 4: {
        for (size_t i = 1; i <= 6; ++i)
            coefficients[i] = DrawBelow(28) - 14;
        generalForm = conics::BuildGeneralForm(coefficients);
        givenEquation = generalForm;
        const long long g1 = coefficients[1];
        const long long g2 = coefficients[2];
        const long long g3 = coefficients[3];
        // Without a squared term the equation is a line, no conic.
        if (g1 == 0 && g2 == 0 && g3 == 0)
            return false;
        // Entries 1-3 serve as A, B and C of Ax² + Bxy + Cy², so this is B² - 4AC. Example: 1, 4,
        // 3 gives 16 - 12 = 4, a hyperbola.
        discriminant = g2 * g2 - 4 * g1 * g3;
        // The circle test comes before the discriminant, because B = 0 and A = C give -4A² < 0,
        // which would otherwise read as an ellipse. For example 2, 0, 2 is a circle.
        if (g2 == 0 && g1 == g3)
            correctIndex = conics::Circle;
        else if (discriminant > 0)
            correctIndex = conics::Hyperbola;
        else if (discriminant == 0)
            correctIndex = conics::Parabola;
        else
            correctIndex = conics::Ellipse;
        break;
    }
    default: // 2
        // The right name is the drawn conic's own kind.
        givenEquation = standardForm;
        correctIndex = conic.kind;
        break;
    }
    for (size_t i = 1; i <= 4; ++i)
        choiceTexts[i] = std::string(kConicNames[i]);
    return true;
}

// Kinds 1 and 2 give facts and offer general or standard equations; kinds 3 and 4 give an equation
// and ask for one property. Only the general-form variants can fail.
bool Generator::MakePropertyQuestion()
{
    correctIndex = 1;
    switch (questionKind) {
    case 1:
        if (!MakeGeneralFormVariants())
            return false;
        MakeInformationStatement();
        break;
    case 2:
        MakeStandardFormVariants();
        MakeInformationStatement();
        break;
    default:
        MakeEquationStatement();
        break;
    }
    return true;
}

std::string Generator::PointText(double x, double y) { return "(" + S(x) + "," + S(y) + ")"; }

// The entry is an index into propertyNames, so its meaning depends on the kind. Entry 2 is the
// radius of a circle, the focus of a parabola, and otherwise both foci. Entry 3 is a parabola's
// directrix and otherwise the latus rectum.
std::string Generator::FactText(int entry) const
{
    const Conic& c = conic;
    const std::string name(propertyNames[static_cast<size_t>(entry)]);
    switch (entry) {
    case 1: return name + " at " + PointText(c.h, c.k);
    case 2:
        if (c.kind == conics::Circle)
            return name + " =" + S(c.r);
        if (c.kind == conics::Parabola) {
            const conics::Point f = conics::ParabolaFocus(c);
            return name + " at " + PointText(f.x, f.y);
        } else {
            const conics::Point f1 = conics::Focus1(c);
            const conics::Point f2 = conics::Focus2(c);
            return name + " at " + PointText(f1.x, f1.y) + " and " + PointText(f2.x, f2.y);
        }
    case 3:
        if (c.kind == conics::Parabola)
            return name + ": " + conics::DirectrixText(c);
        return name + " of " + P(Round4(conics::LatusRectum(c)));
    case 4: return name + " of " + P(Round4(conics::Eccentricity(c)));
    case 5: return name + " = " + P(2 * c.A);
    case 6: return name + " = " + P(2 * c.B);
    case 7: return name + ": " + conics::TransverseAxisText(c);
    case 8: return name + ": " + conics::ConjugateAxisText(c);
    default: return name + ": "; // the asymptotes: every such problem is replaced
    }
}

void Generator::MakeInformationStatement()
{
    std::array<std::string, 7>& line = statementLines;
    line[1] = "Given the following information:";
    switch (conic.kind) {
    case conics::Circle:
        line[2] = FactText(1);
        line[3] = FactText(2);
        line[4] = kFindMarker;
        break;
    case conics::Parabola:
        line[2] = FactText(1);
        line[3] = FactText(2);
        // Pick 0 keeps vertex and focus, 1 puts the directrix in place of the vertex, and 2 puts
        // it in place of the focus.
        directrixPick = DrawBelow(3);
        if (directrixPick == 1)
            line[2] = FactText(3);
        else if (directrixPick == 2)
            line[3] = FactText(3);
        line[4] = kFindMarker;
        break;
    default: {
        // Entry 1 is centre or foci, entries 2 and 3 come from latus rectum through conjugate-axis
        // length, and entry 4 is one axis equation.
        std::array<int, 5>& i = factEntries;
        i[1] = DrawBelow(2) + 1;
        i[2] = DrawBelow(4) + 3;
        i[3] = DrawBelow(4) + 3;
        i[4] = DrawBelow(2) + 7;
        // In three hyperbolas in ten the axis equation moves to the first fact and the fourth
        // becomes the asymptotes; CheckProperty replaces every such problem.
        if (conic.kind == conics::Hyperbola && Uniform() < 0.3) {
            i[1] = i[4];
            i[4] = 9;
        }
        // Keeps the two middle facts apart within 3-6: both 4 gives 5, and both 6 gives 5.
        if (i[3] == i[2])
            i[3] = i[3] < 6 ? i[3] + 1 : i[3] - 1;
        for (size_t n = 1; n <= 4; ++n)
            line[n + 1] = FactText(i[n]);
        break;
    }
    }
    line[6] = kFindMarker;
}

void Generator::MakeEquationStatement()
{
    const Conic& c = conic;
    std::array<std::string, 7>& line = statementLines;
    line[1] = "Given the following equation";
    // Kind 3 shows the general form and kind 4 shows the standard form.
    line[2] = questionKind == 3 ? generalForm : standardForm;
    // Drawn from 1 to propertyCount, so a circle is only asked for its centre or radius.
    property = DrawBelow(propertyCount) + 1;
    line[3] = "     Find the " + std::string(propertyNames[static_cast<size_t>(property)]) + ".";

    auto numbers = [this](double a, double b, double cc, double d) {
        choiceTexts[1] = P(Round4(a));
        choiceTexts[2] = P(Round4(b));
        choiceTexts[3] = P(Round4(cc));
        choiceTexts[4] = P(Round4(d));
    };
    const double A = c.A;
    const double B = c.B;
    const double C = c.C;
    switch (property) {
    case 1:
        // The centre or vertex, then copies with one or both signs flipped.
        choiceTexts[1] = PointText(c.h, c.k);
        choiceTexts[2] = PointText(c.h, -c.k);
        choiceTexts[3] = PointText(-c.h, -c.k);
        choiceTexts[4] = PointText(-c.h, c.k);
        break;
    case 2:
        if (c.kind == conics::Circle) {
            // The radius, then whole numbers from 1 to 10, each redrawn until it differs from
            // every earlier box.
            choiceTexts[1] = S(c.r);
            for (size_t i = 2; i <= 4; ++i) {
                bool repeated = true;
                while (repeated) {
                    choiceTexts[i] = S(std::floor(10 * Uniform() + 1));
                    repeated = false;
                    for (size_t j = 1; j < i; ++j)
                        repeated = repeated || choiceTexts[j] == choiceTexts[i];
                }
            }
        } else if (c.kind == conics::Parabola) {
            const conics::Point f = conics::ParabolaFocus(c);
            choiceTexts[1] = PointText(f.x, f.y);
            if (c.orientation == 1) {
                choiceTexts[2] = PointText(-f.x, f.y);
                choiceTexts[3] = PointText(f.y, f.x);
                choiceTexts[4] = PointText(c.p * f.x, f.y);
            } else {
                choiceTexts[2] = PointText(f.x, -f.y);
                choiceTexts[3] = PointText(f.y, f.x);
                choiceTexts[4] = PointText(f.x, c.p * f.y);
            }
        } else {
            const conics::Point f1 = conics::Focus1(c);
            const conics::Point f2 = conics::Focus2(c);
            auto foci = [](double x1, double y1, double x2, double y2) {
                return PointText(x1, y1) + " and " + PointText(x2, y2);
            };
            choiceTexts[1] = foci(f1.x, f1.y, f2.x, f2.y);
            choiceTexts[2] = foci(f2.x + A, f1.y + A, f1.x, f2.y);
            choiceTexts[3] = foci(f1.x + B, f2.y, f2.x, f1.y + B);
            choiceTexts[4] = foci(f1.y, f1.x, f2.y, f2.x);
        }
        break;
    case 3:
        if (c.kind == conics::Parabola) {
            // The directrix, the parallel line through the focus, and the two lines of the
            // other letter through h or k moved a quarter of p either way.
            const bool alongY = c.orientation == 0;
            const std::string letter = alongY ? "y" : "x";
            const std::string other = alongY ? "x" : "y";
            const double along = alongY ? c.k : c.h;
            const double across = alongY ? c.h : c.k;
            choiceTexts[1] = conics::DirectrixText(c);
            choiceTexts[2] = letter + "=" + S(along + c.p / 4.0);
            choiceTexts[3] = other + "=" + S(across + c.p / 4.0);
            choiceTexts[4] = other + "=" + S(across - c.p / 4.0);
        } else {
            // Latus rectum 2B²/A first. With A = 5, B = 3, C = 4 the boxes read 3.6, 50/3, 1.2 and
            // 0.8 before rounding.
            numbers(2 * B * B / A, 2 * A * A / B, 2 * B / A, C / A);
        }
        break;
    // Eccentricity C/A first: an ellipse with A = 5, B = 3, C = 4 gives 0.8, 4/3, 1.25 and 0.6.
    case 4: numbers(C / A, C / B, A / C, B / A); break; // the fourth ratio: B/A
    // The last box is floor(A + 2A·u + 1), from A + 1 to 3A; with A = 5 it is 6 to 15, beside 10,
    // 6 and 50.
    case 5: numbers(2 * A, 2 * B, 2 * A * A, std::floor(A + 2 * A * Uniform() + 1)); break;
    // Same scheme with B: B = 3 gives 6, 10 for A = 5, 18, and 4 to 9.
    case 6: numbers(2 * B, 2 * A, 2 * B * B, std::floor(B + 2 * B * Uniform() + 1)); break;
    default: // the axes' and the asymptotes' equations: every such problem is replaced
        break;
    }
}

// ---- Checks and tidying before the statement is shown (at every showing) ----

std::optional<Step> Generator::CheckChoices()
{
    return problemType == 32 ? CheckConversion() : CheckProperty();
}

std::optional<Step> Generator::CheckConversion()
{
    // The given equation and each choice are tidied before any length test, so the limits apply to
    // the text as shown.
    givenEquation = conics::EquationTidy(givenEquation);
    if (givenEquation.size() > 38)
        return Step::NewProblem;
    for (size_t i = 1; i <= 4; ++i) {
        choiceTexts[i] = conics::ChoiceTidy(Trim(choiceTexts[i]));
        if (choiceTexts[i].size() > 36)
            return Step::NewProblem;
    }
    // Two boxes that would show the same equation (a circle of radius 1, a centre at the
    // origin) leave two right answers or a choice shown twice.
    for (size_t i = 1; i <= 4; ++i)
        for (size_t j = i + 1; j <= 4; ++j)
            if (SpaceAroundEquals(choiceTexts[i]) == SpaceAroundEquals(choiceTexts[j]))
                return Step::NewProblem;
    return std::nullopt;
}

std::optional<Step> Generator::CheckProperty()
{
    std::array<std::string, 7>& line = statementLines;
    if (TextChoicesRepeat())
        return Step::NewProblem;
    for (size_t n = 1; n <= 6; ++n)
        if (Contains(line[n], "asymptotes"))
            return Step::NewProblem;
    const bool equationStatement = Contains(line[1], "equation");
    if (equationStatement) {
        const std::string request = Lower(line[3]);
        if (Contains(request, "find the equation of the transverse axis") ||
            Contains(request, "find the equation of the conjugate axis"))
            return Step::NewProblem;
    }
    for (size_t n = 1; n <= 6; ++n)
        line[n] = Trim(line[n]);
    if (equationStatement)
        line[2] = conics::EquationTidy(line[2]);
    // Lines holding "Find" are exempt: the request is printed wrapped, and the marker is never
    // printed.
    for (size_t n = 1; n <= 6; ++n)
        if (line[n].size() > 38 && !Contains(line[n], "Find"))
            return Step::NewProblem;
    const bool informationStatement = Contains(line[1], "information");
    for (size_t i = 1; i <= 4; ++i) {
        std::string& choice = choiceTexts[i];
        choice = Trim(choice);
        // Information statements offer equations and get full tidying; the others offer numbers
        // and points, where only "( " is closed up.
        choice = informationStatement ? conics::ChoiceTidy(choice)
                                      : conics::ReplaceEvery(choice, "( ", "(");
    }
    if (informationStatement)
        for (size_t n = 2; n <= 6; ++n)
            line[n] = conics::ReplaceEvery(line[n], "( ", "(");
    for (size_t i = 1; i <= 4; ++i)
        if (choiceTexts[i].size() > 36)
            return Step::NewProblem;
    return std::nullopt;
}

// ---- The statement ----

void Generator::Statement()
{
    if (problemType == 32)
        ConversionStatement();
    else
        PropertyStatement();
}

void Generator::ConversionStatement()
{
    LocateCursor(4, 1);
    PrintText("Given the following equation:");
    PrintText("");
    // find_first_not_of returns npos for a blank string; capping it at size makes substr return
    // empty instead of throwing.
    PrintMarkup(SuperscriptCodesToMarkup(" " + givenEquation.substr(std::min(
                                                   givenEquation.find_first_not_of(' '),
                                                   givenEquation.size()))));
    PrintText("");
    // Kinds 2 and 4 ask for the name, kind 3 for standard form, and kind 1 for general form.
    if (questionKind == 2 || questionKind == 4)
        PrintText("Determine the conic section.");
    else if (questionKind == 3)
        PrintText("Convert to standard form.");
    else
        PrintText("Convert to general form.");
}

void Generator::PropertyStatement()
{
    const std::array<std::string, 7>& line = statementLines;
    const std::string bullet = GlyphText(GlyphBullet) + " ";
    LocateCursor(4, 1);
    // Equation statements print the equation and the request; the fact lines below are never
    // printed for them.
    if (questionKind >= 3) {
        PrintMarkupWrap38("A conic section has the following equation:");
        PrintText("");
        PrintMarkup(SuperscriptCodesToMarkup("  " + line[2]));
        PrintText("");
        PrintMarkupWrap38(line[3]);
        return;
    }
    PrintMarkupWrap38(line[1]);
    PrintText("");
    PrintMarkup(bullet + line[2]);
    PrintText("");
    PrintMarkup(bullet + line[3]);
    if (conic.kind == conics::Ellipse || conic.kind == conics::Hyperbola) {
        PrintText("");
        PrintMarkupWrap38(bullet + line[4]);
        PrintText("");
        PrintMarkup(bullet + line[5]);
    }
    PrintText("");
    PrintMarkupWrap38("Find the equation of this conic section.");
}

// The choice number indexes choiceTexts directly, so it runs from 1 to 4.
std::string Generator::ChoiceText(int choice) const
{
    return SuperscriptCodesToMarkup(SpaceAroundEquals(choiceTexts[static_cast<size_t>(choice)]));
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 4, .layout = 1, .row = 16.7, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 39.4, .height = 43, .gap = 9, .fontName = std::nullopt,
            .fontSize = std::nullopt, .textYOffset = 0, .textY = 7, .textX = 50};
}

// Type 32 shows the conversion page; every other served type shows the property page.
std::span<const PageLine> Generator::FixedPage() const
{
    if (problemType == 32)
        return kConversionPage;
    return kPropertyPage;
}

} // namespace MODPR28
