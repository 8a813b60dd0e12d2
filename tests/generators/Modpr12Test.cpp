// Type 19: powers of i, quotients and products of complex numbers: the choices and their
// distractors, the bounded rebuilds, box E, and the whole problem as the student sees it.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "generators/numbers/MODPR12.h"
#include "generators/template/ProblemCapture.h"

#include <gtest/gtest.h>

#include <functional>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// One problem's draws, by what they give.
struct Draws {
    std::array<int, 5> values = {1, 2, 3, 4, 5}; // a, b, c, d, bump: -9 to 9, never 0
    int firstForm = 0;                           // 0 a + bi, 1 imaginary, 2 real
    int kind = 3;                                // 1 power, 2 quotient, 3 product
    std::array<int, 5> order = {1, 2, 3, 4, 5};  // formOrder 1-5
    int exponent = 500;
    int minusI = 0;
    int none = 1;
    int alter2 = 0;
    int alter4 = 0;
};

void ScriptProblem(testing_support::ScriptedRandom& random, const Draws& d)
{
    const auto& v = d.values;
    Ints(random, {v[0] + 9, v[1] + 9, v[2] + 9, v[3] + 9, v[4] + 9}, 19);
    Ints(random, {d.firstForm, d.kind - 1}, 3);
    Distinct(random, {d.order[0], d.order[1], d.order[2], d.order[3], d.order[4]}, 6);
    Ints(random, {d.exponent + 999}, 1999);
    Ints(random, {0, d.minusI, 0}, 2);
    Ints(random, {d.none, d.alter2, d.alter4}, 9);
}

// One MakeDistractors call giving these offsets of choices 2, 3 and 4 (never 0).
void Offsets(testing_support::ScriptedRandom& random, std::array<int, 3> o)
{
    Distinct(random, {o[0] + 10, o[1] + 10, o[2] + 10}, 19);
}

// One build of the choices: the offsets of the real parts, the imaginary parts, the
// denominators.
void Build(testing_support::ScriptedRandom& random, std::array<int, 3> re, std::array<int, 3> im,
           std::array<int, 3> den = {1, 2, 3})
{
    Offsets(random, re);
    Offsets(random, im);
    Offsets(random, den);
}

class Modpr12Test : public GeneratorTest<MODPR12::Generator> {
protected:
    // The problem up to ShowProblem (or the jump of its own checks), every scripted draw used.
    Step Construct(const Draws& d, const std::function<void()>& builds = [] {})
    {
        GeneratorTest::Start(19);
        ScriptProblem(random, d);
        builds();
        const Step step = gen.Construct();
        EXPECT_TRUE(random.values.empty());
        return step;
    }
    Lines Choices() const
    {
        return {gen.choiceTexts[1], gen.choiceTexts[2], gen.choiceTexts[3], gen.choiceTexts[4]};
    }
};

const std::string kE = "E";

// ---- Powers of i ----

TEST_F(Modpr12Test, PowersOfIAndTheirWrittenForms)
{
    struct Row {
        int exponent, minusI, alter4;
        std::array<int, 5> order;
        Lines choices;
        int reducedIndex;
    };
    const Row rows[] = {
        // 0 gives 1; five forms of other values, the first three in formOrder.
        {0, 0, 0, {1, 2, 3, 4, 5}, {"1", "i", "-1", "-i"}, 4},
        {4, 0, 0, {2, 1, 4, 3, 6}, {"1", "-1", "i", "-i"}, 4},
        // -1 gives -i, or 1/i when the forms of -i are exchanged; 1/i itself is left out.
        {-1, 0, 0, {1, 2, 3, 4, 5}, {"-i", "i", "-1", "1"}, 3},
        {-1, 1, 0, {1, 2, 3, 4, 5}, {"1/i", "i", "-1", "1"}, 3},
        {99, 0, 0, {6, 4, 2, 3, 5}, {"-i", "-1/i", "1", "-1"}, 3},
        // -99 gives i, or -1/i when the forms of i are exchanged.
        {-99, 0, 0, {1, 2, 3, 4, 5}, {"i", "-1", "-i", "1"}, 1},
        {-99, 0, 1, {6, 2, 5, 4, 1}, {"-1/i", "-1", "1/i", "1"}, 1},
        {-7, 0, 0, {1, 2, 3, 4, 5}, {"i", "-1", "-i", "1"}, 1},
        {58, 0, 0, {5, 6, 2, 4, 1}, {"-1", "1/i", "-1/i", "1"}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.exponent);
        EXPECT_EQ(Construct({.kind = 1, .order = row.order, .exponent = row.exponent,
                             .minusI = row.minusI, .alter4 = row.alter4}),
                  Step::ShowProblem);
        EXPECT_EQ(Choices(), row.choices);
        EXPECT_EQ(gen.reducedIndex, row.reducedIndex);
        EXPECT_EQ(gen.correctLetter, "");
        EXPECT_EQ(gen.correctIndex, 1);
    }
}

TEST_F(Modpr12Test, OnlyExponentsFromMinus99To99AreShown)
{
    for (int n : {100, -100, 999, -999})
        EXPECT_EQ(Construct({.kind = 1, .exponent = n}), Step::NewProblem) << n;
    for (int n : {99, -99})
        EXPECT_EQ(Construct({.kind = 1, .exponent = n}), Step::ShowProblem) << n;
}

// Two wrong forms of one value in boxes A-D ("-i" and "1/i") would be two boxes of one number:
// such a problem is drawn again. With box E right it always would be (three wrong values for
// four boxes), so a power of i never has box E right.
TEST_F(Modpr12Test, TwoFormsOfOneValueDrawANewProblem)
{
    EXPECT_EQ(Construct({.kind = 1, .order = {3, 5, 1, 2, 4}, .exponent = 0}), Step::NewProblem);
    EXPECT_EQ(Choices(), (Lines{"1", "-i", "1/i", "i"}));
    EXPECT_EQ(Construct({.kind = 1, .order = {1, 2, 3, 4, 5}, .exponent = 0, .none = 0}),
              Step::NewProblem);
    EXPECT_EQ(gen.correctLetter, kE);
    EXPECT_EQ(Choices(), (Lines{"1/i", "i", "-1", "-i"}));
    EXPECT_EQ(gen.choiceTexts[5], "1/i");
    EXPECT_EQ(Construct({.kind = 1, .order = {6, 5, 4, 3, 2}, .exponent = -99, .none = 0}),
              Step::NewProblem);
    EXPECT_EQ(Choices(), (Lines{"-1", "1/i", "1", "-i"}));
}

// ---- Quotients and products ----

TEST_F(Modpr12Test, TheTwoNumbersAsWritten)
{
    struct Row {
        std::array<int, 5> values;
        int firstForm, kind;
        std::string first, second;
        std::array<int, 4> result; // re, im, den, the kept den
    };
    const Row rows[] = {
        {{3, 4, 2, -1, 5}, 0, 2, "3+4i", "2-1i", {2, 11, 5, 5}},
        {{3, -4, 2, 1, 5}, 0, 2, "3-4i", "2+1i", {2, -11, 5, 5}},
        {{3, 4, -2, 1, 5}, 1, 2, "4i", "-2+1i", {4, -8, 5, 5}},
        {{3, -4, 2, 1, 5}, 1, 2, "-4i", "2+1i", {-4, -8, 5, 5}},
        {{-7, 4, 2, 1, 5}, 2, 2, "-7", "2+1i", {-14, 7, 5, 5}},
        {{2, 1, 3, -4, 5}, 0, 3, "(2+1i)(3-4i)", "", {10, -5, 25, 25}},
        {{-7, 4, 2, 1, 5}, 2, 3, "(-7)(2+1i)", "", {-14, -7, 5, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(Construct({.values = row.values, .firstForm = row.firstForm, .kind = row.kind},
                            [&] { Build(random, {1, 2, 3}, {1, 2, 3}); }),
                  Step::ShowProblem);
        EXPECT_EQ(gen.workLines[1], row.first);
        EXPECT_EQ(gen.workLines[3], row.second);
        EXPECT_EQ(gen.workLines[2].empty(), row.kind == 3);
        const MODPR12::ComplexValue truth = gen.TrueValue();
        EXPECT_EQ((std::array<long long, 3>{truth.re, truth.im, truth.den}),
                  (std::array<long long, 3>{row.result[0], row.result[1],
                                            row.kind == 2 ? row.result[2] : 1}));
        EXPECT_EQ(gen.numberValue[8], row.result[3]);
        EXPECT_EQ(gen.correctLetter, "");
    }
}

TEST_F(Modpr12Test, ChoicesAroundTheResult)
{
    struct Row {
        std::array<int, 5> values;
        int kind, alter2, alter4;
        std::array<int, 3> re, im, den;
        Lines choices;
    };
    const Row rows[] = {
        // (1+2i)/(3+4i) = (11+2i)/25, written over c2+d2 with a blank on each side of the slash.
        {{1, 2, 3, 4, 5}, 2, 0, 0, {1, 2, 3}, {1, 2, 3}, {1, 2, 3},
         {"(11+2i) / (25)", "(12+3i) / (26)", "(13+4i) / (27)", "(14+5i) / (28)"}},
        {{1, 2, 3, 4, 5}, 2, 0, 0, {-9, 9, -4}, {-3, 5, 1}, {-2, 7, -8},
         {"(11+2i) / (25)", "(2-1i) / (23)", "(20+7i) / (32)", "(7+3i) / (17)"}},
        // Choices 2 and 4 may mirror the imaginary parts of 1 and 3 over their denominators.
        {{1, 2, 3, 4, 5}, 2, 5, 8, {1, 2, 3}, {1, 2, 3}, {1, 2, 3},
         {"(11+2i) / (25)", "(12-2i) / (25)", "(13+4i) / (27)", "(14-4i) / (27)"}},
        {{2, 1, 3, -4, 5}, 3, 4, 4, {1, 2, 3}, {-1, 6, -9}, {1, 2, 3},
         {"10-5i", "11-6i", "12+1i", "13-14i"}},
        // A part of 0 in the result is 0 in every choice: (2+2i)(3+3i) = 12i.
        {{2, 2, 3, 3, 5}, 3, 0, 0, {1, 2, 3}, {-7, 3, -9}, {1, 2, 3},
         {"12i", "5i", "15i", "3i"}},
        // A denominator may be negative. (1+1i)/(1+1i) = 2/2.
        {{1, 1, 1, 1, 5}, 2, 0, 0, {-1, 1, 3}, {1, 2, 3}, {1, -3, -5},
         {"(2) / (2)", "(1) / (3)", "(3) / (-1)", "(5) / (-3)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.choices[0]);
        EXPECT_EQ(Construct({.values = row.values, .kind = row.kind, .alter2 = row.alter2,
                             .alter4 = row.alter4},
                            [&] { Build(random, row.re, row.im, row.den); }),
                  Step::ShowProblem);
        EXPECT_EQ(Choices(), row.choices);
        EXPECT_EQ(gen.rebuildRounds, 0);
    }
}

TEST_F(Modpr12Test, DistractorRoundsMoveCollidingValuesByTheBump)
{
    struct Row {
        double centre, bump;
        std::array<int, 3> picks; // offsets + 10; 10 gives the choice's own number
        std::array<double, 4> values;
    };
    const Row rows[] = {
        {5, 3, {1, 11, 19}, {5, -4, 6, 14}},
        // An offset of 0 becomes 2 and meets the offset 2 of choice 3.
        {5, 3, {10, 12, 1}, {5, 10, 7, -4}},
        // A bump onto the centre is bumped on.
        {0, -2, {10, 12, 19}, {0, -2, 2, 9}},
    };
    GeneratorTest::Start(19);
    for (const Row& row : rows) {
        gen.choiceValues[1] = row.centre;
        gen.bumpStep = row.bump;
        Distinct(random, {row.picks[0], row.picks[1], row.picks[2]}, 19);
        gen.MakeDistractors();
        EXPECT_EQ((std::array<double, 4>{gen.choiceValues[1], gen.choiceValues[2],
                                         gen.choiceValues[3], gen.choiceValues[4]}),
                  row.values);
    }
    EXPECT_TRUE(random.values.empty());
}

// z2 has no real part exactly when box E is right; the four choices then move round the
// fourth, a wrong value, and the explanation keeps the right text.
TEST_F(Modpr12Test, BoxEMovesTheChoicesRoundTheFourth)
{
    EXPECT_EQ(Construct({.values = {1, 2, 3, 4, 5}, .kind = 2, .none = 0},
                        [&] {
                            Build(random, {1, 2, 3}, {1, 2, 3});
                            Build(random, {1, 2, 3}, {1, 2, 3});
                        }),
              Step::ShowProblem);
    EXPECT_EQ(gen.workLines[3], "4i");
    EXPECT_EQ(gen.correctLetter, kE);
    EXPECT_EQ(gen.choiceTexts[9], "(8-4i) / (16)");
    EXPECT_EQ(gen.AnswerText(), "(8-4i) / (16)");
    EXPECT_EQ(Choices(), (Lines{"(11-1i) / (19)", "(12) / (20)", "(13+1i) / (21)",
                                "(14+2i) / (22)"}));
    EXPECT_EQ(gen.ConjugateText(), "0-4i");
    // The mirrored fourth choice is the centre as built.
    EXPECT_EQ(Construct({.values = {2, 1, 3, -4, 5}, .kind = 3, .none = 0, .alter4 = 5},
                        [&] {
                            Build(random, {1, 2, 3}, {1, 2, 3});
                            Build(random, {1, 2, 3}, {1, 2, 3});
                        }),
              Step::ShowProblem);
    // (2+1i)(-4i) = 4-8i; choice 4 was 7+6i, with the opposite of choice 3's -6i.
    EXPECT_EQ(gen.choiceTexts[9], "4-8i");
    EXPECT_EQ(gen.choiceTexts[1], "7+6i");
}

TEST_F(Modpr12Test, TheConjugateOfTheDenominator)
{
    GeneratorTest::Start(19);
    gen.numberValue[3] = 3;
    gen.numberValue[4] = -4;
    EXPECT_EQ(gen.ConjugateText(), "3+4i");
    gen.numberValue[4] = 4;
    EXPECT_EQ(gen.ConjugateText(), "3-4i");
    gen.numberValue[3] = 0;
    EXPECT_EQ(gen.ConjugateText(), "0-4i");
}

// ---- The mends ----

// The product of a real z1 and z2 = di is purely imaginary: every choice has a real part of 0,
// and a fourth choice of 0i leaves a centre of 0, round which the choices can only ever be
// four equal empty texts. Such a problem is drawn again at once; so is the purely imaginary z1,
// whose product is real.
TEST_F(Modpr12Test, ABoxEProductWithAZeroCentreIsDrawnAgainAtOnce)
{
    EXPECT_EQ(Construct({.values = {1, 2, 3, 3, 5}, .firstForm = 2, .kind = 3, .none = 0},
                        [&] { Build(random, {1, 2, 3}, {1, 2, -3}); }),
              Step::NewProblem);
    EXPECT_EQ(gen.workLines[1], "(1)(3i)");
    EXPECT_EQ(gen.choiceTexts[9], "3i");
    EXPECT_EQ(gen.choiceTexts[4], "");
    EXPECT_EQ(gen.rebuildRounds, 0);
    EXPECT_EQ(Construct({.values = {1, 2, 3, 3, 5}, .firstForm = 1, .kind = 3, .none = 0},
                        [&] { Build(random, {1, 2, 6}, {1, 2, 3}); }),
              Step::NewProblem);
    EXPECT_EQ(gen.workLines[1], "(2i)(3i)");
    EXPECT_EQ(gen.choiceTexts[9], "-6");
    EXPECT_EQ(gen.choiceTexts[4], "");
    // A quotient of 0 too: 0 over any denominator.
    EXPECT_EQ(Construct({.values = {1, 2, 3, 3, 5}, .firstForm = 2, .kind = 2, .none = 0},
                        [&] { Build(random, {1, 2, 3}, {1, 2, 3}, {4, 5, 6}); }),
              Step::NewProblem);
    EXPECT_EQ(gen.choiceTexts[4], "() / (15)");
}

// A choice of 0 (an empty box for a product, "()" over its denominator for a quotient) or over
// a denominator of 0 names no number: the problem is drawn again.
TEST_F(Modpr12Test, AChoiceThatNamesNoNumberDrawsANewProblem)
{
    struct Row {
        std::array<int, 5> values;
        int firstForm, kind, none;
        std::function<void()> builds;
        Lines choices;
    };
    const Row rows[] = {
        // (1+1i)(1+1i) = 2i, a choice of 0i.
        {{1, 1, 1, 1, 5}, 0, 3, 1, [&] { Build(random, {1, 2, 3}, {-2, 1, 3}); },
         {"2i", "", "3i", "5i"}},
        // (1+1i)/(1+1i) = 2/2: a choice of 0 and one over 0.
        {{1, 1, 1, 1, 5}, 0, 2, 1, [&] { Build(random, {-2, 1, 3}, {1, 2, 3}, {1, -2, -5}); },
         {"(2) / (2)", "() / (3)", "(3) / (0)", "(5) / (-3)"}},
        // 1/(3i) with box E right: the fourth choice, over 0, is the centre of the move, and
        // every choice round it is over 0.
        {{1, 2, 3, 3, 5}, 2, 2, 0,
         [&] {
             Build(random, {1, 2, 3}, {1, 2, 5}, {1, 2, -9});
             Build(random, {1, 2, 3}, {1, 2, 3});
         },
         {"(2i) / (0)", "(3i) / (0)", "(4i) / (0)", "(5i) / (0)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.choices[0]);
        EXPECT_EQ(Construct({.values = row.values, .firstForm = row.firstForm, .kind = row.kind,
                             .none = row.none},
                            row.builds),
                  Step::NewProblem);
        EXPECT_EQ(Choices(), row.choices);
    }
}

// After the move round the fourth choice, a distractor that lands on the right value is drawn
// again, as equal choices are; past the limit of rebuilds the problem is drawn again.
TEST_F(Modpr12Test, NoBoxShowsTheRightValueWhenBoxEIsRight)
{
    // (1+2i)(3i) = -6+3i; the fourth choice -3+6i; choice 2 of the move -6+3i.
    const Draws draws = {.values = {1, 2, 3, 3, 5}, .kind = 3, .none = 0};
    auto hit = [&] { Build(random, {-3, 1, 2}, {-3, 1, 2}); };
    EXPECT_EQ(Construct(draws,
                        [&] {
                            Build(random, {1, 2, 3}, {1, 2, 3});
                            hit();
                            Build(random, {4, 5, 6}, {4, 5, 6});
                        }),
              Step::ShowProblem);
    EXPECT_EQ(gen.rebuildRounds, 1);
    EXPECT_EQ(gen.choiceTexts[9], "-6+3i");
    EXPECT_EQ(Choices(), (Lines{"-3+6i", "1+10i", "2+11i", "3+12i"}));

    EXPECT_EQ(Construct(draws,
                        [&] {
                            Build(random, {1, 2, 3}, {1, 2, 3});
                            for (int i = 0; i <= MODPR12::Generator::kRebuildLimit; ++i)
                                hit();
                        }),
              Step::NewProblem);
    EXPECT_EQ(gen.choiceTexts[2], "-6+3i");
}

// (4-2i)/(10) and (2-1i)/(5) are one number in other words.
TEST_F(Modpr12Test, QuotientsAreComparedByValue)
{
    const Draws draws = {.values = {1, 1, 1, 3, 5}, .kind = 2};
    EXPECT_EQ(Construct(draws,
                        [&] {
                            Build(random, {-2, 1, 2}, {1, 2, 3}, {-5, 1, 2});
                            Build(random, {1, 2, 3}, {1, 2, 3});
                        }),
              Step::ShowProblem);
    EXPECT_EQ(gen.rebuildRounds, 1);
    EXPECT_EQ(Choices(), (Lines{"(4-2i) / (10)", "(5-1i) / (11)", "(6) / (12)", "(7+1i) / (13)"}));
    // Between two wrong choices too: (6+2i)/(8) and (3+1i)/(4).
    EXPECT_EQ(Construct(draws,
                        [&] {
                            Build(random, {2, -1, 3}, {4, 3, 5}, {-2, -6, 1});
                            Build(random, {1, 2, 3}, {1, 2, 3});
                        }),
              Step::ShowProblem);
    EXPECT_EQ(gen.rebuildRounds, 1);
    EXPECT_TRUE(MODPR12::SameNumber({6, 2, 8}, {3, 1, 4}));
    EXPECT_FALSE(MODPR12::SameNumber({6, 2, 8}, {6, 2, 0}));
    EXPECT_FALSE(MODPR12::SameNumber({6, 2, 0}, {6, 2, 0}));
}

// ---- The whole problem, as the shell runs it ----

class Modpr12FlowTest : public SeenProblemFlowTest {
protected:
    // Answers with the letter, asks for the explanation, reads it, and leaves.
    void AnswerAndExplain(const std::string& letter)
    {
        SeenProblemFlowTest::AnswerAndExplain(letter);
        Practise(MODPR12::DoProblem, 19);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(random.values.empty());
    }
    static std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
};

TEST_F(Modpr12FlowTest, PowerOfIWithItsColumnAlignedWorking)
{
    ScriptProblem(random, {.kind = 1, .order = {1, 2, 3, 4, 5}, .exponent = -7});
    Distinct(random, {4, 2, 1}, 4); // boxes A-D show choices 4, 2, 1, 3
    AnswerAndExplain("C");
    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 19", "Simplify the following:",
                                "    -7", "   i"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "1", "-1", "i", "-i",
                                                 "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // n = -7: m = -8, q = -2, r = 1; each exponent right after its i or bracket.
    EXPECT_EQ(explanation, (Lines{"Simplify the following:",
                                  "   i-7",
                                  "       4         -7     -8   1",
                                  "Since i =1 then i   = (i  )(i )",
                                  "                          4 -2   1",
                                  "                     = [(i )  ](i )",
                                  "                         -2   1",
                                  "                     = (1  )(i )",
                                  "                            1",
                                  "                     = (1)(i )",
                                  "These formulas are then used:",
                                  "    0         4",
                                  "   i  =  1 = i",
                                  "    1         -3      3",
                                  "   i  =  i = i   = 1/i",
                                  "    2         -2      2",
                                  "   i  = -1 = i   = 1/i",
                                  "    3         -1",
                                  "   i  = -i = i   = 1/i"}));
}

TEST_F(Modpr12FlowTest, QuotientAsAStackedFraction)
{
    ScriptProblem(random, {.values = {1, 2, 3, 4, 5}, .kind = 2});
    Build(random, {1, 2, 3}, {1, 2, 3});
    Distinct(random, {2, 3, 4}, 4);
    AnswerAndExplain("A");
    // The fraction's bar is drawn, not written: z1 over z2.
    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 19", "Simplify the following:",
                                "   1+2i", "   3+4i"}));
    // The boxes show the texts without blanks.
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "(12+3i)/(26)", "(13+4i)/(27)",
                                                 "(14+5i)/(28)", "(11+2i)/(25)",
                                                 "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Incorrect);
    EXPECT_EQ(explanation, (Lines{"Simplify the following:", "   1+2i", "   3+4i",
                                  "Multiplying the numerator and",
                                  "denominator by the complex conjugate",
                                  "of the denominator, 3-4i, gives a",
                                  "denominator of 25, and the answer we", "obtain is:",
                                  "(11+2i) / (25)"}));
}

TEST_F(Modpr12FlowTest, ProductWithTheRealAndImaginaryParts)
{
    ScriptProblem(random, {.values = {2, 1, 3, -4, 5}, .kind = 3});
    Build(random, {1, 2, 3}, {1, 2, 3});
    Distinct(random, {1, 2, 3}, 4);
    AnswerAndExplain("A");
    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 19", "Simplify the following:",
                                "   (2+1i)(3-4i)"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "10-5i", "11-4i", "12-3i", "13-2i",
                                                 "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(explanation, (Lines{"Simplify the following:", "   (2+1i)(3-4i)", "       2",
                                  "Since i  = -1, the real part of the", "answer is",
                                  "      ( 2)( 3) - ( 1)(-4) = 10,",
                                  "and the imaginary part of the answer", "is",
                                  "      ( 2)(-4) + ( 1)( 3) =-5.",
                                  "Combining these gives a result of", "10-5i."}));
}

TEST_F(Modpr12FlowTest, BoxEQuotientExplainsTheRightAnswer)
{
    ScriptProblem(random, {.values = {1, 2, 3, 4, 5}, .kind = 2, .none = 0});
    Build(random, {1, 2, 3}, {1, 2, 3});
    Build(random, {1, 2, 3}, {1, 2, 3});
    Distinct(random, {1, 2, 3}, 4);
    AnswerAndExplain("E");
    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 19", "Simplify the following:",
                                "   1+2i", "    4i"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "(11-1i)/(19)", "(12)/(20)",
                                                 "(13+1i)/(21)", "(14+2i)/(22)",
                                                 "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(explanation, (Lines{"Simplify the following:", "   1+2i", "    4i",
                                  "Multiplying the numerator and",
                                  "denominator by the complex conjugate",
                                  "of the denominator, 0-4i, gives a",
                                  "denominator of 16, and the answer we", "obtain is:",
                                  "(8-4i) / (16)"}));
}

TEST_F(Modpr12FlowTest, ARetryKeepsTheStatementAndTheBoxes)
{
    ScriptProblem(random, {.values = {2, 1, 3, -4, 5}, .kind = 3});
    Build(random, {1, 2, 3}, {1, 2, 3});
    Distinct(random, {3, 1, 4}, 4);
    Lines first;
    std::array<std::string, 6> firstBoxes;
    LookThenClick(
        [&] {
            first = window->LessonLines();
            firstBoxes = Boxes();
        },
        "A");
    Choose(1);
    LookThenClick(
        [&] {
            EXPECT_EQ(window->LessonLines(), first);
            EXPECT_EQ(Boxes(), firstBoxes);
        },
        "B");
    LookThenChoose(
        [&] { EXPECT_EQ(display::problemWindow().feedback.verdict,
                        display::FeedbackState::Verdict::Correct); },
        4);
    Practise(MODPR12::DoProblem, 19);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(firstBoxes[2], "10-5i");
}

// The draws that left the choices to go round a centre of 0 for ever now end in a problem
// drawn afresh, which the test records.
TEST_F(Modpr12FlowTest, AZeroCentreNoLongerLoops)
{
    ScriptProblem(random, {.values = {1, 2, 3, 3, 5}, .firstForm = 2, .kind = 3, .none = 0});
    Build(random, {1, 2, 3}, {1, 2, -3});
    random.maxDraws = 2'000;
    Click("A");
    gTestAnswerCount = 0;
    TestProblem(MODPR12::DoProblem, 19, 1);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestProblemTypes[1], "19");
    generators::ShownProblem shown;
    shown.type = 19;
    shown.lesson = window->LessonLines();
    shown.choiceCount = 5;
    shown.boxes = Boxes();
    shown.correctLetter = gTestCorrectAnswers[1];
    EXPECT_EQ(checkers::Check(shown), "");
    EXPECT_NE(shown.lesson[2], "   (1)(3i)");
}

TEST_F(Modpr12FlowTest, ATestProblemIsRecordedWithItsType)
{
    ScriptProblem(random, {.values = {1, 2, 3, 4, 5}, .kind = 2, .none = 0});
    Build(random, {1, 2, 3}, {1, 2, 3});
    Build(random, {1, 2, 3}, {1, 2, 3});
    Distinct(random, {2, 4, 1}, 4);
    Click("B");
    gTestAnswerCount = 0;
    TestProblem(MODPR12::DoProblem, 19, 3);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "B");
    EXPECT_EQ(gTestCorrectAnswers[1], "E");
    EXPECT_EQ(gTestProblemTypes[1], "19");
    EXPECT_EQ(window->LessonLines()[0], Blanks(7) + "TEST PROBLEM NUMBER 3");
}

// Problems the real random source drew with boxes that named no number: (2i)/(0) and its like
// in every box (seed 870), an empty box for 0 + 0i (seed 348). Each is drawn again, and what is
// shown passes the independent check.
TEST_F(Modpr12FlowTest, SeedsThatShowedBoxesOfNoNumberShowNumbers)
{
    for (const std::uint32_t seed : {870u, 348u}) {
        SCOPED_TRACE(seed);
        random.seed(seed);
        const generators::ShownProblem shown =
            generators::CaptureTestProblem(MODPR12::DoProblem, 19, *window);
        for (size_t box = 1; box <= 4; ++box) {
            EXPECT_NE(shown.boxes[box], "") << box;
            EXPECT_EQ(shown.boxes[box].find("()"), std::string::npos) << shown.boxes[box];
            EXPECT_EQ(shown.boxes[box].find("/(0)"), std::string::npos) << shown.boxes[box];
        }
        EXPECT_EQ(checkers::Check(shown), "");
    }
}

// ---- The independent check ----

generators::ShownProblem Shown(Lines expression, std::array<std::string, 4> boxes,
                               std::string letter)
{
    generators::ShownProblem shown;
    shown.type = 19;
    shown.lesson = {"           PROBLEM TYPE 19", "Simplify the following:"};
    shown.lesson.insert(shown.lesson.end(), expression.begin(), expression.end());
    shown.choiceCount = 5;
    for (size_t i = 0; i < 4; ++i)
        shown.boxes[i + 1] = boxes[i];
    shown.boxes[5] = "None of the above";
    shown.correctLetter = letter;
    return shown;
}

TEST(Modpr12Checker, WorksTheShownProblemOutByValue)
{
    struct Row {
        generators::ShownProblem shown;
        bool sound;
    };
    const Row rows[] = {
        {Shown({"    -7", "   i"}, {"1", "-1", "i", "-i"}, "C"), true},
        {Shown({"    -7", "   i"}, {"1", "-1", "-1/i", "-i"}, "C"), true},
        {Shown({"    -7", "   i"}, {"1", "-1", "i", "-i"}, "A"), false},
        // "-i" and "1/i" are one number.
        {Shown({"    58", "   i"}, {"-1", "-i", "1/i", "i"}, "A"), false},
        {Shown({"    58", "   i"}, {"1", "-i", "1/i", "i"}, "E"), false},
        {Shown({"   1+2i", "   3+4i"}, {"(12+3i)/(26)", "(11+2i)/(25)", "(1)/(3)", "(3)/(-1)"},
               "B"),
         true},
        // A box of 0 or over 0 names no number.
        {Shown({"   1+2i", "   3+4i"}, {"(12+3i)/(26)", "(11+2i)/(25)", "()/(3)", "(3)/(-1)"},
               "B"),
         false},
        {Shown({"   1+2i", "   3+4i"}, {"(12+3i)/(26)", "(11+2i)/(25)", "(1)/(3)", "(3)/(0)"},
               "B"),
         false},
        // The right value in other words.
        {Shown({"   1+2i", "   3+4i"}, {"(12+3i)/(26)", "(22+4i)/(50)", "(1)/(3)", "(3)/(-1)"},
               "A"),
         false},
        {Shown({"   1+2i", "   3+4i"}, {"(12+3i)/(26)", "(22+4i)/(50)", "(1)/(3)", "(3)/(-1)"},
               "E"),
         false},
        {Shown({"   1+1i", "   1+3i"}, {"(4-2i)/(10)", "(5-1i)/(11)", "(6)/(12)", "(3)/(6)"},
               "A"),
         false},
        {Shown({"   1+2i", "    4i"}, {"(11-1i)/(19)", "(12)/(20)", "(13+1i)/(21)",
                                       "(14+2i)/(22)"},
               "E"),
         true},
        {Shown({"   (2+1i)(3-4i)"}, {"11-4i", "9-6i", "12-3i", "10-5i"}, "D"), true},
        {Shown({"   (2+1i)(3-4i)"}, {"11-4i", "9-6i", "12-3i", "10-5i"}, "E"), false},
        {Shown({"   (2+1i)(3-4i)"}, {"11-4i", "", "12-3i", "10-5i"}, "D"), false},
        {Shown({"   (-7)(2+1i)"}, {"-14-7i", "-7", "7i", "-14"}, "A"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown.lesson[2] + " " + row.shown.correctLetter);
        EXPECT_EQ(checkers::Check(row.shown).empty(), row.sound) << checkers::Check(row.shown);
    }
}

} // namespace
