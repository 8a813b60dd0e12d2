// Type 19: reads the shown expression (a power of i, a quotient from the fraction's two lines,
// or a product of two bracketed factors), works its value out exactly in rationals, reads the
// complex number each box shows ("3-4i", "-1/i", "(11+2i)/(25)") and compares by value: every
// box A-D names a number other than 0 (no empty box, no denominator of 0), the marked box must
// be the value, no other box A-D may be, and no two boxes A-D may name one number.

#include "Fraction.h"
#include "ProblemCheckers.h"
#include "display/Helpers.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

using checkers::Fraction;
using checkers::Letter;

struct Complex {
    Fraction re;
    Fraction im;
};
bool operator==(const Complex& a, const Complex& b) { return a.re == b.re && a.im == b.im; }

Complex Times(const Complex& x, const Complex& y)
{
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

// x / y; none when y is 0.
std::optional<Complex> Over(const Complex& x, const Complex& y)
{
    const Fraction norm = y.re * y.re + y.im * y.im;
    if (norm.Num() == 0)
        return std::nullopt;
    const Fraction inverse = Fraction(1) / norm;
    const Complex conjugate{y.re, -y.im};
    const Complex top = Times(x, conjugate);
    return Complex{top.re * inverse, top.im * inverse};
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A whole number written with an optional minus sign.
std::optional<long long> ReadInteger(const std::string& text)
{
    size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (at == text.size())
        return std::nullopt;
    for (size_t i = at; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return std::nullopt;
    return std::stoll(text);
}

// "3+4i", "3-4i", "-4i", "i", "-i", "1i", "-7": a real and an imaginary term, either left out,
// but not both unless emptyIsZero.
std::optional<Complex> ReadComplex(const std::string& text, bool emptyIsZero = false)
{
    if (text.empty())
        return emptyIsZero ? std::optional<Complex>(Complex{}) : std::nullopt;
    Complex value;
    bool haveReal = false;
    bool haveImaginary = false;
    size_t at = 0;
    while (at < text.size()) {
        long long sign = 1;
        if (text[at] == '+' || text[at] == '-') {
            if (text[at] == '+' && at == 0)
                return std::nullopt;
            sign = text[at] == '-' ? -1 : 1;
            ++at;
        } else if (at > 0) {
            return std::nullopt;
        }
        const size_t digits = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        const bool hasDigits = at > digits;
        const long long magnitude = hasDigits ? std::stoll(text.substr(digits, at - digits)) : 1;
        if (at < text.size() && text[at] == 'i') {
            ++at;
            if (haveImaginary)
                return std::nullopt;
            haveImaginary = true;
            value.im = {sign * magnitude, 1};
        } else {
            if (!hasDigits || haveReal || haveImaginary)
                return std::nullopt;
            haveReal = true;
            value.re = {sign * magnitude, 1};
        }
    }
    return value;
}

// What a box shows: its number, none for a quotient over 0; false when not understood.
bool ReadBox(const std::string& text, std::optional<Complex>& value)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos) {
        value = ReadComplex(text, true);
        return value.has_value();
    }
    std::string top = text.substr(0, slash);
    std::string bottom = text.substr(slash + 1);
    auto unwrap = [](std::string& part) {
        if (part.size() >= 2 && part.front() == '(' && part.back() == ')')
            part = part.substr(1, part.size() - 2);
    };
    const bool bracketed = !top.empty() && top.front() == '(';
    unwrap(top);
    unwrap(bottom);
    const auto x = ReadComplex(top, bracketed);
    const auto y = ReadComplex(bottom);
    if (!x || !y)
        return false;
    value = Over(*x, *y);
    return true;
}

// The value of what the statement shows, or a description of what was not understood.
std::optional<Complex> ShownValue(const generators::ShownProblem& shown, std::string& failure)
{
    size_t heading = shown.lesson.size();
    for (size_t i = 0; i < shown.lesson.size(); ++i)
        if (Trim(shown.lesson[i]) == "Simplify the following:")
            heading = i;
    if (heading == shown.lesson.size()) {
        failure = "the statement does not ask to simplify";
        return std::nullopt;
    }
    std::vector<std::string> rows;
    for (size_t i = heading + 1; i < shown.lesson.size(); ++i)
        rows.push_back(Trim(shown.lesson[i]));

    // A power of i: the letter on its row, the exponent raised on a row of its own.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == "i" && rows.size() == 2) {
            const auto n = ReadInteger(rows[1 - i]);
            if (!n) {
                failure = "exponent not understood: " + rows[1 - i];
                return std::nullopt;
            }
            static const Complex kPowers[4] = {{{1, 1}, {0, 1}}, {{0, 1}, {1, 1}},
                                               {{-1, 1}, {0, 1}}, {{0, 1}, {-1, 1}}};
            return kPowers[((*n % 4) + 4) % 4];
        }
    // A product: (z1)(z2).
    if (rows.size() == 1) {
        const std::string& row = rows[0];
        const size_t middle = row.find(")(");
        if (row.size() > 4 && row.front() == '(' && row.back() == ')' &&
            middle != std::string::npos) {
            const auto x = ReadComplex(row.substr(1, middle - 1));
            const auto y = ReadComplex(row.substr(middle + 2, row.size() - middle - 3));
            if (x && y)
                return Times(*x, *y);
        }
    }
    // A quotient: the numerator's row over the denominator's.
    if (rows.size() == 2) {
        const auto x = ReadComplex(rows[0]);
        const auto y = ReadComplex(rows[1]);
        if (x && y) {
            const auto value = Over(*x, *y);
            if (value)
                return value;
        }
    }
    std::string all;
    for (const std::string& row : rows)
        all += " | " + row;
    failure = "expression not understood:" + all;
    return std::nullopt;
}

std::string CheckComplex(const generators::ShownProblem& shown)
{
    std::string failure;
    const auto truth = ShownValue(shown, failure);
    if (!truth)
        return failure;
    if (shown.boxes[5] != "None of the above")
        return "box E shows " + shown.boxes[5];

    std::optional<Complex> values[5];
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        if (!ReadBox(text, values[box]))
            return "box " + Letter(box) + " not understood: " + text;
        // Every box names a number, and no answer is 0.
        if (!values[box])
            return "box " + Letter(box) + " divides by 0: " + text;
        if (*values[box] == Complex{})
            return "box " + Letter(box) + " shows no number: \"" + text + "\"";
    }

    const int marked = shown.correctLetter.empty() ? 0 : shown.correctLetter[0] - 'A' + 1;
    if (marked < 1 || marked > 5)
        return "no box is marked";
    for (int box = 1; box <= 4; ++box) {
        const bool right = values[box] && *values[box] == *truth;
        if (right != (box == marked))
            return "box " + Letter(box) +
                   (box == marked ? " is marked but does not show the value"
                                  : " shows the value too");
    }
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (values[i] && values[j] && *values[i] == *values[j])
                return "boxes " + Letter(i) + " and " + Letter(j) + " name the same number";
    return "";
}

const bool registered = checkers::RegisterCheck({19}, CheckComplex);

} // namespace
