// Type 28 worked out from what the student is shown: the bracketed fraction is read back from
// the three rows under "Simplify the following:" (numerator, the power k, denominator) and
// simplified exactly, then every box is read and compared with it by value.
//
// Powers of a base with exponents in n are kept as prime exponents, a constant part and a part
// per n (8^(3+2n) is 2^9 2^6n), so equal values are found whatever the bases; a box that shows a
// decimal is compared with the exact value to the 15 significant digits it can hold. Monomials
// in x and y are a fraction of whole numbers and the two exponents.

#include "ProblemCheckers.h"
#include "display/Helpers.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using checkers::Split;
using Int = long long;
using Big = __int128;
const std::string kDot = "\xF8";

std::string WithoutBlanks(const std::string& s)
{
    std::string out;
    for (char ch : s)
        if (ch != ' ')
            out += ch;
    return out;
}

// A whole number with an optional sign at s[i], moving i past it.
std::optional<Int> ReadInt(const std::string& s, size_t& i)
{
    size_t j = i;
    bool negative = false;
    if (j < s.size() && (s[j] == '-' || s[j] == '+'))
        negative = s[j++] == '-';
    if (j >= s.size() || !std::isdigit(static_cast<unsigned char>(s[j])))
        return std::nullopt;
    Int v = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
        v = v * 10 + (s[j++] - '0');
        if (v > 1'000'000'000'000LL)
            return std::nullopt;
    }
    i = j;
    return negative ? -v : v;
}

std::optional<Int> WholeNumber(const std::string& s)
{
    size_t i = 0;
    const auto v = ReadInt(s, i);
    if (!v || i != s.size())
        return std::nullopt;
    return v;
}

// ---- Powers with exponents in n ----

using Primes = std::map<Int, Int>; // prime -> exponent

std::optional<Primes> Factor(Int value)
{
    if (value < 1)
        return std::nullopt;
    Primes f;
    for (Int p = 2; p * p <= value; ++p)
        while (value % p == 0) {
            ++f[p];
            value /= p;
        }
    if (value > 1)
        ++f[value];
    return f;
}

void AddScaled(Primes& into, const Primes& base, Int times)
{
    for (const auto& [p, e] : base) {
        into[p] += e * times;
        if (into[p] == 0)
            into.erase(p);
    }
}

// s x C^(n-free part) x ... : the value as a function of n. A decimal box is known only to its
// digits.
struct PowerValue {
    Primes constant;
    Primes perN;
    std::optional<long double> decimal;
};

long double Approximate(const Primes& f)
{
    long double logValue = 0;
    for (const auto& [p, e] : f)
        logValue += static_cast<long double>(e) * std::log(static_cast<long double>(p));
    return std::exp(logValue);
}

bool Close(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-14L * std::max(std::fabs(a), std::fabs(b));
}

bool SameValue(const PowerValue& u, const PowerValue& v)
{
    if (u.perN != v.perN)
        return false;
    if (!u.decimal && !v.decimal)
        return u.constant == v.constant;
    const long double a = u.decimal ? *u.decimal : Approximate(u.constant);
    const long double b = v.decimal ? *v.decimal : Approximate(v.constant);
    return Close(a, b);
}

// "8^(3+2n)" (the statement) or "3^(5 + 2n)", "3^(-12n)" (a box): base^(e + c n).
std::optional<PowerValue> ReadPower(const std::string& text)
{
    const std::string s = WithoutBlanks(text);
    size_t i = 0;
    const auto base = ReadInt(s, i);
    if (!base || s.compare(i, 2, "^(") != 0 || s.back() != ')')
        return std::nullopt;
    i += 2;
    const auto first = ReadInt(s, i);
    if (!first)
        return std::nullopt;
    Int constant = 0;
    Int perN = *first;
    if (i < s.size() && s[i] != 'n') {
        if (s[i] != '+' && s[i] != '-')
            return std::nullopt;
        const auto second = ReadInt(s, i);
        if (!second)
            return std::nullopt;
        constant = *first;
        perN = *second;
    }
    if (s.substr(i) != "n)")
        return std::nullopt;
    const auto primes = Factor(*base);
    if (!primes)
        return std::nullopt; // no power of a base below 1 is shown
    PowerValue v;
    AddScaled(v.constant, *primes, constant);
    AddScaled(v.perN, *primes, perN);
    return v;
}

std::optional<PowerValue> ReadPowerBox(const std::string& text)
{
    const std::string t = Trim(text);
    if (t.find('^') != std::string::npos)
        return ReadPower(t);
    if (const auto whole = WholeNumber(t)) {
        const auto primes = Factor(*whole);
        if (!primes)
            return std::nullopt;
        return PowerValue{*primes, {}, std::nullopt};
    }
    const auto number = checkers::BoxNumber(t);
    if (!number)
        return std::nullopt;
    return PowerValue{{}, {}, std::strtold(t.c_str(), nullptr)};
}

// One row of the statement: "b1^(e1) <dot> b2^(e2)", multiplied into value times sign.
bool AddPowerRow(const std::string& row, Int sign, PowerValue& value)
{
    for (const std::string& factor : Split(row, kDot)) {
        const auto v = ReadPower(factor);
        if (!v)
            return false;
        AddScaled(value.constant, v->constant, sign);
        AddScaled(value.perN, v->perN, sign);
    }
    return true;
}

// ---- Monomials in x and y ----

struct MonomialValue {
    Big above = 1; // the coefficient above / below
    Big below = 1;
    Int x = 0;
    Int y = 0;
};

bool SameValue(const MonomialValue& u, const MonomialValue& v)
{
    return u.x == v.x && u.y == v.y && u.above * v.below == v.above * u.below;
}

// "x^-4" or "y^3": adds sign times the exponent to its letter.
bool AddLetter(const std::string& factor, Int sign, MonomialValue& value)
{
    const std::string s = WithoutBlanks(factor);
    if (s.size() < 3 || (s[0] != 'x' && s[0] != 'y') || s[1] != '^')
        return false;
    const auto e = WholeNumber(s.substr(2));
    if (!e)
        return false;
    (s[0] == 'x' ? value.x : value.y) += sign * *e;
    return true;
}

// "m <dot> x^a <dot> y^b ...": the coefficient times the letters.
std::optional<MonomialValue> ReadProduct(const std::string& text)
{
    const auto parts = Split(text, kDot);
    const auto m = WholeNumber(Trim(parts[0]));
    if (!m)
        return std::nullopt;
    MonomialValue v;
    v.above = *m;
    for (size_t i = 1; i < parts.size(); ++i)
        if (!AddLetter(parts[i], 1, v))
            return std::nullopt;
    return v;
}

// A box: "1", "P / Q", "(P <dot> x^3 <dot> y^2) / (Q <dot> y^4)" ...
std::optional<MonomialValue> ReadMonomialBox(const std::string& text)
{
    const std::string t = Trim(text);
    const size_t slash = t.find(" / ");
    auto side = [](std::string s) {
        s = Trim(s);
        if (s.size() >= 2 && s.front() == '(' && s.back() == ')')
            s = s.substr(1, s.size() - 2);
        return ReadProduct(s);
    };
    if (slash == std::string::npos)
        return side(t);
    const auto top = side(t.substr(0, slash));
    const auto bottom = side(t.substr(slash + 3));
    if (!top || !bottom || bottom->above == 0)
        return std::nullopt;
    return MonomialValue{top->above, bottom->above, top->x - bottom->x, top->y - bottom->y};
}

Big Power(Big v, Int n)
{
    Big r = 1;
    for (Int i = 0; i < n; ++i)
        r *= v;
    return r;
}

// ---- The check ----

template <class Value, class Reader>
std::string CompareBoxes(const generators::ShownProblem& shown, const Value& truth, Reader read)
{
    std::vector<Value> values;
    int right = 0;
    int rightCount = 0;
    for (int box = 1; box <= 4; ++box) {
        const auto v = read(shown.boxes[static_cast<size_t>(box)]);
        if (!v)
            return "box " + checkers::Letter(box) + " cannot be read";
        for (size_t other = 0; other < values.size(); ++other)
            if (SameValue(values[other], *v))
                return "boxes " + checkers::Letter(static_cast<int>(other) + 1) + " and " +
                       checkers::Letter(box) + " show one value";
        values.push_back(*v);
        if (SameValue(*v, truth)) {
            right = box;
            ++rightCount;
        }
    }
    const std::string expected = right == 0 ? "E" : checkers::Letter(right);
    if (rightCount > 1)
        return "more than one box is right";
    if (shown.correctLetter != expected)
        return "box " + expected + " is right, not " + shown.correctLetter;
    return "";
}

std::string CheckLawsOfExponents(const generators::ShownProblem& shown)
{
    if (shown.choiceCount != 4)
        return "not four boxes";
    size_t at = 0;
    while (at < shown.lesson.size() && shown.lesson[at] != "Simplify the following:")
        ++at;
    if (at + 3 >= shown.lesson.size())
        return "no bracketed fraction under the request";
    const std::string upper = Trim(shown.lesson[at + 1]);
    const std::string power = Trim(shown.lesson[at + 2]);
    const std::string lower = Trim(shown.lesson[at + 3]);
    if (power.empty() || power[0] != '^')
        return "no power after the bracket";
    const auto k = WholeNumber(power.substr(1));
    if (!k || std::llabs(*k) > 20)
        return "the power cannot be read";

    if (upper.find("n)") != std::string::npos) {
        PowerValue truth;
        if (!AddPowerRow(upper, 1, truth) || !AddPowerRow(lower, -1, truth))
            return "the powers of the statement cannot be read";
        PowerValue raised;
        AddScaled(raised.constant, truth.constant, *k);
        AddScaled(raised.perN, truth.perN, *k);
        return CompareBoxes(shown, raised, ReadPowerBox);
    }
    const auto top = ReadProduct(upper);
    const auto bottom = ReadProduct(lower);
    if (!top || !bottom || bottom->above == 0 || top->above == 0)
        return "the monomials of the statement cannot be read";
    MonomialValue truth{Power(top->above, std::llabs(*k)), Power(bottom->above, std::llabs(*k)),
                        *k * (top->x - bottom->x), *k * (top->y - bottom->y)};
    if (*k < 0)
        std::swap(truth.above, truth.below);
    return CompareBoxes(shown, truth, ReadMonomialBox);
}

const bool registered = checkers::RegisterCheck({28}, CheckLawsOfExponents);

} // namespace
