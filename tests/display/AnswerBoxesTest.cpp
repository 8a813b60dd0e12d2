/*
 * Checks the five multiple-choice answer boxes of the problem window through recording surfaces:
 * where each layout places them, how the circled letters are painted, and how plain text, raised
 * exponents, small text and glyphs are drawn one cell at a time. The show helper sets the choice
 * count, then the layout parameters, then shows the boxes. Faults such as a bad layout or an unset
 * count surface only at picAnswerShowBoxes. Positions are compared in pixels from the lesson
 * panel's corner and sizes in twips at 15 per pixel. Each fault is expected to post one student
 * message and end the program.
 */
#include "ProblemWindowFixture.h"

#include "display/Markup.h"
#include "platform/Geometry.h"

using testing_support::ProgramEnded;

namespace {

// A box's place as pixels from the lesson panel's top-left corner.
struct PanelPlace {
    double left;
    double top;
};

// Subtracts the panel's corner from the box's twip position and divides by the twips per pixel, so
// at 15 twips per pixel a box 240 twips right of the panel's left edge reports 16.
PanelPlace OnPanel(const display::PictureBox& box)
{
    return {(box.place.left() - display::kLessonPanelLeftTwips) / platform::kTwipsPerPixel,
            (box.place.top() - display::kLessonPanelTopTwips) / platform::kTwipsPerPixel};
}

int Pixels(int points) { return platform::pointsToPixels(points); }

// Entry 0 of expected is left empty so that expected[n] lines up with picAnswer[n]. Row and
// columns are grid units, width is in columns, and height and gap are in pixels.
struct LayoutCase {
    const char* name;
    std::int16_t layout;
    double row, col1, col2, col3, width, height, gap;
    std::array<PanelPlace, 6> expected; // boxes 1-5
};

} // namespace

class AnswerBoxTest : public ProblemWindowTest {
protected:
    // The count is set before the parameters and the show call because picAnswerShowBoxes uses it
    // to decide which boxes become visible. choices defaults to all five.
    void show(std::int16_t layout, double row, double col1, double col2, double col3,
              double width, double height, double gap, std::int16_t choices = 5)
    {
        gChoiceCount = choices;
        picAnswerSetParameters(layout, row, col1, col2, col3, width, height, gap);
        picAnswerShowBoxes();
    }
    display::RecordingSurface& box(size_t n) { return *boxes[n]; }
    std::vector<display::RecordingSurface::Call> texts(size_t n) { return box(n).textCalls(); }
};

TEST_F(AnswerBoxTest, LayoutsPlaceTheBoxesAtTheWorkedPositions)
{
    // Tops move 25 pixels per row, with row 10 at 205 and row 19 at 430. Each further line of
    // boxes sits height plus gap lower, such as 45 + 18 = 63 from 430 to 493. Lefts are 16 pixels
    // a column, so column 21 lands at 336 and column 14 at 224.
    const LayoutCase cases[] = {
        {"two columns at row 19", 2, 19, 1, 21, 0, 19.7, 45, 18,
         {{{}, {16, 430}, {336, 430}, {16, 493}, {336, 493}, {16, 556}}}},
        {"one column at row 16.5", 1, 16.5, 1, 0, 0, 19.7, 42, 12,
         {{{}, {16, 367.5}, {16, 421.5}, {16, 475.5}, {16, 529.5}, {16, 583.5}}}},
        // Box 5 centres 18 columns on the 40-column grid: column 12.
        {"box 5 centred", 3, 10, 1, 21, 0, 18, 40, 10,
         {{{}, {16, 205}, {336, 205}, {16, 255}, {336, 255}, {192, 305}}}},
        {"three columns", 4, 10, 1, 14, 27, 12, 40, 10,
         {{{}, {16, 205}, {224, 205}, {432, 205}, {16, 255}, {224, 255}}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.layout, c.row, c.col1, c.col2, c.col3, c.width, c.height, c.gap);
        for (size_t n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            const display::PictureBox& b = model().picAnswer[n];
            EXPECT_DOUBLE_EQ(OnPanel(b).left, c.expected[n].left);
            EXPECT_DOUBLE_EQ(OnPanel(b).top, c.expected[n].top);
            // Sizes are compared in twips: width is columns × 16 pixels × 15 and height is pixels
            // × 15, the same for every box of a layout.
            EXPECT_DOUBLE_EQ(b.place.width(), c.width * 16 * 15);
            EXPECT_DOUBLE_EQ(b.place.height(), c.height * 15);
            EXPECT_TRUE(b.visible);
        }
    }
    // 19.7 columns are 315.2 pixels.
    show(2, 19, 1, 21, 0, 19.7, 45, 18);
    // Fractional columns are kept rather than rounded to whole cells.
    EXPECT_DOUBLE_EQ(model().picAnswer[1].place.width() / 15, 315.2);
}

TEST_F(AnswerBoxTest, FourChoicesMoveBoxFiveButLeaveItHiddenAndBlank)
{
    // With 4 choices, box 5 still receives layout 1's fifth position, 583.5, but is left hidden
    // while the select-best label shows.
    show(1, 16.5, 1, 0, 0, 19.7, 42, 12, 4);
    for (size_t n = 1; n <= 4; ++n)
        EXPECT_TRUE(model().picAnswer[n].visible) << n;
    EXPECT_FALSE(model().picAnswer[5].visible);
    EXPECT_DOUBLE_EQ(OnPanel(model().picAnswer[5]).top, 583.5);
    // Blank means either nothing was ever drawn on box 5 or its last recorded call cleared it.
    EXPECT_TRUE(box(5).log().empty() ||
                box(5).log().back().kind == display::RecordingSurface::Call::Kind::Clear);
    EXPECT_TRUE(model().lblSelectBestVisible);
}

TEST_F(AnswerBoxTest, ABoxShowsItsCircledLetterAtTheLeftEdgeAndNothingAtX100)
{
    show(2, 19, 1, 21, 0, 19.7, 45, 18);
    for (size_t n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const QImage image = box(n).image();
        // 45 pixels high with its border: 41 inside, so the 34-pixel square starts at y 4.
        ASSERT_EQ(image.height(), 41);
        // Point (11, 20) falls inside the white disc. The ring and letter are counted as pixels
        // with lightness under 80 inside the 34-pixel square.
        EXPECT_EQ(image.pixelColor(11, 20), QColor(Qt::white)) << "the disc";
        int dark = 0;
        for (int y = 4; y < 38; ++y)
            for (int x = 5; x < 39; ++x)
                dark += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
        EXPECT_GT(dark, 40) << "the ring and the letter";
        // Every pixel in columns 100 to 134, over the full height, must keep the box's background
        // colour, so nothing drawn when the boxes are shown reaches that band.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 100; x <= 134; ++x)
                ASSERT_EQ(image.pixelColor(x, y), QColor(128, 255, 255)) << x << "," << y;
    }
    // The letters differ from box to box.
    EXPECT_NE(box(1).image().copy(5, 4, 34, 34), box(2).image().copy(5, 4, 34, 34));
}

TEST_F(AnswerBoxTest, SetParametersFillsInTheMissingSettings)
{
    // Called without font arguments, the parameters fall back to Courier New at 20 with a zero
    // text offset.
    picAnswerSetParameters(2, 19, 1, 21, 0, 19.7, 45, 18);
    EXPECT_EQ(gAnswerFontName, "Courier New");
    EXPECT_DOUBLE_EQ(gAnswerFontSize, 20);
    EXPECT_DOUBLE_EQ(gAnswerTextYOffset, 0);
    // The offset is set first to show that an explicit -5 replaces it, and later that leaving it
    // out resets it to 0 rather than keeping the old value.
    gAnswerTextYOffset = 9;
    // The name tnr is stored as Times New Roman, as the next check requires.
    picAnswerSetParameters(1, 17.5, 1, 0, 0, 38, 40, 5, "tnr", 18, -5);
    EXPECT_EQ(gAnswerFontName, "Times New Roman");
    EXPECT_DOUBLE_EQ(gAnswerFontSize, 18);
    EXPECT_DOUBLE_EQ(gAnswerTextYOffset, -5);
    EXPECT_DOUBLE_EQ(gAnswerRow, 17.5);
    picAnswerSetParameters(1, 17.5, 1, 0, 0, 38, 40, 5, "Arial");
    EXPECT_EQ(gAnswerFontName, "Arial");
    EXPECT_DOUBLE_EQ(gAnswerTextYOffset, 0);

    // The boxes in use take the font in bold.
    gChoiceCount = 5;
    // The short-name constant must resolve to the Times New Roman family on the shown box, bold
    // and at 18 points converted to pixels.
    picAnswerSetParameters(1, 5, 1, 0, 0, 38, 40, 5, kTimesNewRomanShortName, 18);
    picAnswerShowBoxes();
    EXPECT_EQ(box(3).font().family(), platform::fontFamilyFor("Times New Roman"));
    EXPECT_EQ(box(3).font().pixelSize(), Pixels(18));
    EXPECT_TRUE(box(3).font().bold());
}

TEST_F(AnswerBoxTest, LocateAddsTheRoundedTextOffset)
{
    gAnswerTextYOffset = -5;
    // The y position is the row argument plus the rounded offset, 12 + (-5) = 7. The x argument 55
    // is kept as given, and the box's draw position follows both.
    picAnswerLocate(1, 12, 55);
    EXPECT_EQ(gAnswerCurX[1], 55);
    EXPECT_EQ(gAnswerCurY[1], 7);
    EXPECT_EQ(box(1).drawPosition(), QPointF(55, 7));
    gAnswerTextYOffset = 2.4;
    // 2.4 rounds to 2, so row 10 yields 12.
    picAnswerLocate(2, 10, 40);
    EXPECT_EQ(gAnswerCurY[2], 12);
}

TEST_F(AnswerBoxTest, ExponentExpressionsKeepTheSixteenPixelPitch)
{
    show(2, 19, 1, 21, 0, 19.7, 45, 18);
    struct Expected {
        std::string text;
        QPointF at;
        int size;
    };
    // Running at 20 and at 18 shows that only the first character uses the box's own size.
    for (int boxFont : {20, 18}) {
        SCOPED_TRACE(boxFont);
        picAnswerSetFont(1, "Courier New", true, static_cast<std::int16_t>(boxFont));
        box(1).clearLog();
        gAnswerTextYOffset = -5;
        picAnswerLocate(1, 12, 55);
        // Carets take no cell. The four visible characters step 16 pixels from 55 (55, 71, 87,
        // 103), and the head ends at 119 with y unchanged at 7.
        picAnswerisPrintExponentExpression(1, "x^2^+1", kAnswerBoxRaisedSize);
        // The text after a raised character is at size 20 whatever the box's size was.
        const std::vector<Expected> expected = {{"x", {55, 7}, Pixels(boxFont)},
                                                {"2", {71, 7}, Pixels(kAnswerBoxRaisedSize)},
                                                {"+", {87, 7}, Pixels(20)},
                                                {"1", {103, 7}, Pixels(20)}};
        const auto drawn = texts(1);
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].text, expected[i].text);
            EXPECT_EQ(drawn[i].from, expected[i].at) << expected[i].text;
            EXPECT_EQ(drawn[i].fontPixelSize, expected[i].size) << expected[i].text;
        }
        // After the expression the box is left at size 20, even when it began at 18.
        EXPECT_EQ(box(1).font().pixelSize(), Pixels(20));
        EXPECT_EQ(gAnswerCurX[1], 119);
        EXPECT_EQ(gAnswerCurY[1], 7);
    }

    // Without carets the characters stand one to each 16-pixel cell too, where the text
    // position says, whatever the font's own advance.
    box(2).clearLog();
    gAnswerTextYOffset = 0;
    picAnswerLocate(2, 7, 55);
    // Each character gets its own text call at its cell position rather than one string drawn with
    // the font's own advance.
    picAnswerisPrintExponentExpression(2, "ab", kAnswerBoxRaisedSize);
    ASSERT_EQ(texts(2).size(), 2u);
    EXPECT_EQ(texts(2)[0].text, "a");
    EXPECT_EQ(texts(2)[0].from, QPointF(55, 7));
    EXPECT_EQ(texts(2)[1].text, "b");
    EXPECT_EQ(texts(2)[1].from, QPointF(71, 7));
    EXPECT_EQ(gAnswerCurX[2], 87);
}

TEST_F(AnswerBoxTest, SmallTextShiftsEachSizeItsOwnWay)
{
    struct Case {
        std::int16_t size;
        QPointF at;
        int fontSize;
    };
    // Each size shifts the first character its own way from the head at (40, 20). Size 10 moves it
    // to (41, 21), 12 up to y 13 and 15 to y 17. Sizes 11 and 13 draw at size 20 unshifted, and 14
    // draws at its own size unshifted.
    const Case cases[] = {{10, {41, 21}, Pixels(10)}, {11, {40, 20}, Pixels(20)},
                          {12, {40, 13}, Pixels(12)}, {13, {40, 20}, Pixels(20)},
                          {14, {40, 20}, Pixels(14)}, {15, {40, 17}, Pixels(15)}};
    picAnswerSetDefaultFont(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        box(3).clearLog();
        picAnswerLocate(3, 20, 40);
        picAnswerPrintSmallText(3, "p.", c.size);
        const auto drawn = texts(3);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].from, c.at);
        EXPECT_EQ(drawn[0].fontPixelSize, c.fontSize);
        // No shifts of their own for "." and "p": the second character moves by 16 only.
        EXPECT_EQ(drawn[1].from, c.at + QPointF(16, 0));
        // Two 16-pixel cells from x 40 leave the head at 72 with y unchanged, and the box font
        // returns to 20.
        EXPECT_EQ(gAnswerCurX[3], 72);
        EXPECT_EQ(gAnswerCurY[3], 20);
        EXPECT_EQ(box(3).font().pixelSize(), Pixels(20));
    }
    // Size 16 ends the program.
    EXPECT_THROW(picAnswerPrintSmallText(3, "2", 16), ProgramEnded);
}

TEST_F(AnswerBoxTest, GlyphRunsAdvanceSixteenPixelsARun)
{
    picAnswerLocate(4, 10, 30);
    // The dot glyph takes the middle cell, at x 46, without a text call of its own. So only 2 and
    // 3 appear in the text log, 32 pixels apart.
    picAnswerPrint(4, "2" + GlyphText(GlyphTimesDot) + "3");
    const auto drawn = texts(4);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].from, QPointF(30, 10));
    EXPECT_EQ(drawn[1].from, QPointF(62, 10));
    const auto* dot = box(4).cellAtPixel(QPoint(46, 10));
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->glyph);
    EXPECT_EQ(static_cast<unsigned char>(dot->text[0]), GlyphTimesDot);
    // Three cells from x 30 leave the head at 78.
    EXPECT_EQ(gAnswerCurX[4], 78);

    // The degree sign leaves the box at size 20 even when it was 18.
    picAnswerSetFont(4, "Courier New", true, 18);
    // Printing the degree glyph leaves the font at 20 and the pen width at 1 afterwards.
    picAnswerPrint(4, GlyphText(GlyphDegree));
    EXPECT_EQ(box(4).font().pixelSize(), Pixels(20));
    EXPECT_EQ(box(4).penWidth(), 1);

    // Markup characters are printed as they are.
    box(4).clearLog();
    picAnswerLocate(4, 10, 30);
    // Caret, tilde and backslash come out literally, one per 16-pixel cell from x 30. This is
    // checked both through the joined text log and by looking up each cell.
    picAnswerPrint(4, "a^2~\\");
    std::string printed;
    for (const auto& call : texts(4))
        printed += call.text;
    EXPECT_EQ(printed, "a^2~\\");
    const std::string markup = "a^2~\\";
    for (size_t i = 0; i < markup.size(); ++i) {
        const auto* cell = box(4).cellAtPixel(QPoint(30 + 16 * static_cast<int>(i), 10));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->text, markup.substr(i, 1));
    }
}

TEST_F(AnswerBoxTest, NoneOfTheAboveInTimesNewRomanThenTheDefaultFont)
{
    show(2, 19, 1, 21, 0, 19.7, 45, 18);
    picAnswerLocate(5, 12, 55);
    // At 16 points in Times New Roman the sentence is expected as the last, single text call
    // instead of one call per character.
    picAnswerSetFont(5, "Times New Roman", true, 16);
    picAnswerPrint(5, "None of the above");
    // A proportional font keeps its own spacing: the sentence is drawn in one piece.
    const auto drawn = texts(5);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().text, "None of the above");
    EXPECT_EQ(drawn.back().fontPixelSize, Pixels(16));
    // Resetting to the default restores Courier New at 20 in bold on box 5.
    picAnswerSetDefaultFont(5);
    EXPECT_EQ(box(5).font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_EQ(box(5).font().pixelSize(), Pixels(20));
    EXPECT_TRUE(box(5).font().bold());
}

TEST_F(AnswerBoxTest, FaultsEndTheProgramWithTheirMessages)
{
    picAnswerLocate(1, 7, 55);
    // Unbalanced carets are caught before drawing: exactly one message is posted and box 1's text
    // log stays empty.
    EXPECT_THROW(picAnswerisPrintExponentExpression(1, "x^2^^", kAnswerBoxRaisedSize),
                 ProgramEnded);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text, "An incorrect number of ^ characters appears in the string \n"
                                        "supplied to SUB isPrintExponentExpression");
    EXPECT_TRUE(texts(1).empty()) << "nothing is drawn first";

    // An unset choice count ends the program after the boxes have been moved.
    gChoiceCount = 0;
    // Layout 2 at row 19 puts box 5's top at 556, which the next checks use to tell whether the
    // boxes moved.
    picAnswerSetParameters(2, 19, 1, 21, 0, 19.7, 45, 18);
    EXPECT_THROW(picAnswerShowBoxes(), ProgramEnded);
    EXPECT_EQ(student.messages.back().text, "gChoiceCount% hasn't been set!");
    EXPECT_DOUBLE_EQ(OnPanel(model().picAnswer[5]).top, 556);
    // Box 1 stays hidden because the count check ends the program before any box is made visible.
    EXPECT_FALSE(model().picAnswer[1].visible);

    // A layout outside 1-4 stops before any box moves.
    gChoiceCount = 5;
    // Layout 5 is rejected before positioning, so box 5 keeps the 556 left by the previous call.
    picAnswerSetParameters(5, 3, 1, 21, 0, 19.7, 45, 18);
    EXPECT_THROW(picAnswerShowBoxes(), ProgramEnded);
    EXPECT_DOUBLE_EQ(OnPanel(model().picAnswer[5]).top, 556);

    // Row r maps to 60 twips plus (r - 1) × 25 - 20 pixels, so row 2 is 5 pixels. Column c maps to
    // 1500 twips plus c × 16 pixels, so column 1.5 is 24 pixels.
    EXPECT_DOUBLE_EQ(RowOrColumnInTwips("r", 2), 60 + 5 * 15);
    EXPECT_DOUBLE_EQ(RowOrColumnInTwips("c", 1.5), 1500 + 24 * 15);
    // A selector of X posts the improper-parameter message and ends the program.
    EXPECT_THROW(RowOrColumnInTwips("X", 1), ProgramEnded);
    EXPECT_EQ(student.messages.back().text, "Function RowOrColumnInTwips: Improper parameter");
}
