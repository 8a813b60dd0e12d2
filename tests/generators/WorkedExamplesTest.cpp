// The worked examples of types 2-8 as whole practice problems: scripted draws, then exactly
// the statement, the boxes and the explanation the student sees.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "generators/systems/MODPR01.h"
#include "generators/systems/MODPR03.h"
#include "generators/systems/MODPR05.h"
#include "generators/systems/MODPR06.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

using draws::Distinct;
using draws::Ints;
using Lines = std::vector<std::string>;

namespace {

// Extends the seen-problem flow so that each read also keeps what the base class does not: the
// bars filled on the lesson panel once the problem is shown, and the size of the heading picture
// once the explanation is shown.
class WorkedExamplesTest : public SeenProblemFlowTest {
protected:
    // Runs the base read first so the problem is on screen before panelBars takes a snapshot of
    // the lesson surface.
    void ReadProblem() override
    {
        SeenProblemFlowTest::ReadProblem();
        // Only filled boxes drawn since the lesson's last clear count, so bars from a previous
        // problem on the same window are not carried over.
        panelBars = Drawn(window->lesson, display::RecordingSurface::Call::Kind::FilledBox);
    }
    // Same order as ReadProblem: the base reads the explanation first, then the heading strip is
    // measured.
    void ReadExplanation() override
    {
        SeenProblemFlowTest::ReadExplanation();
        heading = HeadingPicture();
    }
    // The heading picture drawn into the explanation's heading strip: its size, or 0 x 0.
    QSize HeadingPicture() const
    {
        using Call = display::RecordingSurface::Call;
        // Starts as QSize(), the same value a Clear resets it to, so a strip with no image since
        // its last clear compares equal to QSize(), as Type3 expects.
        QSize size;
        // Walks the log in drawing order: a Clear resets the size, an Image sets it to the image's
        // area, and any other call leaves it unchanged. When several images follow the last clear,
        // the last one wins.
        for (const Call& c : window->expHeading.log())
            size = c.kind == Call::Kind::Clear   ? QSize()
                   : c.kind == Call::Kind::Image ? c.area.size()
                                                 : size;
        return size;
    }
    // The explanation's heading strip shows heading picture n, drawn at its own size.
    bool HeadingPictureIs(int n) const
    {
        // Both checks must pass: the drawn image has the stored heading picture's size, so it was
        // not scaled, and the base class's own check on picture n holds.
        return heading ==
                   platform::pictureStore().picture(platform::PictureSet::Heading, n).size() &&
               SeenProblemFlowTest::HeadingPictureIs(n);
    }
    // What the surface shows of this kind of drawing since it was last cleared.
    static std::vector<display::RecordingSurface::Call> Drawn(
        const display::RecordingSurface& surface, display::RecordingSurface::Call::Kind kind)
    {
        using Call = display::RecordingSurface::Call;
        // Keeps the log's order, so index 0 is the first matching call after the last clear.
        std::vector<Call> calls;
        for (const Call& c : surface.log()) {
            // A Clear throws away what was collected, so only what is still visible on the surface
            // is returned.
            if (c.kind == Call::Kind::Clear)
                calls.clear();
            else if (c.kind == kind)
                calls.push_back(c);
        }
        return calls;
    }
    // Indent made of n spaces: 11 before each "PROBLEM TYPE" title and 28 before each determinant
    // row in the statement.
    static std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

    // Set by ReadExplanation, so it is only meaningful after a problem has been explained.
    QSize heading;
    // Set by ReadProblem from the lesson surface, so only bars of the current problem are held.
    std::vector<display::RecordingSurface::Call> panelBars;
};

// Type 3 asks for the solution of a two-equation system, with four sign variants and a fixed fifth
// box.
TEST_F(WorkedExamplesTest, Type3)
{
    // Solution (2, -3) at position 2; 2x - 3y = 13 and x + y = -1.
    Ints(random, {2}, 8);
    // Sets the position that holds the right pair: box 2, answered as B below.
    Distinct(random, {2}, 4);
    // Each value is drawn from 11 and shifted down by 5, as ScriptSystem's +5 shows: {7, 2} gives
    // the solution (2, -3) here and the coefficients 2 and -3 on the next line. Then 2·2 − 3·(−3)
    // = 13.
    Ints(random, {7, 2}, 11);
    Ints(random, {7, 2}, 11);
    // {6, 6} gives coefficients 1 and 1, so the right side is 2 + (−3) = −1.
    Ints(random, {6, 6}, 11);
    // B is box 2, which holds "( 2,-3)".
    AnswerAndExplain("B");
    Practise(MODPR01::DoProblem, 3);
    EXPECT_TRUE(student.steps.empty());

    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 3", "You are given the equations",
                                "  2x -  3y =  13", "   x +   y = -1", "Solve for x and y."}));
    // Index 0 is unused. Boxes 1 to 4 are the solution with both signs varied, and box 5 is the
    // fixed "many solutions" choice.
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "(-2,-3)", "( 2,-3)", "(-2, 3)", "( 2, 3)",
                                                 "There are many solutions."}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // Elimination with multipliers 1 and 3: (2x − 3y) + 3(x + y) = 5x and 13 + 3·(−1) = 10, so x =
    // 2. Then −1 and 2 give 5y = −13 − 2 = −15.
    EXPECT_EQ(explanation, (Lines{
                               "Consider the following system of two",
                               "equations:",
                               "  2x -  3y =  13",
                               "   x +   y = -1",
                               "To solve these simultaneous",
                               "equations, we would use the",
                               "following steps:",
                               "First: Multiply the first equation",
                               "by 1, the second by 3, and add.",
                               "The result is  5x = 10, so x = 2.",
                               "Next:  Multiply the first equation",
                               "by -1, the second by 2, and add.",
                               "The result is  5y =-15, so y =-3.",
                               "Therefore, the solution to the above",
                               "system of two equations is x = 2,",
                               "y\xFF=\xFF-3.",
                           }));
    // Type 3 draws no heading image, so the size stays QSize().
    EXPECT_EQ(heading, QSize()) << "no heading picture";
}

// Both wordings of type 2 share one system and one combination and differ only in the drawn
// wording.
TEST_F(WorkedExamplesTest, Type2BothWordings)
{
    // Solution (1, 2); x + y = 3 and x - y = -1; m = 2, n = -3.
    auto script = [this](int wording) {
        // Solution {6, 7} is (1, 2); coefficients {6, 6} and {6, 4} give x + y = 3 and x − y = −1.
        Ints(random, {0}, 8);
        Distinct(random, {2}, 4);
        Ints(random, {6, 7}, 11);
        Ints(random, {6, 6}, 11);
        Ints(random, {6, 4}, 11);
        // The wording is the only draw that differs between the two runs.
        Distinct(random, {wording}, 3);
        // {7, 2} shifted by 5 is m = 2, n = −3: 2(x + y) − 3(x − y) = −x + 5y, and 2·3 − 3·(−1) =
        // 9.
        Ints(random, {7, 2}, 11);
    };
    // The perturbed choices and the box order come from the seeded draws that follow: the
    // student clicks the box that shows the combination.
    auto answerCombination = [this] {
        // Passed as a function, so it reads boxes at the moment the answer is needed and finds the
        // letter of the box with the combination.
        AnswerAndExplain([this] {
            // Box 1 maps to 'A' and box 4 to 'D'. The fifth box is not searched, and an empty
            // answer is returned if no box matches.
            for (int box = 1; box <= 4; ++box)
                if (boxes[static_cast<size_t>(box)] == "  -x +  5y =  9")
                    return std::string(1, static_cast<char>('A' + box - 1));
            return std::string();
        });
    };

    // Wording 1 asks which equation can replace one of the two. The combination qualifies because
    // (1, 2) satisfies it: −1 + 10 = 9.
    script(1);
    answerCombination();
    Practise(MODPR01::DoProblem, 2);
    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 2", "You are given the equations",
                                "   x +   y =  3", "   x -   y = -1",
                                "Which of the equations below can",
                                "replace either of the equations above?"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // This type has four choices, so the fifth box is hidden.
    EXPECT_FALSE(BoxVisible(5));
    EXPECT_EQ(explanation, (Lines{"Consider the following system of two",
                                  "equations:",
                                  "   x +   y =  3",
                                  "   x -   y = -1",
                                  "To solve these simultaneous",
                                  "equations, we would use the following",
                                  "steps:",
                                  "First: Multiply the first equation by",
                                  "1, the second by 1, and add.",
                                  "The result is  2x = 2, so x = 1.",
                                  "Next:  Multiply the first equation by",
                                  "-1, the second by 1, and add.",
                                  "The result is -2y =-4, so y = 2.",
                                  "Therefore, the solution to the above",
                                  "system of two equations is x = 1,",
                                  "y\xFF=\xFF"
                                  "2.",
                                  "Since these numbers also hold true",
                                  "for    -x +  5y =  9, this is the",
                                  "correct answer."}));

    // Wording 2 names the multipliers and asks which sum they produce.
    script(2);
    answerCombination();
    Practise(MODPR01::DoProblem, 2);
    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 2", "You are given the equations",
                                "   x +   y =  3", "   x -   y = -1",
                                "Multiply the first equation by 2, the",
                                "second by -3, and add.", "Which equation below is thereby",
                                "obtained?"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // For this wording the explanation only shows the two scaled equations and their sum, with no
    // solving steps.
    EXPECT_EQ(explanation, (Lines{"Consider the following system of two", "equations:",
                                  "   x +   y =  3", "   x -   y = -1",
                                  "Multiplying the first by 2 and the", "second by -3 gives",
                                  "  2x +  2y =  6", " -3x +  3y =  3",
                                  "Adding these two together gives", "  -x +  5y =  9"}));
    EXPECT_TRUE(student.steps.empty());
}

// The system of the type 4 and 5 explanation, solution (1, 3, -2).
class SystemsOfThreeTest : public WorkedExamplesTest {
protected:
    // Sets up the three-equation system of the worked example, with the right answer in box number
    // position.
    void ScriptSystem(int position)
    {
        Ints(random, {1}, 8);
        Distinct(random, {position}, 4);
        // The first triple is the solution (1, 3, −2); the other three are the coefficient rows.
        // Each value is shifted up by 5 to fit a draw from 11, so −2 is scripted as 3.
        const std::array<int, 3> triples[] = {{1, 3, -2}, {2, 5, 2}, {4, 0, -3}, {1, -1, 1}};
        for (const auto& t : triples)
            Ints(random, {t[0] + 5, t[1] + 5, t[2] + 5}, 11);
    }
    // The explanation text is the same worked example whatever is drawn, so Type4 and Type5 expect
    // the same lines.
    const Lines kExample = {
        "Suppose you wish to solve this system",
        "of three equations:",
        " 2x +  5y +  2z = 13",
        " 4x       -  3z = 10",
        "  x -   y +   z = -4",
        "First: Multiply the first equation by",
        "1, the third equation by 5, and add.",
        "This gives us  7x + 7z = -7,",
        "or\xFFx\xFF+\xFFz\xFF=\xFF-1.",
        "Then:  Multiply this equation by 3,",
        "the second by 1 and add.",
        "This gives us  7x = 7, so we have",
        "x\xFF=\xFF"
        "1.",
        "Substituting x = 1 into x + z = -1,",
        "we find that z = -1 - x = -1-1 = -2.",
        "Substituting x = 1 and z = -2",
        "into\xFFx\xFF- y + z = -4, we get y = 3.",
        "Therefore, the solution to our system",
        "is (x,y,z) = (1, 3,-2).",
    };
    // Check of row 1: 2·1 + 5·3 + 2·(−2) = 13, and of row 3: 1 − 3 − 2 = −4.
    const Lines kEquations = {" 1:     2x +  5y +  2z =  13", " 2:     4x       -  3z =  10",
                              " 3:      x -   y +   z = -4"};
};

TEST_F(SystemsOfThreeTest, Type5)
{
    // Position 3 puts "( 1, 3,-2)" in box C.
    ScriptSystem(3);
    AnswerAndExplain("C");
    Practise(MODPR03::DoProblem, 5);
    EXPECT_TRUE(student.steps.empty());
    Lines expected = {Blanks(11) + "PROBLEM TYPE 5", "You are given the equations,"};
    expected.insert(expected.end(), kEquations.begin(), kEquations.end());
    expected.push_back("Solve for x, y, and z.");
    EXPECT_EQ(statement, expected);
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "(-1, 3,-2)", "(-1,-3, 2)", "( 1, 3,-2)",
                                                 "( 1,-3, 2)", "There are many solutions."}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(explanation, kExample);
    EXPECT_TRUE(HeadingPictureIs(3));
}

// Type 4 asks which equation a given combination of two rows produces.
TEST_F(SystemsOfThreeTest, Type4)
{
    ScriptSystem(3);
    // These two draws come before the multipliers; they are scripted so the statement names rows 1
    // and 3.
    Distinct(random, {2, 1, 3}, 3);
    Distinct(random, {1, 3, 2}, 3);
    // Shifted by 5 this is 2, −1 and 4; the statement uses 2 and −1 as the multipliers.
    Ints(random, {7, 4, 9}, 11);
    Distinct(random, {3, 1, 4}, 4); // boxes A-D show choices 3, 1, 4, 2
    // B shows choice 1, the true sum: 2·row 1 − row 3 = 3x + 11y + 3z, and 2·13 − (−4) = 30.
    AnswerAndExplain("B");
    Practise(MODPR03::DoProblem, 4);
    EXPECT_TRUE(student.steps.empty());
    Lines expected = {Blanks(11) + "PROBLEM TYPE 4", "You are given the equations,"};
    expected.insert(expected.end(), kEquations.begin(), kEquations.end());
    for (const char* line : {"Multiply the first equation by  2, the",
                             "third by -1, and add both.", "Which equation below is thereby",
                             "obtained?"})
        expected.push_back(line);
    EXPECT_EQ(statement, expected);
    // The wrong choices flip the signs of the true sum in different places.
    EXPECT_EQ(boxes[1], " -3x + 11y -  3z = -30");
    EXPECT_EQ(boxes[2], "  3x + 11y +  3z =  30");
    EXPECT_EQ(boxes[3], " -3x - 11y +  3z =  30");
    EXPECT_EQ(boxes[4], "  3x - 11y +  3z = -30");
    EXPECT_FALSE(BoxVisible(5));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(explanation, kExample);
    EXPECT_TRUE(HeadingPictureIs(3));
}

// Type 6 asks which pair of equations matches two statements in words.
TEST_F(WorkedExamplesTest, Type6)
{
    Ints(random, {1, 0, 1}, 2);
    Distinct(random, {12, 5, 7, 20, 3, 4, 9, 15}, 30);
    Distinct(random, {1, 4, 2, 3}, 9);
    // Each round scripts a distinct pair from 20 and then a form from 5.
    for (int k = 1; k <= 6; ++k) { // forms 2, 3, 4, 5, 1, 2
        Distinct(random, {k, k + 10}, 20);
        Distinct(random, {k % 5 + 1}, 5);
    }
    // The last two draws settle which forms fill the boxes and in what order they appear.
    Distinct(random, {2, 3}, 6);
    Distinct(random, {3, 1, 4}, 4);
    AnswerAndExplain("B");
    Practise(MODPR05::DoProblem, 6);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(statement,
              (Lines{Blanks(11) + "PROBLEM TYPE 6", "Which answer choice below best",
                     "represents the relationship between",
                     "two numbers that is described by the", "following statements:",
                     "1) 7 times the square of one number", "   plus 5 times the cube of the other",
                     "   number is 12.", "2) One number is 20 bigger than 3",
                     "   times the product of the two", "   numbers."}));
    EXPECT_EQ(boxes[1], "x/12+y/12=1 and 4x+3y-20=0");
    // The right pair. 7x² − 12 = −5y³ rearranges statement 1. x + 34 = 48 + 20 + 3xy − 14 reduces
    // to x = 20 + 3xy, because 48 − 14 − 34 = 0.
    EXPECT_EQ(boxes[2], "7x^2^-12=-5y^3^ and x+34=48+20+3xy-14");
    EXPECT_EQ(boxes[3], "x/15=1+3xy/15 and 4x+3y-20=0");
    EXPECT_EQ(boxes[4], "x/15=1+3xy/15 and 7x^2^+5y^3^=9");
    EXPECT_FALSE(BoxVisible(5));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    EXPECT_EQ(explanation, (Lines{"The following two examples show ways",
                                  "in which statements can be expressed",
                                  "algebraically.",
                                  "EXAMPLE #1: 30 divided by one number",
                                  "           added to 20 divided by the",
                                  "           other number is 10 times",
                                  "           as big as the sum of the",
                                  "           two numbers.",
                                  "This can be expressed algebraically",
                                  "as follows:",
                                  "  (30/x) + (20/y) = 10 \xF8 (x + y)",
                                  "  (30/x) + (20/y) = 10 \xF8 x + 10 \xF8 y",
                                  "  (30/x) - 10 \xF8 x = 10 \xF8 y - (20/y)",
                                  "  10 \xF8 (3 - x2)/x = 10 \xF8 (y2 - 2)/y",
                                  "  (3 - x2)/(y2 - 2) = x/y",
                                  "EXAMPLE #2: One number is 5 bigger",
                                  "           than 20 times the product",
                                  "           of the two numbers.",
                                  "This can be expressed algebraically",
                                  "as follows:",
                                  "  x = 5 + 20 \xF8 (xy)",
                                  "  x - 5 = 20 \xF8 (xy)",
                                  "  1 - 5/x = 20 \xF8 y",
                                  "  (1 - 5/x)/y = 20",
                                  "  (1 - 5/x)/y - 20 = 0"}));
    // Types 6 to 8 share heading picture 4, while types 4 and 5 use picture 3.
    EXPECT_TRUE(HeadingPictureIs(4));
}

// Type 7 is a 2 x 2 determinant: 3·2 − (−4)·5 = 26, shown in box A.
TEST_F(WorkedExamplesTest, Type7)
{
    draws::Determinant(random, 3, {3, -4, 7, 5, 2, 1, 1, 1, 1}, 4, {2, 5}, {1, 4, 6}, 3);
    Distinct(random, {3, 1, 4}, 4);
    AnswerAndExplain("A");
    Practise(MODPR06::DoProblem, 7);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 7", "Consider the determinant",
                                "to the right.", Blanks(28) + "3  -4", "What is its value?",
                                Blanks(28) + "5   2"}));
    // Box 5 of the determinant types reads "None of the above".
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "26", "13", "-26", "6", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // The explanation's own example: (2)(8) − (5)(4) = −4.
    EXPECT_EQ(explanation, (Lines{"A 2 x 2 determinant has two rows and", "two columns.",
                                  "Consider the following 2 x 2", "determinant:", "      a  b",
                                  "      c  d", "Its value is calculated as follow:",
                                  " (a)(d) - (b)(c)", "Using this formula we can calculate",
                                  "the value of the 2 x 2 determinant", "below.",
                                  "      2  5     Its value is:",
                                  "      4  8     (2)(8) - (5)(4) = -4"}));
    EXPECT_TRUE(HeadingPictureIs(4));
    // The determinant's bars, three pixels wide from row 6 to the foot of row 8.5, at columns
    // 25.7 and 35.2; the page's four bars two pixels wide.
    ASSERT_EQ(panelBars.size(), 2u);
    // Both panel bars start at y = 105, at x = 419 and x = 571.
    EXPECT_EQ(panelBars[0].from, QPointF(419, 105));
    EXPECT_EQ(panelBars[0].to, QPointF(421, 188));
    EXPECT_EQ(panelBars[1].from, QPointF(571, 105));
    // The explanation page draws its bars as lines, not filled boxes, so they are looked up on the
    // scrolling surface.
    const auto pageBars = Drawn(window->expScrolling, display::RecordingSurface::Call::Kind::Line);
    ASSERT_EQ(pageBars.size(), 4u);
    EXPECT_EQ(pageBars[0].penWidth, 2);
    // Points are written as multiples of 16 across and 25 down. The first bar runs at 16·5 from
    // 25·7 to 25·10.5.
    EXPECT_EQ(pageBars[0].from, QPointF(16 * 5.0, 25 * 7.0));
    EXPECT_EQ(pageBars[0].to, QPointF(16 * 5.0, 25 * 10.5));
}

// Type 8 is a 3 x 3 determinant expanded along the first row.
TEST_F(WorkedExamplesTest, Type8NoneOfTheAbove)
{
    // Value -80; "None of the above" is right and the value shows in no box.
    draws::Determinant(random, 1, {2, 5, 1, 4, 0, 2, 0, 3, 4}, 10, {5, 7}, {2, 3, 5}, 0);
    // 2·(0·4 − 2·3) − 5·(4·4 − 2·0) + 1·(4·3 − 0·0) = −12 − 80 + 12 = −80.
    Distinct(random, {3, 1, 4}, 4);
    // None of 56, −70, −60 and 66 equals −80, so E is right.
    AnswerAndExplain("E");
    Practise(MODPR06::DoProblem, 8);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(statement, (Lines{Blanks(11) + "PROBLEM TYPE 8", "Consider the determinant",
                                "to the right.", Blanks(28) + "2   5   1", "What is its value?",
                                Blanks(28) + "4   0   2", Blanks(28) + "0   3   4"}));
    EXPECT_EQ(boxes,
              (std::array<std::string, 6>{"", "56", "-70", "-60", "66", "None of the above"}));
    EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
    // The example determinant: 2·26 − 5·16 + 1·12 = 52 − 80 + 12 = −16.
    EXPECT_EQ(explanation, (Lines{"A 3 x 3 determinant has three rows",
                                  "and three columns.",
                                  "Consider the following 3 x 3",
                                  "determinant:",
                                  "      a  b  c",
                                  "      d  e  f",
                                  "      g  h  i",
                                  "It is more difficult to evaluate a",
                                  "3\xFFx\xFF"
                                  "3 determinant than a 2 x 2",
                                  "determinant.",
                                  "The value of the determinant above is",
                                  "calculated as follows:",
                                  " a[ei - fh] - b[di - fg] + c[dh - eg]",
                                  "Using this formula we can calculate",
                                  "the value of the 3 x 3 determinant",
                                  "below.",
                                  "               Its value is:",
                                  "     2  5  1",
                                  "                 2[(8)(4)-(2)(3)]",
                                  "     4  8  2",
                                  "                -5[(4)(4)-(2)(0)]",
                                  "                +1[(4)(3)-(8)(0)]",
                                  "     0  3  4",
                                  "                = 2[26] -5[16] +1[12]",
                                  "                = -16"}));
    EXPECT_TRUE(HeadingPictureIs(4));
}

// Each module is asked for a type next to the ones it serves: 4 for the module of types 2 and 3, 3
// for types 4 and 5, 7 for type 6, and 6 for types 7 and 8.
TEST_F(WorkedExamplesTest, EachModuleServesOnlyItsTypes)
{
    struct Case {
        void (*generator)();
        int type;
    };
    for (Case c : {Case{MODPR01::DoProblem, 4}, Case{MODPR03::DoProblem, 3},
                   Case{MODPR05::DoProblem, 7}, Case{MODPR06::DoProblem, 6}}) {
        // The type is streamed into the failure message, so a failing case names itself.
        EXPECT_THROW(Practise(c.generator, c.type), testing_support::ProgramEnded) << c.type;
        // Messages are not cleared between cases, so back() is the one the latest case added.
        ASSERT_FALSE(student.messages.empty());
        EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
    }
}

} // namespace
