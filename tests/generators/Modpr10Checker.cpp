// Type 14 worked out from what the student is shown: the polynomials are read back from the
// statement, each box's value is put in for C, and the statement is tested on its own
// (divisibility by the rational root and the contents, or multiplying the factors out).

#include "ProblemCheckers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

namespace {

using Int = long long;

// A coefficient as shown: fixed + perC x C.
struct Coefficient {
    Int fixed = 0;
    Int perC = 0;
};
using ShownPoly = std::array<Coefficient, 3>; // by power of x
using Poly = std::array<Int, 3>;

// "(-Cx2+5x-12)", "(x+4)", "(C)", "(-3x)": the raised 2 reads as a plain "2" after its x.
std::optional<ShownPoly> ParsePoly(const std::string& text)
{
    if (text.size() < 3 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    const std::string s = text.substr(1, text.size() - 2);
    ShownPoly poly{};
    size_t i = 0;
    bool first = true;
    while (i < s.size()) {
        Int sign = 1;
        if (s[i] == '+' || s[i] == '-')
            sign = s[i++] == '-' ? -1 : 1;
        else if (!first)
            return std::nullopt;
        first = false;
        Coefficient c{sign, 0};
        bool hasDigits = false;
        if (i < s.size() && s[i] == 'C') {
            c = {0, sign};
            ++i;
        } else {
            Int magnitude = 0;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
                magnitude = magnitude * 10 + (s[i++] - '0');
                hasDigits = true;
            }
            if (hasDigits)
                c.fixed = sign * magnitude;
        }
        size_t power = 0;
        if (i < s.size() && s[i] == 'x') {
            ++i;
            power = 1;
            if (i < s.size() && s[i] == '2') {
                ++i;
                power = 2;
            }
        } else if (c.perC == 0 && !hasDigits) {
            return std::nullopt; // a sign alone
        }
        if (hasDigits && power > 0 && std::llabs(c.fixed) == 1)
            return std::nullopt; // a coefficient 1 of x is written without its digit
        Coefficient& slot = poly[power];
        slot.fixed += c.fixed;
        slot.perC += c.perC;
    }
    return poly;
}

Poly Substitute(const ShownPoly& shown, Int value)
{
    return {shown[0].fixed + shown[0].perC * value, shown[1].fixed + shown[1].perC * value,
            shown[2].fixed + shown[2].perC * value};
}

int Degree(const Poly& p) { return p[2] != 0 ? 2 : p[1] != 0 ? 1 : p[0] != 0 ? 0 : -1; }

Int Content(const Poly& p) { return std::gcd(std::gcd(p[0], p[1]), p[2]); }

// f divides p with a quotient of whole numbers: p vanishes at f's root, and the content of f
// divides that of p (Gauss's lemma).
bool IsFactor(const Poly& f, const Poly& p)
{
    const int df = Degree(f);
    const int dp = Degree(p);
    if (df < 0)
        return false;
    if (dp < 0)
        return true;
    if (df > dp)
        return false;
    if (df == 1) {
        // dp^th power of f1 times p(-f0 / f1).
        Int sum = 0;
        for (int k = 0; k <= dp; ++k) {
            Int term = p[static_cast<size_t>(k)];
            for (int j = 0; j < k; ++j)
                term *= -f[0];
            for (int j = k; j < dp; ++j)
                term *= f[1];
            sum += term;
        }
        if (sum != 0)
            return false;
    }
    return Content(p) % Content(f) == 0;
}

bool Multiplies(const Poly& a, const Poly& b, const Poly& product)
{
    std::array<Int, 5> full{};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            full[i + j] += a[i] * b[j];
    return full[3] == 0 && full[4] == 0 && full[0] == product[0] && full[1] == product[1] &&
           full[2] == product[2];
}

std::string CheckFindC(const generators::ShownProblem& shown)
{
    std::string text = checkers::StatementText(shown);
    const std::string lead = "Find C such that: ";
    if (text.rfind(lead, 0) != 0)
        return "the statement does not ask for C";
    text.erase(0, lead.size());
    const size_t cs = static_cast<size_t>(std::count(text.begin(), text.end(), 'C'));
    if (cs != 1)
        return "the statement holds C " + std::to_string(cs) + " times";

    // Either "(F) is a factor of (P)" or "(A)<dot>(B)<hard blank>=<hard blank>(P)".
    std::function<bool(Int)> holds;
    const std::string factorWords = " is a factor of ";
    if (const size_t at = text.find(factorWords); at != std::string::npos) {
        const auto f = ParsePoly(text.substr(0, at));
        const auto p = ParsePoly(text.substr(at + factorWords.size()));
        if (!f || !p)
            return "the polynomials cannot be read";
        holds = [f, p](Int c) { return IsFactor(Substitute(*f, c), Substitute(*p, c)); };
    } else {
        std::string s;
        for (char ch : text)
            if (ch != ' ')
                s += ch;
        const size_t dot = s.find('\xF8');
        const size_t equals = s.find("\xFF=\xFF");
        if (dot == std::string::npos || equals == std::string::npos || equals < dot)
            return "the statement is neither form";
        const auto a = ParsePoly(s.substr(0, dot));
        const auto b = ParsePoly(s.substr(dot + 1, equals - dot - 1));
        const auto p = ParsePoly(s.substr(equals + 3));
        if (!a || !b || !p)
            return "the polynomials cannot be read";
        holds = [a, b, p](Int c) {
            return Multiplies(Substitute(*a, c), Substitute(*b, c), Substitute(*p, c));
        };
    }

    const int marked = shown.correctLetter[0] - 'A' + 1;
    std::array<Int, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const std::string& boxText = shown.boxes[static_cast<size_t>(box)];
        const auto v = checkers::BoxNumber(boxText);
        if (!v || boxText.find_first_of(".E") != std::string::npos)
            return "box " + checkers::Letter(box) + " shows no whole number";
        values[static_cast<size_t>(box)] = static_cast<Int>(*v);
        for (int other = 1; other < box; ++other)
            if (values[static_cast<size_t>(other)] == values[static_cast<size_t>(box)])
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " show one value";
        if (holds(values[static_cast<size_t>(box)]) != (box == marked))
            return "box " + checkers::Letter(box) +
                   (box == marked ? " is marked but does not make the statement true"
                                  : " makes the statement true too");
    }
    if (shown.choiceCount != 5 || shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";
    return "";
}

const bool registered = checkers::RegisterCheck({14}, CheckFindC);

} // namespace
