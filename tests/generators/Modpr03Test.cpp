// Types 4 and 5: construction from scripted draws, statement, duplicate and double-answer checks.

#include "DrawScript.h"
#include "GeneratorFixture.h"
#include "generators/systems/MODPR03.h"

#include <gtest/gtest.h>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Triple = MODPR03::Generator::Triple;

namespace {

// Fixture for the MODPR03 generator. Each test queues the draws in the order Construct makes them,
// and several then check that the queue is empty, which proves how many draws were taken.
class Modpr03Test : public GeneratorTest<MODPR03::Generator> {
protected:
    MODPR03::Generator& Start(int type)
    {
        // Each start also has the generator fill its ordinal words before any draw is queued; the
        // type-4 statement later shows words such as "first" and "third".
        return GeneratorTest::Start(type, [](MODPR03::Generator& g) { g.FillOrdinalWords(); });
    }
    // Each coordinate is queued as its value plus 5 against a bound of 11, so values -5 to 5 go in
    // as 0 to 10; for example z = -2 is queued as 3.
    void Triple3(const Triple& t) { Ints(random, {t[0] + 5, t[1] + 5, t[2] + 5}, 11); }
    // Steps 5-8: shift, position, solution, three equations.
    void ScriptSystem(int shift, int position, const Triple& solution,
                      const std::array<Triple, 3>& equations)
    {
        // The queue order must match Construct's draw order: the shift (queued as shift - 1, bound
        // 8), the answer position (a distinct draw below 4), the solution, then the three
        // equations' coefficient triples.
        Ints(random, {shift - 1}, 8);
        Distinct(random, {position}, 4);
        Triple3(solution);
        for (const Triple& e : equations)
            Triple3(e);
    }
    // The system of the explanation's example: solution (1, 3, -2).
    void ScriptExample(int position)
    {
        // The right-hand sides follow from the solution: 2·1 + 5·3 + 2·(-2) = 13, 4·1 - 3·(-2) =
        // 10 and 1 - 3 + (-2) = -4, the constants the statement rows print.
        ScriptSystem(2, position, {1, 3, -2}, {{{2, 5, 2}, {4, 0, -3}, {1, -1, 1}}});
    }
};

TEST(Modpr03Format, EquationColumns)
{
    struct Case {
        int a, b, c, d;
        const char* text;
    };
    // The cases pin the column layout. Coefficients are right-aligned in three places, a
    // coefficient of 1 prints as blanks, and a zero term stays as blank columns. The sign of a
    // later term moves into its separator, a left side that is all zero prints as 0, and the
    // constant keeps a sign column (" 13", "-4").
    const Case cases[] = {
        {2, 5, 2, 13, "  2x +  5y +  2z =  13"},
        {4, 0, -3, 10, "  4x       -  3z =  10"},
        {1, -1, 1, -4, "   x -   y +   z = -4"},
        {0, 0, 3, 6, "              3z =  6"},
        {0, 0, 0, 0, "               0 =  0"},
        {-12, 110, -1, 0, "-12x +110y -   z =  0"},
        {0, -1, 0, 2, "     -   y       =  2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MODPR03::Generator::FormatEquation(c.a, c.b, c.c, c.d), c.text);
}

TEST_F(Modpr03Test, PickTripleNeverGivesXAndYBothZero)
{
    Start(5);
    // The first triple has x = y = 0, so PickTriple draws again; the expected y comes from that
    // redraw's value plus one, and z comes from the first draw.
    Triple3({0, 0, 4});
    Ints(random, {6, 0, 0}, 11); // y = 6 + 1; z keeps 4
    EXPECT_EQ(gen.PickTriple(), (Triple{0, 7, 4}));
    // (0, 2, 0) has a nonzero y and is returned as drawn, using only its own three draws.
    Triple3({0, 2, 0});
    EXPECT_EQ(gen.PickTriple(), (Triple{0, 2, 0}));
    // All six scripted draws were consumed, so the rejected triple cost exactly one extra set of
    // three.
    EXPECT_TRUE(random.values.empty());
}

TEST_F(Modpr03Test, Type5WorkedExample)
{
    Start(5);
    ScriptExample(3);
    ASSERT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.correctIndex, 3);
    // The right triple sits at the scripted position 3. The other three are its sign variants: x
    // negated, all negated, and y and z negated. Box 5 holds the many-solutions text.
    const std::array<std::string, 6> choices = {
        "", "(-1, 3,-2)", "(-1,-3, 2)", "( 1, 3,-2)", "( 1,-3, 2)", "There are many solutions."};
    for (size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(gen.choiceTexts[i], choices[i]);

    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    gen.Statement();
    EXPECT_EQ(gen.correctLetter, "ALL");
    // The statement takes rows 4 to 10: a heading, a blank row, the three numbered equations,
    // another blank row, and the instruction.
    EXPECT_EQ(panel.rowText(4), "You are given the equations,");
    EXPECT_EQ(panel.rowText(5), "");
    EXPECT_EQ(panel.rowText(6), " 1:     2x +  5y +  2z =  13");
    EXPECT_EQ(panel.rowText(7), " 2:     4x       -  3z =  10");
    EXPECT_EQ(panel.rowText(8), " 3:      x -   y +   z = -4");
    EXPECT_EQ(panel.rowText(9), "");
    EXPECT_EQ(panel.rowText(10), "Solve for x, y, and z.");
}

TEST_F(Modpr03Test, ZeroCoordinateSolution)
{
    Start(5);
    // Negating x = 0 would leave it unchanged. Here the wrong choices come instead from (-1, 1,
    // 4), which is (0, 2, 3) with x and y lowered by 1 and z raised by 1, and from two sign
    // variants of that triple.
    ScriptSystem(1, 2, {0, 2, 3}, {{{1, 1, 1}, {1, -1, 2}, {2, 1, -1}}});
    gen.Construct();
    EXPECT_EQ(gen.choiceTexts[2], "( 0, 2, 3)");
    EXPECT_EQ(gen.choiceTexts[1], "(-1, 1, 4)");
    EXPECT_EQ(gen.choiceTexts[3], "(-1,-1,-4)");
    EXPECT_EQ(gen.choiceTexts[4], "( 1,-1,-4)");
}

TEST_F(Modpr03Test, SingularSystemMakesBoxERight)
{
    Start(5);
    // Equation 3 is the sum of equations 1 and 2.
    ScriptSystem(1, 1, {1, 1, 1}, {{{1, 2, 0}, {0, 1, 3}, {1, 3, 3}}});
    // Equation 3 is the sum of the other two, so the determinant is 0 and box 5 is right. The
    // drawn triple still satisfies all three equations.
    gen.Construct();
    EXPECT_EQ(gen.SystemDeterminant(), 0);
    EXPECT_EQ(gen.correctIndex, 5);
    EXPECT_EQ(gen.choiceTexts[1], "( 1, 1, 1)"); // the drawn solution still shows
}

TEST_F(Modpr03Test, Type4CombinedEquationAndSignVariants)
{
    Start(4);
    ScriptExample(1);
    Distinct(random, {3, 1, 2}, 3); // first value 3: drawn again
    Distinct(random, {2, 1, 3}, 3); // variant 2
    Distinct(random, {1, 3, 2}, 3); // p = 1, q = 3, r = 2
    Triple3({2, -1, 4});            // m = 2, n = -1
    ASSERT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.variant, 2);
    // p and q name the equations that are combined, and m and n are their multipliers; the
    // statement shows p = 1 and q = 3 as "first" and "third".
    EXPECT_EQ(std::make_tuple(gen.p, gen.q, gen.r, gen.m, gen.n), std::make_tuple(1, 3, 2, 2, -1));
    EXPECT_EQ(gen.correctIndex, 1);
    // 2 (2x + 5y + 2z = 13) - (x - y + z = -4) = 3x + 11y + 3z = 30.
    EXPECT_EQ(gen.choiceTexts[1], "  3x + 11y +  3z =  30");
    // The wrong choices change the signs of the combined equation (3, 11, 3, 30): first b and d,
    // then a, c and d, then a and b.
    EXPECT_EQ(gen.choiceTexts[2], "  3x - 11y +  3z = -30");
    EXPECT_EQ(gen.choiceTexts[3], " -3x + 11y -  3z = -30");
    EXPECT_EQ(gen.choiceTexts[4], " -3x - 11y +  3z =  30");

    gen.Statement();
    // Type 4 leaves the correct letter empty, whereas type 5 sets it to "ALL".
    EXPECT_EQ(gen.correctLetter, "");
    EXPECT_EQ(panel.rowText(10), "Multiply the first equation by  2, the");
    EXPECT_EQ(panel.rowText(11), "third by -1, and add both.");
    EXPECT_EQ(panel.rowText(12), "");
    EXPECT_EQ(panel.rowText(13), "Which equation below is thereby");
}

TEST_F(Modpr03Test, Type4ZerosInTheDistractors)
{
    Start(4);
    // (1, 0, 1) and (1, 0, -1) with m = n = 1 combine to 2x + 0y + 0z = d.
    ScriptSystem(1, 1, {1, 2, 3}, {{{1, 0, 1}, {1, 0, -1}, {1, 1, 1}}});
    Distinct(random, {2, 1, 3}, 3);
    Distinct(random, {1, 2, 3}, 3);
    Triple3({1, 1, 0});
    gen.Construct();
    // The 13 blanks are two blanked terms of six columns each, plus the space before "=".
    EXPECT_EQ(gen.choiceTexts[1], "  2x" + std::string(13, ' ') + "=  2");
    EXPECT_EQ(gen.choiceTexts[2], "  2x +   y +   z = -2"); // b and c become 1
    EXPECT_EQ(gen.choiceTexts[3], " -2x -   y -   z = -2");
    EXPECT_EQ(gen.choiceTexts[4], " -2x +   y +   z =  2");

    // m = 0: the right choice is n times the second named equation.
    Start(4);
    ScriptExample(1);
    Distinct(random, {2, 1, 3}, 3);
    Distinct(random, {2, 3, 1}, 3);
    Triple3({0, 3, 0});
    gen.Construct();
    // p = 2 carries m = 0, so only q = 3 counts: 3 × (x - y + z = -4) gives 3x - 3y + 3z = -12.
    EXPECT_EQ(gen.choiceTexts[1], "  3x -  3y +  3z = -12");
    gen.Statement();
    EXPECT_EQ(panel.rowText(10), "Multiply the second equation by  0,");
    EXPECT_EQ(panel.rowText(11), "the third by  3, and add both.");
}

TEST_F(Modpr03Test, Type4DrawsAgainWhenAWrongChoiceAlsoHoldsForTheSolution)
{
    Start(4);
    // Solution (0, 2, 0): the distractor (a, -b, c, -d) holds for it too, so in the wording
    // "can replace equation p or q" it would be a second right answer.
    ScriptSystem(1, 1, {0, 2, 0}, {{{1, 1, 1}, {1, 2, 2}, {2, 1, -1}}});
    Distinct(random, {1, 2, 3}, 3); // variant 1
    Distinct(random, {1, 2, 3}, 3);
    Triple3({1, 1, 0});
    // m = n = 1 combines equation 1 (d = 2) with equation 2 (d = 4) into 2x + 3y + 3z = 6. Its
    // variant 2x - 3y + 3z = -6 also holds at (0, 2, 0), since -6 = -6.
    EXPECT_EQ(gen.Construct(), Step::RedrawProblem);

    // The same problem asked as "multiply ... and add both" has one right answer.
    Start(4);
    ScriptSystem(1, 1, {0, 2, 0}, {{{1, 1, 1}, {1, 2, 2}, {2, 1, -1}}});
    Distinct(random, {2, 1, 3}, 3);
    Distinct(random, {1, 2, 3}, 3);
    Triple3({1, 1, 0});
    EXPECT_EQ(gen.Construct(), Step::ShowProblem);
}

TEST_F(Modpr03Test, EqualChoicesRedrawBeforeAnythingIsShown)
{
    Start(4);
    // Slot 0 stays empty and slots 1 to 5 are compared. Making slot 4 equal to slot 2 turns a pass
    // into a redraw.
    gen.choiceTexts = {"", "a", "b", "c", "d", "e"};
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    gen.choiceTexts[4] = "b";
    EXPECT_EQ(gen.CheckChoices(), Step::RedrawProblem);
}

TEST(Modpr03Explanation, WorkedLinesKeepTheirHardBlanks)
{
    EXPECT_EQ(MODPR03::Generator::kExampleLines[1],
              "This gives us  7x + 7z = -7, or\xFFx\xFF+\xFFz\xFF=\xFF-1.");
    // The literal is split after the second \xFF because a hex escape keeps taking hex digits, so
    // "\xFF1" would not end before the digit 1.
    EXPECT_EQ(MODPR03::Generator::kExampleLines[3],
              "This gives us  7x = 7, so we have x\xFF=\xFF"
              "1.");
    EXPECT_EQ(MODPR03::Generator::kExampleLines[6],
              "Therefore, the solution to our system is (x,y,z) = (1, 3,-2).");
}

} // namespace
