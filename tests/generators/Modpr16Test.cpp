// Type 12: the money collection's draws and quantities, the statement built for the word-wrap
// printer, the boxes, and the explanation with its worked equations.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "generators/word_problems/MODPR16.h"

#include <gtest/gtest.h>

#include <algorithm>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// The defaults are the worked example: bills 50 %, quarters $16, total $40 and dimes 20 %, with
// the first question. A noneDraw of 0 makes box E the key.
struct Draws {
    int noneDraw = 1;
    int variant = 1;
    int i = 1;
    int j = 2;
    int m = 4;
    int n = 5;
    int k = 2;
    int asked = 1;
};

// The draws of one problem, in the generator's order; the unused picks are other values.
void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    // Each Distinct call queues the chosen values followed by different ones from the same range.
    // m and n are 4 and 5, hence the shift by 3 into the range 1-2. k % 6 + 1 is always another
    // value from 1-6. Variant 1 asks four quantities and variant 2 three. For example, asked 4 in
    // a range of 4 queues 4 then 1.
    Ints(random, {d.noneDraw}, 9);
    Distinct(random, {d.variant}, 2);
    Distinct(random, {d.i, d.j}, 3);
    Distinct(random, {d.m - 3, d.n - 3}, 2);
    Distinct(random, {d.k, d.k % 6 + 1}, 6);
    const int range = d.variant == 1 ? 4 : 3;
    Distinct(random, {d.asked, d.asked % range + 1}, range);
}

// The printer's wording: two spaces after "dimes." and no trailing space.
const std::string kOpening = "A money collection consists of dollar bills, quarters, and dimes."
                             "  You are given the following additional information:";
// Separates the lines of the statement built for the word-wrap printer.
const std::string kBreak = " \r ";

// ---- The construction and the statement text ----

using Modpr16Test = GeneratorTest<MODPR16::Generator>;

struct StatementCase {
    Draws draws;
    // Index 0 is unused; 1-4 are the bill share, quarters or coins, total and dime share.
    std::array<double, 5> choices; // 1-4 before the duplicate rounds
    std::string text;              // the statement as built for the printer
};

// Each case checks the construction and the text of one statement built from the draws.
TEST_F(Modpr16Test, WorkedExampleStatements)
{
    // k = 2, m = 4, n = 5, j = 2, i = 1: bills 50 %, quarters $16, total $40, dimes 20 %; in the
    // coins wording the $16 are the coins and the total is $32.
    const std::string bills = "* 50% of the total amount is in dollar bills.";
    const std::string quarters = "* $16 of the total amount is in quarters.";
    const std::string total = "* $40 is the total value of the collection.";
    const std::string dimes = "* 20% of the amount in coins is in dimes.";
    const std::string coins = "* $16 of the total amount is in coins.";
    const std::string total2 = "* $32 is the total value of the collection.";
    // The opening is followed by an extra line break, and two breaks come before the question. The
    // asked fact never appears among the stated ones.
    const std::string head = kOpening + kBreak + "\r ";
    const StatementCase cases[] = {
        {{.asked = 1}, {0, 50, 16, 40, 20},
         head + quarters + kBreak + total + kBreak + dimes + kBreak + kBreak +
             "What % of the total amount is in dollar bills?"},
        {{.asked = 2}, {0, 50, 16, 40, 20},
         head + bills + kBreak + total + kBreak + dimes + kBreak + kBreak +
             "What is the value of the quarters?"},
        {{.asked = 3}, {0, 50, 16, 40, 20},
         head + bills + kBreak + quarters + kBreak + dimes + kBreak + kBreak +
             "What is the total value of the collection?"},
        {{.asked = 4}, {0, 50, 16, 40, 20},
         head + bills + kBreak + quarters + kBreak + total + kBreak + kBreak +
             "What % of the amount in coins is in dimes?"},
        {{.variant = 2, .asked = 1}, {0, 50, 16, 32, 20},
         head + coins + kBreak + total2 + kBreak + kBreak +
             "What % of the total amount is in dollar bills?"},
        {{.variant = 2, .asked = 2}, {0, 50, 16, 32, 20},
         head + bills + kBreak + total2 + kBreak + kBreak + "What is the value of the coins?"},
        {{.variant = 2, .asked = 3}, {0, 50, 16, 32, 20},
         head + bills + kBreak + coins + kBreak + kBreak +
             "What is the total value of the collection?"},
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.draws.variant << " asked "
                                        << c.draws.asked);
        Start(12);
        Script(random, c.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        // An empty queue shows that Construct took exactly the scripted draws, no more and no
        // fewer.
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.bumpStep, 5);
        EXPECT_EQ(gen.correctIndex, c.draws.asked);
        // With noneDraw 1 the key is left blank here; box E is keyed only when noneDraw is 0.
        EXPECT_EQ(gen.correctLetter, " ");
        for (size_t q = 1; q <= 4; ++q)
            EXPECT_EQ(gen.choiceValues[q], c.choices[q]) << q;
        gen.PrintCollectionStatement(0);
        EXPECT_EQ(gen.statementText, c.text);
    }
}

// Every draw there is: the quantities fit the money relations, the variants ask and state what
// they should, and after the duplicate rounds boxes A-D differ and, with box E keyed, none of
// them shows the answer.
TEST_F(Modpr16Test, EveryDrawMakesASoundProblem)
{
    int problems = 0;
    for (int none : {0, 1})
        for (int variant : {1, 2})
            for (auto [i, j] : std::vector<std::pair<int, int>>{
                     {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}})
                for (auto [m, n] : std::vector<std::pair<int, int>>{{4, 5}, {5, 4}})
                    for (int k = 1; k <= 6; ++k)
                        for (int asked = 1; asked <= (variant == 1 ? 4 : 3); ++asked) {
                            // The loops cover 2 key choices, 6 ordered (i, j) pairs, 2 orders of m
                            // and n, and 6 values of k. They also cover 4 + 3 asked values over
                            // the two variants. That makes 2 × 6 × 2 × 6 × 7 = 1008 problems.
                            const Draws d{none, variant, i, j, m, n, k, asked};
                            Start(12);
                            Script(random, d);
                            gen.Construct();
                            const auto q = gen.quantities;
                            // q[1] is the bill share in percent and q[3] the total. q[2] is the
                            // quarters in variant 1 and the coins in variant 2, and q[4] is the
                            // dime share. For example, 50 % of $40 leaves $20 in coins, and 20 %
                            // dimes leave 20 - 4 = $16 in quarters.
                            const double bills = q[1] / 100 * q[3];
                            const double coins = q[3] - bills;
                            if (variant == 1) {
                                // In variant 1 the total is a multiple of 20 between 20 and 120,
                                // and the quarters are the coins less the dime share.
                                ASSERT_EQ(std::fmod(q[3], 20), 0);
                                ASSERT_GE(q[3], 20);
                                ASSERT_LE(q[3], 120);
                                ASSERT_DOUBLE_EQ(coins - q[4] / 100 * coins, q[2]);
                            } else {
                                ASSERT_DOUBLE_EQ(coins, q[2]);
                                gen.PrintCollectionStatement(0);
                                ASSERT_EQ(gen.statementText.find("in dimes."), std::string::npos);
                            }
                            // Both shares come from only these six percentages.
                            for (double v : {q[1], q[4]})
                                ASSERT_TRUE(v == 20 || v == 25 || v == 40 || v == 50 ||
                                            v == 60 || v == 75);
                            ASSERT_GE(q[2], 1);
                            ASSERT_EQ(gen.correctLetter, none == 0 ? "E" : " ");

                            // The asked number doubles as the index into the quantities. It also
                            // names the box that holds the right value before any key change.
                            const double answer = q[static_cast<size_t>(asked)];
                            gen.SeparateNumericChoices();
                            for (size_t a = 1; a <= 4; ++a) {
                                for (size_t b = a + 1; b <= 4; ++b)
                                    ASSERT_GE(std::fabs(gen.choiceValues[a] - gen.choiceValues[b]),
                                              0.01);
                                const bool shows = std::fabs(gen.choiceValues[a] - answer) < 0.01;
                                // After separation, boxes A-D differ by at least a hundredth. A
                                // box shows the answer only when box E is not keyed and the box is
                                // the asked one.
                                ASSERT_EQ(shows, none != 0 && a == static_cast<size_t>(asked));
                            }
                            ++problems;
                        }
    EXPECT_EQ(problems, 2 * 6 * 2 * 6 * 7);
}

TEST_F(Modpr16Test, DuplicateRoundsRaiseAWrongChoice)
{
    // i = 1, j = 3, m = 4, n = 5, k = 5: bills 75 %, quarters $20, total $100, dimes 20 %.
    Start(12);
    Script(random, {.i = 1, .j = 3, .k = 5, .asked = 3});
    gen.Construct();
    // The quarters and the dime share both start at 20. Box B is not the answer (asked 3), so it
    // is the one raised by 5.
    EXPECT_EQ(gen.choiceValues, (std::array<double, 11>{0, 75, 20, 100, 20}));
    gen.SeparateNumericChoices();
    EXPECT_EQ(gen.choiceValues, (std::array<double, 11>{0, 75, 25, 100, 20}));

    // With box E keyed the right value moves up by 5 once and the others keep away from both.
    Start(12);
    Script(random, {.noneDraw = 0, .i = 1, .j = 3, .k = 5, .asked = 4});
    gen.Construct();
    gen.SeparateNumericChoices();
    // Box D's right value 20 rises once to 25. Box B, which also showed 20, ends at 30, clear of
    // both 20 and 25.
    EXPECT_EQ(gen.choiceValues, (std::array<double, 11>{0, 75, 30, 100, 25}));
}

// The independent check reads only the statement and the boxes: $36 in coins of a $48
// collection leave 25 % in dollar bills; a 75 % bill share of $20 quarters with 20 % dimes of
// the coins make $100.
TEST(Modpr16Check, FindsTheAnswerFromTheStatementAlone)
{
    struct Case {
        Lines facts;
        std::string question;
        std::array<std::string, 6> boxes;
        std::string letter;
        bool sound;
    };
    const std::string e = "None of the above";
    // The cases show a right key, a wrong box key, and a wrong E key for the same boxes. They also
    // show a keyed E when no box has $100 and two boxes sharing 100. Finally, facts given out of
    // order still yield the quarters ($20) and the dime share (20 %).
    const Case cases[] = {
        {{"* $36 of the total amount is in coins.", "* $48 is the total value of the collection."},
         "What % of the total amount is in dollar bills?", {"", "36", "48", "25", "20", e}, "C",
         true},
        {{"* $36 of the total amount is in coins.", "* $48 is the total value of the collection."},
         "What % of the total amount is in dollar bills?", {"", "36", "48", "25", "20", e}, "D",
         false},
        {{"* $36 of the total amount is in coins.", "* $48 is the total value of the collection."},
         "What % of the total amount is in dollar bills?", {"", "36", "48", "25", "20", e}, "E",
         false},
        {{"* 75% of the total amount is in dollar bills.",
          "* $20 of the total amount is in quarters.", "* 20% of the amount in coins is in dimes."},
         "What is the total value of the collection?", {"", "75", "25", "105", "20", e}, "E", true},
        {{"* 75% of the total amount is in dollar bills.",
          "* $20 of the total amount is in quarters.", "* 20% of the amount in coins is in dimes."},
         "What is the total value of the collection?", {"", "75", "100", "100", "20", e}, "B",
         false},
        {{"* 75% of the total amount is in dollar bills.",
          "* $100 is the total value of the collection.",
          "* 20% of the amount in coins is in dimes."},
         "What is the value of the quarters?", {"", "75", "100", "20", "25", e}, "C", true},
        {{"* $20 of the total amount is in quarters.",
          "* $100 is the total value of the collection.",
          "* 75% of the total amount is in dollar bills."},
         "What % of the amount in coins is in dimes?", {"", "75", "100", "20", "25", e}, "C", true},
    };
    for (const Case& c : cases) {
        generators::ShownProblem shown;
        shown.type = 12;
        // The lesson lines carry the title and the wrapped opening, then the facts and the
        // question, one per line.
        shown.lesson = {"PROBLEM TYPE 12", "A money collection consists of dollar bills,",
                        "quarters, and dimes. You are given the",
                        "following additional information:"};
        shown.lesson.insert(shown.lesson.end(), c.facts.begin(), c.facts.end());
        shown.lesson.push_back(c.question);
        shown.choiceCount = 5;
        shown.boxes = c.boxes;
        shown.correctLetter = c.letter;
        // Check returns an empty message exactly when the problem is sound.
        EXPECT_EQ(checkers::Check(shown).empty(), c.sound) << c.question << " " << c.letter;
    }
}

// ---- Whole problems as the student meets them ----

class Modpr16FlowTest : public SeenProblemFlowTest {
protected:
    // The worked lines after "equations become,": line 14, line 15 and the answer.
    Lines Equations() const
    {
        // Returns the two equation lines and the answer line. The answer line is the fourth after
        // the marker, which skips "Solving, we find the answer". It returns nothing when the
        // marker is missing or too close to the end.
        for (size_t at = 0; at + 4 < explanation.size(); ++at)
            if (explanation[at] == "equations become,")
                return {explanation[at + 1], explanation[at + 2], explanation[at + 4]};
        return {};
    }
};

TEST_F(Modpr16FlowTest, QuartersAskedAsTheStudentSeesIt)
{
    Script(random, {.asked = 2});
    // Places choices 3, 1, 4 in boxes A-C, so the quarters ($16, choice 2) fall into box D.
    Distinct(random, {3, 1, 4}, 4); // boxes A-D: total, bills, dimes, quarters
    AnswerAndExplain("D");
    Practise(MODPR16::DoProblem, 12);
    // An empty step list shows that every scripted action of the student was used.
    EXPECT_TRUE(student.steps.empty());

    // The title is padded by 11 spaces; the asked quarters fact is absent from the facts.
    EXPECT_EQ(statement, (Lines{std::string(11, ' ') + "PROBLEM TYPE 12",
                                "A money collection consists of dollar bills,",
                                "quarters, and dimes. You are given the",
                                "following additional information:",
                                "* 50% of the total amount is in dollar bills.",
                                "* $40 is the total value of the collection.",
                                "* 20% of the amount in coins is in dimes.",
                                "What is the value of the quarters?"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "40", "50", "20", "16", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(explanation, (Lines{"A money collection consists of dollar",
                                  "bills, quarters, and dimes.  You are",
                                  "given the following additional",
                                  "information:",
                                  "* 50% of the total amount is in",
                                  "dollar bills.",
                                  "* $40 is the total value of the",
                                  "collection.",
                                  "* 20% of the amount in coins is in",
                                  "dimes.",
                                  "What is the value of the quarters?",
                                  "Let V = the total Value of the",
                                  "collection,",
                                  "    B = the amount in Dollar bills,",
                                  "    C = the amount in Coins,",
                                  "    Q = the amount in Quarters,",
                                  "    D = the amount in Dimes.",
                                  "The general equations are:",
                                  "   V = B + C and C = Q + D.",
                                  "With the information given, the",
                                  "equations become,",
                                  "  $40 = .50 * ($40) + C, and",
                                  "  C = Q + .20C",
                                  "Solving, we find the answer",
                                  "to be: Q = $16."}));
}

// The statement in bold Arial 20, white, from row 4 with lines 28 pixels apart; the black rule
// under the statement re-printed in the explanation.
TEST_F(Modpr16FlowTest, StatementAndRuleGeometry)
{
    using Call = display::RecordingSurface::Call;
    std::vector<Call> words;
    Script(random, {.asked = 3});
    Distinct(random, {3, 1, 4}, 4);
    std::vector<Call> rules;
    std::vector<int> lineTops; // of the explanation's text lines
    AnswerThenExplain(
        [&] {
            // Keeps only text drawn at the statement's pixel size on the lesson surface while the
            // problem is answered.
            for (const Call& c : window->lesson.log())
                if (c.kind == Call::Kind::Text && c.fontPixelSize == 27)
                    words.push_back(c);
            return "A";
        },
        nullptr,
        [&] {
            // Text, clears and fills are dropped, so only the drawn rule remains.
            for (const Call& c : window->expScrolling.log())
                if (c.kind != Call::Kind::Text && c.kind != Call::Kind::Clear &&
                    c.kind != Call::Kind::Fill)
                    rules.push_back(c);
            // Each cell's row top is recorded once, giving the tops of the explanation's text
            // lines in order.
            for (const auto& [at, cell] : window->expScrolling.cells())
                if (lineTops.empty() || lineTops.back() != at.first)
                    lineTops.push_back(at.first);
        });
    Practise(MODPR16::DoProblem, 12);

    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front().from, QPointF(16, 55)); // LocateCursor(4, 1)
    EXPECT_EQ(words.front().text, "A ");
    for (const Call& c : words) {
        EXPECT_EQ(c.colour, QColor(255, 255, 255));
        // Every word sits on a 28-pixel row grid from y = 55 and starts at least 44 pixels inside
        // the panel's right edge.
        EXPECT_EQ(std::fmod(c.from.y() - 55, 28), 0) << c.text;
        EXPECT_LE(c.from.x(), display::kLessonPanelWidth - 44);
    }
    // The statement runs past its sixth row.
    EXPECT_GT(words.back().from.y(), 55 + 28 * 5);
    // The rule runs through the middle of the row after the question, columns 1 to 37, two
    // pixels high, black.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].kind, Call::Kind::FilledBox);
    EXPECT_EQ(rules[0].colour, QColor(0, 0, 0));
    // The question "What is the total value of the collection?" takes rows 14 and 15.
    const auto above = std::find(lineTops.begin(), lineTops.end(), 4 + 25 * 14);
    ASSERT_NE(above, lineTops.end());
    ASSERT_NE(above + 1, lineTops.end());
    EXPECT_EQ(above[1], 4 + 25 * 16) << "the rule stands in the empty row before the names";
    // Its top, 4 + 25 x 15.5 = 391.5, rounds once (halves to even).
    EXPECT_EQ(rules[0].from, QPointF(8, 392));
    // Columns of 16 pixels from x = 8: 37 columns end at 8 + 592 - 1 = 599. The bottom, 393, makes
    // the rule two pixels high.
    EXPECT_EQ(rules[0].to, QPointF(8 + 16 * 37 - 1, 393));
}

TEST_F(Modpr16FlowTest, AskedPercentageBareInItsBoxDecimalInTheExplanation)
{
    struct Case {
        Draws draws;
        // The asked quantity appears as its letter and the others as numbers. A percentage answer
        // is printed as a decimal ratio, such as .50.
        Lines equations; // lines 14, 15 and 18
    };
    const Case cases[] = {
        {{.asked = 1}, {"  $40 = B + C, and", "  C = $16 + .20C", "to be: B / V = .50."}},
        {{.asked = 3}, {"  V = .50V + C, and", "  C = $16 + .20C", "to be: V = $40."}},
        {{.asked = 4}, {"  $40 = .50 * ($40) +C, and", "  C = $16 + D", "to be: D / C = .20."}},
        {{.variant = 2, .asked = 1}, {"  $32 = B + C, and", "  C = $16", "to be: B / V = .50."}},
        {{.variant = 2, .asked = 2},
         {"  $32 = .50 * ($32) + C, and", "  C = Q + D", "to be: C = $16."}},
        {{.variant = 2, .asked = 3}, {"  V = .50V + C, and", "  C = $16", "to be: V = $32."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.draws.variant << " asked "
                                        << c.draws.asked);
        Script(random, c.draws);
        // Places choices 1-4 in boxes A-D in order, so the right box is the letter at the asked
        // position.
        Distinct(random, {1, 2, 3}, 4); // choices 1-4 in boxes A-D
        AnswerAndExplain(std::string(1, static_cast<char>('A' + c.draws.asked - 1)));
        Practise(MODPR16::DoProblem, 12);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
        const std::string total = c.draws.variant == 1 ? "40" : "32";
        // Percentages appear in the boxes without a % sign or decimals.
        EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "50", "16", total, "20",
                                                     "None of the above"}));
        EXPECT_EQ(Equations(), c.equations);
    }
}

TEST_F(Modpr16FlowTest, NoneOfTheAboveStaysTheAnswerOnARetry)
{
    // The right value 16 moves to 21: no box shows it.
    Script(random, {.noneDraw = 0, .asked = 2});
    Distinct(random, {3, 1, 4}, 4);
    std::array<std::string, 6> first, again;
    // The first answer, D, is taken before feedback option 1 asks for another try.
    student.then([&](QWidget*) {
        first = Boxes();
        gResponse = "D";
    });
    student.then([&](QWidget*) {
        verdict = display::problemWindow().feedback.verdict;
        display::ChooseFeedbackOption(1);
    });
    display::FeedbackState::Verdict second{};
    AnswerThenExplain(
        [&] {
            again = Boxes();
            statement = window->LessonLines();
            return "E";
        },
        &second, [&] { explanation = window->ExplanationLines(); });
    Practise(MODPR16::DoProblem, 12);
    EXPECT_TRUE(student.steps.empty());

    EXPECT_EQ(first, (std::array<std::string, 6>{"", "40", "50", "20", "21", "None of the above"}));
    // The second try shows the same boxes as the first.
    EXPECT_EQ(again, first);
    EXPECT_EQ(statement.back(), "What is the value of the quarters?");
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Incorrect);
    EXPECT_EQ(second, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(Equations(), (Lines{"  $40 = .50 * ($40) + C, and", "  C = Q + .20C",
                                  "to be: Q = $16."}));
    // The problem counts as attempted once and not as correct, even though the retry was right.
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);
}

TEST_F(Modpr16FlowTest, ATestProblemIsRecordedWithItsType)
{
    // With box E keyed and choices 2, 4, 1 placed in A-C, the student clicks B.
    Script(random, {.noneDraw = 0, .asked = 1});
    Distinct(random, {2, 4, 1}, 4);
    Click("B");
    TestProblem(MODPR16::DoProblem, 12, 3);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "B");
    EXPECT_EQ(gTestCorrectAnswers[1], "E");
    // The given and correct answers and the type are all recorded at index 1 for the first test
    // answer.
    EXPECT_EQ(gTestProblemTypes[1], "12");
    // The test title is padded by 7 spaces and carries the number passed to TestProblem.
    EXPECT_EQ(window->LessonLines().front(), std::string(7, ' ') + "TEST PROBLEM NUMBER 3");
}

TEST_F(Modpr16FlowTest, ServesOnlyTypeTwelve)
{
    // Any type other than 12 ends the program with an internal error message.
    EXPECT_THROW(Practise(MODPR16::DoProblem, 11), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

} // namespace
