// Types 16 and 17: the statement and the choices of every degree and question, the signs of the
// qualitative statements, and whole problems as the student meets them.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "ProblemCheckers.h"
#include "GeneratorFixture.h"
#include "display/AnswerBoxes.h"
#include "generators/polynomials/MODPR26.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Lines = std::vector<std::string>;
using Boxes5 = std::array<std::string, 6>;

namespace {

// The draws of one problem, as the Part names them.
struct Draws {
    int degree = 3;
    int question = 1;                           // type 16: 1-6; type 17: the statement 1-5
    std::array<int, 5> coefs = {2, 3, 4, 5, 3}; // a to e, 1-5
    int noneDraw = 1;                           // 0: "None of the above" is right
    std::array<int, 5> roots = {3, 5, 2, 1, 1};
};

void Script(testing_support::ScriptedRandom& random, int type, const Draws& d)
{
    Distinct(random, {d.degree - 1}, 3);
    Distinct(random, {d.question}, type == 16 ? 6 : 5);
    const auto& c = d.coefs;
    Ints(random, {c[0] - 1, c[1] - 1, c[2] - 1, c[3] - 1, c[4] - 1}, 5);
    Ints(random, {d.noneDraw, 0, 0, 0, 0}, 8);
    const auto& r = d.roots;
    Ints(random, {r[0] - 1, r[1] - 1, r[2] - 1, r[3] - 1, r[4] - 1}, 5);
}

const Boxes5 kStatementBoxes = {"",
                                " P(x) is positive for large positive x.",
                                " P(x) is positive at x = 0.",
                                " The sum of the roots of P(x) is negative.",
                                " All of the above are true.",
                                " None of the above are correct."};

const Lines kExplanation = {
    "Consider the polynomial:",
    "P(x) = a + bx + c(x2) + d(x3) + e(x4)",
    "P(x) at large x is approximately e(x4).",
    "P(0) = a.",
    "The sum of the roots is -d/e.",
    "The product of the roots",
    "is [(-1)4](a/e).",
};

using Modpr26Test = GeneratorTest<MODPR26::Generator>;

TEST_F(Modpr26Test, DrawsInThePartsOrder)
{
    for (int type : {16, 17}) {
        Start(type);
        Script(random, type, {.degree = 4, .question = type == 16 ? 6 : 5,
                              .coefs = {1, 2, 3, 4, 5}, .noneDraw = 7, .roots = {5, 4, 3, 2, 1}});
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.degree, 4);
        EXPECT_EQ(gen.questionKind, type == 16 ? 6 : 5);
        EXPECT_EQ(gen.coefValue, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(gen.noneDraw, 7);
        EXPECT_EQ(gen.knownRoot, (std::array<int, 6>{0, 5, 4, 3, 2, 1}));
        EXPECT_EQ(gen.bumpStep, type == 16 ? 1 : 0);
        EXPECT_EQ(gen.correctLetter, " ");
        // InitProblem runs after the two picks, with the small letters.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(gen.CoefName(i), std::string(1, static_cast<char>('a' + i - 1)));
    }
}

// Every question at every degree with a = 2, b = 3, c = 4, d = 5, e = 3 and the known roots 3,
// 5, 2: the rows below the polynomial, the four choices as computed (degree 3 flips the sign of
// the product and of the leading coefficient found from a product), the right one, and the
// boxes' texts after the duplicate rounds (boxes A-D showing choices 1-4).
TEST_F(Modpr26Test, Type16EveryDegreeAndQuestion)
{
    struct Row {
        int degree;
        int question;
        Lines rows; // from row 8 of the lesson panel
        std::array<double, 4> choices;
        int right;
        std::array<std::string, 4> shown;
    };
    const std::vector<Row> table = {
        // Degree 2: the leading coefficient is c itself, so choices 1 and 3 and choices 2 and 4
        // coincide, and the rounds raise the wrong one of each pair by 1.
        {2, 1, {" a = 2 and b = 3", "", "If the sum of all the roots is 4, what", "is c?"},
         {-3.0 / 4, 2.0 / 4, -3.0 / 4, 2.0 / 4}, 1, {"-0.75", "1.5", "0.25", "0.5"}},
        {2, 2, {" a = 2 and b = 3", "", "If the product of all the roots is 4,", "what is c?"},
         {-3.0 / 4, 2.0 / 4, -3.0 / 4, 2.0 / 4}, 2, {"0.25", "0.5", "-0.75", "1.5"}},
        {2, 3, {"a = 2, b = 3, c = 4", "", "What is the sum of all the roots?"},
         {-3.0 / 4, 2.0 / 4, -3.0 / 4, 2.0 / 4}, 3, {"0.25", "1.5", "-0.75", "0.5"}},
        {2, 4, {"a = 2, b = 3, c = 4", "", "What is the product of all the roots?"},
         {-3.0 / 4, 2.0 / 4, -3.0 / 4, 2.0 / 4}, 4, {"0.25", "1.5", "-0.75", "0.5"}},
        // One known root divides the product (question 5) or leaves the sum (question 6).
        {2, 5,
         {" a = 2 and c = 4", "", " 1 of the roots is  3.", "", "What is the remaining root?"},
         {-3.0 / 4 - 3, 2.0 / 4 / 3, -3.0 / 4, 2.0 / 4}, 2, {"-3.75", "0.1667", "-0.75", "0.5"}},
        {2, 6,
         {" b = 3 and c = 4", "", " 1 of the roots is  3.", "", "What is the remaining root?"},
         {-3.0 / 4 - 3, 2.0 / 4 / 3, -3.0 / 4, 2.0 / 4}, 1, {"-3.75", "0.1667", "-0.75", "0.5"}},
        // Degree 3, the Part's example: a = 2 and c = 4, the sum 4, d = -1.
        {3, 1, {" a = 2 and c = 4", "", "If the sum of all the roots is 4, what", "is d?"},
         {-1, -2.0 / 4, -4.0 / 5, -2.0 / 5}, 1, {"-1", "-0.5", "-0.8", "-0.4"}},
        {3, 2, {" a = 2 and c = 4", "", "If the product of all the roots is 4,", "what is d?"},
         {-1, -2.0 / 4, -4.0 / 5, -2.0 / 5}, 2, {"-1", "-0.5", "-0.8", "-0.4"}},
        {3, 3, {"a = 2, b = 3, c = 4, d = 5", "", "What is the sum of all the roots?"},
         {-1, -2.0 / 4, -4.0 / 5, -2.0 / 5}, 3, {"-1", "-0.5", "-0.8", "-0.4"}},
        {3, 4, {"a = 2, b = 3, c = 4, d = 5", "", "What is the product of all the roots?"},
         {-1, -2.0 / 4, -4.0 / 5, -2.0 / 5}, 4, {"-1", "-0.5", "-0.8", "-0.4"}},
        {3, 5,
         {" a = 2 and d = 5", "", " 2 of the roots are  3, 5.", "", "What is the remaining root?"},
         {-4.0 / 5 - 8, -2.0 / 5 / 15, -4.0 / 5, -2.0 / 5}, 2,
         {"-8.8", "-0.0267", "-0.8", "-0.4"}},
        {3, 6,
         {" c = 4 and d = 5", "", " 2 of the roots are  3, 5.", "", "What is the remaining root?"},
         {-4.0 / 5 - 8, -2.0 / 5 / 15, -4.0 / 5, -2.0 / 5}, 1,
         {"-8.8", "-0.0267", "-0.8", "-0.4"}},
        // Degree 4: three known roots.
        {4, 1, {" a = 2 and d = 5", "", "If the sum of all the roots is 4, what", "is e?"},
         {-5.0 / 4, 2.0 / 4, -5.0 / 3, 2.0 / 3}, 1, {"-1.25", "0.5", "-1.6667", "0.6667"}},
        {4, 2, {" a = 2 and d = 5", "", "If the product of all the roots is 4,", "what is e?"},
         {-5.0 / 4, 2.0 / 4, -5.0 / 3, 2.0 / 3}, 2, {"-1.25", "0.5", "-1.6667", "0.6667"}},
        {4, 3, {"a = 2, b = 3, c = 4, d = 5, e = 3", "", "What is the sum of all the roots?"},
         {-5.0 / 4, 2.0 / 4, -5.0 / 3, 2.0 / 3}, 3, {"-1.25", "0.5", "-1.6667", "0.6667"}},
        {4, 4, {"a = 2, b = 3, c = 4, d = 5, e = 3", "", "What is the product of all the roots?"},
         {-5.0 / 4, 2.0 / 4, -5.0 / 3, 2.0 / 3}, 4, {"-1.25", "0.5", "-1.6667", "0.6667"}},
        {4, 5,
         {" a = 2 and e = 3", "", " 3 of the roots are  3, 5, 2.", "",
          "What is the remaining root?"},
         {-5.0 / 3 - 10, 2.0 / 3 / 30, -5.0 / 3, 2.0 / 3}, 2,
         {"-11.6667", "0.0222", "-1.6667", "0.6667"}},
        {4, 6,
         {" d = 5 and e = 3", "", " 3 of the roots are  3, 5, 2.", "",
          "What is the remaining root?"},
         {-5.0 / 3 - 10, 2.0 / 3 / 30, -5.0 / 3, 2.0 / 3}, 1,
         {"-11.6667", "0.0222", "-1.6667", "0.6667"}},
    };
    const std::array<std::string, 5> polynomialRows = {
        "", "", "P(x) = a + bx + c(x2).", "P(x) = a + bx + c(x2) + d(x3).",
        "P(x) = a + bx + c(x2) + d(x3) + e(x4)."};
    const std::array<std::string, 5> pxTexts = {
        "", "", "P(x) = a + bx + c(x^2^). ", "P(x) = a + bx + c(x^2^) + d(x^3^).",
        "P(x) = a + bx + c(x^2^) + d(x^3^) + e(x^4^)."};
    for (const Row& row : table) {
        SCOPED_TRACE("degree " + std::to_string(row.degree) + ", question " +
                     std::to_string(row.question));
        Start(16);
        Script(random, 16, {.degree = row.degree, .question = row.question});
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        panel.clear();
        gen.Statement();
        const auto degree = static_cast<size_t>(row.degree);
        EXPECT_EQ(gen.pxText, pxTexts[degree]);
        EXPECT_EQ(panel.rowText(4), "Consider the polynomial:");
        EXPECT_EQ(panel.rowText(5), "");
        EXPECT_EQ(panel.rowText(6), polynomialRows[degree]);
        EXPECT_EQ(panel.rowText(7), "");
        Lines rows;
        for (size_t r = 0; r < row.rows.size(); ++r)
            rows.push_back(panel.rowText(8 + static_cast<double>(r)));
        EXPECT_EQ(rows, row.rows);
        EXPECT_EQ(panel.rowText(8 + static_cast<double>(row.rows.size())), "");
        for (size_t i = 1; i <= 4; ++i)
            EXPECT_DOUBLE_EQ(gen.choiceValues[i], row.choices[i - 1]) << "choice " << i;
        EXPECT_EQ(gen.correctIndex, row.right);
        EXPECT_EQ(gen.correctLetter, " ");

        gen.boxChoice = {0, 1, 2, 3, 4, 5};
        gen.SeparateNumericChoices();
        std::array<std::string, 4> shown;
        for (int i = 1; i <= 4; ++i)
            shown[static_cast<size_t>(i - 1)] = gen.ChoiceText(i);
        EXPECT_EQ(shown, row.shown);
    }
}

// Over every draw of type 16 (degree, question, the coefficients it reads, the known roots it
// reads, box E right or not), the duplicate rounds leave four boxes at least 0.01 apart, the
// right value in the right box only, and none of A-D showing it when box E is right.
TEST_F(Modpr26Test, Type16ChoicesStandForEveryDraw)
{
    Start(16);
    gen.bumpStep = 1;
    // One draw through the choices and the duplicate rounds: what is wrong, or "".
    auto fault = [this]() -> std::string {
        gen.correctLetter = " ";
        gen.ComputeChoices();
        const double right = gen.choiceValues[static_cast<size_t>(gen.correctIndex)];
        gen.SeparateNumericChoices();
        for (size_t i = 1; i <= 4; ++i) {
            const double v = gen.choiceValues[i];
            for (size_t j = i + 1; j <= 4; ++j)
                if (std::fabs(v - gen.choiceValues[j]) < 0.01)
                    return "choices " + std::to_string(i) + " and " + std::to_string(j);
            const bool isRight =
                gen.correctLetter != "E" && static_cast<int>(i) == gen.correctIndex;
            if ((std::fabs(v - right) < 0.01) != isRight)
                return "choice " + std::to_string(i) + (isRight ? " moved off" : " right too");
        }
        return "";
    };
    int problems = 0;
    for (int degree = 2; degree <= 4; ++degree)
        for (int question = 1; question <= 6; ++question) {
            // The remaining root depends on the known roots' sum or product only: their
            // multisets (1-5, in increasing order) cover every value.
            const int rootCount = question >= 5 ? degree - 1 : 0;
            std::vector<std::array<int, 6>> rootSets;
            for (int r1 = 1; r1 <= (rootCount >= 1 ? 5 : 1); ++r1)
                for (int r2 = r1; r2 <= (rootCount >= 2 ? 5 : r1); ++r2)
                    for (int r3 = r2; r3 <= (rootCount >= 3 ? 5 : r2); ++r3)
                        rootSets.push_back({0, r1, r2, r3, 1, 1});
            // a to d from 0-624; e matters at degree 4 only.
            for (int coefs = 0; coefs < 625 * (degree == 4 ? 5 : 1); ++coefs)
                for (const auto& roots : rootSets)
                    for (int noneDraw : {0, 5}) {
                        gen.degree = degree;
                        gen.questionKind = question;
                        gen.noneDraw = noneDraw;
                        for (int i = 1, c = coefs; i <= 5; ++i, c /= 5)
                            gen.coefValue[static_cast<size_t>(i)] = c % 5 + 1;
                        gen.knownRoot = roots;
                        ++problems;
                        const std::string found = fault();
                        ASSERT_EQ(found, "") << "degree " << degree << ", question " << question
                                             << ", coefficients " << coefs << ", roots "
                                             << roots[1] << roots[2] << roots[3] << ", noneDraw "
                                             << noneDraw;
                    }
        }
    // Questions 1-4 and 5-6 with 5, 15 or 35 root multisets (degree 2, 3, 4), box E right or
    // not; degree 4 also varies e.
    EXPECT_EQ(problems, 2 * (4 * 625 + 2 * 625 * 5) + 2 * (4 * 625 + 2 * 625 * 15) +
                            2 * 5 * (4 * 625 + 2 * 625 * 35));
}

// The three facts read from the signed coefficients (for large x P(x) takes the sign of the
// leading coefficient, P(0) is a, the sum of the roots is -next/lead), over every degree,
// statement and size: exactly the drawn statement is the one to pick ("All of the above" when
// all three hold, "None of the above" when none does); the sizes and the other coefficients
// stay as drawn, and a second pass (a retry) gives the same values.
TEST_F(Modpr26Test, Type17SignsMakeExactlyTheDrawnStatementRight)
{
    Start(17);
    for (int degree = 2; degree <= 4; ++degree)
        for (int kind = 1; kind <= 5; ++kind)
            for (int sizes = 0; sizes < 3125; ++sizes) {
                std::array<int, 6> drawn{};
                for (int i = 1, c = sizes; i <= 5; ++i, c /= 5)
                    drawn[static_cast<size_t>(i)] = c % 5 + 1;
                gen.degree = degree;
                gen.questionKind = kind;
                gen.coefValue = drawn;
                gen.SetSigns();
                const auto once = gen.coefValue;
                gen.SetSigns();
                ASSERT_EQ(gen.coefValue, once);
                for (size_t i = 1; i <= 5; ++i) {
                    ASSERT_EQ(std::abs(once[i]), drawn[i]);
                    const bool signed_ = i == 1 || i == static_cast<size_t>(degree) ||
                                         i == static_cast<size_t>(degree) + 1;
                    if (!signed_) {
                        ASSERT_EQ(once[i], drawn[i]);
                    }
                }
                const double lead = once[static_cast<size_t>(degree) + 1];
                const double next = once[static_cast<size_t>(degree)];
                const bool largeX = lead > 0;
                const bool atZero = once[1] > 0;
                const bool sumNegative = -next / lead < 0;
                const int holding = largeX + atZero + sumNegative;
                const int right = holding == 3 ? 4
                                  : holding == 0 ? 5
                                  : holding == 1 ? (largeX ? 1 : atZero ? 2 : 3)
                                                 : 0; // two facts: no one statement is right
                ASSERT_EQ(right, kind) << "degree " << degree << ", sizes " << sizes;
            }
}

// The Part's example (degree 2, statement 5: a = -3, b = 2, c = -4) and degree 4 with all five
// coefficients; the texts of boxes A-E and the right one.
TEST_F(Modpr26Test, Type17StatementRows)
{
    struct Row {
        Draws draws;
        std::string polynomial;
        std::string coefficients;
        std::array<int, 6> signedValues;
    };
    const std::vector<Row> rows = {
        {{.degree = 2, .question = 5, .coefs = {3, 2, 4, 1, 5}}, "P(x) = a + bx + c(x2).",
         "a = -3, b = 2, c = -4", {0, -3, 2, -4, 1, 5}},
        {{.degree = 4, .question = 4, .coefs = {2, 3, 4, 5, 3}},
         "P(x) = a + bx + c(x2) + d(x3) + e(x4).", "a = 2, b = 3, c = 4, d = 5, e = 3",
         {0, 2, 3, 4, 5, 3}},
        {{.degree = 3, .question = 3, .coefs = {1, 5, 2, 4, 3}},
         "P(x) = a + bx + c(x2) + d(x3).", "a = -1, b = 5, c = -2, d = -4", {0, -1, 5, -2, -4, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coefficients);
        Start(17);
        Script(random, 17, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        panel.clear();
        gen.Statement();
        EXPECT_EQ(panel.rowText(4), "Consider the polynomial:");
        EXPECT_EQ(panel.rowText(6), row.polynomial);
        EXPECT_EQ(panel.rowText(8), row.coefficients);
        EXPECT_EQ(panel.rowText(9), "");
        EXPECT_EQ(panel.rowText(10), "Which of the following statements is");
        EXPECT_EQ(panel.rowText(11), "most appropriate?");
        EXPECT_EQ(gen.coefValue, row.signedValues);
        EXPECT_EQ(gen.correctLetter, "ALL");
        EXPECT_EQ(gen.correctIndex, row.draws.question);
        for (size_t i = 1; i <= 5; ++i)
            EXPECT_EQ(gen.choiceTexts[i], kStatementBoxes[i]);
        EXPECT_FALSE(gen.TextChoicesRepeat());

        // A retry sets the signs again: the same values.
        gen.command = 1;
        panel.clear();
        gen.Statement();
        EXPECT_EQ(panel.rowText(8), row.coefficients);
    }
}

// The checkers work the shown problems out on their own: the right shown value in the marked
// box (to four decimals), the sign of the product at odd degree, the facts from the signs.
TEST(Modpr26Checkers, FindTheRightBoxAndNoOther)
{
    auto problem = [](int type, Lines lines, Boxes5 boxes, std::string letter) {
        generators::ShownProblem shown;
        shown.type = type;
        shown.lesson = {"           PROBLEM TYPE " + std::to_string(type),
                        "Consider the polynomial:"};
        shown.lesson.insert(shown.lesson.end(), lines.begin(), lines.end());
        shown.choiceCount = 5;
        shown.boxes = boxes;
        shown.correctLetter = letter;
        return shown;
    };
    const Lines sumCubic = {"P(x) = a + bx + c(x2) + d(x3).", " a = 2 and c = 4",
                            "If the sum of all the roots is 4, what", "is d?"};
    const Lines productCubic = {"P(x) = a + bx + c(x2) + d(x3).", " a = 2 and c = 4",
                                "If the product of all the roots is 4,", "what is d?"};
    const Lines rootQuartic = {"P(x) = a + bx + c(x2) + d(x3) + e(x4).", " d = 5 and e = 3",
                               " 3 of the roots are  3, 5, 2.", "What is the remaining root?"};
    const Lines rootQuadratic = {"P(x) = a + bx + c(x2).", " a = 2 and c = 4",
                                 " 1 of the roots is  3.", "What is the remaining root?"};
    const std::string none = "None of the above";
    const Boxes5& st = kStatementBoxes;
    struct Row {
        generators::ShownProblem shown;
        bool right;
    };
    const std::vector<Row> rows = {
        {problem(16, sumCubic, {"", "-0.5", "-0.4", "-1", "-0.8", none}, "C"), true},
        {problem(16, sumCubic, {"", "-0.5", "-0.4", "-1", "-0.8", none}, "E"), false},
        {problem(16, sumCubic, {"", "-0.5", "-0.4", "1", "-0.8", none}, "E"), true},
        // At degree 3 the product of the roots is -a/d: d = -2/4.
        {problem(16, productCubic, {"", "0.5", "-0.4", "-1", "-0.8", none}, "A"), false},
        {problem(16, productCubic, {"", "-0.5", "-0.4", "-1", "-0.8", none}, "A"), true},
        // -5/3 - 10 to four decimals, not cut off after them.
        {problem(16, rootQuartic, {"", "0.0222", "-11.6667", "-1.6667", "0.6667", none}, "B"),
         true},
        {problem(16, rootQuartic, {"", "0.0222", "-11.6666", "-1.6667", "0.6667", none}, "B"),
         false},
        {problem(16, rootQuadratic, {"", "-3.75", "0.1667", "-0.75", "0.5", none}, "B"), true},
        {problem(16, rootQuadratic, {"", "-3.75", "0.1667", "0.1667", "0.5", none}, "B"), false},
        // Type 17: the Part's example, then b made negative (the sum of the roots -(-2)/(-4) is
        // negative: statement 3), all three facts, and two facts with no one statement right.
        {problem(17, {"P(x) = a + bx + c(x2).", "a = -3, b = 2, c = -4",
                      "Which of the following statements is", "most appropriate?"}, st, "E"),
         true},
        {problem(17, {"P(x) = a + bx + c(x2).", "a = -3, b = -2, c = -4",
                      "Which of the following statements is", "most appropriate?"}, st, "E"),
         false},
        {problem(17, {"P(x) = a + bx + c(x2).", "a = -3, b = -2, c = -4",
                      "Which of the following statements is", "most appropriate?"}, st, "C"),
         true},
        {problem(17, {"P(x) = a + bx + c(x2) + d(x3) + e(x4).", "a = 2, b = 3, c = 4, d = 5, e = 3",
                      "Which of the following statements is", "most appropriate?"}, st, "D"),
         true},
        {problem(17, {"P(x) = a + bx + c(x2) + d(x3) + e(x4).", "a = 2, b = 3, c = 4, d = 5, e = 3",
                      "Which of the following statements is", "most appropriate?"}, st, "A"),
         false},
        {problem(17, {"P(x) = a + bx + c(x2) + d(x3).", "a = 2, b = 3, c = -4, d = 5",
                      "Which of the following statements is", "most appropriate?"}, st, "A"),
         false},
    };
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(checkers::Check(rows[i].shown).empty(), rows[i].right)
            << "row " << i << ": " << checkers::Check(rows[i].shown);
}

// ---- Whole problems ----

class Modpr26FlowTest : public GeneratorFlowTest {
protected:
    // How box n's text was drawn since the box was last cleared: the box's font now, and the
    // pixel size and position of the text's first piece.
    struct Look {
        QFont font;
        int pixelSize = 0;
        QPointF at;
    };
    Look BoxLook(int n) const
    {
        using Call = display::RecordingSurface::Call;
        Look look{window->answer[static_cast<size_t>(n)]->font(), 0, {}};
        bool first = true;
        for (const Call& call : window->answer[static_cast<size_t>(n)]->log()) {
            if (call.kind == Call::Kind::Clear)
                first = true;
            if (call.kind == Call::Kind::Text && first) {
                look.at = call.from;
                look.pixelSize = call.fontPixelSize;
                first = false;
            }
        }
        return look;
    }
    static std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
};

// The Part's worked example: degree 3, a = 2 and c = 4, the sum of the roots 4; d = -1.
TEST_F(Modpr26FlowTest, WorkedExampleAsTheStudentSeesIt)
{
    Script(random, 16, {.degree = 3, .question = 1});
    Distinct(random, {2, 4, 1}, 4); // boxes A-D: choices 2, 4, 1, 3
    Lines statement, explanation;
    Boxes5 boxes;
    Look lookA, lookE;
    display::FeedbackState::Verdict verdict{};
    bool headingShown = false;
    student.then([&](QWidget*) {
        statement = window->LessonLines();
        boxes = Boxes();
        lookA = BoxLook(1);
        lookE = BoxLook(5);
        gResponse = "C";
    });
    LookThenChoose([&] { verdict = display::problemWindow().feedback.verdict; }, 3);
    LookThenProceed([&] {
        explanation = window->ExplanationLines();
        headingShown = HeadingPictureIs(4);
    });
    Choose(4);
    Practise(MODPR26::DoProblem, 16);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement,
              (Lines{Blanks(11) + "PROBLEM TYPE 16", "Consider the polynomial:",
                     "P(x) = a + bx + c(x2) + d(x3).", " a = 2 and c = 4",
                     "If the sum of all the roots is 4, what", "is d?"}));
    EXPECT_EQ(boxes, (Boxes5{"", "-0.5", "-0.4", "-1", "-0.8", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // Numbers at (55, 12 - 5) in the boxes' Courier New; box E in bold Times New Roman 16.
    EXPECT_EQ(lookA.at, QPointF(55, 7));
    EXPECT_EQ(lookE.at, QPointF(55, 7));
    EXPECT_EQ(lookA.pixelSize, 27);
    EXPECT_EQ(lookE.pixelSize, 21);
    EXPECT_EQ(gAnswerTextYOffset, -5);
    EXPECT_EQ(explanation, kExplanation);
    EXPECT_TRUE(headingShown);
}

// -4/3 shows as -1.3333; choice 1 (also -4/3) and choice 2 (5/3, like choice 4) are raised by
// 1; a retry shows the same boxes.
TEST_F(Modpr26FlowTest, FourDecimalsAndARetryKeepsTheBoxes)
{
    Script(random, 16, {.degree = 2, .question = 3, .coefs = {5, 4, 3, 1, 1}});
    Distinct(random, {3, 1, 4}, 4); // boxes A-D: choices 3, 1, 4, 2
    Boxes5 first;
    Lines firstStatement;
    std::vector<display::FeedbackState::Verdict> verdicts;
    student.then([&](QWidget*) {
        first = Boxes();
        firstStatement = window->LessonLines();
        gResponse = "B";
    });
    LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 1);
    LookThenClick(
        [&] {
            EXPECT_EQ(Boxes(), first);
            EXPECT_EQ(window->LessonLines(), firstStatement);
        },
        "A");
    LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 4);
    Practise(MODPR26::DoProblem, 16);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(firstStatement, (Lines{Blanks(11) + "PROBLEM TYPE 16", "Consider the polynomial:",
                                     "P(x) = a + bx + c(x2).", "a = 5, b = 4, c = 3",
                                     "What is the sum of all the roots?"}));
    EXPECT_EQ(first, (Boxes5{"", "-1.3333", "-0.3333", "1.6667", "2.6667", "None of the above"}));
    EXPECT_EQ(verdicts, (std::vector{display::FeedbackState::Verdict::Incorrect,
                                     display::FeedbackState::Verdict::Correct}));
    EXPECT_EQ(gProblemsAttempted, 1);
}

// Box E right: the right choice moves by 1 and the rounds run again, so no box A-D shows -4/3;
// a test records the answer with the type's digits.
TEST_F(Modpr26FlowTest, NoneOfTheAboveInATest)
{
    Script(random, 16, {.degree = 2, .question = 3, .coefs = {5, 4, 3, 1, 1}, .noneDraw = 0});
    Distinct(random, {3, 1, 4}, 4);
    Boxes5 boxes;
    LookThenClick([&] { boxes = Boxes(); }, "E");
    gTestAnswerCount = 0;
    TestProblem(MODPR26::DoProblem, 16, 3);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(boxes, (Boxes5{"", "-0.3333", "0.6667", "1.6667", "2.6667", "None of the above"}));
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "E");
    EXPECT_EQ(gTestCorrectAnswers[1], "E");
    EXPECT_EQ(gTestProblemTypes[1], "16");
    EXPECT_EQ(window->LessonLines().at(0), Blanks(7) + "TEST PROBLEM NUMBER 3");
}

// Type 17: five statements in one column of bold Times New Roman 18; box E shows statement 5 in
// that font at the boxes' own text position, and it is right for statement 5. A retry keeps the
// signed values; the explanation is the same page as type 16's.
TEST_F(Modpr26FlowTest, Type17BoxEShowsStatementFiveInTheBoxesFont)
{
    Script(random, 17, {.degree = 2, .question = 5, .coefs = {3, 2, 4, 1, 5}});
    Lines statement, explanation;
    Boxes5 boxes;
    Look lookA, lookE;
    std::vector<display::FeedbackState::Verdict> verdicts;
    bool headingShown = false;
    student.then([&](QWidget*) {
        statement = window->LessonLines();
        boxes = Boxes();
        lookA = BoxLook(1);
        lookE = BoxLook(5);
        for (int box = 1; box <= 5; ++box)
            EXPECT_TRUE(BoxVisible(box));
        gResponse = "E";
    });
    LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 1);
    LookThenClick(
        [&] {
            EXPECT_EQ(window->LessonLines(), statement);
            EXPECT_EQ(Boxes(), boxes);
        },
        "D");
    LookThenChoose([&] { verdicts.push_back(display::problemWindow().feedback.verdict); }, 3);
    LookThenProceed([&] {
        explanation = window->ExplanationLines();
        headingShown = HeadingPictureIs(4);
    });
    Choose(4);
    Practise(MODPR26::DoProblem, 17);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());

    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 17", "Consider the polynomial:",
                                "P(x) = a + bx + c(x2).", "a = -3, b = 2, c = -4",
                                "Which of the following statements is", "most appropriate?"}));
    EXPECT_EQ(boxes, kStatementBoxes);
    EXPECT_EQ(verdicts, (std::vector{display::FeedbackState::Verdict::Correct,
                                     display::FeedbackState::Verdict::Incorrect}));
    // No font change in any box: all five texts in the boxes' bold Times New Roman 18.
    EXPECT_EQ(lookA.pixelSize, 24);
    EXPECT_EQ(lookE.pixelSize, 24);
    EXPECT_TRUE(lookE.font.bold());
    EXPECT_EQ(lookE.font.family(), lookA.font.family());
    EXPECT_EQ(lookA.at, QPointF(55, 8));
    EXPECT_EQ(lookE.at, QPointF(55, 8));
    EXPECT_EQ(gAnswerTextYOffset, 0);
    EXPECT_EQ(explanation, kExplanation);
    EXPECT_TRUE(headingShown);
}

TEST_F(Modpr26FlowTest, Type17TestRecordsItsType)
{
    Script(random, 17, {.degree = 3, .question = 4, .coefs = {1, 5, 2, 4, 3}});
    Click("A");
    gTestAnswerCount = 0;
    TestProblem(MODPR26::DoProblem, 17, 2);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(window->LessonLines().at(3), "a = 1, b = 5, c = 2, d = 4");
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "A");
    EXPECT_EQ(gTestCorrectAnswers[1], "D");
    EXPECT_EQ(gTestProblemTypes[1], "17");
}

TEST_F(Modpr26FlowTest, ServesOnlyTypes16And17)
{
    EXPECT_THROW(Practise(MODPR26::DoProblem, 15), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

} // namespace
