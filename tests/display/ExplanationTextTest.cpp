/*
 * Checks how the explanation window prints onto its scrolling surface: the wrapping printers, the
 * cursor head, glyph runs, small and raised text, fractions, bars, colour runs and a long
 * explanation. The fixture builds the explanation window and then empties the call log, so each
 * test's log starts with its own drawing calls. The tests drive the Exp* routines through the
 * gExp* globals and read the results back through the surface's rows, cells, log and image. Head
 * re-derives the row and column from the pixel head before it returns them.
 */
#include "ProblemWindowFixture.h"

#include "display/Markup.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"

#include <algorithm>
#include <functional>
#include <vector>

using testing_support::ProgramEnded;
using Kind = display::RecordingSurface::Call::Kind;

namespace {

// One printer run: the printer, the line width in columns, the text, the row texts expected from
// row 2 on, and the row and column the head must end at.
struct WrapCase {
    const char* name;
    std::function<void(const std::string&)> print;
    int width;
    std::string text;
    std::vector<std::string> rows; // from row 2
    double endRow;
    double endCol;
};

// Turns a point size into the surface's pixel size so that font checks compare like with like.
int Pixels(int points) { return platform::pointsToPixels(points); }

} // namespace

class ExplanationTextTest : public ProblemWindowTest {
protected:
    void SetUp() override
    {
        ProblemWindowTest::SetUp();
        SetupExplanationWindow(2, 40, 4);
        // Emptying the log here lets a test take log().front() as its own first call, such as the
        // erase fill of a glyph run.
        scrolling.clearLog();
    }
    std::pair<float, float> Head()
    {
        // gExpCursorRow and gExpCursorCol are computed from the pixel head, so they must be
        // refreshed first or they would report an earlier position.
        ExpUpdateCursorRowCol();
        return {gExpCursorRow, gExpCursorCol};
    }
    // Reads columns 1 to 40 of a row as text.
    std::string Row(double row) const { return scrolling.rowText(row, 1, 40); }
};

TEST_F(ExplanationTextTest, PrintersWrapAtTheLineWidth)
{
    const auto line = [](const std::string& t) { ExpPrintLine(t); };
    const auto text = [](const std::string& t) { ExpPrintText(t); };
    const auto indented = [](const std::string& t) { ExpPrintTextIndented(t, 3); };
    const auto markup = [](const std::string& t) { ExpPrintMarkup(t); };
    // Trace of the first case: at width 10, "aaaa bbbb cccc" breaks at the blank before "cccc",
    // and because ExpPrintLine ends with a new line the head stops at row 4, column 1. An empty
    // line still moves the head one row, to row 3. In the markup case the colour codes and carets
    // take no cells, so "x^2^" fills two cells.
    const WrapCase cases[] = {
        {"line at the last blank", line, 10, "aaaa bbbb cccc", {"aaaa bbbb", "cccc"}, 4, 1},
        {"line drops only the blank it broke at", line, 10, "aaaa bbbb   cccc",
         {"aaaa bbbb", "  cccc"}, 4, 1},
        {"line fills the width when the rest fits", line, 4, "abcd", {"abcd"}, 3, 1},
        {"empty line", line, 10, "", {""}, 3, 1},
        {"paragraph drops blanks at line ends", text, 10, "aaaa bbbb   cccc  ",
         {"aaaa bbbb", "cccc"}, 4, 1},
        {"paragraph with line breaks", text, 10, "one\r\rtwo", {"one", "", "two"}, 5, 1},
        {"paragraph ending with a line break", text, 10, "one\r", {"one", ""}, 4, 1},
        {"indented continuation", indented, 12, "aaaa bbbb cccc dddd eeee",
         {"aaaa bbbb", "   cccc", "   dddd eeee"}, 5, 1},
        {"markup with colour and exponent", markup, 12, "\\rab\\z cd x^2^ efgh ijkl",
         {"ab cd x2", "efgh ijkl"}, 4, 1},
        // Words longer than the width are broken at the width, in every printer.
        {"line, long word", line, 4, "abcd efg", {"abcd", "efg"}, 4, 1},
        {"line, very long word", line, 5, "abcdefghijkl", {"abcde", "fghij", "kl"}, 5, 1},
        {"paragraph, long word", text, 5, "ab abcdefghij", {"ab", "abcde", "fghij"}, 5, 1},
        {"indented, word longer than the indented line", [](const std::string& t) {
             ExpPrintTextIndented(t, 3);
         },
         6, "ab cdefghij", {"ab", "   cde", "   fgh", "   ij"}, 6, 1},
        {"markup, long word", markup, 10, "supercalifragilistic is long",
         {"supercalif", "ragilistic", "is long"}, 5, 1},
    };
    // Each case starts on a cleared surface at row 2, column 1 with its own line width, so no case
    // sees another's output.
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        scrolling.clear();
        gExpLineWidth = static_cast<std::int16_t>(c.width);
        ExpLocateCursor(2, 1);
        c.print(c.text);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(Row(2 + static_cast<double>(i)), c.rows[i]) << "row " << 2 + i;
        // The row after the last expected one must be empty, which catches a printer that writes
        // an extra row.
        EXPECT_EQ(Row(2 + static_cast<double>(c.rows.size())), "");
        EXPECT_EQ(Head(), std::make_pair(static_cast<float>(c.endRow),
                                         static_cast<float>(c.endCol)));
    }
}

TEST_F(ExplanationTextTest, TheHeadAndTheLinePrinterWithoutNewLine)
{
    // Rows are 25 pixels apart from y 29 at row 2, and halves round to even: row 6.5 gives 29 +
    // 112.5 = 141.5, which becomes 142, and row 5.5 gives 116.5, which becomes 116. Column 2.5
    // gives x 8 + 16 x 1.5 = 32.
    ExpLocateCursor(6.5, 1);
    EXPECT_EQ(gExpCurY, 142);
    ExpLocateCursor(5.5, 2.5);
    EXPECT_EQ(gExpCurY, 116);
    EXPECT_EQ(gExpCurX, 32);
    ExpUpdateCursorRowCol();
    // The inverse does not give back 5.5: (116 - 29) / 25 + 2 = 5.48.
    EXPECT_FLOAT_EQ(gExpCursorRow, 5.48f);

    ExpLocateCursor(2, 1);
    // Two characters move the head two 16-pixel columns, from x 8 to 40, on the same row; an empty
    // string moves nothing.
    ExpPrintLineNoNewline("ab");
    EXPECT_EQ(gExpCurX, 40);
    EXPECT_EQ(gExpCurY, 29);
    ExpPrintLineNoNewline("");
    EXPECT_EQ(gExpCurX, 40);
    // With no text the call only ends the line: the head goes back to x 8 and down one row, to 29
    // + 25 = 54.
    ExpPrintLineNoNewline();
    EXPECT_EQ(gExpCurX, 8);
    EXPECT_EQ(gExpCurY, 54);
}

TEST_F(ExplanationTextTest, AGlyphRunErasesItsCellsAndLeavesTheHead)
{
    ExpLocateCursor(2, 1);
    // The run logs its erase fill first, in the surface's background colour, starting four pixels
    // below the row's y of 29, and it leaves the head where the run began.
    ExpDrawGlyphRun("abcde");
    ASSERT_FALSE(scrolling.log().empty());
    const auto& erase = scrolling.log().front();
    EXPECT_EQ(erase.kind, Kind::Fill);
    EXPECT_EQ(erase.area, QRect(QPoint(8, 33), QPoint(86, 57)));
    EXPECT_EQ(erase.colour, QColor(192, 255, 255));
    EXPECT_EQ(gExpCurX, 8);
    EXPECT_EQ(gExpCurY, 29);
    EXPECT_EQ(Row(2), "abcde");

    // Printing blanks over text erases it.
    ExpLocateCursor(2, 2);
    // From column 2, the two blanks overwrite "b" and "c" and leave the rest of the row alone.
    ExpPrintLineNoNewline("  ");
    EXPECT_EQ(Row(2), "a  de");
}

TEST_F(ExplanationTextTest, TheTwentyGlyphsAreDrawnInTheirCells)
{
    // Each of these codes must land in its own cell, flagged as a glyph, with the code as the
    // cell's text.
    const unsigned char codes[] = {127, 129, 130, 131, 132, 133, 134, 141, 157, 169,
                                   170, 191, 216, 217, 219, 221, 248, 249, 253, 255};
    std::string text;
    for (unsigned char code : codes)
        text.push_back(static_cast<char>(code));
    ExpLocateCursor(3, 1);
    ExpPrintLine(text);
    for (size_t i = 0; i < 20; ++i) {
        const auto* cell = scrolling.cellAt(3, 1 + static_cast<double>(i));
        ASSERT_NE(cell, nullptr) << static_cast<int>(codes[i]);
        EXPECT_TRUE(cell->glyph);
        EXPECT_EQ(static_cast<unsigned char>(cell->text[0]), codes[i]);
    }
    // After the run the pen and the font are back at their defaults.
    EXPECT_EQ(scrolling.penWidth(), 1);
    EXPECT_EQ(scrolling.font().pixelSize(), Pixels(20)) << "after the degree sign";
    const QImage image = scrolling.image();
    const QPoint radical = scrolling.pixelOf(3, 6);
    // The radical's last stroke ends at (X + 15, Y), above the cell the run erased.
    EXPECT_EQ(image.pixelColor(radical + QPoint(15, 0)), QColor(Qt::black));
    // Pi is drawn with lines here: its top bar at y 8 to 10 across the cell.
    const QPoint pi = scrolling.pixelOf(3, 18);
    // A pixel inside the bar is black, while one lower in the same cell keeps the background
    // colour.
    EXPECT_EQ(image.pixelColor(pi + QPoint(8, 9)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(pi + QPoint(8, 15)), QColor(192, 255, 255));
    // A code outside the set is the font's character.
    ExpLocateCursor(4, 1);
    // GlyphInfinity is not one of the twenty codes, so its cell is not flagged as a glyph.
    ExpPrintLine(GlyphText(GlyphInfinity));
    EXPECT_FALSE(scrolling.cellAt(4, 1)->glyph);
}

TEST_F(ExplanationTextTest, RaisedCharactersExponentsAndFractions)
{
    ExpLocateCursor(3, 5);
    // The small "2" gets a 14-point cell at column 5, and "p" sits at column 6.2, so small cells
    // are narrower than a column. The head ends at column 7 and the 20-point font comes back
    // afterwards; a size of 9 ends the program.
    ExpPrintSmallText("2p", 14);
    EXPECT_EQ(scrolling.cellAt(3, 5)->text, "2");
    EXPECT_EQ(scrolling.cellAt(3, 5)->fontPixelSize, Pixels(14));
    EXPECT_EQ(scrolling.cellAt(3, 6.2)->text, "p");
    EXPECT_EQ(Head(), std::make_pair(3.0f, 7.0f));
    EXPECT_EQ(scrolling.font().pixelSize(), Pixels(20));
    EXPECT_THROW(ExpPrintSmallText("2", 9), ProgramEnded);

    ExpLocateCursor(5, 1);
    // The base stays in the 20-point font and only the text between the carets takes the given
    // size; an unpaired caret ends the program with a message that names the routine.
    ExpisPrintExponentExpression("x^2^", 14);
    EXPECT_EQ(scrolling.cellAt(5, 1)->fontPixelSize, Pixels(20));
    EXPECT_EQ(scrolling.cellAt(5, 2)->text, "2");
    EXPECT_EQ(scrolling.cellAt(5, 2)->fontPixelSize, Pixels(14));
    EXPECT_THROW(ExpisPrintExponentExpression("x^2", 14), ProgramEnded);
    EXPECT_EQ(student.messages.back().text,
              "An incorrect number of ^ characters appears in the string \n"
              "supplied to SUB ExpisPrintExponentExpression");

    scrolling.clear();
    scrolling.clearLog();
    ExpLocateCursor(5, 10);
    // The bar starts at x 8 + 16 x 9 = 152 and spans columns 10 to 12 (right edge 199). It sits at
    // row 5.05: 104 + 1.25 + 12.5 = 117.75, which becomes 118, and it is three pixels thick. The
    // numerator goes on the row above, the denominator on the row below, and the head moves past
    // the three columns.
    ExpPrintFraction("1", "x+1");
    // Keeps the last filled box in the log, which is taken as the fraction bar.
    const display::RecordingSurface::Call* bar = nullptr;
    for (const auto& call : scrolling.log())
        if (call.kind == Kind::FilledBox)
            bar = &call;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->from, QPointF(152, 118));
    EXPECT_EQ(bar->to, QPointF(199, 120));
    EXPECT_EQ(bar->colour, QColor(Qt::black));
    EXPECT_EQ(scrolling.cellAt(4, 11)->text, "1");
    EXPECT_EQ(scrolling.rowText(6, 10, 12), "x+1");
    EXPECT_EQ(Head(), std::make_pair(5.0f, 13.0f));

    ExpLocateCursor(10, 10);
    // With a minimum width of 5 the one-character numerator is centred at column 12, and the head
    // moves five columns, to 15.
    ExpPrintFraction("1", "x+1", 5);
    EXPECT_EQ(scrolling.cellAt(9, 12)->text, "1");
    EXPECT_EQ(Head(), std::make_pair(10.0f, 15.0f));
}

TEST_F(ExplanationTextTest, BarsAndLines)
{
    // 0x0000FF is read as blue-green-red, so it draws red. The line runs down column 3 (x 40)
    // between rows 2 and 6, 100 pixels apart, and the pen width and the foreground colour go back
    // to their defaults afterwards.
    ExpDrawLine(2, 3, 6, 3, 0x0000FF, 2);
    ASSERT_EQ(scrolling.log().size(), 1u);
    const auto& line = scrolling.log()[0];
    EXPECT_EQ(line.kind, Kind::Line);
    EXPECT_EQ(line.from, QPointF(40, 37.5));
    EXPECT_EQ(line.to, QPointF(40, 137.5));
    EXPECT_EQ(line.penWidth, 2);
    EXPECT_EQ(line.colour, QColor(Qt::red));
    EXPECT_EQ(scrolling.penWidth(), 1);
    EXPECT_EQ(scrolling.foreground(), QColor(Qt::black));

    // The rule under a re-stated problem: 2 pixels at the middle of the row, columns 1 to 37.
    scrolling.clearLog();
    ExpLocateCursor(4, 1);
    ExpUpdateCursorRowCol();
    // Row 4 puts the head at y 79, and the middle of the row is 79 + 12.5 = 91.5, which rounds to
    // 92. Columns 1 to 37 span x 8 to 8 + 16 x 37 - 1 = 599.
    ExpDrawBar(gExpCursorRow, 1, 37, 0, 2);
    const auto& rule = scrolling.log().front();
    EXPECT_EQ(rule.kind, Kind::FilledBox);
    EXPECT_EQ(rule.from, QPointF(8, 92));
    EXPECT_EQ(rule.to, QPointF(599, 93));
}

// A bar is exactly as thick as asked and exactly as long as its columns, whichever row it
// stands on: its middle-of-the-row top falls on a half pixel, and halves round to even, so
// rounding its two edges apart made it alternately one row too thick and one too thin.
TEST_F(ExplanationTextTest, BarsCoverExactlyTheirThicknessAndColumnsOnEveryRow)
{
    // Expected tops alternate with the half-pixel rounding: row 5 gives 104 + 12.5 = 116.5, which
    // becomes 116, and row 6 gives 141.5, which becomes 142. The red bar from columns 1 to 30 ends
    // at x 8 + 480 - 1 = 487.
    struct Case {
        const char* name;
        double row; // a cursor row when atCursor: the rule under a re-stated problem
        bool atCursor;
        double col, endCol;
        std::uint32_t colour;
        double thickness;
        int top, left, right;
    };
    const Case cases[] = {
        {"rule on row 4", 4, true, 1, 37, 0x000000, 2, 92, 8, 599},
        {"rule on row 5", 5, true, 1, 37, 0x000000, 2, 116, 8, 599},
        {"rule on row 6", 6, true, 1, 37, 0x000000, 2, 142, 8, 599},
        {"rule on row 7", 7, true, 1, 37, 0x000000, 2, 166, 8, 599},
        {"rule on a half row", 6.5, true, 1, 37, 0x000000, 2, 154, 8, 599},
        {"fraction bar", 5.05, false, 10, 12, 0x000000, 3, 118, 152, 199},
        {"fraction bar a row lower", 6.05, false, 10, 12, 0x000000, 3, 143, 152, 199},
        {"red bar on row 3", 3, false, 1, 30, 0x0000FF, 3, 66, 8, 487},
        {"red bar on row 4", 4, false, 2, 30, 0x0000FF, 3, 92, 24, 487},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scrolling.clear();
        double row = c.row;
        if (c.atCursor) {
            // Locating and re-reading the head makes the row the rounded one the program itself
            // uses, for example 6.52 for row 6.5, which gives a top of 154.
            ExpLocateCursor(c.row, 1);
            ExpUpdateCursorRowCol();
            row = gExpCursorRow;
        }
        ExpDrawBar(row, c.col, c.endCol, c.colour, c.thickness);

        const QImage image = scrolling.image();
        const QColor ink = platform::bgrColour(c.colour);
        // The image must extend past the expected right edge, or a bar that is one pixel too long
        // could not be seen.
        ASSERT_GT(image.width(), c.right + 1);
        std::vector<int> rows;
        int left = image.width(), right = -1;
        // Scans the whole image for the ink colour, collecting each row that has any ink and the
        // leftmost and rightmost inked columns.
        for (int y = 0; y < image.height(); ++y) {
            bool inked = false;
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != ink)
                    continue;
                inked = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            if (inked)
                rows.push_back(y);
        }
        std::vector<int> expected;
        // The inked rows must be exactly top through top + thickness - 1, with no gap and no extra
        // row.
        for (int y = c.top; y < c.top + static_cast<int>(c.thickness); ++y)
            expected.push_back(y);
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST_F(ExplanationTextTest, PrintersByModeAndTheIndentedMarkupPrinter)
{
    const std::string text = "one two three four five six seven eight nine";
    gExpLineWidth = 20;
    LocateCursor(3, 1);
    ExpLocateCursor(2, 1);
    // Mode 1 prints on the lesson panel at its row 3 and leaves the explanation surface empty.
    // Mode 3 prints on the explanation surface, wrapped at gExpLineWidth 20.
    PrintMarkupByMode(text, 1);
    EXPECT_EQ(panel.rowText(3), "one two three four five six seven");
    EXPECT_EQ(Row(2), "");
    PrintMarkupByMode(text, 3);
    EXPECT_EQ(Row(2), "one two three four");
    EXPECT_EQ(Row(3), "five six seven eight");
    EXPECT_EQ(Row(4), "nine");

    scrolling.clear();
    ExpLocateCursor(2, 1);
    // Continuation rows start with four blanks for an indent of 5. Afterwards the head is back at
    // column 1 on the next row, and the hanging indent flag is cleared.
    ExpPrintMarkupIndented("aaaa bbbb cccc dddd eeee ffff gggg", 5);
    EXPECT_EQ(Row(2), "aaaa bbbb cccc dddd");
    EXPECT_EQ(Row(3), "    eeee ffff gggg");
    EXPECT_EQ(gExpCurX, 8);
    EXPECT_EQ(Head().first, 4.0f);
    EXPECT_EQ(gExpHangingIndentOn, 0);

    scrolling.clear();
    ExpLocateCursor(2, 1);
    // Wraps at 10 with two leading blanks on each continuation row, then turns the wrap flag off
    // but keeps gExpWrapWidth at 10.
    PrintMarkupAtByMode("aaaa bbbb cccc dddd", 3, 10, 3);
    EXPECT_EQ(Row(2), "aaaa bbbb");
    EXPECT_EQ(Row(3), "  cccc");
    EXPECT_EQ(Row(4), "  dddd");
    EXPECT_EQ(gExpWrapWidthOn, 0);
    EXPECT_FLOAT_EQ(gExpWrapWidth, 10);
}

TEST_F(ExplanationTextTest, ColourRunsAndTheDefaultColourAfterwards)
{
    ExpLocateCursor(2, 1);
    // "\r" starts red and "\b" starts blue, each until the next code, and "\z" returns to the
    // default black, which also stays the surface's foreground.
    ExpPrintMarkup("\\ra\\b b\\z c");
    EXPECT_EQ(scrolling.cellAt(2, 1)->colour, QColor(Qt::red));
    EXPECT_EQ(scrolling.cellAt(2, 3)->colour, QColor(Qt::blue));
    EXPECT_EQ(scrolling.cellAt(2, 5)->colour, QColor(Qt::black));
    EXPECT_EQ(scrolling.foreground(), QColor(Qt::black));
}

TEST_F(ExplanationTextTest, ALongExplanationFillsTheScrollingSurface)
{
    SetupExplanationWindow(2, 30, 4);
    // Thirty rows plus one, at 25 pixels each, less 520 visible pixels, give a scroll maximum of
    // 255.
    EXPECT_EQ(model().vScrollExpWindow.maximum, 31 * 25 - 520);
    for (int i = 1; i <= 30; ++i)
        ExpPrintLine("line " + std::to_string(i));
    EXPECT_EQ(Row(2), "line 1");
    EXPECT_EQ(Row(31), "line 30");
    // Row 30, the last row of 30 scroll lines, lies inside the surface and shows when the bar
    // is at its end.
    const int lastLineBottom = scrolling.pixelOf(30, 1).y() + 25;
    EXPECT_LE(lastLineBottom, scrolling.size().height());
    EXPECT_GT(lastLineBottom, 520);
}
