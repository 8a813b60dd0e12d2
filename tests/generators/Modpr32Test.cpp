// Type 24: the salesman's periods and the four questions as the student sees them, the choices
// and their duplicate rounds, the questions without an answer that are drawn again, every
// combination of draws, and whole problems with their explanation, retry and test record.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "generators/word_problems/MODPR32.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using draws::Below;
using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;
using BoxTexts = std::array<std::string, 6>;

namespace {

const std::string kBullet = "\xFD";
const std::string kHeading = std::string(11, ' ') + "PROBLEM TYPE 24";

// The draws of one problem, as the Part names them.
struct Draws {
    int question = 1;                  // RandomDistinct(1, 4)
    std::array<int, 3> picks{3, 5, 7}; // RandomDistinct(3, 9): the averages 10 (D + 1)
    int threePeriods = 1;              // Int(2 Rnd)
    std::array<int, 4> ints{1, 1, 1, 0}; // RandomInts(4, 4): days R + 2, increase 10 (R(4) + 1)
    int noneDraw = 3;                  // RandomDistinct(1, 7): 1 makes box E right
};

void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    Distinct(random, {d.question}, 4);
    Distinct(random, {d.picks[0], d.picks[1], d.picks[2]}, 9);
    random.values.push_back(Below(d.threePeriods, 2));
    Ints(random, {d.ints[0], d.ints[1], d.ints[2], d.ints[3]}, 4);
    Distinct(random, {d.noneDraw}, 7);
}

// The Part's examples. Question 2: 90 for 4 days and 130 (80 raised by 50) for 5 days state 110
// for all 9 days, so the last 5 days averaged (110 x 9 - 90 x 4) / 5 = 126.
const Draws kLastPeriod = {.question = 2, .picks = {8, 4, 7}, .threePeriods = 0,
                           .ints = {2, 1, 3, 0}};
// Question 3: 20 for 5 days and 90 for the rest state the plain mean 55 rounded down to 50:
// 5 + (50 - 20) x 5 / (90 - 50) = 8.75 days.
const Draws kDaysWorked = {.question = 3, .picks = {1, 5, 8}, .threePeriods = 0,
                           .ints = {3, 0, 1, 0}};
// Question 1: 40, 60 and 80 over 3 days each average 60, which averageSum / 3 equals too.
const Draws kWholePeriod = {.question = 1, .picks = {3, 5, 7}, .threePeriods = 1,
                            .ints = {1, 1, 1, 0}};

// The statement under the heading.
const Lines kLastPeriodLines = {
    "A magazine salesman had the following",
    "sales:",
    kBullet + " His average was 90 sales per day",
    "  during the first 4 days on the job.",
    kBullet + " His average was 110 sales per day",
    "  during the first 9 days on the job.",
    "What was his average sales for the",
    "last 5 days on the job?",
};

using Modpr32Test = GeneratorTest<MODPR32::Generator>;

// ---- Construction ----

TEST_F(Modpr32Test, DrawsInThePartsOrder)
{
    struct Row {
        Draws draws;
        std::array<int, 6> averages; // periodAverage 1-5 after the draws
        std::array<int, 5> days;     // periodDays 1-4
        int previousAverage;
    };
    const std::vector<Row> rows = {
        // Two periods: the second is 0 days at 0, and the first one comes before the last.
        {kLastPeriod, {0, 90, 0, 130, 110, 10}, {0, 4, 0, 5, 9}, 90},
        {kDaysWorked, {0, 20, 0, 90, 50, 10}, {0, 5, 0, 3, 8}, 20},
        {kWholePeriod, {0, 40, 60, 80, 60, 10}, {0, 3, 3, 3, 9}, 60},
        // A third average 10 away from the first is raised by 50: 40, 70, 50 become 40, 70,
        // 100, and (40 + 70 + 100) x 3 / 9 = 70 is the whole period's.
        {{.question = 1, .picks = {3, 6, 4}, .ints = {1, 1, 1, 3}},
         {0, 40, 70, 100, 70, 40}, {0, 3, 3, 3, 9}, 70},
        // 20 x 2 + 30 x 2 + 90 x 2 = 280 over 6 days: 46.7 rounds to 50; a half rounds up:
        // 20 x 3 + 90 x 3 over 6 is 55, stated as 60.
        {{.question = 4, .picks = {1, 2, 8}, .ints = {0, 0, 0, 2}},
         {0, 20, 30, 90, 50, 30}, {0, 2, 2, 2, 6}, 30},
        {{.question = 4, .picks = {1, 2, 8}, .threePeriods = 0, .ints = {1, 3, 1, 2}},
         {0, 20, 0, 90, 60, 30}, {0, 3, 0, 3, 6}, 20},
    };
    for (const Row& row : rows) {
        Start(24);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.questionKind, row.draws.question);
        EXPECT_EQ(gen.threePeriods, row.draws.threePeriods);
        EXPECT_EQ(gen.periodAverage, row.averages);
        EXPECT_EQ(gen.periodDays, row.days);
        EXPECT_EQ(gen.previousAverage, row.previousAverage);
        EXPECT_EQ(gen.bumpStep, 10);
        EXPECT_EQ(gen.correctLetter, " ");
    }
}

TEST_F(Modpr32Test, ChoicesOfEachQuestion)
{
    struct Row {
        Draws draws;
        std::array<double, 5> choices; // 1-4
        int correctIndex;
        int statedAverage; // periodAverage(4) as the question states it
        int lastAverage;   // periodAverage(3) after the question
    };
    const std::vector<Row> rows = {
        {kLastPeriod, {0, 1010.0 / 9, 126, 220.0 / 3, 45}, 2, 110, 130},
        // Question 3: days/3, (d1 + d2) / 2 and the whole average x days / averageSum.
        {kDaysWorked, {0, 370.0 / 110, 8.0 / 3, 8.75, 2.5}, 3, 50, 90},
        {kWholePeriod, {0, 60, 80, 60, 50}, 1, 60, 80},
        // Question 4 raises the second period's average with three periods: 60 + 30 = 90 for
        // the last 4 days; the right choice is choice 1.
        {{.question = 4, .picks = {3, 5, 7}, .ints = {1, 0, 2, 2}},
         {0, (120 + 120 + 360) / 9.0, (60 * 9 - 120 - 120) / 4.0, 190.0 / 3, 50}, 1, 60, 90},
        // and the first one's with two: 40 + 20 = 60 for the 4 days after the first 3.
        {{.question = 4, .picks = {3, 5, 7}, .threePeriods = 0, .ints = {1, 0, 2, 1}},
         {0, (120 + 240) / 7.0, (60 * 7 - 120) / 4.0, 100.0 / 3, 20}, 1, 60, 60},
        // Question 3 with three periods: 30, 50, 100 average 60; 2 + 2 days, then
        // (30 x 2 + 10 x 2) / 40 = 2 more days.
        {{.question = 3, .picks = {2, 4, 9}, .ints = {0, 0, 3, 0}},
         {0, (60 + 100 + 500) / 9.0 * 9 / 180, 3, 6, 2}, 3, 60, 100},
    };
    for (const Row& row : rows) {
        Start(24);
        Script(random, row.draws);
        gen.Construct();
        ASSERT_EQ(gen.CheckChoices(), std::nullopt);
        EXPECT_EQ(gen.correctIndex, row.correctIndex);
        EXPECT_EQ(gen.periodAverage[4], row.statedAverage);
        EXPECT_EQ(gen.periodAverage[3], row.lastAverage);
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_NEAR(gen.choiceValues[i], row.choices[i], 1e-9) << i;
        EXPECT_EQ(gen.correctLetter, " ");

        // The question's values stay as they are when they are set again (a retry).
        gen.command = 1;
        ASSERT_EQ(gen.CheckChoices(), std::nullopt);
        EXPECT_EQ(gen.periodAverage[4], row.statedAverage);
        EXPECT_EQ(gen.periodAverage[3], row.lastAverage);
    }

    // Box E is right when noneDraw is 1.
    Draws none = kLastPeriod;
    none.noneDraw = 1;
    Start(24);
    Script(random, none);
    gen.Construct();
    gen.CheckChoices();
    EXPECT_EQ(gen.correctLetter, "E");
}

// ---- Questions without an answer (drawn again) ----

TEST_F(Modpr32Test, QuestionsWithoutAnAnswerAreDrawnAgain)
{
    struct Row {
        std::string why;
        Draws draws;
    };
    const std::vector<Row> rows = {
        // 30, 90, 60: their mean 60 is the remaining days' average; any number of days fits.
        {"stated average equals the remaining days'",
         {.question = 3, .picks = {2, 8, 5}, .ints = {1, 1, 1, 0}}},
        // 20, 40, 50 over 2 and 2 days state 30: 30 x 4 = 20 x 2 + 40 x 2 leaves no days.
        {"no remaining days", {.question = 3, .picks = {1, 3, 4}, .ints = {0, 0, 0, 0}}},
        // With 3 days at 40 the first 5 days exceed 30 a day already: fewer than 5 days.
        {"fewer days than stated", {.question = 3, .picks = {1, 3, 4}, .ints = {0, 1, 0, 0}}},
        // 40, 80, 20 over 4, 5, 2 days: 600 / 11 is stated as 50, so the last 2 days sold
        // (550 - 160 - 400) / 2 = -5 a day.
        {"negative last average", {.question = 2, .picks = {3, 7, 1}, .ints = {2, 3, 0, 0}}},
        // 40, 60, 20 over 3, 4, 2 days: 400 / 9 is stated as 40, leaving 0 for the last 2 days.
        {"last average 0", {.question = 2, .picks = {3, 5, 1}, .ints = {1, 2, 0, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Start(24);
        Script(random, row.draws);
        gen.Construct();
        EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
        EXPECT_FALSE(gen.QuestionHasAnswer());
    }
}

// Every combination of the draws that decide the problem (noneDraw only moves the answer to box
// E): each question that is kept has its one answer, worked out here from what the statement
// says, and each one drawn again has none.
TEST_F(Modpr32Test, EveryCombinationHasAnAnswerOrIsDrawnAgain)
{
    std::array<int, 5> kept{}, redrawn{};
    for (int question = 1; question <= 4; ++question)
        for (int p1 = 1; p1 <= 9; ++p1)
            for (int p2 = 1; p2 <= 9; ++p2)
                for (int p3 = 1; p3 <= 9; ++p3) {
                    if (p1 == p2 || p2 == p3 || p1 == p3)
                        continue;
                    for (int three = 0; three <= 1; ++three)
                        // The increase is read by question 4 only.
                        for (int r = 0; r < (question == 4 ? 256 : 64); ++r) {
                            const Draws draws{question, {p1, p2, p3}, three,
                                              {r % 4, r / 4 % 4, r / 16 % 4, r / 64}, 2};
                            gen.InitProblem();
                            random.values.clear();
                            random.draws = 0;
                            Script(random, draws);
                            gen.Construct();
                            const std::optional<Step> jump = gen.CheckChoices();
                            ASSERT_TRUE(random.values.empty());

                            const auto& a = gen.periodAverage;
                            const auto& d = gen.periodDays;
                            const double known = a[1] * d[1] + a[2] * d[2]; // before the last
                            const double x = gen.choiceValues[static_cast<size_t>(
                                gen.correctIndex)];
                            // The statement's own relation for the asked value, and whether a
                            // value can meet it.
                            double error = 0;
                            bool answerable = true;
                            switch (question) {
                            case 1: error = x * d[4] - known - a[3] * d[3]; break;
                            case 2:
                                error = known + x * d[3] - a[4] * d[4];
                                answerable = a[4] * d[4] - known > 0;
                                break;
                            case 3: {
                                const int given = d[1] + d[2];
                                error = a[4] * x - known - a[3] * (x - given);
                                answerable = a[4] != a[3] &&
                                             (known - a[3] * given) / (a[4] - a[3]) > given;
                                break;
                            }
                            case 4:
                                error = x * d[4] - known - (gen.previousAverage + a[5]) * d[3];
                                break;
                            }
                            const auto q = static_cast<size_t>(question);
                            if (jump) {
                                ASSERT_EQ(*jump, Step::NewProblem);
                                ASSERT_FALSE(answerable)
                                    << question << ": " << p1 << p2 << p3 << " " << three << " "
                                    << r;
                                ++redrawn[q];
                                continue;
                            }
                            ASSERT_TRUE(answerable) << question << ": " << p1 << p2 << p3 << " "
                                                    << three << " " << r;
                            ASSERT_NEAR(error, 0, 1e-6) << question;
                            ASSERT_GT(x, 0);
                            if (question == 3) {
                                ASSERT_GT(x, d[1] + d[2]);
                            }
                            ++kept[q];
                        }
                }
    // Only questions 2 and 3 can be without an answer, and then only now and then.
    EXPECT_EQ(redrawn[1], 0);
    EXPECT_EQ(redrawn[4], 0);
    EXPECT_GT(redrawn[2], 0);
    EXPECT_GT(redrawn[3], 0);
    EXPECT_GT(kept[2], 100 * redrawn[2]);
    EXPECT_GT(kept[3], 5 * redrawn[3]);
    EXPECT_EQ(kept[1], 504 * 2 * 64);
    EXPECT_EQ(kept[4], 504 * 2 * 256);
}

// The guard after the duplicate rounds: boxes that show one value to two places, or a wrong box
// that shows the answer, are never printed.
TEST_F(Modpr32Test, BoxesThatShowOneValueDrawANewProblem)
{
    Start(24);
    Script(random, kLastPeriod);
    gen.Construct();
    gen.CheckChoices();
    gen.boxChoice = {0, 1, 2, 3, 4, 5};
    gen.SeparateNumericChoices();
    EXPECT_TRUE(gen.ChoicesStandAfterRounds());
    // A wrong 126.004 would show as 126.
    gen.choiceValues[3] = 126.004;
    EXPECT_FALSE(gen.ChoicesStandAfterRounds());
    // 45.001 and 45 both show 45.
    gen.choiceValues[3] = 45.001;
    EXPECT_FALSE(gen.ChoicesStandAfterRounds());
    gen.choiceValues[3] = 45.01;
    EXPECT_TRUE(gen.ChoicesStandAfterRounds());
    // With box E right, no box may show the answer.
    gen.correctLetter = "E";
    EXPECT_FALSE(gen.ChoicesStandAfterRounds());
    gen.choiceValues[2] = 136;
    EXPECT_TRUE(gen.ChoicesStandAfterRounds());
}

// ---- Whole problems ----

class Modpr32FlowTest : public GeneratorFlowTest {
protected:
    // Looks at the problem in a test, answering with box A.
    void Look(const Draws& draws, std::initializer_list<int> boxOrder)
    {
        Script(random, draws);
        Distinct(random, boxOrder, 4);
        LookThenClick(
            [this] {
                statement = window->LessonLines();
                boxes = Boxes();
            },
            "A");
        TestProblem(MODPR32::DoProblem, 24, 1);
        EXPECT_TRUE(random.values.empty());
        EXPECT_TRUE(student.steps.empty());
        correct = gTestCorrectAnswers[1];
        gTestAnswerCount = 0;
    }

    Lines statement;
    BoxTexts boxes;
    std::string correct;
};

TEST_F(Modpr32FlowTest, ThePartsExamplesAsTheStudentSeesThem)
{
    struct Row {
        std::string name;
        Draws draws;
        std::vector<int> boxOrder; // RandomDistinct(3, 4): the choices of boxes A-C
        Lines statement; // under the heading
        BoxTexts boxes;
        std::string correct;
    };
    Draws noneRight = kLastPeriod;
    noneRight.noneDraw = 1;
    const std::vector<Row> rows = {
        {"126", kLastPeriod, {1, 2, 3}, kLastPeriodLines,
         {"", "112.22", "126", "73.33", "45", "None of the above"}, "B"},
        // Box E: 126 moves to 136 before the boxes are filled.
        {"126 with box E right", noneRight, {1, 2, 3}, kLastPeriodLines,
         {"", "112.22", "136", "73.33", "45", "None of the above"}, "E"},
        {"8.75", kDaysWorked, {3, 1, 2},
         {"A magazine salesman had the following", "sales:",
          kBullet + " His average was 20 sales per day", "  during the first 5 days on the job.",
          kBullet + " His average was 90 sales per day", "  during the remaining days on the",
          "  job.", "How many days did he work if he", "averaged 50 sales per day during the",
          "entire period?"},
         {"", "8.75", "3.36", "2.67", "2.5", "None of the above"}, "A"},
        // averageSum / 3 = 60 is the right value as well: it is shown as 70.
        {"60 shown as 70", kWholePeriod, {4, 1, 2},
         {"A magazine salesman had the following", "sales:",
          kBullet + " His average was 40 sales per day", "  during the first 3 days on the job.",
          kBullet + " His average was 60 sales per day", "  during the next 3 days on the job.",
          kBullet + " His average was 80 sales per day", "  during the next 3 days on the job.",
          "What was his average sales per day for", "the entire period?"},
         {"", "50", "60", "80", "70", "None of the above"}, "B"},
        // The two kinds of question 4: the increase is on the last stated period.
        {"increase on the second period",
         {.question = 4, .picks = {3, 5, 7}, .ints = {1, 0, 2, 2}},
         {1, 2, 3},
         {"A magazine salesman had the following", "sales:",
          kBullet + " His average was 40 sales per day", "  during the first 3 days on the job.",
          kBullet + " His average was 60 sales per day", "  during the next 2 days on the job.",
          kBullet + " From then on he averaged 30 sales", "  more than that per day.",
          "What was his average sales during the", "first 9 days on the job?"},
         {"", "66.67", "75", "63.33", "50", "None of the above"}, "A"},
        {"increase on the first period",
         {.question = 4, .picks = {3, 5, 7}, .threePeriods = 0, .ints = {1, 0, 2, 1}},
         {2, 1, 4},
         {"A magazine salesman had the following", "sales:",
          kBullet + " His average was 40 sales per day", "  during the first 3 days on the job.",
          kBullet + " From then on he averaged 20 sales", "  more than that per day.",
          "What was his average sales during the", "first 7 days on the job?"},
         {"", "75", "51.43", "20", "33.33", "None of the above"}, "B"},
        // Question 1 with two periods: the last period's line says "next" too.
        {"whole period of two",
         {.question = 1, .picks = {3, 6, 4}, .threePeriods = 0, .ints = {0, 3, 1, 0}},
         {1, 2, 3},
         {"A magazine salesman had the following", "sales:",
          kBullet + " His average was 40 sales per day", "  during the first 2 days on the job.",
          kBullet + " His average was 100 sales per day", "  during the next 3 days on the job.",
          "What was his average sales per day for", "the entire period?"},
         {"", "76", "106.67", "46.67", "20", "None of the above"}, "A"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        random.values.clear();
        Script(random, row.draws);
        Distinct(random, {row.boxOrder[0], row.boxOrder[1], row.boxOrder[2]}, 4);
        LookThenClick(
            [this] {
                statement = window->LessonLines();
                boxes = Boxes();
            },
            "A");
        TestProblem(MODPR32::DoProblem, 24, 1);
        EXPECT_TRUE(random.values.empty());
        ASSERT_FALSE(statement.empty());
        EXPECT_EQ(statement[0], std::string(7, ' ') + "TEST PROBLEM NUMBER 1");
        EXPECT_EQ(Lines(statement.begin() + 1, statement.end()), row.statement);
        EXPECT_EQ(boxes, row.boxes);
        EXPECT_EQ(gTestCorrectAnswers[1], row.correct);
        gTestAnswerCount = 0;
    }
}

TEST_F(Modpr32FlowTest, TheFactsHangAtColumn3AndTheBulletIsTheGlyph)
{
    Look(kLastPeriod, {1, 2, 3});
    // The bullet is drawn as glyph 253 in the first column, its facts go on at column 3.
    const auto& lesson = window->lesson;
    const auto* bullet = lesson.cellAt(7, 1);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->text, "\xFD");
    EXPECT_EQ(lesson.rowText(8, 1, 9), "  during");
}

TEST_F(Modpr32FlowTest, QuestionsWithoutAnAnswerAreNeverShown)
{
    // Two problems without an answer (question 3 with its average equal to the remaining
    // days', question 2 whose last days would average -5), then the example of 126: only that
    // one is shown, in a test as in practice.
    const Draws equal = {.question = 3, .picks = {2, 8, 5}, .ints = {1, 1, 1, 0}};
    const Draws negative = {.question = 2, .picks = {3, 7, 1}, .ints = {2, 3, 0, 0}};
    Script(random, equal);
    Script(random, negative);
    Look(kLastPeriod, {1, 2, 3});
    EXPECT_EQ(Lines(statement.begin() + 1, statement.end()), kLastPeriodLines);
    EXPECT_EQ(correct, "B");

    Script(random, negative);
    Script(random, kLastPeriod);
    Distinct(random, {1, 2, 3}, 4);
    LookThenClick(
        [this] {
            Lines expected = kLastPeriodLines;
            expected.insert(expected.begin(), kHeading);
            EXPECT_EQ(window->LessonLines(), expected);
        },
        "B");
    Choose(4);
    Practise(MODPR32::DoProblem, 24);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 1);
}

TEST_F(Modpr32FlowTest, ExplanationIsTheWorkedExampleUnderItsHeading)
{
    Script(random, kDaysWorked);
    Distinct(random, {3, 1, 2}, 4);
    Click("B");
    Lines explanation;
    bool heading = false;
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Incorrect);
        },
        3);
    LookThenProceed([&] {
        explanation = window->ExplanationLines();
        heading = HeadingPictureIs(3);
    });
    Choose(4);
    Practise(MODPR32::DoProblem, 24);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(heading);
    // Wrapped at 37 columns; the worked lines keep their leading blanks.
    EXPECT_EQ(explanation, (Lines{
                               "Suppose the salesman averages $200",
                               "per week for the first 5 weeks.",
                               "Suppose he averages $250 per week for",
                               "the next 3 weeks.",
                               "Suppose he averages $260 per week for",
                               "the first 15 weeks.",
                               "Then what did he average during the",
                               "final 7 weeks of the period?",
                               "(15)(260) = (5)(200) + (3)(250) + 7x",
                               "   x = (3900-1000-750) / 7",
                               "     = 2150 / 7",
                               "     = 307.14",
                               "The salesman averaged $307.14 during",
                               "the final 7 weeks of the period.",
                           }));
}

TEST_F(Modpr32FlowTest, RetryKeepsTheBoxesAndATestRecordsType24)
{
    Script(random, kWholePeriod);
    Distinct(random, {4, 1, 2}, 4);
    BoxTexts first;
    Lines firstStatement;
    student.then([&](QWidget*) {
        first = Boxes();
        firstStatement = window->LessonLines();
        gResponse = "A";
    });
    Choose(1);
    student.then([&](QWidget*) {
        EXPECT_EQ(Boxes(), first);
        EXPECT_EQ(window->LessonLines(), firstStatement);
        gResponse = "B";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Correct);
        },
        4);
    Practise(MODPR32::DoProblem, 24);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    // The bumped 70 stays 70 on the retry.
    EXPECT_EQ(first, (BoxTexts{"", "50", "60", "80", "70", "None of the above"}));
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);

    Script(random, kDaysWorked);
    Distinct(random, {3, 1, 2}, 4);
    Click("C");
    TestProblem(MODPR32::DoProblem, 24, 6);
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "C");
    EXPECT_EQ(gTestCorrectAnswers[1], "A");
    EXPECT_EQ(gTestProblemTypes[1], "24");
    EXPECT_EQ(window->LessonLines().at(0), std::string(7, ' ') + "TEST PROBLEM NUMBER 6");
}

// The type's own check works the answer out from the statement alone.
TEST(Modpr32CheckTest, TheCheckWorksTheAnswerFromTheStatement)
{
    generators::ShownProblem shown;
    shown.type = 24;
    shown.lesson = kLastPeriodLines;
    shown.lesson.insert(shown.lesson.begin(), kHeading);
    shown.choiceCount = 5;
    shown.boxes = {"", "112.22", "126", "73.33", "45", "None of the above"};
    shown.correctLetter = "B";
    ASSERT_EQ(checkers::Check(shown), "");

    struct Row {
        std::string why;
        std::function<void(generators::ShownProblem&)> change;
    };
    const std::vector<Row> rows = {
        {"box E marked while B shows the answer", [](auto& p) { p.correctLetter = "E"; }},
        {"another box shows 126 too", [](auto& p) { p.boxes[4] = "126"; }},
        {"two boxes show one value", [](auto& p) { p.boxes[3] = "45.00"; }},
        {"more than two places", [](auto& p) { p.boxes[2] = "126.004"; }},
        // 100 for 9 days leaves (900 - 360) / 5 = 108 for the last 5.
        {"a stated average that makes B wrong",
         [](auto& p) { p.lesson[5] = kBullet + " His average was 100 sales per day"; }},
        // 30, 90 and the remaining days at 60 cannot average 60 over any number of days.
        {"a number of days that is not fixed",
         [](auto& p) {
             p.lesson = {kHeading,
                         "A magazine salesman had the following sales:",
                         kBullet + " His average was 30 sales per day during the first 3 days on "
                                   "the job.",
                         kBullet + " His average was 90 sales per day during the next 3 days on "
                                   "the job.",
                         kBullet + " His average was 60 sales per day during the remaining days "
                                   "on the job.",
                         "How many days did he work if he averaged 60 sales per day during the "
                         "entire period?"};
             p.boxes = {"", "6", "3", "2", "10", "None of the above"};
         }},
        // 40 for 4 days, 80 for 5 and 50 for all 11: the last 2 days would average -5.
        {"a last average below 0",
         [](auto& p) {
             p.lesson = {kHeading,
                         "A magazine salesman had the following sales:",
                         kBullet + " His average was 40 sales per day during the first 4 days on "
                                   "the job.",
                         kBullet + " His average was 80 sales per day during the next 5 days on "
                                   "the job.",
                         kBullet + " His average was 50 sales per day during the first 11 days "
                                   "on the job.",
                         "What was his average sales for the last 2 days on the job?"};
             p.boxes = {"", "-5", "3", "2", "10", "None of the above"};
             p.correctLetter = "A";
         }},
    };
    for (const Row& row : rows) {
        auto changed = shown;
        row.change(changed);
        EXPECT_NE(checkers::Check(changed), "") << row.why;
    }

    // Question 4 read the same way: 40 for 3 days, then 20 more a day; 360 / 7 = 51.43.
    shown.lesson = {kHeading, "A magazine salesman had the following sales:",
                    kBullet + " His average was 40 sales per day during the first 3 days on the "
                              "job.",
                    kBullet + " From then on he averaged 20 sales more than that per day.",
                    "What was his average sales during the first 7 days on the job?"};
    shown.boxes = {"", "75", "51.43", "20", "33.33", "None of the above"};
    EXPECT_EQ(checkers::Check(shown), "");
    shown.boxes[2] = "51.42";
    EXPECT_NE(checkers::Check(shown), "");
}

TEST_F(Modpr32FlowTest, ServesOnlyType24)
{
    EXPECT_THROW(Practise(MODPR32::DoProblem, 23), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

} // namespace
