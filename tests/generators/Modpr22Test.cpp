// Type 28: laws of exponents. The bracketed fraction in both forms as the student sees it, the
// distractors (multiples of k, halves to even, the clash rounds), the redraws, the mend of a
// box "1" beside a right answer of 1, the retry, the test record and the explanation page.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/ExplanationWindow.h"
#include "generators/functions/MODPR22.h"
#include "generators/template/ProblemCapture.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;
using Kind = display::RecordingSurface::Call::Kind;

namespace {

// One problem's draws, by what they give.
struct Draws {
    int form = 1;
    bool formThreeFirst = false; // a draw of form 3 comes first and is drawn again
    int b = 2;
    std::array<int, 4> p = {0, 0, 0, 0}; // p1-p4 (p5-p8 are drawn as 0)
    std::array<int, 4> a = {0, 0, 0, 0};
    std::array<int, 4> c = {0, 0, 0, 0};
    int k = 1;                           // r19 - 9
    std::array<int, 4> r9to12 = {0, 0, 0, 0}; // 9 with k = 0 and r1 > 4 takes k from r2
    int m1 = 1;                          // r18 - 9
    int m3 = 1;                          // r17 - 9
};

void ScriptProblem(testing_support::ScriptedRandom& random, const Draws& d)
{
    if (d.formThreeFirst)
        Ints(random, {2}, 3);
    Ints(random, {d.form - 1}, 3);
    Ints(random, {d.b - 2}, 8);
    Ints(random, {d.p[0] + 1, d.p[1] + 1, d.p[2] + 1, d.p[3] + 1, 1, 1, 1, 1}, 6);
    const auto& a = d.a;
    const auto& c = d.c;
    const auto& r = d.r9to12;
    Ints(random,
         {a[0] + 9, a[1] + 9, a[2] + 9, a[3] + 9, c[0] + 9, c[1] + 9, c[2] + 9, c[3] + 9, r[0],
          r[1], r[2], r[3], 0, 0, 0, 0, d.m3 + 9, d.m1 + 9, d.k + 9},
         19);
}

// One MakeDistractors call: the offsets of distractors 2-4 (0 stands for the distractor's own
// number), then the three further draws.
void Offsets(testing_support::ScriptedRandom& random, std::array<int, 3> o)
{
    Distinct(random, {o[0] + 10, o[1] + 10, o[2] + 10}, 19);
    draws::Uniform(random, {0.9f, 0.1f, 0.5f});
}

// A whole problem: its draws, the offsets of E, N (and K in form 2), and the box order.
struct Problem {
    Draws draws;
    std::array<int, 3> e = {1, 2, 3};
    std::array<int, 3> n = {1, 2, 3};
    std::array<int, 3> k = {1, 2, 3};
    std::array<int, 3> order = {1, 2, 3};
};

void Script(testing_support::ScriptedRandom& random, const Problem& problem)
{
    ScriptProblem(random, problem.draws);
    Offsets(random, problem.e);
    Offsets(random, problem.n);
    if (problem.draws.form == 2)
        Offsets(random, problem.k);
    Distinct(random, {problem.order[0], problem.order[1], problem.order[2]}, 4);
}

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

const std::string kHeading = Blanks(7) + "TEST PROBLEM NUMBER 1";
const std::string kAsk = "Simplify the following:";

// ---- The whole problem as a test shows it ----

struct ShownCase {
    const char* name;
    Problem problem;
    Lines lesson;
    std::array<std::string, 4> boxes;
    std::string letter;
};

// Rows from the column of the first character: the fraction's lines centred over a bar two
// columns longer than the longer line, the power just right of the right bracket.
const ShownCase kShownCases[] = {
    // b = 2: 8^(3+2n) 4^(1-5n) over 1^(7+0n) 2^(0+0n) gives 2^(9+1-0-0 ... ): E 11, N -4.
    {"PowersOfOneBase",
     {{.b = 2, .p = {3, 2, 0, 1}, .a = {3, 1, 7, 0}, .c = {2, -5, 0, 0}, .k = 1},
      {1, 2, 3}, {-1, 1, 2}, {}, {2, 3, 1}},
     {kHeading, kAsk, Blanks(3) + "8^(3+2n) \xF8 4^(1-5n)", Blanks(24) + "^1",
      Blanks(3) + "1^(7+0n) \xF8 2^(0+0n)"},
     {" 2^(12 - 5n)", " 2^(13 - 3n)", " 2^(11 - 4n)", " 2^(14 - 2n)"},
     "C"},
    // k = 0: the right choice is the number 1; the bump is 11 and nothing is rounded. The
    // offset 0 of distractor 3 becomes 3 and meets distractor 4's 3, which moves on by 11.
    {"KZeroGivesOne",
     {{.b = 3, .p = {1, 1, 1, 1}, .a = {2, 0, 0, 0}, .c = {1, 0, 0, 0}, .k = 0},
      {-9, 4, 9}, {2, 0, 3}, {}, {1, 2, 3}},
     {kHeading, kAsk, Blanks(3) + "3^(2+1n) \xF8 3^(0+0n)", Blanks(24) + "^0",
      Blanks(3) + "3^(0+0n) \xF8 3^(0+0n)"},
     {" 1", " 3^(-9 + 2n)", " 3^(4 + 14n)", " 3^(9 + 3n)"},
     "A"},
    // N = 0 and |E| < 5: a number, a decimal for a negative E. The shorter line is centred
    // with the odd column on its right.
    {"TwoToTheMinusThree",
     {{.b = 2, .p = {1, 0, 0, 0}, .a = {-3, 0, 0, 0}, .k = 1},
      {1, -1, 5}, {0, 1, -1}, {}, {4, 1, 2}},
     {kHeading, kAsk, Blanks(3) + "2^(-3+0n) \xF8 1^(0+0n)", Blanks(25) + "^1",
      Blanks(3) + "1^(0+0n) \xF8 1^(0+0n)"},
     {" 2^(2 - 1n)", " .125", " 2^(-2 + 2n)", " 2^(-4 + 1n)"},
     "B"},
    {"NineToTheMinusFourAsNumToStrWritesIt",
     {{.b = 9, .p = {1, 0, 0, 0}, .a = {-4, 0, 0, 0}, .k = 1}, {-1, 1, 2}, {1, 2, 3}, {}, {1, 2, 3}},
     {kHeading, kAsk, Blanks(3) + "9^(-4+0n) \xF8 1^(0+0n)", Blanks(25) + "^1",
      Blanks(3) + "1^(0+0n) \xF8 1^(0+0n)"},
     {" .000152415790275873", " 9^(-5 + 1n)", " 9^(-3 + 2n)", " 9^(-2 + 3n)"},
     "A"},
    // |E| of 5 or more keeps the power form, with + 0n.
    {"TwoToTheMinusSixKeepsItsPower",
     {{.b = 2, .p = {2, 0, 0, 0}, .a = {-3, 0, 0, 0}, .k = 1}, {1, 2, 3}, {1, 2, 3}, {}, {1, 2, 3}},
     {kHeading, kAsk, Blanks(3) + "4^(-3+0n) \xF8 1^(0+0n)", Blanks(25) + "^1",
      Blanks(3) + "1^(0+0n) \xF8 1^(0+0n)"},
     {" 2^(-6 + 0n)", " 2^(-5 + 1n)", " 2^(-4 + 2n)", " 2^(-3 + 3n)"},
     "A"},
    // E = 0 with a negative N keeps the minus sign.
    {"FiveToTheMinusTwelveN",
     {{.b = 5, .p = {4, 0, 0, 0}, .c = {-3, 0, 0, 0}, .k = 1}, {1, 2, 3}, {1, 2, 3}, {}, {1, 2, 3}},
     {kHeading, kAsk, Blanks(3) + "625^(0-3n) \xF8 1^(0+0n)", Blanks(26) + "^1",
      Blanks(4) + "1^(0+0n) \xF8 1^(0+0n)"},
     {" 5^(-12n)", " 5^(1 - 11n)", " 5^(2 - 10n)", " 5^(3 - 9n)"},
     "A"},
    // Form 2: U = -3 x^2 y^-4 x^5 y^0 over 2 x^1 y^0 x^0 y^1, squared: E 12, N -10, 9 over 4.
    // E's distractors 13, 15, 11 round to 12, 16, 12 (halves to even), then the rounds move
    // them by 2 to 14 and 18. K's 1, 3, -1 round to 0, 4, 0: the second 0 stays, a box "1".
    {"MonomialsSquared",
     {{.form = 2, .a = {0, -4, 1, 0}, .c = {2, 5, 1, 0}, .k = 2, .m1 = -3, .m3 = 2},
      {1, 3, -1}, {2, -2, 4}, {-1, 1, -3}, {3, 4, 2}},
     {kHeading, kAsk, "  -3 \xF8 x^2 \xF8 y^-4 \xF8 x^5 \xF8 y^0", Blanks(31) + "^2",
      Blanks(3) + "2 \xF8 x^1 \xF8 y^0 \xF8 x^0 \xF8 y^1"},
     {"(9 \xF8 x^16) / (4 \xF8 y^12)", "1", "(9 \xF8 x^14) / (4 \xF8 y^8)",
      "(9 \xF8 x^12) / (4 \xF8 y^10)"},
     "D"},
    // Both exponents 0: the coefficients alone, never reduced.
    {"MinusEightOverTwentySeven",
     {{.form = 2, .a = {1, 1, 1, 1}, .c = {1, 1, 1, 1}, .k = 3, .m1 = -2, .m3 = 3},
      {1, 2, -4}, {4, 5, -5}, {3, -3, 6}, {1, 2, 3}},
     {kHeading, kAsk, "  -2 \xF8 x^1 \xF8 y^1 \xF8 x^1 \xF8 y^1", Blanks(30) + "^3",
      Blanks(2) + "3 \xF8 x^1 \xF8 y^1 \xF8 x^1 \xF8 y^1"},
     {"-8 / 27", "(-8 \xF8 x^6 \xF8 y^3) / 27", "1", "-8 / (27 \xF8 x^3 \xF8 y^6)"},
     "A"},
    // The widest line, 30 characters: the bar to column 33, the right bracket on column 34,
    // the power from column 35. A negative k puts m3's power above and m1's below.
    {"TheWidestLine",
     {{.form = 2, .a = {-9, -9, -9, -9}, .c = {-9, -9, -9, -9}, .k = -1, .m1 = -9, .m3 = 2},
      {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
     {kHeading, kAsk, "  -9 \xF8 x^-9 \xF8 y^-9 \xF8 x^-9 \xF8 y^-9", Blanks(34) + "^-1",
      Blanks(2) + "2 \xF8 x^-9 \xF8 y^-9 \xF8 x^-9 \xF8 y^-9"},
     {"2 / -9", "1", "(2 \xF8 x^2 \xF8 y^2) / -9", "(2 \xF8 x^3 \xF8 y^3) / -9"},
     "A"},
};

class Modpr22ShownTest : public testing_support::SeamsTest,
                         public ::testing::WithParamInterface<ShownCase> {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
    }
};

TEST_P(Modpr22ShownTest, StatementBoxesAndLetter)
{
    const ShownCase& row = GetParam();
    Script(random, row.problem);
    generators::RecordedProblemWindow window(false);
    std::vector<std::string> messages;
    const auto shown = generators::CaptureTestProblem(MODPR22::DoProblem, 28, window, &messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(random.values.empty()) << "every scripted draw is used, no other";
    EXPECT_EQ(shown.lesson, row.lesson);
    EXPECT_EQ(shown.choiceCount, 4);
    EXPECT_EQ((std::array<std::string, 4>{shown.boxes[1], shown.boxes[2], shown.boxes[3],
                                          shown.boxes[4]}),
              row.boxes);
    EXPECT_EQ(shown.boxes[5], "");
    EXPECT_EQ(shown.correctLetter, row.letter);
    // The note on the caret above the statement, with its border, at row 3.8, column 3.5.
    ASSERT_EQ(shown.pictures.size(), 1u);
    EXPECT_EQ(shown.pictures[0].box, "picGalleryImage1");
    EXPECT_EQ(shown.pictures[0].gallery, 27);
    EXPECT_EQ(shown.pictures[0].place.topLeft(), QPoint(72, 50));
    // The independent check agrees.
    EXPECT_EQ(checkers::Check(shown), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, Modpr22ShownTest, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The brackets and the bar ----

class Modpr22BarsTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
    }
    // The filled boxes drawn on the lesson panel, as (x1, y1, x2, y2).
    static std::vector<std::array<int, 4>> Bars(const generators::RecordedProblemWindow& window)
    {
        std::vector<std::array<int, 4>> bars;
        for (const auto& call : window.lesson.log())
            if (call.kind == Kind::FilledBox)
                bars.push_back({static_cast<int>(call.from.x()), static_cast<int>(call.from.y()),
                                static_cast<int>(call.to.x()), static_cast<int>(call.to.y())});
        return bars;
    }
};

TEST_F(Modpr22BarsTest, TheBarAndTheBracketsOfTheWidestLine)
{
    Script(random, kShownCases[8].problem);
    generators::RecordedProblemWindow window(false);
    generators::CaptureTestProblem(MODPR22::DoProblem, 28, window);
    // W = 32. The bar: columns 2 to 33 (x 32 to 16 + 16 x 33 - 1), 3 pixels from mid-height of
    // row 10.6. The ticks at mid-height of rows 8.6 and 12.6 from column 1.5 to 1.7 and from
    // W + 1.3 to W + 1.7; the upright lines from the middle of columns 1 and W + 2, from the
    // top of row 9.2 to 4 pixels above the bottom of row 12.35.
    const std::vector<std::array<int, 4>> expected = {
        {32, 233, 543, 235},  // the fraction bar
        {24, 183, 42, 185},   {24, 283, 42, 285},   // left ticks
        {533, 183, 554, 185}, {533, 283, 554, 285}, // right ticks
        {24, 185, 26, 285},   {552, 185, 554, 285}, // the upright lines
    };
    EXPECT_EQ(Bars(window), expected);
}

TEST_F(Modpr22BarsTest, TheBarIsTwoColumnsLongerThanTheLongerLine)
{
    // "MonomialsSquared": U 27 characters, L 25, W = 29: the bar to column 30, the right
    // bracket on column 31, the power from column 32; L centred from column 4.
    Script(random, kShownCases[6].problem);
    generators::RecordedProblemWindow window(false);
    generators::CaptureTestProblem(MODPR22::DoProblem, 28, window);
    const auto bars = Bars(window);
    ASSERT_EQ(bars.size(), 7u);
    EXPECT_EQ(bars[0][0], 32);
    EXPECT_EQ(bars[0][2], 16 + 16 * 30 - 1);
    EXPECT_EQ(bars[6][0], 16 + 16 * 30 + 8);
    EXPECT_EQ(window.lesson.rowText(10.6, 32, 33), "^2");
    EXPECT_EQ(window.lesson.rowText(11.6, 1, 4), "   2");
}

// ---- Construction ----

class Modpr22Test : public GeneratorTest<MODPR22::Generator> {
protected:
    Step Construct(const Problem& problem)
    {
        GeneratorTest::Start(28);
        ScriptProblem(random, problem.draws);
        Offsets(random, problem.e);
        Offsets(random, problem.n);
        if (problem.draws.form == 2)
            Offsets(random, problem.k);
        const Step step = gen.Construct();
        EXPECT_TRUE(random.values.empty());
        return step;
    }
};

TEST_F(Modpr22Test, RoundingToMultiplesHalvesToEven)
{
    struct Row {
        int v, q, rounded;
    };
    const Row rows[] = {
        {3, 2, 4},  {5, 2, 4},   {1, 2, 0},   {-1, 2, 0},  {-3, 2, -4}, {7, -2, 8},
        {4, 3, 3},  {5, 3, 6},   {-5, 3, -6}, {13, 9, 9},  {14, 9, 18}, {-7, 1, -7},
        {12, 4, 12}, {10, 4, 8}, {6, 4, 8},   {11, -3, 12},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MODPR22::RoundToMultiple(row.v, row.q), row.rounded)
            << row.v << " to a multiple of " << row.q;
}

TEST_F(Modpr22Test, DistractorsAreMultiplesOfKMovedApartByK)
{
    struct Row {
        int k, value;
        std::array<int, 3> offsets;
        std::array<int, 4> list;
    };
    const Row rows[] = {
        // 13, 15, 11 round to 12, 16, 12; the rounds move 12 and 12 on by 2.
        {2, 12, {1, 3, -1}, {12, 14, 16, 18}},
        // k = 9: every distractor is 0 or 9 away; three passes part them.
        {9, 0, {1, 2, -4}, {0, 9, 18, 27}},
        // A negative k moves them down.
        {-3, 6, {1, 4, -2}, {6, 0, 9, 3}},
        // k = 0: no rounding, a bump of 11; an offset of 0 becomes the distractor's number.
        {0, 0, {2, 0, 3}, {0, 2, 14, 3}},
        {0, 5, {0, 2, 4}, {5, 18, 7, 9}},
    };
    GeneratorTest::Start(28);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        gen.k = row.k;
        gen.bumpStep = row.k == 0 ? 11 : row.k;
        gen.correctIndex = 1;
        Offsets(random, row.offsets);
        std::array<int, 5> list{};
        gen.MakeDistractors(row.value, list);
        EXPECT_EQ((std::array<int, 4>{list[1], list[2], list[3], list[4]}), row.list);
        EXPECT_TRUE(random.values.empty()) << "three picks and three further draws";
    }
}

TEST_F(Modpr22Test, TheDrawsInTheirOrder)
{
    // Form 3 is drawn again; k = 0, r9 = 9 and r1 = 5 take k from r2; m 0 become 1 and 3.
    Problem problem{{.form = 2, .formThreeFirst = true, .b = 7, .p = {4, -1, 3, 0},
                     .a = {-4, 6, 0, 0}, .c = {1, 2, 3, 4}, .k = 0, .r9to12 = {0, 0, 9, 0},
                     .m1 = 0, .m3 = 0}};
    EXPECT_EQ(Construct(problem), Step::ShowProblem);
    EXPECT_EQ(gen.form, 2);
    EXPECT_EQ(gen.base, 7);
    EXPECT_EQ((std::array<int, 4>{gen.p[1], gen.p[2], gen.p[3], gen.p[4]}),
              (std::array<int, 4>{4, -1, 3, 0}));
    EXPECT_EQ(gen.k, 6);
    EXPECT_EQ(gen.bumpStep, 6);
    EXPECT_EQ(gen.m1, 1);
    EXPECT_EQ(gen.m3, 3);
    EXPECT_EQ(gen.correctIndex, 1);
    EXPECT_EQ(gen.upperLine, "1 \xF8 x^1 \xF8 y^6 \xF8 x^2 \xF8 y^-4");
    EXPECT_EQ(gen.lowerLine, "3 \xF8 x^3 \xF8 y^0 \xF8 x^4 \xF8 y^0");
    EXPECT_EQ(gen.coefficientP, "1");
    EXPECT_EQ(gen.coefficientQ, "729");

    // r1 of 4 or less leaves k at 0; so does an r(i + 8) other than 9.
    problem.draws.a[0] = -5;
    EXPECT_EQ(Construct(problem), Step::ShowProblem);
    EXPECT_EQ(gen.k, 0);
    EXPECT_EQ(gen.bumpStep, 11);
    problem.draws.a[0] = -4;
    problem.draws.r9to12 = {8, 10, 18, 0};
    EXPECT_EQ(Construct(problem), Step::ShowProblem);
    EXPECT_EQ(gen.k, 0);
    // A k already drawn stays.
    problem.draws.k = -2;
    problem.draws.r9to12 = {9, 9, 9, 9};
    EXPECT_EQ(Construct(problem), Step::ShowProblem);
    EXPECT_EQ(gen.k, -2);
}

TEST_F(Modpr22Test, StatementExponentsKeepTheirZeroParts)
{
    EXPECT_EQ(Construct({{.b = 5, .p = {0, 1, 2, 3}, .a = {3, 5, 0, 0}, .c = {2, 0, -3, 0}}}),
              Step::ShowProblem);
    EXPECT_EQ(gen.upperLine, " 1^(3+2n) \xF8 5^(5+0n)");
    EXPECT_EQ(gen.lowerLine, " 25^(0-3n) \xF8 125^(0+0n)");
}

// What is drawn again, silently: a factor power of -1 (its base would be a decimal) and a
// choice text of 35 characters or more (it would not fit its box).
TEST_F(Modpr22Test, ADecimalBaseOrALongChoiceIsDrawnAgain)
{
    EXPECT_EQ(Construct({{.b = 4, .p = {1, 1, -1, 1}}}), Step::ShowProblem);
    EXPECT_EQ(gen.lowerLine, " .25^(0+0n) \xF8 4^(0+0n)");
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    EXPECT_EQ(Construct({{.b = 4, .p = {1, 1, 1, 1}}}), Step::ShowProblem);
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);

    // 9^9 over 8^9 with x and y above: 36 characters.
    const Problem wide{{.form = 2, .a = {1, 0, 0, 0}, .c = {2, 0, 0, 0}, .k = 9, .m1 = 9,
                        .m3 = 8}};
    EXPECT_EQ(Construct(wide), Step::ShowProblem);
    EXPECT_EQ(gen.choiceTexts[1], "(387420489 \xF8 x^18 \xF8 y^9) / 134217728");
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    // 34 characters are shown, in any box; a 35th would stand past the box's inner edge.
    gen.choiceTexts = {"", "(38742048 \xF8 x^9 \xF8 y^9) / 134217728", "1", "2", "3"};
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    gen.choiceTexts[1] = "(387420489 \xF8 x^9 \xF8 y^9) / 134217728";
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    gen.choiceTexts[1] = "1";
    gen.choiceTexts[4] = std::string(35, '3');
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
}

// ---- The mends ----

// m1 = m3 = 2 and k = 4 with no x or y left: the right answer 16 / 16 is 1, and K's offset -3
// rounds to 0, a box "1" beside it. Such a distractor is not shown: the problem is drawn again.
const Problem kRightOneBesideAOne{
    {.form = 2, .a = {1, 1, 1, 1}, .c = {1, 1, 1, 1}, .k = 4, .m1 = 2, .m3 = 2},
    {4, 8, -8},
    {4, 8, -8},
    {-3, 1, 2},
    {1, 2, 3}};

// Two wrong boxes of one value: 4 / 4 (E and N both 0) and "1" (K = 0).
const Problem kTwoWrongOnes{
    {.form = 2, .a = {0, 1, 0, 0}, .c = {2, 0, 0, 0}, .k = 2, .m1 = 2, .m3 = 2},
    {-4, 2, 4},
    {-2, 2, 4},
    {2, -1, 4},
    {1, 2, 3}};

TEST_F(Modpr22Test, BoxesOfOneValueInOtherWordsAreNotShown)
{
    EXPECT_EQ(Construct(kRightOneBesideAOne), Step::ShowProblem);
    EXPECT_EQ(gen.choiceTexts[1], "16 / 16");
    EXPECT_EQ((std::array<int, 4>{gen.powerK[1], gen.powerK[2], gen.powerK[3], gen.powerK[4]}),
              (std::array<int, 4>{4, 0, 12, 8}));
    EXPECT_EQ(gen.choiceTexts[2], "1");
    EXPECT_FALSE(gen.ChoicesStandAfterRounds());

    EXPECT_EQ(Construct(kTwoWrongOnes), Step::ShowProblem);
    EXPECT_EQ(gen.choiceTexts[1], "(4 \xF8 x^4 \xF8 y^2) / 4");
    EXPECT_EQ(gen.choiceTexts[2], "4 / 4");
    EXPECT_EQ(gen.choiceTexts[3], "1");
    EXPECT_FALSE(gen.ChoicesStandAfterRounds());

    // With m3 = 3 the right answer is 16 / 81: the box "1" is a fair distractor.
    Problem fair = kRightOneBesideAOne;
    fair.draws.m3 = 3;
    EXPECT_EQ(Construct(fair), Step::ShowProblem);
    EXPECT_EQ(gen.choiceTexts[1], "16 / 81");
    EXPECT_EQ(gen.choiceTexts[2], "1");
    EXPECT_TRUE(gen.ChoicesStandAfterRounds());
}

// ---- The whole problem, as the shell runs it ----

class Modpr22FlowTest : public GeneratorFlowTest {
protected:
};

TEST_F(Modpr22FlowTest, ABoxOneBesideARightOneDrawsANewProblem)
{
    Script(random, kRightOneBesideAOne);
    Script(random, kTwoWrongOnes);
    Script(random, kShownCases[7].problem); // -8 / 27
    Click("A");
    gTestAnswerCount = 0;
    TestProblem(MODPR22::DoProblem, 28, 1);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(window->LessonLines(), kShownCases[7].lesson);
    EXPECT_EQ(gTestCorrectAnswers[1], "A");
}

TEST_F(Modpr22FlowTest, ARetryKeepsTheStatementAndTheBoxes)
{
    Script(random, kShownCases[0].problem);
    Lines first;
    std::array<std::string, 6> firstBoxes;
    LookThenClick(
        [&] {
            first = window->LessonLines();
            firstBoxes = Boxes();
        },
        "A");
    LookThenChoose(
        [&] { EXPECT_EQ(display::problemWindow().feedback.verdict,
                        display::FeedbackState::Verdict::Incorrect); },
        1);
    LookThenClick(
        [&] {
            EXPECT_EQ(window->LessonLines(), first);
            EXPECT_EQ(Boxes(), firstBoxes);
            EXPECT_TRUE(display::problemWindow().picGalleryImage[1].visible);
        },
        "C");
    LookThenChoose(
        [&] { EXPECT_EQ(display::problemWindow().feedback.verdict,
                        display::FeedbackState::Verdict::Correct); },
        4);
    Practise(MODPR22::DoProblem, 28);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty()) << "a retry draws nothing";
    EXPECT_EQ(firstBoxes[3], " 2^(11 - 4n)");
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);
}

TEST_F(Modpr22FlowTest, ATestProblemIsRecordedWithItsType)
{
    Script(random, kShownCases[2].problem);
    Click("D");
    gTestAnswerCount = 0;
    TestProblem(MODPR22::DoProblem, 28, 4);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "D");
    EXPECT_EQ(gTestCorrectAnswers[1], "B");
    EXPECT_EQ(gTestProblemTypes[1], "28");
    EXPECT_EQ(window->LessonLines()[0], Blanks(7) + "TEST PROBLEM NUMBER 4");
}

TEST_F(Modpr22FlowTest, TheExplanationIsThePageOfTheLaws)
{
    Script(random, kShownCases[6].problem);
    Lines explanation;
    Click("D");
    Choose(3);
    LookThenProceed([&] {
        explanation = window->ExplanationLines();
        EXPECT_EQ(window->LessonLines()[0], Blanks(3) + "EXPLANATION: PROBLEM TYPE 28");
        EXPECT_TRUE(HeadingPictureIs(4));
        // From row 2: the paragraph, an empty line, the laws from row 9, an empty line.
        const auto& text = window->expScrolling;
        EXPECT_EQ(text.rowText(7, 1, 21), "properties hold true.");
        EXPECT_EQ(text.rowText(8, 1, 37), "");
        EXPECT_EQ(text.rowText(9, 1, 3), "(1)");
        EXPECT_EQ(text.rowText(14, 1, 3), "(6)");
        EXPECT_EQ(text.rowText(15, 1, 37), "");
        EXPECT_EQ(text.rowText(16, 1, 11), "Furthermore");
    });
    Choose(4);
    Practise(MODPR22::DoProblem, 28);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gExpLineWidth, 37);
    // Each piece is cut at the last blank within the 37 columns.
    EXPECT_EQ(explanation, (Lines{
                               "The problems in this group all are",
                               "based upon the fundamental laws of",
                               "exponents.  For all positive real",
                               "numbers y and z, and all real",
                               "numbers b and c, the following",
                               "properties hold true.",
                               "(1) y^b\xF8y^c = y^(b+c)",
                               "(2) {y^b}/{y^c} = y^(b-c)",
                               "(3) {y^b}^c = y^(bc)",
                               "(4) y^0 = 1",
                               "(5) y^(-b) = 1/(y^b)",
                               "(6) y^b\xF8z^b = (yz)^b",
                               "Furthermore, it is often",
                               "advantageous to change expressions",
                               "with different bases to expressions",
                               "with the same bases.",
                           }));
}

TEST_F(Modpr22FlowTest, ServesOnlyTypeTwentyEight)
{
    EXPECT_THROW(Practise(MODPR22::DoProblem, 27), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

// ---- The independent check ----

generators::ShownProblem Shown(Lines fraction, std::array<std::string, 4> boxes,
                               std::string letter)
{
    generators::ShownProblem shown;
    shown.type = 28;
    shown.lesson = {kHeading, kAsk};
    shown.lesson.insert(shown.lesson.end(), fraction.begin(), fraction.end());
    shown.choiceCount = 4;
    for (size_t i = 0; i < 4; ++i)
        shown.boxes[i + 1] = boxes[i];
    shown.correctLetter = letter;
    return shown;
}

const Lines kPowers = {"  8^(3+2n) \xF8 4^(1-5n)", Blanks(24) + "^1",
                       "  1^(7+0n) \xF8 2^(0+0n)"};
const Lines kMonomials = {" -3 \xF8 x^2 \xF8 y^-4 \xF8 x^5 \xF8 y^0", Blanks(31) + "^2",
                          "   2 \xF8 x^1 \xF8 y^0 \xF8 x^0 \xF8 y^1"};

TEST(Modpr22Checker, WorksTheShownFractionOutByValue)
{
    struct Row {
        const char* name;
        generators::ShownProblem shown;
        bool sound;
    };
    const Row rows[] = {
        {"right", Shown(kPowers, {" 2^(12 - 5n)", " 2^(13 - 3n)", " 2^(11 - 4n)", " 2^(14 - 2n)"}, "C"),
         true},
        {"moved", Shown(kPowers, {" 2^(12 - 5n)", " 2^(13 - 3n)", " 2^(11 - 4n)", " 2^(14 - 2n)"}, "A"),
         false},
        // 16^(2 - 1n) is 2^(8 - 4n).
        {"one value in two bases", Shown(kPowers, {" 2^(12 - 5n)", " 16^(2 - 1n)", " 2^(11 - 4n)", " 2^(8 - 4n)"}, "C"),
         false},
        {"no right box", Shown(kPowers, {" 2^(12 - 5n)", " 2^(13 - 3n)", " 2^(10 - 4n)", " 2^(14 - 2n)"}, "C"),
         false},
        {"a number of one value", Shown({"  2^(-3+0n) \xF8 1^(0+0n)", Blanks(25) + "^1",
                                        "   1^(0+0n) \xF8 1^(0+0n)"},
                                       {" 2^(2 - 1n)", " .125", " 2^(-3 + 0n)", " 2^(-4 + 1n)"}, "B"),
         false},
        {"a decimal", Shown({"  9^(-4+0n) \xF8 1^(0+0n)", Blanks(25) + "^1",
                             "   1^(0+0n) \xF8 1^(0+0n)"},
                            {" .000152415790275873", " 9^(-5 + 1n)", " 9^(-3 + 2n)", " 9^(-2 + 3n)"}, "A"),
         true},
        {"a decimal a digit off", Shown({"  9^(-4+0n) \xF8 1^(0+0n)", Blanks(25) + "^1",
                                         "   1^(0+0n) \xF8 1^(0+0n)"},
                                        {" .000152415790275883", " 9^(-5 + 1n)", " 9^(-3 + 2n)", " 9^(-2 + 3n)"}, "A"),
         false},
        {"monomials", Shown(kMonomials, {"(9 \xF8 x^16) / (4 \xF8 y^12)", "1", "(9 \xF8 x^14) / (4 \xF8 y^8)",
                                         "(9 \xF8 x^12) / (4 \xF8 y^10)"}, "D"),
         true},
        {"monomials, wrong power", Shown(kMonomials, {"(9 \xF8 x^16) / (4 \xF8 y^12)", "1", "(9 \xF8 x^14) / (4 \xF8 y^8)",
                                                      "(9 \xF8 x^12) / (4 \xF8 y^11)"}, "D"),
         false},
        // 18 / 8 is 9 / 4 in other words.
        {"monomials, unreduced", Shown(kMonomials, {"(9 \xF8 x^16) / (4 \xF8 y^12)", "1", "(18 \xF8 x^12) / (8 \xF8 y^10)",
                                                    "(9 \xF8 x^12) / (4 \xF8 y^10)"}, "D"),
         false},
        {"one in other words", Shown({" 2 \xF8 x^1 \xF8 y^1 \xF8 x^1 \xF8 y^1", Blanks(30) + "^4",
                                      "  2 \xF8 x^1 \xF8 y^1 \xF8 x^1 \xF8 y^1"},
                                     {"16 / 16", "1", "(16 \xF8 x^8 \xF8 y^8) / 16", "16 / (16 \xF8 x^8 \xF8 y^8)"}, "A"),
         false},
        {"negative k", Shown({" -9 \xF8 x^-9 \xF8 y^-9 \xF8 x^-9 \xF8 y^-9", Blanks(34) + "^-1",
                              "  2 \xF8 x^-9 \xF8 y^-9 \xF8 x^-9 \xF8 y^-9"},
                             {"2 / -9", "1", "(2 \xF8 x^2 \xF8 y^2) / -9", "-2 / 9"}, "A"),
         false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(checkers::Check(row.shown).empty(), row.sound)
            << row.name << ": " << checkers::Check(row.shown);
}

} // namespace
