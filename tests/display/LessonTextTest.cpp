/*
 * Checks the lesson panel's text routines against the recording surface. It covers how
 * LocateCursor and NewLines turn grid rows and columns into pixels, how plain text wraps by
 * character at the 40-column grid, and how markup wraps by word, raises exponents, colours runs
 * and restores its flags. Each test prints from a row and column, then reads back row texts,
 * raised cells, cell colours and the final grid position through the fixture's helpers.
 */
#include "LessonPanelFixture.h"

#include "display/Markup.h"

#include <functional>

using testing_support::ProgramEnded;

namespace {

const std::string kHardSpace = GlyphText(GlyphHardSpace);
const std::string kTimesDot = GlyphText(GlyphTimesDot);
// 36 and 35 columns of words.
const std::string kWords36 = "aaaaaaaaa bbbbbbbbb ccccccccc dddddd";
const std::string kWords35 = "aaaaaaaaa bbbbbbbbb ccccccccc ddddd";

struct ExpectedRow {
    double row;
    std::string text;
    std::string raised; // '^' under each raised column
};

struct MarkupCase {
    const char* name;
    std::function<void(const std::string&)> print;
    std::string text;
    std::vector<ExpectedRow> rows;
    // Grid position expected after the print, as Position reports it.
    double endRow;
    double endCol;
};

} // namespace

TEST_F(LessonPanelTest, LocateCursorRoundsHalvesToEven)
{
    // Row 2, column 1 is the top-left cell: x is the left margin 16 and y the top margin 5. Each
    // column adds 16 pixels and each row 25.
    LocateCursor(2, 1);
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 5);
    LocateCursor(3.5, 1.5); // 5 + 25 x 1.5 = 42.5
    // Column 1.5 gives 16 + 0.5 × 16 = 24.
    EXPECT_EQ(gCurX, 24);
    EXPECT_EQ(gCurY, 42);
    SetCursorColumn(10);
    EXPECT_EQ(gCurX, 160);
    EXPECT_EQ(gCurY, 42);
    // Back from pixels, the row is 2 + (42 - 5) / 25 = 3.48 and the column is 1 + (160 - 16) / 16
    // = 10.
    UpdateCursorRowCol();
    EXPECT_FLOAT_EQ(gCursorCol, 10);
    EXPECT_FLOAT_EQ(gCursorRow, 3.48f);
}

TEST_F(LessonPanelTest, NewLinesMoveByWholeAndHalfRows)
{
    // Row 4 sits at y = 5 + 2 × 25 = 55. A new line also returns x to the left margin.
    LocateCursor(4, 7);
    NewLines(0.5);
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 68); // 55 + 12.5 rounds to even
    NewLines();
    EXPECT_EQ(gCurY, 93);
    EXPECT_FALSE(Drew());
}

TEST_F(LessonPanelTest, PrintTextWrapsByCharactersAtTheGrid)
{
    LocateCursor(4, 1);
    // Fifty characters with no markup. The first 40 fill row 4 and the rest break onto row 5 at
    // the grid edge, not at a word.
    const std::string fifty = std::string(40, 'a') + "bcdefghijk";
    PrintText(fifty);
    EXPECT_EQ(panel.rowText(4), std::string(40, 'a'));
    EXPECT_EQ(panel.rowText(5), "bcdefghijk");
    EXPECT_EQ(Position(), std::make_pair(6.0f, 1.0f));

    // Markup characters are ordinary characters here.
    LocateCursor(8, 1);
    // The carriage return still breaks the line, but carets, the backslash escape and the tilde
    // are printed as they stand.
    PrintText("ab\rx^2^ \\r ~");
    EXPECT_EQ(panel.rowText(8), "ab");
    EXPECT_EQ(panel.rowText(9), "x^2^ \\r ~");
    EXPECT_EQ(Position(), std::make_pair(10.0f, 1.0f));
}

TEST_F(LessonPanelTest, PrintTextHasNoLimitOnLineBreaks)
{
    LocateCursor(3, 1);
    std::string text;
    // Fourteen one-letter lines, each ending in a carriage return, land on rows 3 to 16.
    for (int i = 0; i < 14; ++i)
        text += std::string(1, static_cast<char>('a' + i)) + "\r";
    PrintText(text);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(panel.rowText(3 + i), std::string(1, static_cast<char>('a' + i))) << i;
    // The empty piece after the last break is a line of its own.
    EXPECT_EQ(Position(), std::make_pair(18.0f, 1.0f));
}

TEST_F(LessonPanelTest, PrintTextNoNewlineStaysOnTheRow)
{
    // From column 3, three characters leave the cursor at column 6 on the same row. The carriage
    // return in the second text is neither drawn nor a break, so "abcd" fills columns 6 to 9 of
    // row 5, and the no-new-line flag ends at 0.
    LocateCursor(5, 3);
    PrintTextNoNewline("abc");
    EXPECT_EQ(Position(), std::make_pair(5.0f, 6.0f));
    PrintTextNoNewline("ab\rcd");
    EXPECT_EQ(panel.rowText(5), "  abcabcd");
    EXPECT_EQ(Position(), std::make_pair(5.0f, 10.0f));
    EXPECT_EQ(gNoNewline, 0);
}

TEST_F(LessonPanelTest, MarkupLaysTextOutCellByCell)
{
    const auto wrap38 = [](const std::string& t) { PrintMarkupWrap38(t); };
    const auto markup = [](const std::string& t) { PrintMarkup(t); };
    const auto noNewline = [](const std::string& t) { PrintMarkupNoNewline(t); };
    // Hanging indent at column 5 with a wrap width of 20. wrap4 wraps at four columns.
    const auto indented = [](const std::string& t) { PrintMarkupIndentedWrapAt(t, 5, 20); };
    const auto wrap4 = [](const std::string& t) { PrintMarkupWrapAt(t, 4); };

    // Each case prints from row 4, column 1. After the 36- and 35-column word lines, the next word
    // starts at column 38 or 37, which decides the wrap at 38: 36 + " x" ends on column 38 and
    // stays, while " xy" would reach 39 and moves. With the hanging indent, "one two three four"
    // is 18 columns and " five" would reach 23, so later lines start at column 5 and wrap at 20. A
    // 45-column word splits into 20, 16 and 9.
    const MarkupCase cases[] = {
        {"words filling 38 columns stay", wrap38, kWords36 + " x",
         {{4, kWords36 + " x", ""}, {5, "", ""}}, 5, 1},
        {"one more column moves the last word", wrap38, kWords36 + " xy",
         {{4, kWords36, ""}, {5, "xy", ""}}, 6, 1},
        {"a word glued to its exponent at column 38 moves with it", wrap38, kWords36 + " x^2^",
         {{4, kWords36, ""}, {5, "x2", " ^"}}, 6, 1},
        {"a raised character on the last column stays", wrap38, kWords35 + " x^2^",
         {{4, kWords35 + " x2", std::string(37, ' ') + "^"}}, 5, 1},
        {"a hard space is no break point", wrap38, kWords35 + " 2" + kHardSpace + "x",
         {{4, kWords35, ""}, {5, "2" + kHardSpace + "x", ""}}, 6, 1},
        {"a blank is", wrap38, kWords35 + " 2 x", {{4, kWords35 + " 2", ""}, {5, "x", ""}}, 6, 1},
        {"the whole width without a wrap width", markup, kWords36 + " abc",
         {{4, kWords36 + " abc", ""}}, 5, 1},
        {"a line break", markup, "ab\rcd", {{4, "ab", ""}, {5, "cd", ""}}, 6, 1},
        {"a final line break leaves an empty line", markup, "ab\r",
         {{4, "ab", ""}, {5, "", ""}}, 6, 1},
        {"tildes print double quotes", markup, "say ~hi~", {{4, "say \"hi\"", ""}}, 5, 1},
        {"colour escapes are not drawn", markup, "a\\rb\\Zc", {{4, "abc", ""}}, 5, 1},
        {"an exponent between carets", markup, "x^2^+2x", {{4, "x2+2x", " ^"}}, 5, 1},
        {"an unpaired caret raises the rest of the line", markup, "x^2+1\rab",
         {{4, "x2+1", " ^^^"}, {5, "ab", ""}}, 6, 1},
        {"an escape ends a raised stretch", markup, "x^2\\r3^", {{4, "x23", " ^"}}, 5, 1},
        {"glyph codes are ordinary characters for the layout", markup, "2" + kTimesDot + "3",
         {{4, "2" + kTimesDot + "3", ""}}, 5, 1},
        {"no new line", noNewline, "abc", {{4, "abc", ""}}, 4, 4},
        {"no new line still breaks at a carriage return", noNewline, "ab\rcd",
         {{4, "ab", ""}, {5, "cd", ""}}, 5, 3},
        {"hanging indent", indented, "one two three four five six seven eight nine ten",
         {{4, "one two three four", ""}, {5, "    five six seven", ""},
          {6, "    eight nine ten", ""}}, 7, 1},
        {"a word longer than the line is broken at the wrap width", wrap38,
         std::string(45, 'a'), {{4, std::string(38, 'a'), ""}, {5, std::string(7, 'a'), ""}}, 6, 1},
        {"a long word after other words starts a line of its own", wrap38,
         "ab " + std::string(45, 'a'),
         {{4, "ab", ""}, {5, std::string(38, 'a'), ""}, {6, std::string(7, 'a'), ""}}, 7, 1},
        {"a long word with a hanging indent", indented, std::string(45, 'a'),
         {{4, std::string(20, 'a'), ""}, {5, "    " + std::string(16, 'a'), ""},
          {6, "    " + std::string(9, 'a'), ""}}, 7, 1},
        {"a glued word that fills a whole line stays whole", wrap4, "abcd^2^",
         {{4, "abcd", ""}, {5, "2", "^"}}, 6, 1},
    };

    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a cleared panel, so row texts from the previous case cannot show
        // through.
        panel.clear();
        LocateCursor(4, 1);
        c.print(c.text);
        for (const ExpectedRow& expected : c.rows) {
            EXPECT_EQ(panel.rowText(expected.row), expected.text) << "row " << expected.row;
            std::string raised;
            // One mark per column 1 to 40. Trailing blanks are dropped, so a row with no raised
            // cell compares equal to an empty string.
            for (int col = 1; col <= 40; ++col)
                raised.push_back(Raised(expected.row, col) ? '^' : ' ');
            while (!raised.empty() && raised.back() == ' ')
                raised.pop_back();
            EXPECT_EQ(raised, expected.raised) << "raised cells of row " << expected.row;
        }
        EXPECT_EQ(Position(), std::make_pair(static_cast<float>(c.endRow),
                                             static_cast<float>(c.endCol)));
        // Every markup print must leave the colour, raised and glued flags, the wrap and indent
        // switches and the no-new-line flag at 0, whatever its text.
        EXPECT_EQ(gMarkupColorPass, 0);
        EXPECT_EQ(gMarkupRaised, 0);
        EXPECT_EQ(gMarkupGlued, 0);
        EXPECT_EQ(gWrapWidthOn, 0);
        EXPECT_EQ(gHangingIndentOn, 0);
        EXPECT_EQ(gNoNewline, 0);
    }
}

TEST_F(LessonPanelTest, ColourRunsTakeTheirLettersInEitherCase)
{
    // \r and \R both open a red run, and \z returns to the text colour, white here. The times dot
    // after e takes its own cell at column 6.
    LocateCursor(4, 1);
    PrintMarkup("a\\rb\\Rc\\gd\\ze" + kTimesDot);
    const QColor red = platform::bgrColour(0x0000FF);
    const QColor green = platform::bgrColour(0x00FF00);
    EXPECT_EQ(panel.cellAt(4, 1)->colour, White());
    EXPECT_EQ(panel.cellAt(4, 2)->colour, red);
    EXPECT_EQ(panel.cellAt(4, 3)->colour, red);
    EXPECT_EQ(panel.cellAt(4, 4)->colour, green);
    EXPECT_EQ(panel.cellAt(4, 5)->colour, White());
    EXPECT_TRUE(panel.cellAt(4, 6)->glyph);
    EXPECT_EQ(panel.foreground(), White());

    // A text that starts with an escape; an escape whose letter ends the text opens no run.
    panel.clear();
    LocateCursor(6, 1);
    // \y opens a yellow run from the first character. The trailing \c has no character after it
    // and prints nothing.
    PrintMarkup("\\yab\\c");
    EXPECT_EQ(panel.rowText(6), "ab");
    EXPECT_EQ(panel.cellAt(6, 1)->colour, platform::bgrColour(0x00FFFF));
}

TEST_F(LessonPanelTest, AnUnknownColourLetterEndsTheProgram)
{
    // An unknown letter in the middle, one at the start, and a backslash taken as the letter. Each
    // must stop the program with exactly one message.
    for (const std::string text : {"a\\qb", "\\xab", "a\\\\b"}) {
        student.messages.clear();
        // Each text ends with an exception part way through printing, so the globals are reset
        // before the next one.
        ResetLessonPanelState();
        LocateCursor(4, 1);
        EXPECT_THROW(PrintMarkup(text), ProgramEnded) << text;
        ASSERT_EQ(student.messages.size(), 1u) << text;
        EXPECT_EQ(student.messages[0].text, "Internal error: unknown colour letter.");
    }
}

TEST_F(LessonPanelTest, SmallTextStandsRaisedOneCellPerCharacter)
{
    // The small 2 takes the one cell after x, at column 6, and moves the cursor one column. The
    // panel font is the 20-point default again afterwards.
    LocateCursor(3, 5);
    PrintTextNoNewline("x");
    PrintSmallText("2", 14);
    EXPECT_EQ(Position(), std::make_pair(3.0f, 7.0f));
    ASSERT_NE(panel.cellAt(3, 6), nullptr);
    EXPECT_EQ(panel.cellAt(3, 6)->text, "2");
    EXPECT_TRUE(Raised(3, 6));
    EXPECT_EQ(panel.font().pixelSize(), platform::pointsToPixels(20));

    // p is shifted a fifth of a cell, the point up and right; size 12 sits 0.3 row higher.
    panel.clear();
    LocateCursor(5, 1);
    // The third argument adds half a row: row 5 is y 80, so 5.5 is 92.5, and the p's column 1.2 is
    // x 19.2. The cursor itself stays on row 5.
    PrintSmallText("p.2", 14, 0.5);
    const auto textAt = [this](int x, int y) {
        const auto* cell = panel.cellAtPixel(QPoint(x, y));
        return cell ? cell->text : std::string("(nothing)");
    };
    EXPECT_EQ(textAt(19, 92), "p"); // (5.5, 1.2): y 92.5 rounds to even
    EXPECT_EQ(textAt(33, 90), "."); // (5.4, 2.05)
    EXPECT_EQ(textAt(48, 92), "2"); // (5.5, 3)
    EXPECT_EQ(Position(), std::make_pair(5.0f, 4.0f));
    LocateCursor(8, 1);
    // Row 8 is y 155. 0.3 row higher is 147.5, which rounds to 148.
    PrintSmallText("3", 12);
    EXPECT_EQ(panel.cellAtPixel(QPoint(16, 148))->fontPixelSize, platform::pointsToPixels(12));

    // Sizes 9 and 16 lie just outside the 10 to 15 the pixel test draws, and each ends the
    // program.
    for (std::int16_t size : {9, 16}) {
        EXPECT_THROW(PrintSmallText("2", size), ProgramEnded) << size;
    }
}

TEST_F(LessonPanelTest, FontSwitchesOfThePanel)
{
    // Each switch changes only the panel's font. SetLessonDefaultFont also puts the foreground and
    // gTextColor back to white, even after both were changed.
    SetLessonFont("Times New Roman", false, 14);
    EXPECT_EQ(panel.font().family(), platform::fontFamilyFor("Times New Roman"));
    EXPECT_FALSE(panel.font().bold());
    EXPECT_EQ(panel.font().pixelSize(), platform::pointsToPixels(14));
    SetLessonFontSize(18);
    EXPECT_EQ(panel.font().pixelSize(), platform::pointsToPixels(18));
    ResetLessonFontSize();
    EXPECT_EQ(panel.font().pixelSize(), platform::pointsToPixels(20));
    gTextColor = 0x00FF00;
    panel.setForeground(Qt::red);
    SetLessonDefaultFont();
    EXPECT_EQ(panel.font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_TRUE(panel.font().bold());
    EXPECT_FALSE(panel.font().italic());
    EXPECT_EQ(panel.font().pixelSize(), 27);
    EXPECT_EQ(panel.foreground(), White());
    EXPECT_EQ(gTextColor, 0xFFFFFFu);
}

TEST_F(LessonPanelTest, MarkupSettingsAreRestoredButTheWrapWidthStays)
{
    // The wrap width and indent column keep the last values given while their switches go back to
    // 0. The print's final new line leaves x at the left margin.
    gNoNewline = 0;
    LocateCursor(4, 1);
    PrintMarkupWrapAt("abc", 12);
    EXPECT_EQ(gWrapWidthOn, 0);
    EXPECT_FLOAT_EQ(gWrapWidth, 12);
    PrintMarkupIndentedWrapAt("abc", 4, 30);
    EXPECT_EQ(gWrapWidthOn, 0);
    EXPECT_FLOAT_EQ(gWrapWidth, 30);
    EXPECT_EQ(gHangingIndentOn, 0);
    EXPECT_FLOAT_EQ(gHangingIndentCol, 4);
    EXPECT_EQ(gCurX, gLeftMargin);
}
