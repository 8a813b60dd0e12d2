// Type 30: the equation texts of the curve templates, the condition lists, the distractor
// search and its fallback, boxes that show one curve, and whole problems as the student meets
// them (statement beside the quadrant diagram, boxes, explanation).

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/Markup.h"
#include "generators/conics/MODPR25.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

#include <algorithm>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;
using Boxes5 = std::array<std::string, 6>;

namespace {

// One equation's draws: a, b, c (1-19), the offsets r4 and r5 (0-18); templates 37-40 also
// draw the sign u and the straddle offset t.
struct Eq {
    int id = 1;
    int a = 1;
    int b = 1;
    int c = 1;
    int r4 = 0;
    int r5 = 0;
    int u = 0;
    int t = 0;
};

int StraddleRange(int a, int b, int c) { return std::max(std::min(a / b, a / c), 1); }

void ScriptEquation(testing_support::ScriptedRandom& random, const Eq& q)
{
    Ints(random, {q.a - 1, q.b - 1, q.c - 1, q.r4, q.r5}, 19);
    if (q.id >= 37) {
        Ints(random, {q.u}, 2);
        Ints(random, {q.t}, StraddleRange(q.a, q.b, q.c));
    }
}

// One problem's draws: the condition, the entry of its list, the correct equation, template
// draws the search discards, then the four distractors.
struct Problem {
    int condition = 1;
    int entry = 1;
    Eq correct;
    std::vector<int> discarded{};
    std::array<Eq, 4> distractors{};
};

void ScriptProblem(testing_support::ScriptedRandom& random, const Problem& p)
{
    Ints(random, {p.condition - 1}, 12);
    Ints(random, {p.entry - 1}, MODPR25::kConditionCurveLists[static_cast<size_t>(p.condition)].count);
    ScriptEquation(random, p.correct);
    for (int id : p.discarded)
        Ints(random, {id - 1}, 40);
    for (const Eq& q : p.distractors) {
        Ints(random, {q.id - 1}, 40);
        ScriptEquation(random, q);
    }
}

// The explanation draws the sign and the straddle offset of each template 37-40 it lists.
void ScriptExplanation(testing_support::ScriptedRandom& random, int condition, int b, int c)
{
    const auto& list = MODPR25::kConditionCurveLists[static_cast<size_t>(condition)];
    for (int i = 0; i < list.count; ++i)
        if (list.ids[static_cast<size_t>(i)] >= 37) {
            Ints(random, {1}, 2);
            Ints(random, {0}, StraddleRange(1, b, c));
        }
}

using Modpr25Test = GeneratorTest<MODPR25::Generator>;

// The texts as the boxes show them ("=" spaced, ² raised), from the Part's examples and edge
// cases.
TEST_F(Modpr25Test, EquationTextsOfTheTemplates)
{
    struct Row {
        Eq eq;
        std::string shown;
    };
    const std::vector<Row> rows = {
        // a = 4, b = 2, c = 3, d = 5, e = 2.
        {{.id = 1, .a = 4, .b = 2, .c = 3, .r4 = 2, .r5 = 0}, "4(x - 5)^2^ + 9(y - 2)^2^ = 16"},
        {{.id = 6, .a = 4, .b = 2, .c = 3, .r4 = 2, .r5 = 0}, "- 4(x - 5)^2^ + 9(y + 2)^2^ = 16"},
        {{.id = 3, .a = 4, .b = 2, .c = 3, .r4 = 2, .r5 = 0}, "4(x - 5)^2^ - 9(y - 2)^2^ = 16"},
        {{.id = 8, .a = 4, .b = 2, .c = 3, .r4 = 2, .r5 = 0}, "- 4(x - 5)^2^ - 9(y + 2)^2^ = 16"},
        {{.id = 12, .a = 4, .b = 2, .c = 3, .r4 = 2, .r5 = 0}, "4(x + 5)^2^ - 9(y + 2)^2^ = 16"},
        {{.id = 15, .a = 4, .b = 2, .c = 3, .r4 = 2, .r5 = 0}, "- 4(x + 5)^2^ - 9(y - 2)^2^ = 16"},
        // b = 1 leaves the coefficient out; with s1 set a minus, a blank and the bracket.
        {{.id = 5, .a = 4, .b = 1, .c = 3, .r4 = 0, .r5 = 0}, "- (x - 5)^2^ + 9(y - 2)^2^ = 16"},
        {{.id = 9, .a = 3, .b = 1, .c = 1, .r4 = 0, .r5 = 0}, "(x + 4)^2^ + (y - 4)^2^ = 9"},
        // a = 1: the right side is 1; d = 1 is written in this form.
        {{.id = 2, .a = 1, .b = 2, .c = 5, .r4 = 0, .r5 = 6}, "4(x - 1)^2^ + 25(y + 7)^2^ = 1"},
        // The longest text: 35 characters.
        {{.id = 5, .a = 10, .b = 10, .c = 10, .r4 = 18, .r5 = 18},
         "- 100(x - 20)^2^ + 100(y - 20)^2^ = 100"},
        // Templates 17-36: d = 1 leaves the coefficient out, e = 1 is written.
        {{.id = 17, .a = 1, .b = 2, .c = 2, .r4 = 0, .r5 = 2}, "y = x^2^ + 3"},
        {{.id = 17, .a = 1, .b = 2, .c = 2, .r4 = 2, .r5 = 0}, "y = 3x^2^ + 1"},
        {{.id = 18, .a = 5, .b = 2, .c = 3, .r4 = 0, .r5 = 3}, "y = 3x^2^ - 5"},
        {{.id = 19, .a = 1, .b = 2, .c = 2, .r4 = 0, .r5 = 2}, "y = - x^2^ + 3"},
        {{.id = 20, .a = 1, .b = 2, .c = 2, .r4 = 6, .r5 = 0}, "y = - 7x^2^ - 1"},
        {{.id = 22, .a = 1, .b = 2, .c = 2, .r4 = 1, .r5 = 4}, "x = 2y^2^ - 5"},
        {{.id = 23, .a = 1, .b = 2, .c = 2, .r4 = 1, .r5 = 4}, "x = - 2y^2^ + 5"},
        {{.id = 25, .a = 1, .b = 2, .c = 2, .r4 = 0, .r5 = 1}, "xy = 2"},
        {{.id = 27, .a = 1, .b = 2, .c = 2, .r4 = 2, .r5 = 1}, "- 3xy = 2"},
        {{.id = 28, .a = 1, .b = 2, .c = 2, .r4 = 2, .r5 = 1}, "- 3xy = - 2"},
        {{.id = 29, .a = 1, .b = 2, .c = 2, .r4 = 2, .r5 = 0}, "3x = 1/y"},
        {{.id = 30, .a = 1, .b = 2, .c = 2, .r4 = 2, .r5 = 1}, "3x = - 2/y"},
        {{.id = 35, .a = 1, .b = 2, .c = 2, .r4 = 0, .r5 = 1}, "- y = 2/x"},
        {{.id = 36, .a = 1, .b = 2, .c = 2, .r4 = 6, .r5 = 2}, "- 7y = - 3/x"},
        // Templates 37-40: the straddle offset t with its drawn sign; t = 0 leaves the variable
        // alone in its bracket (m = 0 when a is below b or c, so t is 0).
        {{.id = 37, .a = 4, .b = 2, .c = 3, .r5 = 3, .u = 1, .t = 0}, "4(x)^2^ + 9(y - 5)^2^ = 16"},
        {{.id = 37, .a = 9, .b = 2, .c = 2, .r5 = 0, .u = 1, .t = 3},
         "4(x - 3)^2^ + 4(y - 5)^2^ = 81"},
        {{.id = 38, .a = 9, .b = 2, .c = 2, .r4 = 1, .u = 0, .t = 2},
         "4(x + 6)^2^ + 4(y + 2)^2^ = 81"},
        {{.id = 39, .a = 9, .b = 2, .c = 2, .r5 = 1, .u = 0, .t = 1},
         "4(x + 1)^2^ + 4(y + 6)^2^ = 81"},
        {{.id = 40, .a = 9, .b = 2, .c = 2, .r4 = 0, .u = 1, .t = 3},
         "4(x - 5)^2^ + 4(y - 3)^2^ = 81"},
        {{.id = 40, .a = 2, .b = 3, .c = 1, .r4 = 4, .u = 1, .t = 0},
         "9(x - 5)^2^ + (y)^2^ = 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        Start(30);
        ScriptEquation(random, row.eq);
        gen.choiceTexts[1] = gen.BuildCurveEquation(row.eq.id);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.ChoiceText(1), row.shown);
        EXPECT_NE(gen.choiceTexts[1][0], ' ');
    }
    // The ellipse-hyperbola form keeps "=" against the ² until it is shown.
    Start(30);
    ScriptEquation(random, {.id = 1, .a = 4, .b = 2, .c = 3, .r4 = 2, .r5 = 0});
    EXPECT_EQ(gen.BuildCurveEquation(1), "4(x - 5)\x91 + 9(y - 2)\x91= 16");
}

TEST_F(Modpr25Test, ConditionListsInStoredOrder)
{
    const std::vector<std::vector<int>> lists = {
        {},
        {1},
        {9},
        {10},
        {2},
        {1, 9, 17, 37},
        {9, 10, 24, 38},
        {2, 10, 20, 39},
        {25, 28, 29, 32, 33, 36, 1, 10},
        {1, 2, 21, 40},
        {2, 9, 26, 27, 30, 31, 34, 35},
        {1, 2, 9, 10, 37, 38, 39, 40},
        {3, 4, 5, 6, 11, 12, 13, 14},
    };
    for (int condition = 1; condition <= 12; ++condition) {
        Start(30);
        gen.condition = condition;
        gen.FillConditionCurves();
        const auto& expected = lists[static_cast<size_t>(condition)];
        ASSERT_EQ(gen.curveCount, static_cast<int>(expected.size())) << condition;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(gen.curveIds[i + 1], expected[i]) << condition;
    }
    // The fallback template meets no condition: it is in no list.
    for (const auto& list : lists)
        EXPECT_EQ(std::count(list.begin(), list.end(), MODPR25::kFallbackTemplate), 0);
}

TEST_F(Modpr25Test, QuestionPieces)
{
    struct Row {
        int condition;
        int b, c; // condition 12: the correct equation's b and c
        std::string question;
    };
    const std::vector<Row> rows = {
        {1, 0, 0, "Which one is contained entirely in the first quadrant?"},
        {4, 0, 0, "Which one is contained entirely in the fourth quadrant?"},
        {5, 0, 0, "Which one is contained entirely in the first and second quadrants?"},
        {8, 0, 0, "Which one is contained entirely in the first and third quadrants?"},
        {10, 0, 0, "Which one is contained entirely in the second and fourth quadrants?"},
        {11, 0, 0, "Which one is contained in a finite portion of the plane?"},
        {12, 1, 2, "Which one has an asymptote parallel to the line y = 0.5x?"},
        {12, 1, 3, "Which one has an asymptote parallel to the line y = 0.3333x?"},
        {12, 2, 3, "Which one has an asymptote parallel to the line y = 0.6667x?"},
        {12, 3, 1, "Which one has an asymptote parallel to the line y = 3x?"},
        {12, 7, 7, "Which one has an asymptote parallel to the line y = 1x?"},
        {12, 19, 7, "Which one has an asymptote parallel to the line y = 2.7143x?"},
    };
    for (const Row& row : rows) {
        Start(30);
        gen.condition = row.condition;
        if (row.condition == 12)
            gen.slope = static_cast<double>(row.b) / row.c;
        EXPECT_EQ(gen.QuestionFirstPiece() + gen.QuestionSecondPiece(), row.question);
    }
}

// Condition 1: the correct equation is template 1 and a drawn template 1 is discarded; a
// distractor may repeat a template with other numbers. Condition 12 keeps b/c, b and c.
TEST_F(Modpr25Test, DrawsMakeTheChoices)
{
    Start(30);
    ScriptProblem(random, {.condition = 1,
                           .entry = 1,
                           .correct = {.id = 1, .a = 4, .b = 2, .c = 3, .r4 = 2},
                           .discarded = {1, 1},
                           .distractors = {{{.id = 6, .a = 4, .b = 2, .c = 3, .r4 = 2},
                                            {.id = 6, .a = 5, .b = 2, .c = 3, .r4 = 2},
                                            {.id = 25, .r5 = 1},
                                            {.id = 17, .b = 2, .c = 2, .r5 = 2}}}});
    EXPECT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.condition, 1);
    EXPECT_EQ(gen.correctIndex, 1);
    EXPECT_EQ(gen.choiceTemplates, (std::array<int, 6>{0, 1, 6, 6, 25, 17}));
    EXPECT_EQ(gen.ChoiceText(2), "- 4(x - 5)^2^ + 9(y + 2)^2^ = 16");
    EXPECT_EQ(gen.ChoiceText(3), "- 4(x - 5)^2^ + 9(y + 2)^2^ = 25");
    EXPECT_EQ(gen.ChoiceText(5), "y = x^2^ + 3");
    // The last equation built is choice 5's.
    EXPECT_EQ(gen.b, 2);
    EXPECT_EQ(gen.r5, 2);

    Start(30);
    ScriptProblem(random, {.condition = 12,
                           .entry = 7,
                           .correct = {.id = 13, .a = 6, .b = 1, .c = 3},
                           .discarded = {3, 14},
                           .distractors = {{{.id = 7}, {.id = 16}, {.id = 21}, {.id = 40}}}});
    EXPECT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.choiceTemplates, (std::array<int, 6>{0, 13, 7, 16, 21, 40}));
    EXPECT_EQ(gen.ChoiceText(1), "- (x + 7)^2^ + 9(y - 3)^2^ = 36");
    EXPECT_DOUBLE_EQ(gen.slope, 1.0 / 3);
    EXPECT_EQ(gen.slopeB, 1);
    EXPECT_EQ(gen.slopeC, 3);
}

// When 100 template draws leave choices empty, each is built from template 18 (y = dx² - e),
// which meets no condition: never a second right box (template 1 would be right for
// conditions 5, 8, 9 and 11).
TEST_F(Modpr25Test, FallbackChoiceIsNeverRight)
{
    for (int condition : {5, 8, 9, 11}) {
        SCOPED_TRACE(condition);
        Start(30);
        Problem p{.condition = condition, .entry = 1, .correct = {.id = 1, .a = 2, .r4 = 3}};
        const int inList = MODPR25::kConditionCurveLists[static_cast<size_t>(condition)].ids[1];
        // Two distractors, then 98 draws of a listed template.
        Ints(random, {condition - 1}, 12);
        Ints(random, {0}, MODPR25::kConditionCurveLists[static_cast<size_t>(condition)].count);
        ScriptEquation(random, p.correct);
        Ints(random, {7 - 1}, 40);
        ScriptEquation(random, {.id = 7, .a = 3});
        Ints(random, {26 - 1}, 40);
        ScriptEquation(random, {.id = 26, .r4 = 4, .r5 = 1});
        for (int i = 0; i < 98; ++i)
            Ints(random, {inList - 1}, 40);
        ScriptEquation(random, {.id = 18, .a = 2, .b = 3, .c = 3, .r4 = 1, .r5 = 4});
        ScriptEquation(random, {.id = 18, .a = 2, .b = 3, .c = 3, .r4 = 2, .r5 = 4});
        EXPECT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        const int first = MODPR25::kConditionCurveLists[static_cast<size_t>(condition)].ids[0];
        EXPECT_EQ(gen.choiceTemplates, (std::array<int, 6>{0, first, 7, 26, 18, 18}));
        EXPECT_EQ(gen.ChoiceText(4), "y = 2x^2^ - 5");
        EXPECT_EQ(gen.ChoiceText(5), "y = 3x^2^ - 5");
    }
}

// Two boxes that show one curve in other words are equal choices; different curves stand.
TEST_F(Modpr25Test, BoxesShowingOneCurveAreEqual)
{
    struct Row {
        Eq first, second;
        bool same;
    };
    const std::vector<Row> rows = {
        // - 7y = - 3/x and - 14x = - 6/y: xy = 3/7.
        {{.id = 36, .b = 2, .c = 2, .r4 = 6, .r5 = 2}, {.id = 32, .b = 2, .c = 2, .r4 = 13, .r5 = 5}, true},
        // 2xy = 4 and y = 2/x (d = 1 shows no coefficient).
        {{.id = 25, .b = 2, .c = 2, .r4 = 1, .r5 = 3}, {.id = 33, .b = 2, .c = 2, .r5 = 1}, true},
        // - 3xy = 2 and 3x = - 2/y.
        {{.id = 27, .b = 2, .c = 2, .r4 = 2, .r5 = 1},
         {.id = 30, .b = 2, .c = 2, .r4 = 2, .r5 = 1}, true},
        // 4(x - 3)² + 4(y - 3)² = 4 and (x - 3)² + (y - 3)² = 1.
        {{.id = 1, .a = 2, .b = 2, .c = 2, .r4 = 1, .r5 = 1},
         {.id = 1, .a = 1, .b = 1, .c = 1, .r4 = 1, .r5 = 1}, true},
        // The hyperbola scaled the same way.
        {{.id = 11, .a = 2, .b = 2, .c = 2, .r4 = 1, .r5 = 1},
         {.id = 11, .a = 1, .b = 1, .c = 1, .r4 = 1, .r5 = 1}, true},
        // Two equations without real points describe the same (empty) set.
        {{.id = 7, .a = 3}, {.id = 16, .a = 5, .b = 2}, true},
        // Different curves: xy = 3/7 and xy = -3/7; a circle and a hyperbola with one centre;
        // the same ellipse shape at other centres; y = x² + 3 and x = y² + 3.
        {{.id = 36, .b = 2, .c = 2, .r4 = 6, .r5 = 2}, {.id = 34, .b = 2, .c = 2, .r4 = 6, .r5 = 2}, false},
        {{.id = 1, .r4 = 1, .r5 = 1}, {.id = 3, .r4 = 1, .r5 = 1}, false},
        {{.id = 1, .r4 = 1, .r5 = 1}, {.id = 2, .r4 = 1, .r5 = 1}, false},
        {{.id = 17, .r4 = 0, .r5 = 1}, {.id = 21, .r4 = 0, .r5 = 1}, false},
        {{.id = 1, .a = 2, .b = 2, .c = 2, .r4 = 1, .r5 = 1},
         {.id = 1, .a = 1, .b = 1, .c = 1, .r4 = 1, .r5 = 2}, false},
    };
    for (const Row& row : rows) {
        Start(30);
        const auto build = [this](int choice, const Eq& q) {
            ScriptEquation(random, q);
            gen.choiceTexts[static_cast<size_t>(choice)] = gen.BuildCurveEquation(q.id);
            gen.choiceCurves[static_cast<size_t>(choice)] = gen.builtCurve;
        };
        build(1, {.id = 9, .a = 3});
        build(2, {.id = 19, .r4 = 4, .r5 = 6});
        build(3, row.first);
        build(4, row.second);
        SCOPED_TRACE(gen.ChoiceText(3) + " | " + gen.ChoiceText(4));
        EXPECT_NE(gen.choiceTexts[3], gen.choiceTexts[4]);
        EXPECT_EQ(gen.ChoicesStandAfterRounds(), !row.same);
    }
}

TEST_F(Modpr25Test, TextsOverThirtyFiveCharactersDrawANewProblem)
{
    Start(30);
    gen.choiceTexts = {"", "x = 2y\x91 - 5", "xy = 2", "y = x\x91 + 3",
                       "- 100(x - 20)\x91 + 100(y - 20)\x91= 100"};
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    gen.choiceTexts[2] = "- 100(x - 20)\x91 + 100(y - 20)\x91= 1000";
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
}

// ---- Whole problems ----

class Modpr25FlowTest : public SeenProblemFlowTest {
protected:
    // The explanation's rows 1-24, its heading and its diagram.
    void ReadExplanation() override
    {
        explanation.clear();
        for (int row = 1; row <= 24; ++row)
            explanation.push_back(window->expScrolling.rowText(row));
        while (!explanation.empty() && explanation.back().empty())
            explanation.pop_back();
        heading = HeadingPictureIs(4);
        diagram = DiagramCopied();
    }
    // The quadrant diagram at row 2, column 24 of the explanation (pixel (368, 25)), framed.
    bool DiagramCopied() const
    {
        const QImage& picture = platform::pictureStore().picture(platform::PictureSet::Gallery, 28);
        const QImage shown = window->expScrolling.image().copy(QRect(QPoint(368, 25),
                                                                     picture.size()));
        using Call = display::RecordingSurface::Call;
        const auto& log = window->expScrolling.log();
        const bool framed = std::any_of(log.begin(), log.end(), [](const Call& c) {
            return c.kind == Call::Kind::Box && c.from == QPointF(366, 23);
        });
        return framed && shown.convertToFormat(QImage::Format_RGB32) ==
                             picture.convertToFormat(QImage::Format_RGB32);
    }

    bool heading = false;
    bool diagram = false;
};

const std::string kHeading30 = std::string(11, ' ') + "PROBLEM TYPE 30";
const Lines kConsider = {"Consider the curves", "represented by the", "equations in the answer",
                         "choices below."};

Lines Statement(const std::string& heading, const Lines& question)
{
    Lines lines = {heading};
    lines.insert(lines.end(), kConsider.begin(), kConsider.end());
    lines.insert(lines.end(), question.begin(), question.end());
    return lines;
}

// The Part's examples and edge cases as the student sees them in a test.
TEST_F(Modpr25FlowTest, ExamplesAsShownInATest)
{
    struct Row {
        Problem problem;
        std::array<int, 3> order; // the choices in boxes A-C
        Lines question;
        Boxes5 boxes;
        std::string correct;
    };
    const std::vector<Row> rows = {
        // Condition 1: template 1, a drawn template 1 discarded.
        {{.condition = 1,
          .entry = 1,
          .correct = {.id = 1, .a = 4, .b = 2, .c = 3, .r4 = 2},
          .discarded = {1},
          .distractors = {{{.id = 6, .a = 4, .b = 2, .c = 3, .r4 = 2},
                           {.id = 27, .b = 2, .c = 2, .r4 = 2, .r5 = 1},
                           {.id = 30, .b = 2, .c = 2, .r4 = 2, .r5 = 2},
                           {.id = 17, .b = 2, .c = 2, .r5 = 2}}}},
         {3, 1, 4},
         {"Which one is contained", "entirely in the first", "quadrant?"},
         {"", "- 3xy = 2", "4(x - 5)^2^ + 9(y - 2)^2^ = 16", "3x = - 3/y",
          "- 4(x - 5)^2^ + 9(y + 2)^2^ = 16", ""},
         "B"},
        // Condition 12 with b = 1 and c = 3; the straddle offset 0, a form without real points
        // and e = 1.
        {{.condition = 12,
          .entry = 3,
          .correct = {.id = 5, .a = 4, .b = 1, .c = 3},
          .distractors = {{{.id = 37, .a = 4, .b = 2, .c = 3, .r5 = 3, .u = 1},
                           {.id = 7, .a = 2},
                           {.id = 29, .b = 2, .c = 2, .r4 = 2},
                           {.id = 20, .b = 2, .c = 2, .r4 = 2}}}},
         {2, 3, 4},
         {"Which one has an", "asymptote parallel to", "the line y = 0.3333x?"},
         {"", "4(x)^2^ + 9(y - 5)^2^ = 16", "- (x - 3)^2^ - (y - 3)^2^ = 4", "3x = 1/y",
          "- (x - 5)^2^ + 9(y - 2)^2^ = 16", ""},
         "D"},
        // The longest text (35 characters) is shown; equal b and c ask for y = 1x.
        {{.condition = 12,
          .entry = 3,
          .correct = {.id = 5, .a = 10, .b = 10, .c = 10, .r4 = 18, .r5 = 18},
          .distractors = {{{.id = 24, .b = 2, .c = 2, .r4 = 4, .r5 = 2},
                           {.id = 10, .a = 3, .b = 2, .c = 2},
                           {.id = 35, .b = 2, .c = 2, .r4 = 3, .r5 = 5},
                           {.id = 2}}}},
         {1, 2, 3},
         {"Which one has an", "asymptote parallel to", "the line y = 1x?"},
         {"", "- 100(x - 20)^2^ + 100(y - 20)^2^ = 100", "x = - 5y^2^ - 3",
          "4(x + 2)^2^ + 4(y + 2)^2^ = 9", "- 4y = 6/x", ""},
         "A"},
        // Condition 8 (first and third) with a = 1 on the right side; an ellipse across the
        // positive x-axis.
        {{.condition = 8,
          .entry = 8,
          .correct = {.id = 10},
          .distractors = {{{.id = 2, .a = 3, .b = 2, .c = 2, .r4 = 1, .r5 = 1},
                           {.id = 40, .a = 9, .b = 2, .c = 2, .u = 0, .t = 2},
                           {.id = 22, .a = 1, .b = 2, .c = 2, .r4 = 1, .r5 = 4},
                           {.id = 34, .r4 = 2, .r5 = 2}}}},
         {4, 3, 2},
         {"Which one is contained", "entirely in the first", "and third quadrants?"},
         {"", "x = 2y^2^ - 5", "4(x - 5)^2^ + 4(y + 2)^2^ = 81", "4(x - 3)^2^ + 4(y + 3)^2^ = 9",
          "(x + 2)^2^ + (y + 2)^2^ = 1", ""},
         "D"},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.question.back());
        random.values.clear();
        ScriptProblem(random, row.problem);
        Distinct(random, {row.order[0], row.order[1], row.order[2]}, 4);
        Lines shown;
        Boxes5 shownBoxes;
        std::vector<generators::ShownPicture> pictures;
        LookThenClick(
            [&] {
                shown = window->LessonLines();
                shownBoxes = Boxes();
                pictures = generators::ShownPictures();
            },
            "C");
        gTestAnswerCount = 0;
        TestProblem(MODPR25::DoProblem, 30, ++number);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(shown, Statement(std::string(7, ' ') + "TEST PROBLEM NUMBER " +
                                       std::to_string(number),
                                   row.question));
        EXPECT_EQ(shownBoxes, row.boxes);
        EXPECT_EQ(gChoiceCount, 4);
        EXPECT_FALSE(BoxVisible(5));
        // The quadrant diagram beside the question: row 4.7, column 25, with a border.
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].box, "picGalleryImage1");
        EXPECT_EQ(pictures[0].gallery, 28);
        EXPECT_EQ(pictures[0].place, QRect(416, 72, 221, 221));
        EXPECT_EQ(gTestAnswerCount, 1);
        EXPECT_EQ(gTestGivenAnswers[1], "C");
        EXPECT_EQ(gTestCorrectAnswers[1], row.correct);
        EXPECT_EQ(gTestProblemTypes[1], "30");
    }
}

// Two boxes that show one curve (- 7y = - 3/x and - 14x = - 6/y) are never shown together: the
// problem is drawn again, in a test as in practice; so are two equal texts.
TEST_F(Modpr25FlowTest, ProblemsWithOneCurveTwiceAreDrawnAgain)
{
    // Condition 10 (second and fourth): both reciprocal curves are distractors.
    ScriptProblem(random, {.condition = 10,
                           .entry = 1,
                           .correct = {.id = 2, .a = 3, .b = 2, .c = 2},
                           .distractors = {{{.id = 36, .b = 2, .c = 2, .r4 = 6, .r5 = 2},
                                            {.id = 32, .b = 2, .c = 2, .r4 = 13, .r5 = 5},
                                            {.id = 17},
                                            {.id = 18}}}});
    Distinct(random, {1, 2, 3}, 4);
    // Two equal texts: the same template with the same numbers.
    ScriptProblem(random, {.condition = 11,
                           .entry = 1,
                           .correct = {.id = 1},
                           .distractors = {{{.id = 19, .r4 = 1}, {.id = 19, .r4 = 1}, {.id = 17},
                                            {.id = 18}}}});
    Distinct(random, {4, 3, 2}, 4);
    // The problem that is shown.
    ScriptProblem(random, {.condition = 9,
                           .entry = 3,
                           .correct = {.id = 21, .b = 2, .c = 2, .r4 = 1, .r5 = 2},
                           .distractors = {{{.id = 36, .b = 2, .c = 2, .r4 = 6, .r5 = 2},
                                            {.id = 31, .b = 2, .c = 2, .r4 = 13, .r5 = 5},
                                            {.id = 15, .a = 3},
                                            {.id = 18}}}});
    Distinct(random, {1, 2, 3}, 4);
    Lines shown;
    Boxes5 shownBoxes;
    LookThenClick(
        [&] {
            shown = window->LessonLines();
            shownBoxes = Boxes();
        },
        "A");
    TestProblem(MODPR25::DoProblem, 30, 1);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(shown, Statement(std::string(7, ' ') + "TEST PROBLEM NUMBER 1",
                               {"Which one is contained", "entirely in the first",
                                "and fourth quadrants?"}));
    EXPECT_EQ(shownBoxes, (Boxes5{"", "x = 2y^2^ + 3", "- 7y = - 3/x", "- 14x = 6/y",
                                  "- (x + 4)^2^ - (y - 4)^2^ = 9", ""}));
    EXPECT_EQ(gTestCorrectAnswers[1], "A");
    EXPECT_EQ(gTestProblemTypes[1], "30");
}

// Condition 1 explained: the sentence beside the diagram, then template 1 with a = 1 and the
// last equation's b, c, r4 and r5 (choice 5's: b = 2, c = 2, r4 = 0, r5 = 2, so d = 1, e = 3).
TEST_F(Modpr25FlowTest, ExplanationListsTheTemplatesOfTheCondition)
{
    ScriptProblem(random, {.condition = 1,
                           .entry = 1,
                           .correct = {.id = 1, .a = 4, .b = 2, .c = 3, .r4 = 2},
                           .distractors = {{{.id = 6, .a = 4, .b = 2, .c = 3, .r4 = 2},
                                            {.id = 27, .b = 2, .c = 2, .r4 = 2, .r5 = 1},
                                            {.id = 30, .b = 2, .c = 2, .r4 = 2, .r5 = 2},
                                            {.id = 17, .b = 2, .c = 2, .r5 = 2}}}});
    Distinct(random, {3, 1, 4}, 4);
    AnswerAndExplain("B");
    Practise(MODPR25::DoProblem, 30);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(statement, Statement(kHeading30, {"Which one is contained",
                                                "entirely in the first", "quadrant?"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_TRUE(heading);
    EXPECT_TRUE(diagram);
    EXPECT_EQ(explanation, (Lines{"", "", "", "The equation(s) below", "satisfy the condition",
                                  "of being in the first", "quadrant.", "", "", "", "",
                                  "  4(x - 1)2 + 4(y - 3)2= 1"}));
}

// Condition 11 lists eight ellipses; templates 37-40 draw their sign and offset again and
// show t = 0. Condition 12 lists the eight hyperbolas with the correct equation's b and c.
TEST_F(Modpr25FlowTest, ExplanationsOfEightTemplates)
{
    struct Row {
        Problem problem;
        int b, c; // of the explanation's equations
        Lines explanation;
    };
    const std::vector<Row> rows = {
        {{.condition = 11,
          .entry = 5,
          .correct = {.id = 37, .a = 9, .b = 2, .c = 2, .u = 1, .t = 3},
          .distractors = {{{.id = 17}, {.id = 18}, {.id = 19}, {.id = 3, .b = 3, .c = 5, .r4 = 1,
                                                               .r5 = 6}}}},
         3, 5,
         {"", "", "", "The equation(s) below", "satisfy the condition", "of being in a finite",
          "portion of the plane.", "", "", "", "",
          "  9(x - 2)2 + 25(y - 7)2= 1",
          "  9(x - 2)2 + 25(y + 7)2= 1",
          "  9(x + 2)2 + 25(y - 7)2= 1",
          "  9(x + 2)2 + 25(y + 7)2= 1",
          "  9(x)2 + 25(y - 7)2= 1",
          "  9(x + 2)2 + 25(y)2= 1",
          "  9(x)2 + 25(y + 7)2= 1",
          "  9(x - 2)2 + 25(y)2= 1"}},
        // The last equation built has b = 2 and c = 2, but the list shares the correct
        // equation's b = 1 and c = 3 (slope 1/3); r4 and r5 stay choice 5's.
        {{.condition = 12,
          .entry = 3,
          .correct = {.id = 5, .a = 4, .b = 1, .c = 3},
          .distractors = {{{.id = 37, .a = 4, .b = 2, .c = 3, .r5 = 3, .u = 1},
                           {.id = 7, .a = 2},
                           {.id = 29, .b = 2, .c = 2, .r4 = 2},
                           {.id = 20, .b = 2, .c = 2, .r4 = 2, .r5 = 4}}}},
         1, 3,
         {"", "", "", "The equation(s) below", "satisfy the condition", "of having an",
          "asymptote parallel to", "the line y = 0.3333x.", "", "", "",
          "  (x - 4)2 - 9(y - 5)2= 1",
          "  (x - 4)2 - 9(y + 5)2= 1",
          "  - (x - 4)2 + 9(y - 5)2= 1",
          "  - (x - 4)2 + 9(y + 5)2= 1",
          "  (x + 4)2 - 9(y - 5)2= 1",
          "  (x + 4)2 - 9(y + 5)2= 1",
          "  - (x + 4)2 + 9(y - 5)2= 1",
          "  - (x + 4)2 + 9(y + 5)2= 1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.problem.condition);
        random.values.clear();
        student.steps.clear();
        ScriptProblem(random, row.problem);
        Distinct(random, {1, 2, 3}, 4);
        ScriptExplanation(random, row.problem.condition, row.b, row.c);
        AnswerAndExplain("A");
        Practise(MODPR25::DoProblem, 30);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(explanation, row.explanation);
        EXPECT_TRUE(diagram);
    }
}

// A retry shows the same statement and boxes (the heading, diagram and statement redrawn) and
// counts nothing again; the explanation after it is the one without it.
TEST_F(Modpr25FlowTest, RetryKeepsTheBoxes)
{
    ScriptProblem(random, {.condition = 1,
                           .entry = 1,
                           .correct = {.id = 1, .a = 4, .b = 2, .c = 3, .r4 = 2},
                           .distractors = {{{.id = 6, .a = 4, .b = 2, .c = 3, .r4 = 2},
                                            {.id = 27, .b = 2, .c = 2, .r4 = 2, .r5 = 1},
                                            {.id = 30, .b = 2, .c = 2, .r4 = 2, .r5 = 2},
                                            {.id = 17, .b = 2, .c = 2, .r5 = 2}}}});
    Distinct(random, {3, 1, 4}, 4);
    Lines first;
    Boxes5 firstBoxes;
    student.then([&](QWidget*) {
        first = window->LessonLines();
        firstBoxes = Boxes();
        gResponse = "A";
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
        const auto pictures = generators::ShownPictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].gallery, 28);
        gResponse = "B";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Correct);
        },
        3);
    LookThenProceed([this] { ReadExplanation(); });
    Choose(4);
    Practise(MODPR25::DoProblem, 30);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(firstBoxes, (Boxes5{"", "- 3xy = 2", "4(x - 5)^2^ + 9(y - 2)^2^ = 16",
                                  "3x = - 3/y", "- 4(x - 5)^2^ + 9(y + 2)^2^ = 16", ""}));
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);
    ASSERT_FALSE(explanation.empty());
    EXPECT_EQ(explanation.back(), "  4(x - 1)2 + 4(y - 3)2= 1");
}

TEST_F(Modpr25FlowTest, ServesOnlyType30)
{
    EXPECT_THROW(Practise(MODPR25::DoProblem, 29), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

// ---- The independent check ----

// The check decides each box from the curve its equation describes, not from its template.
TEST(Modpr25CheckerTest, DecidesFromTheShownCurves)
{
    generators::ShownProblem shown;
    shown.type = 30;
    shown.choiceCount = 4;
    shown.pictures = {{.box = "picGalleryImage1", .gallery = 28, .place = {416, 72, 221, 221}, .calls = {}}};
    auto problem = [&](const Lines& question, const Boxes5& boxes, const std::string& letter) {
        shown.lesson = Statement(kHeading30, question);
        shown.boxes = boxes;
        shown.correctLetter = letter;
        return checkers::Check(shown);
    };
    const Lines firstQuadrant = {"Which one is contained", "entirely in the first", "quadrant?"};
    const Boxes5 quadrantBoxes = {"", "- 3xy = 2", "4(x - 5)^2^ + 9(y - 2)^2^ = 16",
                                  "3x = - 3/y", "- 4(x - 5)^2^ + 9(y + 2)^2^ = 16", ""};
    EXPECT_EQ(problem(firstQuadrant, quadrantBoxes, "B"), "");
    EXPECT_NE(problem(firstQuadrant, quadrantBoxes, "A"), "");
    // An ellipse reaching over the y-axis is not in the first quadrant; without the right
    // box no box is.
    Boxes5 across = quadrantBoxes;
    across[2] = "4(x - 1)^2^ + 9(y - 2)^2^ = 16";
    EXPECT_NE(problem(firstQuadrant, across, "B"), "");
    // A second box that also lies in the first quadrant.
    Boxes5 twice = quadrantBoxes;
    twice[3] = "(x - 3)^2^ + (y - 3)^2^ = 1";
    EXPECT_NE(problem(firstQuadrant, twice, "B"), "");
    // One curve in other words.
    Boxes5 sameCurve = quadrantBoxes;
    sameCurve[1] = "- 7y = - 3/x";
    sameCurve[3] = "- 14x = - 6/y";
    EXPECT_NE(problem(firstQuadrant, sameCurve, "B"), "");
    // A form without real points is in no quadrant (and nowhere finite).
    Boxes5 empty = quadrantBoxes;
    empty[2] = "- 4(x - 5)^2^ - 9(y - 2)^2^ = 16";
    EXPECT_NE(problem(firstQuadrant, empty, "B"), "");
    EXPECT_NE(problem({"Which one is contained", "in a finite portion of", "the plane?"}, empty,
                      "B"),
              "");

    // Pairs of quadrants: the vertex of x = 2y² + 3 lies on the axis between 1 and 4.
    EXPECT_EQ(problem({"Which one is contained", "entirely in the first", "and fourth quadrants?"},
                      {"", "x = 2y^2^ + 3", "- 7y = - 3/x", "- 14x = 6/y",
                       "- (x + 4)^2^ - (y - 4)^2^ = 9", ""},
                      "A"),
              "");
    // The asymptote: 1/3 shown as 0.3333; a parabola opening sideways settles to no line.
    const Lines slope = {"Which one has an", "asymptote parallel to", "the line y = 0.3333x?"};
    const Boxes5 slopeBoxes = {"", "4(x)^2^ + 9(y - 5)^2^ = 16", "- (x - 3)^2^ - (y - 3)^2^ = 4",
                               "3x = 1/y", "- (x - 5)^2^ + 9(y - 2)^2^ = 16", ""};
    EXPECT_EQ(problem(slope, slopeBoxes, "D"), "");
    Boxes5 otherSlope = slopeBoxes;
    otherSlope[4] = "- (x - 5)^2^ + 4(y - 2)^2^ = 16";
    EXPECT_NE(problem(slope, otherSlope, "D"), "");
    Boxes5 parabola = slopeBoxes;
    parabola[4] = "x = 9y^2^ + 5";
    EXPECT_NE(problem(slope, parabola, "D"), "");
}

} // namespace
