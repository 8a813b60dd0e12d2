// Type 20: the first candidate of every form of both variants, whole problems from scripted
// draws (the relation state that carries from one candidate to the next), the distractor
// values, repeated candidates, the length limit, and the problem as the shell runs it.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/AnswerBoxes.h"
#include "display/NumberText.h"
#include "generators/numbers/MODPR20.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

#include <functional>

using draws::Uniform;
using generators::Step;
using Lines = std::vector<std::string>;
using Random = testing_support::ScriptedRandom;

namespace {

const std::string kBar = "\xDB";
const std::string kGe = "\x83";
const std::string kLe = "\x84";

// ---- Draws, by what they give ----

// NewProblem's draws. first, second, third: numberValue 1-3 as drawn (variant 1: c, b, a;
// variant 2: a, b and an unused third), none of them 0.
struct Problem {
    int barKind = 1;
    int first = 1;
    int second = 1;
    int third = 1;
    std::array<int, 4> flags{}; // problemFlags 1-4 (R(3) moves the second endpoint)
    int kind = 2;
    int variant = 1;
};

void ScriptProblem(Random& random, const Problem& p)
{
    Uniform(random, p.barKind, 1, 3);
    draws::Ints(random, {p.first + 9, p.second + 9, p.third + 9}, 19);
    draws::Ints(random, {p.flags[0], p.flags[1], p.flags[2], p.flags[3]}, 2);
    Uniform(random, p.kind, 2, 4);
    Uniform(random, p.variant, 1, 2);
}

// The draws between two candidates: R(1), R(2), variationDraw, kindDraw.
struct Between {
    int r1;
    int r2;
    int variation = 7;
    int kind = 1;
};

void ScriptStep(Random& random, const Between& b)
{
    draws::Ints(random, {b.r1, b.r2}, 2);
    Uniform(random, b.variation, 0, 7);
    Uniform(random, b.kind, 1, 3);
}

// One MakeDistractors whose first offset (the one used) is this, with no extra share.
void ScriptMove(Random& random, int offset)
{
    const int pick = 10 - offset;
    draws::Distinct(random, {pick, pick % 19 + 1, (pick + 1) % 19 + 1}, 19);
    draws::Uniform(random, {0.5f, 0.5f, 0.5f});
}

// ---- The candidates, built step by step ----

class Modpr20Test : public GeneratorTest<MODPR20::Generator> {
protected:
    MODPR20::Generator& Start()
    {
        GeneratorTest::Start(20);
        gen.ResetCallValues();
        return gen;
    }
    // The state NewProblem leaves for the first candidate, without its draws.
    void Prepare(int variant, int barKind, int kind, std::array<int, 3> values,
                 std::array<int, 4> flags)
    {
        Start();
        gen.barKind = barKind;
        gen.variableName = "x";
        gen.SetStrictRelation();
        gen.afterFirst = 0;
        for (size_t i = 1; i <= 3; ++i)
            gen.numberValue[i] = values[i - 1];
        gen.FormatNumbers();
        for (size_t i = 1; i <= 4; ++i)
            gen.problemFlags[i] = flags[i - 1];
        gen.problemVariant = variant;
        gen.comparisonKind = gen.drawnKind = kind;
        if (kind == 4)
            gen.SetEqualityRelation();
        else if (kind == 3)
            gen.SetInclusiveRelation();
    }
    std::string Choice(int k) const
    {
        return MODPR20::Generator::ShownChoice(gen.choiceTexts[static_cast<size_t>(k)]);
    }
};

// |ax+b| R c in every kind, form and side: the or form names the greater endpoint first, the
// between form the smaller; an equation keeps (c - b) / a before (-c - b) / a.
TEST_F(Modpr20Test, FirstCandidateOfEveryEquationForm)
{
    struct Row {
        std::array<int, 3> cba;
        int kind, or_, sides;
        std::string statement;
        std::string choice;
    };
    const std::string abs3 = kBar + "3x+5" + kBar;
    const Row rows[] = {
        {{7, 5, 3}, 2, 1, 1, abs3 + " > 7", "x>.6667 or x<-4"},
        {{7, 5, 3}, 2, 1, 0, "7 < " + abs3, "x>.6667 or x<-4"},
        {{7, 5, 3}, 2, 0, 1, abs3 + " < 7", "-4 < x < .6667"},
        {{7, 5, 3}, 2, 0, 0, "7 > " + abs3, "-4 < x < .6667"},
        {{7, 5, 3}, 3, 1, 1, abs3 + " " + kGe + " 7", "x" + kGe + ".6667 or x" + kLe + "-4"},
        {{7, 5, 3}, 3, 1, 0, "7 " + kLe + " " + abs3, "x" + kGe + ".6667 or x" + kLe + "-4"},
        {{7, 5, 3}, 3, 0, 1, abs3 + " " + kLe + " 7", "-4 " + kLe + " x " + kLe + " .6667"},
        {{7, 5, 3}, 3, 0, 0, "7 " + kGe + " " + abs3, "-4 " + kLe + " x " + kLe + " .6667"},
        {{7, 5, 3}, 4, 0, 1, abs3 + " = 7", "x=.6667 or x=-4"},
        {{7, 5, 3}, 4, 1, 0, "7 = " + abs3, "x=.6667 or x=-4"},
        // A negative a: the endpoints come in the other order.
        {{5, 2, -7}, 2, 1, 1, kBar + "-7x+2" + kBar + " > 5", "x>1 or x<-.4286"},
        {{5, 2, -7}, 2, 0, 1, kBar + "-7x+2" + kBar + " < 5", "-.4286 < x < 1"},
        {{5, 2, -7}, 4, 1, 1, kBar + "-7x+2" + kBar + " = 5", "x=-.4286 or x=1"},
        // 1 keeps its digit; the statement 7 >= |5x-5|.
        {{6, -4, 1}, 3, 1, 1, kBar + "1x-4" + kBar + " " + kGe + " 6",
         "x" + kGe + "10 or x" + kLe + "-2"},
        {{7, -5, 5}, 3, 0, 0, "7 " + kGe + " " + kBar + "5x-5" + kBar,
         "-.4 " + kLe + " x " + kLe + " 2.4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.statement);
        Prepare(1, 1, row.kind, row.cba, {0, row.or_, 1, row.sides});
        gen.PrepareEquation();
        gen.BuildEquationCandidate(1);
        EXPECT_EQ(gen.ShownStatement(), row.statement);
        EXPECT_EQ(Choice(1), row.choice);
    }
}

// y and an absolute value, every bar placement, kind and direction: R and its mirror R'.
TEST_F(Modpr20Test, FirstCandidateOfEveryPiecewiseForm)
{
    struct Row {
        int barKind, kind, flag;
        std::array<int, 3> ab;
        std::string statement;
        std::string choice;
    };
    const std::string lt = "<", gt = ">";
    auto y1 = [](const std::string& r, const std::string& mirror) {
        return "For y<0, y" + mirror + "-6x+3; for y" + kGe + "0, y" + r + "6x-3";
    };
    auto y2 = [](const std::string& r) {
        return "For x<1, y" + r + "-4x+4; for x" + kGe + "1, y" + r + "4x-4";
    };
    auto y3 = [](const std::string& r) {
        return "For x<0, y" + r + "-3x+5; for x" + kGe + "0, y" + r + "3x+5";
    };
    const std::string absY = kBar + "y" + kBar;
    const std::string abs2 = kBar + "4x-4" + kBar;
    const std::string abs3 = kBar + "3x" + kBar + "+5";
    const Row rows[] = {
        {1, 2, 1, {6, -3}, absY + " < 6x-3", y1(lt, gt)},
        {1, 2, 0, {6, -3}, absY + " > 6x-3", y1(gt, lt)},
        {1, 3, 1, {6, -3}, absY + " " + kLe + " 6x-3", y1(kLe, kGe)},
        {1, 3, 0, {6, -3}, absY + " " + kGe + " 6x-3", y1(kGe, kLe)},
        {1, 4, 1, {6, -3}, absY + " = 6x-3", y1("=", "=")},
        {1, 4, 0, {6, -3}, absY + " = 6x-3", y1("=", "=")},
        {2, 2, 1, {4, -4}, "y < " + abs2, y2(lt)},
        {2, 2, 0, {4, -4}, "y > " + abs2, y2(gt)},
        {2, 3, 1, {4, -4}, "y " + kLe + " " + abs2, y2(kLe)},
        {2, 3, 0, {4, -4}, "y " + kGe + " " + abs2, y2(kGe)},
        {2, 4, 1, {4, -4}, "y = " + abs2, y2("=")},
        {3, 2, 1, {3, 5}, "y < " + abs3, y3(lt)},
        {3, 2, 0, {3, 5}, "y > " + abs3, y3(gt)},
        // Inclusive with the bars around the x term: "<" one way, >= the other.
        {3, 3, 1, {3, 5}, "y < " + abs3, y3(lt)},
        {3, 3, 0, {3, 5}, "y " + kGe + " " + abs3, y3(kGe)},
        {3, 4, 0, {3, 5}, "y = " + abs3, y3("=")},
        // A breakpoint that is not whole.
        {2, 2, 1, {2, -1}, "y < " + kBar + "2x-1" + kBar,
         "For x<.5, y<-2x+1; for x" + kGe + ".5, y<2x-1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.statement);
        Prepare(2, row.barKind, row.kind, {row.ab[0], row.ab[1], 4}, {row.flag, 0, 0, 0});
        gen.BuildPiecewiseCandidate(1);
        EXPECT_EQ(gen.ShownStatement(), row.statement);
        EXPECT_EQ(Choice(1), row.choice);
        // a and b have their drawn signs again.
        EXPECT_EQ(gen.numberValue[1], row.ab[0]);
        EXPECT_EQ(gen.numberValue[2], row.ab[1]);
    }
}

// The instruction wraps at 38 columns; an empty row; the statement after three blanks.
TEST_F(Modpr20Test, StatementRows)
{
    Prepare(1, 1, 3, {7, -5, 5}, {0, 0, 1, 0});
    gen.PrepareEquation();
    gen.BuildEquationCandidate(1);
    gen.correctIndex = 0;
    gen.Statement();
    EXPECT_EQ(panel.rowText(4), "Find the solution set for the");
    EXPECT_EQ(panel.rowText(5), "following:");
    EXPECT_EQ(panel.rowText(6), "");
    EXPECT_EQ(panel.rowText(7), "   7 " + kGe + " " + kBar + "5x-5" + kBar);
    EXPECT_EQ(gen.correctIndex, 1);
}

TEST_F(Modpr20Test, EqualEndpointTextsOfAnOrFormAreMadeDifferent)
{
    Prepare(1, 1, 4, {1, -3, 2}, {0, 1, 1, 1});
    gen.PrepareEquation();
    gen.BuildEquationCandidate(1);
    gen.afterFirst = 1;
    gen.numberValue[4] = gen.numberValue[5] = 3;
    gen.FormatNumbers();
    gen.comparisonKind = 5;
    gen.BuildEquationCandidate(2);
    // The second number keeps its blank.
    EXPECT_EQ(gen.choiceTexts[2], "x=3 or x= 4");
    gen.numberValue[4] = gen.numberValue[5] = -2.5;
    gen.FormatNumbers();
    gen.BuildEquationCandidate(3);
    EXPECT_EQ(gen.choiceTexts[3], "x=-2.5 or x=-1.5");
}

// ---- MakeDistractors ----

TEST_F(Modpr20Test, DistractorOffsetsShareAndScale)
{
    struct Row {
        double v;
        std::array<float, 3> r; // the fresh draws of slots 2, 3 and 4
        std::array<const char*, 3> values;
    };
    // Picks 7, 1, 19: offsets 3, 9, -9; pick 10 would give 0, which becomes the slot's number.
    const Row rows[] = {
        // At most two decimals: whole offsets only.
        {2.4, {0.1f, 0.9f, 0.3f}, {"5.4", "11.4", "-6.6"}},
        {0, {0.1f, 0.9f, 0.3f}, {"3", "9", "-9"}},
        // More decimals: a share of -s/2 to s/2 from 0.5 - r.
        {.5556, {0.5f, 0.25f, 0.75f}, {"3.5556", "10.3056", "-9.4444"}},
        // Below .1 in magnitude: scaled by .01, below .001 by .0001.
        {.0156, {0.5f, 0.25f, 0.75f}, {".0302", ".0977", "-.0998"}},
        {.05, {0.5f, 0.25f, 0.75f}, {".0305", ".0905", "-.0895"}},
        {-.0001, {0.5f, 0.5f, 0.5f}, {".0003", ".0009", "-.0009"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.v);
        Start();
        gen.comparisonKind = 2;
        gen.choiceValues[1] = row.v;
        draws::Distinct(random, {7, 1, 19}, 19);
        draws::Uniform(random, {row.r[0], row.r[1], row.r[2]});
        gen.MakeDistractors();
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.comparisonKind, 5);
        EXPECT_EQ((std::array{gen.distractorOffset[2], gen.distractorOffset[3],
                              gen.distractorOffset[4]}),
                  (std::array{3, 9, -9}));
        for (size_t s = 2; s <= 4; ++s)
            EXPECT_EQ(NumToStr(gen.choiceValues[s]), row.values[s - 2]) << s;
    }
    Start();
    gen.choiceValues[1] = 1;
    draws::Distinct(random, {10, 11, 12}, 19);
    draws::Uniform(random, {0.5f, 0.5f, 0.5f});
    gen.MakeDistractors();
    EXPECT_EQ(gen.distractorOffset[2], 2);
    EXPECT_EQ(gen.distractorOffset[3], -1);
    EXPECT_EQ(NumToStr(gen.choiceValues[2]), "3");
}

// ---- Equal choices ----

// Two texts of one set count as equal: the same two solutions in the other order, a blank
// before a number, and an empty or whole-line set however its numbers read.
TEST_F(Modpr20Test, ChoicesOfOneSetInOtherWordsAreEqual)
{
    using MODPR20::SolutionSet;
    auto orForm = [](const std::string& r1, double v1, const std::string& r2, double v2) {
        return SolutionSet{false, r1, v1, r2, v2};
    };
    auto between = [](const std::string& r, double lo, double hi) {
        return SolutionSet{true, r, lo, r, hi};
    };
    EXPECT_TRUE(SameSet(orForm("=", 2, "=", 1), orForm("=", 1, "=", 2)));
    EXPECT_FALSE(SameSet(orForm("=", 2, "=", 1), orForm("=", 2, "=", 3)));
    EXPECT_TRUE(SameSet(between("<", 3, 2), between(kLe, 5, 1)));  // both empty
    EXPECT_TRUE(SameSet(orForm(">", 1, "<", 5), orForm(kGe, -2, kLe, 0))); // every x
    EXPECT_FALSE(SameSet(orForm(kGe, 2, kLe, 1), orForm(">", 2, "<", 1)));
    EXPECT_FALSE(SameSet(between("<", 1, 2), between(kLe, 1, 2)));
    EXPECT_TRUE(SameSet(between(kLe, 2, 2), orForm("=", 2, "=", 2)));

    Start();
    gen.problemVariant = 1;
    const std::array<std::pair<std::string, SolutionSet>, 5> choices = {{
        {"x=2 or x=1", orForm("=", 2, "=", 1)},
        {"-1 < x < 3", between("<", -1, 3)},
        {"x=1 or x=2", orForm("=", 1, "=", 2)},
        {"x>2 or x<1", orForm(">", 2, "<", 1)},
        {"x=2 or x=3", orForm("=", 2, "=", 3)},
    }};
    for (size_t i = 0; i < choices.size(); ++i) {
        gen.choiceTexts[i + 1] = choices[i].first;
        gen.choiceSet[i + 1] = choices[i].second;
    }
    EXPECT_TRUE(gen.SameChoice(1, 3));
    EXPECT_FALSE(gen.ChoicesStandAfterRounds());
    gen.ReplaceDuplicateChoice();
    EXPECT_EQ(gen.choiceTexts[3], "x=2 or x=3");
    EXPECT_TRUE(gen.ChoicesStandAfterRounds());
    // The pieces of variant 2 are compared by their texts.
    gen.problemVariant = 2;
    gen.choiceTexts[3] = "x=1 or x=2";
    EXPECT_TRUE(gen.ChoicesStandAfterRounds());
}

// ---- The length limit ----

TEST_F(Modpr20Test, ChoicesLongerThan36CharactersDrawANewProblem)
{
    Start();
    auto setChoices = [this](const std::string& text) {
        gen.choiceTexts[1] = "x>1 or x<-1";
        gen.choiceTexts[2] = text;
        gen.choiceTexts[3] = "-1 < x < 1";
        gen.choiceTexts[4] = "x=1 or x=-1";
    };
    // 36 characters, each glyph one of them.
    setChoices("when x<.5, y" + kGe + "-2x+1 and when x" + kGe + ".5, y<2x-11");
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    EXPECT_EQ(gen.choiceTexts[2], "For x<.5, y" + kGe + "-2x+1; for x" + kGe + ".5, y<2x-11");
    EXPECT_EQ(gen.choiceTexts[2].size(), 36u);
    // Rewritten once: a retry checks the same texts again.
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    EXPECT_EQ(gen.choiceTexts[2].size(), 36u);
    // 37: y >= |2x+1| with its breakpoint -.5.
    setChoices("when x<-.5, y" + kGe + "-2x-1 and when x" + kGe + "-.5, y" + kGe + "2x+1");
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    EXPECT_EQ(gen.choiceTexts[2].size(), 37u);
    setChoices("when x<-1.6667, y=-3x-5 and when x" + kGe + "-1.6667, y=3x+5");
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    EXPECT_EQ(gen.choiceTexts[2].size(), 45u);
}

// ---- Whole problems, as a test shows them ----

class Modpr20ProblemTest : public GeneratorFlowTest {
protected:
    // One test problem from the scripted draws, box A clicked.
    generators::ShownProblem Capture()
    {
        return generators::CaptureTestProblem(MODPR20::DoProblem, 20, *window);
    }
    static std::string Statement(const generators::ShownProblem& shown)
    {
        return shown.lesson.back();
    }
    static Lines BoxesAtoD(const generators::ShownProblem& shown)
    {
        return {shown.boxes[1], shown.boxes[2], shown.boxes[3], shown.boxes[4]};
    }
};

// The worked examples: candidate 1 is the answer, each later one made from the state the one
// before left (relations, the or/between flag, endpoints moved by MakeDistractors).
TEST_F(Modpr20ProblemTest, WorkedExamplesOfEquationsAndInequalities)
{
    struct Row {
        Problem problem;
        std::vector<std::function<void(Random&)>> steps;
        std::array<int, 3> order; // the boxes' choices A-C
        std::string statement;
        Lines boxes;
        std::string correct;
    };
    auto step = [](Between b, std::vector<int> moves = {}) {
        return std::function<void(Random&)>([b, moves](Random& r) {
            ScriptStep(r, b);
            for (int m : moves)
                ScriptMove(r, m);
        });
    };
    const std::vector<Row> rows = {
        {{.first = 9, .second = 4, .third = 9, .flags = {0, 1, 1, 1}, .kind = 3},
         {step({0, 1}), step({1, 0, 7, 1}, {3}), step({0, 1}), step({1, 0, 7, 3}, {-2}),
          step({1, 1})},
         {3, 1, 4},
         "   " + kBar + "9x+4" + kBar + " " + kGe + " 9",
         {"-1.4444 < x < 3.5556", "x" + kGe + ".5556 or x" + kLe + "-1.4444",
          "x" + kGe + "3.5556 or x" + kLe + "-1.4444", "-1.4444 " + kLe + " x " + kLe + " .5556"},
         "B"},
        {{.first = 8, .second = 2, .third = 6, .flags = {0, 0, 1, 1}, .kind = 2},
         {step({0, 1}), step({1, 0, 7, 2}, {4}), step({0, 1}), step({1, 0, 7, 3}, {-2}),
          step({1, 1})},
         {2, 4, 1},
         "   " + kBar + "6x+2" + kBar + " < 8",
         {"x>1 or x<-1.6667", "-1.6667 < x < 5", "-1.6667 < x < 1",
          "x" + kGe + "5 or x" + kLe + "-1.6667"},
         "C"},
        // R(3) 0: the second endpoint moves between every two candidates.
        {{.first = 1, .second = -3, .third = 2, .flags = {0, 0, 0, 1}, .kind = 4},
         {step({1, 1}, {2}), step({0, 1}, {-3}), step({1, 0, 7, 2}, {6, 1}), step({1, 1}, {3}),
          step({1, 1}, {1})},
         {1, 2, 3},
         "   " + kBar + "2x-3" + kBar + " = 1",
         {"x=2 or x=1", "3 < x < 2", "x=2 or x=0", "x" + kGe + "8 or x" + kLe + "1"},
         "A"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.statement);
        random.values.clear();
        ScriptProblem(random, row.problem);
        for (const auto& s : row.steps)
            s(random);
        draws::Distinct(random, {row.order[0], row.order[1], row.order[2]}, 4);
        const auto shown = Capture();
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(shown.lesson, (Lines{"       TEST PROBLEM NUMBER 1",
                                       "Find the solution set for the", "following:",
                                       row.statement}));
        EXPECT_EQ(BoxesAtoD(shown), row.boxes);
        EXPECT_EQ(shown.correctLetter, row.correct);
        EXPECT_EQ(shown.choiceCount, 4);
        EXPECT_EQ(shown.boxes[5], "");
    }
}

// y > |4x-4|: after the answer, the bars move to the x term and the kind to equality, which
// keeps the condition relations the answer left (conditions in the other order); then strict
// again with the problem's breakpoint (a gap at it); then bars on y and new coefficients, still
// with the problem's breakpoint; then the candidate's own breakpoint.
TEST_F(Modpr20ProblemTest, WorkedExampleOfAPiecewiseAnswer)
{
    ScriptProblem(random, {.barKind = 2, .first = 4, .second = -4, .third = 1,
                           .flags = {0, 1, 1, 1}, .kind = 2, .variant = 2});
    ScriptStep(random, {0, 0, 0, 3});
    ScriptStep(random, {1, 1, 4, 2});
    ScriptStep(random, {0, 0, 2, 1});
    draws::Ints(random, {11, 14, 9}, 19); // a = 2, b = 5
    ScriptStep(random, {1, 1, 7, 1});
    ScriptStep(random, {1, 1, 7, 1});
    draws::Distinct(random, {4, 2, 3}, 4);
    const auto shown = Capture();
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(Statement(shown), "   y > " + kBar + "4x-4" + kBar);
    EXPECT_EQ(BoxesAtoD(shown), (Lines{"For y<1, y<-2x-5; for y" + kGe + "1, y>2x+5",
                                       "For x" + kGe + "1, y=-4x-4; for x<1, y=4x-4",
                                       "For x<1, y>-4x-4; for x>1, y>4x-4",
                                       "For x<1, y>-4x+4; for x" + kGe + "1, y>4x-4"}));
    EXPECT_EQ(shown.correctLetter, "D");
    auto& gen = MODPR20::Module();
    EXPECT_EQ(MODPR20::Generator::ShownChoice(gen.choiceTexts[5]),
              "For y<0, y<-2x-5; for y" + kGe + "0, y>2x+5");
    EXPECT_EQ(gen.savedBreakpointText, "1");
}

// A candidate that repeats the one before is built again with the values its step changed;
// so is one that names the same two solutions in the other order.
TEST_F(Modpr20ProblemTest, RepeatedCandidatesAreBuiltAgain)
{
    auto step = [this](Between b, std::initializer_list<int> moves = {}) {
        ScriptStep(random, b);
        for (int m : moves)
            ScriptMove(random, m);
    };
    // The same text: x=2 or x=1 twice.
    ScriptProblem(random, {.first = 1, .second = -3, .third = 2, .flags = {0, 1, 1, 1},
                           .kind = 4});
    step({1, 1});
    step({1, 0, 7, 3}, {1}); // built again: x=3 or x=1
    step({1, 0, 7, 1}, {2});
    step({0, 1});
    step({1, 0, 7, 2}, {1});
    step({1, 1});
    draws::Distinct(random, {1, 2, 3}, 4);
    auto shown = Capture();
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(BoxesAtoD(shown), (Lines{"x=2 or x=1", "x=3 or x=1", "x>5 or x<1", "x=5 or x=1"}));
    EXPECT_EQ(MODPR20::Module().choiceTexts[5], "1 " + kLe + " x " + kLe + " 6");

    // The same set: x=1 or x=2 after x=2 or x=1.
    ScriptProblem(random, {.first = 1, .second = -3, .third = 2, .flags = {0, 1, 0, 1},
                           .kind = 4});
    step({1, 0, 7, 3}, {-1, 1});
    step({1, 1}, {2}); // built again: x=1 or x=4
    step({1, 1}, {1});
    step({0, 1}, {1});
    step({0, 1}, {1});
    step({1, 1}, {1});
    draws::Distinct(random, {1, 2, 3}, 4);
    shown = Capture();
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(BoxesAtoD(shown), (Lines{"x=2 or x=1", "x=1 or x=4", "x=1 or x=5", "6 < x < 1"}));
    EXPECT_EQ(MODPR20::Module().choiceTexts[5], "x=1 or x=7");
}

// Choices over 36 characters: a new problem is drawn before the window shows anything of the
// first (no heading, no statement, no boxes).
TEST_F(Modpr20ProblemTest, AnOverLongChoiceDrawsANewProblemBeforeAnythingIsShown)
{
    auto piecewise = [this](int a, int b) {
        ScriptProblem(random, {.barKind = 2, .first = a, .second = b, .third = 1,
                               .flags = {0, 1, 1, 1}, .kind = 2, .variant = 2});
        ScriptStep(random, {0, 0, 0, 3});
        ScriptStep(random, {1, 1, 4, 2});
        ScriptStep(random, {0, 0, 2, 1});
        draws::Ints(random, {11, 14, 9}, 19);
        ScriptStep(random, {1, 1, 7, 1});
        ScriptStep(random, {1, 1, 7, 1});
    };
    piecewise(3, 5); // For x<-1.6667, y>-3x-5; for x>=-1.6667, y>3x+5
    piecewise(4, -4);
    draws::Distinct(random, {4, 2, 3}, 4);
    const auto shown = Capture();
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(Statement(shown), "   y > " + kBar + "4x-4" + kBar);
    // The prologue's clearing and the one heading: the first problem drew nothing.
    int clears = 0, texts = 0;
    for (const auto& call : window->lesson.log()) {
        clears += call.kind == display::RecordingSurface::Call::Kind::Clear;
        texts += call.kind == display::RecordingSurface::Call::Kind::Text &&
                 call.text.find("1.6667") != std::string::npos;
    }
    EXPECT_EQ(clears, 2);
    EXPECT_EQ(texts, 0);
    for (int box = 1; box <= 4; ++box) {
        int boxClears = 0;
        for (const auto& call : window->answer[static_cast<size_t>(box)]->log())
            boxClears += call.kind == display::RecordingSurface::Call::Kind::Clear;
        EXPECT_EQ(boxClears, 1) << box;
    }
}

// ---- Practice: answered, retried, explained ----

TEST_F(Modpr20ProblemTest, AnsweredRetriedAndExplained)
{
    ScriptProblem(random, {.first = 9, .second = 4, .third = 9, .flags = {0, 1, 1, 1},
                           .kind = 3});
    ScriptStep(random, {0, 1});
    ScriptStep(random, {1, 0, 7, 1});
    ScriptMove(random, 3);
    ScriptStep(random, {0, 1});
    ScriptStep(random, {1, 0, 7, 3});
    ScriptMove(random, -2);
    ScriptStep(random, {1, 1});
    draws::Distinct(random, {3, 1, 4}, 4);

    Lines statement, explanation, explanationLesson;
    std::array<std::string, 6> boxes;
    std::vector<display::FeedbackState::Verdict> verdicts;
    bool boxEShown = true;
    bool headingShown = false;
    LookThenClick(
        [&] {
            statement = window->LessonLines();
            boxes = Boxes();
            boxEShown = BoxVisible(5);
        },
        "A");
    LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 1);
    LookThenClick(
        [&] {
            EXPECT_EQ(Boxes(), boxes);
            EXPECT_EQ(window->LessonLines(), statement);
        },
        "B");
    LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 3);
    LookThenProceed([&] {
        explanation = window->ExplanationLines();
        explanationLesson = window->LessonLines();
        const QImage& picture =
            platform::pictureStore().picture(platform::PictureSet::Heading, 4);
        const QImage strip = window->expHeading.image();
        const QRect area(0, 0, std::min(picture.width(), strip.width()),
                         std::min(picture.height(), strip.height()));
        headingShown = !area.isEmpty() &&
                       strip.copy(area).convertToFormat(QImage::Format_RGB32) ==
                           picture.copy(area).convertToFormat(QImage::Format_RGB32);
    });
    Choose(4);
    Practise(MODPR20::DoProblem, 20);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement, (Lines{std::string(11, ' ') + "PROBLEM TYPE 20",
                                "Find the solution set for the", "following:",
                                "   " + kBar + "9x+4" + kBar + " " + kGe + " 9"}));
    EXPECT_EQ(boxes[2], "x" + kGe + ".5556 or x" + kLe + "-1.4444");
    EXPECT_FALSE(boxEShown);
    EXPECT_EQ(gChoiceCount, 4);
    EXPECT_EQ(gAnswerTextYOffset, -6);
    EXPECT_EQ(verdicts, (std::vector{display::FeedbackState::Verdict::Incorrect,
                                     display::FeedbackState::Verdict::Correct}));
    // One fixed page; the statement is not printed again.
    EXPECT_EQ(explanation,
              (Lines{"In general, equations with absolute",
                     "values are solved by considering two",
                     "cases: the positive case and the",
                     "negative case.",
                     "For example, " + kBar + "x-5" + kBar + kLe + "3 can be studied",
                     "as two cases:",
                     " i)  x-5" + kLe + "3 and x-5" + kGe + "0",
                     "ii) -x+5" + kLe + "3 and -x+5" + kGe + "0",
                     "In the first case x" + kLe + "8 and x" + kGe + "5 produce",
                     "the interval 5" + kLe + "x" + kLe + "8, while in the",
                     "second case x" + kGe + "2 and x" + kLe + "5 produce the",
                     "interval 2" + kLe + "x" + kLe + "5."}));
    EXPECT_TRUE(headingShown);
    EXPECT_EQ(explanationLesson.size(), 1u); // the explanation heading alone
}

TEST_F(Modpr20ProblemTest, ATestProblemIsRecordedWithItsType)
{
    ScriptProblem(random, {.first = 1, .second = -3, .third = 2, .flags = {0, 0, 0, 1},
                           .kind = 4});
    for (auto [b, moves] : std::vector<std::pair<Between, std::vector<int>>>{
             {{1, 1}, {2}}, {{0, 1}, {-3}}, {{1, 0, 7, 2}, {6, 1}}, {{1, 1}, {3}}, {{1, 1}, {1}}}) {
        ScriptStep(random, b);
        for (int m : moves)
            ScriptMove(random, m);
    }
    draws::Distinct(random, {2, 1, 3}, 4);
    Click("B");
    gTestAnswerCount = 0;
    TestProblem(MODPR20::DoProblem, 20, 1);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "B");
    EXPECT_EQ(gTestCorrectAnswers[1], "B");
    EXPECT_EQ(gTestProblemTypes[1], "20");
    EXPECT_EQ(window->BoxText(2), "x=2 or x=1");
}

// ---- The independent check ----

// The check reads what is shown: rounded endpoints stand for the true ones, but a number off
// by more than the rounding, or the wrong relation at an endpoint, is not right; sets in x
// and y that differ only in a thin sliver still differ.
TEST(Modpr20Check, DecidesEachShownSet)
{
    auto problem = [](const std::string& statement, Lines boxes, const char* correct) {
        generators::ShownProblem shown;
        shown.type = 20;
        shown.lesson = {"       TEST PROBLEM NUMBER 1", "Find the solution set for the",
                        "following:", "   " + statement};
        shown.choiceCount = 4;
        for (size_t i = 0; i < 4; ++i)
            shown.boxes[i + 1] = boxes[i];
        shown.correctLetter = correct;
        return checkers::Check(shown);
    };
    const std::string abs9 = kBar + "9x+4" + kBar + " " + kGe + " 9";
    const std::string wrong1 = "-1.4444 < x < 3.5556";
    const std::string wrong3 = "x" + kGe + "3.5556 or x" + kLe + "-1.4444";
    const std::string wrong4 = "-1.4444 " + kLe + " x " + kLe + " .5556";
    EXPECT_EQ(problem(abs9, {wrong1, "x" + kGe + ".5556 or x" + kLe + "-1.4444", wrong3, wrong4},
                      "B"),
              "");
    EXPECT_NE(problem(abs9, {wrong1, "x" + kGe + ".5557 or x" + kLe + "-1.4444", wrong3, wrong4},
                      "B"),
              "");
    EXPECT_NE(problem(abs9, {wrong1, "x>.5556 or x" + kLe + "-1.4444", wrong3, wrong4}, "B"), "");
    EXPECT_NE(problem(abs9, {wrong1, "x" + kGe + ".5556 or x" + kLe + "-1.4444", wrong3, wrong4},
                      "A"),
              "");
    // The same two solutions in either order.
    const std::string abs2 = kBar + "2x-3" + kBar + " = 1";
    EXPECT_EQ(problem(abs2, {"x=2 or x=1", "3 < x < 2", "x=2 or x=0", "x=1 or x=4"}, "A"), "");
    EXPECT_NE(problem(abs2, {"x=2 or x=1", "3 < x < 2", "x=1 or x=2", "x=1 or x=4"}, "A"), "");

    const std::string kinked = "y = " + kBar + "2x-2" + kBar;
    const std::string right = "For x<1, y=-2x+2; for x" + kGe + "1, y=2x-2";
    const std::string near1 = "For y<1, y=-8x-4; for y" + kGe + "1, y=8x+4";
    const std::string near0 = "For y<0, y=-8x-4; for y" + kGe + "0, y=8x+4";
    const std::string other = "For y<1, y<-2x+2; for y" + kGe + "1, y>2x-2";
    EXPECT_EQ(problem(kinked, {other, near1, right, near0}, "C"), "");
    EXPECT_NE(problem(kinked, {other, near1, right, near1}, "C"), "");
    // A gap at the breakpoint, and the cases in the wrong order, are not right.
    EXPECT_NE(problem(kinked, {other, near1, "For x<1, y=-2x+2; for x>1, y=2x-2", near0}, "C"),
              "");
    EXPECT_NE(problem(kinked, {other, near1, "For x" + kGe + "1, y=-2x+2; for x<1, y=2x-2", near0},
                      "C"),
              "");
    EXPECT_EQ(problem("y > " + kBar + "3x" + kBar + "+5",
                      {"For x<0, y>-3x+5; for x" + kGe + "0, y>3x+5", near1, near0, other}, "A"),
              "");
    EXPECT_EQ(problem(kBar + "y" + kBar + " " + kLe + " 6x-3",
                      {near1, near0, other, "For y<0, y" + kGe + "-6x+3; for y" + kGe + "0, y" +
                                                kLe + "6x-3"},
                      "D"),
              "");
}

} // namespace
