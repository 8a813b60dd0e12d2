// Type 27 worked out from what the student is shown: the equation, the multiplied variable and
// its factor, the two constant variables and the asked one are read from the statement, each
// box's operation is read as an expression, and the changed equation is evaluated at sample
// values of a, b and c (d follows from the equation). Products, quotients and powers of whole
// numbers are kept exact (a sign and rational exponents of primes: each sample variable is a
// prime of its own, so an exact equality there is an identity); sums and logarithms fall back
// to long doubles. The marked box must be the only one that keeps the equality (box E when
// none does), and no two boxes A-D may do the same: give the asked variable the same new value
// (also where the changed equation has no value) or leave the same changed equation.

#include "Fraction.h"
#include "ProblemCheckers.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using checkers::Letter;

using checkers::Fraction;

constexpr std::array<long long, 16> kPrimes = {2,  3,  5,  7,  11, 13, 17, 19,
                                               23, 29, 31, 37, 41, 43, 47, 53};
constexpr long double kEps = std::numeric_limits<long double>::epsilon();

// A value: undefined, exact (a sign times a product of prime powers with rational exponents),
// or a long double with a bound on its rounding error. `variable` marks values that depend on
// a, b, c or d.
struct Value {
    bool defined = true;
    bool exact = false;
    int sign = 1;
    std::array<Fraction, kPrimes.size()> exponent{};
    long double number = 0;
    long double error = 0;
    bool variable = false;

    long double Log() const
    {
        long double log = 0;
        for (size_t i = 0; i < kPrimes.size(); ++i)
            log += static_cast<long double>(exponent[i].Num()) /
                   static_cast<long double>(exponent[i].Den()) *
                   std::log(static_cast<long double>(kPrimes[i]));
        return log;
    }
    long double Number() const { return exact ? sign * std::exp(Log()) : number; }
    long double Error() const
    {
        return exact ? std::fabs(Number()) * (8 + std::fabs(Log())) * kEps : error;
    }
    // An exact whole-number ratio: every exponent whole.
    bool Rational() const
    {
        if (!exact)
            return false;
        for (const Fraction& e : exponent)
            if (e.Den() != 1)
                return false;
        return true;
    }
};

Value Undefined()
{
    Value v;
    v.defined = false;
    return v;
}

Value Numeric(long double x, long double error, bool variable)
{
    if (!std::isfinite(x) || !std::isfinite(error))
        return Undefined();
    Value v;
    v.number = x;
    v.error = error + std::fabs(x) * kEps;
    v.variable = variable;
    return v;
}

// p / q exactly when both factor over the primes; else as a number.
Value FromRatio(long long p, long long q, bool variable = false)
{
    if (q == 0)
        return Undefined();
    if (p == 0)
        return Numeric(0, 0, variable);
    Value v;
    v.exact = true;
    v.variable = variable;
    v.sign = (p < 0) != (q < 0) ? -1 : 1;
    std::array<long long, 2> parts = {std::llabs(p), std::llabs(q)};
    for (size_t side = 0; side < 2; ++side)
        for (size_t i = 0; i < kPrimes.size(); ++i)
            while (parts[side] % kPrimes[i] == 0) {
                parts[side] /= kPrimes[i];
                v.exponent[i] = v.exponent[i] + Fraction(side == 0 ? 1 : -1);
            }
    if (parts[0] != 1 || parts[1] != 1)
        return Numeric(static_cast<long double>(p) / q, 0, variable);
    return v;
}

// The value as p / q when it is a rational small enough.
std::optional<std::pair<long long, long long>> AsRatio(const Value& v)
{
    if (!v.Rational())
        return std::nullopt;
    __int128 p = 1, q = 1;
    for (size_t i = 0; i < kPrimes.size(); ++i) {
        const Fraction::Int e = v.exponent[i].Num();
        for (Fraction::Int n = 0; n < (e < 0 ? -e : e); ++n) {
            (e > 0 ? p : q) *= kPrimes[i];
            if (p > (__int128(1) << 62) || q > (__int128(1) << 62))
                return std::nullopt;
        }
    }
    return std::pair{static_cast<long long>(v.sign * p), static_cast<long long>(q)};
}

Value Times(const Value& x, const Value& y)
{
    if (!x.defined || !y.defined)
        return Undefined();
    const bool variable = x.variable || y.variable;
    if (x.exact && y.exact) {
        Value v = x;
        v.variable = variable;
        v.sign = x.sign * y.sign;
        for (size_t i = 0; i < kPrimes.size(); ++i)
            v.exponent[i] = x.exponent[i] + y.exponent[i];
        return v;
    }
    const long double a = x.Number(), b = y.Number();
    return Numeric(a * b,
                   std::fabs(a) * y.Error() + std::fabs(b) * x.Error() + x.Error() * y.Error(),
                   variable);
}

Value Inverse(const Value& x)
{
    if (!x.defined)
        return Undefined();
    if (x.exact) {
        Value v = x;
        for (Fraction& e : v.exponent)
            e = -e;
        return v;
    }
    // A number that may be 0 has no inverse.
    if (std::fabs(x.number) <= 2 * x.error)
        return Undefined();
    const long double low = std::fabs(x.number) - x.error;
    return Numeric(1 / x.number, x.error / (low * low), x.variable);
}

Value Negated(const Value& x)
{
    Value v = x;
    if (v.exact)
        v.sign = -v.sign;
    else
        v.number = -v.number;
    return v;
}

Value Sum(const Value& x, const Value& y)
{
    if (!x.defined || !y.defined)
        return Undefined();
    const bool variable = x.variable || y.variable;
    const auto a = AsRatio(x);
    const auto b = AsRatio(y);
    if (a && b) {
        const __int128 p = __int128(a->first) * b->second + __int128(b->first) * a->second;
        const __int128 q = __int128(a->second) * b->second;
        const __int128 limit = __int128(1) << 62;
        if (p < limit && p > -limit && q < limit)
            return FromRatio(static_cast<long long>(p), static_cast<long long>(q), variable);
    }
    return Numeric(x.Number() + y.Number(), x.Error() + y.Error(), variable);
}

Value Absolute(const Value& x)
{
    Value v = x;
    if (v.exact)
        v.sign = 1;
    else
        v.number = std::fabs(v.number);
    return v;
}

Value Power(const Value& base, const Value& power)
{
    if (!base.defined || !power.defined)
        return Undefined();
    const bool variable = base.variable || power.variable;
    const auto ratio = AsRatio(power);
    // A negative number has no real power whose exponent varies, nor a root of even degree.
    if (base.Number() < 0) {
        if (power.variable || !ratio || ratio->second % 2 == 0)
            return Undefined();
    }
    if (base.exact && ratio) {
        Value v = base;
        v.variable = variable;
        const Fraction f(ratio->first, ratio->second);
        v.sign = base.sign < 0 && f.Num() % 2 != 0 ? -1 : 1;
        for (Fraction& e : v.exponent)
            e = e * f;
        return v;
    }
    const long double b = base.Number();
    const long double e = power.Number();
    if (b == 0)
        return e > 0 ? Numeric(0, 0, variable) : Undefined();
    const long double magnitude = std::pow(std::fabs(b), e);
    const long double error =
        magnitude * (std::fabs(e / b) * base.Error() + std::fabs(std::log(std::fabs(b))) *
                                                            power.Error());
    // Odd roots of negative numbers (checked above): the root of the magnitude, signed.
    const bool negative = b < 0 && ratio->first % 2 != 0;
    return Numeric(negative ? -magnitude : magnitude, error, variable);
}

Value Log10(const Value& x)
{
    if (!x.defined || x.Number() <= 0)
        return Undefined();
    if (x.exact && x.sign > 0) {
        // A power of 10 has a whole logarithm.
        bool power10 = x.exponent[0] == x.exponent[2] && x.exponent[0].Den() == 1;
        for (size_t i = 0; i < kPrimes.size(); ++i)
            if (i != 0 && i != 2 && x.exponent[i].Num() != 0)
                power10 = false;
        if (power10)
            return FromRatio(static_cast<long long>(x.exponent[0].Num()), 1, x.variable);
    }
    const long double n = x.Number();
    return Numeric(std::log10(n), x.Error() / (n * std::log(10.0L)) + kEps, x.variable);
}

// Equal exactly, or within the rounding errors of the two computations.
bool Equal(const Value& x, const Value& y)
{
    if (!x.defined || !y.defined)
        return false;
    if (x.exact && y.exact) {
        if (x.sign != y.sign)
            return false;
        for (size_t i = 0; i < kPrimes.size(); ++i)
            if (!(x.exponent[i] == y.exponent[i]))
                return false;
        return true;
    }
    return std::fabs(x.Number() - y.Number()) <= 1000 * (x.Error() + y.Error());
}

// ---- Expressions as shown ----

constexpr char kDot = '\xF8';
constexpr char kRadical = '\x85';
constexpr char kBar = '\xDB';

struct Node {
    enum class Kind { Number, Variable, Add, Sub, Mul, Div, Neg, Pow, Abs, Root, Log } kind;
    long long number = 0;
    int variable = 0; // 1-4 for a-d
    std::unique_ptr<Node> left, right;
};
using Tree = std::unique_ptr<Node>;

Tree NewNode(Node::Kind kind, Tree left = nullptr, Tree right = nullptr)
{
    auto n = std::make_unique<Node>();
    n->kind = kind;
    n->left = std::move(left);
    n->right = std::move(right);
    return n;
}

// + - · / ^, implicit products ("ab", "3c", "(1/3)d"), ( ) and { } groups, |...|, the radical
// and log before one factor ("log3", "log(ab/c)", "√(b/c)").
class Reader {
public:
    explicit Reader(const std::string& text)
    {
        for (char ch : text)
            if (ch != ' ')
                s_ += ch;
    }
    Tree Whole()
    {
        Tree t = Expr();
        return ok_ && at_ == s_.size() ? std::move(t) : nullptr;
    }

private:
    char Peek() const { return at_ < s_.size() ? s_[at_] : '\0'; }
    bool StartsFactor() const
    {
        const char c = Peek();
        return (c >= 'a' && c <= 'd') || (c >= '0' && c <= '9') || c == '(' || c == '{' ||
               c == kRadical || s_.compare(at_, 3, "log") == 0;
    }
    Tree Fail()
    {
        ok_ = false;
        return NewNode(Node::Kind::Number);
    }
    Tree Expr()
    {
        Tree left = Term();
        while (ok_ && (Peek() == '+' || Peek() == '-')) {
            const auto kind = s_[at_++] == '+' ? Node::Kind::Add : Node::Kind::Sub;
            left = NewNode(kind, std::move(left), Term());
        }
        return left;
    }
    Tree Term()
    {
        Tree left = Signed();
        while (ok_) {
            if (Peek() == kDot || Peek() == '/') {
                const auto kind = s_[at_++] == '/' ? Node::Kind::Div : Node::Kind::Mul;
                left = NewNode(kind, std::move(left), Signed());
            } else if (StartsFactor()) {
                left = NewNode(Node::Kind::Mul, std::move(left), Power());
            } else {
                break;
            }
        }
        return left;
    }
    Tree Signed()
    {
        if (Peek() == '-') {
            ++at_;
            return NewNode(Node::Kind::Neg, Signed());
        }
        return Power();
    }
    Tree Power()
    {
        Tree base = Prefixed();
        if (ok_ && Peek() == '^') {
            ++at_;
            return NewNode(Node::Kind::Pow, std::move(base), Power());
        }
        return base;
    }
    Tree Prefixed()
    {
        if (Peek() == kRadical) {
            ++at_;
            return NewNode(Node::Kind::Root, Prefixed());
        }
        if (s_.compare(at_, 3, "log") == 0) {
            at_ += 3;
            return NewNode(Node::Kind::Log, Prefixed());
        }
        return Primary();
    }
    Tree Primary()
    {
        const char c = Peek();
        if (c >= '0' && c <= '9') {
            long long n = 0;
            while (Peek() >= '0' && Peek() <= '9' && n < 1'000'000'000)
                n = n * 10 + (s_[at_++] - '0');
            Tree t = NewNode(Node::Kind::Number);
            t->number = n;
            return t;
        }
        if (c >= 'a' && c <= 'd') {
            ++at_;
            Tree t = NewNode(Node::Kind::Variable);
            t->variable = c - 'a' + 1;
            return t;
        }
        if (c == '(' || c == '{' || c == kBar) {
            ++at_;
            Tree inside = Expr();
            const char close = c == '(' ? ')' : c == '{' ? '}' : kBar;
            if (Peek() != close)
                return Fail();
            ++at_;
            return c == kBar ? NewNode(Node::Kind::Abs, std::move(inside)) : std::move(inside);
        }
        return Fail();
    }

    std::string s_;
    size_t at_ = 0;
    bool ok_ = true;
};

using Values = std::array<Value, 5>; // a-d at 1-4

Value Evaluate(const Node& n, const Values& vars)
{
    switch (n.kind) {
    case Node::Kind::Number: return FromRatio(n.number, 1);
    case Node::Kind::Variable: return vars[static_cast<size_t>(n.variable)];
    case Node::Kind::Neg: return Negated(Evaluate(*n.left, vars));
    case Node::Kind::Abs: return Absolute(Evaluate(*n.left, vars));
    case Node::Kind::Root: return Power(Evaluate(*n.left, vars), FromRatio(1, 2));
    case Node::Kind::Log: return Log10(Evaluate(*n.left, vars));
    default: break;
    }
    const Value x = Evaluate(*n.left, vars);
    const Value y = Evaluate(*n.right, vars);
    switch (n.kind) {
    case Node::Kind::Add: return Sum(x, y);
    case Node::Kind::Sub: return Sum(x, Negated(y));
    case Node::Kind::Mul: return Times(x, y);
    case Node::Kind::Div: return Times(x, Inverse(y));
    default: return Power(x, y);
    }
}

// ---- The problem ----

// Sample values of a, b, c: the first keeps every variable a prime of its own; the others lie
// near 1, so that d stays small and powers such as 10^{9d} stay within range.
constexpr std::array<std::array<std::pair<long long, long long>, 3>, 3> kSamples = {{
    {{{11, 1}, {13, 1}, {17, 1}}},
    {{{19, 23}, {31, 29}, {37, 41}}},
    {{{47, 43}, {41, 53}, {29, 31}}},
}};

struct Problem {
    Tree left, right; // the equation's sides
    int solvedPower = 1; // the left side is d or d^n
    int multiplied = 0, asked = 0;
    Tree factor;
};

// What a box's operation leaves of the equation: the asked variable's new value and both
// sides at each sample.
struct Effect {
    bool defined = true;
    std::vector<Value> asked;
    std::vector<std::pair<Value, Value>> sides;

    bool Holds() const
    {
        if (!defined)
            return false;
        for (const auto& [l, r] : sides)
            if (!Equal(l, r))
                return false;
        return true;
    }
    bool SameAs(const Effect& other) const
    {
        bool sameAsked = true;
        for (size_t s = 0; s < asked.size(); ++s)
            if (!Equal(asked[s], other.asked[s]))
                sameAsked = false;
        if (sameAsked)
            return true;
        if (!defined || !other.defined)
            return false;
        for (size_t s = 0; s < sides.size(); ++s)
            if (!Equal(sides[s].first, other.sides[s].first) ||
                !Equal(sides[s].second, other.sides[s].second))
                return false;
        return true;
    }
};

int VariableOf(const std::string& text)
{
    return text.size() == 1 && text[0] >= 'a' && text[0] <= 'd' ? text[0] - 'a' + 1 : 0;
}

// The text between two markers ("" when either is missing).
std::string Between(const std::string& text, const std::string& from, const std::string& to)
{
    const size_t start = text.find(from);
    if (start == std::string::npos)
        return "";
    const size_t end = text.find(to, start + from.size());
    if (end == std::string::npos)
        return "";
    return text.substr(start + from.size(), end - start - from.size());
}

Effect EffectOf(const Problem& problem, int operation, const Node& operand)
{
    Effect effect;
    for (const auto& sample : kSamples) {
        Values v;
        for (size_t i = 0; i < 3; ++i) {
            v[i + 1] = FromRatio(sample[i].first, sample[i].second);
            v[i + 1].variable = true;
        }
        const Value right = Evaluate(*problem.right, v);
        v[4] = Power(right, FromRatio(1, problem.solvedPower));
        v[4].variable = true;
        Values changed = v;
        const Value x = Evaluate(operand, v);
        const auto q = static_cast<size_t>(problem.asked);
        const Value& old = v[q];
        switch (operation) {
        case 1: changed[q] = Times(old, x); break;
        case 2: changed[q] = Times(old, Inverse(x)); break;
        case 3: changed[q] = Sum(old, Negated(x)); break;
        default: changed[q] = Sum(old, x); break;
        }
        const auto m = static_cast<size_t>(problem.multiplied);
        changed[m] = Times(v[m], Evaluate(*problem.factor, v));
        effect.asked.push_back(changed[q]);
        Value l = Evaluate(*problem.left, changed);
        Value r = Evaluate(*problem.right, changed);
        if (!l.defined || !r.defined)
            effect.defined = false;
        effect.sides.emplace_back(l, r);
    }
    return effect;
}

std::string CheckParameters(const generators::ShownProblem& shown)
{
    // The statement's parts.
    std::string equation, supposition;
    for (size_t i = 0; i + 1 < shown.lesson.size(); ++i)
        if (shown.lesson[i] == "Consider the following equation:")
            equation = shown.lesson[i + 1];
    for (const std::string& line : shown.lesson)
        if (line.rfind("Suppose ", 0) == 0)
            supposition = line;
    const std::string text = checkers::StatementText(shown);
    const size_t equals = equation.find('=');
    if (equals == std::string::npos || supposition.empty() || supposition.back() != '.')
        return "statement not understood";

    Problem problem;
    problem.left = Reader(equation.substr(0, equals)).Whole();
    problem.right = Reader(equation.substr(equals + 1)).Whole();
    if (!problem.left || !problem.right)
        return "equation not understood: " + equation;
    // The left side: d, or d to a whole power.
    const Node* left = problem.left.get();
    if (left->kind == Node::Kind::Pow && left->right->kind == Node::Kind::Number) {
        problem.solvedPower = static_cast<int>(left->right->number);
        left = left->left.get();
    }
    if (left->kind != Node::Kind::Variable || left->variable != 4)
        return "the equation is not solved for d: " + equation;

    const std::string multiplied = Between(supposition, "Suppose ", " is multiplied by ");
    const std::string factor = Between(supposition + "#", " is multiplied by ", ".#");
    const std::string held1 = Between(text, "If ", " and ");
    const std::string held2 = Between(text, held1 + " and ", " are to remain constant,");
    const std::string asked = Between(text, "what must be done to ", " in order to maintain");
    problem.multiplied = VariableOf(multiplied);
    problem.asked = VariableOf(asked);
    problem.factor = Reader(factor).Whole();
    const std::array<int, 4> roles = {VariableOf(held1), VariableOf(held2), problem.multiplied,
                                      problem.asked};
    if (!problem.factor || roles[0] + roles[1] + roles[2] + roles[3] != 10 ||
        roles[0] * roles[1] * roles[2] * roles[3] != 24)
        return "the roles of the variables are not understood";

    // Each box.
    constexpr std::array<const char*, 5> kWords = {"", "multiply by ", "divide by ",
                                                   "subtract ", "add "};
    std::array<Effect, 5> effects;
    for (size_t box = 1; box <= 4; ++box) {
        const std::string& shownText = shown.boxes[box];
        int operation = 0;
        for (int op = 1; op <= 4; ++op)
            if (shownText.rfind(kWords[static_cast<size_t>(op)], 0) == 0)
                operation = op;
        if (operation == 0)
            return "box " + Letter(static_cast<int>(box)) + " names no operation: " + shownText;
        const Tree operand =
            Reader(shownText.substr(std::string(kWords[static_cast<size_t>(operation)]).size()))
                .Whole();
        if (!operand)
            return "box " + Letter(static_cast<int>(box)) + " not understood: " + shownText;
        effects[box] = EffectOf(problem, operation, *operand);
    }
    if (shown.boxes[5] != "None of the above")
        return "box E reads " + shown.boxes[5];

    int marked = shown.correctLetter.empty() ? 0 : shown.correctLetter[0] - 'A' + 1;
    for (int box = 1; box <= 4; ++box) {
        if (effects[static_cast<size_t>(box)].Holds() != (box == marked))
            return "box " + Letter(box) +
                   (box == marked ? " is marked but does not keep the equality"
                                  : " keeps the equality too");
        for (int other = box + 1; other <= 4; ++other)
            if (effects[static_cast<size_t>(box)].SameAs(effects[static_cast<size_t>(other)]))
                return "boxes " + Letter(box) + " and " + Letter(other) +
                       " change the equation alike";
    }
    if (marked < 1 || marked > 5)
        return "no box is marked";
    return "";
}

const bool registered = checkers::RegisterCheck({27}, CheckParameters);

} // namespace
