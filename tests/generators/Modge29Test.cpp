// Type 15: the figures and measures drawn, the statement, the choices in their two number forms,
// the module's own draws and box order, and whole problems as the student meets them.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "generators/word_problems/MODGE29.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using draws::Below;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// The draws of one problem, as the Part names them.
struct Draws {
    int shape = 1; // 1 sphere, 2 cube, 3 square, 4 circle, 5 pentagon
    int k = 5;     // givenRatio: R(1) + 1
    int given = 1; // givenDim, askedDim
    int asked = 3;
    int order = 0; // the first coin
};

int MeasureCount(int shape) { return shape <= 2 ? 3 : 2; }

// One draw of the module's pool routine giving these picks: each is found at its position in
// the pool of what is left, and that position is drawn.
void Pool(testing_support::ScriptedRandom& random, std::initializer_list<int> picks, int range)
{
    std::vector<int> pool;
    for (int v = 1; v <= range; ++v)
        pool.push_back(v);
    for (int p : picks) {
        const auto at = std::find(pool.begin(), pool.end(), p);
        ASSERT_NE(at, pool.end()) << p;
        random.values.push_back(
            Below(static_cast<int>(at - pool.begin()), static_cast<int>(pool.size())));
        pool.erase(at);
    }
}

void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    Pool(random, {d.shape}, 5);
    // R(1), then three coins and no further value.
    random.values.push_back(Below(d.k - 1, 9));
    random.values.push_back(Below(d.order, 2));
    random.values.push_back(Below(1, 2));
    random.values.push_back(Below(0, 2));
    Pool(random, {d.given, d.asked}, MeasureCount(d.shape));
}

using Modge29Test = GeneratorTest<MODGE29::Generator>;

TEST_F(Modge29Test, ThePoolDrawsOnePositionAPick)
{
    Start(15);
    // Positions 2, 2, 1, 1 of the pools 1234, 134, 14, 4.
    random.values = {Below(1, 4), Below(1, 3), Below(0, 2), Below(0, 1)};
    gen.RandomDistinctFromPool(4, 4);
    EXPECT_EQ(random.draws, 4);
    EXPECT_EQ((std::vector<int>{gen.distinctPicks[1], gen.distinctPicks[2], gen.distinctPicks[3],
                                gen.distinctPicks[4]}),
              (std::vector<int>{2, 3, 1, 4}));

    // Whole numbers, then exactly three coins; the first coin is the order.
    random.values = {Below(6, 9), Below(1, 2), Below(0, 2), Below(1, 2), 0.99f};
    gen.RandomIntsThenCoins(1, 9);
    EXPECT_EQ(random.draws, 8);
    EXPECT_EQ(gen.randomInts[1], 6);
    EXPECT_EQ(gen.orderFlag, 1);
    EXPECT_EQ(gen.randomFlip2, 0);
    EXPECT_EQ(gen.randomFlip3, 1);
    EXPECT_EQ(random.values.size(), 1u);
}

// The Part's sphere example and further worked rows: the statement, the four box texts of
// choices 1-4, the right choice and the explanation's lines as built.
TEST_F(Modge29Test, WorkedExamples)
{
    struct Row {
        Draws draws;
        Lines statement; // rows 4 and 5; the question after the empty row
        std::string question;
        std::array<std::string, 4> boxTexts; // choices 1-4
        int correct;
        Lines lines;
    };
    const std::string general1 = "In general, (AREA1/AREA2) = (LENGTH1/LENGTH2)^2^,";
    const std::string general2 = "and (VOLUME1/VOLUME2) = (LENGTH1/LENGTH2)^3^.\r";
    const std::string setUp = "To solve this problem, set up the proportions that are given:\r";
    const std::vector<Row> rows = {
        // The Part's example: radius ratio 5, the second's volume over the first's.
        {{.shape = 1, .k = 5, .given = 1, .asked = 3, .order = 1},
         {"The RADIUS of a sphere is 5 times", "the RADIUS of another sphere."},
         "The VOLUME of the SECOND is how many times that of the FIRST?",
         {"25", "0.04", "125", "0.008"},
         4,
         {general1, general2, setUp, "(RADIUS1/RADIUS2) = 5",
          "\rTherefore, (VOLUME1/VOLUME2) = (RADIUS1/RADIUS2)^3^ = 125.",
          "\rTherefore, (VOLUME2/VOLUME1) = .008."}},
        // A volume given, the length asked in order: the explanation ends with the "so" line.
        {{.shape = 2, .k = 8, .given = 3, .asked = 1, .order = 0},
         {"The VOLUME of a cube is 8 times", "the VOLUME of another cube."},
         "The SIDE of the FIRST is how many times that of the SECOND?",
         {"2", "0.5", "4", "0.25"},
         1,
         {general1, general2, setUp, "(VOLUME1/VOLUME2) = 8 = (SIDE1/SIDE2)^3^,",
          "so (SIDE1/SIDE2) = 2."}},
        // Cube roots to four places.
        {{.shape = 2, .k = 2, .given = 3, .asked = 2, .order = 1},
         {"The VOLUME of a cube is 2 times", "the VOLUME of another cube."},
         "The SURFACE AREA of the SECOND is how many times that of the FIRST?",
         {"1.2599", "0.7937", "1.5874", "0.63"},
         4,
         {general1, general2, setUp, "(VOLUME1/VOLUME2) = 2 = (SIDE1/SIDE2)^3^,",
          "so (SIDE1/SIDE2) = 1.2599.",
          "\rTherefore, (SURFACE AREA1/SURFACE AREA2) = (SIDE1/SIDE2)^2^ = 1.5874.",
          "\rTherefore, (SURFACE AREA2/SURFACE AREA1) = .63."}},
        // An area given, the volume asked: k times its square root.
        {{.shape = 1, .k = 7, .given = 2, .asked = 3, .order = 1},
         {"The SURFACE AREA of a sphere is 7 times", "the SURFACE AREA of another sphere."},
         "The VOLUME of the SECOND is how many times that of the FIRST?",
         {"2.6458", "0.378", "18.5203", "0.054"},
         4,
         {general1, general2, setUp,
          "(SURFACE AREA1/SURFACE AREA2) = 7 = (RADIUS1/RADIUS2)^2^,",
          "so (RADIUS1/RADIUS2) = 2.6458.",
          "\rTherefore, (VOLUME1/VOLUME2) = (RADIUS1/RADIUS2)^3^ = 18.5203.",
          "\rTherefore, (VOLUME2/VOLUME1) = .054."}},
        // Plane shapes: the length and the area in either role; the volume-type values stay
        // among the choices.
        {{.shape = 4, .k = 2, .given = 2, .asked = 1, .order = 1},
         {"The AREA of a circle is 2 times", "the AREA of another circle."},
         "The RADIUS of the SECOND is how many times that of the FIRST?",
         {"1.4142", "0.7071", "2.8284", "0.3536"},
         2,
         {general1, general2, setUp, "(AREA1/AREA2) = 2 = (RADIUS1/RADIUS2)^2^,",
          "so (RADIUS1/RADIUS2) = 1.4142.", "\rTherefore, (RADIUS2/RADIUS1) = .7071."}},
        {{.shape = 3, .k = 3, .given = 1, .asked = 2, .order = 0},
         {"The SIDE of a square is 3 times", "the SIDE of another square."},
         "The AREA of the FIRST is how many times that of the SECOND?",
         {"9", "0.1111", "27", "0.037"},
         1,
         {general1, general2, setUp, "(SIDE1/SIDE2) = 3",
          "\rTherefore, (AREA1/AREA2) = (SIDE1/SIDE2)^2^ = 9."}},
        {{.shape = 5, .k = 9, .given = 2, .asked = 1, .order = 0},
         {"The AREA of a pentagon is 9 times", "the AREA of another pentagon."},
         "The SIDE of the FIRST is how many times that of the SECOND?",
         {"3", "0.3333", "27", "0.037"},
         1,
         {general1, general2, setUp, "(AREA1/AREA2) = 9 = (SIDE1/SIDE2)^2^,",
          "so (SIDE1/SIDE2) = 3."}},
        // The smallest choice there is: 1/729.
        {{.shape = 2, .k = 9, .given = 1, .asked = 3, .order = 1},
         {"The SIDE of a cube is 9 times", "the SIDE of another cube."},
         "The VOLUME of the SECOND is how many times that of the FIRST?",
         {"81", "0.0123", "729", "0.0014"},
         4,
         {general1, general2, setUp, "(SIDE1/SIDE2) = 9",
          "\rTherefore, (VOLUME1/VOLUME2) = (SIDE1/SIDE2)^3^ = 729.",
          "\rTherefore, (VOLUME2/VOLUME1) = .0014."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.question);
        Start(15);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.CheckChoices(), std::nullopt);
        EXPECT_EQ(gen.bumpStep, 1);

        panel.clear();
        gen.Statement();
        EXPECT_EQ(panel.rowText(4), row.statement[0]);
        EXPECT_EQ(panel.rowText(5), row.statement[1]);
        EXPECT_EQ(panel.rowText(6), "");
        // The question wraps at 38 columns.
        std::string question = panel.rowText(7);
        for (double r = 8; !panel.rowText(r).empty(); ++r)
            question += " " + panel.rowText(r);
        EXPECT_EQ(question, row.question);
        EXPECT_LE(panel.rowText(7).size(), 38u);

        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(gen.ChoiceText(c), row.boxTexts[static_cast<size_t>(c - 1)]) << c;
        EXPECT_EQ(gen.correctIndex, row.correct);

        gen.BuildExplanationLines();
        EXPECT_EQ(Lines(gen.workLines.begin() + 1,
                        gen.workLines.begin() + 1 + gen.explanationLineCount),
                  row.lines);
    }
}

// A drawn ratio of 1 is never shown; 2 to 9 each come from one value of R(1).
TEST_F(Modge29Test, RatioOneIsDrawnAgainAndTwoToNineAreShown)
{
    for (int r = 0; r <= 8; ++r) {
        Start(15);
        Script(random, {.shape = 2, .k = r + 1, .given = 2, .asked = 3});
        gen.Construct();
        EXPECT_EQ(gen.givenRatio, r + 1);
        EXPECT_EQ(gen.CheckChoices(), r == 0 ? std::optional<Step>(Step::NewProblem)
                                             : std::nullopt);
    }
}

// Over every shape, ratio, pair of measures and order: the right value is k to the power of
// the asked over the given dimension (or its reciprocal), the choices lie more than 0.01 apart
// so the duplicate rounds leave them alone, and every box shows a plain number of at least
// 0.0014 without an exponent.
TEST_F(Modge29Test, EveryDrawHasFourSeparateChoices)
{
    int problems = 0;
    for (int shape = 1; shape <= 5; ++shape)
        for (int k = 2; k <= 9; ++k)
            for (int given = 1; given <= MeasureCount(shape); ++given)
                for (int asked = 1; asked <= MeasureCount(shape); ++asked)
                    for (int order = 0; order <= 1; ++order) {
                        if (asked == given)
                            continue;
                        SCOPED_TRACE(testing::Message() << shape << " " << k << " " << given
                                                        << " " << asked << " " << order);
                        Start(15);
                        Script(random, {shape, k, given, asked, order});
                        gen.Construct();
                        ++problems;
                        const double power = static_cast<double>(asked) / given;
                        const double right = std::pow(k, order == 1 ? -power : power);
                        const auto before = gen.choiceValues;
                        EXPECT_NEAR(before[static_cast<size_t>(gen.correctIndex)], right,
                                    1e-12 * right);
                        std::set<std::string> texts;
                        for (size_t i = 1; i <= 4; ++i) {
                            for (size_t j = i + 1; j <= 4; ++j)
                                EXPECT_GT(std::fabs(before[i] - before[j]), 0.01);
                            const std::string text = gen.ChoiceText(static_cast<int>(i));
                            texts.insert(text);
                            EXPECT_EQ(text.find_first_of("E-"), std::string::npos) << text;
                            EXPECT_NE(text[0], '.') << text;
                            EXPECT_GE(std::stod(text), 0.0014);
                        }
                        EXPECT_EQ(texts.size(), 4u);
                        gen.boxChoice = {0, 1, 2, 3, 4, 5};
                        gen.SeparateNumericChoices();
                        EXPECT_EQ(gen.choiceValues, before);
                    }
    EXPECT_EQ(problems, (2 * 6 + 3 * 2) * 8 * 2); // (shape, pair of measures), ratio, order
}

// The independent check reads the figures from the statement: it agrees with the sphere
// example and finds a swapped question, a wrong ratio, a marked box E and the signed form.
TEST(Modge29CheckerTest, ReadsTheProportionFromTheStatement)
{
    struct Row {
        Lines lesson;
        std::array<std::string, 6> boxes;
        std::string letter;
        bool sound;
    };
    const std::string heading = std::string(11, ' ') + "PROBLEM TYPE 15";
    const Lines sphere = {heading, "The RADIUS of a sphere is 5 times",
                          "the RADIUS of another sphere.", "The VOLUME of the SECOND is how many",
                          "times that of the FIRST?"};
    const std::array<std::string, 6> boxes = {"", "25", "0.04", "125", "0.008",
                                              "None of the above"};
    Lines swapped = sphere;
    swapped[3] = "The VOLUME of the FIRST is how many";
    swapped[4] = "times that of the SECOND?";
    Lines ratio4 = sphere;
    ratio4[1] = "The RADIUS of a sphere is 4 times";
    Lines noVolume = sphere;
    noVolume[1] = "The RADIUS of a circle is 5 times";
    noVolume[2] = "the RADIUS of another circle.";
    auto signedBoxes = boxes;
    signedBoxes[4] = ".008";
    // 1/512 = 0.001953125 shows as 0.002; 0.0019 is not it.
    const Lines cube = {heading, "The SIDE of a cube is 8 times", "the SIDE of another cube.",
                        "The VOLUME of the SECOND is how many", "times that of the FIRST?"};
    const std::array<std::string, 6> cubeBoxes = {"", "64", "0.0156", "512", "0.002",
                                                  "None of the above"};
    auto cubeOff = cubeBoxes;
    cubeOff[4] = "0.0019";
    const std::vector<Row> rows = {
        {sphere, boxes, "D", true},
        {swapped, boxes, "C", true},
        {swapped, boxes, "D", false},
        {ratio4, boxes, "D", false},
        {noVolume, boxes, "D", false},
        {sphere, boxes, "E", false},
        {sphere, signedBoxes, "D", false},
        {cube, cubeBoxes, "D", true},
        {cube, cubeOff, "D", false},
    };
    for (const Row& row : rows) {
        generators::ShownProblem shown{15, row.lesson, 5, row.boxes, row.letter, {}};
        EXPECT_EQ(checkers::Check(shown).empty(), row.sound)
            << row.lesson[1] << " / " << row.lesson[3] << " " << row.boxes[4] << " "
            << row.letter << ": " << checkers::Check(shown);
    }
}

// ---- Whole problems ----

class Modge29FlowTest : public GeneratorFlowTest {
protected:
    std::array<std::string, 6> kSphereBoxes = {"", "0.04", "125", "0.008", "25",
                                               "None of the above"};
};

TEST_F(Modge29FlowTest, SphereExampleAsTheStudentSeesIt)
{
    Script(random, {.shape = 1, .k = 5, .given = 1, .asked = 3, .order = 1});
    Pool(random, {2, 3, 4, 1}, 4); // boxes A-D: choices 2, 3, 4, 1
    Lines statement;
    std::array<std::string, 6> boxes;
    student.then([&](QWidget*) {
        statement = window->LessonLines();
        boxes = Boxes();
        gResponse = "C";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Correct);
        },
        3);
    LookThenProceed([this] {
        EXPECT_EQ(gExpLineWidth, 37);
        EXPECT_TRUE(display::problemWindow().picExpWindowScrolling.visible);
        EXPECT_TRUE(display::problemWindow().vScrollExpWindow.visible);
        EXPECT_FALSE(display::problemWindow().picExpWindowHeading.visible);
        // Row by row from row 2, the empty rows included.
        const Lines expected = {
            "In the explanation below, the length,",
            "area, and volume of the first figure",
            "are represented as LENGTH1, AREA1,",
            "and VOLUME1.  The length, area, and",
            "volume of the second figure are",
            "represented as LENGTH2, AREA2, and",
            "VOLUME2.",
            "",
            "In general, (AREA1/AREA2) =",
            "(LENGTH1/LENGTH2)2,",
            "and (VOLUME1/VOLUME2) =",
            "(LENGTH1/LENGTH2)3.",
            "",
            "To solve this problem, set up the",
            "proportions that are given:",
            "",
            "(RADIUS1/RADIUS2) = 5",
            "",
            "Therefore, (VOLUME1/VOLUME2) =",
            "(RADIUS1/RADIUS2)3 = 125.",
            "",
            "Therefore, (VOLUME2/VOLUME1) = .008.",
            "",
        };
        Lines rows;
        for (int r = 2; r < 2 + static_cast<int>(expected.size()); ++r)
            rows.push_back(window->expScrolling.rowText(r));
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(window->expScrolling.rowText(1), "");
        // The 3 after (RADIUS1/RADIUS2) is raised.
        const auto* bracket = window->expScrolling.cellAt(21, 17);
        const auto* three = window->expScrolling.cellAt(21, 18);
        ASSERT_TRUE(bracket && three);
        EXPECT_EQ(bracket->text, ")");
        EXPECT_EQ(three->text, "3");
        EXPECT_LT(three->fontPixelSize, bracket->fontPixelSize);
    });
    Choose(4);
    Practise(MODGE29::DoProblem, 15);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement, (Lines{std::string(11, ' ') + "PROBLEM TYPE 15",
                                "The RADIUS of a sphere is 5 times",
                                "the RADIUS of another sphere.",
                                "The VOLUME of the SECOND is how many",
                                "times that of the FIRST?"}));
    EXPECT_EQ(boxes, kSphereBoxes);
}

// The ratio 1 is drawn again before anything is printed; then the next problem shows.
TEST_F(Modge29FlowTest, RatioOneShowsNothing)
{
    Script(random, {.shape = 3, .k = 1, .given = 1, .asked = 2});
    Script(random, {.shape = 1, .k = 5, .given = 1, .asked = 3, .order = 1});
    Pool(random, {2, 3, 4, 1}, 4);
    Click("A");
    TestProblem(MODGE29::DoProblem, 15, 2);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(random.draws, 7 + 11);
    for (const auto& call : window->lesson.textCalls())
        EXPECT_EQ(call.text.find("square"), std::string::npos) << call.text;
    EXPECT_EQ(window->LessonLines().at(1), "The RADIUS of a sphere is 5 times");
    EXPECT_EQ(Boxes(), kSphereBoxes);
    EXPECT_EQ(gTestCorrectAnswers[1], "C");
}

TEST_F(Modge29FlowTest, RetryKeepsTheBoxesAndATestRecordsType15)
{
    Script(random, {.shape = 2, .k = 2, .given = 3, .asked = 2, .order = 1});
    Pool(random, {4, 1, 3, 2}, 4);
    std::array<std::string, 6> first;
    Lines firstStatement;
    student.then([&](QWidget*) {
        first = Boxes();
        firstStatement = window->LessonLines();
        gResponse = "B";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Incorrect);
        },
        1);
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
    Practise(MODGE29::DoProblem, 15);
    EXPECT_TRUE(student.steps.empty());
    // The retry draws nothing: no box order the second time.
    EXPECT_EQ(random.draws, 11);
    EXPECT_EQ(first, (std::array<std::string, 6>{"", "0.63", "1.2599", "1.5874", "0.7937",
                                                 "None of the above"}));
    EXPECT_EQ(firstStatement.at(1), "The VOLUME of a cube is 2 times");
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);

    // In a test: one problem, recorded with the type's digits.
    Script(random, {.shape = 4, .k = 2, .given = 2, .asked = 1, .order = 1});
    Pool(random, {1, 3, 4, 2}, 4);
    Click("D");
    TestProblem(MODGE29::DoProblem, 15, 6);
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "D");
    EXPECT_EQ(gTestCorrectAnswers[1], "D");
    EXPECT_EQ(gTestProblemTypes[1], "15");
    EXPECT_EQ(window->LessonLines().at(0), std::string(7, ' ') + "TEST PROBLEM NUMBER 6");
    EXPECT_EQ(Boxes(), (std::array<std::string, 6>{"", "1.4142", "2.8284", "0.3536", "0.7071",
                                                   "None of the above"}));
}

// "None of the above" is never marked right, whatever the order of the boxes.
TEST_F(Modge29FlowTest, TheAnswerIsAlwaysInABoxAToD)
{
    const std::vector<std::array<int, 4>> orders = {
        {1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
    const std::array<std::string, 4> letters = {"D", "C", "B", "A"}; // where choice 4 stands
    for (size_t i = 0; i < orders.size(); ++i) {
        const auto& o = orders[i];
        Script(random, {.shape = 1, .k = 5, .given = 1, .asked = 3, .order = 1});
        Pool(random, {o[0], o[1], o[2], o[3]}, 4);
        Click("E");
        TestProblem(MODGE29::DoProblem, 15, 1);
        EXPECT_EQ(gTestCorrectAnswers[static_cast<size_t>(gTestAnswerCount)], letters[i]);
    }
    EXPECT_TRUE(random.values.empty());
}

TEST_F(Modge29FlowTest, ServesOnlyType15)
{
    EXPECT_THROW(Practise(MODGE29::DoProblem, 14), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

} // namespace
