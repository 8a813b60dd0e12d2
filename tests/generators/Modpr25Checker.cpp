// Type 30 worked out from what the student is shown: the condition is read from the question,
// each box's equation is parsed into a curve Ax² + Bxy + Cy² + Dx + Ey + F = 0 (denominators
// x or y cleared), points of the curve are sampled (for each sampled x the y that solve it),
// and the condition is decided from those points: the quadrants they lie in, whether they stay
// in a bounded part of the plane, and the slope a far branch settles to. Two boxes showing one
// point set (proportional equations, or both without real points) are equal choices.

#include "ProblemCheckers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Int = long long;
using Point = std::pair<long double, long double>;

// x^i y^j -> coefficient, i and j from -1 to 2.
using Terms = std::map<std::pair<int, int>, Int>;

// One side of an equation, blanks removed and "^2^" written as '#'.
std::optional<Terms> ParseSide(const std::string& s)
{
    Terms terms;
    size_t i = 0;
    auto digits = [&](Int& value) {
        const size_t start = i;
        Int v = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            v = v * 10 + (s[i++] - '0');
        if (i > start)
            value = v;
        return i > start;
    };
    bool first = true;
    while (i < s.size()) {
        Int sign = 1;
        if (s[i] == '+' || s[i] == '-')
            sign = s[i++] == '-' ? -1 : 1;
        else if (!first)
            return std::nullopt;
        first = false;
        Int k = 1;
        const bool hasNumber = digits(k);
        k *= sign;
        if (i < s.size() && s[i] == '(') {
            // k(v + h)² = k v² + 2kh v + k h²
            if (i + 1 >= s.size() || (s[i + 1] != 'x' && s[i + 1] != 'y'))
                return std::nullopt;
            const bool isX = s[i + 1] == 'x';
            i += 2;
            Int h = 0;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
                const Int hs = s[i++] == '-' ? -1 : 1;
                if (!digits(h))
                    return std::nullopt;
                h *= hs;
            }
            if (s.compare(i, 2, ")#") != 0)
                return std::nullopt;
            i += 2;
            terms[isX ? std::make_pair(2, 0) : std::make_pair(0, 2)] += k;
            terms[isX ? std::make_pair(1, 0) : std::make_pair(0, 1)] += 2 * k * h;
            terms[{0, 0}] += k * h * h;
        } else if (s.compare(i, 2, "xy") == 0) {
            terms[{1, 1}] += k;
            i += 2;
        } else if (s.compare(i, 2, "x#") == 0 || s.compare(i, 2, "y#") == 0) {
            terms[s[i] == 'x' ? std::make_pair(2, 0) : std::make_pair(0, 2)] += k;
            i += 2;
        } else if (i < s.size() && (s[i] == 'x' || s[i] == 'y')) {
            terms[s[i] == 'x' ? std::make_pair(1, 0) : std::make_pair(0, 1)] += k;
            ++i;
        } else if (hasNumber && s.compare(i, 2, "/x") == 0) {
            terms[{-1, 0}] += k;
            i += 2;
        } else if (hasNumber && s.compare(i, 2, "/y") == 0) {
            terms[{0, -1}] += k;
            i += 2;
        } else if (hasNumber) {
            terms[{0, 0}] += k;
        } else {
            return std::nullopt;
        }
    }
    if (first)
        return std::nullopt;
    return terms;
}

struct Curve {
    std::array<Int, 6> c{}; // A, B, C, D, E, F of Ax² + Bxy + Cy² + Dx + Ey + F = 0
    bool xNotZero = false;  // a side was divided by x: no point has x = 0
    bool yNotZero = false;
    std::vector<Point> points;
};

std::optional<Curve> ParseCurve(const std::string& box)
{
    std::string s;
    for (size_t i = 0; i < box.size(); ++i) {
        if (box[i] == ' ')
            continue;
        if (box.compare(i, 3, "^2^") == 0) {
            s += '#';
            i += 2;
            continue;
        }
        s += box[i];
    }
    const size_t equals = s.find('=');
    if (equals == std::string::npos || s.find('=', equals + 1) != std::string::npos)
        return std::nullopt;
    const auto left = ParseSide(s.substr(0, equals));
    const auto right = ParseSide(s.substr(equals + 1));
    if (!left || !right)
        return std::nullopt;
    Terms f = *left;
    for (const auto& [power, k] : *right)
        f[power] -= k;
    Curve curve;
    int shiftX = 0, shiftY = 0;
    for (const auto& [power, k] : f)
        if (k != 0) {
            shiftX = std::max(shiftX, -power.first);
            shiftY = std::max(shiftY, -power.second);
        }
    curve.xNotZero = shiftX > 0;
    curve.yNotZero = shiftY > 0;
    for (const auto& [power, k] : f) {
        if (k == 0)
            continue;
        const int i = power.first + shiftX, j = power.second + shiftY;
        if (i + j > 2)
            return std::nullopt;
        static const std::map<std::pair<int, int>, size_t> slot = {
            {{2, 0}, 0}, {{1, 1}, 1}, {{0, 2}, 2}, {{1, 0}, 3}, {{0, 1}, 4}, {{0, 0}, 5}};
        curve.c[slot.at({i, j})] += k;
    }
    return curve;
}

// The x at which to solve the curve: each interval where it has points, sampled finely where
// bounded and out to 10^7 where not.
void SampleInterval(std::vector<long double>& xs, std::optional<long double> low,
                    std::optional<long double> high)
{
    if (low && high) {
        for (int k = 0; k <= 400; ++k)
            xs.push_back(*low + (*high - *low) * k / 400);
        return;
    }
    auto outward = [&xs](long double from, long double direction) {
        xs.push_back(from);
        for (int k = -120; k <= 140; ++k)
            xs.push_back(from + direction * std::pow(10.0L, k / 20.0L));
    };
    if (low)
        outward(*low, 1);
    else if (high)
        outward(*high, -1);
    else {
        outward(0, 1);
        outward(0, -1);
    }
}

void SamplePoints(Curve& curve)
{
    const auto [A, B, C, D, E, F] = curve.c;
    std::vector<long double> xs;
    auto add = [&curve](long double x, long double y) {
        if ((curve.xNotZero && std::fabs(x) < 1e-12L) || (curve.yNotZero && std::fabs(y) < 1e-12L))
            return;
        curve.points.emplace_back(x, y);
    };
    if (C == 0) {
        // (Bx + E) y = -(Ax² + Dx + F): one y for every x but the pole.
        if (B == 0 && E == 0)
            return; // not a curve these problems show; no points is caught by the boxes' check
        if (B != 0) {
            const long double pole = -static_cast<long double>(E) / B;
            SampleInterval(xs, pole, std::nullopt);
            SampleInterval(xs, std::nullopt, pole);
        } else {
            SampleInterval(xs, std::nullopt, std::nullopt);
        }
        for (long double x : xs) {
            const long double den = B * x + E;
            if (std::fabs(den) < 1e-15L)
                continue;
            add(x, -(A * x * x + D * x + F) / den);
        }
        return;
    }
    // C y² + (Bx + E) y + (Ax² + Dx + F) = 0 has real y where
    // (Bx + E)² - 4C(Ax² + Dx + F) = alpha x² + beta x + gamma >= 0.
    using Wide = __int128;
    const Wide alpha = Wide(B) * B - Wide(4) * A * C;
    const Wide beta = Wide(2) * B * E - Wide(4) * C * D;
    const Wide gamma = Wide(E) * E - Wide(4) * C * F;
    if (alpha == 0 && beta == 0) {
        if (gamma >= 0)
            SampleInterval(xs, std::nullopt, std::nullopt);
    } else if (alpha == 0) {
        const long double root = -static_cast<long double>(gamma) / static_cast<long double>(beta);
        if (beta > 0)
            SampleInterval(xs, root, std::nullopt);
        else
            SampleInterval(xs, std::nullopt, root);
    } else {
        const Wide disc = beta * beta - Wide(4) * alpha * gamma;
        if (disc < 0) {
            if (alpha > 0)
                SampleInterval(xs, std::nullopt, std::nullopt);
        } else {
            const long double sq = std::sqrt(static_cast<long double>(disc));
            long double r1 = (-static_cast<long double>(beta) - sq) / (2 * static_cast<long double>(alpha));
            long double r2 = (-static_cast<long double>(beta) + sq) / (2 * static_cast<long double>(alpha));
            if (r1 > r2)
                std::swap(r1, r2);
            if (alpha > 0) {
                SampleInterval(xs, std::nullopt, r1);
                SampleInterval(xs, r2, std::nullopt);
            } else {
                SampleInterval(xs, r1, r2);
            }
        }
    }
    for (long double x : xs) {
        const long double delta = std::max(
            0.0L, static_cast<long double>(alpha) * x * x + static_cast<long double>(beta) * x +
                      static_cast<long double>(gamma));
        const long double root = std::sqrt(delta);
        add(x, (-(B * x + E) + root) / (2 * C));
        add(x, (-(B * x + E) - root) / (2 * C));
    }
}

// The y of the curve's points at x on the branch of the given rank (0 the lower y).
std::vector<long double> YsAt(const Curve& curve, long double x)
{
    const auto [A, B, C, D, E, F] = curve.c;
    std::vector<long double> ys;
    if (C == 0) {
        const long double den = B * x + E;
        if (std::fabs(den) > 1e-15L)
            ys.push_back(-(A * x * x + D * x + F) / den);
        return ys;
    }
    const long double delta = (B * x + E) * (B * x + E) - 4.0L * C * (A * x * x + D * x + F);
    if (delta < 0)
        return ys;
    const long double root = std::sqrt(delta);
    ys.push_back((-(B * x + E) - root) / (2 * C));
    ys.push_back((-(B * x + E) + root) / (2 * C));
    std::sort(ys.begin(), ys.end());
    return ys;
}

// Whether a far branch of the curve settles to a line of slope s (to the four decimals the
// question shows): its secant slopes over 10^5..10^6 and 10^6..10^7 agree and round to s.
bool HasAsymptoteOfSlope(const Curve& curve, long double s)
{
    for (long double direction : {1.0L, -1.0L}) {
        const auto y1 = YsAt(curve, direction * 1e5L);
        const auto y2 = YsAt(curve, direction * 1e6L);
        const auto y3 = YsAt(curve, direction * 1e7L);
        if (y1.size() != y2.size() || y2.size() != y3.size())
            continue;
        for (size_t k = 0; k < y1.size(); ++k) {
            const long double m12 = (y2[k] - y1[k]) / (direction * 9e5L);
            const long double m23 = (y3[k] - y2[k]) / (direction * 9e6L);
            if (std::fabs(m12 - m23) < 1e-6L && std::fabs(m23 - s) <= 0.00005L + 1e-9L)
                return true;
        }
    }
    return false;
}

// The quadrants a point may touch: an open quadrant, or an axis between two asked quadrants.
bool InQuadrants(const Point& p, const std::array<bool, 5>& asked)
{
    constexpr long double eps = 1e-9L;
    const int sx = p.first > eps ? 1 : p.first < -eps ? -1 : 0;
    const int sy = p.second > eps ? 1 : p.second < -eps ? -1 : 0;
    auto q = [&asked](int n) { return asked[static_cast<size_t>(n)]; };
    if (sx > 0 && sy > 0) return q(1);
    if (sx < 0 && sy > 0) return q(2);
    if (sx < 0 && sy < 0) return q(3);
    if (sx > 0 && sy < 0) return q(4);
    if (sx == 0 && sy > 0) return q(1) && q(2);
    if (sx == 0 && sy < 0) return q(3) && q(4);
    if (sy == 0 && sx > 0) return q(1) && q(4);
    if (sy == 0 && sx < 0) return q(2) && q(3);
    return false; // the origin
}

bool SameCurve(const Curve& a, const Curve& b)
{
    if (a.points.empty() || b.points.empty())
        return a.points.empty() && b.points.empty();
    using Wide = __int128;
    for (size_t i = 0; i < 6; ++i)
        for (size_t j = i + 1; j < 6; ++j)
            if (Wide(a.c[i]) * b.c[j] != Wide(a.c[j]) * b.c[i])
                return false;
    return true;
}

struct Condition {
    std::array<bool, 5> quadrants{}; // 1-4 asked
    bool finite = false;
    std::optional<long double> slope;
};

std::optional<Condition> ReadCondition(const std::string& statement)
{
    static const std::regex question(
        R"(Consider the curves represented by the equations in the answer choices below\. )"
        R"(Which one (is contained entirely in the (\w+)(?: and (\w+))? quadrants?|)"
        R"(is contained in a finite portion of the plane|)"
        R"(has an asymptote parallel to the line y = (\d+(?:\.\d+)?)x)\?)");
    std::smatch m;
    if (!std::regex_match(statement, m, question))
        return std::nullopt;
    Condition condition;
    if (m[4].matched) {
        condition.slope = std::stold(m[4].str());
        return condition;
    }
    if (!m[2].matched) {
        condition.finite = true;
        return condition;
    }
    static const std::map<std::string, int> ordinal = {
        {"first", 1}, {"second", 2}, {"third", 3}, {"fourth", 4}};
    const bool pair = m[3].matched;
    const std::string ending = m[1].str().substr(m[1].str().size() - 1);
    if (pair != (ending == "s"))
        return std::nullopt; // "quadrant" with one, "quadrants" with two
    for (int k = 2; k <= 3; ++k) {
        if (!m[k].matched)
            continue;
        const auto at = ordinal.find(m[k].str());
        if (at == ordinal.end())
            return std::nullopt;
        condition.quadrants[static_cast<size_t>(at->second)] = true;
    }
    return condition;
}

bool Meets(const Curve& curve, const Condition& condition)
{
    // A curve with no real points meets none of the conditions.
    if (curve.points.empty())
        return false;
    if (condition.slope)
        return HasAsymptoteOfSlope(curve, *condition.slope);
    if (condition.finite) {
        for (const Point& p : curve.points)
            if (std::fabs(p.first) > 1e4L || std::fabs(p.second) > 1e4L)
                return false;
        return true;
    }
    for (const Point& p : curve.points)
        if (!InQuadrants(p, condition.quadrants))
            return false;
    return true;
}

std::string CheckCurves(const generators::ShownProblem& shown)
{
    const auto condition = ReadCondition(checkers::StatementText(shown));
    if (!condition)
        return "the question cannot be read: " + checkers::StatementText(shown);
    if (shown.choiceCount != 4 || !shown.boxes[5].empty())
        return "the problem does not show four boxes";
    if (std::none_of(shown.pictures.begin(), shown.pictures.end(),
                     [](const generators::ShownPicture& p) { return p.gallery == 28; }))
        return "the quadrant diagram is not shown";

    std::array<Curve, 5> curves;
    std::string right;
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        auto curve = ParseCurve(text);
        if (!curve)
            return "box " + checkers::Letter(box) + " shows no equation of a curve: " + text;
        SamplePoints(*curve);
        curves[static_cast<size_t>(box)] = *curve;
        for (int other = 1; other < box; ++other)
            if (SameCurve(curves[static_cast<size_t>(other)], *curve))
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " show one curve";
        if (Meets(*curve, *condition))
            right += checkers::Letter(box);
    }
    if (right.size() != 1)
        return right.empty() ? "no box meets the condition"
                             : "boxes " + right + " all meet the condition";
    if (shown.correctLetter != right)
        return "the curve that meets the condition is in box " + right + ", not " +
               shown.correctLetter;
    return "";
}

const bool registered = checkers::RegisterCheck({30}, CheckCurves);

} // namespace
