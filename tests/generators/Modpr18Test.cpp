// Type 23: the farm's draws and counts in the four relation kinds, the statement with the asked
// fact left out, the boxes and their duplicate rounds, the worked equation in the explanation,
// and the independent check.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/AnswerBoxes.h"
#include "generators/word_problems/MODPR18.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

struct Draws {
    int k1 = 3;
    int k2 = 2;
    std::pair<int, int> pigPicks = {1, 5}; // 5 pigs
    int kind = 1;
    int question = 1;
    int noneDraw = 1;
};

// The draws of one problem, in the generator's order.
void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    Ints(random, {d.k1 - 2, d.k2 - 2}, 5);
    Distinct(random, {d.pigPicks.first, d.pigPicks.second}, 6);
    Distinct(random, {d.kind}, 4);
    Distinct(random, {d.question}, 4);
    Ints(random, {d.noneDraw}, 9);
}

const std::string kBullet = "\xFD";
const Lines kOpening = {"A farmer raises 3 kinds of animals on",
                        "his farm: cows, sheep, and pigs."};

Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A text row of a grid surface: its row number and its text.
using Row = std::pair<int, std::string>;

// The rows of a surface that show characters, numbered as the grid numbers them (the row whose
// cells start at y = top is firstRow).
std::vector<Row> NumberedRows(const display::RecordingSurface& surface, int left, int top,
                              int firstRow)
{
    std::map<int, std::string> rows;
    for (const auto& [at, cell] : surface.cells()) {
        std::string& row = rows[at.first];
        const long column = std::max(0L, std::lround((at.second - left) / 16.0));
        const auto start = static_cast<size_t>(column);
        if (row.size() < start + cell.text.size())
            row.resize(start + cell.text.size(), ' ');
        row.replace(start, cell.text.size(), cell.text);
    }
    std::vector<Row> out;
    for (auto& [y, row] : rows) {
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        if (!row.empty())
            out.emplace_back((y - top) / 25 + firstRow, row);
    }
    return out;
}

// ---- The draws and the counts ----

using Modpr18Test = GeneratorTest<MODPR18::Generator>;

// k1 = 3, k2 = 2, 5 pigs in the four relation kinds.
TEST_F(Modpr18Test, TheFourRelationKinds)
{
    struct Case {
        int kind;
        int sheep, cows, total;
        int cowFact, sheepFact;
    };
    const Case cases[] = {
        {1, 10, 30, 45, 3, 5}, // times, times
        {2, 7, 10, 22, 4, 6},  // more, more
        {3, 7, 21, 33, 3, 6},  // times, more
        {4, 10, 13, 28, 4, 5}, // more, times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Start(23);
        gen.command = 5; // InitProblem comes in the middle of the draws
        Script(random, {.kind = c.kind, .question = 3});
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.command, 0);
        EXPECT_EQ(gen.k1, 3);
        EXPECT_EQ(gen.k2, 2);
        EXPECT_EQ(gen.pigs, 5);
        EXPECT_EQ(gen.sheep, c.sheep);
        EXPECT_EQ(gen.cows, c.cows);
        EXPECT_EQ(gen.total, c.total);
        EXPECT_EQ(gen.cowFactIndex, c.cowFact);
        EXPECT_EQ(gen.sheepFactIndex, c.sheepFact);
        EXPECT_EQ(gen.factText[static_cast<size_t>(c.cowFact)],
                  c.cowFact == 3 ? "times as many cows as sheep." : "more cows than sheep.");
        EXPECT_EQ(gen.factText[static_cast<size_t>(c.sheepFact)],
                  c.sheepFact == 5 ? "times as many sheep as pigs." : "more sheep than pigs.");
        EXPECT_EQ(gen.factText[8], "sheep ");
        EXPECT_EQ(gen.correctIndex, 1);
        EXPECT_EQ(gen.bumpStep, 4);
        EXPECT_EQ(gen.correctLetter, " ");
        const double s = c.sheep;
        EXPECT_EQ(gen.choiceValues, (std::array<double, 11>{0, s, s + 10, std::fabs(s - 10),
                                                            s + 50}));
    }
}

TEST_F(Modpr18Test, PigPicksAndTheLargestFarm)
{
    // Picks 6 and 5 give 30 pigs; with k1 = k2 = 6 in kind 1 the farm has 30 * 43 animals.
    Start(23);
    Script(random, {.k1 = 6, .k2 = 6, .pigPicks = {6, 5}, .question = 1, .noneDraw = 0});
    gen.Construct();
    EXPECT_EQ(gen.pigs, 30);
    EXPECT_EQ(gen.total, 1290);
    EXPECT_EQ(gen.factText[8], "animals ");
    EXPECT_EQ(gen.correctLetter, "E");

    // Picks 1 and 2 give 2 pigs.
    Start(23);
    Script(random, {.pigPicks = {1, 2}, .question = 4});
    gen.Construct();
    EXPECT_EQ(gen.pigs, 2);
    EXPECT_EQ(gen.factText[8], "pigs ");
}

// Every draw there is: the counts add up, and after the duplicate rounds boxes A-D differ and
// exactly the right one shows the asked count (none of them when box E is keyed).
TEST_F(Modpr18Test, EveryDrawMakesASoundProblem)
{
    int problems = 0;
    for (int k1 = 2; k1 <= 6; ++k1)
        for (int k2 = 2; k2 <= 6; ++k2)
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= 6; ++b) {
                    if (a == b)
                        continue;
                    for (int kind = 1; kind <= 4; ++kind)
                        for (int question = 1; question <= 4; ++question)
                            for (int none : {0, 1}) {
                                Start(23);
                                Script(random, {k1, k2, {a, b}, kind, question, none});
                                gen.Construct();
                                ASSERT_TRUE(gen.pigs >= 2 && gen.pigs <= 30 && gen.pigs % 6 != 1)
                                    << gen.pigs;
                                ASSERT_EQ(gen.total, gen.cows + gen.sheep + gen.pigs);
                                const std::array<int, 5> counts = {0, gen.total, gen.cows,
                                                                   gen.sheep, gen.pigs};
                                const double answer = counts[static_cast<size_t>(question)];
                                gen.SeparateNumericChoices();
                                for (size_t i = 1; i <= 4; ++i) {
                                    const double v = gen.choiceValues[i];
                                    ASSERT_GE(v, 0);
                                    for (size_t j = i + 1; j <= 4; ++j)
                                        ASSERT_NE(v, gen.choiceValues[j]) << i << " " << j;
                                    ASSERT_EQ(v == answer, none != 0 && i == 1)
                                        << k1 << k2 << a << b << kind << question << none;
                                }
                                ++problems;
                            }
                }
    EXPECT_EQ(problems, 5 * 5 * 30 * 4 * 4 * 2);
}

// ---- Whole problems as the student meets them ----

class Modpr18FlowTest : public GeneratorFlowTest {
protected:
    // Answers with the letter, reads the explanation and goes back to the practice menu.
    void AnswerAndExplain(const std::string& letter)
    {
        AnswerThenExplain(
            [this, letter] {
                statement = NumberedRows(window->lesson, 16, 5, 2);
                boxes = Boxes();
                return letter;
            },
            &verdict,
            [this] {
                explanation = NumberedRows(window->expScrolling, 8, 4, 1);
                // Filled boxes wider than a cell (the bullets are filled boxes too).
                for (const auto& c : window->expScrolling.log())
                    if (c.kind == display::RecordingSurface::Call::Kind::FilledBox &&
                        c.to.x() - c.from.x() > 16)
                        rules.push_back(c);
            });
    }

    // The explanation's texts without their row numbers.
    Lines ExplanationTexts() const
    {
        Lines texts;
        for (const Row& r : explanation)
            texts.push_back(r.second);
        return texts;
    }

    std::vector<Row> statement;
    std::array<std::string, 6> boxes;
    display::FeedbackState::Verdict verdict{};
    std::vector<Row> explanation;
    std::vector<display::RecordingSurface::Call> rules;
};

const std::string kHeading = std::string(11, ' ') + "PROBLEM TYPE 23";

TEST_F(Modpr18FlowTest, AllTheAnimalsAsTheStudentSeesThem)
{
    // k1 = 3, k2 = 2, 5 pigs, kind 1: 10 sheep, 30 cows, 45 animals.
    Script(random, {.question = 1});
    Distinct(random, {1, 2, 3}, 4); // boxes A-D show choices 1-4
    AnswerAndExplain("A");
    Practise(MODPR18::DoProblem, 23);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    // The number of animals is left out; each bullet fact continues at column 3.
    EXPECT_EQ(statement, (std::vector<Row>{
                             {2, kHeading},
                             {4, "A farmer raises 3 kinds of animals on"},
                             {5, "his farm: cows, sheep, and pigs."},
                             {7, kBullet + " There are 3 times as many cows as"},
                             {8, "  sheep."},
                             {9, kBullet + " There are 2 times as many sheep as"},
                             {10, "  pigs."},
                             {11, kBullet + " There are 5 pigs on the farm."},
                             {13, "How many animals are on the farm?"},
                         }));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "45", "55", "35", "95", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(explanation, (std::vector<Row>{
                               {2, "A farmer raises 3 kinds of animals on"},
                               {3, "his farm: cows, sheep, and pigs."},
                               {5, kBullet + " There are 3 times as many cows as"},
                               {6, "  sheep."},
                               {7, kBullet + " There are 2 times as many sheep as"},
                               {8, "  pigs."},
                               {9, kBullet + " There are 5 pigs on the farm."},
                               {11, "How many animals are on the farm?"},
                               {14, "Let A = the total number of Animals,"},
                               {15, "    C = the number of Cows,"},
                               {16, "    S = the number of Sheep,"},
                               {17, "    P = the number of Pigs."},
                               {19, "The general equation is:"},
                               {21, "     A = C + S + P"},
                               {23, "With the information given, the"},
                               {24, "equation becomes,"},
                               {26, "     A = 3(10) + 2(5) + 5"},
                               {28, "Solving, we obtain A = 45."},
                           }));
    // The black rule runs through row 13, after the question and an empty line, columns 1-37.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].colour, QColor(0, 0, 0));
    // Its top, 4 + 25 x 12.5 = 316.5, rounds once (halves to even).
    EXPECT_EQ(rules[0].from, QPointF(8, 316));
    EXPECT_EQ(rules[0].to, QPointF(8 + 16 * 37 - 1, 317));
}

TEST_F(Modpr18FlowTest, ThePigsWithTwoMoreThanRelations)
{
    // Kind 2: 7 sheep, 10 cows, 22 animals. The answer 5 makes choice 3 5 as well: it is raised
    // by 4 to 9.
    Script(random, {.kind = 2, .question = 4});
    Distinct(random, {1, 2, 3}, 4);
    AnswerAndExplain("C");
    Practise(MODPR18::DoProblem, 23);
    EXPECT_TRUE(student.steps.empty());

    EXPECT_EQ(statement, (std::vector<Row>{
                             {2, kHeading},
                             {4, "A farmer raises 3 kinds of animals on"},
                             {5, "his farm: cows, sheep, and pigs."},
                             {7, kBullet + " There are 22 animals on the farm."},
                             {8, kBullet + " There are 3 more cows than sheep."},
                             {9, kBullet + " There are 2 more sheep than pigs."},
                             {11, "How many pigs are on the farm?"},
                         }));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "5", "15", "9", "55", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Incorrect);
    EXPECT_EQ(explanation, (std::vector<Row>{
                               {2, "A farmer raises 3 kinds of animals on"},
                               {3, "his farm: cows, sheep, and pigs."},
                               {5, kBullet + " There are 22 animals on the farm."},
                               {6, kBullet + " There are 3 more cows than sheep."},
                               {7, kBullet + " There are 2 more sheep than pigs."},
                               {9, "How many pigs are on the farm?"},
                               {12, "Let A = the total number of Animals,"},
                               {13, "    C = the number of Cows,"},
                               {14, "    S = the number of Sheep,"},
                               {15, "    P = the number of Pigs."},
                               {17, "The general equation is:"},
                               {19, "     A = C + S + P"},
                               {21, "With the information given, the"},
                               {22, "equation becomes,"},
                               {24, "     22 = (3 + (2 + P)) + (2 + P) + P"},
                               {26, "Solving, we obtain P = 5."},
                           }));
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].from, QPointF(8, 266)); // 4 + 25 x 10.5 = 266.5, halves to even
}

// Each relation kind with each asked count: the asked fact is left out and the other three
// stand in their order; the worked equation and its solution.
TEST_F(Modpr18FlowTest, EveryKindAndQuestion)
{
    const Lines cowsTimes = {kBullet + " There are 3 times as many cows as", "  sheep."};
    const Lines cowsMore = {kBullet + " There are 3 more cows than sheep."};
    const Lines sheepTimes = {kBullet + " There are 2 times as many sheep as", "  pigs."};
    const Lines sheepMore = {kBullet + " There are 2 more sheep than pigs."};
    const Lines pigs = {kBullet + " There are 5 pigs on the farm."};
    auto animals = [](int n) {
        return Lines{kBullet + " There are " + std::to_string(n) + " animals on the farm."};
    };
    struct Case {
        int kind;
        int question;
        Lines facts;
        std::string asked;
        std::array<std::string, 5> boxes; // A-D
        std::string equation;
        std::string solution;
    };
    const Case cases[] = {
        {1, 2, animals(45) + sheepTimes + pigs, "cows", {"", "30", "40", "20", "80"},
         "     45 = C + 2(5) + 5", "C = 30"},
        {1, 3, animals(45) + cowsTimes + pigs, "sheep", {"", "10", "20", "0", "60"},
         "     45 = 3(S) + S + 5", "S = 10"},
        {1, 4, animals(45) + cowsTimes + sheepTimes, "pigs", {"", "5", "15", "9", "55"},
         "     45 = 3(2(P)) + (2(P)) + P", "P = 5"},
        {2, 1, cowsMore + sheepMore + pigs, "animals", {"", "22", "32", "12", "72"},
         "     A = (3 + 7) + (2 + 5) + 5", "A = 22"},
        {2, 2, animals(22) + sheepMore + pigs, "cows", {"", "10", "20", "0", "60"},
         "     22 = C + (2 + 5) + 5", "C = 10"},
        {2, 3, animals(22) + cowsMore + pigs, "sheep", {"", "7", "17", "3", "57"},
         "     22 = (3 + S) + S + 5", "S = 7"},
        {3, 1, cowsTimes + sheepMore + pigs, "animals", {"", "33", "43", "23", "83"},
         "     A = 3(7) + (2 + 5) + 5", "A = 33"},
        {3, 2, animals(33) + sheepMore + pigs, "cows", {"", "21", "31", "11", "71"},
         "     33 = C + (2 + 5) + 5", "C = 21"},
        {3, 3, animals(33) + cowsTimes + pigs, "sheep", {"", "7", "17", "3", "57"},
         "     33 = 3(S) + S + 5", "S = 7"},
        {3, 4, animals(33) + cowsTimes + sheepMore, "pigs", {"", "5", "15", "9", "55"},
         "     33 = 3(2 + P) + (2 + P) + P", "P = 5"},
        {4, 1, cowsMore + sheepTimes + pigs, "animals", {"", "28", "38", "18", "78"},
         "     A = (3 + 10) + 2(5) + 5", "A = 28"},
        {4, 2, animals(28) + sheepTimes + pigs, "cows", {"", "13", "23", "3", "63"},
         "     28 = C + 2(5) + 5", "C = 13"},
        {4, 3, animals(28) + cowsMore + pigs, "sheep", {"", "10", "20", "0", "60"},
         "     28 = (3 + S) + S + 5", "S = 10"},
        {4, 4, animals(28) + cowsMore + sheepTimes, "pigs", {"", "5", "15", "9", "55"},
         "     28 = (3 + (2(P))) + (2(P)) + P", "P = 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " question " << c.question);
        Script(random, {.kind = c.kind, .question = c.question});
        Distinct(random, {1, 2, 3}, 4);
        statement.clear();
        explanation.clear();
        rules.clear();
        AnswerAndExplain("A");
        Practise(MODPR18::DoProblem, 23);
        ASSERT_TRUE(student.steps.empty());
        EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);

        Lines shown;
        for (const Row& r : statement)
            shown.push_back(r.second);
        EXPECT_EQ(shown, Lines{kHeading} + kOpening + c.facts +
                             Lines{"How many " + c.asked + " are on the farm?"});
        EXPECT_EQ(boxes, (std::array<std::string, 6>{"", c.boxes[1], c.boxes[2], c.boxes[3],
                                                     c.boxes[4], "None of the above"}));
        const Lines texts = ExplanationTexts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2], c.equation);
        EXPECT_EQ(texts.back(), "Solving, we obtain " + c.solution + ".");
        EXPECT_EQ(Lines(texts.begin(), texts.begin() + static_cast<long>(shown.size()) - 1),
                  Lines(shown.begin() + 1, shown.end()))
            << "the explanation re-prints the statement";
    }
}

// The longest equation lines, 30 pigs with k1 = k2 = 6 and the pigs asked: in the more/times
// kind the line takes 36 of the explanation's 37 columns; in the more/more kind a three-digit
// total makes it 38, and the markup printer carries the last "P" to the next row.
TEST_F(Modpr18FlowTest, TheLongestEquations)
{
    struct Case {
        int kind;
        std::vector<Row> tail; // the equation's rows and the solution's
    };
    const Case cases[] = {
        {4, {{25, "     396 = (6 + (6(P))) + (6(P)) + P"}, {27, "Solving, we obtain P = 30."}}},
        {2,
         {{24, "     108 = (6 + (6 + P)) + (6 + P) +"},
          {25, "P"},
          {27, "Solving, we obtain P = 30."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Script(random, {.k1 = 6, .k2 = 6, .pigPicks = {6, 5}, .kind = c.kind, .question = 4});
        Distinct(random, {1, 2, 3}, 4);
        explanation.clear();
        AnswerAndExplain("A");
        Practise(MODPR18::DoProblem, 23);
        ASSERT_TRUE(student.steps.empty());
        ASSERT_GE(explanation.size(), c.tail.size());
        EXPECT_EQ(std::vector<Row>(explanation.end() - static_cast<long>(c.tail.size()),
                                   explanation.end()),
                  c.tail);
    }
}

// With box E keyed the right choice is raised by 4 and every other box keeps away from the true
// count and from the raised one; a retry shows the same boxes.
TEST_F(Modpr18FlowTest, NoneOfTheAboveKeepsItsBoxesOnARetry)
{
    struct Case {
        std::pair<int, int> pigPicks;
        std::array<std::string, 6> boxes;
    };
    const Case cases[] = {
        // 5 pigs: 5, 15, 5, 55 -> the 5 moves to 9, the key to 9, and the 9 on to 13.
        {{1, 5}, {"", "9", "15", "13", "55", "None of the above"}},
        // 3 pigs: 3, 13, 7, 53 -> the key moves to 7, the 7 to 11.
        {{1, 3}, {"", "7", "13", "11", "53", "None of the above"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pigPicks.second);
        Script(random, {.pigPicks = c.pigPicks, .question = 4, .noneDraw = 0});
        Distinct(random, {1, 2, 3}, 4);
        std::array<std::string, 6> first, again;
        std::vector<display::FeedbackState::Verdict> verdicts;
        LookThenClick([&] { first = Boxes(); }, "A");
        LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 1);
        LookThenClick([&] { again = Boxes(); }, "E");
        LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 4);
        gProblemsAttempted = gProblemsCorrect = 0;
        Practise(MODPR18::DoProblem, 23);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(random.values.empty()) << "a retry draws nothing";
        EXPECT_EQ(first, c.boxes);
        EXPECT_EQ(again, first);
        EXPECT_EQ(verdicts, (std::vector{display::FeedbackState::Verdict::Incorrect,
                                         display::FeedbackState::Verdict::Correct}));
        EXPECT_EQ(gProblemsAttempted, 1);
        EXPECT_EQ(gProblemsCorrect, 0);
    }
}

// Boxes in two columns of 19 text columns from row 18.5, 40 pixels high and 15 apart, in bold
// Times New Roman 18; box E's text in bold Times New Roman 16.
TEST_F(Modpr18FlowTest, AnswerBoxGeometry)
{
    Script(random, {});
    Distinct(random, {1, 2, 3}, 4);
    std::array<QRectF, 6> places;
    std::array<int, 6> textSizes{};
    LookThenClick(
        [&] {
            for (size_t box = 1; box <= 5; ++box) {
                const auto& b = display::problemWindow().picAnswer[box];
                ASSERT_TRUE(b.visible);
                places[box] = QRectF((b.place.left() - display::kLessonPanelLeftTwips) / 15,
                                     (b.place.top() - display::kLessonPanelTopTwips) / 15,
                                     b.place.width() / 15, b.place.height() / 15);
                for (const auto& call : window->answer[box]->log())
                    if (call.kind == display::RecordingSurface::Call::Kind::Text)
                        textSizes[box] = call.fontPixelSize;
            }
        },
        "A");
    Choose(4);
    Practise(MODPR18::DoProblem, 23);
    const double top = 5 + 25 * 16.5;
    EXPECT_EQ(places[1], QRectF(16, top, 304, 40));
    EXPECT_EQ(places[2], QRectF(336, top, 304, 40));
    EXPECT_EQ(places[3], QRectF(16, top + 55, 304, 40));
    EXPECT_EQ(places[4], QRectF(336, top + 55, 304, 40));
    EXPECT_EQ(places[5], QRectF(16, top + 110, 304, 40));
    EXPECT_EQ(window->answer[1]->font().pixelSize(), 24);
    EXPECT_EQ(textSizes[5], 21); // 16 points
    EXPECT_EQ(gAnswerTextYOffset, -5);
}

TEST_F(Modpr18FlowTest, ATestProblemIsRecordedWithItsType)
{
    Script(random, {.question = 2, .noneDraw = 4});
    Distinct(random, {2, 4, 1}, 4); // boxes A-D show choices 2, 4, 1, 3
    Click("C");
    TestProblem(MODPR18::DoProblem, 23, 6);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "C");
    EXPECT_EQ(gTestCorrectAnswers[1], "C");
    EXPECT_EQ(gTestProblemTypes[1], "23");
    EXPECT_EQ(window->LessonLines().front(), std::string(7, ' ') + "TEST PROBLEM NUMBER 6");
}

TEST_F(Modpr18FlowTest, ServesOnlyTypeTwentyThree)
{
    EXPECT_THROW(Practise(MODPR18::DoProblem, 22), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

// ---- The independent check ----

// It reads the relations from the statement, so a "more" read as "times" or a wrong box is
// found; values are compared, not texts.
TEST(Modpr18Check, SolvesTheStatedRelations)
{
    struct Case {
        Lines facts;
        std::string asked;
        std::array<std::string, 5> boxes; // A-D
        std::string letter;
        bool sound;
    };
    const Lines times = {kBullet + " There are 3 times as many cows as", "  sheep.",
                         kBullet + " There are 2 times as many sheep as", "  pigs."};
    const Lines more = {kBullet + " There are 3 more cows than sheep.",
                        kBullet + " There are 2 more sheep than pigs."};
    const Lines pigs = {kBullet + " There are 5 pigs on the farm."};
    const Lines total22 = {kBullet + " There are 22 animals on the farm."};
    const Case cases[] = {
        {times + pigs, "animals", {"", "45", "55", "35", "95"}, "A", true},
        {times + pigs, "animals", {"", "45", "55", "35", "95"}, "B", false},
        {times + pigs, "animals", {"", "45", "55", "35", "95"}, "E", false},
        {times + pigs, "animals", {"", "49", "55", "35", "95"}, "E", true},
        // The "more" relations make 22 animals, not 45.
        {more + pigs, "animals", {"", "45", "55", "35", "95"}, "A", false},
        {more + pigs, "animals", {"", "22", "32", "12", "72"}, "A", true},
        {total22 + more, "pigs", {"", "5", "15", "9", "55"}, "A", true},
        {total22 + more, "pigs", {"", "5", "15", "9", "9.0"}, "A", false},
        {total22 + more, "sheep", {"", "5", "15", "9", "55"}, "A", false},
        // Two facts do not fix the counts.
        {more, "pigs", {"", "5", "15", "9", "55"}, "A", false},
    };
    for (const Case& c : cases) {
        generators::ShownProblem shown;
        shown.type = 23;
        shown.lesson = Lines{kHeading} + kOpening + c.facts +
                       Lines{"How many " + c.asked + " are on the farm?"};
        shown.choiceCount = 5;
        shown.boxes = {"", c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4], "None of the above"};
        shown.correctLetter = c.letter;
        EXPECT_EQ(checkers::Check(shown).empty(), c.sound)
            << c.asked << " " << c.letter << ": " << checkers::Check(shown);
    }
}

} // namespace
