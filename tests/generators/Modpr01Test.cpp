// Types 2 and 3: construction from scripted draws, statement, worked explanation lines.

#include "DrawScript.h"
#include "GeneratorFixture.h"
#include "generators/systems/MODPR01.h"

#include <gtest/gtest.h>

using draws::Distinct;
using draws::Ints;

namespace {

class Modpr01Test : public GeneratorTest<MODPR01::Generator> {
protected:
    // The draws of construction steps 1.1-1.4: shift, position, solution, two equations.
    void ScriptSystem(int shift, int position, std::pair<int, int> solution,
                      std::pair<int, int> eq1, std::pair<int, int> eq2)
    {
        // The shift is queued as shift - 1 with a limit of 8, and each coordinate and coefficient
        // below is queued with 5 added and a limit of 11, so a coefficient of 0 is queued as 5.
        Ints(random, {shift - 1}, 8);
        Distinct(random, {position}, 4);
        Ints(random, {solution.first + 5, solution.second + 5}, 11);
        Ints(random, {eq1.first + 5, eq1.second + 5}, 11);
        Ints(random, {eq2.first + 5, eq2.second + 5}, 11);
    }
};

// Every case is compared against its exact string, so the column widths and the sign spacing are
// fixed character by character.
TEST(Modpr01Format, EquationTextsKeepTheirColumns)
{
    struct Case {
        int a, b, c;
        const char* text;
    };
    const Case cases[] = {
        {2, -3, 7, "  2x -  3y =  7"},
        {-1, 1, -4, "  -x +   y = -4"},
        {0, 5, 10, "        5y =  10"},
        {-5, 0, 10, " -5x       =  10"},
        {0, 0, 0, "         0 =  0"},
        {-10, 12, 3, "-10x + 12y =  3"},
        {1, -1, 0, "   x -   y =  0"},
        // A coefficient of 100 or more widens its column and keeps its sign and digits.
        {-123, 4, 5, "-123x +  4y =  5"},
        {-100, 4, 5, "-100x +  4y =  5"},
        {7, -1234, -2, "  7x -1234y = -2"},
        {100, -150, 0, "100x -150y =  0"},
    };
    // The coefficients a and b are streamed after the check, so a failure shows which case broke.
    for (const Case& c : cases)
        EXPECT_EQ(MODPR01::Generator::FormatEquation(c.a, c.b, c.c), c.text) << c.a << " " << c.b;
}

TEST(Modpr01Format, SentencesAndDivisors)
{
    EXPECT_EQ(MODPR01::Generator::BuildMultiplyAddSentence(-3, 2),
              "Multiply the first equation by -3, the second by 2, and add.");
    EXPECT_EQ(MODPR01::Generator::CommonDivisor(4, 6), 2);
    EXPECT_EQ(MODPR01::Generator::CommonDivisor(9, 6), 3);
    // A zero argument gives 1 here, not 6, so a missing term never divides a multiplier.
    EXPECT_EQ(MODPR01::Generator::CommonDivisor(0, 6), 1);
    EXPECT_EQ(MODPR01::Generator::CommonDivisor(5, 5), 5);
}

TEST_F(Modpr01Test, PickPairDrawsAgainForTwoZeros)
{
    Start(3);
    // Both draws give 0, and a (0, 0) pair is rejected, so PickPair draws a second pair.
    Ints(random, {5, 5}, 11); // (0, 0)
    Ints(random, {7, 2}, 11); // q = 7 + 1
    // The rejected pair's draws are used up, and the returned pair comes from the second queued
    // pair.
    EXPECT_EQ(gen.PickPair(), std::make_pair(0, 8));
    Ints(random, {5, 9}, 11);
    EXPECT_EQ(gen.PickPair(), std::make_pair(0, 4));
    // An empty queue shows each call took exactly its two draws and no more.
    EXPECT_TRUE(random.values.empty());
}

TEST_F(Modpr01Test, Type3WorkedExample)
{
    Start(3);
    // Solution (2, -3); 2x - 3y = 13 and x + y = -1; the right pair goes to position 2.
    ScriptSystem(3, 2, {2, -3}, {2, -3}, {1, 1});
    ASSERT_EQ(gen.Construct(), generators::Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    // The right-hand sides come from the solution (2, -3): 2·2 - 3·(-3) = 13, and 2 + (-3) = -1.
    EXPECT_EQ(gen.equationTexts[1], "  2x -  3y =  13");
    EXPECT_EQ(gen.equationTexts[2], "   x +   y = -1");
    EXPECT_EQ(gen.correctIndex, 2);
    // The four pairs are the sign variants of (2, -3), and position 2 holds the right one, as
    // scripted; box 5 is the many-solutions answer.
    EXPECT_EQ(gen.choiceTexts[1], "(-2,-3)");
    EXPECT_EQ(gen.choiceTexts[2], "( 2,-3)");
    EXPECT_EQ(gen.choiceTexts[3], "(-2, 3)");
    EXPECT_EQ(gen.choiceTexts[4], "( 2, 3)");
    EXPECT_EQ(gen.choiceTexts[5], "There are many solutions.");

    gen.Statement();
    EXPECT_EQ(gen.correctLetter, "ALL");
    EXPECT_EQ(panel.rowText(4), "You are given the equations");
    EXPECT_EQ(panel.rowText(5), "");
    EXPECT_EQ(panel.rowText(6), "  2x -  3y =  13");
    EXPECT_EQ(panel.rowText(7), "   x +   y = -1");
    EXPECT_EQ(panel.rowText(8), "");
    EXPECT_EQ(panel.rowText(9), "Solve for x and y.");

    const auto worked = gen.Elimination();
    EXPECT_EQ(worked.page, MODPR01::Generator::WorkedLines::Page::Elimination);
    // Step one, 1·(2x - 3y = 13) + 3·(x + y = -1), gives 5x = 10; step two, -1·first + 2·second,
    // gives 5y = -15.
    const std::vector<std::string> expected = {
        "  2x -  3y =  13",
        "   x +   y = -1",
        "To solve these simultaneous equations, we would use the following steps:",
        "First: Multiply the first equation by 1, the second by 3, and add.",
        "The result is  5x = 10, so x = 2.",
        "Next:  Multiply the first equation by -1, the second by 2, and add.",
        "The result is  5y =-15, so y =-3.",
        "Therefore, the solution to the above system of two equations is x = 2, y\xFF=\xFF-3.",
    };
    EXPECT_EQ(worked.lines, expected);
}

TEST_F(Modpr01Test, ZeroCoordinateShiftsTheWrongPairs)
{
    Start(3);
    // Solution (0, 3) with shift 3: (3, 0), then (6, -3).
    ScriptSystem(3, 4, {0, 3}, {1, 2}, {2, -1});
    gen.Construct();
    // The wrong pairs are sign variants of (6, 3), not of (0, 3), because flipping the sign of a
    // zero would repeat the right answer.
    EXPECT_EQ(gen.choiceTexts[4], "( 0, 3)");
    EXPECT_EQ(gen.choiceTexts[1], "(-6,-3)");
    EXPECT_EQ(gen.choiceTexts[2], "(-6, 3)");
    EXPECT_EQ(gen.choiceTexts[3], "( 6, 3)");
    EXPECT_EQ(gen.correctIndex, 4);
}

TEST_F(Modpr01Test, OneLineMakesBoxEAndItsOwnPage)
{
    Start(3);
    // 2x + 4y and x + 2y: one line through (1, 1).
    ScriptSystem(1, 1, {1, 1}, {2, 4}, {1, 2});
    gen.Construct();
    // The determinant 2·2 - 4·1 is 0, so the lines coincide and box 5 is the right answer.
    EXPECT_EQ(gen.SystemDeterminant(), 0);
    EXPECT_EQ(gen.correctIndex, 5);

    const auto worked = gen.Elimination();
    EXPECT_EQ(worked.page, MODPR01::Generator::WorkedLines::Page::OneLine);
    // The equation texts stay the problem's own: the explanation's lines do not replace them.
    const std::vector<std::string> expected = {
        "  2x +  4y =  6", "   x +  2y =  3", "",
        "Since multiplying the first by  1 and the second by  2 gives the same equation, these "
        "are the same line, and, therefore, there is an infinite number of solutions."};
    EXPECT_EQ(worked.lines, expected);
    EXPECT_EQ(gen.equationTexts[1], "  2x +  4y =  6");
}

TEST_F(Modpr01Test, MissingVariablePages)
{
    Start(3);
    // No y in either equation: 2x = 2 and -x = -1.
    ScriptSystem(1, 3, {1, 4}, {2, 0}, {-1, 0});
    gen.Construct();
    EXPECT_EQ(gen.correctIndex, 5);
    auto worked = gen.Elimination();
    // Only the fourth line is checked; it carries the no-y sentence in place of the same-line
    // sentence.
    ASSERT_EQ(worked.lines.size(), 4u);
    EXPECT_EQ(worked.lines[3], "Since there are no y's in the equation, y can take on any value, "
                               "and, therefore, there is an infinite number of solutions.");

    // Type 2 with no x: the multipliers are taken again from the y coefficients.
    Start(2);
    // Here the x coefficients are 0: 2y = 8 and 3y = 12.
    ScriptSystem(1, 3, {1, 4}, {0, 2}, {0, 3});
    Distinct(random, {1}, 3);            // wording 1
    // 3·(2y = 8) - 2·(3y = 12) gives 0x + 0y = 0, printed with blank terms.
    Ints(random, {5 + 3, 5 - 2}, 11);    // m = 3, n = -2: 0x + 0y = 0
    gen.Construct();
    EXPECT_EQ(gen.choiceTexts[1], "         0 =  0");
    worked = gen.Elimination();
    ASSERT_EQ(worked.page, MODPR01::Generator::WorkedLines::Page::OneLine);
    EXPECT_EQ(worked.lines[3],
              "Since multiplying the first by  3 and the second by  2 gives the same equation, "
              "these are the same line, and, therefore,          0 =  0 which is also the same "
              "line can replace either of the two equations.");
}

TEST_F(Modpr01Test, LargestCommonDivisorInTheFirstStep)
{
    Start(3);
    // b1 = 4, b2 = 6: multiply the first by -3 and the second by 2.
    ScriptSystem(1, 1, {1, 1}, {1, 4}, {-2, 6});
    gen.Construct();
    EXPECT_EQ(gen.Elimination().lines[3],
              "First: Multiply the first equation by -3, the second by 2, and add.");
}

TEST_F(Modpr01Test, Type2WordingIsDrawnAgainOnThree)
{
    Start(2);
    ScriptSystem(1, 2, {1, 2}, {1, 1}, {1, -1});
    // Wording 3 is rejected, so two draws of 3 are used up before 2 is taken.
    Distinct(random, {3}, 3);
    Distinct(random, {3}, 3);
    Distinct(random, {2}, 3);
    Ints(random, {5 + 2, 5 - 3}, 11); // m = 2, n = -3
    // Perturbations follow from seeded draws.
    gen.Construct();
    EXPECT_EQ(gen.wording, 2);
    // Choice 1 is the right answer for this script; the other choices come from the seeded
    // perturbation draws.
    EXPECT_EQ(gen.correctIndex, 1);
    EXPECT_EQ(gen.m, 2);
    EXPECT_EQ(gen.n, -3);
    // 2 (x + y = 3) - 3 (x - y = -1) = -x + 5y = 9.
    EXPECT_EQ(gen.choiceTexts[1], "  -x +  5y =  9");

    gen.Statement();
    // A type 2 problem leaves correctLetter empty, unlike the "ALL" of type 3.
    EXPECT_EQ(gen.correctLetter, "");
    // The two-sentence question is wrapped across rows 9-13 with a blank row between its
    // sentences.
    EXPECT_EQ(panel.rowText(9), "Multiply the first equation by 2, the");
    EXPECT_EQ(panel.rowText(10), "second by -3, and add.");
    EXPECT_EQ(panel.rowText(11), "");
    EXPECT_EQ(panel.rowText(12), "Which equation below is thereby");
    EXPECT_EQ(panel.rowText(13), "obtained?");

    const std::vector<std::string> page = {
        "   x +   y =  3",
        "   x -   y = -1",
        "Multiplying the first by 2 and the second by -3 gives",
        "  2x +  2y =  6",
        " -3x +  3y =  3",
        "Adding these two together gives ",
        "  -x +  5y =  9",
    };
    // The page shows the two scaled equations and then their sum, which must match choice 1.
    EXPECT_EQ(gen.MultiplyAddPage(), page);
}

TEST_F(Modpr01Test, ZeroMultiplierProductReadsAllZeros)
{
    Start(2);
    ScriptSystem(1, 2, {1, 2}, {1, 1}, {1, -1});
    Distinct(random, {2}, 3);
    Ints(random, {5 + 0, 5 + 4}, 11); // m = 0, n = 4
    gen.Construct();
    const auto page = gen.MultiplyAddPage();
    EXPECT_EQ(page[2], "Multiplying the first by 0 and the second by 4 gives");
    // A zero multiplier prints 0x and 0y explicitly, unlike FormatEquation(0, 0, 0), which blanks
    // its terms.
    EXPECT_EQ(page[3], "  0x +  0y =  0");
    EXPECT_EQ(page[4], "  4x -  4y = -4");
}

TEST_F(Modpr01Test, PerturbEquationFollowsItsThreeDraws)
{
    Start(2);
    // With the solution set to (1, 1), each case's c is its a + b.
    gen.x0 = 1;
    gen.y0 = 1;
    struct Case {
        int a, b, c;
        std::vector<float> draws;
        std::tuple<int, int, int> result;
    };
    const Case cases[] = {
        // b = 3 + 7 - 5; c = 2 + 5 - 4; a = Int(2 * 5 * 0.5) - 5 - Int(5 / 5).
        {5, 3, 4, {0.75f, 0.25f, 0.5f}, {-1, 5, 3}},
        // Int rounds down: a = Int(2 * 0.9) - 1 - Int(-7 / 5) = 1 - 1 + 2.
        {1, -2, 0, {0.0f, 0.0f, 0.9f}, {2, -7, 5}},
        // a = Int(10 * 0.6) - 5 - 1 = 0 starts again from (0, 5, 5): b = 5 + 9 - 5,
        // c = 9 + 5 - 5, a = 0 - 0 - Int(9 / 5).
        {5, 6, 0, {0.45f, 0.0f, 0.6f, 0.95f, 0.95f, 0.3f}, {-1, 9, 9}},
        // (-1, 5, 4) holds for the solution (1, 1): again from there.
        {3, 6, 1, {0.45f, 0.0f, 0.5f, 0.95f, 0.95f, 0.3f}, {-1, 9, 10}},
    };
    for (const Case& c : cases) {
        // PerturbEquation changes its arguments in place, so each case works on copies.
        int a = c.a, b = c.b, cc = c.c;
        for (float r : c.draws)
            random.values.push_back(r);
        // The second-to-last case shows that a = 0 is rejected; the last shows that a result still
        // satisfied by the solution (1, 1) is rejected too; both restart from a new base.
        gen.PerturbEquation(a, b, cc);
        EXPECT_EQ(std::make_tuple(a, b, cc), c.result) << c.a << " " << c.b << " " << c.c;
        // Each case must use up exactly its listed draws, so a restart is shown to take three
        // more.
        EXPECT_TRUE(random.values.empty());
        // Clearing keeps leftover draws from a failed case out of the next case.
        random.values.clear();
    }
}

TEST_F(Modpr01Test, Type2ChoicesOverManySeeds)
{
    // Each of 400 seeds builds a fresh type 2 problem from unscripted draws.
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        random.seed(seed);
        Start(2);
        gen.Construct();
        // Only boxes 1-4 must differ from one another; box 5 is not checked.
        for (size_t i = 1; i <= 4; ++i)
            for (size_t j = i + 1; j <= 4; ++j)
                ASSERT_NE(gen.choiceTexts[i], gen.choiceTexts[j]) << seed;
        ASSERT_TRUE(gen.wording == 1 || gen.wording == 2);
        // No wrong equation lacks x or y (a blank column).
        for (size_t i = 2; i <= 4; ++i) {
            const std::string& text = gen.choiceTexts[i];
            const size_t equals = text.find(" = ");
            // Four leading blanks would mean the x term was printed as empty, as in "        5y =
            // 10".
            ASSERT_NE(text.substr(0, 4), "    ") << seed << " " << text;
            // Four blanks just before " = " would mean the y term is empty, as in " -5x       =
            // 10".
            ASSERT_NE(text.substr(equals - 4, 4), "    ") << seed << " " << text;
        }
    }
}

} // namespace
