// Type 6: statement kinds, the five equation forms, the choices and the statement.

#include "DrawScript.h"
#include "GeneratorFixture.h"
#include "generators/systems/MODPR05.h"

#include <gtest/gtest.h>

using draws::Distinct;
using draws::Ints;
using generators::Step;

namespace {

// Fixture for the MODPR05 generator, which only has type 6. Each helper queues draws in the order
// BuildEquation and Construct take them.
class Modpr05Test : public GeneratorTest<MODPR05::Generator> {
protected:
    MODPR05::Generator& Start() { return GeneratorTest::Start(6); }
    // BuildEquation's draws: u = d1 + 30, w = d2, then the form.
    void ScriptForm(int form, int d1 = 10, int d2 = 9)
    {
        // The two constants share one Distinct call with a bound of 20, so they differ. The form
        // is a separate draw with a bound of 5. With the defaults, u = 40 and w = 9.
        Distinct(random, {d1, d2}, 20);
        Distinct(random, {form}, 5);
    }
    std::string Equation(int kind, int form)
    {
        // BuildStatement is called first with the constants 12, 5 and 7, because the equation is
        // built from the pieces that call sets for the kind.
        gen.BuildStatement(kind, "12", "5", "7");
        ScriptForm(form);
        return gen.BuildEquation(kind);
    }
    // Coins, numbers and kinds of a whole problem; every equation in form 1.
    void ScriptProblem(std::initializer_list<int> coins, std::initializer_list<int> kinds)
    {
        // The queue follows the draw order: coins (bound 2), eight distinct numbers below 30,
        // distinct kinds below 9, then one form per equation. All forms are 1, and each (k, k +
        // 10) pair keeps the constant pairs apart.
        Ints(random, coins, 2);
        Distinct(random, {12, 5, 7, 20, 3, 4, 9, 15}, 30);
        Distinct(random, kinds, 9);
        for (int k = 1; k <= 6; ++k)
            ScriptForm(1, k, k + 10);
    }
};

TEST(Modpr05Carets, EveryOneCharacterExponentIsClosed)
{
    // A caret followed by one character gets a closing caret after that character. A caret at the
    // very end of the text is doubled, as "x^" shows.
    EXPECT_EQ(MODPR05::CloseExponentCarets("x^2+y^3=5"), "x^2^+y^3^=5");
    EXPECT_EQ(MODPR05::CloseExponentCarets("7x+5y=12"), "7x+5y=12");
    EXPECT_EQ(MODPR05::CloseExponentCarets("(x-y)^2=12x/y"), "(x-y)^2^=12x/y");
    EXPECT_EQ(MODPR05::CloseExponentCarets("x^2"), "x^2^");
    EXPECT_EQ(MODPR05::CloseExponentCarets("x^"), "x^^");
    EXPECT_EQ(MODPR05::CloseExponentCarets("7x^2+5y^3=12 and x=12y"), "7x^2^+5y^3^=12 and x=12y");
}

TEST_F(Modpr05Test, TheFiveFormsOfAnEquation)
{
    Start();
    struct Case {
        int kind, form;
        const char* text;
    };
    // With u = 40 and w = 9, the padded forms show 40, 9 and 49. For example, 7x-(12+40)=9-(5y+49)
    // reduces to 7x - 52 = -40 - 5y, which is 7x + 5y = 12 again.
    const Case cases[] = {
        {2, 1, "7x+5y=12"},
        {2, 2, "7x/12+5y/12=1"},
        {2, 3, "7x-12=-5y"},
        {2, 4, "7x+5y-12=0"},
        {2, 5, "7x-(12+40)=9-(5y+49)"},
        {3, 1, "x=12+5xy"},
        {3, 2, "x/12=1+5xy/12"},
        {3, 3, "x-12=5xy"},
        {3, 4, "x-12-5xy=0"},
        {3, 5, "x+40=49+12+5xy-9"},
        {6, 1, "xy=12"},
        {6, 2, "xy/12=1"},
        {6, 3, "0=12-xy"},
        {6, 4, "40-12=49-(xy+9)"},
        {6, 5, "-(xy)=-12"},
        {5, 2, "7/(12x)+5/(12y)=(x+y)"},
        {9, 5, "-((x-y)^2)=-12x/y"},
        {1, 1, "x+y=12"},
        {4, 1, "7x^2+5y^3=12"},
        {7, 4, "40-12y=49-(x+9)"},
        {8, 2, "x/12=y^2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Equation(c.kind, c.form), c.text) << c.kind << " " << c.form;
    // The queue is empty after all 21 cases, so each BuildEquation took exactly the three draws
    // queued for it.
    EXPECT_TRUE(random.values.empty());
}

TEST_F(Modpr05Test, StatementKinds)
{
    Start();
    auto s = gen.BuildStatement(4, "12", "5", "7");
    // Kind 4's statement needs two lines; the second starts with two blanks as a continuation.
    EXPECT_EQ(s.first, "7 times the square of one number plus 5 times the");
    EXPECT_EQ(s.second, "  cube of the other number is 12");
    s = gen.BuildStatement(5, "12", "5", "7");
    EXPECT_EQ(s.first, "7 divided by one number added to 5 divided by the other number is");
    EXPECT_EQ(s.second, "  12 times as big as the sum of the two numbers");
    // Kind 5 also stores the sum piece "(x+y)", which its equation uses on the right side.
    EXPECT_EQ(gen.piece[6], "(x+y)");
    s = gen.BuildStatement(3, "12", "5", "7");
    EXPECT_EQ(s.first, "One number is 12 bigger than 5 times the product of the two numbers");
    EXPECT_EQ(s.second, "");
    EXPECT_EQ(gen.piece[6], ""); // pieces a kind does not set are empty
}

TEST_F(Modpr05Test, ChoicesFromTheSixEquations)
{
    Start();
    // The kinds 4, 2, 7 and 1 give equations 1 to 4 from the numbers 12 and 20. Equations 5 and 6
    // reuse the shapes of kinds 2 and 1 with 9 and 15.
    ScriptProblem({1, 0, 1}, {4, 2, 7, 1});
    Distinct(random, {1, 6}, 6); // the pair of choice 1: drawn again
    Distinct(random, {2, 3}, 6);
    ASSERT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.correctIndex, 1);
    EXPECT_EQ(gen.equation[1], "7x^2+5y^3=12");
    EXPECT_EQ(gen.equation[2], "7x+5y=12");
    EXPECT_EQ(gen.equation[3], "x=20y");
    EXPECT_EQ(gen.equation[4], "x+y=20");
    EXPECT_EQ(gen.equation[5], "7x+5y=9");
    EXPECT_EQ(gen.equation[6], "x+y=15");
    // Choice 1 pairs equations 2 and 4 and is the right answer. The wrong choices pair equations 6
    // and 5, 1 and 3, and 6 and 3.
    EXPECT_EQ(gen.choiceTexts[1], "7x+5y=12 and x+y=20");
    EXPECT_EQ(gen.choiceTexts[2], "x+y=15 and 7x+5y=9");
    EXPECT_EQ(gen.choiceTexts[3], "7x^2+5y^3=12 and x=20y");
    EXPECT_EQ(gen.choiceTexts[4], "x+y=15 and x=20y");
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);

    gen.Statement();
    // The heading sits at the fractional row 3.5.
    EXPECT_EQ(panel.rowText(3.5), "Which answer choice below best");
    EXPECT_EQ(gen.statementText[2].first,
              "7 times one number plus 5 times the other number is 12.");
    EXPECT_EQ(gen.statementText[4].first, "The sum of two numbers is 20.");
    // A repeated showing adds no second period.
    gen.Statement();
    EXPECT_EQ(gen.statementText[4].first, "The sum of two numbers is 20.");
}

TEST_F(Modpr05Test, TwoLineStatementIsJoinedByOneBlank)
{
    Start();
    ScriptProblem({0, 0, 0}, {1, 4, 2, 3});
    Distinct(random, {2, 3}, 6);
    gen.Construct();
    // With every coin 0, choice 1 lists the statement of kind 3 before that of kind 4.
    EXPECT_EQ(gen.choiceTexts[1], "x=20+3xy and 7x^2+5y^3=12"); // the second statement first
    gen.Statement();
    EXPECT_EQ(gen.statementText[2].second, "  cube of the other number is 12.");
    // "1) 7 times the square of one number plus 5 times the cube of the other number is 12."
    // wrapped at 38 columns, continuation lines from column 4. The statement starts at row
    // 3.5 (pixel 42), so its rows lie on whole pixels 42 + 25 k.
    std::string shown;
    // Each of the six wrapped rows ends in "|", so the whole wrap is compared in one string.
    for (int k = 5; k <= 10; ++k)
        shown += panel.rowText(3.48 + k) + "|";
    EXPECT_EQ(shown, "1) 7 times the square of one number|   plus 5 times the cube of the other|"
                     "   number is 12.|2) One number is 20 bigger than 3|   times the product of "
                     "the two|   numbers.|");
}

TEST_F(Modpr05Test, LongChoicesDrawAWholeNewProblem)
{
    Start();
    gen.choiceTexts = {"", "7x^2+5y^3=12 and x=12y", "b", "c", "d", ""};
    // 34 characters pass. 35 characters followed by two carets fail, and the result is a whole new
    // problem, not a redraw.
    EXPECT_EQ(gen.CheckChoices(), std::nullopt); // 20 characters without the carets
    gen.choiceTexts[3] = std::string(34, 'x');
    EXPECT_EQ(gen.CheckChoices(), std::nullopt);
    gen.choiceTexts[3] = std::string(35, 'x') + "^^";
    EXPECT_EQ(gen.CheckChoices(), Step::NewProblem);
}

TEST(Modpr05Explanation, PageHoldsTheGlyphCodes)
{
    const auto& page = MODPR05::Generator::kExplanationPage;
    // The \xF8 and \x91 bytes are compared as bytes, so the page keeps its single-byte codes
    // unchanged.
    EXPECT_EQ(page[6].text, "  (30/x) + (20/y) = 10 \xF8 (x + y)");
    EXPECT_EQ(page[9].kind, generators::PageLine::Kind::SuperscriptMarkup);
    EXPECT_EQ(page[9].text, "  10 \xF8 (3 - x\x91)/x = 10 \xF8 (y\x91 - 2)/y");
    // Row 12 is a markup line indented to column 12.
    EXPECT_EQ(page[12].kind, generators::PageLine::Kind::MarkupIndented);
    EXPECT_EQ(page[12].col, 12);
    EXPECT_EQ(page[20].text, "  (1 - 5/x)/y - 20 = 0");
}

} // namespace
