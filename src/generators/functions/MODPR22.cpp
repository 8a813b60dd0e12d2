#include "generators/functions/MODPR22.h"

#include "display/AnswerBoxes.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"
#include "display/ProblemWindowRoutines.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using generators::PageLine;
using generators::Step;

namespace MODPR22 {
namespace {

constexpr char kDot = static_cast<char>(GlyphTimesDot);

// Choice texts longer than this are drawn again. A box holds 34 characters of 16 pixels from
// x = 55 inside its 604 pixels; a 35th would be cut off at the box's edge.
constexpr size_t kLongestChoice = 34;

long long IntPower(long long value, int exponent)
{
    long long result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= value;
    return result;
}

// b^e as a number: 1 / b^-e for a negative e, so that the decimal is the nearest double.
double PowerOf(int b, int e)
{
    const double magnitude = static_cast<double>(IntPower(b, std::abs(e)));
    return e < 0 ? 1.0 / magnitude : magnitude;
}

// "x^3" for the size of an exponent.
std::string Power(char letter, int exponent)
{
    return std::string(1, letter) + "^" + NumToStr(std::abs(exponent));
}

// " <dot> " between the factors of a product.
std::string Times() { return std::string(" ") + kDot + " "; }

} // namespace

int RoundToMultiple(int v, int q)
{
    int n = v;
    int d = q;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    int quotient = n / d;
    int rest = n % d;
    if (rest < 0) {
        --quotient;
        rest += d;
    }
    if (2 * rest > d || (2 * rest == d && quotient % 2 != 0))
        ++quotient;
    return quotient * q;
}

// The six laws of exponents. Code 248 is the multiplication dot; carets and braces print as
// typed.
const std::array<PageLine, 10> Generator::kExplanationPage = {
    PageLine::Text("The problems in this group all are based upon the fundamental "
                   "laws of exponents.  For all positive real numbers "
                   "y and z, and all real numbers b and c, "
                   "the following properties hold true."),
    PageLine::Empty(),
    PageLine::Text("(1) y^b\xF8y^c = y^(b+c)"),
    PageLine::Text("(2) {y^b}/{y^c} = y^(b-c)"),
    PageLine::Text("(3) {y^b}^c = y^(bc)"),
    PageLine::Text("(4) y^0 = 1"),
    PageLine::Text("(5) y^(-b) = 1/(y^b)"),
    PageLine::Text("(6) y^b\xF8z^b = (yz)^b"),
    PageLine::Empty(),
    PageLine::Text("Furthermore, it is often advantageous to change expressions with "
                   "different bases to expressions with the same bases."),
};

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {3, 24, 4, 37};
}

// ---- Construction ----

void Generator::MakeDistractors(int value, std::array<int, 5>& list)
{
    const int q = k == 0 ? 1 : k;
    RandomDistinct(3, 19);
    choiceValues[1] = value;
    for (size_t j = 1; j <= 3; ++j) {
        int offset = distinctPicks[j] - 10;
        if (offset == 0)
            offset = static_cast<int>(j) + 1;
        choiceValues[j + 1] = value + offset;
        // Drawn for each distractor; it moves no whole number.
        platform::nextRandom();
    }
    for (size_t i = 2; i <= 4; ++i)
        choiceValues[i] = RoundToMultiple(static_cast<int>(choiceValues[i]), q);
    SeparateNumericChoices();
    for (size_t i = 1; i <= 4; ++i)
        list[i] = static_cast<int>(choiceValues[i]);
}

void Generator::MakeExponentDistractors()
{
    MakeDistractors(exponentE[1], exponentE);
    MakeDistractors(exponentN[1], exponentN);
}

Step Generator::Construct()
{
    command = kCommandShowing;
    do {
        RandomInts(1, 3);
        form = randomInts[1] + 1;
    } while (form == 3);
    RandomInts(1, 8);
    base = randomInts[1] + 2;
    RandomInts(8, 6);
    for (size_t i = 1; i <= 8; ++i)
        p[i] = randomInts[i] - 1;
    RandomInts(19, 19);
    const auto& r = randomInts;
    k = r[19] - 9;
    for (size_t i = 1; i <= 4; ++i) {
        a[i] = r[i] - 9;
        c[i] = r[i + 4] - 9;
        if (r[i + 8] == 9 && k == 0 && r[1] > 4)
            k = r[2] - 9;
    }
    m1 = r[18] - 9;
    if (m1 == 0)
        m1 = 1;
    m3 = r[17] - 9;
    if (m3 == 0)
        m3 = 3;
    bumpStep = k == 0 ? 11 : k;
    correctIndex = 1;
    correctLetter = "";

    if (form == kPowers)
        BuildPowers();
    else
        BuildMonomials();
    return Step::ShowProblem;
}

void Generator::BuildPowers()
{
    std::array<std::string, 5> exponent;
    for (size_t i = 1; i <= 4; ++i)
        exponent[i] = NumToStr(a[i]) + (c[i] >= 0 ? "+" : "") + NumToStr(c[i]) + "n";
    auto line = [&](size_t first, size_t second) {
        return SignSlotText(PowerOf(base, p[first])) + "^(" + exponent[first] + ") " + kDot +
               SignSlotText(PowerOf(base, p[second])) + "^(" + exponent[second] + ")";
    };
    upperLine = line(1, 2);
    lowerLine = line(3, 4);

    exponentE[1] = k * (p[1] * a[1] + p[2] * a[2] - p[3] * a[3] - p[4] * a[4]);
    exponentN[1] = k * (p[1] * c[1] + p[2] * c[2] - p[3] * c[3] - p[4] * c[4]);
    MakeExponentDistractors();

    for (size_t i = 1; i <= 4; ++i) {
        const int e = exponentE[i];
        const int n = exponentN[i];
        if (n == 0 && std::abs(e) < 5) {
            choiceTexts[i] = SignSlotText(PowerOf(base, e));
            continue;
        }
        std::string part;
        if (e == 0)
            part = NumToStr(n);
        else
            part = NumToStr(e) + (n >= 0 ? " + " : " - ") + NumToStr(std::abs(n));
        choiceTexts[i] = SignSlotText(base) + "^(" + part + "n)";
    }
}

void Generator::BuildMonomials()
{
    auto factor = [](char letter, int exponent) {
        return " " + std::string(1, kDot) + " " + letter + "^" + NumToStr(exponent);
    };
    upperLine = NumToStr(m1) + factor('x', c[1]) + factor('y', a[2]) + factor('x', c[2]) +
                factor('y', a[1]);
    lowerLine = NumToStr(m3) + factor('x', c[3]) + factor('y', a[4]) + factor('x', c[4]) +
                factor('y', a[3]);

    valueP = IntPower(m1, std::abs(k));
    valueQ = IntPower(m3, std::abs(k));
    coefficientP = NumToStr(static_cast<double>(valueP));
    coefficientQ = NumToStr(static_cast<double>(valueQ));
    if (k < 0) {
        SwapStrings(coefficientP, coefficientQ);
        std::swap(valueP, valueQ);
    }

    exponentE[1] = k * (c[1] + c[2] - c[3] - c[4]);
    exponentN[1] = k * (a[1] + a[2] - a[3] - a[4]);
    MakeExponentDistractors();
    powerK[1] = k;
    MakeDistractors(k, powerK);

    for (size_t i = 1; i <= 4; ++i) {
        if (powerK[i] == 0) {
            choiceTexts[i] = "1";
            continue;
        }
        const int e = exponentE[i];
        const int n = exponentN[i];
        std::string above;
        std::string below;
        if (e > 0)
            above += Times() + Power('x', e);
        if (n > 0)
            above += Times() + Power('y', n);
        if (e < 0)
            below += Times() + Power('x', e);
        if (n < 0)
            below += Times() + Power('y', n);
        const std::string top = above.empty() ? coefficientP : "(" + coefficientP + above + ")";
        const std::string bottom =
            below.empty() ? coefficientQ : "(" + coefficientQ + below + ")";
        choiceTexts[i] = top + " / " + bottom;
    }
}

std::optional<Step> Generator::CheckChoices()
{
    // A factor power of -1 would show its base as a decimal.
    if (upperLine.find('.') != std::string::npos || lowerLine.find('.') != std::string::npos)
        return Step::NewProblem;
    for (size_t i = 1; i <= 4; ++i)
        if (choiceTexts[i].size() > kLongestChoice)
            return Step::NewProblem;
    return std::nullopt;
}

bool Generator::SameValue(int i, int j) const
{
    const auto si = static_cast<size_t>(i);
    const auto sj = static_cast<size_t>(j);
    if (form == kPowers)
        return exponentE[si] == exponentE[sj] && exponentN[si] == exponentN[sj];
    // A choice of K = 0 reads "1": the coefficient 1 and no x or y.
    struct Value {
        long long above, below;
        int e, n;
    };
    auto value = [this](size_t m) {
        if (powerK[m] == 0)
            return Value{1, 1, 0, 0};
        return Value{valueP, valueQ, exponentE[m], exponentN[m]};
    };
    const Value u = value(si);
    const Value v = value(sj);
    // Coefficients are at most 9^9, so the cross products fit.
    return u.e == v.e && u.n == v.n && u.above * v.below == v.above * u.below;
}

// Two boxes that read differently but name one value: a choice "1" (K = 0) beside a right
// answer of 1, or beside another choice P / Q with P = Q and no x or y. Such a problem is drawn
// again, as one with two equal texts is.
bool Generator::ChoicesStandAfterRounds() const
{
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (SameValue(i, j))
                return false;
    return true;
}

// ---- The statement ----

void Generator::Statement()
{
    LoadGalleryPicture(1, 27, 3.8f, 3.5f, 1);
    ShowGalleryPicture(1);
    LocateCursor(6.6, 1);
    PrintText("Simplify the following:");
    PrintText("");
    PrintText("");

    // The bar overhangs the longer line by one column on each side; the shorter line is
    // centred over it, the odd column on its right.
    const int w1 = static_cast<int>(upperLine.size());
    const int w3 = static_cast<int>(lowerLine.size());
    const int w = std::max(w1, w3) + 2;
    SetCursorColumn(2 + (w - w1) / 2);
    PrintTextNoNewline(upperLine);
    PrintText("");
    SetCursorColumn(2);
    UpdateCursorRowCol();
    DrawHorizontalBar(gCursorRow, gCursorCol, gCursorCol + static_cast<float>(w) - 1, 3);
    SetCursorColumn(w + 3);
    PrintText("^" + NumToStr(k));
    SetCursorColumn(2 + (w - w3) / 2);
    PrintTextNoNewline(lowerLine);
    PrintText("");

    // The square brackets: an upright line on columns 1 and w + 2, with short ticks inwards.
    const auto right = static_cast<float>(w);
    DrawHorizontalBar(8.6f, 1.5f, 1.7f, 3);
    DrawHorizontalBar(12.6f, 1.5f, 1.7f, 3);
    DrawHorizontalBar(8.6f, right + 1.3f, right + 1.7f, 3);
    DrawHorizontalBar(12.6f, right + 1.3f, right + 1.7f, 3);
    DrawVerticalBar(1, 9.2f, 12.35f, 3);
    DrawVerticalBar(right + 2, 9.2f, 12.35f, 3);

    correctIndex = 1;
    correctLetter = "";
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 4, .layout = 1, .row = 16.2, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 38, .height = 45, .gap = 10, .fontName = {}, .fontSize = {},
            .textYOffset = 0, .textY = 6, .textX = 55};
}

void Generator::PrintBoxChoice(int box, int choice)
{
    picAnswerPrint(static_cast<std::int16_t>(box), choiceTexts[static_cast<size_t>(choice)]);
}

// ---- The explanation ----

} // namespace MODPR22
