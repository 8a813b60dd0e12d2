// Type 27: the draws and the roles, the choices with the candidates that act like others, box E
// by the draw and by an impossible combination, and the whole problem as the student sees it:
// statement, gallery picture, boxes, explanation, retry and test record.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/AnswerBoxes.h"
#include "generators/functions/MODPR21.h"

#include <gtest/gtest.h>

#include <algorithm>

using draws::Distinct;
using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// Single-byte characters spliced into expected texts. They carry the same bytes that the checker's
// reader treats specially, so an expected box text and the text the checker parses stay in step.
const std::string kDot = "\xF8";
const std::string kRad = "\x85";
const std::string kBar = "\xDB";

// The roles of combinations 1-12, as the operation table orders its columns: held pair,
// multiplied, asked.
struct Roles {
    // Variables are numbered 1-4 for a-d, as the letters "abcd" indexed by number less one show
    // below. In every table row, held1 is the smaller of the held pair.
    int held1, held2, multiplied, asked;
};
// Entry 0 is a placeholder so a combination number indexes the table directly. The held pairs run
// (1,4), (1,3), (1,2), (2,4), (2,3), (3,4). Each pair appears twice, with the two free variables
// swapped between multiplied and asked. For example, combination 1 holds a and d, multiplies b and
// asks for c.
constexpr std::array<Roles, 13> kRoles = {{{0, 0, 0, 0},
                                           {1, 4, 2, 3},
                                           {1, 4, 3, 2},
                                           {1, 3, 2, 4},
                                           {1, 3, 4, 2},
                                           {1, 2, 3, 4},
                                           {1, 2, 4, 3},
                                           {2, 4, 1, 3},
                                           {2, 4, 3, 1},
                                           {2, 3, 1, 4},
                                           {2, 3, 4, 1},
                                           {3, 4, 1, 2},
                                           {3, 4, 2, 1}}};

// The draws that give a combination's roles (the first pair of each held1 picks r).
void ScriptRoles(testing_support::ScriptedRandom& random, int combination, int r = 0)
{
    const Roles& roles = kRoles[static_cast<size_t>(combination)];
    // Without an explicit r, a value inside held1's range is used. The role test maps r 1-3 to
    // held1 = a, 4-5 to b and 6 to c, so held1 = a takes r = 2.
    if (r == 0)
        r = roles.held1 == 1 ? 2 : roles.held1 == 2 ? 5 : 6;
    Distinct(random, {r}, 6);
    // held2 is scripted as its distance above held1, one of 4 - held1 values. Combination 1 holds
    // a and d, so it scripts 3 out of 3.
    Distinct(random, {roles.held2 - roles.held1}, 4 - roles.held1);
    // natural is the lowest-numbered variable outside the held pair. The last draw is 1 when that
    // variable is the multiplied one and 2 when the other free variable is. Combination 3 holds a
    // and c, so natural = 2 = b, the multiplied variable, and it scripts 1; combination 4
    // multiplies d and scripts 2.
    int natural = 1;
    while (natural == roles.held1 || natural == roles.held2)
        ++natural;
    Distinct(random, {roles.multiplied == natural ? 1 : 2}, 2);
}

// One problem's draws, by what they give. Candidate 1's pair is drawn but replaced.
struct Draws {
    // Equation form 1-6, scripted out of six; form 2 is d=a·b^3/c^2, as the flow test shows.
    int form;
    int combination;
    // k runs 2-10: it is scripted as k - 1 out of nine, and the table test loops over exactly that
    // range.
    int k = 3;
    // Makes the multiplier 1/k, as the supposition "Suppose b is multiplied by 1/2." with k = 2
    // shows.
    bool reciprocal = false;
    // eDraw 0 makes box E right by the draw, as every row named that way shows; the default 4
    // leaves the table's operation among the boxes.
    int eDraw = 4;
    // Operation 1-4 is multiply, divide, subtract, add, the order of the words that build box
    // texts. Kind 1-20 indexes the generator's kind texts, and kind 1 is the multiplier itself.
    std::array<std::pair<int, int>, 5> candidates = {
        {{1, 1}, {2, 1}, {3, 12}, {4, 8}, {1, 4}}}; // (operation, kind)
};

// Draws must be scripted in the order the generator makes them: form, eDraw, k, the reciprocal
// pair, the three role draws, then all five operations before all five kinds. A value left over or
// missing shows up in Construct's empty-queue check.
void ScriptProblem(testing_support::ScriptedRandom& random, const Draws& d)
{
    Distinct(random, {d.form}, 6);
    draws::Ints(random, {d.eDraw}, 9);
    Distinct(random, {d.k - 1}, 9);
    // Two distinct values out of two whose order carries the flag: (1, 2) for a reciprocal
    // multiplier, (2, 1) for k itself.
    Distinct(random, {d.reciprocal ? 1 : 2, d.reciprocal ? 2 : 1}, 2);
    ScriptRoles(random, d.combination);
    const auto& c = d.candidates;
    // Operations and kinds are scripted as offsets from 0, out of 4 and out of 20, so the pair (3,
    // 12) is scripted as 2 and 11.
    draws::Ints(random,
                {c[0].first - 1, c[1].first - 1, c[2].first - 1, c[3].first - 1,
                 c[4].first - 1},
                4);
    draws::Ints(random,
                {c[0].second - 1, c[1].second - 1, c[2].second - 1, c[3].second - 1,
                 c[4].second - 1},
                20);
}

class Modpr21Test : public GeneratorTest<MODPR21::Generator> {
protected:
    // Starts a type 27 problem, scripts one problem's draws and constructs it. The empty queue
    // afterwards shows the generator made exactly the draws the script foresaw, also when it ends
    // in a new problem.
    Step Construct(const Draws& d)
    {
        Start(27);
        ScriptProblem(random, d);
        const Step step = gen.Construct();
        EXPECT_TRUE(random.values.empty());
        return step;
    }
    // The accepted choice texts in acceptance order. Index 0 of choiceTexts is skipped, and choice
    // 1 is the pair the problem is built on.
    Lines Choices() const
    {
        Lines texts;
        for (size_t i = 1; i <= static_cast<size_t>(gen.acceptedCount); ++i)
            texts.push_back(gen.choiceTexts[i]);
        return texts;
    }
};

// CombinationOf must invert the role table for every combination, so the role draws and the table
// share one numbering.
TEST(Modpr21Roles, TheCombinationNumberFollowsTheRoles)
{
    for (int combination = 1; combination <= 12; ++combination) {
        const Roles& r = kRoles[static_cast<size_t>(combination)];
        EXPECT_EQ(MODPR21::Generator::CombinationOf(r.held1, r.held2, r.multiplied, r.asked),
                  combination);
    }
}

// Each combination is tried with every r in its held1 range: a with r 1-3, b with r 4-5, c with r
// 6. Calling DrawRoles alone must consume exactly the three role draws.
TEST_F(Modpr21Test, EveryHeldPairAndOrderComesFromTheRoleDraws)
{
    for (int combination = 1; combination <= 12; ++combination)
        for (int r = 1; r <= 6; ++r) {
            const Roles& roles = kRoles[static_cast<size_t>(combination)];
            const int held1 = r <= 3 ? 1 : r <= 5 ? 2 : 3;
            if (held1 != roles.held1)
                continue;
            Start(27);
            ScriptRoles(random, combination, r);
            gen.DrawRoles();
            EXPECT_TRUE(random.values.empty());
            EXPECT_EQ(gen.combination, combination) << r;
            EXPECT_EQ(gen.held2, roles.held2);
            EXPECT_EQ(gen.multiplied, roles.multiplied);
            EXPECT_EQ(gen.asked, roles.asked);
        }
}

// The Part's worked example and its edge cases, draw by draw.
TEST_F(Modpr21Test, ChoicesOfTheWorkedExampleAndTheEdgeCases)
{
    struct Row {
        const char* name;
        Draws draws;
        std::string supposition; // "Suppose ..."
        Lines choices;           // in acceptance order
        // A single blank where the problem is built with a right box among A-D, "E" where box E is
        // right.
        std::string correctLetter;
    };
    // Worked example traced: in form 2 d depends on b cubed, so multiplying b by 3 needs d
    // multiplied by 3^3 = 27, the first choice. The remaining choices are the surviving candidates
    // 2-5 in the order drawn.
    const Row rows[] = {
        {"worked example: form 2, b multiplied by 3, d asked",
         {.form = 2, .combination = 3, .k = 3},
         "Suppose b is multiplied by 3.",
         {"multiply by 27", "divide by 3", "subtract log(3)", "add 3^c", "multiply by 3^(1/3)"},
         " "},
        {"forms 5 and 6 state a negative whole multiplier",
         {.form = 5,
          .combination = 9,
          .k = 7,
          .candidates = {{{1, 1}, {1, 13}, {2, 1}, {3, 1}, {4, 18}}}},
         "Suppose a is multiplied by -7.",
         {"multiply by -7", "multiply by " + kBar + "-7" + kBar, "divide by -7", "subtract -7",
          "add " + kBar + "-7" + kBar + "^3"},
         " "},
        {"a reciprocal in form 5 stays positive where an operation exists",
         {.form = 5, .combination = 12, .k = 2, .reciprocal = true,
          .candidates = {{{1, 1}, {1, 1}, {2, 3}, {3, 8}, {4, 10}}}},
         "Suppose b is multiplied by 1/2.",
         {"divide by " + kBar + "1/2" + kBar + "^3", "multiply by 1/2", "divide by 1/4",
          "subtract (1/2)^c", "add log(1/2)/log(b)"},
         " "},
        {"form 5, a and c constant, d multiplied: no operation, box E",
         {.form = 5, .combination = 4, .k = 3, .reciprocal = true,
          .candidates = {{{1, 1}, {2, 13}, {2, 4}, {3, 7}, {4, 20}}}},
         "Suppose d is multiplied by -1/3.",
         {"multiply by -1/3", "divide by " + kBar + "-1/3" + kBar, "divide by (1/3)^(1/3)",
          "subtract 1/27", "add b^{1/(-1/3)-1}"},
         "E"},
        {"form 6, b multiplied with c and d constant: no operation, box E",
         {.form = 6, .combination = 12, .k = 5, .reciprocal = true},
         "Suppose b is multiplied by -1/5.",
         {"multiply by -1/5", "divide by -1/5", "subtract log(-1/5)", "add (1/5)^c",
          "multiply by (1/5)^(1/3)"},
         "E"},
        {"form 6, combination 2, reciprocal: the right |1/k| and a kind 13 read as kind 14",
         {.form = 6, .combination = 2, .k = 4, .reciprocal = true,
          .candidates = {{{1, 1}, {1, 13}, {1, 14}, {2, 3}, {3, 1}}}},
         "Suppose c is multiplied by 1/4.",
         // The kind-14 candidate reads like the kind-13 one before it: it is left out.
         {"multiply by " + kBar + "1/4" + kBar, "multiply by " + kRad + "{" + kBar + "1/4" + kBar + "}",
          "divide by 1/16", "subtract 1/4"},
         " "},
        {"box E by the draw: the true pair shifted, the true pair itself left out",
         {.form = 2, .combination = 3, .k = 3, .eDraw = 0,
          .candidates = {{{1, 1}, {1, 7}, {2, 1}, {3, 2}, {4, 3}}}},
         "Suppose b is multiplied by 3.",
         {"divide by 3^c", "divide by 3", "subtract " + kRad + "(3)", "add 9"},
         "E"},
        {"form 3 with the multiplier 1/10",
         {.form = 3, .combination = 1, .k = 10, .reciprocal = true},
         "Suppose b is multiplied by 1/10.",
         {"divide by 1+log(1/10)/log(b)", "divide by 1/10", "subtract log(1/10)",
          "add (1/10)^c", "multiply by (1/10)^(1/3)"},
         " "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // correctIndex stays 1 in every row, including the rows where box E is right.
        ASSERT_EQ(Construct(row.draws), Step::ShowProblem);
        // The supposition is rebuilt from the drawn multiplied variable, as letter 'a' plus its
        // number less one, and from the multiplier text.
        EXPECT_EQ("Suppose " + std::string(1, static_cast<char>('a' + gen.multiplied - 1)) +
                      " is multiplied by " + gen.textK + ".",
                  row.supposition);
        EXPECT_EQ(Choices(), row.choices);
        EXPECT_EQ(gen.correctLetter, row.correctLetter);
        EXPECT_EQ(gen.correctIndex, 1);
    }
}

TEST_F(Modpr21Test, MultiplierTexts)
{
    struct Row {
        int form, k;
        bool reciprocal;
        int combination;
        // K is the stated multiplier, P its text inside products and powers, K2 and K3 the texts
        // of its square and cube. With k = 3 in form 1 they read 3, 3, 9, 27.
        std::array<std::string, 4> texts; // K, P, K2, K3
    };
    const Row rows[] = {
        {1, 3, false, 1, {"3", "3", "9", "27"}},
        {2, 10, true, 1, {"1/10", "(1/10)", "1/100", "1/1000"}},
        {5, 4, false, 1, {"-4", "(-4)", "16", "64"}},
        {6, 2, true, 2, {"1/2", "(1/2)", "1/4", "1/8"}},
        // Made negative in K only.
        {6, 2, true, 3, {"-1/2", "(1/2)", "1/4", "1/8"}},
        {5, 9, false, 7, {"-9", "(-9)", "81", "729"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.form) + " " + std::to_string(row.combination));
        // The default candidates give a shown problem for each of these draws. The assertion stops
        // a row before comparing texts of a problem that was redrawn.
        ASSERT_EQ(Construct({.form = row.form, .combination = row.combination, .k = row.k,
                             .reciprocal = row.reciprocal}),
                  Step::ShowProblem);
        EXPECT_EQ((std::array{gen.textK, gen.textP, gen.textK2, gen.textK3}), row.texts);
    }
    // The kind texts of the last one.
    const std::array<std::string, 21> kinds = {
        "",
        "-9",
        kRad + "(-9)",
        "81",
        "(-9)^(1/3)",
        "(-9)^(2/3)",
        "(-9)^(3/2)",
        "729",
        "(-9)^c",
        "(-9)^(1/c)",
        "log(-9)/log(b)",
        "b^{(-9)c-c}",
        "log(-9)",
        kBar + "-9" + kBar,
        kRad + "{" + kBar + "-9" + kBar + "}",
        "10^{(-9)d-d}",
        "10^{-(-9)d+d}",
        kBar + "-9" + kBar + "^(3/2)",
        kBar + "-9" + kBar + "^3",
        "1+log(-9)/log(b)",
        "b^{1/(-9)-1}",
    };
    EXPECT_EQ(gen.kindTexts, kinds);
}

// Candidates are compared by what they do to the equation, not by their words.
TEST_F(Modpr21Test, CandidatesThatActLikeAnotherAreLeftOut)
{
    struct Row {
        const char* name;
        Draws draws;
        Lines choices; // empty: a new problem
    };
    // In the first row, kind 14 is the root of |5|, which equals the root of 5, the true
    // operation. Candidate 2 is therefore dropped, and candidates 3-5 fill the four choices. The
    // later rows drop a wrong candidate that matches an earlier wrong one rather than the true
    // one.
    const Row rows[] = {
        {"a root of the absolute value of a positive number is the root",
         {.form = 1, .combination = 3, .k = 5,
          .candidates = {{{1, 1}, {1, 14}, {2, 2}, {3, 1}, {4, 7}}}},
         {"multiply by " + kRad + "(5)", "divide by " + kRad + "(5)", "subtract 5", "add 125"}},
        {"kind 13 reads as kind 14 after the first choice, which is the root again",
         {.form = 1, .combination = 3, .k = 5,
          .candidates = {{{1, 1}, {1, 13}, {2, 2}, {3, 1}, {4, 7}}}},
         {"multiply by " + kRad + "(5)", "divide by " + kRad + "(5)", "subtract 5", "add 125"}},
        {"divide by 10^-n is multiply by 10^n",
         {.form = 4, .combination = 4, .k = 2,
          .candidates = {{{1, 1}, {2, 16}, {2, 1}, {3, 1}, {4, 7}}}},
         {"multiply by 10^{2d-d}", "divide by 2", "subtract 2", "add 8"}},
        {"multiply by -k and by |-k| both hold where the equation squares",
         {.form = 6, .combination = 9, .k = 3,
          .candidates = {{{1, 1}, {1, 13}, {2, 1}, {3, 12}, {4, 3}}}},
         {"multiply by -3", "divide by -3", "subtract log(-3)", "add 9"}},
        {"two wrong candidates with the same effect: the cube and |k|^3",
         {.form = 1, .combination = 1, .k = 2,
          .candidates = {{{1, 1}, {1, 7}, {1, 18}, {2, 3}, {3, 1}}}},
         {"multiply by 2", "multiply by 8", "divide by 4", "subtract 2"}},
        {"two wrong candidates alike where d is large: 10^{-5d} two ways",
         {.form = 5, .combination = 5, .k = 4,
          .candidates = {{{1, 1}, {1, 15}, {2, 16}, {1, 13}, {3, 1}}}},
         {"divide by 16", "multiply by 10^{(-4)d-d}", "multiply by " + kBar + "-4" + kBar,
          "subtract -4"}},
        {"two wrong candidates alike through the absolute value: -1/3 and |-1/3|",
         {.form = 5, .combination = 4, .k = 3, .reciprocal = true,
          .candidates = {{{1, 1}, {1, 13}, {2, 4}, {3, 7}, {4, 20}}}},
         {"multiply by -1/3", "divide by (1/3)^(1/3)", "subtract 1/27", "add b^{1/(-1/3)-1}"}},
        // The same new value of the asked variable where the changed equation has none.
        {"two wrong ones alike where b falls below 0 under the root: 10^(3/2) and |10|^(3/2)",
         {.form = 1, .combination = 11, .k = 10,
          .candidates = {{{1, 1}, {3, 6}, {3, 17}, {2, 17}, {4, 1}}}},
         {"divide by 100", "subtract 10^(3/2)", "divide by " + kBar + "10" + kBar + "^(3/2)",
          "add 10"}},
        {"two wrong ones alike where 10^d leaves the range: 512 and |8|^3",
         {.form = 4, .combination = 9, .k = 8,
          .candidates = {{{1, 1}, {4, 7}, {4, 18}, {1, 14}, {3, 1}}}},
         {"add log(8)", "add 512", "multiply by " + kRad + "{" + kBar + "8" + kBar + "}",
          "subtract 8"}},
        {"two wrong ones alike where c turns negative under the log: times and over log = -1",
         {.form = 4, .combination = 1, .k = 10, .reciprocal = true,
          .candidates = {{{1, 1}, {1, 12}, {2, 12}, {1, 5}, {3, 1}}}},
         {"multiply by 1/10", "multiply by log(1/10)", "multiply by (1/10)^(2/3)",
          "subtract 1/10"}},
        {"two wrong ones alike leave three choices: a new problem",
         {.form = 4, .combination = 4, .k = 2,
          .candidates = {{{1, 1}, {2, 16}, {1, 16}, {2, 15}, {4, 12}}}},
         {}},
        {"box E by the draw: a candidate with the true pair's effect is left out",
         {.form = 2, .combination = 3, .k = 3, .eDraw = 0,
          .candidates = {{{1, 1}, {1, 18}, {2, 1}, {3, 2}, {4, 3}}}},
         {"divide by 3^c", "divide by 3", "subtract " + kRad + "(3)", "add 9"}},
        {"box E by the draw where the shifted pair does what the true one does: a new problem",
         {.form = 4, .combination = 4, .k = 2, .eDraw = 0},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Step step = Construct(row.draws);
        if (row.choices.empty()) {
            // For a problem that was rejected, the message prints whatever was accepted, to show
            // which candidates survived.
            EXPECT_EQ(step, Step::NewProblem) << ::testing::PrintToString(Choices());
            continue;
        }
        ASSERT_EQ(step, Step::ShowProblem);
        EXPECT_EQ(Choices(), row.choices);
        // What is shown: only choice 1 keeps the equality, and only when box E is not right.
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_EQ(gen.choiceEffect[i].KeepsEquality(), i == 1 && gen.correctLetter != "E")
                << i;
    }
}

// Form 3 rejects combination 5, so the roles are drawn twice and the second draw, combination 6,
// is kept. This is why the table test skips that pair.
TEST_F(Modpr21Test, FormThreeNeverAsksAboutDWhenCIsMultiplied)
{
    Start(27);
    // Scripted by hand: form 3, eDraw 2, k = 5 through the value 4, and k itself rather than its
    // reciprocal.
    Distinct(random, {3}, 6);
    draws::Ints(random, {2}, 9);
    Distinct(random, {4}, 9);
    Distinct(random, {2, 1}, 2);
    ScriptRoles(random, 5); // a, b constant, c multiplied, d asked
    ScriptRoles(random, 6); // drawn again
    // Operations 1-4 then 1, and kinds 1, 1, 12, 8, 4, as offsets from 0.
    draws::Ints(random, {0, 1, 2, 3, 0}, 4);
    draws::Ints(random, {0, 0, 11, 7, 3}, 20);
    ASSERT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.combination, 6);
    // Choice 1 is the table's operation for c asked when d is multiplied by 5.
    EXPECT_EQ(gen.choiceTexts[1], "subtract log5/log(b)");
}

// A candidate that acts like an accepted one is dropped before counting. A problem left with fewer
// than four choices is rejected as a whole.
TEST_F(Modpr21Test, FewerThanFourChoicesDrawANewProblem)
{
    // Candidates 2-5 all (multiply, 1), the same as one another.
    EXPECT_EQ(Construct({.form = 1, .combination = 3, .k = 4,
                         .candidates = {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 3}}}}),
              Step::NewProblem);
    // Candidate 2 equals the true pair.
    EXPECT_EQ(Construct({.form = 1, .combination = 1, .k = 4,
                         .candidates = {{{1, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}}}),
              Step::ShowProblem);
    // Candidate 2 repeats the true pair and is dropped, while candidates 3-5 each differ, so
    // exactly four choices are accepted.
    EXPECT_EQ(gen.acceptedCount, 4);
}

// Every form, combination and multiplier: the table's operation keeps the equality, and in
// the impossible combinations no operation and kind does. The independent check of the shown
// problem agrees with the generator on every pair.
TEST_F(Modpr21Test, TheTableAgreesWithTheIndependentCheck)
{
    // Word order matches the operation numbers 1-4 used by the candidates.
    const std::array<std::string, 5> words = {"", "multiply by ", "divide by ", "subtract ",
                                              "add "};
    // Counts the constructed problems that the generator calls impossible.
    int impossible = 0;
    for (int form = 1; form <= 6; ++form)
        for (int combination = 1; combination <= 12; ++combination) {
            // Form 3 never shows combination 5, as the redraw test establishes.
            if (form == 3 && combination == 5)
                continue;
            for (int k = 2; k <= 10; ++k)
                for (bool reciprocal : {false, true}) {
                    // The independent check reads the shown problems of two multipliers (10
                    // has a whole logarithm); the generator's own verdicts cover all of them.
                    const bool checked = k == (reciprocal ? 3 : 10);
                    SCOPED_TRACE("form " + std::to_string(form) + " combination " +
                                 std::to_string(combination) + " k " + std::to_string(k) +
                                 (reciprocal ? " reciprocal" : ""));
                    // A seen problem needs four choices: find candidate draws that give them.
                    ASSERT_EQ(Construct({.form = form,
                                         .combination = combination,
                                         .k = k,
                                         .reciprocal = reciprocal,
                                         .candidates = {{{1, 1}, {2, 9}, {3, 9}, {4, 9},
                                                         {1, 9}}}}),
                              Step::ShowProblem);
                    impossible += gen.Impossible();
                    const int shownRight = gen.Impossible() ? 0 : 1;
                    // Choice 1 keeps the equality exactly when the problem is possible.
                    EXPECT_EQ(gen.choiceEffect[1].KeepsEquality(), shownRight == 1);
                    generators::ShownProblem shown;
                    shown.type = 27;
                    shown.choiceCount = 5;
                    const char* letters = "abcd";
                    // The statement as the student sees it, with the question on one line. The
                    // checker finds the equation after "Consider the following equation:", the
                    // supposition as the line starting "Suppose ", and the roles between the
                    // question's fixed phrases.
                    shown.lesson = {
                        "PROBLEM TYPE 27", "Consider the following equation:",
                        "   " + MODPR21::Generator::kEquationTexts[static_cast<size_t>(form)],
                        "Suppose " + std::string(1, letters[gen.multiplied - 1]) +
                            " is multiplied by " + gen.textK + ".",
                        "If " + std::string(1, letters[gen.held1 - 1]) + " and " +
                            std::string(1, letters[gen.held2 - 1]) +
                            " are to remain constant, what must be done to " +
                            std::string(1, letters[gen.asked - 1]) +
                            " in order to maintain an equality?"};
                    // Boxes B-D stay fixed at operations by 1001, while box A takes each of the 80
                    // operation-kind pairs in turn.
                    shown.boxes = {"", "", "add 1001", "subtract 1001", "multiply by 1001",
                                   "None of the above"};
                    for (int operation = 1; operation <= 4; ++operation)
                        for (int kind = 1; kind <= 20; ++kind) {
                            // The generator's own verdict for the pair. In the checked
                            // multipliers, the checker must reach the same verdict from the text
                            // alone.
                            const bool keeps = gen.EffectOf(operation, kind).KeepsEquality();
                            if (gen.Impossible()) {
                                EXPECT_FALSE(keeps) << operation << " " << kind;
                            }
                            if (!checked)
                                continue;
                            shown.boxes[1] = words[static_cast<size_t>(operation)] +
                                             gen.kindTexts[static_cast<size_t>(kind)];
                            // Box A is marked when the pair keeps the equality, box E otherwise.
                            shown.correctLetter = keeps ? "A" : "E";
                            EXPECT_EQ(checkers::Check(shown), "")
                                << operation << " " << kind << " " << shown.boxes[1];
                        }
                }
        }
    // Over 71 form-combination pairs with 18 multipliers each, 1278 problems, exactly 7 · 9 · 2 =
    // 126 are impossible.
    EXPECT_EQ(impossible, 7 * 9 * 2);
}

// ---- The whole problem, as the shell runs it ----

class Modpr21FlowTest : public SeenProblemFlowTest {
protected:
    // Padding for the centred heading of the statement.
    static std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

    // Pictures are captured when the problem is read, and separately when the explanation is read,
    // so the test can tell which screen shows the note.
    void ReadProblem() override
    {
        SeenProblemFlowTest::ReadProblem();
        pictures = generators::ShownPictures();
    }
    void ReadExplanation() override
    {
        SeenProblemFlowTest::ReadExplanation();
        explanationPictures = generators::ShownPictures();
    }

    std::vector<generators::ShownPicture> pictures;
    std::vector<generators::ShownPicture> explanationPictures;
};

TEST_F(Modpr21FlowTest, WorkedExampleStatedAnsweredAndExplained)
{
    ScriptProblem(random, {.form = 2, .combination = 3, .k = 3});
    Distinct(random, {3, 1, 4}, 4); // boxes A-D show choices 3, 1, 4, 2
    // Under this shuffle, choice 1, the multiply by 27, lands in box B, so answering B counts as
    // correct.
    AnswerAndExplain("B");
    Practise(MODPR21::DoProblem, 27);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 27", "Consider the following equation:",
                                "   d=a" + kDot + "b^3/c^2", "Suppose b is multiplied by 3.",
                                "If a and c are to remain constant,",
                                "what must be done to d in order to", "maintain an equality?"}));
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "subtract log(3)", "multiply by 27",
                                                 "add 3^c", "divide by 3", "None of the above"}));
    EXPECT_EQ(gProblemsCorrect, 1);
    // The note on exponents above the statement, with its border, at row 3.8, column 3.5.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].box, "picGalleryImage1");
    EXPECT_EQ(pictures[0].gallery, 27);
    EXPECT_EQ(pictures[0].place.topLeft(), QPoint(72, 50));
    EXPECT_TRUE(explanationPictures.empty()) << "the explanation does not show the note";

    // The explanation repeats the statement without its heading, then names the operation. It then
    // shows the equation with each changed variable wrapped: d as d·(27) and b as b·(3).
    EXPECT_EQ(explanation, (Lines{"Consider the following equation:",
                                  "   d=a" + kDot + "b^3/c^2",
                                  "Suppose b is multiplied by 3.",
                                  "If a and c are to remain constant,",
                                  "what must be done to d in order to",
                                  "maintain an equality?",
                                  "We must multiply by 27 to give us",
                                  "d" + kDot + "(27) = a" + kDot + "(b" + kDot + "(3))^3/(c)^2",
                                  "which will maintain an equality."}));
}

TEST_F(Modpr21FlowTest, TheAnswerBoxesAndTheirTexts)
{
    ScriptProblem(random, {.form = 6, .combination = 5, .k = 6,
                           .candidates = {{{1, 1}, {1, 13}, {1, 2}, {2, 17}, {4, 19}}}});
    // Shuffle values for boxes A-C, scripted the same way as in the worked example.
    Distinct(random, {1, 2, 3}, 4);
    Click("A");
    Choose(4);
    Practise(MODPR21::DoProblem, 27);
    // The kind-13 distractor reads as kind 14 only for a positive multiplier.
    EXPECT_EQ(Boxes(), (std::array<std::string, 6>{
                           "", "divide by " + kRad + "{" + kBar + "-6" + kBar + "}",
                           "multiply by " + kBar + "-6" + kBar,
                           "multiply by " + kRad + "(-6)",
                           "divide by " + kBar + "-6" + kBar + "^(3/2)", "None of the above"}));
    EXPECT_EQ(gChoiceCount, 5);
    EXPECT_EQ(gAnswerTextYOffset, 0);
    // One column of boxes from row 15.8, 35 columns wide, 37 pixels high, 10 apart.
    const auto& model = display::problemWindow();
    EXPECT_EQ(model.picAnswer[1].place.width(), 35 * 16 * 15.0);
    EXPECT_EQ(model.picAnswer[2].place.top() - model.picAnswer[1].place.top(), 47 * 15.0);
    EXPECT_EQ(model.picAnswer[5].place.left(), model.picAnswer[1].place.left());
    // Texts at 55 pixels from the left, 2 from the top; box E's at 3 in bold Times New Roman.
    using Call = display::RecordingSurface::Call;
    // Returns where the box's first text call starts, or (-1, -1) when the box drew no text, so a
    // missing text fails the comparison.
    auto firstText = [this](int box) {
        for (const Call& c : window->answer[static_cast<size_t>(box)]->log())
            if (c.kind == Call::Kind::Text)
                return c.from;
        return QPointF(-1, -1);
    };
    EXPECT_EQ(firstText(1), QPointF(55, 2));
    EXPECT_EQ(firstText(5), QPointF(55, 3));
}

TEST_F(Modpr21FlowTest, ImpossibleCombinationsExplainWhy)
{
    struct Row {
        Draws draws;
        std::string supposition;
        Lines sentence; // after the rule under the statement
    };
    const Row rows[] = {
        {{.form = 5, .combination = 4, .k = 3, .reciprocal = true,
          .candidates = {{{1, 1}, {2, 13}, {2, 4}, {3, 7}, {4, 20}}}},
         "Suppose d is multiplied by -1/3.",
         {"Because of the absolute value, it is", "not always possible to multiply d and",
          "then adjust b to maintain an", "equality."}},
        {{.form = 6, .combination = 1, .k = 8},
         "Suppose b is multiplied by -8.",
         {"Because of the absolute value, and", "squared terms, it is not always",
          "possible to multiply b and then", "adjust c to maintain an equality."}},
    };
    // gProblemsCorrect accumulates across rows, so each row's answer E must add one.
    int correct = 0;
    for (const Row& row : rows) {
        ScriptProblem(random, row.draws);
        Distinct(random, {1, 2, 3}, 4);
        AnswerAndExplain("E");
        Practise(MODPR21::DoProblem, 27);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_EQ(gProblemsCorrect, ++correct);
        EXPECT_EQ(statement.at(3), row.supposition);
        // The statement again (six lines), then the sentence and nothing else.
        ASSERT_EQ(explanation.size(), 10u);
        EXPECT_EQ(explanation[2], row.supposition);
        // Entries 0-5 are the statement without its heading, and the sentence follows directly;
        // the size check above leaves room for nothing else.
        EXPECT_EQ(Lines(explanation.begin() + 6, explanation.end()), row.sentence);
    }
}

TEST_F(Modpr21FlowTest, BoxERightByTheDrawExplainsTheTrueOperation)
{
    // With eDraw 0, box E is right: the shown boxes hold the shifted pair divide by 3^c and three
    // others, and none of them is multiply by 27.
    ScriptProblem(random, {.form = 2, .combination = 3, .k = 3, .eDraw = 0,
                           .candidates = {{{1, 1}, {1, 7}, {2, 1}, {3, 2}, {4, 3}}}});
    Distinct(random, {4, 3, 2}, 4);
    AnswerAndExplain("E");
    Practise(MODPR21::DoProblem, 27);
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "add 9", "subtract " + kRad + "(3)",
                                                 "divide by 3", "divide by 3^c",
                                                 "None of the above"}));
    EXPECT_EQ(gProblemsCorrect, 1);
    // Even so, the explanation closes with the true operation and its changed equation, the same
    // three lines as in the worked example.
    EXPECT_EQ(Lines(explanation.end() - 3, explanation.end()),
              (Lines{"We must multiply by 27 to give us",
                     "d" + kDot + "(27) = a" + kDot + "(b" + kDot + "(3))^3/(c)^2",
                     "which will maintain an equality."}));
}

// With 1/10 the changed equation of form 3 has a right side of 39 characters and no blank:
// it is broken at the width.
TEST_F(Modpr21FlowTest, AChangedEquationLongerThanTheWidthIsBroken)
{
    // Form 3 with combination 1 and 1/10: the operation is divide by 1+log(1/10)/log(b), and its
    // changed right side has no blank to break at.
    ScriptProblem(random, {.form = 3, .combination = 1, .k = 10, .reciprocal = true});
    Distinct(random, {1, 2, 3}, 4);
    AnswerAndExplain("A");
    Practise(MODPR21::DoProblem, 27);
    EXPECT_TRUE(student.steps.empty());
    const std::string changed = "d = a/{(b" + kDot + "(1/10))^(c/(1+log(1/10)/log(b)))}";
    const auto at = std::find(explanation.begin(), explanation.end(),
                              "We must divide by 1+log(1/10)/log(b)");
    ASSERT_NE(at, explanation.end());
    EXPECT_EQ(*(at + 1), "to give us");
    EXPECT_EQ(*(at + 2), "d =");
    // The right side without its leading "d = " is split with nothing between the pieces. The
    // first piece fills the 37-character width exactly, and the second carries the rest.
    EXPECT_EQ(*(at + 3) + *(at + 4), changed.substr(4));
    EXPECT_EQ((at + 3)->size(), 37u);
    EXPECT_EQ(*(at + 5), "which will maintain an equality.");
    // No explanation line may exceed that width.
    for (const std::string& line : explanation)
        EXPECT_LE(line.size(), 37u) << line;
}

TEST_F(Modpr21FlowTest, RetryKeepsTheBoxesAndATestRecordsType27)
{
    // Form 5 with combination 11 multiplies a by -4; box E is right, so the first answer A is
    // wrong.
    ScriptProblem(random, {.form = 5, .combination = 11, .k = 4});
    Distinct(random, {2, 4, 1}, 4);
    std::array<std::string, 6> first;
    Lines firstStatement;
    // The first attempt records what was shown. The retry must see the same boxes, statement and
    // single picture.
    student.then([&](QWidget*) {
        first = Boxes();
        firstStatement = window->LessonLines();
        gResponse = "A";
    });
    Choose(1);
    student.then([&](QWidget*) {
        EXPECT_EQ(Boxes(), first);
        EXPECT_EQ(window->LessonLines(), firstStatement);
        EXPECT_EQ(generators::ShownPictures().size(), 1u);
        gResponse = "E";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Correct);
        },
        4);
    Practise(MODPR21::DoProblem, 27);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(firstStatement.at(3), "Suppose a is multiplied by -4.");
    // A correct retry after a wrong first answer counts as one attempt and adds nothing to the
    // correct count.
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);

    // In a test: one problem, recorded with the type's digits.
    ScriptProblem(random, {.form = 2, .combination = 3, .k = 3});
    // The worked example's draws again, so B is right. Answering D is recorded as given, with B as
    // the correct answer and "27" as the type.
    Distinct(random, {3, 1, 4}, 4);
    Click("D");
    gTestAnswerCount = 0;
    // The test problem's number, 5, appears in the heading.
    TestProblem(MODPR21::DoProblem, 27, 5);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "D");
    EXPECT_EQ(gTestCorrectAnswers[1], "B");
    EXPECT_EQ(gTestProblemTypes[1], "27");
    EXPECT_EQ(window->LessonLines().at(0), std::string(7, ' ') + "TEST PROBLEM NUMBER 5");
}

// Problems once shown with two wrong boxes that do the same (as dump-problems draws them): the
// independent check now finds four different changes in boxes A-D.
TEST_F(Modpr21FlowTest, NoTwoBoxesDoTheSame)
{
    // Each seed restarts the random source with its draw count reset, so the captured problem is
    // the one that seed produces. The joined box texts identify the problem in a failure.
    for (std::uint32_t seed : {234u, 339u, 14487u, 46761u, 65293u}) {
        random.seed(seed);
        random.draws = 0;
        const auto shown = generators::CaptureTestProblem(MODPR21::DoProblem, 27, *window);
        std::string boxes;
        for (const std::string& box : shown.boxes)
            boxes += box + " | ";
        EXPECT_EQ(checkers::Check(shown), "") << "seed " << seed << ": " << boxes;
    }
}

TEST_F(Modpr21FlowTest, ServesOnlyType27)
{
    // Any type but 27 ends the program with an internal-error message.
    EXPECT_THROW(Practise(MODPR21::DoProblem, 26), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

// The independent check finds two boxes that give the asked variable the same new value, also
// where the changed equation has no value at the samples (as these problems were once shown).
TEST(Modpr21Checker, FindsTwoBoxesThatDoTheSame)
{
    struct Row {
        const char* name;
        std::string equation, supposition, question;
        std::array<std::string, 4> boxes;
        std::string correct;
    };
    // In the first row, subtract 10^(3/2) and subtract |10|^(3/2) give b exactly the same new
    // value. At the sample b = 13, that value is below 0, so the root has no value and only the
    // asked values show the boxes alike. In the third row, log(1/10) = -1 makes multiplying and
    // dividing by it alike. In the last row, |8|^3 = 512.
    const Row rows[] = {
        {"b below 0 under the root", "d=a" + kDot + kRad + "(b/c)",
         "Suppose a is multiplied by 10.", "If c and d are to remain constant, what must be done "
         "to b in order to maintain an equality?",
         {"subtract 10^(3/2)", "subtract " + kBar + "10" + kBar + "^(3/2)",
          "divide by " + kBar + "10" + kBar + "^(3/2)", "divide by 100"},
         "D"},
        {"c below 0 under the log", "d=log(ab/c)", "Suppose b is multiplied by 6.",
         "If a and d are to remain constant, what must be done to c in order to maintain an "
         "equality?",
         {"divide by " + kRad + "(6)", "add 10^{-6d+d}", "subtract " + kRad + "(6)",
          "subtract " + kRad + "{" + kBar + "6" + kBar + "}"},
         "E"},
        {"a multiplier whose log is -1", "d=log(ab/c)", "Suppose b is multiplied by 1/10.",
         "If a and d are to remain constant, what must be done to c in order to maintain an "
         "equality?",
         {"multiply by log(1/10)", "multiply by 1/10", "divide by log(1/10)",
          "multiply by (1/10)^(2/3)"},
         "B"},
        {"d far out of range", "d=log(ab/c)", "Suppose a is multiplied by 8.",
         "If b and c are to remain constant, what must be done to d in order to maintain an "
         "equality?",
         {"multiply by " + kRad + "{" + kBar + "8" + kBar + "}", "add log(8)", "add 512",
          "add " + kBar + "8" + kBar + "^3"},
         "B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        generators::ShownProblem shown;
        shown.type = 27;
        shown.choiceCount = 5;
        // The heading differs from practice. The checker takes the equation from the line after
        // "Consider the following equation:" and the supposition from the line starting "Suppose
        // ".
        shown.lesson = {"TEST PROBLEM NUMBER 1", "Consider the following equation:",
                        "   " + row.equation, row.supposition, row.question};
        shown.boxes = {"", row.boxes[0], row.boxes[1], row.boxes[2], row.boxes[3],
                       "None of the above"};
        shown.correctLetter = row.correct;
        const std::string failure = checkers::Check(shown);
        // The failure must be the alike-boxes message, not some other verdict.
        EXPECT_NE(failure.find("change the equation alike"), std::string::npos) << failure;
    }
}

} // namespace
