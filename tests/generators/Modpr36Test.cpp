// Type 22: the draws and their adjustments, the eight questions, the boxes with their units,
// box E, and the explanation worked with the problem's numbers.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/AnswerBoxes.h"
#include "generators/word_problems/MODPR36.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// The values as drawn, before the adjustments.
struct Draws {
    // Zero keys box E, "None of the above": the sound-problem test then expects no box A-D to show
    // the answer. Any other value leaves the right choice in its box.
    int noneDraw = 1;
    // The step the right value moves by when box E is keyed for kinds 3 and 4; kinds 1 and 2 use
    // 50 instead, as bumpStep shows. With the default 5, a duplicate choice also moves up by 5.
    int bump = 5;
    // 1 asks a distance in meters, 2 a time in seconds, 3 the swimmer's rate and 4 a speed that
    // beats floating, the last two in meters/second.
    int kind = 1;
    // 1 is downstream from A to B and 2 upstream from B to A; for kind 4, 1 asks for running on
    // the bank and 2 for swimming with the current.
    int direction = 1;
    // Drawn in hundreds: the every-draw test covers 100 to 800.
    int distance = 400;
    // The seconds of the swim for kinds 1 and 3, and the float from A to B for kind 4; drawn from
    // 50 to 225 in steps of 25.
    int tripTime = 100;
    int current = 3;
    // The seconds you have, read only by kinds 3 and 4; 50 to 225 in steps of 25.
    int available = 50;
    // The every-draw test covers 2 to 5, scripted one lower.
    int swimRate = 5;
};

// The draws of one problem, in the generator's order.
void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    // Each value is scripted as the generator's draw, not as the field: bump goes in one lower, so
    // bumps 1 to 9 are draws 0 to 8.
    Ints(random, {d.noneDraw, d.bump - 1}, 9);
    Distinct(random, {d.kind}, 4);
    Distinct(random, {d.direction}, 2);
    // Each quantity mapped back to a draw from 0 to 7. The defaults 400, 100, 3 and 50 go in as 3,
    // 2, 2 and 0; a value off the grid would script a wrong draw.
    Ints(random,
         {d.distance / 100 - 1, (d.tripTime - 50) / 25, d.current - 1, (d.available - 50) / 25},
         8);
    // The default rate 5 is scripted as 4. Any draw left unscripted or unused breaks the tests
    // that expect random.values to end empty.
    Distinct(random, {d.swimRate - 1}, 4);
}

// The Part's four examples.
const Draws kDistanceDownstream{};
// Kind 3 downstream over 200 meters with current 3 for 100 seconds. The construction case expects
// the distance raised to 3 x 100 + 100 = 400, so the ground speed is 400 / 100 = 4 and the swim
// rate 4 - 3 = 1, the first choice.
const Draws kRateDownstreamRaisedDistance{.kind = 3, .distance = 200, .available = 50};
// Kind 3 upstream, 100 meters in 75 seconds with current 1. The construction case expects the
// current to become 7/3: the ground speed is 100 / 75 = 1.3333 and the swim rate 1.3333 + 2.3333 =
// 3.6667. The statement prints the current as 2.33333333333333.
const Draws kRateUpstreamFractionCurrent{
    .kind = 3, .direction = 2, .distance = 100, .tripTime = 75, .current = 1, .available = 50};
const Draws kSwimWithTheCurrent{
    .kind = 4, .direction = 2, .distance = 400, .tripTime = 100, .current = 3, .available = 150};

// ---- The construction ----

using Modpr36Test = GeneratorTest<MODPR36::Generator>;

// What Construct leaves in the generator for one set of draws, and the choice values TakeSizes
// then holds.
struct ConstructionCase {
    std::string what;
    Draws draws;
    // As the adjustments leave them.
    double distance, tripTime, current, swimRate;
    // Which of choices 1-4 is right, before any box placement.
    int correctIndex;
    // Index 0 is unused and set to 0; each value is compared at four decimals, within 0.00005.
    std::array<double, 5> choices; // 1-4 as the boxes show their sizes
};

// Each case runs on a fresh Start, so no adjustment carries over from the case before.
TEST_F(Modpr36Test, AdjustmentsAndChoices)
{
    // Read from the cases: downstream kinds 1 and 2 need a current faster than the swimmer, so
    // current 3 against rate 5 becomes 5 + 1 = 6. The ground speed is then 11 and the distance 100
    // x 11 = 1100. Upstream swaps swimmer and current, giving ground speed 6 - 5 = 1 and 100
    // meters. For a rate equal to the current, 3 and 3, the rate drops to 2 first, so the time is
    // 400 / 5 = 80 seconds.
    const ConstructionCase cases[] = {
        {"distance downstream: the current becomes 6", kDistanceDownstream, 400, 100, 6, 5, 1,
         {0, 1100, 100, 36.3636, 400}},
        {"distance upstream: swimmer and current exchanged",
         {.direction = 2}, 400, 100, 5, 6, 2, {0, 1100, 100, 36.3636, 400}},
        {"time downstream: a rate equal to the current is lowered first",
         {.kind = 2, .current = 3, .swimRate = 3}, 400, 100, 3, 2, 3, {0, 500, 100, 80, 400}},
        {"time upstream: lowered, then exchanged",
         {.kind = 2, .direction = 2, .current = 3, .swimRate = 3}, 400, 100, 2, 3, 4,
         {0, 500, 100, 80, 400}},
        {"time downstream: a slow current becomes the rate + 1",
         {.kind = 2, .current = 1, .swimRate = 4}, 400, 100, 5, 4, 3, {0, 900, 100, 44.4444, 400}},
        {"rate downstream: the distance becomes current x time + 100",
         kRateDownstreamRaisedDistance, 400, 100, 3, 5, 1, {0, 1, 11, 6, 3}},
        {"rate upstream: the current becomes 7/3", kRateUpstreamFractionCurrent, 100, 75, 7.0 / 3,
         5, 2, {0, 13.6667, 3.6667, 3.5, 1.1667}},
        {"rate upstream: the current stays when the distance is short",
         {.kind = 3, .direction = 2, .distance = 100, .available = 50}, 100, 100, 3, 5, 2,
         {0, 14, 4, 6, 3}},
        {"swim with the current: the float time becomes 150 + 10", kSwimWithTheCurrent, 400, 160,
         3, 5, 4, {0, 15.5, 5.5, 3.2, 0.2}},
        {"run on the bank: float time raised, distance raised to 580",
         {.kind = 4, .distance = 400, .available = 150}, 580, 160, 3, 5, 3,
         {0, 0.625, 10.625, 3.2, 0.2}},
        {"run on the bank: a float longer than the time you have stays",
         {.kind = 4, .distance = 800, .tripTime = 200, .current = 2, .available = 100}, 800, 200,
         2, 5, 3, {0, 2, 12, 4, 2}},
    };
    for (const ConstructionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(22);
        Script(random, c.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        // Construct consumes exactly the scripted draws, no more and no fewer.
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.distance, c.distance);
        EXPECT_EQ(gen.tripTime, c.tripTime);
        EXPECT_DOUBLE_EQ(gen.current, c.current);
        EXPECT_EQ(gen.swimRate, c.swimRate);
        EXPECT_EQ(gen.correctIndex, c.correctIndex);
        // Construct leaves the letter as one space. Which box holds the right choice comes from a
        // later draw, scripted in the flow tests.
        EXPECT_EQ(gen.correctLetter, " ");
        // noneDraw is 1 in every case, so the step is the drawn bump, 5.
        EXPECT_EQ(gen.bumpStep, 5);
        // Choice values are compared only after TakeSizes, which fills choiceValues.
        gen.TakeSizes();
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_NEAR(gen.choiceValues[i], c.choices[i], 0.00005) << i;
        // The generator's answer must be the value of the choice correctIndex names.
        EXPECT_NEAR(gen.answer, c.choices[static_cast<size_t>(c.correctIndex)], 0.00005);
    }
}

// Fixed draws of 400 meters, 100 seconds and current 3, so each wording shows those numbers
// whatever the adjustments do to the others.
TEST_F(Modpr36Test, TheEightQuestionsAndTheirUnits)
{
    struct Case {
        int kind, direction;
        std::string question, unit;
    };
    const Case cases[] = {
        {1, 1,
         "If you swim downstream and it takes you 100 seconds to travel from A to B how far is it "
         "from A to B?",
         " meters"},
        {1, 2,
         "If you swim upstream and it takes you 100 seconds to travel from B to A how far is it "
         "from A to B?",
         " meters"},
        {2, 1,
         "If you swim downstream and the distance from A to B is 400 meters how long does it "
         "take you to travel from A to B?",
         " seconds"},
        {2, 2,
         "If you swim upstream and the distance from A to B is 400 meters how long does it take "
         "you to travel from B to A?",
         " seconds"},
        {3, 1,
         "If you swim downstream and it takes you 100 seconds to travel from A to B how fast are "
         "you swimming?",
         " meters/second"},
        {3, 2,
         "If you swim upstream and it takes you 100 seconds to travel from B to A how fast are "
         "you swimming?",
         " meters/second"},
        {4, 1,
         "How fast must you run on the bank of the stream in order to arrive at point B just in "
         "time?",
         " meters/second"},
        {4, 2,
         "How fast must you swim with the current in order to arrive at point B just in time?",
         " meters/second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " direction " << c.direction);
        Start(22);
        Script(random, {.kind = c.kind, .direction = c.direction, .distance = 400, .tripTime = 100,
                        .current = 3, .available = 50});
        gen.Construct();
        EXPECT_EQ(gen.Question(), c.question);
        // The unit starts with a space, so the boxes read "1100 meters" and the like.
        EXPECT_EQ(gen.unitText, c.unit);
    }
}

// Every draw there is: the adjustments leave a problem that can be done (downstream the current
// outruns the swimmer, upstream the swimmer the current; the float takes longer than the time
// you have) with a positive answer, and after the duplicate rounds boxes A-D differ and only
// the right one, or with box E keyed none, shows the answer.
TEST_F(Modpr36Test, EveryDrawMakesASoundProblem)
{
    // Counts the problems built, to prove that the loops visit every combination.
    int problems = 0;
    Start(22);
    auto check = [&](const Draws& d) {
        // InitProblem and the reset draw counter stand in for a fresh Start, which runs only once
        // for the whole sweep.
        gen.InitProblem();
        random.draws = 0;
        Script(random, d);
        gen.Construct();
        // Kinds 1 and 2 must end with rate and current unequal: the current faster downstream and
        // the swimmer faster upstream, so the ground speed is positive.
        if (d.kind <= 2) {
            ASSERT_NE(gen.swimRate, gen.current);
            ASSERT_EQ(gen.current > gen.swimRate, d.direction == 1);
        } else {
            // The float must take longer than the time you have, so beating it needs a positive
            // speed.
            ASSERT_GT(gen.tripTime, gen.availableTime);
        }
        ASSERT_GT(gen.answer, 0);
        // A keyed box E moves the value by 50 for kinds 1 and 2, and by the drawn bump otherwise.
        ASSERT_EQ(gen.bumpStep, d.noneDraw == 0 && d.kind <= 2 ? 50 : d.bump);
        gen.TakeSizes();
        // The duplicate rounds run before the boxes are compared, so values that met after
        // rounding have been moved apart.
        gen.SeparateNumericChoices();
        for (size_t a = 1; a <= 4; ++a) {
            for (size_t b = a + 1; b <= 4; ++b)
                ASSERT_GE(std::fabs(gen.choiceValues[a] - gen.choiceValues[b]), 0.01);
            const bool shows = std::fabs(gen.choiceValues[a] - gen.answer) < 0.01;
            // A box shows the answer just when box E is not keyed and the box holds the right
            // choice. A wrong choice landing on the right value would fail here.
            ASSERT_EQ(shows, d.noneDraw != 0 && a == static_cast<size_t>(gen.correctIndex));
        }
        ++problems;
    };
    for (int none : {0, 1})
        for (int bump = 1; bump <= 9; ++bump)
            for (int direction : {1, 2})
                for (int d = 100; d <= 800; d += 100)
                    for (int t = 50; t <= 225; t += 25)
                        for (int c = 1; c <= 8; ++c) {
                            // The time you have matters to kinds 3 and 4 only, the rate to 1
                            // and 2 only.
                            for (int kind : {1, 2})
                                for (int s = 2; s <= 5; ++s) {
                                    // For kinds 1 and 2 the time you have stays 50, and only the
                                    // rate varies.
                                    check({none, bump, kind, direction, d, t, c, 50, s});
                                    if (HasFatalFailure())
                                        return;
                                }
                            for (int kind : {3, 4})
                                for (int available = 50; available <= 225; available += 25) {
                                    // For kinds 3 and 4 the rate stays 2, scripted as 1, and only
                                    // the time you have varies.
                                    check({none, bump, kind, direction, d, t, c, available, 2});
                                    if (HasFatalFailure())
                                        return;
                                }
                        }
    // 2 x 9 x 2 x 8 x 8 x 8 x 24 = 442368 problems, where 24 is 2 kinds x 4 rates plus 2 kinds x 8
    // times you have.
    EXPECT_EQ(problems, 2 * 9 * 2 * 8 * 8 * 8 * (2 * 4 + 2 * 8));
}

// Floating 200 seconds at 2 covers 400 meters, which need 4 meters per second in 100 seconds: the
// right choice 3.
TEST_F(Modpr36Test, DuplicateRoundsRaiseAWrongChoice)
{
    // Running on the bank: choices 2, 12, 4 and 2; the first moves up by the bump, 5.
    Start(22);
    Script(random, {.kind = 4, .distance = 800, .tripTime = 200, .current = 2, .available = 100});
    gen.Construct();
    gen.TakeSizes();
    gen.SeparateNumericChoices();
    // Choices 1 and 4 both round to 2, and only the first moves: 2 + 5 = 7. The array has eleven
    // slots; those past choice 4 stay zero.
    EXPECT_EQ(gen.choiceValues, (std::array<double, 11>{0, 7, 12, 4, 2}));
}

// ---- Whole problems as the student meets them ----

class Modpr36FlowTest : public SeenProblemFlowTest {
protected:
    // The explanation's lines after the general formula.
    Lines WorkedLines() const
    {
        // Finds the first line equal to the formula. An explanation without it yields no lines, so
        // the comparison fails instead of reading past the end.
        const auto formula = std::find(explanation.begin(), explanation.end(), kFormula);
        return formula == explanation.end() ? Lines{} : Lines(formula + 1, explanation.end());
    }

    const std::string kFormula = "distance = rate\xF8time, or: d = rt.";
};

// Eleven spaces, then the heading: the first lesson line of every practice problem.
const std::string kHeading = std::string(11, ' ') + "PROBLEM TYPE 22";

TEST_F(Modpr36FlowTest, TheFourExamplesAsTheStudentSeesThem)
{
    struct Case {
        std::string what;
        Draws draws;
        Lines statement; // after the heading
        std::array<std::string, 6> boxes; // choices 1-4 in boxes A-D
        std::string letter;
        Lines worked;
    };
    const std::string e = "None of the above";
    // The two lines every statement opens with, wrapped as the lesson shows them; each case lists
    // only the lines that follow.
    const Lines opening = {"A and B are points on the side of a",
                           "stream, with B downstream of A.  The"};
    // The worked lines restate the numbers: for a distance, r is the ground speed 5 + 6 = 11. For
    // a rate, r = d / t before the current is taken off or added on. For the float, d = current x
    // float time.
    const Case cases[] = {
        {"distance downstream",
         kDistanceDownstream,
         {"current of the stream is 6 meters per", "second.", "You swim at a constant rate of 5",
          "meters per second", "If you swim downstream and it takes",
          "you 100 seconds to travel from A to B", "how far is it from A to B?"},
         {"", "1100 meters", "100 meters", "36.3636 meters", "400 meters", e},
         "A",
         {"In this problem r = 11 and t = 100,", "so d = 1100."}},
        {"rate downstream, distance raised",
         kRateDownstreamRaisedDistance,
         {"current of the stream is 3 meters per", "second.", "The distance from A to B is 400",
          "meters.", "If you swim downstream and it takes",
          "you 100 seconds to travel from A to B", "how fast are you swimming?"},
         {"", "1 meters/second", "11 meters/second", "6 meters/second", "3 meters/second", e},
         "A",
         {"In this problem, d = 400 and t = 100,", "so r = 4,", "and your rate equals 1."}},
        {"rate upstream, current 7/3",
         kRateUpstreamFractionCurrent,
         {"current of the stream is", "2.33333333333333 meters per second.",
          "The distance from A to B is 100", "meters.", "If you swim upstream and it takes you",
          "75 seconds to travel from B to A how", "fast are you swimming?"},
         {"", "13.6667 meters/second", "3.6667 meters/second", "3.5 meters/second",
          "1.1667 meters/second", e},
         "B",
         {"In this problem, d = 100 and t = 75,", "so r = 1.3333,",
          "and your rate equals 3.6667."}},
        {"swim with the current",
         kSwimWithTheCurrent,
         {"current of the stream is 3 meters per", "second.",
          "Floating with the current, the trip", "from A to B takes 160 seconds.  You",
          "have only 150 seconds to travel from A", "to B.", "How fast must you swim with the",
          "current in order to arrive at point B", "just in time?"},
         {"", "15.5 meters/second", "5.5 meters/second", "3.2 meters/second",
          "0.2 meters/second", e},
         "D",
         {"In this problem, r = 3 and t = 160,", "so d = 480.", "The required time equals 150",
          "and your rate equals 0.2."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script(random, c.draws);
        // Choice 1 lands in box A in every case, so each letter is the box that holds the right
        // choice.
        Distinct(random, {1, 2, 3}, 4); // choices 1-4 in boxes A-D
        AnswerAndExplain(c.letter);
        Practise(MODPR36::DoProblem, 22);
        // An empty list means every scripted student step was taken.
        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(random.values.empty());

        Lines expected = {kHeading};
        expected.insert(expected.end(), opening.begin(), opening.end());
        expected.insert(expected.end(), c.statement.begin(), c.statement.end());
        EXPECT_EQ(statement, expected);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
        EXPECT_EQ(WorkedLines(), c.worked);
    }
}

TEST_F(Modpr36FlowTest, TheExplanationRestatesTheProblemUnderARule)
{
    using Call = display::RecordingSurface::Call;
    Script(random, kDistanceDownstream);
    // The right choice 1 lands in box B.
    Distinct(random, {3, 1, 4}, 4); // boxes A-D: choices 3, 1, 4, 2
    std::vector<Call> words;
    std::vector<Call> rules;
    AnswerThenExplain(
        [&] {
            // Text of pixel size 27 on the lesson surface is taken as the statement's words.
            for (const Call& c : window->lesson.log())
                if (c.kind == Call::Kind::Text && c.fontPixelSize == 27)
                    words.push_back(c);
            boxes = Boxes();
            return "B";
        },
        nullptr,
        [&] {
            explanation = window->ExplanationLines();
            // Filled boxes on the explanation surface are the horizontal rule.
            for (const Call& c : window->expScrolling.log())
                if (c.kind == Call::Kind::FilledBox)
                    rules.push_back(c);
        });
    Practise(MODPR36::DoProblem, 22);
    EXPECT_TRUE(student.steps.empty());

    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "36.3636 meters", "1100 meters",
                                                 "400 meters", "100 meters",
                                                 "None of the above"}));
    // The statement on the lesson grid, white, from row 4: rows 25 pixels apart, one
    // character a 16-pixel cell.
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front().from, QPointF(16, 55));
    for (const Call& c : words) {
        EXPECT_EQ(c.colour, QColor(255, 255, 255));
        // Every word starts on the 25-pixel row grid and the 16-pixel column grid from its first
        // position.
        EXPECT_EQ(std::fmod(c.from.y() - 55, 25), 0) << c.text;
        EXPECT_EQ(std::fmod(c.from.x() - 16, 16), 0) << c.text;
    }
    EXPECT_EQ(explanation, (Lines{"A and B are points on the side of a",
                                  "stream, with B downstream of A.  The",
                                  "current of the stream is 6 meters per",
                                  "second.",
                                  "You swim at a constant rate of 5",
                                  "meters per second",
                                  "If you swim downstream and it takes",
                                  "you 100 seconds to travel from A to B",
                                  "how far is it from A to B?",
                                  "The general formula is:",
                                  kFormula,
                                  "In this problem r = 11 and t = 100,",
                                  "so d = 1100."}));
    // From row 2 the statement takes rows 2 to 12 (two of them empty); after an empty row the
    // rule runs through the middle of row 14, columns 1 to 37, two pixels high, black.
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].colour, QColor(0, 0, 0));
    // Its top, 4 + 25 x 13.5 = 341.5, rounds once (halves to even).
    EXPECT_EQ(rules[0].from, QPointF(8, 342));
    // 8 + 16 x 37 - 1 = 599 is the last pixel of column 37; rows 342 and 343 make the rule two
    // pixels high.
    EXPECT_EQ(rules[0].to, QPointF(8 + 16 * 37 - 1, 343));
}

TEST_F(Modpr36FlowTest, BoxesInTimesNewRomanWithTheirUnits)
{
    Script(random, kSwimWithTheCurrent);
    // Boxes A-D get choices 4, 3, 2 and 1, so the right choice 4, 0.2, is in box A.
    Distinct(random, {4, 3, 2}, 4);
    using Call = display::RecordingSurface::Call;
    std::array<std::vector<Call>, 6> calls;
    student.then([&](QWidget*) {
        for (size_t box = 1; box <= 5; ++box)
            for (const Call& c : window->answer[box]->log())
                if (c.kind == Call::Kind::Text)
                    calls[box].push_back(c);
        boxes = Boxes();
        gResponse = "A";
    });
    Choose(4);
    Practise(MODPR36::DoProblem, 22);
    EXPECT_TRUE(student.steps.empty());

    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "0.2 meters/second", "3.2 meters/second",
                                                 "5.5 meters/second", "15.5 meters/second",
                                                 "None of the above"}));
    EXPECT_EQ(gAnswerRow, 18.5);
    EXPECT_EQ(gAnswerWidth, 19);
    EXPECT_EQ(gAnswerHeight, 40);
    EXPECT_EQ(gAnswerGap, 15);
    // Sizes come from resolveFont, so the test follows whatever size the platform gives each font.
    const int times18 = platform::resolveFont("Times New Roman", 18, true).pixelSize();
    const int times16 = platform::resolveFont("Times New Roman", 16, true).pixelSize();
    for (size_t box = 1; box <= 5; ++box) {
        ASSERT_FALSE(calls[box].empty()) << box;
        // Five pixels above y = 12, from x = 55.
        EXPECT_EQ(calls[box].front().from, QPointF(55, 7)) << box;
        // Box E's text uses 16-point type and boxes A-D 18-point.
        EXPECT_EQ(calls[box].front().fontPixelSize, box == 5 ? times16 : times18) << box;
    }
}

// Box E keyed: the right value moves up by 50 (kinds 1 and 2) or by the drawn bump (kinds 3 and
// 4); a retry shows the same boxes, and the explanation gives the true value.
TEST_F(Modpr36FlowTest, NoneOfTheAboveRetriedThenExplained)
{
    struct Case {
        Draws draws;
        std::array<std::string, 6> boxes;
        std::string lastWorkedLine;
    };
    const std::string e = "None of the above";
    // Box E is keyed in each case. The right value moves by 50 for kinds 1 and 2: 1100 to 1150 and
    // 36.3636 to 86.3636. For kinds 3 and 4 it moves by the bump: 1 + 7 = 8.
    const Case cases[] = {
        {{.noneDraw = 0, .bump = 3},
         {"", "1150 meters", "100 meters", "36.3636 meters", "400 meters", e}, "so d = 1100."},
        {{.noneDraw = 0, .bump = 3, .kind = 2},
         {"", "1100 seconds", "100 seconds", "86.3636 seconds", "400 seconds", e},
         "so t = 36.3636."},
        {{.noneDraw = 0, .bump = 7, .kind = 3, .distance = 200, .available = 50},
         {"", "8 meters/second", "11 meters/second", "6 meters/second", "3 meters/second", e},
         "and your rate equals 1."},
        // 0.2 + 3 meets choice 3, which moves on by 3.
        {{.noneDraw = 0, .bump = 3, .kind = 4, .direction = 2, .distance = 400, .tripTime = 100,
          .current = 3, .available = 150},
         {"", "15.5 meters/second", "5.5 meters/second", "6.2 meters/second",
          "3.2 meters/second", e},
         "and your rate equals 0.2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastWorkedLine);
        Script(random, c.draws);
        Distinct(random, {1, 2, 3}, 4);
        std::array<std::string, 6> first, again;
        display::FeedbackState::Verdict wrong{}, right{};
        // The first try answers A, which is wrong because box E is keyed.
        student.then([&](QWidget*) {
            first = Boxes();
            gResponse = "A";
        });
        // Records the verdict of the wrong answer, then takes feedback option 1, the retry.
        student.then([&](QWidget*) {
            wrong = display::problemWindow().feedback.verdict;
            display::ChooseFeedbackOption(1);
        });
        // The retry answers E, records its verdict and captures the explanation.
        AnswerThenExplain(
            [&] {
                again = Boxes();
                return "E";
            },
            &right, [&] { explanation = window->ExplanationLines(); });
        // Counters are cleared so the counts below reflect this problem alone.
        gProblemsAttempted = gProblemsCorrect = gRetryingProblem = 0;
        Practise(MODPR36::DoProblem, 22);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(random.values.empty());

        EXPECT_EQ(first, c.boxes);
        EXPECT_EQ(again, first);
        EXPECT_EQ(wrong, display::FeedbackState::Verdict::Incorrect);
        EXPECT_EQ(right, display::FeedbackState::Verdict::Correct);
        ASSERT_FALSE(explanation.empty());
        EXPECT_EQ(explanation.back(), c.lastWorkedLine);
        EXPECT_EQ(gProblemsAttempted, 1);
        // The problem counts once despite the retry, and not as correct, because the first answer
        // was wrong.
        EXPECT_EQ(gProblemsCorrect, 0);
    }
}

TEST_F(Modpr36FlowTest, ADifferentProblemIsDrawnAfresh)
{
    Script(random, kDistanceDownstream);
    Distinct(random, {1, 2, 3}, 4);
    Click("A");
    // Option 2 after the first answer leads to a second problem, drawn from the second script.
    Choose(2);
    Script(random, kSwimWithTheCurrent);
    Distinct(random, {1, 2, 3}, 4);
    // The lesson lines are taken before the click, so they belong to the second problem.
    LookThenClick([this] { statement = window->LessonLines(); }, "D");
    Choose(4);
    Practise(MODPR36::DoProblem, 22);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    ASSERT_FALSE(statement.empty());
    EXPECT_EQ(statement.front(), kHeading);
    // The float question ends with this line, so it proves the lesson shows the second problem,
    // not the first.
    EXPECT_EQ(statement.back(), "just in time?");
    EXPECT_EQ(gProblemsAttempted, 2);
    EXPECT_EQ(gProblemsCorrect, 2);
}

TEST_F(Modpr36FlowTest, ATestProblemIsRecordedWithItsType)
{
    Script(random, kRateUpstreamFractionCurrent);
    // Choice 2 is in box A, so C is wrong and A is recorded as correct.
    Distinct(random, {2, 4, 1}, 4); // the right choice 2 in box A
    Click("C");
    // The test-problem path, problem number 5, records answers instead of counting practice
    // problems.
    TestProblem(MODPR36::DoProblem, 22, 5);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "C");
    EXPECT_EQ(gTestCorrectAnswers[1], "A");
    EXPECT_EQ(gTestProblemTypes[1], "22");
    // Seven spaces, then the number passed in.
    EXPECT_EQ(window->LessonLines().front(), std::string(7, ' ') + "TEST PROBLEM NUMBER 5");
}

TEST_F(Modpr36FlowTest, ServesOnlyType22)
{
    // Any type but 22 ends the program after the message.
    EXPECT_THROW(Practise(MODPR36::DoProblem, 21), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

// ---- The independent check ----

// It reads only the statement and the boxes: 100 seconds downstream at 5 + 6 meters per second
// are 1100 meters; floating 160 seconds at 3 meters per second covers 480 meters, which 150
// seconds need 3.2 meters per second for, 0.2 of them swum.
TEST(Modpr36Check, WorksTheAnswerOutFromTheStatementAlone)
{
    // The checker sees the statement as one line with single spaces, not as the wrapped lesson
    // lines.
    const std::string opening = "A and B are points on the side of a stream, with B downstream "
                                "of A. The current of the stream is ";
    const std::string e = "None of the above";
    struct Case {
        std::string why;
        std::string statement; // after the opening
        std::array<std::string, 6> boxes;
        std::string letter;
        // Whether the checker should pass the problem, that is, return an empty string.
        bool sound;
    };
    const std::string distance =
        "6 meters per second. You swim at a constant rate of 5 meters per second If you swim "
        "downstream and it takes you 100 seconds to travel from A to B how far is it from A to "
        "B?";
    // 1100, the right value, is in box A.
    const std::array<std::string, 6> distanceBoxes = {"", "1100 meters", "100 meters",
                                                      "36.3636 meters", "400 meters", e};
    const std::string swim =
        "3 meters per second. Floating with the current, the trip from A to B takes 160 "
        "seconds. You have only 150 seconds to travel from A to B. How fast must you swim with "
        "the current in order to arrive at point B just in time?";
    const std::string run =
        "3 meters per second. Floating with the current, the trip from A to B takes 160 "
        "seconds. You have only 150 seconds to travel from A to B. How fast must you run on the "
        "bank of the stream in order to arrive at point B just in time?";
    // 15.5 and 5.5 differ by the current 10 apart, 3.2 is the ground speed and 0.2 the swum rate.
    const std::array<std::string, 6> floatBoxes = {
        "", "15.5 meters/second", "5.5 meters/second", "3.2 meters/second", "0.2 meters/second",
        e};
    // The checker reads 2.33333333333333 as written: 100 / 75 + 2.33333333333333 rounds to 3.6667.
    const std::string upstream =
        "2.33333333333333 meters per second. The distance from A to B is 100 meters. If you "
        "swim upstream and it takes you 75 seconds to travel from B to A how fast are you "
        "swimming?";
    const std::array<std::string, 6> upstreamBoxes = {
        "", "13.6667 meters/second", "3.6667 meters/second", "3.5 meters/second",
        "1.1667 meters/second", e};
    // Upstream ground speed 5 - 2 = 3, so 600 / 3 = 200 seconds, the value in box A.
    const std::string time =
        "2 meters per second. You swim at a constant rate of 5 meters per second If you swim "
        "upstream and the distance from A to B is 600 meters how long does it take you to "
        "travel from B to A?";
    // Box E keyed passes only when no box A-D shows 1100. The box "400.0 meters" matches box C's
    // "400 meters" as a number. 3.6666 lies about 0.00007 from 3.66667, beyond the 0.00005
    // allowed. A rate of 5 upstream against 6 never arrives, and downstream from B to A
    // contradicts the route.
    const Case cases[] = {
        {"the worked example", distance, distanceBoxes, "A", true},
        {"a wrong box marked", distance, distanceBoxes, "C", false},
        {"box E marked while A shows the answer", distance, distanceBoxes, "E", false},
        {"box E right", distance, {"", "1150 meters", "100 meters", "36.3636 meters",
                                   "400 meters", e}, "E", true},
        {"a box in the wrong unit", distance, {"", "1100 meters", "100 seconds",
                                               "36.3636 meters", "400 meters", e}, "A", false},
        {"two boxes of one value", distance, {"", "1100 meters", "400 meters", "36.3636 meters",
                                              "400.0 meters", e}, "A", false},
        {"swimming with the current", swim, floatBoxes, "D", true},
        {"swimming marked as the ground speed", swim, floatBoxes, "C", false},
        {"running on the bank", run, floatBoxes, "C", true},
        {"upstream with a current of 7/3", upstream, upstreamBoxes, "B", true},
        {"the rate rounded the wrong way", upstream,
         {"", "13.6667 meters/second", "3.6666 meters/second", "3.5 meters/second",
          "1.1667 meters/second", e}, "B", false},
        {"600 meters upstream at 5 - 2", time,
         {"", "200 seconds", "85.7143 seconds", "120 seconds", "300 seconds", e}, "A", true},
        {"a swimmer slower than the current upstream", "6 meters per second. You swim at a "
         "constant rate of 5 meters per second If you swim upstream and it takes you 100 seconds "
         "to travel from B to A how far is it from A to B?", distanceBoxes, "B", false},
        {"the route against the direction", "6 meters per second. You swim at a constant rate "
         "of 5 meters per second If you swim downstream and it takes you 100 seconds to travel "
         "from B to A how far is it from A to B?", distanceBoxes, "A", false},
    };
    for (const Case& c : cases) {
        generators::ShownProblem shown;
        shown.type = 22;
        // The heading, then the whole statement on one line, as the checker expects.
        shown.lesson = {kHeading, opening + c.statement};
        shown.choiceCount = 5;
        shown.boxes = c.boxes;
        shown.correctLetter = c.letter;
        // Check returns an empty string for a sound problem, otherwise the reason.
        const std::string failure = checkers::Check(shown);
        EXPECT_EQ(failure.empty(), c.sound) << c.why << ": " << failure;
    }
}

} // namespace
