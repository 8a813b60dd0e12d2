// Type 11: the grass-seed mixture, its draws and choices in the four kinds of question, the
// statement and its length guard, the worked explanation lines, and whole problems as the
// student meets them.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "display/WordWrap.h"
#include "platform/Fonts.h"
#include "generators/word_problems/MODPR15.h"

#include <gtest/gtest.h>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// The draws of one problem, as the Part names them.
struct Draws {
    int a = 3; // p1 = 10a
    int b = 5; // p2 = 10b, p3 = 100 - p1 - p2
    std::array<int, 3> prices = {25, 40, 10};
    int kind = 3;
    std::array<int, 3> seeds = {1, 2, 3}; // asked, hidden, known
    int noneDraw = 4;
    int bump = 3;
    int profit = 25;
};

// The Part's kind-3 example: rye grass asked, bluegrass hidden; prices 25, 40, 10 and
// percentages 30, 50, 20, so a pound of the mixture costs 29.5.
const Draws kWorked{};

void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    Ints(random, {d.a - 1}, 8);
    Ints(random, {d.b - 1}, 9 - d.a);
    Ints(random, {(d.prices[0] - 5) / 5, (d.prices[1] - 5) / 5, (d.prices[2] - 5) / 5}, 16);
    Distinct(random, {d.kind}, 4);
    Distinct(random, {d.seeds[0], d.seeds[1], d.seeds[2]}, 3);
    Ints(random, {d.noneDraw}, 9);
    Ints(random, {d.bump - 1}, 15);
    Ints(random, {(d.profit - 5) / 5}, 15);
}

const std::string kOpening =
    "A mixture of grass seed is made up of rye grass, blue grass, and fescue.";

using Modpr15Test = GeneratorTest<MODPR15::Generator>;

TEST_F(Modpr15Test, DrawsAndChoicesOfTheFourKinds)
{
    struct Row {
        const char* name;
        Draws draws;
        std::array<int, 4> percent; // p1-p3
        double cost;
        int hiddenFact;
        int askedFact;
        std::array<double, 5> choices; // 1-4
    };
    const std::vector<Row> rows = {
        {"kind 3, the worked example", kWorked, {0, 30, 50, 20}, 29.5, 5, 4, {0, 30, 50, 10, 60}},
        // Kind 1 with every price 5: choice 3 is 0 and choice 4 equals choice 2.
        {"kind 1, all prices 5",
         {.a = 8, .b = 1, .prices = {5, 5, 5}, .kind = 1, .seeds = {2, 3, 1}},
         {0, 80, 10, 10}, 5, 6, 7, {0, 5, 10, 0, 10}},
        // 27.5 at 15 percent profit: 31.625; choice 2 is Y x3 / 100.
        {"kind 2",
         {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 2, .seeds = {3, 1, 2}, .profit = 15},
         {0, 50, 30, 20}, 27.5, 4, 7, {0, 31.625, 6.875, 27.5, 55}},
        // The asked seed is fescue: the next seed is rye grass; choice 3 is p3.
        {"kind 4, fescue",
         {.a = 1, .b = 1, .prices = {80, 35, 60}, .kind = 4, .seeds = {3, 2, 1}},
         {0, 10, 10, 80}, 59.5, 5, 3, {0, 60, 80, 80, 120}},
        // Kind 3 asking for bluegrass: the next seed is fescue; choice 3 is x3.
        {"kind 3, bluegrass",
         {.a = 2, .b = 4, .prices = {10, 45, 70}, .kind = 3, .seeds = {2, 3, 1}},
         {0, 20, 40, 40}, 48, 6, 5, {0, 40, 40, 70, 80}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(11);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.percent, row.percent);
        EXPECT_EQ(gen.mixtureCost, row.cost);
        EXPECT_EQ(gen.hiddenFact, row.hiddenFact);
        EXPECT_EQ(gen.askedFact, row.askedFact);
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_DOUBLE_EQ(gen.choiceValues[i], row.choices[i]) << "choice " << i;
        EXPECT_EQ(gen.correctIndex, 1);
        EXPECT_EQ(gen.bumpStep, row.draws.bump);
        EXPECT_EQ(gen.profitPercent, row.draws.profit);
        EXPECT_EQ(gen.correctLetter, " ");
    }
}

TEST_F(Modpr15Test, StatementTextOfEachKind)
{
    struct Row {
        const char* name;
        Draws draws;
        std::string facts;    // the five stated facts, each followed by a line break
        std::string question;
    };
    const std::vector<Row> rows = {
        {"kind 3", kWorked,
         "* The cost of rye grass is 25 cents/pound. \r "
         "* The cost of bluegrass is 40 cents/pound. \r "
         "* The cost of fescue is 10 cents/pound. \r "
         "* 20% of the mixture is fescue. \r "
         "* One pound of the mixture costs 29.5 cents. \r ",
         "What percentage of the mixture is rye grass?"},
        {"kind 1",
         {.a = 8, .b = 1, .prices = {5, 5, 5}, .kind = 1, .seeds = {2, 3, 1}},
         "* The cost of rye grass is 5 cents/pound. \r "
         "* The cost of bluegrass is 5 cents/pound. \r "
         "* The cost of fescue is 5 cents/pound. \r "
         "* 80% of the mixture is rye grass. \r "
         "* 10% of the mixture is bluegrass. \r ",
         "What is the cost (in cents) of a pound of the mixture?"},
        {"kind 2, 5 percent",
         {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 2, .seeds = {3, 1, 2}, .profit = 5},
         "* The cost of rye grass is 30 cents/pound. \r "
         "* The cost of bluegrass is 25 cents/pound. \r "
         "* The cost of fescue is 25 cents/pound. \r "
         "* 30% of the mixture is bluegrass. \r "
         "* 20% of the mixture is fescue. \r ",
         "If the mixture is to be sold at a 5 percent profit, what should the selling price be "
         "(in cents) per pound?"},
        // The price of the asked seed and the percentage of another are left out.
        {"kind 4",
         {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 4, .seeds = {2, 3, 1}},
         "* The cost of rye grass is 30 cents/pound. \r "
         "* The cost of fescue is 25 cents/pound. \r "
         "* 50% of the mixture is rye grass. \r "
         "* 30% of the mixture is bluegrass. \r "
         "* One pound of the mixture costs 27.5 cents. \r ",
         "What is the cost of a pound of bluegrass (in cents)?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(11);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        gen.ComposeStatement();
        EXPECT_EQ(gen.statementText, kOpening + " \r \r " + row.facts + " \r " + row.question);
        EXPECT_EQ(gen.questionText, row.question);
    }
}

// The explanation's equation, its second line and the result, for each kind.
TEST_F(Modpr15Test, WorkedLinesOfEachKind)
{
    const std::string dot = "\xF8";
    struct Row {
        const char* name;
        Draws draws;
        std::string equation; // line 7
        std::string second;   // line 8
        std::string result;   // line 9
    };
    const std::vector<Row> rows = {
        {"kind 3, the Part's example", kWorked,
         "29.5 = 25 " + dot + " p1 + 40 " + dot + " p2 + 10 " + dot + " .20", "p1 + p2 = .80",
         "Solving the equation, we find the percentage of rye grass in the mixture is: .30"},
        // Known seed 1: the other two percentages add up to 100 - p1.
        {"kind 3, rye grass known",
         {.a = 2, .b = 4, .prices = {10, 45, 70}, .kind = 3, .seeds = {2, 3, 1}},
         "48 = 10 " + dot + " .20 + 45 " + dot + " p2 + 70 " + dot + " p3", "p2 + p3 = .80",
         "Solving the equation, we find the percentage of bluegrass in the mixture is: .40"},
        {"kind 1",
         {.a = 8, .b = 1, .prices = {5, 5, 5}, .kind = 1, .seeds = {2, 3, 1}},
         "Y = 5 " + dot + " .80 + 5 " + dot + " .10 + 5 " + dot + " .10", " ",
         "Solving the equation, we find the cost (in cents) of a pound of the mixture: 5"},
        // The factor of 5 percent reads 1.05, of 25 percent 1.25.
        {"kind 2, 5 percent",
         {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 2, .seeds = {3, 1, 2}, .profit = 5},
         "Y = 30 " + dot + " .50 + 25 " + dot + " .30 + 25 " + dot + " .20",
         " and SELLING PRICE = 1.05 " + dot + " Y.",
         "Solving the equation, we find the selling price in cents per pound should be: 28.875"},
        {"kind 2, 75 percent",
         {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 2, .seeds = {3, 1, 2}, .profit = 75},
         "Y = 30 " + dot + " .50 + 25 " + dot + " .30 + 25 " + dot + " .20",
         " and SELLING PRICE = 1.75 " + dot + " Y.",
         "Solving the equation, we find the selling price in cents per pound should be: 48.125"},
        // The hidden percentage stands with its value.
        {"kind 4",
         {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 4, .seeds = {2, 3, 1}},
         "27.5 = 30 " + dot + " .50 + x2 " + dot + " .30 + 25 " + dot + " .20", " ",
         "Solving the equation, we find the cost of a pound of bluegrass (in cents) is: 25"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(11);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        gen.ComposeStatement();
        gen.BuildExplanationLines();
        EXPECT_EQ(gen.expLine[1], "Let's represent the cost and percentage of ingredients as "
                                  "follows:");
        EXPECT_EQ(gen.expLine[4], "Fescue:    cost=x3, percentage=p3.\r");
        EXPECT_EQ(gen.expLine[5],
                  "The cost of the mixture is:\rY = (x1" + dot + "p1 + x2" + dot + "p2 + x3" + dot +
                      "p3) / 100");
        EXPECT_EQ(gen.expLine[7], row.equation);
        EXPECT_EQ(gen.expLine[8], row.second);
        EXPECT_EQ(gen.expLine[9], row.result);
        EXPECT_EQ(gen.expLine[10], "");
    }
}

// The mend: in kind 3 the asked and the hidden seed at one price leave the asked percentage
// open; such a problem is drawn again. The known seed at that price is no matter.
TEST_F(Modpr15Test, Kind3WithTheAskedAndHiddenSeedAtOnePriceIsDrawnAgain)
{
    struct Row {
        Draws draws;
        Step step;
    };
    const std::vector<Row> rows = {
        {{.prices = {25, 25, 10}}, Step::NewProblem},
        {{.prices = {40, 25, 40}, .seeds = {3, 1, 2}}, Step::NewProblem},
        {{.prices = {25, 40, 25}}, Step::ShowProblem},
        {{.prices = {25, 25, 10}, .kind = 4}, Step::ShowProblem},
        {{.prices = {25, 25, 25}, .kind = 1}, Step::ShowProblem},
    };
    for (const Row& row : rows) {
        Start(11);
        Script(random, row.draws);
        EXPECT_EQ(gen.Construct(), row.step);
        // Every draw of the problem is made first.
        EXPECT_TRUE(random.values.empty());
    }
}

// The duplicate rounds move a wrong choice that meets another, or the right value, by bump;
// with "None of the above" right they move the right choice away first.
TEST_F(Modpr15Test, TheDuplicateRoundsSeparateTheChoices)
{
    struct Row {
        const char* name;
        Draws draws;
        std::array<double, 5> after; // choices 1-4 after the rounds
    };
    const std::vector<Row> rows = {
        // Choice 4 (10) equals choice 2, which moves by 4.
        {"kind 1, all prices 5",
         {.a = 8, .b = 1, .prices = {5, 5, 5}, .kind = 1, .seeds = {2, 3, 1}, .bump = 4},
         {0, 5, 14, 0, 10}},
        // The asked seed's percentage equals the next seed's: choice 2 moves.
        {"kind 3, equal percentages",
         {.a = 3, .b = 3, .prices = {25, 40, 10}, .kind = 3, .bump = 7},
         {0, 30, 37, 10, 60}},
        // Box E right: 30 moves to 50, onto choice 2, which moves on to 70.
        {"kind 3, none of the above",
         {.noneDraw = 0, .bump = 20},
         {0, 50, 70, 10, 60}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(11);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        ASSERT_EQ(gen.CheckChoices(), std::nullopt);
        gen.SeparateNumericChoices();
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_EQ(gen.choiceValues[i], row.after[i]) << "choice " << i;
    }
}

// With the installed fonts the measure and the print agree: the statement ends on the line the
// measure counts, in the font Arial resolves to, bold, at 20 points.
TEST_F(Modpr15Test, TheMeasureCountsTheLinesThePrintTakes)
{
    const std::vector<Draws> rows = {
        kWorked,
        {.a = 8, .b = 1, .prices = {5, 5, 5}, .kind = 1, .seeds = {2, 3, 1}},
        {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 2, .seeds = {3, 1, 2}, .profit = 75},
        {.a = 1, .b = 1, .prices = {80, 35, 60}, .kind = 4, .seeds = {3, 2, 1}},
    };
    const int pixels = platform::resolveFont("Arial", 20, true).pixelSize();
    for (const Draws& d : rows) {
        Start(11);
        Script(random, d);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        ASSERT_EQ(gen.CheckChoices(), std::nullopt);
        const float measured = gen.MeasureStatement();
        panel.clear();
        gen.Statement();
        // From row 4 (y 55), 28 pixels a line; the question ends the last line.
        EXPECT_EQ(measured, (gCurY - 55) / 28 + 1) << gen.statementText;
        EXPECT_LE(measured, MODPR15::kMaxStatementLines);
        for (const auto& [at, cell] : panel.cells())
            EXPECT_EQ(cell.fontPixelSize, pixels) << cell.text;
    }
}

// ---- Whole problems ----

class Modpr15FlowTest : public SeenProblemFlowTest {
protected:
    void SetUp() override
    {
        GeneratorFlowTest::SetUp();
        // Every character 10 pixels wide: the word-wrapped lines do not depend on a font.
        window->lesson.setFixedCharWidth(10);
    }
    void ReadExplanation() override
    {
        explanation = ExplanationRows();
        bars = Bars();
    }
    // The explanation window's rows from row 1, empty rows included.
    Lines ExplanationRows() const
    {
        Lines rows;
        for (int row = 1; row <= 60; ++row)
            rows.push_back(window->expScrolling.rowText(row, 1, 40));
        while (!rows.empty() && rows.back().empty())
            rows.pop_back();
        return rows;
    }
    // The filled bars drawn in the explanation window.
    std::vector<display::RecordingSurface::Call> Bars() const
    {
        using Call = display::RecordingSurface::Call;
        std::vector<Call> found;
        for (const Call& c : window->expScrolling.log())
            if (c.kind == Call::Kind::FilledBox)
                found.push_back(c);
        return found;
    }

    std::vector<display::RecordingSurface::Call> bars;
};

// The heading, centred by the measured width of its 15 characters.
const std::string kHeading = std::string(15, ' ') + "PROBLEM TYPE 11";

TEST_F(Modpr15FlowTest, WorkedKind3AsTheStudentSeesIt)
{
    Script(random, kWorked);
    Distinct(random, {2, 1, 4}, 4); // boxes A-D: choices 2, 1, 4, 3
    AnswerAndExplain("B");
    Practise(MODPR15::DoProblem, 11);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement, (Lines{kHeading,
                                "A mixture of grass seed is made up of rye grass, blue grass,",
                                "and fescue.",
                                "* The cost of rye grass is 25 cents/pound.",
                                "* The cost of bluegrass is 40 cents/pound.",
                                "* The cost of fescue is 10 cents/pound.",
                                "* 20% of the mixture is fescue.",
                                "* One pound of the mixture costs 29.5 cents.",
                                "What percentage of the mixture is rye grass?"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "50", "30", "60", "10", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // The re-printed statement, the rule under it, then the ten worked lines, each after an
    // empty line (line 4 ends with a line break of its own).
    EXPECT_EQ(explanation, (Lines{"",
                                  "A mixture of grass seed is made up of",
                                  "rye grass, blue grass, and fescue.",
                                  "",
                                  "* Rye grass costs 25 cents/pound.",
                                  "* Bluegrass costs 40 cents/pound.",
                                  "* Fescue costs 10 cents/pound.",
                                  "* 20% of the mixture is fescue.",
                                  "* One pound of the mixture costs 29.5",
                                  "cents.",
                                  "",
                                  "What percentage of the mixture is rye",
                                  "grass?",
                                  "",
                                  "",
                                  "Let's represent the cost and",
                                  "percentage of ingredients as follows:",
                                  "",
                                  "Rye grass: cost=x1, percentage=p1.",
                                  "",
                                  "Bluegrass: cost=x2, percentage=p2.",
                                  "",
                                  "Fescue:    cost=x3, percentage=p3.",
                                  "",
                                  "",
                                  "The cost of the mixture is:",
                                  "Y = (x1\xF8p1 + x2\xF8p2 + x3\xF8p3) / 100",
                                  "",
                                  "With the information given, the",
                                  "equation becomes,",
                                  "",
                                  "29.5 = 25 \xF8 p1 + 40 \xF8 p2 + 10 \xF8 .20",
                                  "",
                                  "p1 + p2 = .80",
                                  "",
                                  "Solving the equation, we find the",
                                  "percentage of rye grass in the",
                                  "mixture is: .30"}));
    // The black rule across columns 1-37 in the middle of row 14, under the question.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].colour, QColor(Qt::black));
    const QRectF rule = QRectF(bars[0].from, bars[0].to).normalized();
    EXPECT_EQ(rule.left(), 8);
    EXPECT_EQ(rule.right(), 8 + 16 * 37 - 1);
    EXPECT_NEAR(rule.center().y(), 4 + 13 * 25 + 12.5, 1);
}

// "None of the above" right: no box shows 30; a retry shows the same boxes and box E stays
// right; the explanation still works the percentage out.
TEST_F(Modpr15FlowTest, NoneOfTheAboveRetriedThenExplained)
{
    Draws d = kWorked;
    d.noneDraw = 0;
    d.bump = 20;
    Script(random, d);
    Distinct(random, {1, 2, 3}, 4);
    std::array<std::string, 6> first;
    student.then([&](QWidget*) {
        first = Boxes();
        gResponse = "A";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Incorrect);
        },
        1);
    AnswerAndExplain("E"); // the retry
    Practise(MODPR15::DoProblem, 11);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(first, boxes);
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "50", "70", "10", "60", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(gProblemsAttempted, 1);
    ASSERT_FALSE(explanation.empty());
    EXPECT_EQ(explanation.back(), "mixture is: .30");
}

// The boxes show plain numbers as they are (a 0 before the point, up to three decimals); a
// test records the answer with the type's digits.
TEST_F(Modpr15FlowTest, BoxesShowPlainNumbersAndATestRecordsType11)
{
    struct Row {
        const char* name;
        Draws draws;
        std::array<int, 3> order; // RandomDistinct(3, 4): the choices of boxes A-C
        std::string fact;                 // a statement line
        std::array<std::string, 6> boxes;
        std::string letter;
    };
    const std::vector<Row> rows = {
        {"kind 2 at 15 percent",
         {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 2, .seeds = {3, 1, 2}, .profit = 15},
         {1, 2, 3},
         "* 30% of the mixture is bluegrass.",
         {"", "31.625", "6.875", "27.5", "55", "None of the above"},
         "A"},
        {"kind 2, all prices 5",
         {.a = 8, .b = 1, .prices = {5, 5, 5}, .kind = 2, .seeds = {2, 3, 1}, .profit = 15},
         {2, 1, 4},
         "* 80% of the mixture is rye grass.",
         {"", "0.25", "5.75", "10", "5", "None of the above"},
         "B"},
        // Bluegrass and fescue cost the same: choice 2 moves by 3.
        {"kind 4",
         {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 4, .seeds = {2, 3, 1}},
         {4, 3, 2},
         "* One pound of the mixture costs 27.5 cents.",
         {"", "50", "20", "28", "25", "None of the above"},
         "D"},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        random.values.clear();
        Script(random, row.draws);
        Distinct(random, {row.order[0], row.order[1], row.order[2]}, 4);
        Lines lesson;
        LookThenClick(
            [&] {
                lesson = window->LessonLines();
                boxes = Boxes();
            },
            "C");
        TestProblem(MODPR15::DoProblem, 11, ++number);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(boxes, row.boxes);
        EXPECT_NE(std::find(lesson.begin(), lesson.end(), row.fact), lesson.end());
        EXPECT_EQ(gTestAnswerCount, 1);
        EXPECT_EQ(gTestGivenAnswers[1], "C");
        EXPECT_EQ(gTestCorrectAnswers[1], row.letter);
        EXPECT_EQ(gTestProblemTypes[1], "11");
        gTestAnswerCount = 0;
    }
}

// The guard is the panel's own measure. With every character 15 pixels wide the worked
// statement takes 14 lines and is never shown; the next problem, which takes 13, is.
TEST_F(Modpr15FlowTest, AStatementOfMoreThan13LinesIsNeverShown)
{
    const Draws thirteen = {.a = 5, .b = 3, .prices = {30, 25, 25}, .kind = 4, .seeds = {2, 3, 1}};
    window->lesson.setFixedCharWidth(15);
    auto linesOf = [this](const Draws& d) {
        MODPR15::Generator probe;
        probe.problemType = 11;
        Script(random, d);
        probe.Construct();
        probe.ComposeStatement();
        return WordWrapMeasure(window->lesson, probe.statementText, 16, 44, 16, 28, "Arial", -1,
                               20);
    };
    ASSERT_EQ(linesOf(kWorked), 14);
    ASSERT_EQ(linesOf(thirteen), 13);

    Script(random, kWorked);
    Script(random, thirteen);
    Distinct(random, {1, 2, 3}, 4);
    Lines shown;
    LookThenClick([&] { shown = window->LessonLines(); }, "A");
    TestProblem(MODPR15::DoProblem, 11, 1);
    EXPECT_TRUE(random.values.empty());
    // The heading, two opening lines, the five facts and two lines of the question.
    // 11 lines of words and the two empty ones.
    EXPECT_EQ(shown, (Lines{std::string(10, ' ') + "TEST PROBLEM NUMBER 1",
                            "A mixture of grass seed is made up of",
                            "rye grass, blue grass, and fescue.",
                            "* The cost of rye grass is 30",
                            "cents/pound.",
                            "* The cost of fescue is 25 cents/pound.",
                            "* 50% of the mixture is rye grass.",
                            "* 30% of the mixture is bluegrass.",
                            "* One pound of the mixture costs 27.5",
                            "cents.",
                            "What is the cost of a pound of bluegrass",
                            "(in cents)?"}));
    EXPECT_EQ(gTestCorrectAnswers[1], "A");
}

TEST_F(Modpr15FlowTest, ServesOnlyType11)
{
    EXPECT_THROW(Practise(MODPR15::DoProblem, 12), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

} // namespace
