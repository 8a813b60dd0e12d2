#include "recordfiles/RecordText.h"

std::string FixWidth(std::string_view text, int width)
{
    std::string fixed(text.substr(0, static_cast<size_t>(width < 0 ? 0 : width)));
    fixed.resize(static_cast<size_t>(width < 0 ? 0 : width), ' ');
    return fixed;
}

int FieldValue(std::string_view field)
{
    // Fields are at most a few digits wide; the cap only keeps a long run of digits in range.
    constexpr int kCap = 100'000'000;
    int value = 0;
    for (char c : field) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            break;
        if (value < kCap)
            value = value * 10 + (c - '0');
    }
    return value;
}
