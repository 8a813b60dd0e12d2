// Types 31 and 32: the conic and its two equation texts, the draws and what they make, the
// statements and boxes of the worked examples as a test shows them, the problems that are
// replaced, the fixed explanation pages, and the reading of conic equations the checker uses.

#include "ConicReading.h"
#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "generators/conics/ConicModel.h"
#include "generators/conics/MODPR28.h"
#include "display/ExplanationWindow.h"
#include "generators/template/ExplanationPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using draws::Below;
using draws::Distinct;
using draws::Uniform;
using generators::Step;
using Lines = std::vector<std::string>;
using Boxes4 = std::array<std::string, 4>;

namespace {

// The draws of one conic, by what they make.
struct ConicDraws {
    // Script queues this as Below(kind - 1, 4), so kind must lie in 1 to 4; the tests below treat
    // every kind from Ellipse up as an ellipse or a hyperbola.
    int kind = conics::Circle;
    // Queued as Below(h + 10, 21), so h runs from -10 to 10; k is drawn the same way.
    int h = 3;
    // When k is drawn equal to h, the conic keeps a different k: h = k = 5 gives k = 4 and h = k =
    // -3 gives k = -2, while h = k = 0 keeps 0, as DrawsMakeTheConic checks.
    int k = -2; // as drawn (before it moves off y = x)
    // A two-way draw that Script queues for every kind, circles included.
    int orientation = 0;
    // Queued as Below(|p| - 1, 10), so |p| runs 1 to 10, then a coin of 0.25 for a negative p or
    // 0.75 for a positive one; p is the factor before the bracket, as in (x - 3)² = 4 · (y + 2).
    int p = 4;      // parabola (its sign is a coin)
    // Queued as Below(r - 1, 10), so r runs 1 to 10.
    int r = 5;      // circle
    // An index 1 to 6 into the list below; ellipses and hyperbolas read the swapAB coin right
    // after it.
    int triple =
        1; // ellipse, hyperbola: (3,4,5) (6,8,10) (9,12,15) (5,12,13) (10,24,26) (12,16,20)
    // Queued as 0.25 when true and 0.75 when false; DrawsMakeTheConic shows it exchanging the
    // roles of the triple's two smaller numbers.
    bool swapAB = false;
    // Runs 1 to 4 and is queued last; DrawConic leaves it unread.
    int question = 1;
};

// Queues the draws in the order the generator reads them: kind, h, k and orientation for every
// conic, then the kind's own values, then the question. A script that is off by one value shifts
// every later draw, and the flow tests catch that through their check that no values are left.
void Script(testing_support::ScriptedRandom& random, const ConicDraws& d)
{
    Uniform(random, {Below(d.kind - 1, 4), Below(d.h + 10, 21), Below(d.k + 10, 21),
                     Below(d.orientation, 2)});
    switch (d.kind) {
    case conics::Parabola:
        Uniform(random, {Below(std::abs(d.p) - 1, 10), d.p < 0 ? 0.25f : 0.75f});
        break;
    case conics::Circle: Uniform(random, {Below(d.r - 1, 10)}); break;
    // Ellipses and hyperbolas both land here and draw a triple index and the swap coin.
    default: Uniform(random, {Below(d.triple - 1, 6), d.swapAB ? 0.25f : 0.75f}); break;
    }
    Uniform(random, {Below(d.question - 1, 4)});
}

// One general-form distractor: the two exchanges (each unless its u is below 0.25) and the u of
// the constant Int(G/2 + uG).
void Variant(testing_support::ScriptedRandom& random, bool squares, bool linear, float u)
{
    // A draw of 0.5 takes an exchange and 0.1 leaves it out. For kCircle G is -12, so u = 0.25
    // gives Int(-6 - 3) = -9 and u = 0 gives -6. When G is 0, every u gives 0, so only the
    // exchanges can tell the distractors apart.
    Uniform(random, {squares ? 0.5f : 0.1f, linear ? 0.5f : 0.1f, u});
}

// The facts of an ellipse or hyperbola information statement (the hyperbola's asymptotes coin
// after them).
void Facts(testing_support::ScriptedRandom& random, int i1, int i2, int i3, int i4)
{
    // i1 is 1 or 2, i2 and i3 run 3 to 6, and i4 is 7 or 8. As the statements in
    // EquationFromStatedFacts show, 1 is the centre, 2 the foci, 3 the latus rectum, 4 the
    // eccentricity, 5 the transverse length, 6 the conjugate length, and 7 and 8 the transverse
    // and conjugate axis equations.
    Uniform(random, {Below(i1 - 1, 2), Below(i2 - 3, 4), Below(i3 - 3, 4), Below(i4 - 7, 2)});
}

// Type 32's kind 4: the six coefficients, each -14 to 13.
void Coefficients(testing_support::ScriptedRandom& random, std::array<int, 6> g)
{
    // Each coefficient v is queued as Below(v + 14, 28), in the order x², xy, y², x, y, constant
    // that the given equations of NamingARandomGeneralForm show.
    for (int v : g)
        Uniform(random, {Below(v + 14, 28)});
}

// Centre (3, -2) and radius 5 give the general constant 9 + 4 - 25 = -12, the G that the
// distractor constants are built from.
constexpr ConicDraws kCircle = {.kind = conics::Circle, .h = 3, .k = -2, .r = 5};
// A = 5, B = 3, C = 4 with centre (2, -3) and the major axis along x.
constexpr ConicDraws kEllipse = {.kind = conics::Ellipse, .h = 2, .k = -3, .triple = 1};
// Vertex (3, -2) with factor 4 gives the focus (3, -1) and the directrix y = -3, each a quarter of
// p from the vertex.
constexpr ConicDraws kParabola = {.kind = conics::Parabola, .h = 3, .k = -2, .p = 4};

// Takes the draws by value, so the shared constants stay unchanged.
ConicDraws With(ConicDraws d, int question)
{
    d.question = question;
    return d;
}

// The flow tests show this byte as ^2^ markup in box texts and as a plain 2 in lesson lines.
const std::string kSq = "\x91"; // the raised 2 in the model's texts
// The glyph between a parabola's factor and its bracket; ConicReadingTest reads it, or two blanks
// in its place, as a product.
const std::string kDot = "\xF8";

// ---- The model ----

TEST(ConicModelTest, StandardAndGeneralFormsInTheirTidyOrder)
{
    // A conic with its raw built texts and the same texts after EquationTidy.
    struct Row {
        conics::Conic conic;
        std::string standard, standardShown;
        std::string general, generalShown;
    };
    using conics::Circle, conics::Ellipse, conics::Hyperbola, conics::Parabola;
    // To check the ellipse, 9(x - 2)² + 25(y + 3)² = 225 expands to 9x² - 36x + 36 + 25y² + 150y +
    // 225, and moving 225 across leaves the constant 36. The raw texts keep quirks that the tidy
    // removes: a leading blank before a positive first coefficient other than 1, ' +y' with no
    // blank, and two blanks after '='.
    const std::vector<Row> rows = {
        {{.kind = Circle, .h = 3, .k = -2, .r = 5},
         "(x - 3)" + kSq + " +(y + 2)" + kSq + " =  25",
         "(x - 3)" + kSq + " + (y + 2)" + kSq + " = 25",
         "x" + kSq + " +y" + kSq + " - 6x + 4y - 12 = 0",
         "x" + kSq + " + y" + kSq + " - 6x + 4y - 12 = 0"},
        {{.kind = Ellipse, .h = 2, .k = -3, .A = 5, .B = 3, .C = 4},
         "(x - 2)" + kSq + "/ 25 + (y + 3)" + kSq + "/ 9 = 1",
         "(x - 2)" + kSq + "/ 25 + (y + 3)" + kSq + "/ 9 = 1",
         " 9x" + kSq + " + 25y" + kSq + " - 36x + 150y + 36 = 0",
         "9x" + kSq + " + 25y" + kSq + " - 36x + 150y + 36 = 0"},
        // The parabola both ways.
        {{.kind = Parabola, .h = 3, .k = -2, .p = 4},
         "(x - 3)" + kSq + " = 4 " + kDot + " (y + 2)",
         "(x - 3)" + kSq + " = 4 " + kDot + " (y + 2)",
         "x" + kSq + " - 6x - 4y + 1 = 0",
         "x" + kSq + " - 6x - 4y + 1 = 0"},
        {{.kind = Parabola, .h = 3, .k = -2, .orientation = 1, .p = -4},
         "(y + 2)" + kSq + " =-4 " + kDot + " (x - 3)",
         "(y + 2)" + kSq + " = -4 " + kDot + " (x - 3)",
         "y" + kSq + " + 4x + 4y - 8 = 0",
         "y" + kSq + " + 4x + 4y - 8 = 0"},
        // A centre coordinate 0 shows as "(x)"; a hyperbola with A under the y term.
        {{.kind = Hyperbola, .h = 0, .k = 1, .orientation = 1, .A = 3, .B = 4, .C = 5},
         "(y - 1)" + kSq + "/ 9 - (x)" + kSq + "/ 16 = 1",
         "(y - 1)" + kSq + "/ 9 - (x)" + kSq + "/ 16 = 1",
         "-9x" + kSq + " + 16y" + kSq + " - 32y - 128 = 0",
         "-9x" + kSq + " + 16y" + kSq + " - 32y - 128 = 0"},
        {{.kind = Hyperbola, .h = -1, .k = 2, .A = 4, .B = 3, .C = 5},
         "(x + 1)" + kSq + "/ 16 - (y - 2)" + kSq + "/ 9 = 1",
         "(x + 1)" + kSq + "/ 16 - (y - 2)" + kSq + "/ 9 = 1",
         " 9x" + kSq + " - 16y" + kSq + " + 18x + 64y - 199 = 0",
         "9x" + kSq + " - 16y" + kSq + " + 18x + 64y - 199 = 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.general);
        EXPECT_EQ(conics::BuildStandardForm(row.conic), row.standard);
        EXPECT_EQ(conics::EquationTidy(row.standard), row.standardShown);
        // The general text goes through GeneralCoefficients first, so the expansion and the
        // printing are tested together; the upright hyperbola, for example, comes from 16(y - 1)²
        // - 9x² = 144.
        const std::string general =
            conics::BuildGeneralForm(conics::GeneralCoefficients(row.conic));
        EXPECT_EQ(general, row.general);
        // Tidying drops the leading blank and adds one after a sign, so ' 9x' becomes '9x' and '
        // +y' becomes ' + y'.
        EXPECT_EQ(conics::EquationTidy(general), row.generalShown);
    }
}

TEST(ConicModelTest, GeneralFormTermsAndSigns)
{
    struct Row {
        // The first entry is 0 in every row; the other six are the coefficients of x², xy, y², x,
        // y and the constant, as the texts show.
        conics::Coefficients g;
        std::string text;
    };
    // The rows show the printing rules. A coefficient of 1 is left out, and -1 leaves just the
    // sign, attached with no blank to a squared or xy term but spaced before a linear term. Zero
    // terms are skipped, a zero constant included, as the last row shows.
    const std::vector<Row> rows = {
        {{0, -1, 0, 5, 3, -2, 7}, "-x" + kSq + " + 5y" + kSq + " + 3x - 2y + 7 = 0"},
        {{0, 1, -1, -1, 1, -1, 1}, "x" + kSq + " -xy -y" + kSq + " + x - y + 1 = 0"},
        {{0, 3, 1, 2, 0, -5, 1}, " 3x" + kSq + " +xy + 2y" + kSq + " - 5y + 1 = 0"},
        {{0, 0, 4, -1, 0, 0, 0}, " 4xy -y" + kSq + " = 0"},
        {{0, 0, -2, 0, 0, 0, -3}, " - 2xy - 3 = 0"},
        {{0, 0, 0, 1, 0, 1, 0}, "y" + kSq + " + y = 0"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(conics::BuildGeneralForm(row.g), row.text);
    // The tidy: a blank after a sign before y or "(", none after "(".
    EXPECT_EQ(conics::EquationTidy("  x" + kSq + " -xy -y" + kSq + " = 0 "),
              "x" + kSq + " -xy - y" + kSq + " = 0");
    // ChoiceTidy drops the blank after '(' but keeps '-1' unspaced after the comma; like
    // EquationTidy, it turns ' +(' into ' + (' and '=  ' into '= '.
    EXPECT_EQ(conics::ChoiceTidy("( 3,-1)"), "(3,-1)");
    EXPECT_EQ(conics::ChoiceTidy("(x - 3)" + kSq + " +(y)" + kSq + " =  1"),
              "(x - 3)" + kSq + " + (y)" + kSq + " = 1");
}

TEST(ConicModelTest, DerivedValues)
{
    // The focus lies p/4 from the vertex along the unsquared letter, (3, -2 + 4/4) = (3, -1). The
    // directrix lies as far on the other side, y = -2 - 1 = -3, printed with no blank after '='.
    const conics::Conic parabola = {.kind = conics::Parabola, .h = 3, .k = -2, .p = 4};
    EXPECT_EQ(conics::ParabolaFocus(parabola).x, 3);
    EXPECT_EQ(conics::ParabolaFocus(parabola).y, -1);
    EXPECT_EQ(conics::DirectrixText(parabola), "y =-3");
    const conics::Conic sideways = {
        .kind = conics::Parabola, .h = 3, .k = -2, .orientation = 1, .p = -1};
    // With p = -1 along x, the focus is at x = 3 - 0.25 = 2.75 and the directrix is x = 3 + 0.25 =
    // 3.25.
    EXPECT_EQ(conics::ParabolaFocus(sideways).x, 2.75);
    EXPECT_EQ(conics::DirectrixText(sideways), "x = 3.25");

    const conics::Conic ellipse = {
        .kind = conics::Ellipse, .h = 2, .k = -3, .A = 5, .B = 3, .C = 4};
    // The foci lie C from the centre along the major axis, so (2 ± 4, -3) gives x = 6 and x = -2.
    EXPECT_EQ(conics::Focus1(ellipse).x, 6);
    EXPECT_EQ(conics::Focus2(ellipse).x, -2);
    EXPECT_EQ(conics::Focus2(ellipse).y, -3);
    // The eccentricity is C/A = 4/5. The latus rectum 2B²/A = 18/5 is compared with
    // EXPECT_DOUBLE_EQ, which allows a few units in the last place.
    EXPECT_EQ(conics::Eccentricity(ellipse), 0.8);
    EXPECT_DOUBLE_EQ(conics::LatusRectum(ellipse), 3.6);
    // The two axis texts are spaced differently, 'y=-3' against 'x = 2'; the facts statement
    // 'equation of the transverse axis: y=-3' carries the first form as it is.
    EXPECT_EQ(conics::TransverseAxisText(ellipse), "y=-3");
    EXPECT_EQ(conics::ConjugateAxisText(ellipse), "x = 2");
    conics::Conic upright = ellipse;
    upright.orientation = 1;
    // When upright, C moves along y, so -3 ± 4 gives 1 and -7, and the axis texts exchange
    // letters.
    EXPECT_EQ(conics::Focus1(upright).y, 1);
    EXPECT_EQ(conics::Focus2(upright).y, -7);
    EXPECT_EQ(conics::TransverseAxisText(upright), "x=2");
    EXPECT_EQ(conics::ConjugateAxisText(upright), "y = -3");
}

// ---- The draws ----

using Modpr28Test = GeneratorTest<MODPR28::Generator>;

TEST_F(Modpr28Test, DrawsMakeTheConic)
{
    struct Row {
        ConicDraws draws;
        int k; // after the move off y = x
        int A, B, C;
        // propertyCount comes out as 2 for a circle, 3 for a parabola, 8 for an ellipse and 9 for
        // a hyperbola; type 31 draws the asked property among that many.
        int properties;
    };
    // The ellipse's triple 4 is (5, 12, 13): A takes 13, and B and C take 5 and 12, which the coin
    // exchanges. The hyperbola's triple 2 is (6, 8, 10), giving C = 10 with A = 8 and B = 6; the
    // swapped triple 6 gives A = 12 and B = 16.
    const std::vector<Row> rows = {
        {{.kind = conics::Circle, .h = 5, .k = 5}, 4, 0, 0, 0, 2},
        {{.kind = conics::Circle, .h = -3, .k = -3}, -2, 0, 0, 0, 2},
        {{.kind = conics::Circle, .h = 0, .k = 0}, 0, 0, 0, 0, 2},
        {{.kind = conics::Parabola, .h = -10, .k = 10, .p = -7}, 10, 0, 0, 0, 3},
        // The ellipse: A the largest, B and C the others in drawn order.
        {{.kind = conics::Ellipse, .h = 1, .k = 2, .triple = 4}, 2, 13, 5, 12, 8},
        {{.kind = conics::Ellipse, .h = 1, .k = 2, .triple = 4, .swapAB = true}, 2, 13, 12, 5, 8},
        // The hyperbola: C the largest, A and B the others.
        {{.kind = conics::Hyperbola, .h = 1, .k = 2, .triple = 2}, 2, 8, 6, 10, 9},
        {{.kind = conics::Hyperbola, .h = 1, .k = 2, .triple = 6, .swapAB = true},
         2,
         12,
         16,
         20,
         9},
    };
    for (const Row& row : rows) {
        Start(31);
        Script(random, row.draws);
        gen.DrawConic();
        EXPECT_EQ(random.values.size(), 1u); // the question kind's draw is not the conic's
        EXPECT_EQ(gen.conic.kind, row.draws.kind);
        EXPECT_EQ(gen.conic.h, row.draws.h);
        EXPECT_EQ(gen.conic.k, row.k);
        if (row.draws.kind == conics::Parabola) {
            EXPECT_EQ(gen.conic.p, row.draws.p);
        }
        if (row.draws.kind >= conics::Ellipse) {
            EXPECT_EQ(gen.conic.A, row.A);
            EXPECT_EQ(gen.conic.B, row.B);
            EXPECT_EQ(gen.conic.C, row.C);
        }
        EXPECT_EQ(gen.propertyCount, row.properties);
        // A leftover question draw would be read as the next row's kind, so it is cleared.
        random.values.clear();
    }
}

// A conic whose constant cannot vary and whose two linear terms are one text apart has only two
// general forms: the distractors used to be drawn for ever. Now a problem stops after 50
// redraws and is replaced.
TEST_F(Modpr28Test, GeneralFormVariantsStopAfterFiftyRedraws)
{
    // Centre (-10, 0) with radius 10 gives the constant 100 - 100 = 0, so every u gives 0. The
    // squares exchange changes nothing because both squares have coefficient 1, so only the linear
    // exchange makes a new text.
    Start(32);
    Script(random, {.kind = conics::Circle, .h = -10, .k = 0, .r = 10, .question = 1});
    Variant(random, true, true, 0.5f); // choice 2: x² + y² + 20y = 0
    // Choice 3 gets 51 draws, and each repeats choice 1 or 2. The generator gives up with
    // NewProblem after reading every queued value.
    for (int i = 0; i <= 50; ++i)
        Variant(random, true, i % 2 == 0, 0.5f); // choice 3 repeats 1 or 2
    EXPECT_EQ(gen.Construct(), Step::NewProblem);
    EXPECT_EQ(gen.generalForm, "x" + kSq + " +y" + kSq + " + 20x = 0");
    EXPECT_TRUE(random.values.empty());
    // The counter stops at 50 even though all 51 draws for choice 3 repeat; the last repeat ends
    // the problem instead of counting.
    EXPECT_EQ(gen.variantRedraws, 50);

    // A vertex at the origin: the constant stays 0, and the three distractors are the three
    // other combinations of the exchanges; a repeat is drawn again.
    Start(32);
    // For x² = 4y, the exchange pairs give three other texts, so two of the five draws are repeats
    // and variantRedraws ends at 2.
    Script(random, {.kind = conics::Parabola, .h = 0, .k = 0, .p = 4, .question = 1});
    Variant(random, true, true, 0.9f);
    Variant(random, false, false, 0.2f); // the right one again
    Variant(random, true, false, 0.3f);
    Variant(random, true, true, 0.1f); // choice 2 again
    Variant(random, false, true, 0.6f);
    EXPECT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.variantRedraws, 2);
    // Choices 2 to 4 follow the order of the kept draws: both exchanges, squares only, linear
    // only.
    EXPECT_EQ(gen.choiceTexts[1], "x" + kSq + " - 4y = 0");
    EXPECT_EQ(gen.choiceTexts[2], "y" + kSq + " - 4x = 0");
    EXPECT_EQ(gen.choiceTexts[3], "y" + kSq + " - 4y = 0");
    EXPECT_EQ(gen.choiceTexts[4], "x" + kSq + " - 4x = 0");
}

TEST_F(Modpr28Test, StandardFormVariants)
{
    struct Row {
        ConicDraws draws;
        std::array<std::string, 4> choices;
    };
    // For the circle, choice 2 centres at (k, -h) = (-2, -3), choice 3 at (-h, k) = (-3, -2), and
    // choice 4 writes r in place of r². With h = 4 and k = -4, the usual (-h, k) would be (-4,
    // -4), the same as (k, -h), so the last row shows other centres.
    const std::vector<Row> rows = {
        {kEllipse,
         {"(x - 2)" + kSq + "/ 25 + (y + 3)" + kSq + "/ 9 = 1",
          "(x + 3)" + kSq + "/ 25 + (y - 2)" + kSq + "/ 9 = 1",
          "(y - 2)" + kSq + "/ 25 + (x + 3)" + kSq + "/ 9 = 1",
          "(y + 3)" + kSq + "/ 25 + (x - 2)" + kSq + "/ 9 = 1"}},
        {kParabola,
         {"(x - 3)" + kSq + " = 4 " + kDot + " (y + 2)",
          "(x + 3)" + kSq + " =-4 " + kDot + " (y + 2)",
          "(y + 2)" + kSq + " =-4 " + kDot + " (x + 3)",
          "(y - 2)" + kSq + " = 4 " + kDot + " (x + 3)"}},
        {kCircle,
         {"(x - 3)" + kSq + " +(y + 2)" + kSq + " =  25",
          "(x + 2)" + kSq + " +(y + 3)" + kSq + " =  25",
          "(x + 3)" + kSq + " +(y + 2)" + kSq + " =  25",
          "(x - 3)" + kSq + " +(y + 2)" + kSq + " =  5"}},
        // |h| = |k|: centre (k, -h), centre (h, -k) with r, the right centre with r.
        {{.kind = conics::Circle, .h = 4, .k = -4, .r = 3},
         {"(x - 4)" + kSq + " +(y + 4)" + kSq + " =  9",
          "(x + 4)" + kSq + " +(y + 4)" + kSq + " =  9",
          "(x - 4)" + kSq + " +(y - 4)" + kSq + " =  3",
          "(x - 4)" + kSq + " +(y + 4)" + kSq + " =  3"}},
    };
    for (const Row& row : rows) {
        Start(32);
        Script(random, row.draws);
        gen.DrawConic();
        random.values.clear();
        // This fills choiceTexts 1 to 4 with the right form first; the shuffle into boxes is the
        // separate Distinct draw that the flow tests script.
        gen.MakeStandardFormVariants();
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_EQ(gen.choiceTexts[i], row.choices[i - 1]) << i;
        EXPECT_EQ(gen.conic.h, row.draws.h); // the conic itself is unchanged
        EXPECT_EQ(gen.correctIndex, 1);
    }
}

// ---- Whole problems as a test shows them ----

class Modpr28FlowTest : public GeneratorFlowTest {
protected:
    // What one test problem put on screen: its lesson lines, the texts of boxes A to D, and the
    // logged right answer.
    struct Shown {
        Lines lesson;
        Boxes4 boxes;
        std::string correct;
    };

    // One test problem; box A clicked. The log entry names the type.
    Shown TestOne(int type)
    {
        Shown shown;
        // The callback runs while the problem is shown, before box A is clicked; only four boxes
        // are used, so a fifth must stay hidden.
        LookThenClick(
            [&] {
                shown.lesson = window->LessonLines();
                for (int box = 1; box <= 4; ++box)
                    shown.boxes[static_cast<size_t>(box - 1)] = window->BoxText(box);
                EXPECT_FALSE(BoxVisible(5));
            },
            "A");
        // The answer log is 1-based, and this counter must go from 0 to exactly 1, so one problem
        // is logged.
        gTestAnswerCount = 0;
        TestProblem(MODPR28::DoProblem, type, 1);
        EXPECT_EQ(gTestAnswerCount, 1);
        EXPECT_EQ(gTestGivenAnswers[1], "A");
        // The log names the problem type as text.
        EXPECT_EQ(gTestProblemTypes[1], std::to_string(type));
        shown.correct = gTestCorrectAnswers[1];
        // Every queued value must be read for this to pass: replaced problems use up their own
        // draws before the shown one, so a script that is too long or too short fails here.
        EXPECT_TRUE(random.values.empty()) << random.values.size() << " draws left";
        return shown;
    }

    void Expect(const Shown& shown, Lines lesson, const Boxes4& boxes, const std::string& correct)
    {
        // The window puts the header 'TEST PROBLEM NUMBER 1', after seven blanks, above the
        // statement.
        lesson.insert(lesson.begin(), std::string(7, ' ') + "TEST PROBLEM NUMBER 1");
        EXPECT_EQ(shown.lesson, lesson);
        EXPECT_EQ(shown.boxes, boxes);
        EXPECT_EQ(shown.correct, correct);
    }
};

const Lines kGivenCircle = {"Given the following equation:", " (x - 3)2 + (y + 2)2 = 25",
                            "Convert to general form."};
// These are boxes A to D after ScriptCircleToGeneral's shuffle, with constants -9, -6, -12 and
// -15, so the right -12 lands in C.
const Boxes4 kCircleBoxes = {"x^2^ + y^2^ + 4x - 6y - 9 = 0", "x^2^ + y^2^ + 4x - 6y - 6 = 0",
                             "x^2^ + y^2^ - 6x + 4y - 12 = 0", "x^2^ + y^2^ - 6x + 4y - 15 = 0"};

// Circle h = 3, k = -2, r = 5 to general form: its constant -12 gives distractor constants from
// Int(-6 - 12u); one that repeats the right one is drawn again.
void ScriptCircleToGeneral(testing_support::ScriptedRandom& random)
{
    Script(random, With(kCircle, 1));
    Variant(random, true, true, 0.25f);   // -9
    Variant(random, true, false, 0.5f);   // -12: the right one, drawn again
    Variant(random, false, false, 0.75f); // -15
    Variant(random, false, true, 0.0f);   // -6
    // Distinct puts choices 2, 4 and 1 in boxes A, B and C, and box D gets the one left, choice 3;
    // each later script places the right choice the same way.
    Distinct(random, {2, 4, 1}, 4);
}

TEST_F(Modpr28FlowTest, ConversionExamples)
{
    ScriptCircleToGeneral(random);
    Expect(TestOne(32), kGivenCircle, kCircleBoxes, "C");

    // The ellipse of the worked example to standard form.
    Script(random, With(kEllipse, 3));
    // Question 3 gives the general form and asks for the standard one; {1, 2, 3} keeps the choice
    // order, so the right one is in A.
    Distinct(random, {1, 2, 3}, 4);
    Expect(TestOne(32),
           {"Given the following equation:", " 9x2 + 25y2 - 36x + 150y + 36 = 0",
            "Convert to standard form."},
           {"(x - 2)^2^/ 25 + (y + 3)^2^/ 9 = 1", "(x + 3)^2^/ 25 + (y - 2)^2^/ 9 = 1",
            "(y - 2)^2^/ 25 + (x + 3)^2^/ 9 = 1", "(y + 3)^2^/ 25 + (x - 2)^2^/ 9 = 1"},
           "A");

    // The parabola opening along x, from its general form; each box shows the dot glyph.
    ConicDraws sideways = kParabola;
    // Orientation 1 makes the vertex form (y + 2)² = 4(x - 3), whose expansion y² + 4y + 4 - 4x +
    // 12 is the given y² - 4x + 4y + 16.
    sideways.orientation = 1;
    Script(random, With(sideways, 3));
    // Choice 1, the right one, is left for box D.
    Distinct(random, {4, 3, 2}, 4);
    Expect(TestOne(32),
           {"Given the following equation:", " y2 - 4x + 4y + 16 = 0", "Convert to standard form."},
           {"(x + 3)^2^ = 4 \xF8 (y - 2)", "(x + 3)^2^ = -4 \xF8 (y + 2)",
            "(y + 2)^2^ = -4 \xF8 (x + 3)", "(y + 2)^2^ = 4 \xF8 (x - 3)"},
           "D");

    // Naming the conic of a standard form.
    Script(random, With(kParabola, 2));
    // Question 2 asks for the kind; with {3, 1, 4}, the right choice 1, 'parabola', lands in B.
    Distinct(random, {3, 1, 4}, 4);
    Expect(TestOne(32),
           {"Given the following equation:", " (x - 3)2 = 4 \xF8 (y + 2)",
            "Determine the conic section."},
           {"ellipse", "parabola", "hyperbola", "circle"}, "B");
}

// Question kind 4: a random general form named by B² - 4AC (a circle when B = 0 and A = C).
TEST_F(Modpr28FlowTest, NamingARandomGeneralForm)
{
    struct Row {
        std::array<int, 6> g;
        std::string given;
        std::string correct; // boxes in the order parabola, circle, ellipse, hyperbola
    };
    // B² - 4AC for each row: 0 + 20 > 0 (hyperbola); B = 0 with A = C = 2 (circle); 1 - 24 < 0
    // (ellipse); 4 - 4 = 0 (parabola); 9 > 0 (hyperbola).
    const std::vector<Row> rows = {
        {{-1, 0, 5, 3, -2, 7}, " -x2 + 5y2 + 3x - 2y + 7 = 0", "D"},
        {{2, 0, 2, -4, 6, -3}, " 2x2 + 2y2 - 4x + 6y - 3 = 0", "B"},
        {{3, 1, 2, 0, -5, 1}, " 3x2 +xy + 2y2 - 5y + 1 = 0", "C"},
        {{1, -2, 1, 4, 0, -9}, " x2 - 2xy + y2 + 4x - 9 = 0", "A"},
        {{0, -3, 0, 0, 1, 13}, " - 3xy + y + 13 = 0", "D"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given);
        // The conic and question draws are read first, even though the given equation comes from
        // the six coefficients after them.
        Script(random, With(kCircle, 4));
        Coefficients(random, row.g);
        Distinct(random, {1, 2, 3}, 4);
        Expect(TestOne(32),
               {"Given the following equation:", row.given, "Determine the conic section."},
               {"parabola", "circle", "ellipse", "hyperbola"}, row.correct);
    }
}

// Problems that are replaced before anything is shown: the test shows the next one.
TEST_F(Modpr28FlowTest, ReplacedConversionProblems)
{
    // No squared term at all: a line, not a conic.
    Script(random, With(kCircle, 4));
    // With A = B = C = 0, the problem is replaced after its kCircle draws and coefficients are all
    // read, before the next Script.
    Coefficients(random, {0, 0, 0, 3, -2, 7});
    // Circle (-10, 0, 10) to general form: only two general forms exist.
    Script(random, {.kind = conics::Circle, .h = -10, .k = 0, .r = 10, .question = 1});
    Variant(random, true, true, 0.5f);
    // One draw before the loop and 51 in it, the same count as in
    // GeneralFormVariantsStopAfterFiftyRedraws, so the redraw limit ends this problem too.
    for (int i = 0; i <= 50; ++i)
        Variant(random, false, i % 2 == 1, 0.5f);
    // Two boxes would show one equation: a circle of radius 1 (r = r²), an ellipse centred at
    // the origin (h and k exchanged).
    Script(random, {.kind = conics::Circle, .h = 3, .k = -2, .r = 1, .question = 3});
    Script(random, {.kind = conics::Ellipse, .h = 0, .k = 0, .triple = 2, .question = 3});
    // A given equation longer than 38 characters:
    // 100x² - 576y² - 1800x - 9216y - 86364 = 0.
    Script(random, {.kind = conics::Hyperbola, .h = 9, .k = -8, .triple = 5, .question = 3});
    ScriptCircleToGeneral(random);
    // Only the fifth scripted problem reaches the screen, and it matches the first one of
    // ConversionExamples.
    Expect(TestOne(32), kGivenCircle, kCircleBoxes, "C");
}

// ---- Type 31 ----

TEST_F(Modpr28FlowTest, PropertyOfAGivenEquation)
{
    struct Row {
        ConicDraws draws;
        int property; // the asked property q, 1 to the conic's count
        std::vector<float> more; // the choices' own draws
        // The choices placed in boxes A to C; box D gets the one left.
        std::array<int, 3> order;
        Lines lesson;
        Boxes4 boxes;
        std::string correct;
    };
    const Lines kEllipseStandard = {"A conic section has the following", "equation:",
                                    "  (x - 2)2/ 25 + (y + 3)2/ 9 = 1"};
    // Appends the request lines to a copy of the statement head.
    auto lesson = [](Lines head, std::initializer_list<std::string> request) {
        head.insert(head.end(), request);
        return head;
    };
    // In the transverse row, Int(5 + 2·5·0.65 + 1) = Int(12.5) = 12. In the eccentricity row,
    // 1.3333 and 1.25 equal 4/3 and 5/4, that is C/B and A/C for this ellipse. In the radius row,
    // Below(4, 10) gives 5, the radius itself, so the next draw replaces it. The centre choices,
    // before the shuffle {4, 1, 2}, are (3, -2), (3, 2), (-3, 2) and (-3, -2).
    const std::vector<Row> rows = {
        {With(kEllipse, 4), 2, {}, {1, 2, 3}, lesson(kEllipseStandard, {"Find the foci."}),
         {"(6,-3) and (-2,-3)", "(3, 2) and (6,-3)", "(9,-3) and (-2, 0)", "(-3, 6) and (-3,-2)"},
         "A"},
        {With(kEllipse, 4), 3, {}, {4, 3, 2}, lesson(kEllipseStandard, {"Find the latus rectum."}),
         {"0.8", "1.2", "16.6667", "3.6"}, "D"},
        // The fourth eccentricity is B/A.
        {With(kEllipse, 3), 4, {}, {2, 1, 4},
         {"A conic section has the following", "equation:",
          "  9x2 + 25y2 - 36x + 150y + 36 = 0", "Find the eccentricity."},
         {"1.3333", "0.8", "0.6", "1.25"}, "B"},
        // Transverse length: 2A, 2B, 2A² and Int(A + 2Au + 1) (here 12).
        {With(kEllipse, 4), 5, {0.65f}, {1, 2, 3},
         lesson(kEllipseStandard, {"Find the length of the transverse", "axis."}),
         {"10", "6", "50", "12"}, "A"},
        {With(kParabola, 3), 2, {}, {1, 2, 3},
         {"A conic section has the following", "equation:", "  x2 - 6x - 4y + 1 = 0",
          "Find the focus."},
         {"(3,-1)", "(3, 1)", "(-1, 3)", "(3,-4)"}, "A"},
        // The directrix; the fourth line uses the other letter on the other side.
        {With(kParabola, 4), 3, {}, {3, 4, 1},
         {"A conic section has the following", "equation:", "  (x - 3)2 = 4 \xF8 (y + 2)",
          "Find the equation of the directrix."},
         {"x = 4", "x = 2", "y = -3", "y = -1"}, "C"},
        // A radius: three other whole numbers 1-10, a repeat drawn again.
        {With(kCircle, 3), 2, {Below(7, 10), Below(4, 10), Below(2, 10), Below(0, 10)},
         {1, 2, 3},
         {"A conic section has the following", "equation:", "  x2 + y2 - 6x + 4y - 12 = 0",
          "Find the radius."},
         {"5", "8", "3", "1"}, "A"},
        {With(kCircle, 4), 1, {}, {4, 1, 2},
         {"A conic section has the following", "equation:", "  (x - 3)2 + (y + 2)2 = 25",
          "Find the center."},
         {"(-3,-2)", "(3,-2)", "(3, 2)", "(-3, 2)"}, "B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lesson.back());
        Script(random, row.draws);
        // These are the property counts from DrawsMakeTheConic; there is no hyperbola row here,
        // and a hyperbola's count is 9, not the 8 this falls back to.
        const int count = row.draws.kind == conics::Parabola ? 3
                          : row.draws.kind == conics::Circle ? 2
                                                             : 8;
        // Property q is queued as Below(q - 1, count), so an ellipse's latus rectum, q = 3, is
        // Below(2, 8).
        Uniform(random, {Below(row.property - 1, count)});
        for (float u : row.more)
            Uniform(random, {u});
        // The choices' own draws come before the shuffle.
        Distinct(random, {row.order[0], row.order[1], row.order[2]}, 4);
        Expect(TestOne(31), row.lesson, row.boxes, row.correct);
    }
}

const Lines kCircleFacts = {"Given the following information:", "\xFD center at (-4, 7)",
                            "\xFD radius = 6", "Find the equation of this conic", "section."};
// The choice order kept by {1, 2, 3} is the right form, centre (7, 4) = (k, -h), centre (4, 7) =
// (-h, k), and 6 written in place of 36.
const Boxes4 kCircleFactBoxes = {"(x + 4)^2^ + (y - 7)^2^ = 36", "(x - 7)^2^ + (y - 4)^2^ = 36",
                                 "(x - 4)^2^ + (y - 7)^2^ = 36", "(x + 4)^2^ + (y - 7)^2^ = 6"};

void ScriptCircleFacts(testing_support::ScriptedRandom& random)
{
    Script(random, {.kind = conics::Circle, .h = -4, .k = 7, .r = 6, .question = 2});
    Distinct(random, {1, 2, 3}, 4);
}

TEST_F(Modpr28FlowTest, EquationFromStatedFacts)
{
    ScriptCircleFacts(random);
    Expect(TestOne(31), kCircleFacts, kCircleFactBoxes, "A");

    // An ellipse: the foci, two of the four lengths and an axis.
    Script(random, With(kEllipse, 2));
    // Facts 2, 3, 4 and 7 are the foci, latus rectum, eccentricity and transverse axis equation;
    // an ellipse reads no asymptote coin after them.
    Facts(random, 2, 3, 4, 7);
    // Choice 1 lands in box C.
    Distinct(random, {3, 4, 1}, 4);
    Expect(TestOne(31),
           {"Given the following information:", "\xFD foci at (6,-3) and (-2,-3)",
            "\xFD latus rectum of 3.6", "\xFD eccentricity of 0.8",
            "\xFD equation of the transverse axis: y=-3", "Find the equation of this conic",
            "section."},
           {"(y - 2)^2^/ 25 + (x + 3)^2^/ 9 = 1", "(y + 3)^2^/ 25 + (x - 2)^2^/ 9 = 1",
            "(x - 2)^2^/ 25 + (y + 3)^2^/ 9 = 1", "(x + 3)^2^/ 25 + (y - 2)^2^/ 9 = 1"},
           "C");

    // Two equal length picks: the second moves on (5 to 6; 6 to 5); a conjugate-axis fact.
    Script(random, {.kind = conics::Hyperbola, .h = -1, .k = 2, .triple = 1, .question = 2});
    // The second 6 repeats the first and moves to 5, so both lengths are stated: 2B = 6 and 2A = 8
    // for A = 4, B = 3.
    Facts(random, 1, 6, 6, 8);
    Uniform(random, {0.5f}); // no asymptotes
    Distinct(random, {1, 2, 3}, 4);
    Expect(TestOne(31),
           {"Given the following information:", "\xFD center at (-1, 2)",
            "\xFD length of the conjugate axis = 6", "\xFD length of the transverse axis = 8",
            "\xFD equation of the conjugate axis: x = -1", "Find the equation of this conic",
            "section."},
           {"(x + 1)^2^/ 16 - (y - 2)^2^/ 9 = 1", "(x - 2)^2^/ 16 - (y + 1)^2^/ 9 = 1",
            "(y + 1)^2^/ 16 - (x - 2)^2^/ 9 = 1", "(y - 2)^2^/ 16 - (x + 1)^2^/ 9 = 1"},
           "A");

    // A parabola: the directrix in place of the vertex; general-form choices.
    Script(random, With(kParabola, 1));
    Variant(random, true, true, 0.5f);   // y² - 4x - 6y + 1
    Variant(random, false, true, 0.0f);  // x² - 4x - 6y
    Variant(random, true, false, 0.9f);  // y² - 6x - 4y + 1
    // This is read after the choices' draws; with Below(1, 3), the statement gives the directrix
    // and the focus.
    Uniform(random, {Below(1, 3)});
    // The right form x² - 6x - 4y + 1 has G = 1, so the constants Int(0.5 + u) are 1, 0 and 1 for
    // u = 0.5, 0 and 0.9; {2, 1, 3} puts the right choice in B.
    Distinct(random, {2, 1, 3}, 4);
    Expect(TestOne(31),
           {"Given the following information:", "\xFD equation of the directrix: y =-3",
            "\xFD focus at (3,-1)", "Find the equation of this conic", "section."},
           {"y^2^ - 4x - 6y + 1 = 0", "x^2^ - 6x - 4y + 1 = 0", "x^2^ - 4x - 6y = 0",
            "y^2^ - 6x - 4y + 1 = 0"},
           "B");
}

// Problems that type 31 replaces before anything is shown.
TEST_F(Modpr28FlowTest, ReplacedPropertyProblems)
{
    // The transverse length's random choice equals 2A.
    Script(random, With(kEllipse, 4));
    // Property 5 with u = 0.45 gives Int(5 + 4.5 + 1) = 10, the same value as 2A.
    Uniform(random, {Below(4, 8), 0.45f});
    // A vertex or centre question with h = 0: (h, k) and (-h, k) read the same.
    Script(random, {.kind = conics::Circle, .h = 0, .k = 5, .r = 2, .question = 3});
    // Property 1 of a circle is asked with centre (0, 5), where the right centre and (-h, k) read
    // the same.
    Uniform(random, {Below(0, 2)});
    // Questions on an axis's equation.
    Script(random, With(kEllipse, 3));
    // Properties 7 and 8, here and on the next two lines, are the axis-equation questions.
    Uniform(random, {Below(6, 8)});
    Script(random, With(kEllipse, 4));
    Uniform(random, {Below(7, 8)});
    // The asymptotes: asked, or drawn among a hyperbola's facts.
    Script(random, {.kind = conics::Hyperbola, .h = 1, .k = 2, .question = 4});
    // Property 9 of 9 is the asymptotes.
    Uniform(random, {Below(8, 9)});
    Script(random, {.kind = conics::Hyperbola, .h = 1, .k = 2, .question = 2});
    Facts(random, 1, 3, 4, 7);
    // 0.1 adds the asymptotes, where 0.5 in EquationFromStatedFacts left them out.
    Uniform(random, {0.1f});
    // 'equation of the conjugate axis: x = -10' is 39 characters long.
    Script(random, {.kind = conics::Ellipse, .h = -10, .k = 3, .question = 2});
    // Fact 8 is the conjugate axis equation, which for this unrotated ellipse reads x = h, here x
    // = -10.
    Facts(random, 1, 3, 4, 8);
    // A general form longer than 38 characters.
    Script(random, {.kind = conics::Hyperbola, .h = 9, .k = -8, .triple = 5, .question = 3});
    Uniform(random, {Below(0, 9)});
    // The circle of radius 1 whose general forms run out.
    Script(random, {.kind = conics::Circle, .h = -10, .k = 0, .r = 10, .question = 1});
    Variant(random, true, true, 0.5f);
    // Each loop draw rebuilds the right form, because the squares exchange changes nothing on this
    // circle and the linear one is off.
    for (int i = 0; i <= 50; ++i)
        Variant(random, true, false, 0.5f);
    ScriptCircleFacts(random);
    Expect(TestOne(31), kCircleFacts, kCircleFactBoxes, "A");
}

// ---- Practice: retry, explanation ----

TEST_F(Modpr28FlowTest, RetryKeepsTheStatementAndTheBoxes)
{
    struct Case {
        int type;
        void (*script)(testing_support::ScriptedRandom&);
        Lines lesson;
        Boxes4 boxes;
        // These are the box letters answered on the first try and on the retry.
        std::string wrong, right;
    };
    const std::vector<Case> cases = {
        {32, ScriptCircleToGeneral, kGivenCircle, kCircleBoxes, "A", "C"},
        {31, ScriptCircleFacts, kCircleFacts, kCircleFactBoxes, "B", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The counters are reset so that the final check of 1 attempted and 0 correct covers this
        // case alone.
        gProblemsAttempted = gProblemsCorrect = 0;
        gRetryingProblem = 0;
        c.script(random);
        auto look = [this](Lines& lesson, Boxes4& boxes) {
            lesson = window->LessonLines();
            for (int box = 1; box <= 4; ++box)
                boxes[static_cast<size_t>(box - 1)] = window->BoxText(box);
        };
        Lines first, second;
        Boxes4 firstBoxes, secondBoxes;
        // Queued student steps run in turn: the first looks and answers wrong, and the second
        // looks again and answers right.
        student.then([&](QWidget*) {
            look(first, firstBoxes);
            gResponse = c.wrong;
        });
        // Checks the verdict shown after each answer before the given choice, 1 and then 4, is
        // taken.
        LookThenChoose(
            [] {
                EXPECT_EQ(display::problemWindow().feedback.verdict,
                          display::FeedbackState::Verdict::Incorrect);
            },
            1);
        student.then([&](QWidget*) {
            look(second, secondBoxes);
            gResponse = c.right;
        });
        LookThenChoose(
            [] {
                EXPECT_EQ(display::problemWindow().feedback.verdict,
                          display::FeedbackState::Verdict::Correct);
            },
            4);
        Practise(MODPR28::DoProblem, c.type);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(random.values.empty());
        Lines expected = c.lesson;
        // In practice the header reads 'PROBLEM TYPE n' after eleven blanks, instead of the test
        // header.
        expected.insert(expected.begin(),
                        std::string(11, ' ') + "PROBLEM TYPE " + std::to_string(c.type));
        EXPECT_EQ(first, expected);
        EXPECT_EQ(firstBoxes, c.boxes);
        // The retry shows the same statement and boxes without reading new draws, since the script
        // holds one problem's values and must end empty.
        EXPECT_EQ(second, first);
        EXPECT_EQ(secondBoxes, firstBoxes);
        EXPECT_EQ(gProblemsAttempted, 1);
        // A right answer on the retry is not counted as correct.
        EXPECT_EQ(gProblemsCorrect, 0);
    }
}

class Modpr28ExplanationTest : public Modpr28FlowTest {
protected:
    // Answers A, takes choice 3, reads the page rows and filled boxes while it is shown, then
    // takes choice 4 and runs the practice.
    Lines Explain(int type)
    {
        Lines page;
        Click("A");
        Choose(3);
        LookThenProceed([&] {
            // Reads 73 rows and drops the blank ones at the end, so the expected pages stop at
            // their last text line.
            for (int row = 1; row <= 73; ++row)
                page.push_back(window->expScrolling.rowText(row));
            while (!page.empty() && page.back().empty())
                page.pop_back();
            using Call = display::RecordingSurface::Call;
            // Filled boxes are the fraction bars, collected in bars.
            for (const Call& c : window->expScrolling.log())
                if (c.kind == Call::Kind::FilledBox)
                    bars.push_back(c);
        });
        Choose(4);
        Practise(MODPR28::DoProblem, type);
        EXPECT_TRUE(student.steps.empty());
        return page;
    }
    // The filled-box calls seen by Explain; the conversion page draws none.
    std::vector<display::RecordingSurface::Call> bars;
};

TEST_F(Modpr28ExplanationTest, ConversionPage)
{
    ScriptCircleToGeneral(random);
    const Lines page = Explain(32);
    EXPECT_EQ(page, (Lines{
                        "",
                        "To convert from standard form to",
                        "general form, use the following",
                        "steps:",
                        "",
                        "(1) Expand out all the numerators;",
                        "    for example, you could rewrite",
                        "    (x-2)2 as x2-4x+4.",
                        "(2) Divide through by the",
                        "    denominators (if any) to get",
                        "    everything in one big expression.",
                        "(3) Combine like terms, putting",
                        "    everything on the left.",
                        "",
                        "When you have completed these steps,",
                        "you should compare the result with",
                        "each of the answers given.  You may",
                        "have to multiply by some constant to",
                        "make it match.",
                        "",
                        "To convert from general form to",
                        "standard form when there is no xy",
                        "term:",
                        "",
                        "(1) Put the x terms together, the y",
                        "    terms together, and the constant",
                        "    term on the right side.",
                        "(2) Factor out the coefficient of x2",
                        "    from both the x-terms, and factor",
                        "    out the coefficient of y2 from",
                        "    both the y-terms.",
                        "(3) Complete the squares of both",
                        "    terms.  Remember to compensate on",
                        "    the other side of the equation.",
                        "(4) If you have both an x2 and a y2",
                        "    term and the coefficients are not",
                        "    the same, divide through by the",
                        "    constant term on the right.  If",
                        "    the coefficients are the same,",
                        "    divide through by the",
                        "    coefficients.",
                        "",
                        "In standard form, a conic is a",
                        "hyperbola if one term is positive and",
                        "one is negative, it is an ellipse if",
                        "both are positive, and it is a circle",
                        "if they are both positive and have",
                        "the same coefficient in front (or in",
                        "the denominator).",
                        "",
                        "In general form, a conic section of",
                        "the form Ax2+Bxy+Cy2+Dx+Ey+F=0 is a",
                        "hyperbola if B2-4AC>0, a parabola if",
                        "B2-4AC=0, and an ellipse if B2-4AC<0.",
                        "If  B=0 and A=C, it is a circle.",
                    }));
    EXPECT_TRUE(bars.empty());
}

TEST_F(Modpr28ExplanationTest, PropertyPageWithItsFractionBars)
{
    ScriptCircleFacts(random);
    // Explain answers A, which is the right box of the circle facts problem.
    const Lines page = Explain(31);
    // Item 1 takes rows 2-4 and item 3 rows 6 and 7, so the ellipse's forms stand on rows 9-11
    // and the hyperbola's on rows 16-18, where the bars are drawn.
    EXPECT_EQ(page, (Lines{
                        "",
                        "To solve these problems, you must",
                        "first convert the equation of a conic",
                        "section to standard form.",
                        "",
                        "An ellipse in standard form looks",
                        "like one of these (where A>B):",
                        "",
                        "(x-h)2  (y-k)2       (y-k)2  (x-h)2",
                        "      +       =1, or       +       =1",
                        "  A2      B2           A2      B2",
                        "",
                        "A hyperbola in standard form looks",
                        "like one of these:",
                        "",
                        "(x-h)2  (y-k)2       (y-k)2  (x-h)2",
                        "      -       =1, or       -       =1",
                        "  A2      B2           A2      B2",
                        "",
                        "Note that A is always bigger for an",
                        "ellipse, but it is always the",
                        "positive term for a hyperbola.",
                        "",
                        "A circle in standard form looks like",
                        "this:",
                        "",
                        "(x-h)2 + (y-k)2 = R2",
                        "",
                        "In each of these formulas, (h,k) is",
                        "the center.  In the circle, R is the",
                        "radius.  In the other two, 2A is the",
                        "length of the transverse axis and 2B",
                        "is the length  of the conjugate axis.",
                        "The transverse axis is parallel to",
                        "the axis under which the A appears.",
                        "",
                        "A parabola in standard form looks",
                        "like one of these:",
                        "",
                        "(x-h)2 = A(y-k)  or  (y-k)2 = A(x-h)",
                        "",
                        "This time, (h,k) is the vertex.  To",
                        "find the focus of a parabola, move a",
                        "distance of A/4 from the vertex in",
                        "the direction of the term that isn't",
                        "squared.  To find the directrix, move",
                        "A/4 in the other direction and find a",
                        "line through this point parallel to",
                        "the axis of the squared term.",
                        "",
                        "For the ellipse and the hyperbola,",
                        "the following information is also",
                        "needed:",
                        "",
                        "(1) The foci are on the transverse",
                        "    axis, a distance C away from the",
                        "    center, where C2=A2-B2 for an",
                        "    ellipse and C2=A2+B2 for a",
                        "    hyperbola.",
                        "(2) The eccentricity is C/A.",
                        "(3) The length of the latus rectum is",
                        "    2B2/A.",
                        "(4) The asymptotes of a hyperbola can",
                        "    be found by changing the 1 on the",
                        "    right side of the equation to a",
                        "    zero and then simplifying.",
                    }));
    // Eight black bars 3 pixels high: columns 1-5, 9-13, 22-26 and 30-34 at rows 10.1 and 17.1.
    ASSERT_EQ(bars.size(), 8u);
    // Column c spans x = 8 + 16(c - 1) to 8 + 16c - 1, so columns 1 to 5 run from 8 to 87. The top
    // is at y = 4 + 25(row - 0.5), so row 10.1 gives 244 and row 17.1 gives 419, and each bar ends
    // 2 pixels lower, three pixels high.
    const std::array<std::pair<int, int>, 4> columns = {{{1, 5}, {9, 13}, {22, 26}, {30, 34}}};
    for (size_t i = 0; i < 8; ++i) {
        const double row = i < 4 ? 10.1 : 17.1;
        const auto [from, to] = columns[i % 4];
        EXPECT_EQ(bars[i].colour, platform::bgrColour(0)) << i;
        EXPECT_NEAR(bars[i].from.x(), 8 + 16 * (from - 1), 1e-9) << i;
        EXPECT_NEAR(bars[i].from.y(), 4 + 25 * (row - 0.5), 1e-9) << i;
        EXPECT_NEAR(bars[i].to.x(), 8 + 16 * to - 1, 1e-9) << i; // the last pixel of `to`
        EXPECT_NEAR(bars[i].to.y(), 4 + 25 * (row - 0.5) + 2, 1e-9) << i;
    }
}

TEST_F(Modpr28FlowTest, ServesOnlyTypes31And32)
{
    // Type 30 ends the program after an error message.
    EXPECT_THROW(Practise(MODPR28::DoProblem, 30), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

// ---- Reading conic equations back (the checker's own arithmetic) ----

TEST(ConicReadingTest, EquationsAsShown)
{
    using conic_reading::Shape;
    struct Row {
        std::string text;
        // The coefficients of x², xy, y², x, y and the constant, compared by SameEquation up to a
        // common factor.
        std::array<double, 6> c; // up to a factor
        Shape shape;
        // The centre or vertex found by completing the squares.
        double h, k;
    };
    // The lesson spelling with a plain 2 and the box spelling with ^2^ markup both read as
    // squares, and the parabola reads with either the dot glyph or two blanks between factor and
    // bracket.
    const std::vector<Row> rows = {
        {"x^2^ + y^2^ - 6x + 4y - 12 = 0", {1, 0, 1, -6, 4, -12}, Shape::Circle, 3, -2},
        {"(x - 3)2 + (y + 2)2 = 25", {1, 0, 1, -6, 4, -12}, Shape::Circle, 3, -2},
        {"9x2 + 25y2 - 36x + 150y + 36 = 0", {9, 0, 25, -36, 150, 36}, Shape::Ellipse, 2, -3},
        {"(x - 2)^2^/ 25 + (y + 3)^2^/ 9 = 1", {9, 0, 25, -36, 150, 36}, Shape::Ellipse, 2, -3},
        {"(x - 3)2 = 4 \xF8 (y + 2)", {1, 0, 0, -6, -4, 1}, Shape::Parabola, 3, -2},
        {"(x - 3)^2^ = 4  (y + 2)", {1, 0, 0, -6, -4, 1}, Shape::Parabola, 3, -2},
        // An equation with terms on both sides, as the conic graphs write them.
        {"-2x+5 = -3y^2^", {0, 0, 3, -2, 0, 5}, Shape::Parabola, 2.5, 0},
        {"(y - 1)2/ 9 - (x)2/ 16 = 1", {-9, 0, 16, 0, -32, -128}, Shape::Hyperbola, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // ParseEquation gives an optional quadratic that is empty when the text is not a single
        // equation.
        const auto q = conic_reading::ParseEquation(row.text);
        ASSERT_TRUE(q);
        EXPECT_TRUE(conic_reading::SameEquation(conic_reading::Quadratic{row.c}, *q));
        // CompleteSquares is empty when the equation has no real points or is no conic.
        const auto curve = conic_reading::CompleteSquares(*q);
        ASSERT_TRUE(curve);
        EXPECT_EQ(curve->shape, row.shape);
        EXPECT_NEAR(curve->h, row.h, 1e-12);
        EXPECT_NEAR(curve->k, row.k, 1e-12);
    }
    // -2x + 5 = -3y²: y² = (2/3)(x - 2.5), a parabola opening to the right.
    const auto graph = conic_reading::CompleteSquares(*conic_reading::ParseEquation("-2x+5=-3y2"));
    // 3y² = 2x - 5 divided by 3 gives y² = (2/3)(x - 2.5), with vertex (2.5, 0), x unsquared, and
    // p the factor 2/3, as in the model's parabolas.
    EXPECT_FALSE(graph->opensAlongY);
    EXPECT_NEAR(graph->p, 2.0 / 3, 1e-12);
    // The ellipse's axes: A = 5 along x, C = 4.
    const auto ellipse = conic_reading::CompleteSquares(
        *conic_reading::ParseEquation("9x2 + 25y2 - 36x + 150y + 36 = 0"));
    // 9(x - 2)² + 25(y + 3)² = 225 divides down to denominators 25 and 9, giving A = 5 under x, B
    // = 3 and C = √(25 - 9) = 4.
    EXPECT_TRUE(ellipse->transverseAlongX);
    EXPECT_NEAR(ellipse->A, 5, 1e-12);
    EXPECT_NEAR(ellipse->B, 3, 1e-12);
    EXPECT_NEAR(ellipse->C, 4, 1e-12);

    // No real points, or no conic at all.
    EXPECT_FALSE(conic_reading::CompleteSquares(*conic_reading::ParseEquation("x2 + y2 + 1 = 0")));
    EXPECT_FALSE(conic_reading::CompleteSquares(*conic_reading::ParseEquation("x2 - y2 = 0")));
    // Two '=' signs, or the glyph between two letters, make the parse itself fail.
    EXPECT_FALSE(conic_reading::ParseEquation("x2 + y2 = 1 = 0"));
    EXPECT_FALSE(conic_reading::ParseEquation("x2 \xF8 y = 1"));
    // Named by the squared terms alone.
    EXPECT_EQ(conic_reading::KindOfSquaredTerms(*conic_reading::ParseEquation("x2 + y2 + 1 = 0")),
              Shape::Circle);
    // Named from B² - 4AC alone: 9 > 0 for -3xy, 4 - 4 = 0 for x² - 2xy + y², and 1 - 24 < 0 for
    // 3x² + xy + 2y²; the circle above shows that the constant plays no part.
    EXPECT_EQ(conic_reading::KindOfSquaredTerms(*conic_reading::ParseEquation("-3xy + y + 13 = 0")),
              Shape::Hyperbola);
    EXPECT_EQ(conic_reading::KindOfSquaredTerms(*conic_reading::ParseEquation("x2 - 2xy + y2 = 4")),
              Shape::Parabola);
    EXPECT_EQ(conic_reading::KindOfSquaredTerms(*conic_reading::ParseEquation("3x2 +xy + 2y2 = 1")),
              Shape::Ellipse);
}

// The page printer's indented superscript lines: the raised 2 and the hanging indent.
TEST_F(Modpr28FlowTest, PageLineRaisesAndIndents)
{
    // Resets the shared window and sets up an explanation area before printing into it.
    display::problemWindow().reset();
    SetupExplanationWindow(3, 20, 4);
    gExpLineWidth = 37;
    ExpLocateCursor(2, 1);
    // Wrapped at column 30, with continuation lines starting at column 5. '(1) Rewrite (x-2)2 as
    // x2-4x+4' is 29 characters, and ' and' would pass 30; the second row, '    and so on in words
    // enough', is 29 characters too.
    static constexpr std::array<generators::PageLine, 1> page = {
        generators::PageLine::SuperscriptMarkupIndentedWrapAt(
            "(1) Rewrite (x-2)\x91 as x\x91-4x+4 and so on in words enough to wrap.", 5, 30)};
    generators::PrintPage(page);
    EXPECT_EQ(window->expScrolling.rowText(2), "(1) Rewrite (x-2)2 as x2-4x+4");
    EXPECT_EQ(window->expScrolling.rowText(3), "    and so on in words enough");
    EXPECT_EQ(window->expScrolling.rowText(4), "    to wrap.");
    // The raised 2 is drawn as its own text call in a font under 20 pixels, while the row text
    // shows it as a plain 2.
    bool raised = false;
    for (const auto& call : window->expScrolling.log())
        raised = raised || (call.kind == display::RecordingSurface::Call::Kind::Text &&
                            call.text == "2" && call.fontPixelSize < 20);
    EXPECT_TRUE(raised);
}

} // namespace
