// Type 33 worked out from what the student is shown. The plotted curve is read back from
// picGraph's drawing calls, turned into points as they stand on the screen (y upwards), and an
// axis-parallel conic a x² + b y² + c x + d y + e = 0 is fitted to them; each box's equation is
// parsed into the same five coefficients. Both are classified by family and orientation
// (parabola opening right, left, up or down; hyperbola opening left-right or up-down; ellipse
// taller or wider; circle; nothing), and exactly the marked box must have the graph's.

#include "ProblemCheckers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using Coefficients = std::array<double, 5>; // a, b, c, d, e

enum class Shape {
    Nothing, // no real points, a degenerate pair of lines, or no conic at all
    ParabolaRight,
    ParabolaLeft,
    ParabolaUp,
    ParabolaDown,
    HyperbolaLeftRight,
    HyperbolaUpDown,
    EllipseTall,
    EllipseWide,
    Circle,
};

const char* Name(Shape shape)
{
    switch (shape) {
    case Shape::Nothing: return "no curve";
    case Shape::ParabolaRight: return "a parabola opening right";
    case Shape::ParabolaLeft: return "a parabola opening left";
    case Shape::ParabolaUp: return "a parabola opening up";
    case Shape::ParabolaDown: return "a parabola opening down";
    case Shape::HyperbolaLeftRight: return "a hyperbola opening left and right";
    case Shape::HyperbolaUpDown: return "a hyperbola opening up and down";
    case Shape::EllipseTall: return "an ellipse taller than wide";
    case Shape::EllipseWide: return "an ellipse wider than tall";
    case Shape::Circle: return "a circle";
    }
    return "";
}

// Coefficients whose size is below `zero` times the largest count as 0.
Shape Classify(const Coefficients& q, double zero)
{
    const auto [a, b, c, d, e] = q;
    double largest = 0;
    for (double v : q)
        largest = std::max(largest, std::fabs(v));
    if (largest == 0)
        return Shape::Nothing;
    auto isZero = [&](double v) { return std::fabs(v) <= zero * largest; };
    if (!isZero(a) && !isZero(b)) {
        // a (x + c/2a)² + b (y + d/2b)² = k
        const double k = c * c / (4 * a) + d * d / (4 * b) - e;
        if (isZero(k))
            return Shape::Nothing;
        if (a * b > 0) {
            if (k / a < 0)
                return Shape::Nothing;
            if (std::fabs(a - b) <= zero * largest)
                return Shape::Circle;
            // The smaller semi-axis lies along the larger coefficient.
            return std::fabs(a) > std::fabs(b) ? Shape::EllipseTall : Shape::EllipseWide;
        }
        return k / a > 0 ? Shape::HyperbolaLeftRight : Shape::HyperbolaUpDown;
    }
    if (isZero(a) && !isZero(b)) {
        if (isZero(c))
            return Shape::Nothing;
        // x = -(b y² + d y + e) / c
        return -b / c > 0 ? Shape::ParabolaRight : Shape::ParabolaLeft;
    }
    if (!isZero(a) && isZero(b)) {
        if (isZero(d))
            return Shape::Nothing;
        return -a / d > 0 ? Shape::ParabolaUp : Shape::ParabolaDown;
    }
    return Shape::Nothing;
}

// ---- The equations in the boxes ----

// One side: terms with an optional sign, optional digits and a variable part (x², y², x, y or
// none); "0" alone is the empty side.
std::optional<Coefficients> ParseSide(const std::string& side)
{
    static const std::regex term(R"(([+-]?)(\d*)(x\^2\^|y\^2\^|x|y|))");
    Coefficients q{};
    if (side.empty())
        return std::nullopt;
    size_t at = 0;
    bool first = true;
    while (at < side.size()) {
        std::smatch m;
        const std::string rest = side.substr(at);
        if (!std::regex_search(rest, m, term, std::regex_constants::match_continuous) ||
            m.length(0) == 0)
            return std::nullopt;
        const std::string sign = m[1], digits = m[2], variable = m[3];
        if (digits.empty() && variable.empty())
            return std::nullopt;
        if (!first && sign.empty())
            return std::nullopt;
        double value = digits.empty() ? 1 : std::stod(digits);
        if (sign == "-")
            value = -value;
        const size_t index = variable == "x^2^" ? 0
                             : variable == "y^2^" ? 1
                             : variable == "x"    ? 2
                             : variable == "y"    ? 3
                                                  : 4;
        q[index] += value;
        at += static_cast<size_t>(m.length(0));
        first = false;
    }
    return q;
}

// "left = right" as left - right = 0.
std::optional<Coefficients> ParseEquation(std::string text)
{
    std::erase(text, ' ');
    const size_t equals = text.find('=');
    if (equals == std::string::npos || text.find('=', equals + 1) != std::string::npos)
        return std::nullopt;
    const auto left = ParseSide(text.substr(0, equals));
    const auto right = ParseSide(text.substr(equals + 1));
    if (!left || !right)
        return std::nullopt;
    Coefficients q{};
    for (size_t i = 0; i < 5; ++i)
        q[i] = (*left)[i] - (*right)[i];
    return q;
}

// Two equations with proportional coefficients describe one curve.
bool SameEquation(const Coefficients& u, const Coefficients& v)
{
    for (size_t i = 0; i < 5; ++i)
        for (size_t j = i + 1; j < 5; ++j)
            if (u[i] * v[j] != u[j] * v[i])
                return false;
    return true;
}

// ---- The graph ----

struct Point {
    double x;
    double y;
};

// The points the student sees, in pixels of the drawing area with y upwards (divided by 100 to
// keep the fit well conditioned). An outline gives points all round it.
std::optional<std::vector<Point>> GraphPoints(const generators::ShownPicture& picture,
                                              std::string& failure)
{
    // The drawing area inside the 2-pixel border.
    const double width = picture.place.width() - 4;
    const double height = picture.place.height() - 4;
    std::optional<std::array<double, 4>> scale;
    std::vector<Point> points;
    auto onScreen = [&](double x, double y) {
        const auto& s = *scale;
        return Point{(x - s[0]) * width / (s[2] - s[0]) / 100,
                     -(y - s[1]) * height / (s[3] - s[1]) / 100};
    };
    for (const display::GraphCall& call : picture.calls) {
        using Kind = display::GraphCall::Kind;
        switch (call.kind) {
        case Kind::Scale:
            scale = std::array<double, 4>{call.args[0], call.args[1], call.args[2], call.args[3]};
            if (call.args[0] == call.args[2] || call.args[1] == call.args[3]) {
                failure = "the graph's scale is empty";
                return std::nullopt;
            }
            break;
        case Kind::PSet:
            if (!scale) {
                failure = "a point is set before the graph is scaled";
                return std::nullopt;
            }
            points.push_back(onScreen(call.args[0], call.args[1]));
            break;
        case Kind::Circle: {
            if (!scale) {
                failure = "an outline is drawn before the graph is scaled";
                return std::nullopt;
            }
            // The radius is in horizontal units; with an aspect the outline is an ellipse
            // whose vertical semi-axis is the radius times the aspect, or the radius itself
            // when the aspect exceeds 1 (the horizontal one is then radius / aspect).
            const double r = std::fabs(call.args[2]);
            const double aspect = call.argCount > 3 ? std::fabs(call.args[3]) : 1.0;
            double rx = r;
            double ry = r * aspect;
            if (aspect > 1) {
                rx = r / aspect;
                ry = r;
            }
            const double pixelsPerUnit = width / std::fabs((*scale)[2] - (*scale)[0]) / 100;
            const Point centre = onScreen(call.args[0], call.args[1]);
            for (int i = 0; i < 72; ++i) {
                const double angle = i * std::numbers::pi / 36;
                points.push_back({centre.x + rx * pixelsPerUnit * std::cos(angle),
                                  centre.y + ry * pixelsPerUnit * std::sin(angle)});
            }
            break;
        }
        case Kind::Line:
            failure = "the graph holds a line";
            return std::nullopt;
        default: break;
        }
    }
    if (points.size() < 10) {
        failure = "the graph shows too few points";
        return std::nullopt;
    }
    return points;
}

// Solves the 4 x 4 system in place; false when it is singular.
bool Solve(std::array<std::array<double, 5>, 4>& m)
{
    for (size_t col = 0; col < 4; ++col) {
        size_t pivot = col;
        for (size_t row = col + 1; row < 4; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        if (std::fabs(m[pivot][col]) < 1e-12)
            return false;
        std::swap(m[col], m[pivot]);
        for (size_t row = 0; row < 4; ++row) {
            if (row == col)
                continue;
            const double f = m[row][col] / m[col][col];
            for (size_t k = col; k < 5; ++k)
                m[row][k] -= f * m[col][k];
        }
    }
    for (size_t row = 0; row < 4; ++row)
        m[row][4] /= m[row][row];
    return true;
}

// The conic through the points: each coefficient in turn is held at 1 and the other four are
// fitted by least squares; the fit with the smallest residual (for unit coefficients) wins.
std::optional<Coefficients> FitConic(const std::vector<Point>& points, double& residual)
{
    auto terms = [](const Point& p) {
        return Coefficients{p.x * p.x, p.y * p.y, p.x, p.y, 1};
    };
    std::optional<Coefficients> best;
    residual = INFINITY;
    for (size_t fixed = 0; fixed < 5; ++fixed) {
        std::array<std::array<double, 5>, 4> m{};
        for (const Point& p : points) {
            const Coefficients v = terms(p);
            size_t row = 0;
            for (size_t i = 0; i < 5; ++i) {
                if (i == fixed)
                    continue;
                size_t col = 0;
                for (size_t j = 0; j < 5; ++j) {
                    if (j == fixed)
                        continue;
                    m[row][col++] += v[i] * v[j];
                }
                m[row][4] -= v[i] * v[fixed];
                ++row;
            }
        }
        if (!Solve(m))
            continue;
        Coefficients q{};
        size_t row = 0;
        for (size_t i = 0; i < 5; ++i)
            q[i] = i == fixed ? 1 : m[row++][4];
        double norm = 0;
        for (double v : q)
            norm += v * v;
        norm = std::sqrt(norm);
        double sum = 0;
        for (const Point& p : points) {
            const Coefficients v = terms(p);
            double value = 0;
            for (size_t i = 0; i < 5; ++i)
                value += q[i] * v[i];
            sum += value * value;
        }
        const double rms = std::sqrt(sum / static_cast<double>(points.size())) / norm;
        if (rms < residual) {
            residual = rms;
            for (double& v : q)
                v /= norm;
            best = q;
        }
    }
    return best;
}

std::string CheckConicGraph(const generators::ShownProblem& shown)
{
    if (checkers::StatementText(shown) !=
        "Which equation below might represent the graph shown to the right?")
        return "the statement is not the question about the graph";
    const generators::ShownPicture* graph = nullptr;
    for (const auto& picture : shown.pictures)
        if (picture.box == "picGraph")
            graph = &picture;
    if (!graph)
        return "no graph is shown";
    // To the right of the statement, which wraps within 22 columns.
    if (graph->place.left() < 16 * 23)
        return "the graph covers the statement";

    std::string failure;
    const auto points = GraphPoints(*graph, failure);
    if (!points)
        return failure;
    double residual = 0;
    const auto fitted = FitConic(*points, residual);
    if (!fitted || residual > 1e-6)
        return "the graph is no conic section";
    const Shape graphShape = Classify(*fitted, 1e-6);
    if (graphShape == Shape::Nothing)
        return "the graph shows no conic section";

    if (shown.choiceCount != 4)
        return "the problem does not show four boxes";
    std::array<Coefficients, 5> equations{};
    std::string right;
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        const auto q = ParseEquation(text);
        if (!q)
            return "box " + checkers::Letter(box) + " shows no equation: " + text;
        equations[static_cast<size_t>(box)] = *q;
        for (int other = 1; other < box; ++other)
            if (SameEquation(equations[static_cast<size_t>(other)], *q))
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " show one equation";
        if (Classify(*q, 0) == graphShape)
            right += checkers::Letter(box);
    }
    if (right.empty())
        return std::string("no box shows ") + Name(graphShape);
    if (right.size() > 1)
        return "boxes " + right + " all show " + Name(graphShape);
    if (shown.correctLetter != right)
        return std::string("the graph is ") + Name(graphShape) + ", which box " + right +
               " shows, not " + shown.correctLetter;
    return "";
}

const bool registered = checkers::RegisterCheck({33}, CheckConicGraph);

} // namespace
