// Type 26: the draws and what they make, the statement rows, the distractors, the problems that
// are drawn again, and whole problems as the student meets them.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "generators/functions/MODPR19.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

#include <set>

using draws::Below;
using draws::Distinct;
using draws::Ints;
using draws::Uniform;
using generators::Step;
using Lines = std::vector<std::string>;
using Boxes5 = std::array<std::string, 6>;

namespace {

// The draws of one problem, by what they make.
struct Draws {
    int r = 0;      // the coin N: r 0-4 and u; N when r + 0.5 - u > 2
    float u = 0.5f;
    int m0 = 1;     // -2 to 2; 0 gives m = 3
    int c = 2;
    int bump = 2;
    int b1 = 2;
    int b2 = 3;
    int base = 5;
    int k = 2;      // as drawn, -4 to 3 (0 becomes 1)
};

// b1, b2, the base and k come from one draw of four distinct numbers 1-8 (b - 1 and k + 5), so
// k = -4 never meets a 2, -3 a 3, -2 a 4, 2 an 8 and 3 a 9.
void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    const std::set<int> picks = {d.b1 - 1, d.b2 - 1, d.base - 1, d.k + 5};
    EXPECT_EQ(picks.size(), 4u) << "no draw gives b1 " << d.b1 << ", b2 " << d.b2 << ", base "
                                << d.base << " and k " << d.k;
    random.values.push_back(Below(d.r, 5));
    random.values.push_back(d.u);
    Ints(random, {0, d.m0 + 2, d.c - 2, d.bump - 2}, 5);
    Distinct(random, {d.b1 - 1, d.b2 - 1, d.base - 1, d.k + 5}, 8);
}

// The distractors' draws: the three offsets as drawn (-9 to 9) and their three uniforms.
void ScriptDistractors(testing_support::ScriptedRandom& random, std::array<int, 3> offsets,
                       std::array<float, 3> u = {0.25f, 0.25f, 0.25f})
{
    Distinct(random, {offsets[0] + 10, offsets[1] + 10, offsets[2] + 10}, 19);
    Uniform(random, {u[0], u[1], u[2]});
}

// The worked example: log (x+2) = log x + 2 log 3 + 2 log 2 in base 5, x = 2/35.
const Draws kWorked = {.c = 2, .b1 = 3, .b2 = 2, .base = 5, .k = 2};
// c = 4, k = -3, b1 = 2, m = -2, b2 = 5: x = -20000/4999, no solution.
const Draws kNegative = {.m0 = -2, .c = 4, .b1 = 2, .b2 = 5, .base = 6, .k = -3};

using Modpr19Test = GeneratorTest<MODPR19::Generator>;

TEST_F(Modpr19Test, DrawsMakeTheProblem)
{
    struct Row {
        Draws draws;
        bool n;
        int m, k;
        double bump;
    };
    const std::vector<Row> rows = {
        {{.r = 2, .u = 0.25f, .m0 = -2, .bump = 6, .k = 3}, true, -2, 3, 6},
        {{.r = 2, .u = 0.75f, .m0 = -1, .bump = 2, .k = -2}, false, -1, -2, 2},
        {{.r = 1, .u = 0.0f, .m0 = 0, .bump = 4, .b1 = 4, .k = -4}, false, 3, -4, 4},
        {{.r = 4, .u = 0.99f, .m0 = 2, .bump = 3, .k = 2}, true, 2, 2, 3},
        {{.r = 0, .u = 0.0f, .m0 = 1, .bump = 5, .b2 = 7, .k = -3}, false, 1, -3, 5},
    };
    for (const Row& row : rows) {
        Start(26);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.nFlag, row.n) << row.draws.r << " " << row.draws.u;
        EXPECT_EQ(gen.m0, row.draws.m0);
        EXPECT_EQ(gen.m, row.m);
        EXPECT_EQ(gen.k, row.k);
        EXPECT_EQ(gen.c, row.draws.c);
        EXPECT_EQ(gen.bumpStep, row.bump);
        EXPECT_EQ(gen.b1, row.draws.b1);
        EXPECT_EQ(gen.b2, row.draws.b2);
        EXPECT_EQ(gen.base, row.draws.base);
    }
}

TEST_F(Modpr19Test, StatementRowsPutEachBaseUnderItsLog)
{
    struct Row {
        Draws draws;
        std::string equation;
        std::string bases;
    };
    const std::vector<Row> rows = {
        {kWorked, "log (x+2)=log x+2log 3+2log 2", "   5         5      5      5"},
        {kNegative, "log (x+4)=log x-3log 2-4log 5", "   6         6      6      6"},
        {{.m0 = 0, .c = 6, .b1 = 9, .b2 = 3, .base = 7, .k = -4},
         "log (x+6)=log x-4log 9+6log 3", "   7         7      7      7"},
    };
    for (const Row& row : rows) {
        Start(26);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        ScriptDistractors(random, {-9, 3, 9});
        panel.clear();
        gen.Statement();
        EXPECT_EQ(panel.rowText(4), "Solve for x:");
        EXPECT_EQ(panel.rowText(5), "");
        EXPECT_EQ(panel.rowText(6), row.equation);
        EXPECT_EQ(panel.rowText(7), row.bases);
        for (const size_t col : {4, 14, 21, 28}) {
            EXPECT_EQ(row.equation.substr(col - 4, 4), "log ") << col;
            EXPECT_EQ(row.bases[col - 1], row.bases[3]) << col;
        }
    }
}

// The products of exactly 1, k of 1 or -1 (a drawn 0 included) and a solution that would show
// as 0 each draw the whole problem again. (The products 4^-2 * 2^4 and 9^-3 * 3^6 cannot be
// drawn: k = -2 keeps 4 away, k = -3 keeps 3 away.)
TEST_F(Modpr19Test, RejectedDrawsStartANewProblem)
{
    const std::vector<Draws> rejected = {
        {.m0 = 2, .b1 = 9, .b2 = 3, .k = -2},  // 9^-2 * 3^4
        {.m0 = 0, .b1 = 4, .b2 = 2, .k = -3},  // 4^-3 * 2^6
        {.m0 = 1, .b1 = 3, .b2 = 9, .k = -4},  // 3^-4 * 9^2
        {.m0 = 1, .b1 = 4, .b2 = 3, .k = 1},
        {.m0 = 1, .b1 = 4, .b2 = 3, .base = 7, .k = -1},
        {.m0 = 1, .b1 = 4, .b2 = 3, .k = 0},   // becomes 1
        {.m0 = 0, .c = 6, .b1 = 8, .b2 = 7, .k = 3}, // x about 1e-7, shown as 0
        {.m0 = 0, .c = 2, .b1 = 2, .b2 = 7, .k = 2}, // x about 4.2e-6, shown as 0
    };
    for (const Draws& d : rejected) {
        Start(26);
        Script(random, d);
        EXPECT_EQ(gen.Construct(), Step::NewProblem) << d.b1 << " " << d.k << " " << d.b2;
        EXPECT_TRUE(random.values.empty());
    }
    // The smallest shown solution, 0.00001, stands.
    Start(26);
    Script(random, {.m0 = 0, .c = 5, .b1 = 2, .b2 = 7, .k = 3});
    EXPECT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_DOUBLE_EQ(gen.x, 5.0 / 941191);
}

TEST_F(Modpr19Test, DistractorsFollowTheSizeAndKindOfX)
{
    struct Row {
        Draws draws;
        std::array<int, 3> offsets;
        double x;
        double unit;
        int fractionFlag;
        std::array<int, 3> usedOffsets;
        std::array<double, 3> choices; // 2-4 after the clash rounds
    };
    const std::vector<Row> rows = {
        // 2/35: unit 0.01, offsets with random halves.
        {kWorked, {-9, 3, 9}, 2.0 / 35, 0.01, 1, {-9, 3, 9},
         {0.01 * (2.0 / 35 - 8.5), 0.01 * (2.0 / 35 + 3.75), 0.01 * (2.0 / 35 + 10)}},
        // x = 1 (N moves an offset of 1 to its choice's number): whole offsets; the choice of
        // offset 0 moves by the bump value 6.
        {{.r = 3, .m0 = -2, .c = 3, .bump = 6, .b1 = 4, .b2 = 2, .k = 3}, {-4, 0, 1}, 1, 1, 0,
         {-4, 0, 4}, {-3, 7, 5}},
        // So does m0 = 0 (m = 3): x = 6 / (3^-2 * 2^6 - 1) = 54/55.
        {{.m0 = 0, .c = 6, .b1 = 3, .b2 = 2, .k = -2}, {1, 4, -3}, 54.0 / 55, 1, 1, {2, 4, -3},
         {54.0 / 55 + 2.5, 54.0 / 55 + 4.75, 54.0 / 55 - 2}},
        // x = 3 exactly, though 6^3 * 3^-4 - 1 in doubles gives 3.0000000000000004.
        {{.m0 = -2, .c = 5, .b1 = 6, .b2 = 3, .k = 3}, {1, -2, 5}, 3, 1, 0, {1, -2, 5},
         {4, 1, 8}},
        // The same with N set: the offset 1 becomes 2.
        {{.r = 3, .m0 = -2, .c = 5, .b1 = 6, .b2 = 3, .k = 3}, {1, -2, 5}, 3, 1, 0, {2, -2, 5},
         {5, 1, 8}},
        // -6.75: 100x is whole; negative x keeps the unit 1.
        {{.m0 = -1, .c = 6, .bump = 2, .b1 = 2, .b2 = 6, .k = 2}, {1, 3, -5}, -6.75, 1, 0,
         {1, 3, -5}, {-5.75, -3.75, -11.75}},
        // 5/941191 (below 10^-5): unit 10^-6; all three start within 0.01 of x and are moved
        // apart by the bump value 3, ending near 3, 6 and 9.
        {{.m0 = 0, .c = 5, .bump = 3, .b1 = 2, .b2 = 7, .k = 3}, {-5, 2, 7}, 5.0 / 941191, 1e-6,
         1, {-5, 2, 7},
         {1e-6 * (5.0 / 941191 - 4.5) + 3, 1e-6 * (5.0 / 941191 + 2.75) + 6,
          1e-6 * (5.0 / 941191 + 8) + 9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        Start(26);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        ScriptDistractors(random, row.offsets);
        gen.Statement();
        EXPECT_TRUE(random.values.empty());
        EXPECT_DOUBLE_EQ(gen.x, row.x);
        EXPECT_EQ(gen.choiceValues[1], gen.x);
        EXPECT_EQ(gen.correctIndex, row.x > 0 ? 1 : 5);
        EXPECT_DOUBLE_EQ(gen.unit, row.unit);
        EXPECT_EQ(gen.fractionFlag, row.fractionFlag);
        for (size_t i = 2; i <= 4; ++i) {
            EXPECT_EQ(gen.offset[i], row.usedOffsets[i - 2]) << i;
            EXPECT_NEAR(gen.choiceValues[i], row.choices[i - 2], 1e-12) << i;
        }
    }
}

TEST_F(Modpr19Test, HundredXIsWholeIsDecidedExactly)
{
    struct Row {
        Draws draws;
        bool whole;
    };
    const std::vector<Row> rows = {
        {{.m0 = -2, .c = 5, .b1 = 6, .b2 = 3, .k = 3}, true},  // 3
        {{.m0 = -1, .c = 2, .b1 = 7, .b2 = 3, .k = 2}, true},  // 0.45
        {{.m0 = -1, .c = 3, .b1 = 4, .b2 = 7, .k = 3}, true},  // 9.8
        {{.m0 = -1, .c = 3, .b1 = 3, .b2 = 5, .base = 6, .k = 3}, true}, // 37.5
        {{.m0 = -1, .c = 2, .b1 = 3, .b2 = 7, .k = 2}, true},  // -2.45
        {kWorked, false},                                       // 2/35
        {kNegative, false},                                     // -20000/4999
    };
    for (const Row& row : rows) {
        Start(26);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_EQ(gen.HundredXIsWhole(), row.whole) << gen.x;
    }
}

TEST_F(Modpr19Test, BoxesShowFiveDecimalsWithAZeroBeforeThePoint)
{
    Start(26);
    const std::vector<std::pair<double, std::string>> rows = {
        {2.0 / 35, "0.05714"},   {-20000.0 / 4999, "-4.0008"}, {-4.00080016, "-4.0008"},
        {1, "1"},                {0.000015, "2E-05"},           {-0.084428571, "-0.08443"},
        {12.999995, "13"},       {-6.75, "-6.75"},              {0.1005714, "0.10057"},
    };
    for (const auto& [value, text] : rows) {
        gen.choiceValues[2] = value;
        EXPECT_EQ(gen.ChoiceText(2), text) << value;
    }
}

// ---- Whole problems ----

class Modpr19FlowTest : public SeenProblemFlowTest {
protected:
    void ReadExplanation() override
    {
        for (int row = 1; row <= 43; ++row)
            explanation.push_back(window->expScrolling.rowText(row));
        while (!explanation.empty() && explanation.back().empty())
            explanation.pop_back();
        heading = HeadingPictureIs(4);
    }

    bool heading = false;
};

const std::string kHeading26 = std::string(11, ' ') + "PROBLEM TYPE 26";

// The Part's worked examples and edge cases as the student sees them in a test.
TEST_F(Modpr19FlowTest, ExamplesAsShownInATest)
{
    struct Row {
        Draws draws;
        std::array<int, 3> offsets;
        std::array<int, 3> order; // RandomDistinct(3, 4): the choices in boxes A-C
        Lines statement;
        Boxes5 boxes;
        std::string correct;
    };
    const std::vector<Row> rows = {
        {kWorked, {-9, 3, 9}, {3, 1, 4},
         {"Solve for x:", "log (x+2)=log x+2log 3+2log 2", "   5         5      5      5"},
         {"", "0.03807", "0.05714", "0.10057", "-0.08443", "None of the above"}, "B"},
        // No solution: box A shows x, -4.0008, and E is right.
        {kNegative, {-5, 2, 7}, {1, 2, 3},
         {"Solve for x:", "log (x+4)=log x-3log 2-4log 5", "   6         6      6      6"},
         {"", "-4.0008", "-8.5008", "-1.2508", "3.9992", "None of the above"}, "E"},
        // x = 1: whole-number distractors.
        {{.r = 3, .m0 = -2, .c = 3, .bump = 6, .b1 = 4, .b2 = 2, .base = 8, .k = 3},
         {-4, 0, 1}, {1, 2, 3},
         {"Solve for x:", "log (x+3)=log x+3log 4-4log 2", "   8         8      8      8"},
         {"", "1", "-3", "7", "5", "None of the above"}, "A"},
        // x = 3 exactly (the mend): whole offsets, not random halves.
        {{.m0 = -2, .c = 5, .b1 = 6, .b2 = 3, .base = 2, .k = 3}, {1, -2, 5}, {2, 3, 4},
         {"Solve for x:", "log (x+5)=log x+3log 6-4log 3", "   2         2      2      2"},
         {"", "4", "1", "8", "3", "None of the above"}, "D"},
        // Below 10^-5: the distractors end near the bump value's multiples.
        {{.m0 = 0, .c = 5, .bump = 3, .b1 = 2, .b2 = 7, .base = 4, .k = 3}, {-5, 2, 7},
         {4, 3, 2},
         {"Solve for x:", "log (x+5)=log x+3log 2+6log 7", "   4         4      4      4"},
         {"", "9.00001", "6", "3", "1E-05", "None of the above"}, "D"},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.statement[1]);
        random.values.clear();
        Script(random, row.draws);
        ScriptDistractors(random, row.offsets);
        Distinct(random, {row.order[0], row.order[1], row.order[2]}, 4);
        Lines shown;
        Boxes5 shownBoxes;
        LookThenClick(
            [&] {
                shown = window->LessonLines();
                shownBoxes = Boxes();
            },
            "C");
        gTestAnswerCount = 0;
        TestProblem(MODPR19::DoProblem, 26, ++number);
        EXPECT_TRUE(random.values.empty());
        Lines expected = row.statement;
        expected.insert(expected.begin(),
                        std::string(7, ' ') + "TEST PROBLEM NUMBER " + std::to_string(number));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(shownBoxes, row.boxes);
        EXPECT_EQ(gTestAnswerCount, 1);
        EXPECT_EQ(gTestGivenAnswers[1], "C");
        EXPECT_EQ(gTestCorrectAnswers[1], row.correct);
        EXPECT_EQ(gTestProblemTypes[1], "26");
    }
}

// Rejected draws are never shown: the problem after them is, in a test as in practice.
TEST_F(Modpr19FlowTest, RejectedProblemsAreNeverShown)
{
    Script(random, {.m0 = 2, .b1 = 9, .b2 = 3, .k = -2});
    Script(random, {.m0 = 1, .b1 = 4, .b2 = 3, .k = 0});
    Script(random, {.m0 = 0, .c = 6, .b1 = 8, .b2 = 7, .k = 3});
    Script(random, kWorked);
    ScriptDistractors(random, {-9, 3, 9});
    Distinct(random, {3, 1, 4}, 4);
    LookThenClick(
        [this] {
            EXPECT_EQ(window->LessonLines(),
                      (Lines{std::string(7, ' ') + "TEST PROBLEM NUMBER 2", "Solve for x:",
                             "log (x+2)=log x+2log 3+2log 2", "   5         5      5      5"}));
        },
        "B");
    TestProblem(MODPR19::DoProblem, 26, 2);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestCorrectAnswers[1], "B");
}

TEST_F(Modpr19FlowTest, WorkedExampleAndTheLawsOfLogarithms)
{
    Script(random, kWorked);
    ScriptDistractors(random, {-9, 3, 9});
    Distinct(random, {3, 1, 4}, 4);
    AnswerAndExplain("B");
    Practise(MODPR19::DoProblem, 26);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(statement, (Lines{kHeading26, "Solve for x:", "log (x+2)=log x+2log 3+2log 2",
                                "   5         5      5      5"}));
    EXPECT_EQ(boxes, (Boxes5{"", "0.03807", "0.05714", "0.10057", "-0.08443",
                             "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_TRUE(heading);
    // The page from row 2, each paragraph broken at the last blank within 37 columns; each base
    // stands one row below the blank after its "log".
    EXPECT_EQ(explanation, (Lines{
                               "",
                               "The problems in this section can be",
                               "solved by using the basic laws of",
                               "logarithms.  For all positive real",
                               "numbers b,c,q, and r and all real",
                               "numbers x, where b <> 1 and c <> 1,",
                               "these properties of logarithms hold",
                               "true:",
                               "",
                               "(1) log (q\xF8r) = log q + log r",
                               "       b           b       b",
                               "",
                               "(2) log (q/r) = log q - log r",
                               "       b           b       b",
                               "",
                               "          x",
                               "(3) log (q ) = xlog q",
                               "       b           b",
                               "",
                               "(4) log q = (log q) / (log b)",
                               "       b        c         c",
                               "",
                               "(5) log 1 = 0",
                               "       b",
                               "",
                               "(6) log b = 1",
                               "       b",
                               "",
                               "     (log q)",
                               "(7) b    b   = q",
                               "",
                               "Furthermore, logarithms with",
                               "different bases can often be",
                               "expressed as logarithms with the same",
                               "base when one base is equal to",
                               "another base raised to a power.",
                               "",
                               "For example:",
                               "",
                               "   if log 14 = x, then log 14 = 2x.",
                               "         9                3",
                           }));
}

// With box E right choice 1 is not held fixed: here it moves off choice 2's value. A retry shows
// the same statement and boxes (choice 1 as moved) and counts nothing again.
TEST_F(Modpr19FlowTest, RetryKeepsTheBoxes)
{
    // x = 6 / (1/9 - 1) = -6.75; choice 2 (offset 0) is -6.75 as well, so x moves by 2.
    Script(random, {.m0 = -1, .c = 6, .bump = 2, .b1 = 2, .b2 = 6, .base = 9, .k = 2});
    ScriptDistractors(random, {0, 3, -5});
    Distinct(random, {1, 2, 3}, 4);
    Lines first;
    Boxes5 firstBoxes;
    student.then([&](QWidget*) {
        first = window->LessonLines();
        firstBoxes = Boxes();
        gResponse = "B";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Incorrect);
        },
        1);
    student.then([&](QWidget*) {
        EXPECT_EQ(window->LessonLines(), first);
        EXPECT_EQ(Boxes(), firstBoxes);
        gResponse = "E";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Correct);
        },
        4);
    Practise(MODPR19::DoProblem, 26);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(first, (Lines{kHeading26, "Solve for x:", "log (x+6)=log x+2log 2-2log 6",
                            "   9         9      9      9"}));
    EXPECT_EQ(firstBoxes, (Boxes5{"", "-4.75", "-6.75", "-3.75", "-11.75", "None of the above"}));
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);
}

TEST_F(Modpr19FlowTest, ServesOnlyType26)
{
    EXPECT_THROW(Practise(MODPR19::DoProblem, 27), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

} // namespace
