// The generator template: its draws and answer rules, and the whole flow of a practice session
// and of a test problem, run with a small generator on recording surfaces.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "SmallGenerator.h"
#include "generators/functions/SATPR15.h"
#include "platform/Fonts.h"
#include "shell/ProblemTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using generators::ChoiceKind;
using generators::Step;
using testing_support::ProgramEnded;

namespace {

// ---- Steps that draw nothing ----

class TemplateStepsTest : public testing_support::SeamsTest {
protected:
    SmallGenerator gen;
};

// RandomInts(3, 11) takes three scripted values for its integers, then one for randomExtra and one
// for each of the three flips, seven draws in all. The expected integers match the whole part of
// value times range: 0.99 × 11 = 10.89 gives 10, and 0.5 × 11 = 5.5 gives 5. Those integers run
// from 0, not 1. The flips come out 1 for 0.7 and 0.6 and 0 for 0.1.
TEST_F(TemplateStepsTest, RandomIntsDrawsItsValuesThenFourMore)
{
    draws::Uniform(random, {0.0f, 0.99f, 0.5f, 0.25f, 0.7f, 0.1f, 0.6f});
    gen.RandomInts(3, 11);
    EXPECT_EQ(gen.randomInts[1], 0);
    EXPECT_EQ(gen.randomInts[2], 10);
    EXPECT_EQ(gen.randomInts[3], 5);
    EXPECT_FLOAT_EQ(static_cast<float>(gen.randomExtra), 0.25f);
    EXPECT_EQ(gen.randomFlip1, 1);
    EXPECT_EQ(gen.randomFlip2, 0);
    EXPECT_EQ(gen.randomFlip3, 1);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(random.draws, 7);
}

TEST_F(TemplateStepsTest, RandomDistinctDrawsAgainOnARepeat)
{
    // With four values the picks start at 1. 0.1 × 4 = 0.4 gives 1. The next 0.1 and the 0.15 give
    // 1 again and are drawn over. 0.9 gives 4, the last 0.1 repeats, and 0.5 gives 3. That uses
    // six draws for three picks.
    draws::Uniform(random, {0.1f, 0.1f, 0.15f, 0.9f, 0.1f, 0.5f});
    gen.RandomDistinct(3, 4);
    EXPECT_EQ(gen.distinctPicks[1], 1);
    EXPECT_EQ(gen.distinctPicks[2], 4); // 1 and 1 again were repeats
    EXPECT_EQ(gen.distinctPicks[3], 3);
    EXPECT_TRUE(random.values.empty());

    // Twenty values fit; more, or more picks than values, is the program's own error.
    gen.RandomInts(20, 3);
    // The integer store holds twenty values, so asking for 21 stops the program. Five distinct
    // picks from four values can never finish and stop it too.
    EXPECT_THROW(gen.RandomInts(21, 3), ProgramEnded);
    EXPECT_THROW(gen.RandomDistinct(5, 4), ProgramEnded);
}

TEST_F(TemplateStepsTest, UniformIntIsOneDrawOverTheWholeRange)
{
    // Each call uses exactly one draw, even for the single-value range (7, 7). The expected
    // results fit low plus the whole part of value times the count of values: 2 + ⌊0.9999 × 399⌋ =
    // 400 and 0 + ⌊0.5 × 2⌋ = 1. It is static, so no generator is needed to call it.
    draws::Uniform(random, {0.0f, 0.9999f, 0.5f, 0.3f});
    EXPECT_EQ(generators::GeneratorTemplate::UniformInt(2, 400), 2);
    EXPECT_EQ(generators::GeneratorTemplate::UniformInt(2, 400), 400);
    EXPECT_EQ(generators::GeneratorTemplate::UniformInt(0, 1), 1);
    EXPECT_EQ(generators::GeneratorTemplate::UniformInt(7, 7), 7);
    EXPECT_EQ(random.draws, 4);
    EXPECT_THROW(generators::GeneratorTemplate::UniformInt(3, 2), ProgramEnded);
}

TEST_F(TemplateStepsTest, InitProblemResetsTheProblem)
{
    // Command and correctLetter are set to non-default values first, so the reset is visible.
    gen.command = 3;
    gen.correctLetter = "C";
    gen.InitProblem();
    EXPECT_EQ(gen.command, 0);
    EXPECT_EQ(gen.correctLetter, " ");
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(gen.workLines[i], " ");
    EXPECT_EQ(gen.workLines[5], "+");
    EXPECT_EQ(gen.workLines[6], "+");
    for (size_t i = 1; i <= 10; ++i)
        EXPECT_EQ(gen.problemValues[i], 5);
    const std::array<std::string, 8> upper = {"", "A", "B", "C", "D", "E", "F", "O"};
    EXPECT_EQ(gen.letterTexts, upper);
    // The letter texts are rebuilt on each InitProblem call. The lowerCaseLetters flag takes
    // effect only at the next call.
    gen.lowerCaseLetters = 1;
    gen.InitProblem();
    const std::array<std::string, 8> lower = {"", "a", "b", "c", "d", "e", "f", "o"};
    EXPECT_EQ(gen.letterTexts, lower);
}

TEST_F(TemplateStepsTest, BoxOrderAndTheCorrectLetter)
{
    // A blank correctLetter is what makes OrderBoxes draw an order. The markers below skip the
    // draw.
    gen.correctLetter = " ";
    draws::Distinct(random, {3, 1, 4}, 4);
    gen.OrderBoxes();
    // The three picks fill boxes A-C, box D gets the one value not picked (2), and box E always
    // keeps choice 5.
    EXPECT_EQ(gen.boxChoice, (std::array<int, 6>{0, 3, 1, 4, 2, 5}));
    struct Case {
        int correctIndex;
        const char* letter;
    };
    // LetterOfCorrectChoice finds the box that holds correctIndex: choice 3 sits in box A, choice
    // 2 in box D, and choice 5 in box E.
    for (Case c : {Case{3, "A"}, Case{1, "B"}, Case{4, "C"}, Case{2, "D"}, Case{5, "E"}}) {
        gen.correctIndex = c.correctIndex;
        EXPECT_EQ(gen.LetterOfCorrectChoice(), c.letter) << c.correctIndex;
    }
    // "ALL" and "NONE" keep choices 1-5 in boxes A-E and draw nothing.
    for (const char* marker : {"ALL", "NONE"}) {
        gen.correctLetter = marker;
        const long before = random.draws;
        gen.OrderBoxes();
        EXPECT_EQ(gen.boxChoice, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(random.draws, before);
    }
}

TEST_F(TemplateStepsTest, NumericChoicesAreMovedApart)
{
    struct Case {
        std::array<double, 5> values; // choices 1-4
        int correctIndex;
        const char* marker;
        std::array<double, 5> separated;
    };
    // In the first case every 5 after the right one is bumped by 1 until it meets no earlier
    // value. The second 5 becomes 6. The fourth goes to 6, then 7, then 8, because it meets the 6
    // just moved. In the second case 2.005 becomes 3.005, which is within 0.01 of 3, then 4.005,
    // which is within 0.01 of 4, and ends at 5.005.
    const Case cases[] = {
        // Later comparisons see the moved value.
        {{0, 5, 5, 7, 5}, 1, " ", {0, 5, 6, 7, 8}},
        // Within 0.01 counts as equal; the right value stays.
        {{0, 2, 2.005, 3, 4}, 1, " ", {0, 2, 5.005, 3, 4}},
        // "E": the right value leaves boxes A-D and nothing equals it.
        {{0, 5, 6, 7, 8}, 1, "E", {0, 6, 9, 7, 8}},
        {{0, 0, 0, 0, 0}, 2, "E", {0, 4, 1, 3, 2}},
    };
    // Only choices 1-4 are refilled per case. correctIndex, the marker and bumpStep are set each
    // time so no case depends on the one before.
    for (const Case& c : cases) {
        for (size_t i = 1; i <= 4; ++i)
            gen.choiceValues[i] = c.values[i];
        gen.correctIndex = c.correctIndex;
        gen.correctLetter = c.marker;
        gen.bumpStep = 1;
        gen.SeparateNumericChoices();
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_DOUBLE_EQ(gen.choiceValues[i], c.separated[i]) << c.values[1] << " " << i;
    }
}

TEST_F(TemplateStepsTest, TextDuplicatesInAnyTwoPositions)
{
    // Only choices 1-4 are compared, so the same text in choices 4 and 5 is no repeat.
    gen.choiceTexts = {"", "a", "b", "c", "d", "d"}; // choice 5 does not count
    EXPECT_FALSE(gen.TextChoicesRepeat());
    // Every one of the six pairs among choices 1-4 is tried.
    for (size_t i = 1; i <= 4; ++i)
        for (size_t j = i + 1; j <= 4; ++j) {
            gen.choiceTexts = {"", "a", "b", "c", "d", ""};
            gen.choiceTexts[j] = gen.choiceTexts[i];
            EXPECT_TRUE(gen.TextChoicesRepeat()) << i << " " << j;
        }
}

// ---- The flow ----

class TemplateFlowTest : public GeneratorFlowTest {
protected:
    // Small() is a function-local static shared by every test. Without this reset, queued
    // problems, the drawn count and the flags from an earlier test would carry over.
    void SetUp() override
    {
        GeneratorFlowTest::SetUp();
        Small() = SmallGenerator{};
    }
    // Builds one queued problem. The default blank marker lets the template draw a box order.
    static SmallProblem Texts(std::array<std::string, 6> texts, int correctIndex,
                              std::string marker = " ")
    {
        SmallProblem p;
        p.texts = std::move(texts);
        p.correctIndex = correctIndex;
        p.marker = std::move(marker);
        return p;
    }
    // The letter of the box that shows this text.
    std::string LetterShowing(const std::string& text) const
    {
        // The box order is drawn, so tests find a choice by its text. 'A' + box − 1 maps boxes 1-5
        // to A-E. On a miss it records a failure and still returns "A" so the scripted flow can go
        // on.
        for (int box = 1; box <= 5; ++box)
            if (window->BoxText(box) == text)
                return std::string(1, static_cast<char>('A' + box - 1));
        ADD_FAILURE() << "no box shows " << text;
        return "A";
    }
    void ClickBoxShowing(const std::string& text)
    {
        // The step reads the boxes only when the answer is asked for. By then the order has been
        // drawn. The text is captured by value because the step runs later, inside Practise.
        student.then([this, text](QWidget*) { gResponse = LetterShowing(text); });
    }
    const display::FeedbackState& Feedback() const { return display::problemWindow().feedback; }
};

TEST_F(TemplateFlowTest, PracticeLoopJudgesCountsAndLeavesForThePracticeMenu)
{
    Small().queued = {Texts({"", "a", "b", "c", "d", ""}, 2),
                      Texts({"", "p", "q", "r", "s", ""}, 4)};
    // The right choice is 2 ("b"). Feedback option 2 then asks for a different problem.
    ClickBoxShowing("b");
    LookThenChoose(
        [this] {
            EXPECT_EQ(Feedback().verdict, display::FeedbackState::Verdict::Correct);
            EXPECT_EQ(display::problemWindow().lblPracticeResultsText,
                      " Practice Problems Attempted: 1  Correct: 1 ");
        },
        2);
    // The second problem's fifth text is empty, yet box E shows "None of the above". Its right
    // choice is 4, so E is judged wrong.
    LookThenClick(
        [this] {
            EXPECT_EQ(window->LessonLines().at(1), "Problem 2");
            EXPECT_EQ(window->BoxText(5), "None of the above");
            EXPECT_TRUE(BoxVisible(5));
        },
        "E");
    LookThenChoose(
        [this] { EXPECT_EQ(Feedback().verdict, display::FeedbackState::Verdict::Incorrect); }, 4);

    // gSeed is set beforehand so the test can see that the run overwrites it. Leaving by option 4
    // gives −1 here. Leaving by option 5 gives −3, and a test problem gives −2.
    gSeed = 7;
    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gProblemsAttempted, 2);
    EXPECT_EQ(gProblemsCorrect, 1);
    // Option 4 leaves without the main-menu flag. Option 5 sets it, as the retry test shows.
    EXPECT_EQ(gReturnToMainMenu, 0);
    EXPECT_EQ(gChoiceCount, 5);
    EXPECT_EQ(gAnswerMode, -1);
    EXPECT_EQ(gSeed, -1);
    EXPECT_EQ(Small().drawn, 2);
}

TEST_F(TemplateFlowTest, RetryShowsTheSameBoxesAndDoesNotCount)
{
    Small().queued = {Texts({"", "a", "b", "c", "d", ""}, 3)};
    std::array<std::string, 6> first;
    std::string right;
    long drawsBefore = 0;
    // The student first picks whichever of A and B does not hold "c", so the first answer is
    // certainly wrong.
    student.then([&](QWidget*) {
        first = Boxes();
        right = LetterShowing("c");
        gResponse = right == "A" ? "B" : "A"; // a wrong box
    });
    // The retry is chosen directly inside a step, so the draw count can be taken just before it.
    student.then([&](QWidget*) {
        drawsBefore = random.draws;
        display::ChooseFeedbackOption(1);
    });
    student.then([&](QWidget*) {
        EXPECT_EQ(Boxes(), first);
        EXPECT_EQ(window->LessonLines().at(1), "Problem 1");
        EXPECT_EQ(random.draws, drawsBefore) << "a retry draws no new box order";
        gResponse = right;
    });
    // The second answer is right, but the counts stay at one attempted, none correct. Only the
    // first answer to a problem is counted.
    LookThenChoose(
        [this] {
            EXPECT_EQ(Feedback().verdict, display::FeedbackState::Verdict::Correct);
            EXPECT_EQ(display::problemWindow().lblPracticeResultsText,
                      " Practice Problems Attempted: 1  Correct: 0 ");
        },
        5);

    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);
    EXPECT_EQ(gReturnToMainMenu, 1);
    EXPECT_EQ(gSeed, -3);
    EXPECT_EQ(Small().drawn, 1);
}

TEST_F(TemplateFlowTest, ExplanationAgainThenAnotherProblem)
{
    Small().queued = {Texts({"", "a", "b", "c", "d", ""}, 1),
                      Texts({"", "p", "q", "r", "s", ""}, 1)};
    // Option 3 asks for the explanation. The test then checks that asking for it again shows the
    // same text without drawing a new problem: drawn is still 1 there.
    Click("A");
    Choose(3);
    LookThenProceed([this] {
        EXPECT_EQ(window->LessonLines().at(0).find("EXPLANATION: PROBLEM TYPE 30") !=
                      std::string::npos,
                  true);
        EXPECT_EQ(window->ExplanationLines(), std::vector<std::string>{"Explained 1"});
        EXPECT_TRUE(display::problemWindow().picExpWindowScrolling.visible);
        EXPECT_TRUE(display::problemWindow().cmdProceedVisible);
    });
    // After an explanation, of the three options whose enabled flags are checked here, only the
    // second is enabled, and the information labels are hidden.
    LookThenChoose(
        [this] {
            EXPECT_FALSE(display::problemWindow().picExpWindowScrolling.visible);
            EXPECT_FALSE(Feedback().optionEnabled[0]);
            EXPECT_TRUE(Feedback().optionEnabled[1]);
            EXPECT_FALSE(Feedback().optionEnabled[2]);
            EXPECT_FALSE(Feedback().infoLabelsVisible);
        },
        3);
    LookThenProceed([this] {
        EXPECT_EQ(window->ExplanationLines(), std::vector<std::string>{"Explained 1"});
    });
    Choose(2);
    LookThenClick([this] { EXPECT_EQ(window->LessonLines().at(1), "Problem 2"); }, "B");
    Choose(4);

    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gProblemsAttempted, 2);
    EXPECT_EQ(gProblemsCorrect, 1);
    EXPECT_EQ(Small().drawn, 2);
}

// A generator can work on its explanation before the header clears the window and sets the
// explanation window up, each time the explanation is asked for.
TEST_F(TemplateFlowTest, BeforeExplanationHeaderRunsBeforeTheWindowIsSetUp)
{
    // The explanation is asked for twice. Both times the hook runs while the explanation window is
    // still hidden, so the header has not yet shown it.
    Click("A");
    Choose(3);
    Proceed();
    Choose(3);
    LookThenProceed([] {
        EXPECT_EQ(Small().explanationShownBeforeHeader, (std::vector<bool>{false, false}));
        EXPECT_TRUE(display::problemWindow().picExpWindowScrolling.visible);
    });
    Choose(4);
    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(Small().explanationShownBeforeHeader.size(), 2u);
}

TEST_F(TemplateFlowTest, PrintExplanationLinesPrintsTheWorkLines)
{
    // ExplanationBody fills workLines and explanationLineCount and returns PrintExplanationLines
    // instead of writing markup itself.
    Small().explainWithWorkLines = true;
    Click("A");
    Choose(3);
    LookThenProceed([this] {
        EXPECT_EQ(window->ExplanationLines(),
                  (std::vector<std::string>{"Line one of 1", "Line two"}));
        // An empty line first, then each line followed by an empty line: rows 3 and 5.
        EXPECT_EQ(window->expScrolling.rowText(3), "Line one of 1");
        EXPECT_EQ(window->expScrolling.rowText(5), "Line two");
    });
    Choose(4);
    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_TRUE(student.steps.empty());
}

TEST_F(TemplateFlowTest, MainMenuDuringTheAnswerWaitLeavesAtOnce)
{
    // The main-menu request is the first scripted step, answered while the problem waits for a
    // box. Nothing is counted and no verdict is given.
    ReturnToMainMenu();
    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gReturnToMainMenu, 1);
    EXPECT_EQ(gProblemsAttempted, 0);
    EXPECT_EQ(Feedback().verdict, display::FeedbackState::Verdict::None);
}

TEST_F(TemplateFlowTest, MainMenuDuringTheProceedWaitLeavesAtOnce)
{
    // Here the request comes at the wait after the explanation. The answer given before it is
    // already counted as attempted.
    Click("A");
    Choose(3);
    ReturnToMainMenu();
    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gReturnToMainMenu, 1);
    EXPECT_EQ(gProblemsAttempted, 1);
}

TEST_F(TemplateFlowTest, OneProblemInATest)
{
    Small().queued = {Texts({"", "a", "b", "c", "d", ""}, 2)};
    std::string right;
    LookThenClick(
        [&] {
            EXPECT_NE(window->LessonLines().at(0).find("TEST PROBLEM NUMBER 3"),
                      std::string::npos);
            right = LetterShowing("b");
        },
        "E");
    // The record count starts at 4. The answer lands in slot 5, which shows the slots are numbered
    // from 1 and the count rises before the write.
    gTestAnswerCount = 4;
    TestProblem(SmallDoProblem, SmallGenerator::kType, 3);
    EXPECT_TRUE(student.steps.empty()); // no feedback
    EXPECT_EQ(gTestAnswerCount, 5);
    EXPECT_EQ(gTestGivenAnswers[5], "E");
    EXPECT_EQ(gTestCorrectAnswers[5], right);
    // The problem type is recorded as text.
    EXPECT_EQ(gTestProblemTypes[5], "30");
    EXPECT_EQ(gProblemsAttempted, 0);
    EXPECT_EQ(gSeed, -2);
}

TEST_F(TemplateFlowTest, MainMenuDuringATestRecordsNothing)
{
    // Leaving during a test adds no record. Slot 1 stays empty.
    ReturnToMainMenu();
    TestProblem(SmallDoProblem, SmallGenerator::kType, 1);
    EXPECT_EQ(gTestAnswerCount, 0);
    EXPECT_EQ(gTestGivenAnswers[1], "");
    EXPECT_EQ(gReturnToMainMenu, 1);
}

TEST_F(TemplateFlowTest, AllKeepsTheChoicesInOrder)
{
    // With "ALL" the choices keep their order, so choice 3 is box C and choice 5 is box E. Box E
    // still reads "None of the above" rather than the fifth text.
    Small().queued = {Texts({"", "a", "b", "c", "d", "e"}, 3, "ALL"),
                      Texts({"", "a", "b", "c", "d", "e"}, 5, "ALL")};
    LookThenClick(
        [this] {
            EXPECT_EQ(Boxes(), (std::array<std::string, 6>{"", "a", "b", "c", "d",
                                                           "None of the above"}));
        },
        "C");
    // Two problems are queued, and each TestProblem call draws one of them in turn.
    Click("E");
    TestProblem(SmallDoProblem, SmallGenerator::kType, 1);
    TestProblem(SmallDoProblem, SmallGenerator::kType, 2);
    EXPECT_EQ(gTestCorrectAnswers[1], "C");
    EXPECT_EQ(gTestCorrectAnswers[2], "E");
}

TEST_F(TemplateFlowTest, NoneLaysOutEmptyBoxes)
{
    // With "NONE" all five boxes show but stay empty, and right choice 2 is box B because no order
    // is drawn.
    Small().queued = {Texts({"", "a", "b", "c", "c", ""}, 2, "NONE")};
    long drawsBefore = random.draws;
    LookThenClick(
        [&] {
            for (int box = 1; box <= 5; ++box) {
                EXPECT_TRUE(BoxVisible(box));
                EXPECT_EQ(window->BoxText(box), "") << box;
            }
            EXPECT_EQ(random.draws, drawsBefore) << "no box order is drawn";
        },
        "B");
    TestProblem(SmallDoProblem, SmallGenerator::kType, 1);
    EXPECT_EQ(gTestCorrectAnswers[1], "B"); // the equal texts are not checked
    EXPECT_EQ(Small().drawn, 1);
}

TEST_F(TemplateFlowTest, EMarksBoxEWithTextChoices)
{
    // With the "E" marker box E is the right answer whatever correctIndex says.
    Small().queued = {Texts({"", "a", "b", "c", "d", ""}, 1, "E")};
    Click("E");
    LookThenChoose(
        [this] { EXPECT_EQ(Feedback().verdict, display::FeedbackState::Verdict::Correct); }, 4);
    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_EQ(gProblemsCorrect, 1);
}

// Boxes that may not be shown draw a new problem before anything is shown, in a test as in
// practice: the right choice's own text repeated or two wrong ones equal; a text that runs past
// its box. (The boxes are 284 pixels wide inside and their texts start at x = 55, one 16-pixel
// cell a character: 13 characters end well inside, 16 run past the edge, raised or not.)
TEST_F(TemplateFlowTest, BoxesThatMayNotBeShownDrawANewProblemFirst)
{
    struct Case {
        const char* name;
        std::vector<SmallProblem> inATest;     // the last one is shown
        std::set<std::string> shown;           // its boxes A-D
        std::vector<SmallProblem> inPractice;  // the last one is shown
    };
    // Equal texts: the first problem repeats its right choice "b", and the second has two wrong
    // choices equal ("a"). Past its box: "(-104+28i)/(145)" is 16 characters, and 55 + 16 × 16 =
    // 311 passes the 284-pixel inside width. "(-10+28i)/(14)" is 14 characters, and 55 + 14 × 16 =
    // 279 stays inside.
    const Case cases[] = {
        {"equal texts",
         {Texts({"", "a", "b", "b", "d", ""}, 2), Texts({"", "a", "b", "c", "a", ""}, 2),
          Texts({"", "p", "q", "r", "s", ""}, 1)},
         {"p", "q", "r", "s"},
         {Texts({"", "a", "a", "c", "d", ""}, 1), Texts({"", "p", "q", "r", "s", ""}, 1)}},
        {"a text past its box",
         {Texts({"", "a", "b", "c", "(-104+28i)/(145)", ""}, 1),
          Texts({"", "a", "x^12345678901234^", "c", "d", ""}, 1),
          Texts({"", "p", "(-10+28i)/(14)", "r", "s", ""}, 1)},
         {"p", "(-10+28i)/(14)", "r", "s"},
         {Texts({"", "a", "b", "c", "(-104+28i)/(145)", ""}, 1),
          Texts({"", "p", "q", "r", "s", ""}, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the counters and the generator are reset for each.
        gTestAnswerCount = 0;
        gProblemsAttempted = 0;
        Small() = SmallGenerator{};
        Small().queued = {c.inATest.begin(), c.inATest.end()};
        const std::string lastInATest = "Problem " + std::to_string(c.inATest.size());
        LookThenClick(
            [&] {
                EXPECT_EQ(window->LessonLines().at(1), lastInATest);
                std::set<std::string> shown;
                for (int box = 1; box <= 4; ++box)
                    shown.insert(window->BoxText(box));
                EXPECT_EQ(shown, c.shown);
            },
            "A");
        TestProblem(SmallDoProblem, SmallGenerator::kType, 1);
        // Each turned-down problem is still drawn, so drawn equals the queue's length while only
        // one answer is recorded.
        EXPECT_EQ(Small().drawn, static_cast<int>(c.inATest.size()));
        EXPECT_EQ(gTestAnswerCount, 1);

        // In practice as well: the first problem the student answers is a whole one.
        Small() = SmallGenerator{};
        Small().queued = {c.inPractice.begin(), c.inPractice.end()};
        const std::string lastInPractice = "Problem " + std::to_string(c.inPractice.size());
        LookThenClick([&] { EXPECT_EQ(window->LessonLines().at(1), lastInPractice); }, "A");
        Choose(4);
        Practise(SmallDoProblem, SmallGenerator::kType);
        // The turned-down practice problem never counts as attempted.
        EXPECT_EQ(gProblemsAttempted, 1);
    }
}

TEST_F(TemplateFlowTest, NumericChoicesInTheirBoxes)
{
    // With numeric choices the values 5, 5, 7, 5 are moved apart before they are shown. The drawn
    // order is not known, so the boxes are compared as a set.
    Small().kind = ChoiceKind::Numeric;
    SmallProblem p;
    p.values = {0, 5, 5, 7, 5, 0};
    p.correctIndex = 1;
    Small().queued = {p};
    LookThenClick(
        [this] {
            std::set<std::string> shown;
            for (int box = 1; box <= 4; ++box)
                shown.insert(window->BoxText(box));
            EXPECT_EQ(shown, (std::set<std::string>{"5", "6", "7", "8"}));
        },
        "A");
    TestProblem(SmallDoProblem, SmallGenerator::kType, 1);

    // "E": the right value shows in no box; box E, in Times New Roman bold 16, is right.
    p.values = {0, -2.5, 6, 7, 8, 0};
    p.marker = "E";
    Small().queued = {p};
    LookThenClick(
        [this] {
            for (int box = 1; box <= 4; ++box)
                EXPECT_NE(window->BoxText(box), "-2.5") << box;
            EXPECT_EQ(window->BoxText(5), "None of the above");
            // The box's own font stays at 20 while its "None of the above" text is drawn at 16.
            // Both are checked.
            const auto texts = window->answer[5]->textCalls();
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back().fontPixelSize, platform::pointsToPixels(16));
            EXPECT_EQ(window->answer[5]->font().pixelSize(), platform::pointsToPixels(20));
        },
        "E");
    TestProblem(SmallDoProblem, SmallGenerator::kType, 2);
    EXPECT_EQ(gTestCorrectAnswers[2], "E");
    EXPECT_EQ(gTestGivenAnswers[2], "E");
}

TEST_F(TemplateFlowTest, TheCheckAfterTheRoundsCanDrawANewProblem)
{
    // The check sees the values the rounds leave (5, 6, 7, 8 for 5, 5, 7, 5), before anything
    // is printed; turning them down draws the next problem, in a test as in practice.
    Small().kind = ChoiceKind::Numeric;
    // Exactly one problem is turned down after the rounds. The second queued problem is the one
    // shown.
    Small().rejectAfterRounds = 1;
    SmallProblem p;
    p.values = {0, 5, 5, 7, 5, 0};
    SmallProblem q;
    q.values = {0, 1, 2, 3, 4, 0};
    Small().queued = {p, q};
    LookThenClick(
        [this] {
            EXPECT_EQ(window->LessonLines().at(1), "Problem 2");
            std::set<std::string> shown;
            for (int box = 1; box <= 4; ++box)
                shown.insert(window->BoxText(box));
            EXPECT_EQ(shown, (std::set<std::string>{"1", "2", "3", "4"}));
        },
        "A");
    TestProblem(SmallDoProblem, SmallGenerator::kType, 1);
    EXPECT_EQ(Small().drawn, 2);
    EXPECT_EQ(gTestAnswerCount, 1);
    ASSERT_EQ(Small().seenAfterRounds.size(), 2u);
    const auto& first = Small().seenAfterRounds[0];
    // Slot 0 of each recorded array is unused, so only boxes A-D are compared.
    EXPECT_EQ(std::multiset<double>(first.begin() + 1, first.end()),
              (std::multiset<double>{5, 6, 7, 8}));

    // A retry keeps the boxes and asks nothing.
    Small() = SmallGenerator{};
    Small().kind = ChoiceKind::Numeric;
    Small().queued = {q};
    Click("B");
    Choose(1);
    Click("A");
    Choose(4);
    Practise(SmallDoProblem, SmallGenerator::kType);
    EXPECT_TRUE(student.steps.empty());
    // Across a wrong answer, a retry and the right answer, the check ran once. The retry did not
    // consult it.
    EXPECT_EQ(Small().seenAfterRounds.size(), 1u);
}


TEST_F(TemplateFlowTest, AFourBoxTypeLeavesBoxEHidden)
{
    Small().boxes = 4;
    // With four boxes and "ALL", right choice 5 still records the letter E, though box E is hidden
    // and empty.
    Small().queued = {Texts({"", "a", "b", "c", "d", "e"}, 5, "ALL")};
    LookThenClick(
        [this] {
            EXPECT_FALSE(BoxVisible(5));
            EXPECT_EQ(window->BoxText(5), "");
            EXPECT_EQ(gChoiceCount, 4);
        },
        "A");
    TestProblem(SmallDoProblem, SmallGenerator::kType, 1);
    EXPECT_EQ(gTestCorrectAnswers[1], "E");
}

TEST_F(TemplateFlowTest, ATypeTheGeneratorDoesNotServeStopsTheProgram)
{
    // 31 is not in kServedTypes, so the generator refuses it and ends the program with the
    // internal-error message.
    gProblemType = 31;
    EXPECT_THROW(SmallDoProblem(), ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

TEST_F(TemplateFlowTest, EveryModuleRefusesATypeItDoesNotServeBeforeItDraws)
{
    // Modules are keyed by their DoProblem function, so a module serving several types is asked
    // only once.
    std::set<Generator> asked;
    for (const ProblemType& row : ProblemTypes()) {
        // SATPR15 checks no type (Satpr15FlowTest.ChecksNoProblemType).
        if (row.module.doProblem == SATPR15::DoProblem ||
            !asked.insert(row.module.doProblem).second)
            continue;
        const std::span<const int> served = row.module.servedTypes;
        // The smallest positive type the module does not serve is chosen. A module serving 1 and 2
        // would be asked for 3.
        int other = 1;
        while (std::find(served.begin(), served.end(), other) != served.end())
            ++other;
        SCOPED_TRACE(testing::Message() << "the module of type " << row.number << ", asked for "
                                        << other);
        const long drawsBefore = random.draws;
        student.messages.clear();
        EXPECT_THROW(Practise(row.module.doProblem, other), ProgramEnded);
        ASSERT_EQ(student.messages.size(), 1u);
        EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
        // The refusal comes before any random draw.
        EXPECT_EQ(random.draws, drawsBefore);
    }
    // 24 distinct modules are checked, not counting SATPR15, which is skipped before it is added.
    EXPECT_EQ(asked.size(), 24u);
}

} // namespace
