// The exact fraction the independent checks compute with: lowest terms and a positive
// denominator whatever the inputs' signs, exact results past 64 bits, and a throw rather than
// a wrapped value past 128 bits or at a zero denominator.

#include "Fraction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using checkers::Fraction;
using Int = Fraction::Int;

TEST(Fraction, LowestTermsWithAPositiveDenominator)
{
    struct Case {
        Int num, den;
        Int wantNum, wantDen;
    };
    const std::vector<Case> cases = {
        {6, 4, 3, 2}, {6, -4, -3, 2}, {-6, -4, 3, 2}, {0, -7, 0, 1}, {-9, 3, -3, 1}, {5, 1, 5, 1},
    };
    for (const Case& c : cases) {
        const Fraction f(c.num, c.den);
        EXPECT_EQ(f.Num(), c.wantNum) << f.Text();
        EXPECT_EQ(f.Den(), c.wantDen) << f.Text();
    }
    // Equal values have equal parts, so == compares values.
    EXPECT_EQ(Fraction(2, 6), Fraction(-1, -3));
    EXPECT_NE(Fraction(1, 3), Fraction(1, 4));
}

TEST(Fraction, ArithmeticAndOrder)
{
    const Fraction a(1, 6), b(-3, 4);
    EXPECT_EQ(a + b, Fraction(-7, 12));
    EXPECT_EQ(a - b, Fraction(11, 12));
    EXPECT_EQ(a * b, Fraction(-1, 8));
    EXPECT_EQ(a / b, Fraction(-2, 9));
    EXPECT_EQ(-b, Fraction(3, 4));
    // Results are in lowest terms too (== compares the parts).
    EXPECT_EQ(a + Fraction(1, 3), Fraction(1, 2));
    EXPECT_EQ(a - a, Fraction(0));
    EXPECT_EQ(Fraction(0) * b, Fraction(0));
    EXPECT_EQ(Fraction(4, 9) * Fraction(3, 8), Fraction(1, 6));
    EXPECT_EQ(Abs(b), Fraction(3, 4));
    EXPECT_EQ(Compare(a, b), 1);
    EXPECT_EQ(Compare(b, a), -1);
    EXPECT_EQ(Compare(a, Fraction(2, 12)), 0);
    EXPECT_LT(b, a);
    EXPECT_GE(a, Fraction(1, 6));
    EXPECT_EQ(Fraction(7, 2).ToDouble(), 3.5);
    EXPECT_EQ(Fraction(-7, 2).Text(), "-7/2");
    EXPECT_EQ(Fraction(12).Text(), "12");
}

// Values past 64 bits stay exact; common factors are taken out before multiplying, so a
// product whose result fits does not overflow on the way.
TEST(Fraction, ExactPastSixtyFourBits)
{
    const Int big = Int(1) << 62;
    const Fraction square = Fraction(big) * Fraction(big);
    EXPECT_EQ(square.Num(), Int(1) << 124);
    EXPECT_EQ(square.Text(), "21267647932558653966460912964485513216");
    EXPECT_EQ(Fraction(Int(1) << 100, 3) * Fraction(3486784401, Int(1) << 100), // 3^20
              Fraction(1162261467));                                             // 3^19
    EXPECT_EQ(Fraction(1, big * 4) + Fraction(1, big * 4), Fraction(1, big * 2));
    EXPECT_EQ(Compare(Fraction(big * 8), Fraction(big * 8 + 1)), -1);
}

TEST(Fraction, ThrowsPastOneHundredTwentyEightBitsOrAtAZeroDenominator)
{
    const Int big = Int(1) << 100;
    EXPECT_THROW(Fraction(big) * Fraction(big), std::overflow_error);
    EXPECT_THROW(Fraction(1, big) * Fraction(1, big), std::overflow_error);
    EXPECT_THROW(Fraction(Int(1) << 126) + Fraction(Int(1) << 126), std::overflow_error);
    EXPECT_THROW(Fraction(1, big + 1) - Fraction(1, big - 1), std::overflow_error);
    EXPECT_THROW(Compare(Fraction(big), Fraction(1, big)), std::overflow_error);
    EXPECT_THROW(Fraction(1, 0), std::domain_error);
    EXPECT_THROW(Fraction(1) / Fraction(0), std::domain_error);
}

} // namespace
