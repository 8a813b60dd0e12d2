#include "display/NumberText.h"

#include <cstdio>
#include <cstring>

std::string SignSlotText(double value)
{
    if (value == 0.0)
        return " 0"; // also for -0.0
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string digits(buffer);
    bool negative = digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    // Exponents take at least two digits, as "1E-05".
    if (auto e = digits.find('E'); e != std::string::npos && digits.size() - e == 3)
        digits.insert(e + 2, 1, '0');
    digits.insert(digits.begin(), negative ? '-' : ' ');
    return digits;
}

std::string NumToStr(double value)
{
    std::string text = SignSlotText(value);
    if (text[0] == ' ')
        text.erase(0, 1);
    return text;
}

std::string PlainText(double value)
{
    std::string text = NumToStr(value);
    const size_t point = text[0] == '-' ? 1 : 0;
    if (text.size() > point && text[point] == '.')
        text.insert(point, 1, '0');
    return text;
}
