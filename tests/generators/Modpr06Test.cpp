// Types 7 and 8: the determinant, its candidates and choices, and the statement.

#include "DrawScript.h"
#include "GeneratorFixture.h"
#include "generators/systems/MODPR06.h"

#include <gtest/gtest.h>

using draws::Distinct;
using draws::Ints;
using generators::Step;

namespace {

using Modpr06Test = GeneratorTest<MODPR06::Generator>;

// ComputeDeterminant reads entries 1 to 9 as three rows of three. A 2 x 2 uses only entries 1, 2,
// 4 and 5, so here 3·2 - (-4)·5 = 26 and entry 3 (9) is ignored.
TEST(Modpr06Determinant, ComputeDeterminantIsPure)
{
    std::array<int, 11> e{0, 3, -4, 9, 5, 2, 9, 9, 9, 9, 0};
    const auto before = e;
    EXPECT_EQ(MODPR06::ComputeDeterminant(e, 2), 26);
    // The array is unchanged afterwards, so the caller's entries survive the call.
    EXPECT_EQ(e, before);
    // Rows (2, 5, 1), (4, 8, 2), (0, 3, 4): the explanation's example, -16.
    std::array<int, 11> f{0, 2, 5, 1, 4, 8, 2, 0, 3, 4, 0};
    // 2(8·4 - 2·3) - 5(4·4 - 2·0) + 1(4·3 - 8·0) = 52 - 80 + 12 = -16.
    EXPECT_EQ(MODPR06::ComputeDeterminant(f, 3), -16);
}

TEST_F(Modpr06Test, TwoByTwoWorkedExample)
{
    Start(7);
    // Rows (3, -4) and (5, 2): 26. Candidates 6, -14, -20, 13, 26, -26; picks 1, 4, 6.
    draws::Determinant(random, 3, {3, -4, 7, 5, 2, 1, 1, 1, 1}, 4, {2, 5}, {1, 4, 6}, 3);
    ASSERT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    // For rows (a, b), (c, d), the candidates here match ad, ad + bc and bc (6, -14, -20), then
    // half the value (13), the value itself and its negation.
    EXPECT_EQ(gen.detSize, 2);
    EXPECT_EQ(gen.detValue, 26);
    EXPECT_EQ(gen.bumpStep, 4);
    EXPECT_EQ(gen.correctIndex, 3);
    const std::array<int, 7> candidates = {0, 6, -14, -20, 13, 26, -26};
    for (size_t i = 1; i <= 6; ++i)
        EXPECT_EQ(gen.detCandidates[i], candidates[i]) << i;
    // Choices 6, 13, -26 after the value, which then changes places with choice 3.
    EXPECT_EQ(gen.choiceValues[1], 13);
    EXPECT_EQ(gen.choiceValues[2], 6);
    EXPECT_EQ(gen.choiceValues[3], 26);
    EXPECT_EQ(gen.choiceValues[4], -26);
    // Type 7 leaves the correct letter empty when the value sits in a numbered box.
    EXPECT_EQ(gen.correctLetter, "");
    // No entry of a 2 x 2 determinant is 0; the drawn entries are kept for the statement.
    EXPECT_EQ(gen.savedDetEntries[2], -4);

    gen.Statement();
    EXPECT_EQ(panel.rowText(4), "Consider the determinant");
    EXPECT_EQ(panel.rowText(5), "to the right.");
    // Each entry is right-aligned in four columns after 25 blanks, so the rows of the determinant
    // line up beside the text.
    EXPECT_EQ(panel.rowText(6), std::string(25, ' ') + "   3  -4");
    EXPECT_EQ(panel.rowText(7), "What is its value?");
    EXPECT_EQ(panel.rowText(8), std::string(25, ' ') + "   5   2");
}

TEST_F(Modpr06Test, ThreeByThreeHasExactlyTwoZeros)
{
    Start(8);
    draws::Determinant(random, 1, {2, 5, 1, 4, 0, 2, 0, 3, 4}, 10, {5, 7}, {2, 3, 5}, 0);
    gen.Construct();
    EXPECT_EQ(gen.detSize, 3);
    EXPECT_EQ(gen.savedDetEntries[5], 0);
    EXPECT_EQ(gen.savedDetEntries[7], 0);
    // (2*0 - 5*4) 4 - 2 (2*3 - 0*5) + 1 (4*3 - 0*0) = -80 - 12 + 12.
    EXPECT_EQ(gen.detValue, -80);
    // The last scripted argument is 0, so the value goes into no numbered box and E is marked.
    EXPECT_EQ(gen.correctLetter, "E");

    gen.Statement();
    EXPECT_EQ(panel.rowText(6), std::string(25, ' ') + "   2   5   1");
    EXPECT_EQ(panel.rowText(8), std::string(25, ' ') + "   4   0   2");
    EXPECT_EQ(panel.rowText(10), std::string(25, ' ') + "   0   3   4");
}

TEST_F(Modpr06Test, NoSmallDivisorGivesTwiceTheValue)
{
    Start(7);
    // Rows (3, 1) and (-1, 4): 13, no divisor 2-9. Candidates: 12, 11, -1, 26, 13, -13.
    draws::Determinant(random, 2, {3, 1, 1, -1, 4, 1, 1, 1, 1}, 2, {1, 2}, {4, 5, 6}, 5);
    gen.Construct();
    EXPECT_EQ(gen.detValue, 13);
    EXPECT_EQ(gen.detCandidates[4], 26);
    EXPECT_EQ(gen.choiceValues[3], 13); // the right value itself, moved later by the rounds
    // The rounds that follow move the right value to a second slot, so 13 appears in choices 2 and
    // 3.
    EXPECT_EQ(gen.choiceValues[2], 13);
    EXPECT_EQ(gen.choiceValues[1], 26);

    // Candidate 4 is never left over from an earlier problem: rows (4, 1), (2, 3) give 10 and
    // candidate 5; then rows (1, 2), (-1, -1) give 1, candidate 4 is 2, and candidate 1, -1,
    // equal to candidate 6, moves by bumpStep.
    draws::Determinant(random, 2, {4, 1, 1, 2, 3, 1, 1, 1, 1}, 3, {1, 2}, {4, 1, 2}, 5);
    gen.Construct();
    // 4·3 - 1·2 = 10, and 10 / 2 = 5 becomes candidate 4.
    EXPECT_EQ(gen.detCandidates[4], 5);
    draws::Determinant(random, 2, {1, 2, 1, -1, -1, 1, 1, 1, 1}, 3, {1, 2}, {4, 1, 2}, 5);
    gen.Construct();
    EXPECT_EQ(gen.detValue, 1);
    EXPECT_EQ(gen.detCandidates[4], 2);
    // Rows (1, 2), (-1, -1) give -1 + 2 = 1. Candidate 1 (ad = -1) equals candidate 6 (-1), so it
    // moves by bumpStep 3 to 2.
    EXPECT_EQ(gen.detCandidates[6], -1);
    EXPECT_EQ(gen.detCandidates[1], 2);
    EXPECT_TRUE(random.values.empty());
}

TEST_F(Modpr06Test, EntriesStayWithinTen)
{
    int none = 0;
    for (std::uint32_t seed = 1; seed <= 800; ++seed) {
        random.seed(seed);
        Start(seed % 2 ? 7 : 8);
        gen.Construct();
        int zeros = 0;
        for (size_t i = 1; i <= 9; ++i) {
            const int e = gen.savedDetEntries[i];
            ASSERT_LE(std::abs(e), 10);
            // A 2 x 2 uses only entries 1, 2, 4 and 5, so zeros in the other slots are not counted
            // for it.
            const bool used = gen.detSize == 3 || i == 1 || i == 2 || i == 4 || i == 5;
            // Within the used entries, a 3 x 3 must have exactly two zeros and a 2 x 2 must have
            // none.
            zeros += used && e == 0;
        }
        ASSERT_EQ(zeros, gen.detSize == 3 ? 2 : 0) << seed;
        ASSERT_GE(gen.bumpStep, 1);
        ASSERT_LE(gen.bumpStep, 10);
        none += gen.correctLetter == "E";
    }
    // "None of the above" in about one problem in eight.
    EXPECT_GT(none, 60);
    EXPECT_LT(none, 140);
}

TEST(Modpr06Explanation, PagesAsTheyArePrinted)
{
    using Kind = generators::PageLine::Kind;
    const auto& two = MODPR06::Generator::kPage2x2;
    EXPECT_EQ(two[3].kind, Kind::Bar);
    // The bar line runs from row 7.5 to row 11 at column 5.5, so it is vertical.
    EXPECT_EQ(std::make_tuple(two[3].row, two[3].col, two[3].row2, two[3].col2),
              std::make_tuple(7.5, 5.5, 11.0, 5.5));
    EXPECT_EQ(two.back().text, "(2)(8) - (5)(4) = -4");
    const auto& three = MODPR06::Generator::kPage3x3;
    // The literal splits after "\xFF" so that the hex escape does not swallow the following "3".
    EXPECT_EQ(three[10].text,
              "It is more difficult to evaluate a 3\xFFx\xFF"
              "3 determinant than a 2 x 2 determinant.");
    EXPECT_EQ(three.back().text, " = -16");
    EXPECT_EQ(std::make_tuple(three.back().row, three.back().col), std::make_tuple(36.0, 16.0));
}

} // namespace
