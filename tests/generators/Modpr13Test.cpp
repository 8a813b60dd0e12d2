// Type 18: the inequality in its eight forms, the solution-set candidates, the right choice of
// two-root and three-root forms, the repairs, and the whole problem as the student sees it.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "display/AnswerBoxes.h"
#include "generators/polynomials/MODPR13.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using draws::Distinct;
using generators::Step;
using MODPR13::ShownChoice;
using Lines = std::vector<std::string>;

namespace {

// One problem's draws, by what they give.
struct Draws {
    // Each root is scripted as its magnitude, drawn below 10, and later as a sign flip that is 1
    // when the root is zero or positive. For example, -2 becomes magnitude 2 with flip 0.
    std::array<int, 3> roots; // signed
    // The inequality form, scripted as a single Distinct draw of range 8. The tests use the values
    // 1 through 8.
    int form;
    // The leading coefficient, which gives the 2x² of the worked example. It goes through one
    // Distinct draw together with kept, so the two must differ in every row.
    int a = 2;
    // How many terms stay on the left before the rest move across. With kept 1 only the x² term
    // stays; with kept 3 all terms stay and the right side is -(0).
    int kept = 1;
    // A 1 turns the comparison around, so < becomes >. It is scripted as the fourth value beside
    // the three sign flips.
    int swap = 0;
    // Only with forms 1 and 2 does a coin of 1 give signPair 2.
    int coin = 0; // the pair coin
    // d1 and d2 form one Distinct draw of range 3, so they must differ. In the equal-root rows the
    // endpoint -1 is the root -4 moved by d1 = 3.
    int d1 = 2;
    int d2 = 1;
    // The defaults pick candidates 3 and 4 as wrong choices and candidate 9 as the fifth.
    std::array<int, 3> picks = {3, 4, 9}; // the candidates of choices 3, 4 and 5
};

// RandomInts with its values, then its extra value and the three flips given.
void IntsWithFlips(testing_support::ScriptedRandom& random, std::initializer_list<int> values,
                   int range, std::array<int, 3> flips)
{
    // Each value is scripted below range, in the order the generator's RandomInts reads them.
    for (int v : values)
        random.values.push_back(draws::Below(v, range));
    // A float sits between the integer values and the flips, matching the extra value that call
    // consumes.
    random.values.push_back(0.5f);
    // The first flip is the pair coin; the other two are always scripted as 0 by ScriptProblem.
    for (int f : flips)
        random.values.push_back(draws::Below(f, 2));
}

// PickSolutionDistractors giving these candidates.
void ScriptPicks(testing_support::ScriptedRandom& random, std::array<int, 3> picks)
{
    // Candidates 3 to 8 map to the values 1 to 6 of a range-6 Distinct draw. For example, picks
    // {3, 6} script 1 and 4, and the two must differ.
    Distinct(random, {picks[0] - 2, picks[1] - 2}, 6);
    // The fifth choice is candidate 9 or 10. Candidate 9 scripts {1, 2} and candidate 10 scripts
    // {2, 1}, so the first value less 8 names the candidate.
    Distinct(random, {picks[2] - 8, 11 - picks[2]}, 2);
}

// The draws are queued in the order Construct consumes them: root magnitudes, form, coefficient
// and kept, signs with swap and coin, d1 and d2, then the distractor picks. Any change to the
// generator's draw order must be mirrored here.
void ScriptProblem(testing_support::ScriptedRandom& random, const Draws& d)
{
    const auto [r1, r2, r3] = d.roots;
    // Only magnitudes are drawn here; the signs follow later as flips.
    draws::Ints(random, {std::abs(r1), std::abs(r2), std::abs(r3)}, 10);
    Distinct(random, {d.form}, 8);
    Distinct(random, {d.a, d.kept}, 3);
    // A zero root scripts flip 1, so a zero has one scripted form whatever sign the caller wrote.
    IntsWithFlips(random, {r1 >= 0, r2 >= 0, r3 >= 0, d.swap}, 2, {d.coin, 0, 0});
    Distinct(random, {d.d1, d.d2}, 3);
    ScriptPicks(random, d.picks);
}

// This byte is stored in texts wherever the statement later shows a raised 2.
const std::string kSq = "\x91"; // the raised 2
// The separator placed between the two numerator factors of forms 7 and 8, with a blank on each
// side.
const std::string kDot = " \xF8 ";

class Modpr13Test : public GeneratorTest<MODPR13::Generator> {
protected:
    // Every test that builds texts calls this first, so that type 18 is set up and the comparison
    // signs exist before any inequality is written.
    MODPR13::Generator& Start()
    {
        GeneratorTest::Start(18);
        gen.InitComparisonSigns();
        return gen;
    }
    // The problem up to ShowProblem, every scripted draw used.
    void Construct(const Draws& d)
    {
        Start();
        ScriptProblem(random, d);
        // ASSERT stops the test here if Construct asks for anything other than showing the
        // problem, for example a new problem.
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        // Leftover values mean the script and the generator disagree on how many draws a problem
        // takes.
        ASSERT_TRUE(random.values.empty());
    }
    std::string Shown(int choice) const
    {
        // Choices are stored with their padding blanks; ShownChoice gives the text as a box
        // displays it.
        return ShownChoice(gen.choiceTexts[static_cast<size_t>(choice)]);
    }
    std::string Key() const { return Shown(gen.correctIndex); }
    // No two of choices 1-5 hold the same numbers.
    bool AllSetsDiffer() const
    {
        // Choice slots run from 1 to 5, and slot 0 is never compared.
        for (size_t i = 1; i <= 5; ++i)
            for (size_t j = i + 1; j <= 5; ++j)
                if (MODPR13::SameSet(gen.choiceSet[i], gen.choiceSet[j]))
                    return false;
        return true;
    }
};

// The worked example: roots 3 and -2, a = 2, third root 1, strict signs, no exchange.
TEST_F(Modpr13Test, TheNineFormsOfTheWorkedExample)
{
    // kept changes only the inequality text, so rows 1 and 2 share their key and index.
    struct Row {
        int form, kept;
        std::string inequality;
        int correctIndex;
        const char* key;
    };
    // Form 7 is negative below -2 and between 1 and 3, which is the second three-root shape, so
    // its index is 2. Form 8 negates it and the first shape becomes the key.
    const Row rows[] = {
        {1, 1, " 2x" + kSq + " < -(-2x-12)", 1, "-2 < x < 3"},
        {1, 3, " 2x" + kSq + "-2x-12 < -(0)", 1, "-2 < x < 3"},
        {2, 1, "-( 2x" + kSq + ") < -2x-12", 1, "x < -2, x > 3"},
        {3, 1, "(x-3) / (x+2) <  0", 1, "-2 < x < 3"},
        {4, 3, "-(x-3) / (x+2) <  0", 1, "x < -2, x > 3"},
        {5, 1, "1 / ( 2x" + kSq + "-2x-12) < 0", 1, "-2 < x < 3"},
        {6, 3, "-1 / ( 2x" + kSq + "-2x-12) < 0", 1, "x < -2, x > 3"},
        {7, 1, "(x-3)" + kDot + "(x+2) / (x-1) < 0", 2, "x < -2, 1 < x < 3"},
        {8, 3, "-(x-3)" + kDot + "(x+2) / (x-1) < 0", 1, "-2 < x < 1, x > 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        Construct({.roots = {3, -2, 1}, .form = row.form, .kept = row.kept});
        EXPECT_EQ(gen.termText[7], row.inequality);
        // Strict signs throughout: the default coin 0 gives pair 1.
        EXPECT_EQ(gen.signPair, 1);
        EXPECT_EQ(gen.correctIndex, row.correctIndex);
        EXPECT_EQ(Key(), row.key);
        // nullopt means the choices stand as built, with no repair draws and no new problem.
        EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    }
}

TEST_F(Modpr13Test, StatementRowsWithTheRaisedTwo)
{
    Construct({.roots = {3, -2, 1}, .form = 1, .kept = 1});
    gen.Statement();
    // Rows count the panel's lines, and the heading occupies an earlier row.
    EXPECT_EQ(panel.rowText(4), "You are given the inequality:");
    // Three blanks, then the blank of the coefficient's number text; the 2 after x is raised.
    EXPECT_EQ(panel.rowText(6), "    2x2 < -(-2x-12)");
    // Columns count from 1: column 5 is the coefficient 2, which stays low, and column 7 is the
    // square.
    EXPECT_TRUE(Raised(6, 7));
    EXPECT_FALSE(Raised(6, 5));
    EXPECT_TRUE(Raised(6, 7));
    EXPECT_EQ(panel.rowText(8), "What is the solution set?");
}

TEST_F(Modpr13Test, CandidatesOfTheTableInEveryOrderOfTheValues)
{
    Start();
    // root[1] supplies the point used by candidates 9 and 10 ("x = 3", "all real x except x = 3").
    gen.signPair = 1;
    gen.root[1] = 3;
    const Lines table = {"x < -2, x > 3", "-2 < x < 3",  "x < 2",          "x > -3",
                         "-3 < x < 2",    "x < -2, x < 3", "-2 < x < 8",   "x < 3, x > 8",
                         "x = 3",         "all real x except x = 3"};
    // BuildSolutionSets must sort its three values, so all six orders of -2, 3 and 8 must give one
    // table.
    std::array<int, 3> values = {-2, 3, 8};
    do {
        SCOPED_TRACE(std::to_string(values[0]) + " " + std::to_string(values[1]) + " " +
                     std::to_string(values[2]));
        gen.BuildSolutionSets(values[0], values[1], values[2]);
        Lines shown;
        for (size_t i = 1; i <= 10; ++i)
            shown.push_back(ShownChoice(gen.candidateText[i]));
        EXPECT_EQ(shown, table);
        // The first three-root shape is "a < x < b, x > c" and the second is "x < a, b < x < c"
        // over the sorted values.
        EXPECT_EQ(ShownChoice(gen.threeRootText[1]), "-2 < x < 3, x > 8");
        EXPECT_EQ(ShownChoice(gen.threeRootText[2]), "x < -2, 3 < x < 8");
        // Stored with every blank of their pieces.
        EXPECT_EQ(gen.candidateText[1], " x < -2,  x >  3");
        EXPECT_EQ(gen.candidateText[8], " x <  3, x >  8");
        EXPECT_EQ(gen.candidateText[9], " x = 3");
    } while (std::next_permutation(values.begin(), values.end()));

    // A single pass of exchanges would leave -3 before -4 when -4 comes last.
    values = {-4, -3, 5};
    do {
        gen.BuildSolutionSets(values[0], values[1], values[2]);
        // Two negative values are where a wrong sort would show up first, since -4 must precede -3
        // in every order.
        EXPECT_EQ(ShownChoice(gen.candidateText[2]), "-4 < x < -3");
        EXPECT_EQ(ShownChoice(gen.threeRootText[1]), "-4 < x < -3, x > 5");
        EXPECT_EQ(ShownChoice(gen.threeRootText[2]), "x < -4, -3 < x < 5");
    } while (std::next_permutation(values.begin(), values.end()));
}

TEST_F(Modpr13Test, ThreeRootFormsInEveryOrderOfTheRoots)
{
    // (x-a)(x-b)/(x-c) < 0 for every order of 1, -5, 4: negative below -5 and between 1 and 4.
    std::array<int, 3> roots = {-5, 1, 4};
    do {
        // Construct receives the roots in each permuted order, so the key must not depend on which
        // root is the divisor's in the script's order.
        Construct({.roots = roots, .form = 7});
        EXPECT_EQ(Key(), "x < -5, 1 < x < 4");
        // The other three-root shape becomes choice 1 as the wrong partner of the key.
        EXPECT_EQ(Shown(1), "-5 < x < 1, x > 4");
    } while (std::next_permutation(roots.begin(), roots.end()));
}

TEST_F(Modpr13Test, ThreeRootAnswers)
{
    struct Row {
        std::array<int, 3> roots;
        int form, swap;
        int correctIndex;
        const char* key;
    };
    // Rows with a repeated root put the key in choice 4. The divisor cancels one numerator factor,
    // and "and x <> r" is added only when the cancelled root lies inside the remaining half-line.
    // {5, 2, 5} leaves x < 2, where 5 is already outside, while {2, 5, 2} leaves x < 5, which
    // needs x <> 2.
    const Row rows[] = {
        {{1, 2, 3}, 7, 0, 2, "x < 1, 2 < x < 3"},
        {{1, 2, 3}, 7, 1, 1, "1 < x < 2, x > 3"},
        {{1, 2, 3}, 8, 0, 1, "1 < x < 2, x > 3"},
        {{1, 2, 3}, 8, 1, 2, "x < 1, 2 < x < 3"},
        {{5, 2, 5}, 7, 0, 4, "x < 2"},
        {{2, 5, 2}, 7, 0, 4, "x < 5 and x <> 2"},
        {{4, 4, 4}, 8, 0, 4, "x > 4"},
        {{4, 1, 4}, 7, 1, 4, "x > 1 and x <> 4"},
        {{-4, 1, -4}, 7, 0, 4, "x < 1 and x <>-4"},
        {{6, -4, -4}, 8, 1, 4, "x < 6 and x <>-4"},
        {{4, 4, 1}, 7, 0, 4, "x < 1"},
        {{4, 4, 1}, 7, 1, 4, "x > 1 and x <> 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.roots[0]) + " " + std::to_string(row.roots[1]) + " " +
                     std::to_string(row.roots[2]) + " form " + std::to_string(row.form));
        // picks {5, 7, 9} keep the scripted distractors off the key's candidate so that the row
        // tests only the key.
        Construct({.roots = row.roots, .form = row.form, .swap = row.swap, .picks = {5, 7, 9}});
        EXPECT_EQ(gen.correctIndex, row.correctIndex);
        EXPECT_EQ(Key(), row.key);
    }
}

// With a double root the key names the set that one of the two built choices names in other
// words ("x < 2, 2 < x < 5" and "x < 5 and x <> 2"): the candidate the key displaced from
// choice 4 takes that choice's place, again in every round of the answer step.
TEST_F(Modpr13Test, DoubleRootReplacesTheBuiltChoiceOfTheSameSet)
{
    Construct({.roots = {2, 5, 2}, .form = 7, .picks = {3, 6, 9}});
    EXPECT_EQ(Key(), "x < 5 and x <> 2");
    EXPECT_EQ(ShownChoice(gen.threeRootText[2]), "x < 2, 2 < x < 5");
    // Choice 2 now holds candidate 6, the distractor the key pushed out of choice 4.
    EXPECT_EQ(gen.choiceTexts[2], gen.candidateText[6]);
    // A candidate built from the values 2, 2 and 5 can read oddly, but it still names a set
    // different from the others.
    EXPECT_EQ(Shown(2), "x < 2, x < 2");
    EXPECT_EQ(Shown(1), "2 < x < 2, x > 5");
    EXPECT_TRUE(AllSetsDiffer());
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);

    // A new set of distractors passes through AnswerStep. Choice 2 must again give way to the
    // displaced candidate, this time candidate 4.
    gen.SetDistractors(4, 8, 10);
    gen.AnswerStep();
    EXPECT_EQ(Shown(2), "x < 2, x > 5");
    EXPECT_EQ(Key(), "x < 5 and x <> 2");
    EXPECT_TRUE(AllSetsDiffer());

    // Every double root, either sign.
    for (const auto& roots : {std::array{5, 2, 5}, std::array{4, 4, 4}, std::array{4, 4, 1},
                              std::array{-4, 1, -4}, std::array{6, -4, -4}})
        for (int form : {7, 8}) {
            SCOPED_TRACE(std::to_string(roots[0]) + " " + std::to_string(roots[1]) + " " +
                         std::to_string(roots[2]) + " form " + std::to_string(form));
            Construct({.roots = roots, .form = form, .picks = {3, 7, 9}});
            // The flip count decides which three-root shape is the key's equal. That shape's slot
            // receives the displaced candidate, and the other slot keeps its own three-root text.
            const size_t built = gen.flipCount == 1 ? 1 : 2;
            EXPECT_TRUE(MODPR13::SameSet(gen.threeRootSet[built], gen.choiceSet[4]));
            EXPECT_EQ(gen.choiceTexts[built], gen.candidateText[7]);
            EXPECT_EQ(gen.choiceTexts[3 - built], gen.threeRootText[3 - built]);
        }
}

TEST_F(Modpr13Test, ThreeZerosRedrawWhenTheKeyIsAlsoDrawn)
{
    // x < 0 is also candidate 3 ("x <  0" as stored).
    Construct({.roots = {0, 0, 0}, .form = 7, .picks = {3, 6, 9}});
    // Candidates 3 and 6 both read x < 0 when every root is 0, so the scripted picks collide.
    EXPECT_EQ(gen.choiceTexts[3], gen.choiceTexts[4]);
    EXPECT_EQ(gen.termText[7], "(x+0)" + kDot + "(x+0) / (x+0) < 0");
    // Candidates 3 and 6 name x < 0 too, 4 the other half-line, 1 and 10 the same set: of the
    // next draws only these show five sets.
    ScriptPicks(random, {5, 8, 9});
    // The repair consumes exactly the one queued round.
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.correctIndex, 4);
    EXPECT_EQ(Key(), "x < 0");
    EXPECT_EQ(Shown(1), "0 < x < 0, x > 0");
    EXPECT_EQ(Shown(2), "x < 0, x > 0");
    EXPECT_EQ(Shown(3), "0 < x < 0");
    EXPECT_EQ(Shown(5), "x = 0");
}

TEST_F(Modpr13Test, EqualRootsOfTwoRootForms)
{
    struct Row {
        int form, swap;
        // For forms 3 and 4 the two special sets fill choices 4 and 5. Otherwise choice 4 keeps
        // its drawn candidate.
        const char* fourth; // nullptr: the drawn distractor
        const char* fifth;
    };
    const Row rows[] = {
        {1, 0, nullptr, "the null set"},
        {1, 1, nullptr, "all real x except x = -4"},
        {2, 0, nullptr, "all real x except x = -4"},
        {2, 1, nullptr, "the null set"},
        {5, 0, nullptr, "the null set"},
        {6, 0, nullptr, "all real x except x = -4"},
        {3, 0, "all real x except x = -4", "the null set"},
        {3, 1, "the null set", "all real x except x = -4"},
        {4, 0, "the null set", "all real x except x = -4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.form) + " " + std::to_string(row.swap));
        // Roots -4 and -4 make the quadratic a square, so each two-root form's answer is either
        // the null set or all x except -4, chosen by form and swap.
        Construct({.roots = {-4, -4, 1}, .form = row.form, .swap = row.swap, .d1 = 3, .d2 = 1,
                   .picks = {4, 6, 9}});
        // The key is always choice 5 here, the slot of candidates 9 and 10.
        EXPECT_EQ(gen.correctIndex, 5);
        EXPECT_EQ(Shown(5), row.fifth);
        EXPECT_EQ(Shown(4), row.fourth ? row.fourth : ShownChoice(gen.candidateText[6]));
        // The second endpoint is the root moved by d1; the third 3 x 4 + 1 x 1.
        EXPECT_EQ(gen.extraEndpoint, 13);
        // Choice 1 carries the d1-moved interval "-4 < x < -1" unless the flip count is 1.
        EXPECT_EQ(gen.choiceTexts[1].find("-4 < x < -1") == std::string::npos,
                  gen.flipCount == 1);
        EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    }
}

TEST_F(Modpr13Test, InequalityTextsAtTheEdges)
{
    struct Row {
        Draws draws;
        std::string inequality;
    };
    const Row rows[] = {
        // a = 1: no digit and no blank; b = -1 or 1: the x term alone.
        {{.roots = {1, 0, 0}, .form = 5, .a = 1, .kept = 2}, "1 / (x" + kSq + "-x) < 0"},
        {{.roots = {-1, 0, 0}, .form = 6, .a = 1, .kept = 3}, "-1 / (x" + kSq + "+x) < 0"},
        // -(0) when nothing moves across.
        {{.roots = {3, 0, 0}, .form = 1, .a = 1, .kept = 2}, "x" + kSq + "-3x < -(0)"},
        {{.roots = {0, 0, 0}, .form = 1, .a = 3, .kept = 1}, " 3x" + kSq + " < -(0)"},
        // No x term: the constant moves alone.
        {{.roots = {3, -3, 0}, .form = 1, .a = 2, .kept = 1}, " 2x" + kSq + " < -(-18)"},
        {{.roots = {3, -3, 0}, .form = 2, .a = 2, .kept = 1}, "-( 2x" + kSq + ") < -18"},
        // The moved terms keep their signs after the first.
        {{.roots = {-1, -5, 0}, .form = 2, .a = 1, .kept = 2}, "-(x" + kSq + "+6x) < 5"},
        {{.roots = {-1, -5, 0}, .form = 1, .a = 3, .kept = 1}, " 3x" + kSq + " < -(18x+15)"},
        {{.roots = {-1, -5, 0}, .form = 2, .a = 3, .kept = 2, .swap = 1},
         "-( 3x" + kSq + "+18x) > 15"},
        // A root of 0 gives (x+0); two blanks before the 0 of forms 3 and 4.
        {{.roots = {0, 5, 0}, .form = 3, .swap = 1}, "(x+0) / (x-5) >  0"},
        {{.roots = {-7, 9, 0}, .form = 8}, "-(x+7)" + kDot + "(x-9) / (x+0) < 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.inequality);
        // Construct also asserts that these edge draws leave no values behind.
        Construct(row.draws);
        EXPECT_EQ(gen.termText[7], row.inequality);
    }
}

TEST_F(Modpr13Test, NonStrictSignsAreDrawnButNeverShown)
{
    // Coin 1 with form 1 draws the non-strict pair, and both the inequality and the choices are
    // written with its sign bytes.
    Construct({.roots = {3, -2, 1}, .form = 1, .kept = 3, .coin = 1});
    EXPECT_EQ(gen.signPair, 2);
    EXPECT_EQ(gen.termText[7], " 2x" + kSq + "-2x-12 \x84 -(0)");
    EXPECT_EQ(gen.choiceTexts[1], "-2 \x84 x \x84  3");
    // CheckChoices replaces any problem with signPair 2, which is why the student never sees these
    // signs.
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    Construct({.roots = {3, -2, 1}, .form = 2, .kept = 3, .swap = 1, .coin = 1});
    // With swap 1 the other sign of the pair is used, and the right side of form 2 is a bare 0.
    EXPECT_EQ(gen.termText[7], "-( 2x" + kSq + "-2x-12) \x83 0");
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    // Only forms 1 and 2 can draw the pair.
    for (int form = 3; form <= 8; ++form) {
        // Forms 3 to 8 ignore the coin and stay strict.
        Construct({.roots = {3, -2, 1}, .form = form, .coin = 1});
        EXPECT_EQ(gen.signPair, 1) << form;
        EXPECT_EQ(gen.CheckChoices(), std::nullopt) << form;
    }
}

TEST_F(Modpr13Test, EqualTextsAreDrawnAgain)
{
    // Roots 3 and -3: candidate 5 is -3 < x < 3 too.
    Construct({.roots = {3, -3, 0}, .form = 3, .picks = {5, 7, 10}});
    EXPECT_EQ(gen.choiceTexts[3], gen.choiceTexts[1]);
    // The first repair round draws candidate 5 again and still collides, so a second round is
    // needed.
    ScriptPicks(random, {5, 4, 9}); // again
    ScriptPicks(random, {4, 7, 10});
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    EXPECT_TRUE(random.values.empty());
    // repairRounds counts both rounds and is kept across calls.
    EXPECT_EQ(gen.repairRounds, 2);
    EXPECT_EQ(Shown(3), "x > -3");
    // A retry finds nothing to mend and draws nothing.
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    EXPECT_EQ(gen.repairRounds, 2);
}

TEST_F(Modpr13Test, TheSameSetInOtherWordsDrawsANewProblem)
{
    // "x < -3, x < 3" and "x < 3".
    Construct({.roots = {3, -3, 0}, .form = 3, .picks = {6, 3, 9}});
    // The texts differ but name one set. No repair draw can tell them apart, so the problem is
    // replaced at once.
    EXPECT_NE(gen.choiceTexts[3], gen.choiceTexts[4]);
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    EXPECT_TRUE(random.values.empty());
    // Equal texts among wrong choices only: also in words that differ by blanks alone.
    MODPR13::SolutionSet a = MODPR13::SolutionSet::Below(-3, false).Or(
        MODPR13::SolutionSet::Below(3, false));
    EXPECT_TRUE(MODPR13::SameSet(a, MODPR13::SolutionSet::Below(3, false)));
    // The flag changes the set, so the endpoint counts in the comparison.
    EXPECT_FALSE(MODPR13::SameSet(a, MODPR13::SolutionSet::Below(3, true)));
    // An interval from 2 to 2 is empty, the same set as Nothing.
    EXPECT_TRUE(MODPR13::SameSet(MODPR13::SolutionSet::Between(2, 2, false),
                                 MODPR13::SolutionSet::Nothing()));
    EXPECT_TRUE(MODPR13::SameSet(
        MODPR13::SolutionSet::Below(2, false).Or(MODPR13::SolutionSet::Between(2, 5, false)),
        MODPR13::SolutionSet::Below(5, false).Except(2)));
    // Removing one point makes a different set from the whole line.
    EXPECT_FALSE(MODPR13::SameSet(MODPR13::SolutionSet::Everything().Except(4),
                                  MODPR13::SolutionSet::Everything()));
}

TEST_F(Modpr13Test, RepairGivesUpAfterItsLimit)
{
    Construct({.roots = {3, -3, 0}, .form = 3, .picks = {5, 7, 10}});
    // Every round redraws the same colliding picks, so the loop queues exactly kRepairLimit
    // rounds.
    for (int round = 1; round <= MODPR13::Generator::kRepairLimit; ++round)
        ScriptPicks(random, {5, 7, 10});
    // After the limit CheckChoices gives up and asks for a new problem instead of accepting equal
    // texts.
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
    EXPECT_TRUE(random.values.empty());
}

// Every problem the draws can make (three-root forms with roots from -4 to 4) has distractor
// draws that repair equal texts, half of them at least, and one that shows five different sets:
// the repair ends by chance quickly, and no problem is always replaced.
TEST_F(Modpr13Test, EveryProblemCanBeRepaired)
{
    Start();
    double worstShare = 1;
    long problems = 0, replaced = 0;
    // Runs every distractor combination for the current settings: thirds and fourths 3 to 8 with
    // third ≠ fourth give 30 pairs, times fifths 9 and 10, for 60 in all. That is the divisor of
    // the share.
    auto tryAll = [&] {
        gen.BuildInequality();
        gen.BuildChoices();
        int clean = 0, distinct = 0;
        for (int third = 3; third <= 8; ++third)
            for (int fourth = 3; fourth <= 8; ++fourth)
                for (int fifth = 9; fifth <= 10; ++fifth) {
                    if (third == fourth)
                        continue;
                    gen.SetDistractors(third, fourth, fifth);
                    gen.AnswerStep();
                    bool equalTexts = false;
                    for (size_t i = 1; i <= 5; ++i)
                        for (size_t j = i + 1; j <= 5; ++j)
                            equalTexts = equalTexts || gen.choiceTexts[i] == gen.choiceTexts[j];
                    if (!equalTexts) {
                        ++clean;
                        distinct += AllSetsDiffer();
                    }
                }
        // A problem with no combination free of equal texts would exhaust the repair limit every
        // time.
        ASSERT_GT(clean, 0);
        worstShare = std::min(worstShare, clean / 60.0);
        ++problems;
        // A problem whose clean combinations never show five different sets would always end in a
        // new problem.
        replaced += distinct == 0;
    };
    // The coin, coefficient and kept count are fixed because they do not change which candidates
    // collide.
    gen.pairCoin = 0;
    gen.leadCoef = 2;
    gen.keptTerms = 1;
    // Two-root roots span -9 to 9, the magnitudes below 10 that the draws allow with either sign.
    for (int r1 = -9; r1 <= 9; ++r1)
        for (int r2 = -9; r2 <= 9; ++r2)
            // Forms 3 and 4 differ from 1 and 2 only with equal roots.
            for (int form = 1; form <= (r1 == r2 ? 4 : 2); ++form)
                for (int d1 = 1; d1 <= 3; ++d1)
                    for (int d2 = 1; d2 <= 3; ++d2)
                        if (d1 != d2) {
                            // Slot 0 is unused and slot 3 stays 0 for the two-root forms.
                            gen.root = {0, r1, r2, 0};
                            gen.form = form;
                            gen.swapSigns = 0;
                            gen.d1 = d1;
                            gen.d2 = d2;
                            tryAll();
                        }
    for (int r1 = -4; r1 <= 4; ++r1)
        for (int r2 = -4; r2 <= 4; ++r2)
            for (int r3 = -4; r3 <= 4; ++r3)
                for (int form : {7, 8})
                    for (int swap : {0, 1}) {
                        gen.root = {0, r1, r2, r3};
                        gen.form = form;
                        gen.swapSigns = swap;
                        tryAll();
                    }
    // The limit of repair rounds is out of reach: (1 - share)^limit is below 1e-15.
    EXPECT_GE(worstShare, 0.5);
    EXPECT_EQ(replaced, 0) << problems;
}

TEST(Modpr13Choices, TheBoxesShowTidiedTexts)
{
    // Leading blanks are dropped and doubled blanks collapse to one.
    EXPECT_EQ(ShownChoice(" x < -2,  x >  3"), "x < -2, x > 3");
    EXPECT_EQ(ShownChoice(" 2 < x <  3"), "2 < x < 3");
    // A blank is put between "=" and a following minus.
    EXPECT_EQ(ShownChoice(" x =-3"), "x = -3");
    EXPECT_EQ(ShownChoice("all real x except x =-3"), "all real x except x = -3");
    // "<>-4" keeps its form, so only "=" gets the added blank.
    EXPECT_EQ(ShownChoice(" x <  1 and x <>-4"), "x < 1 and x <>-4");
    EXPECT_EQ(ShownChoice(" all real x"), "all real x");
    EXPECT_EQ(ShownChoice("the null set"), "the null set");
}

TEST(Modpr13Explanation, PageHoldsTheGlyphCodes)
{
    const auto& page = MODPR13::Generator::kExplanationPage;
    EXPECT_EQ(page[4].kind, generators::PageLine::Kind::SuperscriptMarkup);
    // The page keeps the raw squared-glyph byte, and the markup kind marks the line for
    // superscript rendering.
    EXPECT_EQ(page[4].text, "   x\x91-3x+2 < 0");
    EXPECT_EQ(page[6].text, "   (x-2) \xF8 (x-1) < 0");
    EXPECT_EQ(page[8].kind, generators::PageLine::Kind::Markup);
    EXPECT_EQ(page[28].text, "   (x-1) \xF8 (x-1) > 0");
}

// ---- The whole problem, as the shell runs it ----

class Modpr13FlowTest : public GeneratorFlowTest {
protected:
    static std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
};

TEST_F(Modpr13FlowTest, WorkedExampleAnsweredRetriedAndExplained)
{
    // Picks {3, 6, 10} make choice 3 "x < 2", choice 4 "x < -2, x < 3" and choice 5 "all real x
    // except x = 3". The key "-2 < x < 3" is choice 1.
    ScriptProblem(random, {.roots = {3, -2, 1}, .form = 1, .kept = 1, .picks = {3, 6, 10}});
    // The fourth box takes the remaining choice 2, and box E keeps choice 5, as in both flow
    // tests.
    Distinct(random, {3, 1, 4}, 4); // boxes A-D show choices 3, 1, 4, 2
    Lines statement, explanation;
    std::array<std::string, 6> boxes;
    std::vector<display::FeedbackState::Verdict> verdicts;
    QFont boxFontE;
    QPointF boxTextE;
    student.then([&](QWidget*) {
        statement = window->LessonLines();
        boxes = Boxes();
        boxFontE = window->answer[5]->font();
        for (const auto& call : window->answer[5]->log())
            if (call.kind == display::RecordingSurface::Call::Kind::Text)
                boxTextE = call.from;
        // Box A shows "x < 2", a wrong choice, so the first verdict is Incorrect.
        gResponse = "A";
    });
    LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 1);
    LookThenClick(
        [&] {
            // A retry must redraw neither the boxes nor the statement.
            EXPECT_EQ(Boxes(), boxes);
            EXPECT_EQ(window->LessonLines(), statement);
        },
        "B");
    LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 3);
    bool headingShown = false;
    LookThenProceed([&] {
        explanation = window->ExplanationLines();
        headingShown = HeadingPictureIs(4);
    });
    // Ends the session so that Practise returns and the remaining checks can run.
    Choose(4);
    Practise(MODPR13::DoProblem, 18);
    // Every scripted student step and every scripted draw must be consumed, or the flow took a
    // different path.
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 18", "You are given the inequality:",
                                "    2x2 < -(-2x-12)", "What is the solution set?"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "x < 2", "-2 < x < 3", "x < -2, x < 3",
                                                 "x < -2, x > 3", "all real x except x = 3"}));
    EXPECT_EQ(verdicts, (std::vector{display::FeedbackState::Verdict::Incorrect,
                                     display::FeedbackState::Verdict::Correct}));
    // Box E in the boxes' own bold Times New Roman 18, at the boxes' text position.
    EXPECT_EQ(boxFontE.pixelSize(), 24);
    EXPECT_TRUE(boxFontE.bold());
    EXPECT_EQ(boxFontE.family(), window->answer[1]->font().family());
    EXPECT_EQ(boxTextE, QPointF(50, 8));
    // The shared answer-text offset must keep the value that box E's text position relies on.
    EXPECT_EQ(gAnswerTextYOffset, -4);
    EXPECT_EQ(explanation, (Lines{"Solution sets for typical",
                                  "inequalities are given below.",
                                  "1 < x < 2 is the solution set for",
                                  "these inequalities:",
                                  "   x2-3x+2 < 0",
                                  "   -(x2-3x+2) > 0",
                                  "   (x-2) \xF8 (x-1) < 0",
                                  "   1 / (x2-3x+2) < 0",
                                  "   (x-2) / (x-1) < 0",
                                  "x < 1 and x > 2 is the solution set",
                                  "for these inequalities:",
                                  "   x2-3x+2 > 0",
                                  "   -(x2-3x+2) < 0",
                                  "   (x-2) \xF8 (x-1) > 0",
                                  "   1 / (x2-3x+2) > 0",
                                  "   (x-2) / (x-1) > 0",
                                  "x > 3 and 1 < x < 2 is the solution",
                                  "set for:",
                                  "   (x-1) \xF8 (x-2) / (x-3) > 0",
                                  "x < 1 and 2 < x < 3 is the solution",
                                  "set for:",
                                  "   (x-1) \xF8 (x-2) / (x-3) < 0",
                                  "All real x except x=1 is the solution",
                                  "set for:",
                                  "   (x-1) \xF8 (x-1) > 0"}));
    EXPECT_TRUE(headingShown);
}

TEST_F(Modpr13FlowTest, ATestProblemIsRecordedWithItsType)
{
    // With roots -4 and -4, form 1 and swap 1, the key is choice 5, "all real x except x = -4".
    ScriptProblem(random, {.roots = {-4, -4, 1}, .form = 1, .swap = 1, .picks = {4, 6, 9}});
    // Box E holds choice 5, so clicking E answers correctly.
    Distinct(random, {2, 4, 1}, 4);
    Click("E");
    // The counter is reset so that this problem is recorded in slot 1.
    gTestAnswerCount = 0;
    TestProblem(MODPR13::DoProblem, 18, 1);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "E");
    EXPECT_EQ(gTestCorrectAnswers[1], "E");
    // The type is stored as the text of the problem number given to TestProblem.
    EXPECT_EQ(gTestProblemTypes[1], "18");
    EXPECT_EQ(window->BoxText(5), "all real x except x = -4");
}

} // namespace
