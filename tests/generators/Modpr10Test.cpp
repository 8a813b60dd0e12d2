// Type 14: the polynomials and their texts, the statement in both forms, the choices, the
// boxes that would also make the statement true, and whole problems as the student meets them.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "generators/polynomials/MODPR10.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using draws::Below;
using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// The draws of one problem, as the Part names them.
struct Draws {
    int cPoly = 1;  // RandomDistinct(2, 3): D(1) and D(2)
    int cTerm2 = 3;
    int sign = 1;   // R(2): 0 " - C", 1 " + C"
    int form = 1;   // R(3) + 1
    int shown = 1;  // R(4): 1, or 0 for the second factor
    std::map<int, int> picks; // D(1)-D(13) of RandomDistinct(13, 19); the rest filled in
    int cTerm3 = 1; // Int(2 * Rnd) + 1
    int cTerm1 = 1;
    int choice4 = 0; // Int(15 * (D(9) - 10) * Rnd) for D(9) - 10 > 0, from this value
};

// The worked example: b = -3, a = 2, k = 4; choice 2 is -2, choice 4 (C in a factor) 8,
// choice 3 is choice 1 + 6, bumpStep 6, and "None of the above" is not right.
std::map<int, int> WorkedPicks()
{
    return {{1, 7}, {2, 12}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 14},
            {8, 8}, {9, 15}, {10, 18}, {11, 16}, {12, 9}, {13, 6}};
}

void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    Distinct(random, {d.cPoly, d.cTerm2}, 3);
    Ints(random, {0, d.sign, d.form - 1, d.shown, 0}, 2);
    // Unnamed picks take unused values from 19 down (so D(12) is no "None of the above").
    std::array<int, 14> picks{};
    std::set<int> used;
    for (const auto& [i, p] : d.picks)
        used.insert(p);
    int next = 19;
    for (int i = 1; i <= 13; ++i) {
        if (const auto it = d.picks.find(i); it != d.picks.end()) {
            picks[static_cast<size_t>(i)] = it->second;
            continue;
        }
        while (used.count(next))
            --next;
        picks[static_cast<size_t>(i)] = next;
        used.insert(next);
    }
    for (int i = 1; i <= 13; ++i)
        random.values.push_back(Below(picks[static_cast<size_t>(i)] - 1, 19));
    const int factor = 15 * (picks[9] - 10);
    random.values.push_back(Below(d.cTerm3 - 1, 2));
    random.values.push_back(Below(d.cTerm1 - 1, 2));
    random.values.push_back(factor > 0 ? Below(d.choice4, factor) : 0.5f);
}

using Modpr10Test = GeneratorTest<MODPR10::Generator>;

// The four C values of the worked example, in both forms.
TEST_F(Modpr10Test, WorkedExampleFourValuesOfC)
{
    struct Row {
        Draws draws;
        std::string built;     // the text of the polynomial that carries C, as built
        std::string statement; // the statement row, the raised 2 read as "2"
        int c;
    };
    const std::vector<Row> rows = {
        {{.cPoly = 1, .cTerm2 = 2, .sign = 1, .form = 1, .picks = WorkedPicks(), .cTerm1 = 1},
         "2x + C", "(2x+C) is a factor of (2x2+5x-12)", -3},
        {{.cPoly = 1, .cTerm2 = 2, .sign = 0, .form = 2, .picks = WorkedPicks(), .cTerm1 = 1},
         "2x - C", "(2x-C)\xF8(x+4)\xFF=\xFF(2x2+5x-12)", 3},
        {{.cPoly = 2, .cTerm2 = 3, .sign = 1, .form = 2, .picks = WorkedPicks(), .choice4 = 22},
         " + Cx\x91 + 5x - 12", "(2x-3)\xF8(x+4)\xFF=\xFF(Cx2+5x-12)", 2},
        {{.cPoly = 2, .cTerm2 = 3, .sign = 0, .form = 1, .shown = 0, .picks = WorkedPicks(),
          .choice4 = 22},
         " - Cx\x91 + 5x - 12", "(x+4) is a factor of (-Cx2+5x-12)", -2},
        {{.cPoly = 2, .cTerm2 = 3, .sign = 1, .form = 1, .shown = 1, .picks = WorkedPicks(),
          .choice4 = 22},
         " + Cx\x91 + 5x - 12", "(2x-3) is a factor of (Cx2+5x-12)", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.statement);
        Start(14);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.polyText[static_cast<size_t>(gen.carrierPoly)], row.built);
        EXPECT_EQ(gen.choiceValues[1], row.c);
        EXPECT_EQ(gen.choiceValues[2], -2);
        EXPECT_EQ(gen.choiceValues[3], row.c + 6);
        EXPECT_EQ(gen.choiceValues[4], row.draws.cPoly == 2 ? 22 : 8);
        EXPECT_EQ(gen.bumpStep, 6);
        EXPECT_EQ(gen.correctLetter, "");
        // The product is worked out with the true coefficients, C or no C.
        EXPECT_EQ(gen.coefMatrix[2], (std::array<int, 6>{0, -12, 5, 2, 0, 0}));

        panel.clear();
        gen.Statement();
        EXPECT_EQ(panel.rowText(4), "Find C such that:");
        EXPECT_EQ(panel.rowText(5), "");
        EXPECT_EQ(panel.rowText(6), row.statement);
        // The 2 after the x of x squared is raised: drawn smaller than the x.
        const size_t two = row.statement.find("x2") + 1;
        const auto* x = panel.cellAt(6, static_cast<double>(two));
        const auto* raised = panel.cellAt(6, static_cast<double>(two + 1));
        ASSERT_TRUE(x && raised);
        EXPECT_EQ(raised->text, "2");
        EXPECT_LT(raised->fontPixelSize, x->fontPixelSize);
    }
}

// The edge cases of the texts: a or b 0, no x term, coefficients 1 and -1, k from D(10).
TEST_F(Modpr10Test, PolynomialTexts)
{
    struct Row {
        Draws draws;
        std::string statement;
        int c;
    };
    const std::vector<Row> rows = {
        // a = 0: the first factor is a constant, the product has no x squared.
        {{.cPoly = 3, .cTerm2 = 1, .form = 2, .picks = {{1, 15}, {2, 10}, {7, 13}}, .cTerm3 = 1},
         "(5)\xF8(x+C)\xFF=\xFF(5x+15)", 3},
        {{.cPoly = 1, .cTerm2 = 3, .sign = 0, .form = 1, .picks = {{1, 6}, {2, 10}, {7, 13}},
          .cTerm1 = 1},
         "(-C) is a factor of (-4x-12)", 4},
        // C in a term whose coefficient is 0 still shows, and C is 0.
        {{.cPoly = 1, .cTerm2 = 3, .form = 1, .picks = {{1, 15}, {2, 10}, {7, 13}}, .cTerm1 = 2},
         "(Cx+5) is a factor of (5x+15)", 0},
        {{.cPoly = 2, .cTerm2 = 3, .sign = 0, .form = 2, .picks = {{1, 15}, {2, 10}, {7, 13}}},
         "(5)\xF8(x+3)\xFF=\xFF(-Cx2+5x+15)", 0},
        // b = 0: the first factor is its x term alone; the product has no constant.
        {{.cPoly = 3, .cTerm2 = 1, .form = 2, .picks = {{1, 10}, {2, 13}, {7, 14}}, .cTerm3 = 1},
         "(3x)\xF8(x+C)\xFF=\xFF(3x2+12x)", 4},
        {{.cPoly = 2, .cTerm2 = 1, .form = 1, .shown = 0, .picks = {{1, 10}, {2, 9}, {7, 14}}},
         "(x+4) is a factor of (-x2-4x+C)", 0},
        {{.cPoly = 3, .cTerm2 = 1, .form = 1, .picks = {{1, 10}, {2, 9}, {7, 14}}, .cTerm3 = 2},
         "(Cx+4) is a factor of (-x2-4x)", 1},
        // ak + b = 0: no x term in the product.
        {{.cPoly = 3, .cTerm2 = 1, .sign = 0, .form = 2, .picks = {{1, 4}, {2, 12}, {7, 13}},
          .cTerm3 = 1},
         "(2x-6)\xF8(x-C)\xFF=\xFF(2x2-18)", -3},
        // Coefficients 1 and -1 of x and x squared have no digit; a constant 1 has.
        {{.cPoly = 3, .cTerm2 = 1, .form = 2, .picks = {{1, 14}, {2, 9}, {7, 11}}, .cTerm3 = 2},
         "(-x+4)\xF8(Cx+1)\xFF=\xFF(-x2+3x+4)", 1},
        // D(7) = 10 takes D(10): k = 5.
        {{.cPoly = 2, .cTerm2 = 1, .form = 2, .picks = {{1, 11}, {2, 12}, {7, 10}, {10, 15}}},
         "(2x+1)\xF8(x+5)\xFF=\xFF(2x2+11x+C)", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.statement);
        Start(14);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.choiceValues[1], row.c);
        panel.clear();
        gen.Statement();
        EXPECT_EQ(panel.rowText(6), row.statement);
        // The shown polynomials begin with neither a blank nor a plus sign.
        for (size_t n = 1; n <= 3; ++n) {
            ASSERT_FALSE(gen.polyText[n].empty());
            EXPECT_NE(gen.polyText[n][0], ' ');
            EXPECT_NE(gen.polyText[n][0], '+');
        }
    }
}

TEST_F(Modpr10Test, ZeroDistractorsAreReplacedOnTheFirstShowingOnly)
{
    // Choice 3 = -3 + 13 - 10 = 0 becomes 3; choice 2 = 4 - 10 = -bumpStep becomes 2.
    auto picks = WorkedPicks();
    picks[6] = 5;
    picks[8] = 4;
    picks[11] = 13;
    Start(14);
    Script(random, {.cPoly = 1, .cTerm2 = 2, .sign = 1, .form = 1, .picks = picks, .cTerm1 = 1});
    gen.Construct();
    EXPECT_EQ(gen.choiceValues[2], -6);
    EXPECT_EQ(gen.choiceValues[3], 0);
    gen.Statement();
    EXPECT_EQ(gen.choiceValues[2], 2);
    EXPECT_EQ(gen.choiceValues[3], 3);

    // C = k = 3 in x + C: choice 3 = 3 + 7 - 10 = 0 becomes 9.
    picks = {{1, 8}, {2, 12}, {3, 1}, {4, 2}, {5, 3}, {6, 5}, {7, 13},
             {8, 4}, {9, 15}, {10, 18}, {11, 7}, {12, 9}, {13, 6}};
    Start(14);
    Script(random, {.cPoly = 3, .cTerm2 = 1, .sign = 1, .form = 2, .picks = picks, .cTerm3 = 1});
    gen.Construct();
    EXPECT_EQ(gen.choiceValues[1], 3);
    EXPECT_EQ(gen.choiceValues[3], 0);
    gen.Statement();
    EXPECT_EQ(gen.choiceValues[3], 9);

    // A retry shows the values as they were, also a 0 that the duplicate rounds made.
    gen.choiceValues[2] = 0;
    gen.command = 1;
    gen.Statement();
    EXPECT_EQ(gen.choiceValues[2], 0);
}

TEST_F(Modpr10Test, TheStatementHoldsForTheValuesItShould)
{
    struct Row {
        Draws draws;
        std::set<int> holding; // of -20 to 20
    };
    const std::vector<Row> rows = {
        // (2x+C) divides 2x^2+5x-12 for C = -3; 2x+8 leaves the quotient x - 3/2.
        {{.cPoly = 1, .cTerm2 = 2, .form = 1, .picks = WorkedPicks(), .cTerm1 = 1}, {-3}},
        // (x+C) divides x^2-3x-10 = (x-5)(x+2) for both constants.
        {{.cPoly = 3, .cTerm2 = 1, .form = 1, .picks = {{1, 12}, {2, 11}, {7, 5}}, .cTerm3 = 1},
         {-5, 2}},
        // (Cx) divides 8x^2+40x for every divisor of 8; (0x) divides nothing.
        {{.cPoly = 1, .cTerm2 = 3, .form = 1, .picks = {{1, 10}, {2, 18}, {7, 15}}, .cTerm1 = 2},
         {-8, -4, -2, -1, 1, 2, 4, 8}},
        // (-7) divides -Cx^2-7x+42 for C a multiple of 7.
        {{.cPoly = 2, .cTerm2 = 3, .sign = 0, .form = 1, .shown = 1,
          .picks = {{1, 3}, {2, 10}, {7, 4}}},
         {-14, -7, 0, 7, 14}},
        // The product form has one value.
        {{.cPoly = 3, .cTerm2 = 1, .form = 2, .picks = {{1, 12}, {2, 11}, {7, 5}}, .cTerm3 = 1},
         {-5}},
        {{.cPoly = 2, .cTerm2 = 3, .sign = 0, .form = 2, .picks = WorkedPicks()}, {-2}},
    };
    for (const Row& row : rows) {
        Start(14);
        Script(random, row.draws);
        gen.Construct();
        std::set<int> holding;
        for (int c = -20; c <= 20; ++c)
            if (gen.StatementHolds(c))
                holding.insert(c);
        EXPECT_EQ(holding, row.holding) << gen.polyText[static_cast<size_t>(gen.cPoly)];
        EXPECT_TRUE(holding.count(static_cast<int>(gen.choiceValues[1])));
    }
}

// ---- Whole problems ----

using Modpr10FlowTest = SeenProblemFlowTest;

const Draws kWorkedFactorForm = {
    .cPoly = 1, .cTerm2 = 2, .sign = 1, .form = 1, .picks = WorkedPicks(), .cTerm1 = 1};

TEST_F(Modpr10FlowTest, WorkedExampleAsTheStudentSeesIt)
{
    Script(random, kWorkedFactorForm);
    Distinct(random, {3, 1, 4}, 4); // boxes A-D: choices 3, 1, 4, 2
    AnswerAndExplain("B");
    Practise(MODPR10::DoProblem, 14);
    EXPECT_TRUE(student.steps.empty());

    EXPECT_EQ(statement, (Lines{std::string(11, ' ') + "PROBLEM TYPE 14", "Find C such that:",
                                "(2x+C) is a factor of (2x2+5x-12)"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "3", "-3", "8", "-2", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // A line that goes on breaks at the last blank within 37 columns; the lettered items go on
    // 5 blanks in.
    EXPECT_EQ(explanation, (Lines{
                               "There are many methods of solving",
                               "these types of problems.  The",
                               "student is encouraged to try to use",
                               "each of the different methods.",
                               "1) Determining C such that one",
                               "   polynomial is a factor of another.",
                               "  A) Substitute given answers for C",
                               "     and use long division to",
                               "     determine if the lower degree",
                               "     polynomial is a factor of the",
                               "     higher.",
                               "  B) Determine the other factor of",
                               "     the higher degree polynomial,",
                               "     which is not given in the",
                               "     problem.  One can then",
                               "     determine C so that the product",
                               "     of the two lower degree",
                               "     polynomials is the higher",
                               "     degree polynomial.",
                               "  C) If one polynomial is linear,",
                               "     synthetic division may be used",
                               "     to see if the linear polynomial",
                               "     is a factor of the other",
                               "     polynomial by substituting for",
                               "     C.",
                               "  D) If one polynomial is linear,",
                               "     one could substitute for C and",
                               "     see if the  opposite of the",
                               "     constant term in the linear",
                               "     polynomial is a zero.",
                               "2) Determining C such that the",
                               "   product of two polynomials is a",
                               "   third.",
                               "  A) Determine C by writing an",
                               "     equation with C that sets the",
                               "     addition of products needed to",
                               "     generate terms in the higher",
                               "     degree polynomial equal to the",
                               "     appropriate coefficient of the",
                               "     larger-degree polynomial.",
                               "  B) Substitute for C and multiply",
                               "     the two lesser-degree",
                               "     polynomials together.",
                           }));
    EXPECT_TRUE(HeadingPictureIs(4));
}

TEST_F(Modpr10FlowTest, ProductFormNoneOfTheAbove)
{
    // -Cx^2 + 5x - 12 with C = -2. Choice 2 (-2) moves by bumpStep 6 past choice 3 (4) to 10;
    // then C itself moves to 4 and choice 3 on past it and choice 2 to 16: no box shows -2.
    Draws d{.cPoly = 2, .cTerm2 = 3, .sign = 0, .form = 2, .picks = WorkedPicks(), .choice4 = 22};
    d.picks[4] = 5;
    d.picks[12] = 2;
    Script(random, d);
    Distinct(random, {1, 2, 3}, 4);
    AnswerAndExplain("E");
    Practise(MODPR10::DoProblem, 14);
    EXPECT_EQ(statement.at(2), "(2x-3)\xF8(x+4)\xFF=\xFF(-Cx2+5x-12)");
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "4", "10", "16", "22", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
}

// The mend: in the factor form a wrong box can make the statement true as well; such a problem
// is never shown, in a test as in practice, nor one with "None of the above" right.
TEST_F(Modpr10FlowTest, AnotherBoxThatAlsoHoldsDrawsANewProblem)
{
    // (x+C) is a factor of x^2-3x-10 for C = -5 and for C = 2, and choice 3 is 2.
    const std::map<int, int> twoRoots = {{1, 12}, {2, 11}, {3, 1}, {4, 6}, {5, 7},
                                         {6, 4}, {7, 5}, {8, 3}, {9, 8}, {10, 19},
                                         {11, 17}, {12, 9}, {13, 13}};
    Draws first{.cPoly = 3, .cTerm2 = 1, .form = 1, .picks = twoRoots, .cTerm3 = 1};
    auto noneRight = first;
    noneRight.picks[12] = 2; // "None of the above": -5 moves to 8, and box 2 still holds

    for (const Draws& rejected : {first, noneRight}) {
        random.values.clear();
        Script(random, rejected);
        Distinct(random, {1, 2, 3}, 4);
        Script(random, kWorkedFactorForm);
        Distinct(random, {3, 1, 4}, 4);
        LookThenClick(
            [this] {
                EXPECT_EQ(window->LessonLines().at(2), "(2x+C) is a factor of (2x2+5x-12)");
                EXPECT_EQ(Boxes(), (std::array<std::string, 6>{"", "3", "-3", "8", "-2",
                                                              "None of the above"}));
            },
            "A");
        TestProblem(MODPR10::DoProblem, 14, 1);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gTestAnswerCount, 1);
        EXPECT_EQ(gTestCorrectAnswers[1], "B");
        gTestAnswerCount = 0;
    }

    // What the first problem would have shown: boxes -5, -7, 2, 9 with box A right.
    MODPR10::Generator gen;
    gen.problemType = 14;
    random.values.clear();
    Script(random, first);
    gen.Construct();
    gen.Statement();
    gen.boxChoice = {0, 1, 2, 3, 4, 5};
    gen.SeparateNumericChoices();
    EXPECT_EQ(gen.polyText[3], "x + C");
    EXPECT_EQ(gen.choiceValues[3], 2);
    EXPECT_TRUE(gen.StatementHolds(2));
    EXPECT_FALSE(gen.ChoicesStandAfterRounds());
    gen.choiceValues[3] = 3;
    EXPECT_TRUE(gen.ChoicesStandAfterRounds());
}

TEST_F(Modpr10FlowTest, RetryKeepsTheBoxesAndATestRecordsType14)
{
    // (2x-3)(x-C) = 2x^2+9x-18, C = -6, bumpStep 3. Choices 2 and 3 are -6 as well: choice 2
    // moves to -3, choice 3 to -3 and on to 0, which a retry keeps.
    const std::map<int, int> picks = {{1, 7}, {2, 12}, {3, 1}, {4, 2}, {5, 5}, {6, 6}, {7, 16},
                                      {8, 4}, {9, 15}, {10, 19}, {11, 10}, {12, 9}, {13, 3}};
    Script(random, {.cPoly = 3, .cTerm2 = 1, .sign = 0, .form = 2, .picks = picks, .cTerm3 = 1});
    Distinct(random, {1, 2, 3}, 4);
    std::array<std::string, 6> first;
    std::vector<std::string> firstStatement;
    student.then([&](QWidget*) {
        first = Boxes();
        firstStatement = window->LessonLines();
        gResponse = "B";
    });
    Choose(1);
    student.then([&](QWidget*) {
        EXPECT_EQ(Boxes(), first);
        EXPECT_EQ(window->LessonLines(), firstStatement);
        gResponse = "A";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Correct);
        },
        4);
    Practise(MODPR10::DoProblem, 14);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(firstStatement.at(2), "(2x-3)\xF8(x-C)\xFF=\xFF(2x2+9x-18)");
    EXPECT_EQ(first, (std::array<std::string, 6>{"", "-6", "-3", "0", "9", "None of the above"}));
    EXPECT_EQ(gProblemsAttempted, 1);

    // In a test: one problem, recorded with the type's digits.
    Script(random, kWorkedFactorForm);
    Distinct(random, {3, 1, 4}, 4);
    Click("C");
    TestProblem(MODPR10::DoProblem, 14, 4);
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "C");
    EXPECT_EQ(gTestCorrectAnswers[1], "B");
    EXPECT_EQ(gTestProblemTypes[1], "14");
    EXPECT_EQ(window->LessonLines().at(0), std::string(7, ' ') + "TEST PROBLEM NUMBER 4");
}

TEST_F(Modpr10FlowTest, ServesOnlyType14)
{
    EXPECT_THROW(Practise(MODPR10::DoProblem, 15), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

} // namespace
