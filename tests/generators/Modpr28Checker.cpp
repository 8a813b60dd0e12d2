// Types 31 and 32 worked out from what the student is shown. Every equation on the screen (the
// given one and each box's) is read back as a polynomial and its curve found by completing the
// squares (ConicReading), never from the generator's draws. Type 32: a conversion box is right
// when its equation is a multiple of the given one; the conic's name comes from the given
// equation (for a general form, by its squared terms, as the explanation teaches). Type 31: a
// property box is right when it equals that property of the given curve; an equation box is
// right when its curve has every stated fact. Exactly the marked box must be right, and no two
// boxes may show the same value (the same equation, point, pair of foci, line or number).

#include "ConicReading.h"
#include "display/Helpers.h"
#include "ProblemCheckers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using checkers::Letter;
using conic_reading::CompleteSquares;
using conic_reading::Curve;
using conic_reading::ParseEquation;
using conic_reading::Quadratic;
using conic_reading::Shape;

// Checks types 31 and 32 by turning each box's text into a comparable value and testing it against
// what the shown statement implies. CheckConic, registered for both types, first requires four
// boxes and an empty box E, then sends type 32 to CheckConversion and type 31 to
// CheckEquationOfFacts or CheckPropertyOfEquation, depending on the lesson's second line. The
// readers (PointValue, PairValue, LineValue, NumberValue, ReadFact) parse text into a Value,
// Property computes the true Value from a completed-squares Curve, and Matches compares the two.
// Each checker gathers the letters of the right boxes, and JudgeBoxes turns them into "" or a
// fault message.
const char kBullet = '\xFD';

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

// Trims each line from index `from` on and joins them with single spaces, so a request or fact
// list wrapped over several panel rows reads as one string; a `from` past the end gives "".
std::string Join(const std::vector<std::string>& lines, size_t from)
{
    std::string text;
    for (size_t i = from; i < lines.size(); ++i)
        text += (text.empty() ? "" : " ") + Trim(lines[i]);
    return text;
}

// The whole trimmed text must be consumed by strtod, so "1.5x" or "3 4" is rejected rather than
// read as a prefix; an empty or all-blank text is also rejected.
std::optional<double> Number(const std::string& raw)
{
    const std::string text = Trim(raw);
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return v;
}

// ---- Values a box or a fact can show ----

struct Value {
    // One struct holds every kind: a point uses a and b, a pair uses a, b for the first point and
    // c, d for the second, and a number or line uses a alone.
    enum class Kind { Point, Pair, Number, Line } kind = Kind::Number;
    double a = 0; // a point's x, a number, a line's value
    double b = 0;
    double c = 0; // the second point of a pair
    double d = 0;
    char letter = 0; // a line: x = a or y = a
    bool rounded = false; // a number shown to four decimals
};

// Five characters is the shortest form, as in "(1,2)". The text splits at the first comma, and
// Number trims each side, so "(3, -2)" gives x from "3" and y from " -2" (the length size - comma
// - 2 drops the closing parenthesis).
std::optional<Value> PointValue(const std::string& raw)
{
    const std::string text = Trim(raw);
    const size_t comma = text.find(',');
    if (text.size() < 5 || text.front() != '(' || text.back() != ')' || comma == std::string::npos)
        return std::nullopt;
    const auto x = Number(text.substr(1, comma - 1));
    const auto y = Number(text.substr(comma + 1, text.size() - comma - 2));
    if (!x || !y)
        return std::nullopt;
    return Value{Value::Kind::Point, *x, *y};
}

// Splits at the first " and "; the halves need no trimming here because PointValue trims each one.
std::optional<Value> PairValue(const std::string& text)
{
    const size_t and_ = text.find(" and ");
    if (and_ == std::string::npos)
        return std::nullopt;
    const auto p = PointValue(text.substr(0, and_));
    const auto q = PointValue(text.substr(and_ + 5));
    if (!p || !q)
        return std::nullopt;
    return Value{Value::Kind::Pair, p->a, p->b, q->a, q->b};
}

// Accepts "x=5" at minimum, and spaces around '=' as in "y = -4"; a first letter other than x or
// y, or anything but '=' after it (as in "xy = 3"), is rejected.
std::optional<Value> LineValue(const std::string& raw)
{
    const std::string text = Trim(raw);
    if (text.size() < 3 || (text[0] != 'x' && text[0] != 'y'))
        return std::nullopt;
    const std::string rest = Trim(text.substr(1));
    if (rest.empty() || rest[0] != '=')
        return std::nullopt;
    const auto v = Number(rest.substr(1));
    if (!v)
        return std::nullopt;
    Value value{Value::Kind::Line, *v};
    value.letter = text[0];
    return value;
}

std::optional<Value> NumberValue(const std::string& text)
{
    const auto v = Number(text);
    if (!v)
        return std::nullopt;
    return Value{Value::Kind::Number, *v};
}

// The text read as the kind of value the truth is.
std::optional<Value> ReadAs(Value::Kind kind, const std::string& text)
{
    switch (kind) {
    case Value::Kind::Point: return PointValue(text);
    case Value::Kind::Pair: return PairValue(text);
    case Value::Kind::Line: return LineValue(text);
    case Value::Kind::Number: return NumberValue(text);
    }
    return std::nullopt;
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// Whether the shown value is the true one (a rounded number within half its last place).
bool Matches(const Value& truth, const Value& shown)
{
    constexpr double kExact = 1e-9;
    if (truth.kind != shown.kind)
        return false;
    switch (truth.kind) {
    case Value::Kind::Point:
        return Near(truth.a, shown.a, kExact) && Near(truth.b, shown.b, kExact);
    case Value::Kind::Pair: {
        auto same = [&](double x1, double y1, double x2, double y2) {
            return Near(x1, x2, kExact) && Near(y1, y2, kExact);
        };
        return (same(truth.a, truth.b, shown.a, shown.b) &&
                same(truth.c, truth.d, shown.c, shown.d)) ||
               (same(truth.a, truth.b, shown.c, shown.d) &&
                same(truth.c, truth.d, shown.a, shown.b));
    }
    case Value::Kind::Line:
        return truth.letter == shown.letter && Near(truth.a, shown.a, kExact);
    case Value::Kind::Number:
        return Near(truth.a, shown.a, truth.rounded ? 0.5e-4 + 1e-9 : kExact);
    }
    return false;
}

// ---- Properties of a curve ----

bool IsEllipseOrHyperbola(const Curve& c)
{
    return c.shape == Shape::Ellipse || c.shape == Shape::Hyperbola;
}

// The property of that name, or nullopt when the curve has no such property.
std::optional<Value> Property(const Curve& c, const std::string& name)
{
    using K = Value::Kind;
    if (name == "vertex")
        return c.shape == Shape::Parabola ? std::optional(Value{K::Point, c.h, c.k}) : std::nullopt;
    if (name == "center")
        return c.shape != Shape::Parabola ? std::optional(Value{K::Point, c.h, c.k}) : std::nullopt;
    if (name == "radius")
        return c.shape == Shape::Circle ? std::optional(Value{K::Number, c.r}) : std::nullopt;
    // The focus and the directrix lie q = p / 4 on either side of the vertex along the axis chosen
    // by opensAlongY. For example, with p = 8, vertex (1, 2) and opensAlongY, the focus is (1, 4)
    // and the directrix is y = 0.
    if (c.shape == Shape::Parabola) {
        const double q = c.p / 4;
        if (name == "focus")
            return c.opensAlongY ? Value{K::Point, c.h, c.k + q} : Value{K::Point, c.h + q, c.k};
        if (name == "equation of the directrix") {
            Value line{K::Line, c.opensAlongY ? c.k - q : c.h - q};
            line.letter = c.opensAlongY ? 'y' : 'x';
            return line;
        }
        return std::nullopt;
    }
    // A circle reaches here with no other property to give, so foci, eccentricity and the axes
    // exist only for ellipses and hyperbolas.
    if (!IsEllipseOrHyperbola(c))
        return std::nullopt;
    if (name == "foci")
        return c.transverseAlongX ? Value{K::Pair, c.h + c.C, c.k, c.h - c.C, c.k}
                                  : Value{K::Pair, c.h, c.k + c.C, c.h, c.k - c.C};
    Value number{K::Number};
    if (name == "latus rectum" || name == "eccentricity") {
        // For example, A = 5, B = 3, C = 4 gives a latus rectum of 2 * 9 / 5 = 3.6 and an
        // eccentricity of 4 / 5 = 0.8. Both are marked rounded because their boxes show at most
        // four decimals.
        number.a = name == "latus rectum" ? 2 * c.B * c.B / c.A : c.C / c.A;
        number.rounded = true;
        return number;
    }
    if (name == "length of the transverse axis" || name == "length of the conjugate axis") {
        number.a = name == "length of the transverse axis" ? 2 * c.A : 2 * c.B;
        return number;
    }
    if (name == "equation of the transverse axis" || name == "equation of the conjugate axis") {
        // The transverse axis runs through the centre along the foci; the conjugate axis
        // crosses it there.
        const bool horizontal = (name == "equation of the transverse axis") == c.transverseAlongX;
        // For example, with transverseAlongX, the transverse axis is the horizontal line y = k and
        // the conjugate axis is x = h.
        Value line{K::Line, horizontal ? c.k : c.h};
        line.letter = horizontal ? 'y' : 'x';
        return line;
    }
    return std::nullopt;
}

// The kind of value each property has.
std::optional<Value::Kind> KindOfProperty(const std::string& name)
{
    if (name == "vertex" || name == "center" || name == "focus")
        return Value::Kind::Point;
    if (name == "foci")
        return Value::Kind::Pair;
    if (name == "radius" || name == "latus rectum" || name == "eccentricity" ||
        name == "length of the transverse axis" || name == "length of the conjugate axis")
        return Value::Kind::Number;
    if (name == "equation of the directrix" || name == "equation of the transverse axis" ||
        name == "equation of the conjugate axis")
        return Value::Kind::Line;
    return std::nullopt;
}

// A fact line: the property's name, then " at ", " = ", " of " or ": " and its value.
struct Fact {
    std::string name;
    Value value;
};

// Joints are tried in order, and each uses its first occurrence; a joint whose preceding text is
// not a property name is passed over. For example, in "equation of the directrix: y = 3", " = "
// yields the name "equation of the directrix: y" and " of " yields "equation", both unknown, so ":
// " finally splits it. Once a name is known, an unreadable value ends the search with nullopt
// instead of trying later joints.
std::optional<Fact> ReadFact(const std::string& text)
{
    for (const char* joint : {" at ", " = ", " of ", ": "}) {
        const size_t at = text.find(joint);
        if (at == std::string::npos)
            continue;
        const std::string name = text.substr(0, at);
        const auto kind = KindOfProperty(name);
        if (!kind)
            continue;
        const auto value = ReadAs(*kind, text.substr(at + std::string(joint).size()));
        if (!value)
            return std::nullopt;
        Fact fact{name, *value};
        // The fact carries the rounded flag so that CheckEquationOfFacts can copy it onto the
        // computed truth, which makes Matches allow half a last place for these two properties.
        fact.value.rounded = name == "latus rectum" || name == "eccentricity";
        return fact;
    }
    return std::nullopt;
}

// The numbers of a box: at most four decimals.
bool FourDecimalsAtMost(const std::string& text)
{
    // Counts the characters after the first '.', so "1.23456" fails, while an integer with no
    // point always passes.
    const size_t point = text.find('.');
    return point == std::string::npos || text.size() - point - 1 <= 4;
}

// Which of boxes A-D are right; "" and a failure when a box cannot be read.
std::string JudgeBoxes(const generators::ShownProblem& shown, const std::string& right)
{
    // right holds the letters of the boxes found right, in box order. An empty return means
    // exactly the marked box, and no other, is right.
    if (right.size() > 1)
        return "boxes " + right + " are all right";
    if (right.empty())
        return "no box is right (marked " + shown.correctLetter + ")";
    if (shown.correctLetter != right)
        return "box " + right + " is right, not " + shown.correctLetter;
    return "";
}

// ---- Type 32 ----

std::string CheckConversion(const generators::ShownProblem& shown)
{
    const auto& lines = shown.lesson;
    if (lines.size() != 4 || lines[1] != "Given the following equation:")
        return "the statement is not \"Given the following equation:\", one equation and a request";
    const std::string given = Trim(lines[2]);
    const auto equation = ParseEquation(given);
    if (!equation)
        return "the given equation cannot be read: " + given;
    const bool givenStandard = given.find('(') != std::string::npos;
    const std::string& request = lines[3];

    if (request == "Determine the conic section.") {
        Shape shape = conic_reading::KindOfSquaredTerms(*equation);
        // A standard form must also complete to a curve of the shape its squared terms name; a
        // general form is named by its squared terms alone.
        if (givenStandard) {
            const auto curve = CompleteSquares(*equation);
            if (!curve || curve->shape != shape)
                return "the given standard form is not a conic of its kind: " + given;
        }
        if (shape == Shape::None)
            return "the given equation has no squared term: " + given;
        std::vector<std::string> names;
        std::string right;
        for (int box = 1; box <= 4; ++box) {
            const std::string& text = shown.boxes[static_cast<size_t>(box)];
            names.push_back(text);
            if (text == conic_reading::ShapeName(shape))
                right += Letter(box);
        }
        std::sort(names.begin(), names.end());
        // Sorting lets the four names appear in any box order, but each must appear exactly once.
        if (names != std::vector<std::string>{"circle", "ellipse", "hyperbola", "parabola"})
            return "the boxes are not the four conics";
        return JudgeBoxes(shown, right);
    }

    const bool toGeneral = request == "Convert to general form.";
    if (!toGeneral && request != "Convert to standard form.")
        return "unknown request: " + request;
    // Converting to general requires a standard given equation and the reverse, so a problem
    // already in the asked form is rejected.
    if (givenStandard != toGeneral)
        return "the given equation is already in the asked form: " + given;
    if (!CompleteSquares(*equation))
        return "the given equation is no conic: " + given;
    std::vector<Quadratic> boxes;
    std::string right;
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        const auto q = ParseEquation(text);
        if (!q)
            return "box " + Letter(box) + " cannot be read: " + text;
        const bool standard = text.find('(') != std::string::npos;
        const bool endsInZero = text.size() > 4 && text.substr(text.size() - 4) == " = 0";
        // A general-form box must contain no '(' and must end in " = 0"; a standard-form box must
        // contain a '('.
        if (standard == toGeneral || (toGeneral && !endsInZero))
            return "box " + Letter(box) + " is not in the asked form: " + text;
        // Duplicates are tested before rightness, and the vector fills in box order, so index
        // `other` names box other + 1.
        for (size_t other = 0; other < boxes.size(); ++other)
            if (conic_reading::SameEquation(boxes[other], *q))
                return "boxes " + Letter(static_cast<int>(other) + 1) + " and " + Letter(box) +
                       " show one equation";
        boxes.push_back(*q);
        if (conic_reading::SameEquation(*equation, *q))
            right += Letter(box);
    }
    return JudgeBoxes(shown, right);
}

// ---- Type 31 ----

std::string CheckPropertyOfEquation(const generators::ShownProblem& shown)
{
    const auto& lines = shown.lesson;
    if (lines.size() < 5 || lines[1] != "A conic section has the following" ||
        lines[2] != "equation:")
        return "the statement does not start \"A conic section has the following equation:\"";
    const std::string given = Trim(lines[3]);
    const auto equation = ParseEquation(given);
    if (!equation)
        return "the given equation cannot be read: " + given;
    const auto curve = CompleteSquares(*equation);
    if (!curve)
        return "the given equation is no conic: " + given;
    const std::string request = Join(lines, 4);
    // The prefix test comes first, so back() never sees an empty request.
    if (!StartsWith(request, "Find the ") || request.back() != '.')
        return "unknown request: " + request;
    // Drops "Find the " (9 characters) and the final period; for example, "Find the foci." (14
    // characters) gives substr(9, 4) = "foci".
    const std::string name = request.substr(9, request.size() - 10);
    const auto kind = KindOfProperty(name);
    const auto truth = Property(*curve, name);
    if (!kind || !truth)
        return "a " + conic_reading::ShapeName(curve->shape) + " has no " + name;

    std::vector<Value> values;
    std::string right;
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        const auto value = ReadAs(*kind, text);
        if (!value)
            return "box " + Letter(box) + " cannot be read as the " + name + ": " + text;
        if (*kind == Value::Kind::Number && !FourDecimalsAtMost(text))
            return "box " + Letter(box) + " shows more than four decimals: " + text;
        // Values read from boxes are never marked rounded, so two numeric boxes count as one value
        // only when they agree within 1e-9.
        for (size_t other = 0; other < values.size(); ++other)
            if (Matches(values[other], *value))
                return "boxes " + Letter(static_cast<int>(other) + 1) + " and " + Letter(box) +
                       " show one value";
        values.push_back(*value);
        if (Matches(*truth, *value))
            right += Letter(box);
    }
    return JudgeBoxes(shown, right);
}

std::string CheckEquationOfFacts(const generators::ShownProblem& shown)
{
    const auto& lines = shown.lesson;
    const std::string ending = " Find the equation of this conic section.";
    std::string text = Join(lines, 2);
    if (text.size() < ending.size() || text.substr(text.size() - ending.size()) != ending)
        return "the statement does not end \"Find the equation of this conic section.\"";
    text.erase(text.size() - ending.size());
    std::vector<Fact> facts;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] != kBullet)
            return "a fact line has no bullet: " + text.substr(at);
        const size_t next = text.find(kBullet, at + 1);
        const std::string line = Trim(text.substr(at + 1, next == std::string::npos
                                                            ? std::string::npos
                                                            : next - at - 1));
        const auto fact = ReadFact(line);
        if (!fact)
            return "the fact cannot be read: " + line;
        facts.push_back(*fact);
        at = next == std::string::npos ? text.size() : next;
    }
    if (facts.size() != 2 && facts.size() != 4)
        return "the statement gives " + std::to_string(facts.size()) + " facts";

    std::vector<Quadratic> boxes;
    std::string right;
    for (int box = 1; box <= 4; ++box) {
        const std::string& boxText = shown.boxes[static_cast<size_t>(box)];
        const auto q = ParseEquation(boxText);
        if (!q)
            return "box " + Letter(box) + " cannot be read: " + boxText;
        for (size_t other = 0; other < boxes.size(); ++other)
            if (conic_reading::SameEquation(boxes[other], *q))
                return "boxes " + Letter(static_cast<int>(other) + 1) + " and " + Letter(box) +
                       " show one equation";
        boxes.push_back(*q);
        // A box whose equation is no conic still counts in the duplicate check but can never be
        // right.
        const auto curve = CompleteSquares(*q);
        if (!curve)
            continue;
        const bool hasAll = std::all_of(facts.begin(), facts.end(), [&](const Fact& fact) {
            const auto truth = Property(*curve, fact.name);
            if (!truth)
                return false;
            Value exact = *truth;
            exact.rounded = fact.value.rounded;
            return Matches(exact, fact.value);
        });
        if (hasAll)
            right += Letter(box);
    }
    return JudgeBoxes(shown, right);
}

std::string CheckConic(const generators::ShownProblem& shown)
{
    if (shown.choiceCount != 4)
        return "the problem does not show four boxes";
    if (!shown.boxes[5].empty())
        return "box E shows text";
    if (shown.type == 32)
        return CheckConversion(shown);
    // Type 31 splits on the statement's opening: the information form lists facts and asks for an
    // equation, and any other form is read as an equation with a property request.
    if (shown.lesson.size() > 1 && shown.lesson[1] == "Given the following information:")
        return CheckEquationOfFacts(shown);
    return CheckPropertyOfEquation(shown);
}

// Runs during static initialisation; the variable exists only so that the registration call
// happens once at load.
const bool registered = checkers::RegisterCheck({31, 32}, CheckConic);

} // namespace
