#include "display/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The shortest decimal that reads back as the value (std::to_chars without a precision):
// its digits without trailing zeros and the exponent of the first one, as 1.25e-3 gives
// "125" and -3.
struct ShortestDigits {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

ShortestDigits Shortest(double magnitude)
{
    char text[40];
    const auto result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    ShortestDigits shortest;
    const char* p = text;
    for (; p != result.ptr && *p != 'e'; ++p)
        if (*p != '.')
            shortest.digits[shortest.count++] = *p;
    // "e+05", "e-12", "e+308"
    const bool negative = p + 1 < result.ptr && p[1] == '-';
    int exponent = 0;
    for (p += 2; p < result.ptr; ++p)
        exponent = 10 * exponent + (*p - '0');
    shortest.exponent = negative ? -exponent : exponent;
    return shortest;
}

void AppendExponent(std::string& text, int exponent)
{
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    // At least two digits, as "1E-05".
    if (magnitude < 10)
        text += '0';
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude);
    text.append(digits, result.ptr);
}

// The number as "%.15G" writes it, then without a 0 before a leading point and with at least
// two exponent digits ("1E-05"), after the sign slot: "-" or, with `slot`, a blank for a value
// that is not negative. Zero (also -0) is "0".
std::string NumberText(double value, bool slot)
{
    if (value == 0.0)
        return slot ? " 0" : "0";
    std::string text;
    if (std::signbit(value))
        text += '-';
    else if (slot)
        text += ' ';
    const double magnitude = std::fabs(value);
    if (std::isfinite(magnitude) && magnitude >= std::numeric_limits<double>::min()) {
        // A normal value whose shortest decimal has at most 15 digits rounds to that decimal
        // at 15 digits (it lies within half a binary step of it, a relative 1.2e-16 at most,
        // less than half a step of the 15th digit, 5e-16 at least), so its digits are those of
        // "%.15G" without the cost of exact rounding.
        const ShortestDigits d = Shortest(magnitude);
        if (d.count <= 15) {
            const int x = d.exponent;
            if (x < -4 || x >= 15) {
                text += d.digits[0];
                if (d.count > 1) {
                    text += '.';
                    text.append(d.digits + 1, d.digits + d.count);
                }
                AppendExponent(text, x);
            } else if (x < 0) {
                text += '.';
                text.append(static_cast<size_t>(-x - 1), '0');
                text.append(d.digits, d.digits + d.count);
            } else {
                const int whole = x + 1;
                if (d.count <= whole) {
                    text.append(d.digits, d.digits + d.count);
                    text.append(static_cast<size_t>(whole - d.count), '0');
                } else {
                    text.append(d.digits, d.digits + whole);
                    text += '.';
                    text.append(d.digits + whole, d.digits + d.count);
                }
            }
            return text;
        }
    }
    // More digits (or no number): rounded to 15 significant digits as printf's %.15G does.
    char buffer[48];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::general, 15);
    const char* p = buffer;
    if (result.ptr - p > 1 && p[0] == '0' && p[1] == '.')
        ++p;
    const size_t digitsStart = text.size();
    for (; p != result.ptr; ++p)
        text += *p >= 'a' && *p <= 'z' ? static_cast<char>(*p - 'a' + 'A') : *p;
    if (const size_t e = text.find('E', digitsStart);
        e != std::string::npos && text.size() - e == 3)
        text.insert(e + 2, 1, '0');
    return text;
}

} // namespace

std::string SignSlotText(double value) { return NumberText(value, true); }

std::string NumToStr(double value) { return NumberText(value, false); }

std::string PlainText(double value)
{
    std::string text = NumToStr(value);
    const size_t point = text[0] == '-' ? 1 : 0;
    if (text.size() > point && text[point] == '.')
        text.insert(point, 1, '0');
    return text;
}
