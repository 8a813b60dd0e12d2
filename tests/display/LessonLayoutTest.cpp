/*
 * Checks the lesson panel's layout routines: stacked fractions, raised exponent text, measuring
 * wrapped markup without drawing, and styled headings with their shadows and their tables of
 * allowed values. Bars keeps only the filled boxes from the panel's log, which is how the fraction
 * bars are found. Positions follow the panel grid, where x is 16 x column and y is 5 + 25 x (row -
 * 2), with halves rounded to even.
 */
#include "LessonPanelFixture.h"

#include "display/Markup.h"

using testing_support::ProgramEnded;
using Kind = display::RecordingSurface::Call::Kind;

namespace {

std::vector<display::RecordingSurface::Call> Bars(const display::RecordingSurface& panel)
{
    std::vector<display::RecordingSurface::Call> bars;
    for (const auto& call : panel.log())
        if (call.kind == Kind::FilledBox)
            bars.push_back(call);
    return bars;
}

} // namespace

TEST_F(LessonPanelTest, FractionStacksItsPartsOverABar)
{
    LocateCursor(5, 3);
    PrintFraction("x^2^", "5");
    // Width 2: the raised 2 takes one cell, the carets none.
    const auto bars = Bars(panel);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].from, QPointF(48, 94)); // row 5.05: 80 + 1.25 + 12.5 = 93.75
    EXPECT_EQ(bars[0].to, QPointF(79, 96));   // columns 3 and 4, 3 pixels
    EXPECT_EQ(panel.cellAt(4, 3)->text, "x");
    EXPECT_EQ(panel.cellAt(4, 4)->text, "2");
    EXPECT_TRUE(Raised(4, 4));
    ASSERT_NE(panel.cellAt(6, 3.5), nullptr);
    EXPECT_EQ(panel.cellAt(6, 3.5)->text, "5"); // half a cell in: x 56
    EXPECT_FALSE(Raised(6, 3.5));
    EXPECT_EQ(Position(), std::make_pair(5.0f, 5.0f));
    EXPECT_EQ(panel.foreground(), White());
}

TEST_F(LessonPanelTest, FractionHonoursItsMinimumWidthAndRowOffset)
{
    LocateCursor(8, 10);
    // The numerator and the denominator are centred at column 11 in the width of 3 that starts at
    // column 10, and the head moves past those three columns, to 13.
    PrintFraction("1", "2", 3.0, 0.2);
    EXPECT_EQ(panel.cellAt(7, 11)->text, "1");
    EXPECT_EQ(panel.cellAt(9, 11)->text, "2");
    const auto bars = Bars(panel);
    ASSERT_EQ(bars.size(), 1u);
    // The offset moves only the bar: row 8.25 gives 5 + 156.25 + 12.5 = 173.75.
    EXPECT_EQ(bars[0].from, QPointF(160, 174));
    EXPECT_EQ(bars[0].to, QPointF(207, 176));
    EXPECT_EQ(Position(), std::make_pair(8.0f, 13.0f));

    // The three rows of the fraction are blanked first.
    panel.clear();
    LocateCursor(3, 1);
    PrintText("zzzzz");
    PrintText("zzzzz");
    PrintText("zzzzz");
    LocateCursor(4, 2);
    // The fraction first blanks its three rows over its width, columns 2 to 4. Only the z's
    // outside that width remain, and "a" is centred above "bcd".
    PrintFraction("a", "bcd");
    EXPECT_EQ(panel.rowText(3), "z a z");
    EXPECT_EQ(panel.rowText(4), "z   z");
    EXPECT_EQ(panel.rowText(5), "zbcdz");
    EXPECT_EQ(panel.cellAt(3, 3)->text, "a");
}

TEST_F(LessonPanelTest, ExponentExpressionRaisesCaretStretches)
{
    LocateCursor(6, 2);
    isPrintExponentExpression("y=2^x+1^", 14, -0.3);
    EXPECT_EQ(panel.rowText(6), " y=2");
    // Raised characters sit 0.3 row higher: y = 5 + 25 x 3.7 = 97.5, rounded to even.
    for (int i = 0; i < 3; ++i) {
        const auto* cell = panel.cellAtPixel(QPoint(16 + 16 * (4 + i), 98));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->text, std::string(1, "x+1"[i]));
        EXPECT_EQ(cell->fontPixelSize, platform::pointsToPixels(14));
    }
    // The head ends six cells from column 2: three for "y=2" and three for the raised "x+1".
    EXPECT_EQ(Position(), std::make_pair(6.0f, 8.0f)); // six cells from column 2
}

TEST_F(LessonPanelTest, ExponentExpressionWithAnOddCaretCountEndsTheProgram)
{
    LocateCursor(6, 2);
    // The caret count is checked before anything is drawn, so the failure leaves the panel
    // untouched and gives one message with an empty title.
    EXPECT_THROW(isPrintExponentExpression("x^2", 14), ProgramEnded);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text,
              "An incorrect number of ^ characters appears in the string \n"
              "supplied to SUB isPrintExponentExpression");
    EXPECT_TRUE(student.messages[0].title.isEmpty());
    EXPECT_FALSE(Drew());
}

TEST_F(LessonPanelTest, MeasureMarkupRowsCountsWithoutDrawing)
{
    struct Case {
        std::string text;
        double col;
        float rows;
    };
    // 80 characters at the wrap width of 38 break into 38, 38 and 4, which makes 3 rows.
    const Case cases[] = {
        {"A short statement.", 1, 1},
        {"A statement long enough to need a second line when it is wrapped at 38.", 1, 2},
        {"Two\rlines", 1, 2},
        {"ends with a break\r", 1, 2},
        {std::string(80, 'a'), 1, 3},           // broken at the wrap width twice
        {"x^2^ + 1 and more words to fill", 30, 2}, // from the middle of a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        panel.clearLog();
        LocateCursor(7, c.col);
        const std::int16_t x = gCurX;
        const std::int16_t y = gCurY;
        // Measuring must return the row count without drawing, move neither coordinate, leave
        // gMeasureOnly at 0 and create no cells.
        EXPECT_FLOAT_EQ(MeasureMarkupRows(c.text), c.rows);
        EXPECT_FALSE(Drew());
        EXPECT_EQ(gCurX, x);
        EXPECT_EQ(gCurY, y);
        EXPECT_EQ(gMeasureOnly, 0);
    }
    EXPECT_TRUE(panel.cells().empty());
}

TEST_F(LessonPanelTest, HeadingIsCentredInItsOwnFontThenTheDefaultReturns)
{
    // A fixed width of 10 makes the 14-character heading 140 pixels wide, so centring gives (672 -
    // 140) / 2 = 266. A size of 24 points becomes a 32-pixel font, and afterwards the default
    // font, the white foreground and gTextColor return.
    panel.setFixedCharWidth(10);
    PrintStyledText(0, "PROBLEM TYPE 5", 2, -1, "Arial", true, false, 24, 0xFFFF00, 0xFFFFFF, 0,
                    0);
    auto texts = panel.textCalls();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "PROBLEM TYPE 5");
    EXPECT_EQ(texts[0].from, QPointF(266, 5)); // (672 - 140) / 2
    EXPECT_EQ(texts[0].colour, platform::bgrColour(0xFFFF00));
    EXPECT_EQ(texts[0].fontPixelSize, 32);
    EXPECT_EQ(panel.font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_EQ(panel.font().pixelSize(), 27);
    EXPECT_EQ(panel.foreground(), White());
    EXPECT_EQ(gTextColor, 0xFFFFFFu);

    // Longer than the panel: a negative x, cut at both edges.
    panel.clearLog();
    // At 800 pixels wide the text is centred at (672 - 800) / 2 = -64.
    PrintStyledText(0, std::string(80, 'W'), 2, -1, "Arial", true, false, 24, 0xFFFF00, 0xFFFFFF,
                    0, 0);
    EXPECT_EQ(panel.textCalls().at(0).from, QPointF(-64, 5));

    // At a grid place, with shadow passes offset left and down; no font name is Times.
    panel.clearLog();
    // Row 4.5 and column 3 give (48, 67.5), and 67.5 becomes 68. The two shadow passes are drawn
    // first, each one pixel left and one pixel down from the previous one, in the shadow colour.
    // The last pass is in the main colour, and 12 points become a 16-pixel font.
    PrintStyledText(0, "AB", 4.5, 3, "", false, true, 12, 0x0000FF, 0x00FF00, 2, 0);
    texts = panel.textCalls();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].from, QPointF(48, 68)); // 5 + 62.5 rounds to even
    EXPECT_EQ(texts[1].from, QPointF(47, 69));
    EXPECT_EQ(texts[2].from, QPointF(46, 70));
    EXPECT_EQ(texts[0].colour, platform::bgrColour(0x00FF00));
    EXPECT_EQ(texts[1].colour, platform::bgrColour(0x00FF00));
    EXPECT_EQ(texts[2].colour, platform::bgrColour(0x0000FF));
    EXPECT_EQ(texts[2].fontPixelSize, 16);
}

TEST_F(LessonPanelTest, HeadingRefusesValuesOutsideItsTables)
{
    // The cases refused are a first argument of 1, columns 41 and 0, and 4 shadow passes. Column
    // 40 with 3 passes is accepted.
    EXPECT_THROW(PrintStyledText(1, "X", 2, -1, "Arial", true, false, 24, 0, 0, 0, 0), ProgramEnded);
    EXPECT_THROW(PrintStyledText(0, "X", 2, 41, "Arial", true, false, 24, 0, 0, 0, 0), ProgramEnded);
    EXPECT_THROW(PrintStyledText(0, "X", 2, 0, "Arial", true, false, 24, 0, 0, 0, 0), ProgramEnded);
    EXPECT_THROW(PrintStyledText(0, "X", 2, 1, "Arial", true, false, 24, 0, 0, 4, 0), ProgramEnded);
    EXPECT_NO_THROW(PrintStyledText(0, "X", 2, 40, "Arial", true, false, 24, 0, 0, 3, 0));
}
