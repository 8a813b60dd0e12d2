// Number texts: every number the program shows goes through these, so they must read exactly as
// printf's "%.15G" makes them (then without a 0 before the point, exponents of at least two
// digits), whatever way the digits are found.

#include "display/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// NumToStr gives no leading blank to a non-negative number, while SignSlotText puts a blank in the
// sign's place. 999999999999999.5 rounds up at 15 digits to 1E+15. A value whose exponent is 15 or
// more, or below -4, takes E form, as 9.5e-5 does while .00095 does not. -0.0 prints without a
// minus.
TEST(NumberTextForms, TrickyValues)
{
    struct Case {
        double value;
        const char* numToStr;
        const char* signSlot;
    };
    const Case cases[] = {
        {.5, ".5", " .5"},
        {-.5, "-.5", "-.5"},
        {47.775, "47.775", " 47.775"},
        {-47.775, "-47.775", "-47.775"},
        {1e15, "1E+15", " 1E+15"},
        {999999999999999.0, "999999999999999", " 999999999999999"},
        {999999999999999.4, "999999999999999", " 999999999999999"},
        {999999999999999.5, "1E+15", " 1E+15"},
        {1e16, "1E+16", " 1E+16"},
        {1e-5, "1E-05", " 1E-05"},
        {-2.5e-5, "-2.5E-05", "-2.5E-05"},
        {0.0001, ".0001", " .0001"},
        {0.000099999999999999995, ".0001", " .0001"},
        {123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"},
        {0.1 + 0.2, ".3", " .3"},
        {1.0 - 0.9, ".1", " .1"},
        {2.675, "2.675", " 2.675"},
        {1234.5, "1234.5", " 1234.5"},
        {100, "100", " 100"},
        {1e21, "1E+21", " 1E+21"},
        {1e100, "1E+100", " 1E+100"},
        {1e-100, "1E-100", " 1E-100"},
        {5e-324, "4.94065645841247E-324", " 4.94065645841247E-324"},
        {-5e-324, "-4.94065645841247E-324", "-4.94065645841247E-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308", " 2.2250738585072E-308"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308", " 1.79769313486232E+308"},
        {0.30000000000000004, ".3", " .3"},
        {12345678901234.56, "12345678901234.6", " 12345678901234.6"},
        {0.123456789012345678, ".123456789012346", " .123456789012346"},
        {-0.0, "0", " 0"},
        {0.00095, ".00095", " .00095"},
        {9.5e-5, "9.5E-05", " 9.5E-05"},
        {1234567890123456.0, "1.23456789012346E+15", " 1.23456789012346E+15"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", " NAN"},
        {std::numeric_limits<double>::infinity(), "INF", " INF"},
        {-std::numeric_limits<double>::infinity(), "-INF", "-INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumToStr(c.value), c.numToStr) << c.numToStr;
        EXPECT_EQ(SignSlotText(c.value), c.signSlot) << c.numToStr;
    }
}

// The rule itself: "%.15G", no 0 before a leading point, and the sign slot.
std::string ByPrintf(double value)
{
    // Zero, -0.0 included, is answered first, because printf would print -0.0 with a minus.
    if (value == 0.0)
        return " 0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string digits(buffer);
    const bool negative = digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    // Only a 0 directly before the point is dropped, so "0.5" becomes ".5" while "10.5" and "0"
    // stay.
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

TEST(NumberTextForms, AgreeWithPrintfOverManyValues)
{
    // Any bit pattern, decimals of few digits as the generators make them, and values around
    // the 15-digit and power-of-ten edges.
    std::mt19937_64 random(7);
    // The fixed seed gives the same values on every run, so a failure repeats.
    int checked = 0;
    const auto check = [&](double value) {
        ++checked;
        // A failure prints the value in hex-float form, which shows it exactly.
        ASSERT_EQ(SignSlotText(value), ByPrintf(value)) << std::hexfloat << value;
    };
    for (int i = 0; i < 4000; ++i) {
        // Random bits cover NaNs, infinities, subnormals and both signs.
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        check(value);
        // A whole number from -1000000 to 1000000, divided by a power of ten from 1 to 10^11.
        const auto whole = static_cast<std::int64_t>(random() % 2000001) - 1000000;
        check(static_cast<double>(whole) / std::pow(10.0, static_cast<int>(random() % 12)));
        // A 16-digit integer, one digit more than printf keeps, scaled by 10^-30 to 10^9. It and
        // the next double toward zero test rounding at the last kept digit.
        const auto digits16 =
            static_cast<std::int64_t>(random() % 9000000000000000ULL) + 1000000000000000LL;
        const double wide =
            static_cast<double>(digits16) * std::pow(10.0, static_cast<int>(random() % 40) - 30);
        check(wide);
        check(std::nextafter(wide, 0.0));
    }
    // Powers of ten from the subnormal range up to 10^308, each with the double just below it and
    // the negated double just above it.
    for (int exponent = -310; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        check(power);
        check(std::nextafter(power, 0.0));
        check(-std::nextafter(power, std::numeric_limits<double>::infinity()));
    }
    // 4000 × 4 + 619 × 3 = 17857 values are checked.
    EXPECT_GT(checked, 17000);
}

} // namespace
