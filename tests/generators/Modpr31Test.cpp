// Type 21: the draws, the time texts with their own wording, the choices of the five questions,
// the problems that are drawn again (a worked-back value off the key, a box too near it), every
// problem there is against the independent check, and whole problems as the student meets them.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/AnswerBoxes.h"
#include "generators/word_problems/MODPR31.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;
using Boxes6 = std::array<std::string, 6>;

namespace {

// The drawn values of one problem.
struct Draws {
    int r = 10;
    int p = 50;
    int h = 30;
    double v = 12.5;
    int kind = 1;
    int none = 3; // 0: box E is right
};

// RandomInts(1, 7), (1, 10), (1, 11), (1, 20), RandomDistinct(1, 5), RandomInts(1, 9).
void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    Ints(random, {(d.r - 5) / 5}, 7);
    Ints(random, {(d.p - 10) / 10}, 10);
    Ints(random, {(d.h - 20) / 2}, 11);
    Ints(random, {static_cast<int>(d.v / 2.5) - 1}, 20);
    Distinct(random, {d.kind}, 5);
    Ints(random, {d.none}, 9);
}

// The worked example: 50 per cent of a can of radius 10 and height 30 at 12.5 a second.
const Draws kWorked{};
// The smallest problem (3 seconds) and the largest (61,575 seconds).
const Draws kSmallest{.r = 5, .p = 10, .h = 20, .v = 50};
const Draws kLargest{.r = 35, .p = 100, .h = 40, .v = 2.5};

class Modpr31Test : public GeneratorTest<MODPR31::Generator> {
protected:
    // The problem of these values, computed as the draws leave it.
    MODPR31::Generator& Make(const Draws& d)
    {
        Start(21);
        gen.r = d.r;
        gen.p = d.p;
        gen.h = d.h;
        gen.v = d.v;
        gen.questionKind = d.kind;
        gen.noneDraw = d.none;
        gen.correctIndex = 1;
        gen.bumpStep = 1;
        gen.Compute();
        return gen;
    }
    // Boxes A-D in choice order as the duplicate rounds leave them.
    std::array<std::string, 5> BoxTexts()
    {
        gen.SeparateNumericChoices();
        std::array<std::string, 5> texts;
        for (int i = 1; i <= 4; ++i)
            texts[static_cast<size_t>(i)] = gen.ChoiceText(i);
        return texts;
    }
};

TEST_F(Modpr31Test, DrawsInOrder)
{
    for (const Draws& d : {kWorked, kSmallest, kLargest,
                           Draws{.r = 20, .p = 70, .h = 36, .v = 27.5, .kind = 5, .none = 0}}) {
        Start(21);
        Script(random, d);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.r, d.r);
        EXPECT_EQ(gen.p, d.p);
        EXPECT_EQ(gen.h, d.h);
        EXPECT_EQ(gen.v, d.v);
        EXPECT_EQ(gen.questionKind, d.kind);
        EXPECT_EQ(gen.noneDraw, d.none);
        EXPECT_EQ(gen.bumpStep, 1);
        EXPECT_EQ(gen.correctIndex, 1);
        EXPECT_EQ(gen.textMode, d.kind == 5 ? 1 : 0);
        EXPECT_EQ(gen.correctLetter, d.none == 0 ? "E" : " ");
    }
}

// The time texts as built, blanks and all: the unit word of the true seconds in texts 2 and 3,
// always "minutes" in text 4, and text 1 of box E.
TEST_F(Modpr31Test, TimeTexts)
{
    struct Row {
        Draws draws;
        int s;
        std::array<std::string, 5> texts; // 1-4
        std::string clause;
        std::string noneText; // text 1 when box E is right
    };
    const std::vector<Row> rows = {
        {kWorked, 376,
         {"", " 6 minutes 16 seconds", " 6 minutes 26 seconds", " 6 minutes 36 seconds",
          " 7 minutes 16 seconds"},
         "If 50 per cent of the can can be filled in 6 minutes 16 seconds,",
         " 8 minutes 16 seconds"},
        // No minutes: a single blank stands for them.
        {kSmallest, 3,
         {"", "  3 seconds", "  13 seconds", "  23 seconds", " 1 minutes 3 seconds"},
         "If 10 per cent of the can can be filled in  3 seconds,", " 2 minutes 3 seconds"},
        // Beyond what 16 bits hold.
        {kLargest, 61575,
         {"", " 1026 minutes 15 seconds", " 1026 minutes 25 seconds", " 1026 minutes 35 seconds",
          " 1027 minutes 15 seconds"},
         "If 100 per cent of the can can be filled in 1026 minutes 15 seconds,",
         " 1028 minutes 15 seconds"},
        // No seconds: texts 2 and 3 end in bare numbers.
        {{.r = 5, .p = 60, .h = 32, .v = 12.5}, 120,
         {"", " 2 minutes  ", " 2 minutes 10 ", " 2 minutes 20 ", " 3 minutes  "},
         "If 60 per cent of the can can be filled in 2 minutes  ,", " 4 minutes 0 seconds"},
        // One minute and one second: singular words, but not in text 4.
        {{.r = 5, .p = 30, .h = 26, .v = 10}, 61,
         {"", " 1 minute 1 second", " 1 minute 11 second", " 1 minute 21 second",
          " 2 minutes 1 second"},
         "If 30 per cent of the can can be filled in 1 minute 1 second,", " 3 minutes 1 seconds"},
        // 59 seconds: 10 and 20 more go round the minute.
        {{.r = 5, .p = 10, .h = 38, .v = 2.5}, 119,
         {"", " 1 minute 59 seconds", " 1 minute 9 seconds", " 1 minute 19 seconds",
          " 2 minutes 59 seconds"},
         "If 10 per cent of the can can be filled in 1 minute 59 seconds,",
         " 3 minutes 59 seconds"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.s);
        Draws d = row.draws;
        d.kind = 5;
        Make(d);
        EXPECT_EQ(gen.s, row.s);
        EXPECT_EQ(gen.m * 60 + gen.q, row.s);
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_EQ(gen.choiceTexts[i], row.texts[i]) << i;
        EXPECT_EQ(gen.timeClause, row.clause);
        EXPECT_EQ(gen.answerValue, row.s);
        // The boxes show the texts without their outer blanks.
        EXPECT_EQ(gen.ChoiceText(1), row.texts[1].substr(row.texts[1].find_first_not_of(' '),
                                                         row.texts[1].find_last_not_of(' ') -
                                                             row.texts[1].find_first_not_of(' ') +
                                                             1));
        d.none = 0;
        Make(d);
        EXPECT_EQ(gen.choiceTexts[1], row.noneText);
        EXPECT_EQ(gen.correctLetter, "E");
        EXPECT_EQ(gen.answerValue, row.s) << "the explanation gives the true time";
        EXPECT_TRUE(gen.ChoicesStand()) << "times are not worked back";
    }
}

// Choice 1 is right; the distractors of each question, rounded to four decimals in the plain
// form, with the duplicate rounds' moves.
TEST_F(Modpr31Test, ChoicesOfEachQuestion)
{
    struct Row {
        Draws draws;
        std::array<std::string, 5> boxes; // choices 1-4 as shown
    };
    const std::vector<Row> rows = {
        {kWorked, {"", "12.5", "0.125", "17.5", "25"}},
        {{.v = 2.5}, {"", "2.5", "0.025", "7.5", "5"}},
        // 5 + 5 = 2 x 5: choice 3 moves to 11.
        {{.v = 5}, {"", "5", "0.05", "11", "10"}},
        // The area of the base; choice 2 is r x r.
        {{.r = 5, .kind = 2}, {"", "78.5398", "25", "15.708", "157.0796"}},
        {{.kind = 2}, {"", "314.1593", "100", "31.4159", "628.3185"}},
        {{.h = 20, .kind = 3}, {"", "20", "0.2", "25", "40"}},
        {{.h = 40, .kind = 3}, {"", "40", "0.4", "45", "80"}},
        {{.kind = 4}, {"", "50", "30", "314.1593", "100"}},
        // The height equal to the percentage, or to twice it: choice 2 moves by 1.
        {{.p = 30, .h = 30, .kind = 4}, {"", "30", "31", "314.1593", "60"}},
        {{.p = 10, .h = 20, .kind = 4}, {"", "10", "21", "314.1593", "20"}},
        {{.p = 20, .h = 40, .kind = 4}, {"", "20", "41", "314.1593", "40"}},
    };
    for (const Row& row : rows) {
        Make(row.draws);
        SCOPED_TRACE(row.boxes[1] + " kind " + std::to_string(row.draws.kind));
        EXPECT_EQ(gen.textMode, 0);
        EXPECT_EQ(gen.answerValue, gen.choiceValues[1]);
        EXPECT_EQ(BoxTexts(), row.boxes);
    }
    // Box E right: the key moves up by 1, and on past what it meets.
    Make({.v = 5, .none = 0});
    EXPECT_EQ(BoxTexts(), (std::array<std::string, 5>{"", "6", "0.05", "11", "10"}));
    EXPECT_EQ(gen.answerValue, 5);
    Make({.p = 30, .h = 30, .kind = 4, .none = 0});
    EXPECT_EQ(BoxTexts(), (std::array<std::string, 5>{"", "31", "32", "314.1593", "60"}));
}

// The mend: the stated time is whole seconds, so what the student works back from it is a
// little off the drawn value. More than 1 % off, the problem is drawn again; so is one where
// another box lies as near the worked-back value as the key, or within 1 % of it.
TEST_F(Modpr31Test, WorkedBackValueFarOffOrAnotherBoxNearDrawsAgain)
{
    struct Row {
        const char* name;
        Draws draws;
        double worked; // to four decimals
        bool stands;
    };
    const std::vector<Row> rows = {
        {"worked example, rate", kWorked, 12.5329, true},
        {"worked example, area", {.kind = 2}, 313.3333, true},
        {"worked example, height", {.kind = 3}, 29.9211, true},
        {"worked example, per cent", {.kind = 4}, 49.8685, true},
        // 3 seconds for 3.14: 4.7 % off in every question that states it.
        {"smallest, rate", kSmallest, 52.3599, false},
        {"smallest, area", {.r = 5, .p = 10, .h = 20, .v = 50, .kind = 2}, 75, false},
        {"smallest, height", {.r = 5, .p = 10, .h = 20, .v = 50, .kind = 3}, 19.0986, false},
        {"smallest, per cent", {.r = 5, .p = 10, .h = 20, .v = 50, .kind = 4}, 9.5493, false},
        {"largest, rate", kLargest, 2.5, true},
        // 79.33 per cent, 0.8 % below 80 and 1.0 % above the area 78.5398 in box 3.
        {"another box within 1 %", {.r = 5, .p = 80, .h = 26, .v = 15, .kind = 4}, 79.3326,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Make(row.draws);
        EXPECT_NEAR(gen.WorkedBackValue(), row.worked, 0.00005);
        EXPECT_EQ(gen.ChoicesStand(), row.stands);
        // Judging does not move the boxes.
        EXPECT_EQ(gen.choiceValues[1], gen.answerValue);
    }
    // The smallest problem's time question stands: its boxes are whole seconds.
    Make({.r = 5, .p = 10, .h = 20, .v = 50, .kind = 5});
    EXPECT_TRUE(gen.ChoicesStand());

    // A box nearer the worked-back value (12.5329) than the key 12.5.
    Make(kWorked);
    gen.choiceValues[3] = 12.56;
    EXPECT_FALSE(gen.ChoicesStand());
    gen.choiceValues[3] = 12.64;
    EXPECT_FALSE(gen.ChoicesStand()) << "1.1 % from the key, but within 1 % of 12.5329";
    gen.choiceValues[3] = 12.8;
    EXPECT_TRUE(gen.ChoicesStand());
}

// The mend: with box E right, no box may lie within 1 % of the true value (the key moved up by
// 1 would in most area questions) or of the worked-back value.
TEST_F(Modpr31Test, BoxERightLeavesNoBoxNearTheAnswer)
{
    struct Row {
        const char* name;
        Draws draws;
        bool stands;
    };
    const std::vector<Row> rows = {
        {"rate", {.none = 0}, true},
        {"area 78.5398, moved to 79.5398", {.r = 5, .kind = 2, .none = 0}, true},
        {"area 314.1593, moved to 315.1593", {.kind = 2, .none = 0}, false},
        {"height", {.kind = 3, .none = 0}, true},
        {"per cent 50, moved to 51", {.kind = 4, .none = 0}, true},
        {"per cent 100, moved to 101", {.p = 100, .h = 40, .kind = 4, .none = 0}, false},
        {"time", {.kind = 5, .none = 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Make(row.draws);
        EXPECT_EQ(gen.ChoicesStand(), row.stands);
    }
    // 12.646 lies 1.2 % from the true rate 12.5 but within 1 % of the worked-back 12.5329.
    Make({.none = 0});
    gen.choiceValues[4] = 12.646;
    EXPECT_FALSE(gen.ChoicesStand());
    gen.choiceValues[4] = 12.7;
    EXPECT_TRUE(gen.ChoicesStand());
}

// Every problem the draws can make (15,400 cans, five questions, box E right or not): the time
// fits, the four time texts differ, every question stays within reach, and every problem that
// stands passes the independent check of the property suite.
TEST_F(Modpr31Test, EveryProblemThatStandsPassesTheCheck)
{
    std::map<std::pair<int, bool>, int> standing;
    int shown = 0;
    for (int r = 5; r <= 35; r += 5)
        for (int p = 10; p <= 100; p += 10)
            for (int h = 20; h <= 40; h += 2)
                for (int k = 1; k <= 20; ++k)
                    for (int kind = 1; kind <= 5; ++kind)
                        for (int none : {0, 1}) {
                            const Draws d{.r = r, .p = p, .h = h, .v = 2.5 * k, .kind = kind,
                                          .none = none};
                            Make(d);
                            ASSERT_GE(gen.s, 3);
                            ASSERT_LE(gen.s, 61575);
                            for (size_t i = 1; i <= 4 && kind == 5; ++i)
                                for (size_t j = i + 1; j <= 4; ++j)
                                    ASSERT_NE(gen.choiceTexts[i], gen.choiceTexts[j]);
                            if (!gen.ChoicesStand())
                                continue;
                            ++standing[{kind, none == 0}];
                            // The problems nearest the 1 % bound and a sample of the rest go
                            // through the statement and the check (printing is slow under the
                            // sanitizers).
                            const bool nearBound =
                                kind < 5 && std::fabs(gen.WorkedBackValue() - gen.answerValue) >
                                                0.009 * gen.answerValue;
                            if (!nearBound && (r + p + h + k + kind) % 199 != 0)
                                continue;
                            generators::ShownProblem problem;
                            problem.type = 21;
                            problem.choiceCount = 5;
                            panel.clear();
                            gen.Statement();
                            problem.lesson.push_back("PROBLEM TYPE 21");
                            for (int row = 4; row <= 16; ++row)
                                problem.lesson.push_back(panel.rowText(row));
                            if (gen.textMode == 0)
                                gen.SeparateNumericChoices();
                            for (int i = 1; i <= 4; ++i)
                                problem.boxes[static_cast<size_t>(i)] = gen.ChoiceText(i);
                            problem.boxes[5] = "None of the above";
                            problem.correctLetter = none == 0 ? "E" : "A";
                            ASSERT_EQ(checkers::Check(problem), "")
                                << r << " " << p << " " << h << " " << 2.5 * k << " kind "
                                << kind << " none " << none;
                            ++shown;
                        }
    EXPECT_GT(shown, 1000);
    for (int kind = 1; kind <= 5; ++kind)
        for (bool noneRight : {false, true}) {
            const int n = standing[{kind, noneRight}];
            SCOPED_TRACE(std::to_string(kind) + (noneRight ? " E" : ""));
            // The time question always stands; the others lose a few, the percentage question
            // with box E right more (101 is within 1 % of 100), and the area question with box
            // E right keeps only the smallest base.
            if (kind == 5)
                EXPECT_EQ(n, 15400);
            else if (kind == 2 && noneRight)
                EXPECT_EQ(n, 1190);
            else
                EXPECT_GT(n, 12500);
        }
}

// ---- Whole problems ----

class Modpr31FlowTest : public SeenProblemFlowTest {
protected:
    void ReadProblem() override
    {
        SeenProblemFlowTest::ReadProblem();
        boxFontPixels = FontPixels(*window->answer[1]);
        boxEFontPixels = FontPixels(*window->answer[5]);
    }
    // The font size of the last text drawn in an answer box.
    static int FontPixels(const display::RecordingSurface& box)
    {
        int size = 0;
        for (const auto& call : box.log())
            if (call.kind == display::RecordingSurface::Call::Kind::Text && !call.text.empty() &&
                call.text != " " && call.fontPixelSize > 0 && call.from.x() > 40)
                size = call.fontPixelSize;
        return size;
    }

    int boxFontPixels = 0;
    int boxEFontPixels = 0;
};

const Lines kGeneralLines = {
    "If the can can be filled at the",
    "constant rate of v cubic cm per",
    "second,",
    "and if the base has radius r and a",
    "height h,",
    "and if p percent of the can can be",
    "filled in s seconds,",
    "then the general equation is:",
    "(p/100)h\xF9r2 = vs",
};

Lines WithGeneralLines(const Lines& own)
{
    Lines lines = kGeneralLines;
    lines.insert(lines.end(), own.begin(), own.end());
    return lines;
}

TEST_F(Modpr31FlowTest, WorkedExampleAsTheStudentSeesIt)
{
    Script(random, kWorked);
    Distinct(random, {3, 1, 4}, 4); // boxes A-D: choices 3, 1, 4, 2
    AnswerAndExplain("B");
    Practise(MODPR31::DoProblem, 21);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement, (Lines{std::string(11, ' ') + "PROBLEM TYPE 21",
                                "A cylindrical can is being filled.",
                                "The base of the can has radius 10 cm.",
                                "The height of the can is 30 cm.",
                                "If 50 per cent of the can can be",
                                "filled in 6 minutes 16 seconds, at",
                                "what rate (cubic cm per second) is",
                                "water being added to the can?"}));
    EXPECT_EQ(boxes, (Boxes6{"", "17.5", "12.5", "25", "0.125", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // Bold Times New Roman 18 in boxes A-D, 16 in box E.
    EXPECT_EQ(boxFontPixels, platform::pointsToPixels(18));
    EXPECT_EQ(boxEFontPixels, platform::pointsToPixels(16));
    EXPECT_EQ(gAnswerTextYOffset, -5);
    EXPECT_EQ(explanation,
              WithGeneralLines({"If r=10, h=30,", "p=50, and s=376,", "then v=12.5."}));

    // Empty lines around the general equation; pi drawn as a glyph, the 2 raised after r.
    const auto& cells = window->expScrolling.cells();
    const display::RecordingSurface::Cell* pi = nullptr;
    std::pair<int, int> at;
    for (const auto& [place, cell] : cells)
        if (cell.text == "\xF9") {
            pi = &cell;
            at = place;
        }
    ASSERT_NE(pi, nullptr);
    EXPECT_TRUE(pi->glyph);
    const int x = at.second;
    const int y = at.first;
    EXPECT_EQ(y, 4 + 25 * 10) << "row 11: two lines wrapped, one empty line";
    bool linesInCell = false;
    for (const auto& call : window->expScrolling.log())
        linesInCell = linesInCell ||
                      (call.kind == display::RecordingSurface::Call::Kind::Line &&
                       call.from.x() >= x && call.from.x() < x + 16 && call.from.y() >= y &&
                       call.from.y() < y + 25);
    EXPECT_TRUE(linesInCell) << "pi is drawn with lines";
    const auto* r = window->expScrolling.cellAtPixel(QPoint(x + 16, y));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->text, "r");
    const display::RecordingSurface::Cell* two = nullptr;
    for (const auto& [place, cell] : cells)
        if (cell.text == "2" && place.second == x + 32)
            two = &cell;
    ASSERT_NE(two, nullptr);
    EXPECT_LT(two->fontPixelSize, r->fontPixelSize);
    // The line after the equation starts two rows down.
    const auto* after = window->expScrolling.cellAtPixel(QPoint(8, y + 50));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->text, "I");
}

TEST_F(Modpr31FlowTest, EachQuestionAsTheStudentSeesIt)
{
    struct Row {
        Draws draws;
        Lines statement; // after the opening line
        Boxes6 boxes;    // in choice order 1-4
        std::string letter;
        Lines explanation; // lines 6-8
    };
    const std::vector<Row> rows = {
        {{.kind = 2},
         {"Water is being added at a constant", "rate of 12.5 cubic cm per second.",
          "The height of the can is 30 cm.", "If 50 per cent of the can can be",
          "filled in 6 minutes 16 seconds, what", "is the area of the base of the can?"},
         {"", "314.1593", "100", "31.4159", "628.3185", "None of the above"},
         "A",
         // The raised 2 ends a stretch of its own, where the line may break.
         {"If v=12.5, h=30,", "p=50, and s=376,", "then the area of the base is \xF9r2",
          "=314.1593."}},
        {{.kind = 3},
         {"Water is being added at a constant", "rate of 12.5 cubic cm per second.",
          "The base of the can has radius 10 cm.", "If 50 per cent of the can can be",
          "filled in 6 minutes 16 seconds, what", "is the height of the can?"},
         {"", "30", "0.3", "35", "60", "None of the above"},
         "A",
         {"If v=12.5, r=10,", "p=50, and s=376,", "then h=30."}},
        {{.kind = 4},
         {"Water is being added at a constant", "rate of 12.5 cubic cm per second.",
          "The base of the can has radius 10 cm.", "The height of the can is 30 cm.",
          // A blank ends the words and another begins the time.
          "What per cent of the can can be filled", "in  6 minutes 16 seconds?"},
         {"", "50", "30", "314.1593", "100", "None of the above"},
         "A",
         {"If v=12.5, r=10,", "h=30, and s=376,", "then p=50."}},
        {{.kind = 5},
         {"Water is being added at a constant", "rate of 12.5 cubic cm per second.",
          "The base of the can has radius 10 cm.", "The height of the can is 30 cm.",
          "How long will it take to fill 50 per", "cent of the can?"},
         {"", "6 minutes 16 seconds", "6 minutes 26 seconds", "6 minutes 36 seconds",
          "7 minutes 16 seconds", "None of the above"},
         "A",
         {"If v=12.5, r=10,", "h=30, and p=50,", "then s=376 seconds."}},
        // The smallest problem's time question: "1 minutes 3 seconds" as always.
        {{.r = 5, .p = 10, .h = 20, .v = 50, .kind = 5},
         {"Water is being added at a constant", "rate of 50 cubic cm per second.",
          "The base of the can has radius 5 cm.", "The height of the can is 20 cm.",
          "How long will it take to fill 10 per", "cent of the can?"},
         {"", "3 seconds", "13 seconds", "23 seconds", "1 minutes 3 seconds",
          "None of the above"},
         "A",
         {"If v=50, r=5,", "h=20, and p=10,", "then s=3 seconds."}},
        // Box E right in a number question: the key moved up by 1, the true value explained.
        {{.r = 5, .kind = 2, .none = 0},
         {"Water is being added at a constant", "rate of 12.5 cubic cm per second.",
          "The height of the can is 30 cm.", "If 50 per cent of the can can be",
          "filled in 1 minute 34 seconds, what is", "the area of the base of the can?"},
         {"", "79.5398", "25", "15.708", "157.0796", "None of the above"},
         "E",
         {"If v=12.5, h=30,", "p=50, and s=94,", "then the area of the base is \xF9r2",
          "=78.5398."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.statement.back() + " " + row.boxes[1]);
        Script(random, row.draws);
        Distinct(random, {1, 2, 3}, 4);
        AnswerAndExplain(row.letter);
        Practise(MODPR31::DoProblem, 21);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(random.values.empty());
        Lines expected = {std::string(11, ' ') + "PROBLEM TYPE 21",
                          "A cylindrical can is being filled."};
        expected.insert(expected.end(), row.statement.begin(), row.statement.end());
        EXPECT_EQ(statement, expected);
        EXPECT_EQ(boxes, row.boxes);
        EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
        EXPECT_EQ(gAnswerTextYOffset, row.draws.kind == 5 ? -6 : -5);
        EXPECT_EQ(explanation, WithGeneralLines(row.explanation));
    }
}

// The mend as the student meets it: the smallest can asks for the rate from 3 seconds (the
// rate worked back is 52.36, not 50); that problem is never shown, in a test as in practice.
TEST_F(Modpr31FlowTest, AProblemOffTheKeyIsDrawnAgainBeforeItIsShown)
{
    Script(random, kSmallest);
    Script(random, {.r = 5, .p = 80, .h = 26, .v = 15, .kind = 4}); // box C 1 % off as well
    Script(random, kWorked);
    Distinct(random, {3, 1, 4}, 4);
    LookThenClick(
        [this] {
            EXPECT_EQ(window->LessonLines().at(5), "filled in 6 minutes 16 seconds, at");
            EXPECT_EQ(Boxes(), (Boxes6{"", "17.5", "12.5", "25", "0.125", "None of the above"}));
        },
        "A");
    TestProblem(MODPR31::DoProblem, 21, 2);
    EXPECT_TRUE(random.values.empty()) << "no box order was drawn for the two set aside";
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "A");
    EXPECT_EQ(gTestCorrectAnswers[1], "B");
    EXPECT_EQ(gTestProblemTypes[1], "21");
    EXPECT_EQ(window->LessonLines().at(0), std::string(7, ' ') + "TEST PROBLEM NUMBER 2");
}

// The largest can's time question offers "1026 minutes 15 seconds" and its like, which run past
// their boxes (bold Times New Roman 18 from x = 55): such a problem is drawn again before it is
// shown, with box E right or not. Its time still stands in the statement of the other questions.
TEST_F(Modpr31FlowTest, TimesTooWideForTheirBoxesAreDrawnAgain)
{
    for (const int none : {1, 0}) {
        Script(random, {.r = 35, .p = 100, .h = 40, .v = 2.5, .kind = 5, .none = none});
        Distinct(random, {1, 2, 3}, 4);
    }
    Script(random, {.r = 35, .p = 100, .h = 40, .v = 2.5, .kind = 3});
    Distinct(random, {1, 2, 3}, 4);
    LookThenClick(
        [this] {
            std::string text;
            for (const std::string& line : window->LessonLines())
                text += line + " ";
            EXPECT_NE(text.find("filled in 1026 minutes 15 seconds, what is the height"),
                      std::string::npos)
                << text;
            EXPECT_EQ(Boxes(), (Boxes6{"", "40", "0.4", "45", "80", "None of the above"}));
        },
        "A");
    TestProblem(MODPR31::DoProblem, 21, 1);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestCorrectAnswers[1], "A");
}

TEST_F(Modpr31FlowTest, RetryKeepsTheBoxes)
{
    // Box E right with 5 a second: the key shows 6, choice 3 moved from 10 to 11.
    Script(random, {.v = 5, .none = 0});
    Distinct(random, {2, 4, 1}, 4);
    Boxes6 first;
    Lines firstStatement;
    student.then([&](QWidget*) {
        first = Boxes();
        firstStatement = window->LessonLines();
        gResponse = "C";
    });
    Choose(1);
    student.then([&](QWidget*) {
        EXPECT_EQ(Boxes(), first);
        EXPECT_EQ(window->LessonLines(), firstStatement);
        gResponse = "E";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Correct);
        },
        4);
    Practise(MODPR31::DoProblem, 21);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(first, (Boxes6{"", "0.05", "10", "6", "11", "None of the above"}));
    EXPECT_EQ(firstStatement.at(4), "If 50 per cent of the can can be");
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);
}

TEST_F(Modpr31FlowTest, ServesOnlyType21)
{
    EXPECT_THROW(Practise(MODPR31::DoProblem, 22), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

} // namespace
