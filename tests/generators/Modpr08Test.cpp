// Types 9 and 10: the nine relation kinds, the outcome of each kind of problem, the distractor
// shifts, the statement's line guard, the answer boxes and the worked example as the student
// sees it.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "ProblemCheckers.h"
#include "GeneratorFixture.h"
#include "display/AnswerBoxes.h"
#include "display/WordWrap.h"
#include "generators/word_problems/MODPR08.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <map>

using draws::Below;
using draws::Uniform;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// The draws of one problem, in the generator's order.
struct Draws {
    int u3 = 1;
    int k = 7;
    int u2 = 1;
    std::vector<int> roles; // p, q (, r)
    std::vector<int> asked; // the asked owner first
    std::vector<int> kinds; // the first kind's draws (a second after 4 or 5 in type 9)
    std::vector<int> seconds; // the second kind's draws (type 10)
    int base = 180;
    int d = 45;
    int e = 100;
    int s = 300;
    int t = 400;
    int donation = 20; // 0: drawn as 57, then cancelled
};

void Script(testing_support::ScriptedRandom& random, const Draws& w)
{
    Uniform(random, w.u3, 0, 2);
    Uniform(random, w.k, 1, 20);
    Uniform(random, w.u2, 0, 1);
    const int n = static_cast<int>(w.roles.size());
    for (int pick : w.roles)
        random.values.push_back(Below(pick - 1, n));
    for (int pick : w.asked)
        random.values.push_back(Below(pick - 1, n));
    for (int kind : w.kinds)
        Uniform(random, kind, 1, 6);
    for (int kind : w.seconds)
        Uniform(random, kind, 1, 9);
    Uniform(random, w.base, 2, 400);
    Uniform(random, w.d, 1, w.base);
    Uniform(random, w.e, 1, w.base);
    Uniform(random, w.s - w.base, 0, 599 - w.base);
    Uniform(random, w.t - w.base, 0, 599 - w.base);
    Uniform(random, w.donation == 0 ? 57 : w.donation, 1, 199);
    Uniform(random, w.donation == 0 ? 0 : 2, 0, 2);
}

// The Part's worked type-9 problem: p = owner 2, q = owner 1, A(2) = 180, kind 1 with d = 45,
// G = 20, the first owner asked, k = 7.
Draws WorkedType9()
{
    Draws w;
    w.roles = {2, 1};
    w.asked = {1, 2};
    w.kinds = {1};
    return w;
}

class Modpr08Test : public GeneratorTest<MODPR08::Generator> {
protected:
    MODPR08::Generator& Start(int type)
    {
        return GeneratorTest::Start(type);
    }
    // Roles p = 2, q = 1, r = 3 and the constants of the relation table.
    void Roles()
    {
        gen.p = 2;
        gen.q = 1;
        gen.r = 3;
        gen.d = 45;
        gen.e = 12;
        gen.s = 300;
        gen.t = 350;
        gen.ownerWord = {"", " first", " second", " third"};
        gen.amountWords = " amount received by the";
    }
    // The words the word-wrap printer drew below the heading, one string per line of 28
    // pixels ("" for an empty line).
    Lines WrappedLines() const { return Wrapped(panel); }

public:
    static Lines Wrapped(const display::RecordingSurface& surface)
    {
        using Call = display::RecordingSurface::Call;
        std::map<int, std::string> rows;
        for (const Call& c : surface.log()) {
            if (c.kind == Call::Kind::Clear)
                rows.clear();
            else if (c.kind == Call::Kind::Text && c.from.y() >= 50)
                rows[static_cast<int>(c.from.y())] += c.text;
        }
        Lines lines;
        int last = -1;
        for (auto& [y, text] : rows) {
            while (last >= 0 && y - last > 28) {
                lines.push_back("");
                last += 28;
            }
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            lines.push_back(text);
            last = y;
        }
        return lines;
    }
};

// ---- The nine relation kinds ----

TEST_F(Modpr08Test, TheNineRelationKinds)
{
    Start(10);
    Roles();
    struct Case {
        int kind;
        int ap, aq;   // A(p), and A(q) for kinds 7-9
        int derived;  // A(q) for kinds 1-6, A(r) for 7-9
        int kindAfter;
        const char* sentence;
        const char* equation;
    };
    const std::string A = "the amount received by the";
    const Case cases[] = {
        {1, 180, 0, 135, 1, "The second receives $45 more than the first.", "y = x + 45"},
        {2, 180, 0, 192, 2, "The second receives $12 less than the first.", "y = x - 12"},
        {3, 180, 0, 180, 3, "The second receives the same amount as the first.", "y = x"},
        {4, 180, 0, 120, 4,
         "The sum of the amount received by the second and the amount received by the first "
         "is $300.",
         "y + x = 300"},
        {5, 180, 0, 170, 5,
         "The amount received by the second plus the amount received by the first is $350.",
         "y + x = 350"},
        {6, 180, 0, 168, 6,
         "The amount received by the second minus the amount received by the first is $12.",
         "y - x = 12"},
        {7, 180, 135, 45, 7,
         "Also, the amount received by the second equals the amount received by the first plus "
         "the amount received by the third.",
         "y = x + z"},
        {8, 180, 135, 315, 8,
         "Also, the amount received by the second plus the amount received by the first equals "
         "the amount received by the third.",
         "z = y + x"},
        {9, 100, 135, 35, 9,
         "Also, the amount received by the second equals the amount received by the first "
         "minus the amount received by the third.",
         "y = x - z"},
        // The flips: the third amount is never negative, and the text follows the new kind.
        {7, 100, 135, 35, 9,
         "Also, the amount received by the second equals the amount received by the first "
         "minus the amount received by the third.",
         "y = x - z"},
        {9, 180, 135, 45, 7,
         "Also, the amount received by the second equals the amount received by the first plus "
         "the amount received by the third.",
         "y = x + z"},
        // Equal amounts: no flip, the third owner gets $0.
        {7, 135, 135, 0, 7, nullptr, "y = x + z"},
        {9, 135, 135, 0, 9, nullptr, "y = x - z"},
    };
    for (const Case& c : cases) {
        gen.amount = {0, c.kind <= 6 ? -1 : c.aq, c.ap, -1};
        int kind = c.kind;
        gen.ApplyRelation(kind);
        const int derived = gen.amount[c.kind <= 6 ? 1 : 3];
        EXPECT_EQ(derived, c.derived) << c.kind << " " << c.ap;
        EXPECT_EQ(kind, c.kindAfter) << c.kind << " " << c.ap;
        EXPECT_EQ(gen.amount[2], c.ap) << "the base amount stays";
        if (c.sentence) {
            EXPECT_EQ(gen.RelationSentence(kind, kind >= 7 ? "Also, " : ""), c.sentence)
                << c.kind;
        }
        EXPECT_EQ(gen.BuildRelationEquation(kind), c.equation) << c.kind;
    }
}

// ---- Outcomes and distractors ----

struct OutcomeCase {
    const char* name;
    int type;
    Draws draws;
    int profit;
    int correctIndex;
    std::array<int, 3> choices; // amounts of choices 1-3
    bool askedAmountOnly;
    const char* resultLine;
};

TEST_F(Modpr08Test, OutcomeTable)
{
    auto draws = [](std::vector<int> roles, std::vector<int> asked, std::vector<int> kinds,
                    std::vector<int> seconds, int u3, int k, int u2, int base, int d, int e,
                    int s, int t, int donation) {
        Draws w;
        w.roles = std::move(roles);
        w.asked = std::move(asked);
        w.kinds = std::move(kinds);
        w.seconds = std::move(seconds);
        w.u3 = u3;
        w.k = k;
        w.u2 = u2;
        w.base = base;
        w.d = d;
        w.e = e;
        w.s = s;
        w.t = t;
        w.donation = donation;
        return w;
    };
    const OutcomeCase cases[] = {
        // The worked example: A(2) up by k, then A(2) and A(3) by 2k.
        {"worked", 9, WorkedType9(), 335, 1, {135, 201, 14}, false, "x = 135  y = 180  "},
        // Kind 4 twice (the second draw stands): the profit raised by k contradicts the sum.
        {"9 sum raised", 9, draws({1, 2}, {2, 1}, {4, 4}, {}, 1, 5, 0, 100, 1, 1, 250, 300, 0),
         255, 4, {110, 160, 10}, false,
         "A solution does not exist because of inconsistent equations."},
        {"9 sum same", 9, draws({1, 2}, {2, 1}, {4, 4}, {}, 1, 5, 1, 100, 1, 1, 250, 300, 0),
         250, 5, {110, 160, 10}, false, "Many solutions exist because of redundant equations."},
        // A sum kind drawn again gives kind 2; u3 = 0 moves the right amount to choice 3, the
        // first owner's own entry then up by 3k.
        {"9 u3 moves", 9, draws({1, 2}, {1, 2}, {5, 2}, {}, 0, 3, 1, 50, 1, 10, 50, 50, 30),
         140, 3, {59, 66, 50}, false, "x = 50  y = 60  "},
        // u3 = 0 with kind 5 and no raise: the copied amount in entry 3 is raised too; two equal
        // wrong amounts are moved apart by k.
        {"9 u3 many", 9, draws({2, 1}, {2, 1}, {5, 5}, {}, 0, 4, 1, 200, 1, 1, 200, 350, 10),
         360, 5, {158, 212, 208}, false, "Many solutions exist because of redundant equations."},
        // The equal right and wrong amounts: the wrong one moves.
        {"9 same amount", 9, draws({1, 2}, {1, 2}, {3}, {}, 1, 7, 1, 14, 1, 1, 14, 14, 5), 33, 1,
         {14, 35, 21}, false, "x = 14  y = 14  "},
        // A constant equal to the base amount gives $0, the right answer.
        {"9 zero", 9, draws({1, 2}, {2, 1}, {1}, {}, 2, 2, 0, 80, 80, 1, 80, 80, 3), 83, 2,
         {86, 0, 4}, false, "x = 80  y = 0  "},
        // Type 10, sum kind and kind 8, the third role asked: only its amount is fixed.
        {"10 r asked", 10,
         draws({1, 2, 3}, {3, 1, 2}, {4}, {8}, 2, 6, 0, 100, 1, 1, 250, 300, 40), 540, 3,
         {118, 162, 250}, true, "z = 250  "},
        {"10 many", 10, draws({1, 2, 3}, {1, 2, 3}, {4}, {8}, 2, 6, 0, 100, 1, 1, 250, 300, 40),
         540, 5, {112, 162, 262}, false, "Many solutions exist because of redundant equations."},
        // Sum kind with kind 7 (second kind drawn again until 7-9): one solution, the first
        // distractor step skipped.
        {"10 sum and 7", 10,
         draws({3, 1, 2}, {1, 2, 3}, {5}, {2, 7}, 1, 9, 1, 300, 1, 1, 300, 420, 0), 600, 1,
         {120, 198, 318}, false, "x = 120  y = 180  z = 300  "},
        // Kind 9 with A(p) > A(q) becomes 7.
        {"10 flip", 10, draws({1, 2, 3}, {2, 3, 1}, {1}, {9}, 1, 10, 1, 200, 50, 1, 200, 200, 15),
         415, 2, {230, 150, 70}, false, "x = 200  y = 150  z = 50  "},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.type);
        Script(random, c.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.profit, c.profit);
        EXPECT_EQ(gen.correctIndex, c.correctIndex);
        EXPECT_EQ((std::array<int, 3>{gen.amount[1], gen.amount[2], gen.amount[3]}), c.choices);
        for (size_t i = 1; i <= 3; ++i)
            EXPECT_EQ(gen.choiceTexts[i], std::to_string(c.choices[i - 1]));
        EXPECT_EQ(gen.askedAmountOnly, c.askedAmountOnly);
        gen.BuildExplanationLines();
        EXPECT_EQ(gen.workLines[static_cast<size_t>(gen.explanationLineCount)], c.resultLine);
    }
    // The stored second kind is the changed one.
    EXPECT_EQ(gen.secondKind, 7);
    EXPECT_EQ(gen.workLines[4], "  x = y + z");
}

TEST_F(Modpr08Test, TypeNineSumKindsOverManySeeds)
{
    // The sum kinds come up in type 9 one time in nine; D and E each half of those.
    int sums = 0, none = 0;
    for (std::uint32_t seed = 1; seed <= 1800; ++seed) {
        random.seed(seed);
        Start(9);
        gen.Construct();
        ASSERT_GE(gen.correctIndex, 1);
        if (gen.firstKind == 4 || gen.firstKind == 5) {
            ++sums;
            ASSERT_TRUE(gen.correctIndex == 4 || gen.correctIndex == 5) << seed;
            none += gen.correctIndex == 4;
            ASSERT_EQ(gen.correctIndex == 4, gen.selector2 == 0) << seed;
        } else {
            ASSERT_LE(gen.correctIndex, 3) << seed;
        }
    }
    EXPECT_GT(sums, 140);
    EXPECT_LT(sums, 260);
    EXPECT_GT(none, sums / 2 - 45);
    EXPECT_LT(none, sums / 2 + 45);
}

// ---- The statement and its line guard ----

TEST_F(Modpr08Test, StatementParagraphsAndTheirBreaks)
{
    Start(9);
    Script(random, WorkedType9());
    gen.Construct();
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    EXPECT_EQ(gen.statementText,
              "The two owners of a doughnut shop have a net weekly profit of $335. \r \r "
              "The second receives $45 more than the first. \r \r "
              "Also, $20 of the profit is donated to the United Way. \r \r "
              "How much is received by the first owner?");

    // Type 10 without a donation: the second relation starts with "Also, ".
    Draws w;
    w.roles = {2, 1, 3};
    w.asked = {3, 1, 2};
    w.kinds = {1};
    w.seconds = {8};
    w.donation = 0;
    Start(10);
    Script(random, w);
    gen.Construct();
    gen.CheckChoices();
    EXPECT_EQ(gen.statementText,
              "The three owners of a doughnut shop have a net weekly profit of $630. \r \r "
              "The second receives $45 more than the first. \r \r "
              "Also, the amount received by the second plus the amount received by the first "
              "equals the amount received by the third. \r \r "
              "How much is received by the third owner?");
}

TEST_F(Modpr08Test, StatementPrintedWithTheWordWrapPrinter)
{
    // Twelve pixels a character: a word may end exactly at 672 - 44 = 628 pixels ("weekly").
    panel.setFixedCharWidth(12);
    Start(9);
    Script(random, WorkedType9());
    gen.Construct();
    ASSERT_EQ(gen.CheckChoices(), std::nullopt);
    gen.Statement();
    EXPECT_EQ(WrappedLines(), (Lines{"The two owners of a doughnut shop have a net weekly",
                                     "profit of $335.",
                                     "",
                                     "The second receives $45 more than the first.",
                                     "",
                                     "Also, $20 of the profit is donated to the United",
                                     "Way.",
                                     "",
                                     "How much is received by the first owner?"}));
    using Call = display::RecordingSurface::Call;
    const auto texts = panel.textCalls();
    ASSERT_FALSE(texts.empty());
    const Call& first = texts.front();
    EXPECT_EQ(first.from, QPointF(16, 55)); // LocateCursor(4, 1)
    EXPECT_EQ(first.colour, platform::bgrColour(0xFFFFFF));
    EXPECT_EQ(first.fontPixelSize, platform::resolveFont("Arial", 20, true).pixelSize());
    EXPECT_EQ(texts[10].from, QPointF(16 + 45 * 12, 55)); // "weekly " ends at 628
    EXPECT_EQ(texts[11].from, QPointF(16, 83)); // "profit", 28 pixels lower at the margin
}

// The guard's boundary: a statement of 13 lines is shown, one of 14 is replaced.
TEST_F(Modpr08Test, ThirteenLinesPassFourteenDoNot)
{
    Draws w;
    w.roles = {1, 2, 3};
    w.asked = {1, 2, 3};
    w.kinds = {4};
    w.seconds = {7};
    Start(10);
    Script(random, w);
    gen.Construct();
    auto measure = [this] {
        gen.CheckChoices();
        std::string text = gen.statementText;
        return WordWrapMeasure(panel, text, 16, 44, 16, 28, "Arial", 1, 20);
    };
    panel.setFixedCharWidth(11.5);
    EXPECT_EQ(measure(), 13.0f);
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    panel.setFixedCharWidth(11.6);
    EXPECT_EQ(measure(), 14.0f);
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
}

// With the real fonts, the guard measures what the printer draws: every shown statement takes
// as many lines as measured and at most 13.
TEST_F(Modpr08Test, TheMeasureIsTheDrawnStatement)
{
    std::map<int, int> dropped, shown;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const int type = seed % 2 ? 9 : 10;
        random.seed(seed);
        Start(type);
        gen.Construct();
        std::string text;
        const bool drop = gen.CheckChoices().has_value();
        text = gen.statementText;
        const float measured = WordWrapMeasure(panel, text, 16, 44, 16, 28, "Arial", 1, 20);
        ASSERT_EQ(drop, measured > 13.1f) << seed;
        if (drop) {
            ++dropped[type];
            continue;
        }
        ++shown[type];
        panel.clear();
        panel.clearLog();
        gen.Statement();
        const Lines lines = WrappedLines();
        ASSERT_EQ(static_cast<float>(lines.size()), measured) << seed;
        ASSERT_LE(lines.size(), 13u) << seed;
    }
    // Both types show problems; long type-10 statements are replaced.
    EXPECT_GT(shown[9], 100);
    EXPECT_GT(shown[10], 20);
    EXPECT_EQ(dropped[9], 0);
    EXPECT_GT(dropped[10], 0);
}

// ---- Whole problems as the student sees them ----

class Modpr08FlowTest : public GeneratorFlowTest {
protected:
    Lines Statement() const { return Modpr08Test::Wrapped(window->lesson); }
    // The text calls of a box since it was last cleared.
    std::vector<display::RecordingSurface::Call> BoxCalls(int box) const
    {
        using Call = display::RecordingSurface::Call;
        std::vector<Call> calls;
        for (const Call& c : window->answer[static_cast<size_t>(box)]->log()) {
            if (c.kind == Call::Kind::Clear)
                calls.clear();
            else if (c.kind == Call::Kind::Text)
                calls.push_back(c);
        }
        return calls;
    }
};

TEST_F(Modpr08FlowTest, WorkedTypeNineExample)
{
    window->lesson.setFixedCharWidth(12);
    Script(random, WorkedType9());
    draws::Distinct(random, {2, 3}, 3); // boxes A and B: choices 2 and 3; C: choice 1
    Lines statement, explanation;
    std::array<std::string, 6> boxes;
    std::vector<display::RecordingSurface::Call> boxD, boxE, boxA;
    display::FeedbackState::Verdict verdict{};
    AnswerThenExplain(
        [&] {
            statement = Statement();
            boxes = Boxes();
            boxA = BoxCalls(1);
            boxD = BoxCalls(4);
            boxE = BoxCalls(5);
            return "C";
        },
        &verdict, [&] { explanation = window->ExplanationLines(); });
    Practise(MODPR08::DoProblem, 9);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement, (Lines{"The two owners of a doughnut shop have a net weekly",
                                "profit of $335.",
                                "",
                                "The second receives $45 more than the first.",
                                "",
                                "Also, $20 of the profit is donated to the United",
                                "Way.",
                                "",
                                "How much is received by the first owner?"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "201", "14", "135",
                                                 "A solution does not exist.",
                                                 "Many solutions exist."}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);

    // Amounts in the boxes' Courier New 20, the outcomes in Times New Roman 16; the text four
    // pixels above y = 12, box E's from x = 45.
    const int courier = platform::resolveFont("Courier New", 20, true).pixelSize();
    const int times = platform::resolveFont("Times New Roman", 16, true).pixelSize();
    ASSERT_FALSE(boxA.empty());
    EXPECT_EQ(boxA.front().fontPixelSize, courier);
    EXPECT_EQ(boxA.front().from, QPointF(55, 8));
    ASSERT_FALSE(boxD.empty());
    EXPECT_EQ(boxD.front().fontPixelSize, times);
    EXPECT_EQ(boxD.front().from, QPointF(55, 8));
    ASSERT_FALSE(boxE.empty());
    EXPECT_EQ(boxE.front().fontPixelSize, times);
    EXPECT_EQ(boxE.front().from, QPointF(45, 8));
    EXPECT_EQ(gAnswerRow, 19);
    EXPECT_EQ(gAnswerGap, 10);

    EXPECT_EQ(explanation, (Lines{"The two owners of a doughnut shop",
                                  "have a net weekly profit of $335.",
                                  "The second receives $45 more than the",
                                  "first.",
                                  "Also, $20 of the profit is donated to",
                                  "the United Way.",
                                  "How much is received by the first",
                                  "owner?",
                                  "Let x and y refer to the amounts",
                                  "received by the first and second",
                                  "owners.",
                                  "Using the given information, we can",
                                  "set up the following system of",
                                  "equations:",
                                  "  x + y = 335 - 20",
                                  "  y = x + 45",
                                  "The solution is:",
                                  "x = 135  y = 180"}));
}

TEST_F(Modpr08FlowTest, ExplanationBarUnderTheQuestion)
{
    Script(random, WorkedType9());
    draws::Distinct(random, {1, 2}, 3);
    using Call = display::RecordingSurface::Call;
    std::vector<Call> bars;
    Click("A");
    Choose(3);
    LookThenProceed([&] {
        for (const Call& c : window->expScrolling.log())
            if (c.kind == Call::Kind::FilledBox)
                bars.push_back(c);
    });
    Choose(4);
    Practise(MODPR08::DoProblem, 9);
    // The statement takes rows 2 to 12 (eight lines, three empty ones); the black bar, two
    // pixels high, runs from column 1 to 37 across the middle of row 13.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].colour, platform::bgrColour(0));
    // Its top, 4 + 25 x 12.5 = 316.5, rounds once (halves to even); its right end is the last
    // pixel of column 37.
    EXPECT_EQ(bars[0].from, QPointF(8, 316));
    EXPECT_EQ(bars[0].to, QPointF(8 + 16 * 37 - 1, 317));
}

TEST_F(Modpr08FlowTest, RetryKeepsTheStatementAndTheBoxes)
{
    Draws w;
    w.roles = {1, 2, 3};
    w.asked = {2, 1, 3};
    w.kinds = {2};
    w.seconds = {9};
    w.donation = 0;
    Script(random, w);
    draws::Distinct(random, {3, 1}, 3);
    Lines first, second;
    std::array<std::string, 6> firstBoxes, secondBoxes;
    long draws = 0;
    LookThenClick(
        [&] {
            first = Statement();
            firstBoxes = Boxes();
            draws = random.draws;
        },
        "E");
    Choose(1);
    LookThenClick(
        [&] {
            second = Statement();
            secondBoxes = Boxes();
            EXPECT_EQ(random.draws, draws) << "a retry draws nothing";
        },
        "A");
    Choose(4);
    Practise(MODPR08::DoProblem, 10);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstBoxes, secondBoxes);
    EXPECT_EQ(gAnswerRow, 19.4);
    EXPECT_EQ(gAnswerGap, 5);
}

TEST_F(Modpr08FlowTest, ALongStatementIsNeverShown)
{
    // At 12 pixels a character the sum-and-kind-7 problem with a donation needs 14 lines; the
    // next problem, with no donation and short kinds, fits.
    window->lesson.setFixedCharWidth(12);
    Draws longOne;
    longOne.roles = {1, 2, 3};
    longOne.asked = {1, 2, 3};
    longOne.kinds = {4};
    longOne.seconds = {7};
    longOne.donation = 199;
    Script(random, longOne);
    Draws shortOne;
    shortOne.roles = {1, 2, 3};
    shortOne.asked = {3, 2, 1};
    shortOne.kinds = {3};
    shortOne.seconds = {8};
    shortOne.donation = 0;
    Script(random, shortOne);
    draws::Distinct(random, {1, 2}, 3);
    Lines statement;
    LookThenClick([&] { statement = Statement(); }, "C");
    Choose(4);
    Practise(MODPR08::DoProblem, 10);
    EXPECT_TRUE(random.values.empty());
    ASSERT_FALSE(statement.empty());
    EXPECT_EQ(statement, (Lines{"The three owners of a doughnut shop have a net",
                                "weekly profit of $720.",
                                "",
                                "The first receives the same amount as the second.",
                                "",
                                "Also, the amount received by the first plus the",
                                "amount received by the second equals the amount",
                                "received by the third.",
                                "",
                                "How much is received by the third owner?"}));
    // Nothing of the first problem was drawn: its donation appears in no text call.
    for (const auto& c : window->lesson.textCalls())
        EXPECT_EQ(c.text.find("$199"), std::string::npos);
    EXPECT_EQ(display::problemWindow().feedback.verdict,
              display::FeedbackState::Verdict::Correct); // z = 360 in box C
}

TEST_F(Modpr08FlowTest, ATestProblemIsRecordedWithTheTypeDigits)
{
    Script(random, WorkedType9());
    draws::Distinct(random, {1, 3}, 3); // choice 1 in box A
    Click("A");
    TestProblem(MODPR08::DoProblem, 9, 5);
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "A");
    EXPECT_EQ(gTestCorrectAnswers[1], "A");
    EXPECT_EQ(gTestProblemTypes[1], "9");
    EXPECT_NE(window->LessonLines().at(0).find("TEST PROBLEM NUMBER 5"), std::string::npos);
}

TEST_F(Modpr08FlowTest, OnlyTypesNineAndTen)
{
    EXPECT_THROW(Practise(MODPR08::DoProblem, 11), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

// ---- The independent check ----

// The check reads the statement alone: it finds the one right box of a hand-made problem of
// every outcome, and refuses any other mark.
TEST(Modpr08Checker, DecidesTheOutcomeFromTheStatement)
{
    const std::string none = "A solution does not exist.";
    const std::string many = "Many solutions exist.";
    const std::string three = "The three owners of a doughnut shop have a net weekly profit of ";
    const std::string sum =
        "The sum of the amount received by the first and the amount received by the second "
        "is $250.";
    struct Case {
        const char* name;
        int type;
        Lines sentences;
        std::array<const char*, 3> amounts;
        char right; // ' ': no box is right
    };
    const Case cases[] = {
        {"worked",
         9,
         {"The two owners of a doughnut shop have a net weekly", "profit of $335.",
          "The second receives $45 more than the first.",
          "Also, $20 of the profit is donated to the United", "Way.",
          "How much is received by the first owner?"},
         {"201", "14", "135"},
         'C'},
        {"inconsistent",
         9,
         {"The two owners of a doughnut shop have a net weekly profit of $255.", sum,
          "How much is received by the second owner?"},
         {"110", "160", "10"},
         'D'},
        {"redundant",
         9,
         {"The two owners of a doughnut shop have a net weekly profit of $250.", sum,
          "How much is received by the second owner?"},
         {"110", "160", "10"},
         'E'},
        {"only the third fixed",
         10,
         {three + "$540.", sum,
          "Also, the amount received by the first plus the amount received by the second "
          "equals the amount received by the third.",
          "Also, $40 of the profit is donated to the United Way.",
          "How much is received by the third owner?"},
         {"118", "162", "250"},
         'C'},
        {"the first not fixed",
         10,
         {three + "$540.", sum,
          "Also, the amount received by the first plus the amount received by the second "
          "equals the amount received by the third.",
          "Also, $40 of the profit is donated to the United Way.",
          "How much is received by the first owner?"},
         {"118", "162", "250"},
         'E'},
        {"one solution of three",
         10,
         {three + "$415.", "The first receives $50 more than the second.",
          "Also, the amount received by the first equals the amount received by the second "
          "plus the amount received by the third.",
          "Also, $15 of the profit is donated to the United Way.",
          "How much is received by the second owner?"},
         {"230", "150", "70"},
         'B'},
        {"half dollars",
         9,
         {"The two owners of a doughnut shop have a net weekly profit of $10.",
          "The first receives $1 more than the second.",
          "How much is received by the first owner?"},
         {"5", "6", "7"},
         ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        generators::ShownProblem shown;
        shown.type = c.type;
        shown.lesson = {"PROBLEM TYPE " + std::to_string(c.type)};
        shown.lesson.insert(shown.lesson.end(), c.sentences.begin(), c.sentences.end());
        shown.choiceCount = 5;
        shown.boxes = {"", c.amounts[0], c.amounts[1], c.amounts[2], none, many};
        for (char letter : std::string("ABCDE")) {
            shown.correctLetter = std::string(1, letter);
            EXPECT_EQ(checkers::Check(shown).empty(), letter == c.right) << letter;
        }
    }
}

} // namespace
