/*
 * Reads an equation in x and y of degree at most 2 into the six coefficients of a quadratic,
 * compares two such equations up to a common factor, and names or measures the conic they
 * describe. ParseEquation drops blanks and carets, turns '\xF8' into '*', splits at the single
 * '=', parses each side with the recursive-descent Parser into a Poly map, and subtracts the right
 * side from the left. KindOfSquaredTerms names the kind from the squared terms alone.
 * CompleteSquares handles equations without an xy term, completing squares to find the centre or
 * vertex and the A, B, C or r and p of the curve. Every zero test uses kTiny relative to the
 * largest coefficient involved.
 */
#include "ConicReading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace conic_reading {
namespace {

// A polynomial in x and y of degree at most 2: (power of x, power of y) -> coefficient.
using Poly = std::map<std::pair<int, int>, double>;

Poly Constant(double v) { return {{{0, 0}, v}}; }

// Multiplies term by term and refuses any product above degree 2; for example, x2 times x would
// make (3, 0).
std::optional<Poly> Times(const Poly& a, const Poly& b)
{
    Poly out;
    for (const auto& [ea, va] : a)
        for (const auto& [eb, vb] : b) {
            // Zero coefficients left over from cancelling are skipped, so they cannot push the
            // degree past 2.
            if (va == 0 || vb == 0)
                continue;
            const std::pair<int, int> e{ea.first + eb.first, ea.second + eb.second};
            if (e.first + e.second > 2)
                return std::nullopt;
            // Like terms add up: (x + 1)(x + 1) gives (1, 0) twice, so its coefficient is 2.
            out[e] += va * vb;
        }
    return out;
}

// Returns a + sign * b; with sign -1 it subtracts.
Poly Plus(Poly a, const Poly& b, double sign)
{
    for (const auto& [e, v] : b)
        a[e] += sign * v;
    return a;
}

// Gives the constant term if every other term is zero, treating an empty Poly as 0; any nonzero x
// or y term makes it fail.
std::optional<double> ConstantValue(const Poly& a)
{
    double value = 0;
    for (const auto& [e, v] : a) {
        if (e != std::pair<int, int>{0, 0} && v != 0)
            return std::nullopt;
        if (e == std::pair<int, int>{0, 0})
            value = v;
    }
    return value;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Recursive descent over the text without blanks and carets.
class Parser {
public:
    explicit Parser(std::string text) : s_(std::move(text)) {}

    // Only the first term may go without a sign; after that, a character other than + or - ends
    // the sum. The position is left on that character, so callers check AtEnd or ')'.
    std::optional<Poly> Sum()
    {
        Poly total;
        bool first = true;
        while (true) {
            double sign = 1;
            if (Peek() == '+' || Peek() == '-') {
                sign = Peek() == '-' ? -1 : 1;
                ++at_;
            } else if (!first) {
                return total;
            }
            const auto term = Product();
            if (!term)
                return std::nullopt;
            total = Plus(total, *term, sign);
            first = false;
        }
    }
    bool AtEnd() const { return at_ == s_.size(); }
    char Peek() const { return at_ < s_.size() ? s_[at_] : '\0'; }
    void Skip() { ++at_; }

private:
    // Multiplication may be implicit: a letter, digit, dot or '(' right after a factor multiplies
    // it, as in 2x or x(y+1). '-' is not in that list, so 2-x ends the product at the '-'.
    std::optional<Poly> Product()
    {
        auto value = Factor();
        if (!value)
            return std::nullopt;
        while (true) {
            const char ch = Peek();
            if (ch == '/') {
                ++at_;
                const auto divisor = Factor();
                if (!divisor)
                    return std::nullopt;
                // Only a constant divisor is allowed; x/y or a divisor of zero fails the whole
                // parse.
                const auto d = ConstantValue(*divisor);
                if (!d || *d == 0)
                    return std::nullopt;
                value = Times(*value, Constant(1 / *d));
            } else if (ch == '*' || ch == 'x' || ch == 'y' || ch == '(' || IsDigit(ch) ||
                       ch == '.') {
                if (ch == '*')
                    ++at_;
                const auto next = Factor();
                if (!next)
                    return std::nullopt;
                value = Times(*value, *next);
            } else {
                return value;
            }
            // Times fails past degree 2, and that failure passes upward.
            if (!value)
                return std::nullopt;
        }
    }

    std::optional<Poly> Factor()
    {
        std::optional<Poly> base;
        const char ch = Peek();
        if (ch == 'x' || ch == 'y') {
            ++at_;
            base = Poly{{ch == 'x' ? std::pair{1, 0} : std::pair{0, 1}, 1.0}};
        } else if (ch == '(') {
            ++at_;
            base = Sum();
            if (!base || Peek() != ')')
                return std::nullopt;
            ++at_;
        } else if (IsDigit(ch) || ch == '.') {
            // Digits and dots are read greedily and given to strtod. A number returns at once, so
            // "32" is thirty-two, never 3 squared.
            const size_t start = at_;
            while (IsDigit(Peek()) || Peek() == '.')
                ++at_;
            return Constant(std::strtod(s_.substr(start, at_ - start).c_str(), nullptr));
        } else {
            return std::nullopt;
        }
        // A 2 right after a letter or a closing parenthesis is a raised 2.
        if (Peek() == '2') {
            ++at_;
            // A 2 followed by another digit or a dot, as in x23, is refused.
            if (IsDigit(Peek()) || Peek() == '.')
                return std::nullopt;
            return Times(*base, *base);
        }
        return base;
    }

    std::string s_;
    size_t at_ = 0;
};

// A relative tolerance: each test multiplies it by the largest coefficient in play.
constexpr double kTiny = 1e-9;

} // namespace

std::optional<Quadratic> ParseEquation(const std::string& text)
{
    std::string s;
    for (char ch : text) {
        if (ch == ' ' || ch == '^')
            continue;
        s += ch == '\xF8' ? '*' : ch;
    }
    const size_t eq = s.find('=');
    // Exactly one '=' is required.
    if (eq == std::string::npos || s.find('=', eq + 1) != std::string::npos)
        return std::nullopt;
    Parser left(s.substr(0, eq));
    Parser right(s.substr(eq + 1));
    const auto l = left.Sum();
    const auto r = right.Sum();
    // Each side must be read to its end; a leftover ')' or stray character fails the equation.
    if (!l || !r || !left.AtEnd() || !right.AtEnd())
        return std::nullopt;
    const Poly d = Plus(*l, *r, -1);
    Quadratic q;
    for (const auto& [e, v] : d) {
        // Maps the exponents to the slots a, b, c, d, e, f for x², xy, y², x, y and 1; the degree
        // check in Times keeps every key in this map. For example, "x^2 + y^2 = 25" gives {1, 0,
        // 1, 0, 0, -25}.
        static const std::map<std::pair<int, int>, int> slot = {
            {{2, 0}, 0}, {{1, 1}, 1}, {{0, 2}, 2}, {{1, 0}, 3}, {{0, 1}, 4}, {{0, 0}, 5}};
        q.c[static_cast<size_t>(slot.at(e))] = v;
    }
    return q;
}

bool SameEquation(const Quadratic& a, const Quadratic& b)
{
    // The pivot is a's first coefficient of largest size. For {1, 0, 1, 0, 0, -25} against {2, 0,
    // 2, 0, 0, -50}, the pivot is slot 5 and lambda is 2.
    size_t big = 0;
    for (size_t i = 0; i < 6; ++i)
        if (std::fabs(a.c[i]) > std::fabs(a.c[big]))
            big = i;
    // An all-zero a, or a zero in b at a's pivot, never matches.
    if (a.c[big] == 0 || b.c[big] == 0)
        return false;
    const double lambda = b.c[big] / a.c[big];
    double scale = 0;
    for (double v : b.c)
        scale = std::max(scale, std::fabs(v));
    for (size_t i = 0; i < 6; ++i)
        if (std::fabs(b.c[i] - lambda * a.c[i]) > kTiny * scale)
            return false;
    return true;
}

std::string ShapeName(Shape shape)
{
    switch (shape) {
    case Shape::Parabola: return "parabola";
    case Shape::Circle: return "circle";
    case Shape::Ellipse: return "ellipse";
    case Shape::Hyperbola: return "hyperbola";
    case Shape::None: break;
    }
    return "no conic";
}

Shape KindOfSquaredTerms(const Quadratic& q)
{
    // The symmetric matrix [[a, b/2], [b/2, c]]: its eigenvalues' signs name the kind.
    const double a = q.c[0];
    // b is halved because the xy coefficient splits across the two off-diagonal entries.
    const double b = q.c[1] / 2;
    const double c = q.c[2];
    const double mean = (a + c) / 2;
    const double spread = std::sqrt((a - c) * (a - c) / 4 + b * b);
    const double l1 = mean + spread;
    const double l2 = mean - spread;
    const double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    // No squared terms at all gives no conic.
    if (scale == 0)
        return Shape::None;
    auto zero = [scale](double v) { return std::fabs(v) <= kTiny * scale; };
    // A zero eigenvalue makes a parabola; eigenvalues of opposite signs make a hyperbola; equal
    // ones (spread 0) make a circle. For x² + y²: l1 = l2 = 1, so it is a circle. For x² - y²: ±1,
    // so it is a hyperbola.
    if (zero(l1) || zero(l2))
        return Shape::Parabola;
    if ((l1 > 0) != (l2 > 0))
        return Shape::Hyperbola;
    return zero(spread) ? Shape::Circle : Shape::Ellipse;
}

std::optional<Curve> CompleteSquares(const Quadratic& q)
{
    const auto [a, b, c, d, e, f] = q.c;
    double scale = 0;
    for (double v : q.c)
        scale = std::max(scale, std::fabs(v));
    auto zero = [scale](double v) { return std::fabs(v) <= kTiny * scale; };
    // An xy term, or an all-zero equation, cannot be put in this form.
    if (!zero(b) || scale == 0)
        return std::nullopt;
    Curve curve;
    if (!zero(a) && !zero(c)) {
        // a(x - h)² + c(y - k)² = R.
        curve.h = -d / (2 * a);
        curve.k = -e / (2 * c);
        const double R = a * curve.h * curve.h + c * curve.k * curve.k - f;
        // R of zero would leave a single point, and two negative denominators leave no real
        // points; neither is a curve.
        if (zero(R))
            return std::nullopt;
        const double X = R / a; // under (x - h)²
        const double Y = R / c; // under (y - k)²
        if (X < 0 && Y < 0)
            return std::nullopt;
        if (X > 0 && Y > 0) {
            if (std::fabs(X - Y) <= kTiny * std::max(X, Y)) {
                curve.shape = Shape::Circle;
                curve.r = std::sqrt(X);
                return curve;
            }
            curve.shape = Shape::Ellipse;
            // Example: 4x² + 9y² = 36 gives R = 36, X = 9 and Y = 4, so it runs along x with A =
            // 3, B = 2 and C = √5.
            curve.transverseAlongX = X > Y;
            curve.A = std::sqrt(std::max(X, Y));
            curve.B = std::sqrt(std::min(X, Y));
            curve.C = std::sqrt(std::max(X, Y) - std::min(X, Y));
            return curve;
        }
        curve.shape = Shape::Hyperbola;
        // Here X and Y have opposite signs. A comes from the positive one, which also sets the
        // transverse direction, and C = √(|X| + |Y|).
        curve.transverseAlongX = X > 0;
        curve.A = std::sqrt(std::fabs(X > 0 ? X : Y));
        curve.B = std::sqrt(std::fabs(X > 0 ? Y : X));
        curve.C = std::sqrt(std::fabs(X) + std::fabs(Y));
        return curve;
    }
    if (!zero(a) && zero(c)) {
        // a(x - h)² + e y + f - a h² = 0, so (x - h)² = (-e / a)(y - k).
        if (zero(e))
            return std::nullopt;
        curve.shape = Shape::Parabola;
        curve.opensAlongY = true;
        curve.h = -d / (2 * a);
        curve.k = (a * curve.h * curve.h - f) / e;
        curve.p = -e / a;
        return curve;
    }
    if (zero(a) && !zero(c)) {
        // Mirrors the case above with x and y exchanged; a missing x term fails.
        if (zero(d))
            return std::nullopt;
        curve.shape = Shape::Parabola;
        curve.opensAlongY = false;
        curve.k = -e / (2 * c);
        curve.h = (c * curve.k * curve.k - f) / d;
        curve.p = -d / c;
        return curve;
    }
    // Both squared terms are zero, so the equation is at most linear.
    return std::nullopt;
}

} // namespace conic_reading
