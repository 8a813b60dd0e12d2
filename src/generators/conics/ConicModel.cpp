/*
 * Computes the derived values and the two equation texts of a Conic; every function reads only the
 * Conic or coefficients it is given, so they can be called in any order. GeneralCoefficients
 * expands the standard form into whole-number coefficients, which BuildGeneralForm writes out.
 * EquationTidy or ChoiceTidy then evens out the blanks of either text. S puts a blank where a plus
 * sign would stand, and each builder relies on that blank for its spacing.
 */
#include "generators/conics/ConicModel.h"

#include "display/Helpers.h"
#include "display/Markup.h"
#include "display/NumberText.h"

#include <cstdlib>

namespace conics {
namespace {

const std::string kSquared = GlyphText(GlyphSup2);

// "(x - 3)", "(x + 3)" or "(x)".
std::string ShiftedPart(char letter, int centre)
{
    // The sign subtracts the centre, so a positive centre gives a minus, and S(|centre|) supplies
    // its own leading blank: centre -3 gives "(y" + " +" + " 3" + ")", that is "(y + 3)".
    std::string text = std::string("(") + letter;
    if (centre > 0)
        text += " -";
    else if (centre < 0)
        text += " +";
    if (centre != 0)
        text += S(std::abs(centre));
    return text + ")";
}

} // namespace

std::string S(double value) { return SignSlotText(value); }
std::string P(double value) { return PlainText(value); }

Point ParabolaFocus(const Conic& c)
{
    // Orientation 0 is (x - h)² = p(y - k), whose focal distance is p/4: h = 1, k = 2, p = 8 gives
    // the focus (1, 4), and a negative p puts it below the vertex.
    if (c.orientation == 0)
        return {double(c.h), c.k + c.p / 4.0};
    return {c.h + c.p / 4.0, double(c.k)};
}

std::string DirectrixText(const Conic& c)
{
    if (c.orientation == 0)
        return "y =" + S(c.k - c.p / 4.0);
    return "x =" + S(c.h - c.p / 4.0);
}

Point Focus1(const Conic& c)
{
    if (c.orientation == 0)
        return {double(c.h + c.C), double(c.k)};
    return {double(c.h), double(c.k + c.C)};
}

Point Focus2(const Conic& c)
{
    if (c.orientation == 0)
        return {double(c.h - c.C), double(c.k)};
    return {double(c.h), double(c.k - c.C)};
}

// C is converted to double before the division, so C = 3, A = 5 gives 0.6 rather than the
// whole-number quotient 0.
double Eccentricity(const Conic& c) { return double(c.C) / c.A; }
double LatusRectum(const Conic& c) { return 2.0 * c.B * c.B / c.A; }

std::string TransverseAxisText(const Conic& c)
{
    return c.orientation == 0 ? "y=" + P(c.k) : "x=" + P(c.h);
}

std::string ConjugateAxisText(const Conic& c)
{
    return c.orientation == 0 ? "x = " + P(c.h) : "y = " + P(c.k);
}

Coefficients GeneralCoefficients(const Conic& c)
{
    // g starts at zero, so g[0] and the xy entry g[2] stay 0 for every kind. The values are
    // widened to long long first so that products such as A²B² are taken in the wider type.
    Coefficients g{};
    const long long h = c.h;
    const long long k = c.k;
    const long long p = c.p;
    const long long a2 = static_cast<long long>(c.A) * c.A;
    const long long b2 = static_cast<long long>(c.B) * c.B;
    switch (c.kind) {
    case Parabola:
        // Expanding (x - h)² = p(y - k) gives x² - 2hx - py + h² + pk = 0; orientation 1 swaps the
        // roles of x and y.
        if (c.orientation == 0) {
            g[1] = 1;
            g[4] = -2 * h;
            g[5] = -p;
            g[6] = h * h + p * k;
        } else {
            g[3] = 1;
            g[4] = -p;
            g[5] = -2 * k;
            g[6] = k * k + p * h;
        }
        break;
    case Circle:
        g[1] = g[3] = 1;
        g[4] = -2 * h;
        g[5] = -2 * k;
        g[6] = h * h + k * k - static_cast<long long>(c.r) * c.r;
        break;
    // Multiplying (x - h)²/A² + (y - k)²/B² = 1 by A²B² puts B² on the x terms and A² on the y
    // terms; orientation 1 exchanges them.
    case Ellipse: {
        const long long x = c.orientation == 0 ? b2 : a2;
        const long long y = c.orientation == 0 ? a2 : b2;
        g[1] = x;
        g[3] = y;
        g[4] = -2 * x * h;
        g[5] = -2 * y * k;
        g[6] = x * h * h + y * k * k - a2 * b2;
        break;
    }
    // Orientation 0 is B²(x - h)² - A²(y - k)² = A²B², so the y terms change sign; in orientation
    // 1 the x terms carry -A² instead.
    case Hyperbola:
        if (c.orientation == 0) {
            g[1] = b2;
            g[3] = -a2;
            g[4] = -2 * b2 * h;
            g[5] = 2 * a2 * k;
            g[6] = b2 * h * h - a2 * k * k - a2 * b2;
        } else {
            g[1] = -a2;
            g[3] = b2;
            g[4] = 2 * a2 * h;
            g[5] = -2 * b2 * k;
            g[6] = b2 * k * k - a2 * h * h - a2 * b2;
        }
        break;
    }
    return g;
}

std::string BuildStandardForm(const Conic& c, bool radiusOnRight)
{
    std::string first = ShiftedPart('x', c.h);
    std::string second = ShiftedPart('y', c.k);
    // The y bracket comes first for orientation 1, so A² lands under the y term and a parabola
    // reads (y - k)² = p(x - h).
    if (c.orientation == 1)
        SwapStrings(first, second);
    first += kSquared;
    if (c.kind == Parabola)
        return first + " =" + S(c.p) + " " + GlyphText(GlyphTimesDot) + " " + second;
    second += kSquared;
    if (c.kind == Circle)
        return first + " +" + second + " = " + S(radiusOnRight ? c.r : c.r * c.r);
    return first + "/" + S(double(c.A) * c.A) + (c.kind == Ellipse ? " + " : " - ") + second +
           "/" + S(double(c.B) * c.B) + " = 1";
}

std::string BuildGeneralForm(const Coefficients& g)
{
    // Only the first term keeps its sign inside the number (S gives " 4" or "-4"). Each later term
    // gets a separate " +" or " -" followed by its magnitude, and a coefficient of 1 or -1 drops
    // its digit.
    auto magnitude = [](long long v) { return S(double(std::llabs(v))); };
    std::string text;
    if (g[1] != 0) {
        if (std::llabs(g[1]) != 1)
            text += S(double(g[1])) + "x" + kSquared;
        else if (g[1] == 1)
            text += "x" + kSquared;
        else
            text += "-x" + kSquared;
    }
    if (g[2] < 0)
        text += " -";
    else if (g[2] > 0 && g[1] != 0)
        text += " +";
    if (g[2] != 0)
        text += std::llabs(g[2]) != 1 ? magnitude(g[2]) + "xy" : "xy";
    if (g[3] < 0)
        text += " -";
    else if (g[3] > 0 && (g[1] != 0 || g[2] != 0))
        text += " +";
    if (g[3] != 0)
        text += (std::llabs(g[3]) != 1 ? magnitude(g[3]) : "") + "y" + kSquared;
    auto linear = [&](long long v, const char* letter) {
        if (v < 0)
            text += " -";
        else if (v > 0)
            text += " +";
        if (v != 0)
            text += std::llabs(v) != 1 ? magnitude(v) + letter : std::string(" ") + letter;
    };
    linear(g[4], "x");
    linear(g[5], "y");
    if (g[6] < 0)
        text += " -";
    else if (g[6] > 0)
        text += " +";
    if (g[6] != 0)
        text += magnitude(g[6]);
    return text + " = 0";
}

std::string ReplaceEvery(const std::string& text, const std::string& from, const std::string& to)
{
    std::string result;
    size_t pos = 0;
    // Each search resumes after the matched text, so text produced by `to` is never searched
    // again: replacing "-y" in "-y-y" gives "- y- y".
    for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size())
        result.append(text, pos, hit - pos).append(to);
    return result.append(text, pos, std::string::npos);
}

std::string EquationTidy(std::string text)
{
    text = Trim(SpaceAroundEquals(Trim(text)));
    text = ReplaceEvery(text, "-y", "- y");
    text = ReplaceEvery(text, "-(", "- (");
    text = ReplaceEvery(text, "+y", "+ y");
    return ReplaceEvery(text, "+(", "+ (");
}

std::string ChoiceTidy(std::string text) { return ReplaceEvery(EquationTidy(text), "( ", "("); }

} // namespace conics
