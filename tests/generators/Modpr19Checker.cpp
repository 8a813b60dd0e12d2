// Type 26 worked out from what the student is shown: the equation and its base row are read
// back from the lesson panel, the equation is solved on its own (x + c = x * b1^k * b2^n, kept
// as an exact fraction, and a solution only when x > 0), and each box is compared by value at
// the five decimals the boxes show.

#include "ProblemCheckers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

using Int = long long;

struct Equation {
    Int c = 0;
    Int k = 0;
    Int b1 = 0;
    Int n = 0; // the multiplier of the second logarithm
    Int b2 = 0;
};

std::optional<Equation> ParseEquation(const std::string& line)
{
    static const std::regex form(R"(log \(x\+(\d+)\)=log x([+-]\d+)log (\d+)([+-]\d+)log (\d+))");
    std::smatch m;
    if (!std::regex_match(line, m, form))
        return std::nullopt;
    return Equation{std::stoll(m[1]), std::stoll(m[2]), std::stoll(m[3]), std::stoll(m[4]),
                    std::stoll(m[5])};
}

// The base row: the same base under the blank after each "log" of the equation row.
std::string CheckBases(const std::string& equation, const std::string& bases)
{
    std::string expected(equation.size(), ' ');
    char base = 0;
    for (size_t at = equation.find("log "); at != std::string::npos;
         at = equation.find("log ", at + 1)) {
        const size_t col = at + 3;
        if (col >= bases.size() || bases[col] < '2' || bases[col] > '9')
            return "no base stands under a logarithm";
        if (base != 0 && bases[col] != base)
            return "the logarithms have different bases";
        base = bases[col];
        expected[col] = base;
    }
    expected.erase(expected.find_last_not_of(' ') + 1);
    if (bases != expected)
        return "the base row holds more than the bases";
    return "";
}

Int Power(Int b, Int e)
{
    Int p = 1;
    for (Int i = 0; i < e; ++i)
        p *= b;
    return p;
}

std::string CheckLogarithm(const generators::ShownProblem& shown)
{
    const auto& lines = shown.lesson;
    if (lines.size() != 4 || lines[1] != "Solve for x:")
        return "the statement is not \"Solve for x:\", the equation and its bases";
    const auto eq = ParseEquation(lines[2]);
    if (!eq)
        return "the equation cannot be read: " + lines[2];
    if (std::string failure = CheckBases(lines[2], lines[3]); !failure.empty())
        return failure;
    for (Int b : {eq->b1, eq->b2})
        if (b < 2 || b > 9)
            return "a logarithm's argument is out of range";
    if (std::llabs(eq->k) > 9 || std::llabs(eq->n) > 9)
        return "a multiplier is out of range";

    // x + c = x * P with P = num / den: x = c den / (num - den), a solution when positive
    // (then x + c is positive too).
    const Int num = Power(eq->b1, std::max<Int>(eq->k, 0)) * Power(eq->b2, std::max<Int>(eq->n, 0));
    const Int den = Power(eq->b1, std::max<Int>(-eq->k, 0)) * Power(eq->b2, std::max<Int>(-eq->n, 0));
    std::optional<long double> solution;
    if (num != den) {
        const long double x = static_cast<long double>(eq->c * den) / (num - den);
        if (x > 0)
            solution = x;
    }

    if (shown.choiceCount != 5 || shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";
    std::string right;
    std::array<double, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        const auto v = checkers::BoxNumber(text);
        if (!v)
            return "box " + checkers::Letter(box) + " shows no number";
        // Five decimals at most, and a 0 before the point.
        const size_t point = text.find('.');
        if (text.find('E') == std::string::npos && point != std::string::npos &&
            (text.size() - point - 1 > 5 || point == 0 || text[point - 1] == '-'))
            return "box " + checkers::Letter(box) + " is not written to five decimals: " + text;
        values[static_cast<size_t>(box)] = *v;
        for (int other = 1; other < box; ++other)
            if (values[static_cast<size_t>(other)] == *v)
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " show one value";
        if (solution && std::fabs(static_cast<long double>(*v) - *solution) <= 0.5e-5L + 1e-12L)
            right += checkers::Letter(box);
    }
    if (right.size() > 1)
        return "boxes " + right + " all show the solution";
    const std::string expected = right.empty() ? "E" : right;
    if (shown.correctLetter != expected)
        return "the solution is in box " + expected + ", not " + shown.correctLetter +
               (solution ? "" : " (the equation has no solution)");
    return "";
}

const bool registered = checkers::RegisterCheck({26}, CheckLogarithm);

} // namespace
