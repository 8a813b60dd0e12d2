/*
 * Builds a problem in which one coefficient of a linear factor, the monic factor x + k, or their
 * quadratic product is shown as C. Construct draws the values and builds each text through
 * BuildPolynomial, which also stores the polynomial's true coefficients in coefMatrix. The product
 * is computed from the two stored factors, so they must be built first. Statement prints either
 * the factor form or the product form, and ChoicesStandAfterRounds uses StatementHolds to test
 * each box's value as C.
 */
#include "generators/polynomials/MODPR10.h"

#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"
#include "generators/template/AnswerBoxPresets.h"

#include <cmath>
#include <cstdlib>

using generators::PageLine;
using generators::Step;

namespace MODPR10 {
namespace {

// Coefficients by power of x, 0 to 2.
using Poly = std::array<long long, 3>;

// Highest power with a nonzero coefficient. The -1 for the zero polynomial marks both a zero
// divisor and a zero remainder.
int Degree(const Poly& p)
{
    for (int d = 2; d >= 0; --d)
        if (p[static_cast<size_t>(d)] != 0)
            return d;
    return -1;
}

// Whether divisor divides p leaving a quotient of whole numbers (and no remainder).
bool DividesWhole(const Poly& divisor, Poly p)
{
    const int df = Degree(divisor);
    if (df < 0)
        return false;
    const long long lead = divisor[static_cast<size_t>(df)];
    // Each pass zeroes p[d] exactly (q * lead == top), so the degree falls and the loop ends. For
    // x + 2 = {2, 1, 0} into x² + 5x + 6 = {6, 5, 1}: q = 1 leaves {6, 3, 0}, then q = 3 leaves
    // all zero, so the result is true.
    for (int d = Degree(p); d >= df; d = Degree(p)) {
        const long long top = p[static_cast<size_t>(d)];
        // A quotient term that is not whole answers no, even where the division would work out
        // with fractions.
        if (top % lead != 0)
            return false;
        const long long q = top / lead;
        for (int j = 0; j <= df; ++j)
            p[static_cast<size_t>(d - df + j)] -= q * divisor[static_cast<size_t>(j)];
    }
    return Degree(p) < 0;
}

} // namespace

// The same page for every problem.
const std::array<PageLine, 18> Generator::kExplanationPage = {
    PageLine::Text("There are many methods of solving these types of problems.  The student is "
                   "encouraged to try to use each of the different methods."),
    PageLine::Empty(),
    PageLine::TextIndented("1) Determining C such that one polynomial is a factor of another.", 3),
    PageLine::Empty(),
    PageLine::TextIndented("  A) Substitute given answers for C and use long division to "
                           "determine if the lower degree polynomial is a factor of the higher.",
                           5),
    PageLine::Empty(),
    PageLine::TextIndented("  B) Determine the other factor of the higher degree polynomial, "
                           "which is not given in the problem.  One can then determine C so "
                           "that the product of the two lower degree polynomials is the higher "
                           "degree polynomial.",
                           5),
    PageLine::Empty(),
    PageLine::TextIndented("  C) If one polynomial is linear, synthetic division may be used to "
                           "see if the linear polynomial is a factor of the other polynomial by "
                           "substituting for C.",
                           5),
    PageLine::Empty(),
    PageLine::TextIndented("  D) If one polynomial is linear, one could substitute for C and "
                           "see if the  opposite of the constant term in the linear polynomial "
                           "is a zero.",
                           5),
    PageLine::Empty(),
    PageLine::TextIndented(
        "2) Determining C such that the product of two polynomials is a third.", 3),
    PageLine::Empty(),
    PageLine::TextIndented("  A) Determine C by writing an equation with C that sets the "
                           "addition of products needed to generate terms in the higher degree "
                           "polynomial equal to the appropriate coefficient of the "
                           "larger-degree polynomial.",
                           5),
    PageLine::Empty(),
    PageLine::TextIndented("  B) Substitute for C and multiply the two lesser-degree "
                           "polynomials together.",
                           5),
    PageLine::Empty(),
};

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {3, 56, 4, 37};
}

Step Generator::Construct()
{
    // The product loop reads terms up to 5 of both factors, but only terms up to a polynomial's
    // degree are rewritten, so everything starts from zero.
    for (auto& row : coefMatrix)
        row.fill(0);
    coef.fill(0);
    correctIndex = 1;
    correctLetter = "";

    // Each RandomDistinct call overwrites distinctPicks. After the second call, d(1) and d(2) no
    // longer equal cPoly and cTerm[2].
    auto d = [this](int i) -> int& { return distinctPicks[static_cast<size_t>(i)]; };
    auto choice = [this](int i) -> double& { return choiceValues[static_cast<size_t>(i)]; };

    RandomDistinct(2, 3);
    cPoly = d(1);
    cTerm[2] = d(2);
    RandomInts(5, 2);
    cSign = randomInts[2] == 0 ? -1 : 1;
    cSignText = randomInts[2] == 0 ? " - C" : " + C";
    problemForm = randomInts[3] + 1;
    // A zero draw names polynomial 3; any other draw is kept as drawn.
    shownFactor = randomInts[4] == 0 ? 3 : randomInts[4];
    RandomDistinct(13, 19);
    // No numeric box is right in this case, so the answer is box E.
    if (d(12) < 5)
        correctLetter = "E";
    bumpStep = d(13);
    cTerm[3] = DrawBelow(2) + 1;
    cTerm[1] = DrawBelow(2) + 1;
    // A coefficient of 1 for x here makes the product's leading coefficient equal to the first
    // factor's.
    d(6) = 11; // the second factor is always x + k
    if (d(7) == 10)
        d(7) = d(10); // k is never 0
    choice(2) = d(8) - 10;
    choice(4) = DrawBelow(15 * (d(9) - 10));
    carrierPoly = cPoly;

    // When a factor carries C, BuildPolynomial still stores its true coefficient, which the
    // product below needs.
    coef[1] = d(7) - 10;
    coef[2] = d(6) - 10;
    BuildPolynomial(3);
    coef[1] = d(1) - 10;
    coef[2] = d(2) - 10;
    BuildPolynomial(1);
    coef.fill(0);
    // Term i times term j lands at term i + j - 1. Rows {3, 2} and {4, 1}, that is (2x + 3)(x +
    // 4), give 12, 3 + 8 = 11 and 2.
    for (size_t i = 1; i <= 5; ++i)
        for (size_t j = 1; j <= 5; ++j)
            if (i + j - 1 <= 5)
                coef[i + j - 1] += coefMatrix[1][i] * coefMatrix[3][j];
    BuildPolynomial(2);

    if (cPoly == 1 || cPoly == 3)
        choice(4) = d(10) - 10;
    // From here on, cPoly names the factor that is shown, while carrierPoly still says which
    // polynomial holds C.
    if (cPoly == 2)
        cPoly = shownFactor;
    return Step::ShowProblem;
}

void Generator::BuildPolynomial(int n)
{
    currentPoly = n;
    if (n == cPoly)
        BuildCPolynomialText();
    else
        BuildPolynomialText();
}

void Generator::BuildPolynomialText()
{
    const int n = polyDegree[static_cast<size_t>(currentPoly)];
    auto& stored = coefMatrix[static_cast<size_t>(currentPoly)];
    std::string text;
    // Terms run from the constant up and each is prepended, so the text reads highest power first.
    // Only the top term drops a positive sign, and only the constant shows a magnitude of 1: {-3,
    // 1} gives "x - 3".
    for (int t = 1; t <= n + 1; ++t) {
        const auto ti = static_cast<size_t>(t);
        const std::string suffix = t == 1 ? "" : t == 2 ? "x" : "x" + GlyphText(GlyphSup2);
        std::string term;
        if (coef[ti] == 0) {
            if (cTermText[ti].empty()) {
                stored[ti] = 0;
                continue;
            }
            // The C term's coef was zeroed to reach this branch. Putting the true coefficient back
            // makes it the value stored below.
            if (currentPoly == cPoly && t == cTerm[static_cast<size_t>(cPoly)])
                coef[ti] = savedCoef;
            term = cTermText[ti] + suffix;
        } else {
            const std::string sign = t == n + 1 && coef[ti] > 0 ? "" : coef[ti] < 0 ? " - " : " + ";
            const int magnitude = std::abs(coef[ti]);
            term = sign + (magnitude == 1 && t > 1 ? "" : NumToStr(magnitude)) + suffix;
        }
        text = term + text;
        stored[ti] = coef[ti];
    }
    polyText[static_cast<size_t>(currentPoly)] = text;
}

void Generator::BuildCPolynomialText()
{
    // Choice 1 becomes the value of C: a true coefficient of -3 shown as " - C" (cSign -1) gives C
    // = 3. Clearing cTermText afterwards keeps later polynomials from showing C.
    const auto t = static_cast<size_t>(cTerm[static_cast<size_t>(cPoly)]);
    savedCoef = coef[t];
    coef[t] = 0;
    cTermText[t] = cSignText;
    BuildPolynomialText();
    coef[t] = savedCoef;
    choiceValues[1] = savedCoef * cSign;
    cTermText.fill("");
    choiceValues[3] = choiceValues[1] + distinctPicks[11] - 10;
}

void Generator::Statement()
{
    for (size_t n = 1; n <= 3; ++n) {
        std::string& text = polyText[n];
        text.erase(0, text.find_first_not_of(" +"));
    }
    LocateCursor(4, 1);
    PrintText("Find C such that:");
    PrintText("");
    std::string statement;
    if (problemForm == 1)
        statement = RemoveSpaces("(" + polyText[static_cast<size_t>(cPoly)] + ")") +
                    " is a factor of " + RemoveSpaces("(" + polyText[2] + ")");
    else
        statement = RemoveSpaces("(" + polyText[1] + ") " + GlyphText(GlyphTimesDot) + " (" +
                                 polyText[3] + ")" + GlyphText(GlyphHardSpace) + "=" +
                                 GlyphText(GlyphHardSpace) + "(" + polyText[2] + ")");
    PrintMarkupWrap38(SuperscriptCodesToMarkup(statement));

    // A wrong choice of 0, or one a bump would make 0, becomes a small number of its own. A
    // retry shows the boxes as they were, even where the duplicate rounds made such a value.
    if (command == kCommandTryAgain)
        return;
    // With the true C equal to 3, a zero choice 3 becomes 9 and so cannot repeat it; a zero choice
    // 2 becomes 2.
    for (int i = 2; i <= 4; ++i) {
        double& v = choiceValues[static_cast<size_t>(i)];
        if (v == 0 || v + bumpStep == 0)
            v = choiceValues[1] == i ? i + 6 : i;
    }
}

bool Generator::StatementHolds(int value) const
{
    // Term t of coefMatrix is power t - 1. The carrier's C slot takes cSign * value, which undoes
    // the sign shown before C.
    std::array<Poly, 4> p{};
    for (size_t n = 1; n <= 3; ++n)
        for (size_t t = 1; t <= 3; ++t)
            p[n][t - 1] = coefMatrix[n][t];
    const auto carrier = static_cast<size_t>(carrierPoly);
    p[carrier][static_cast<size_t>(cTerm[carrier] - 1)] = static_cast<long long>(cSign) * value;
    if (problemForm == 1)
        return DividesWhole(p[static_cast<size_t>(cPoly)], p[2]);
    const Poly product = {p[1][0] * p[3][0], p[1][0] * p[3][1] + p[1][1] * p[3][0],
                          p[1][1] * p[3][1]};
    return product == p[2];
}

// Another box that also makes the statement true (in the factor form several values of C can),
// or two boxes of one value, draw a new problem.
bool Generator::ChoicesStandAfterRounds() const
{
    // Values are truncated to int before being tried as C.
    for (size_t box = 1; box <= 4; ++box) {
        const double v = choiceValues[static_cast<size_t>(boxChoice[box])];
        for (size_t other = box + 1; other <= 4; ++other)
            if (v == choiceValues[static_cast<size_t>(boxChoice[other])])
                return false;
        const bool right = correctLetter != "E" && boxChoice[box] == correctIndex;
        if (StatementHolds(static_cast<int>(v)) != right)
            return false;
    }
    return true;
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return generators::kTwoColumnsWidth18;
}

} // namespace MODPR10
