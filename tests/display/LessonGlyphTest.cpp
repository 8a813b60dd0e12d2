/*
 * Checks glyph drawing on the lesson panel: character and glyph runs, the shapes drawn with lines
 * and boxes, the atlas copies, the erased cells, the bars and measuring mode. The panel's ink is
 * White() on a Blue() background, and a cell is 16 by 25 pixels, erased from four pixels below its
 * top. CountOther finds every stray or missing pixel, so most checks count pixels either inside a
 * cell or across the whole 672 by 589 panel.
 */
#include "LessonPanelFixture.h"

#include "display/GlyphAtlas.h"
#include "display/GlyphShapes.h"
#include "display/Markup.h"

using testing_support::ProgramEnded;

namespace {

// The pixels of a rectangle (corners included) that do not have the colour.
int CountOther(const QImage& image, QRect area, const QColor& colour)
{
    // QRect's right and bottom are inclusive, so the loops visit exactly width x height pixels.
    int other = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                ++other;
    return other;
}

} // namespace

TEST_F(LessonPanelTest, GlyphRunDrawsCharactersAndGlyphsCellByCell)
{
    // On the lesson panel x is 16 x column and y is 5 + 25 x (row - 2).
    LocateCursor(4, 1); // (16, 55)
    DrawGlyphRun("2" + GlyphText(GlyphTimesDot) + "3");
    EXPECT_EQ(gCurX, 16); // the run does not move the position
    EXPECT_EQ(panel.rowText(4), "2" + GlyphText(GlyphTimesDot) + "3");
    EXPECT_FALSE(panel.cellAt(4, 1)->glyph);
    EXPECT_TRUE(panel.cellAt(4, 2)->glyph);
    // Only the two characters are drawn as text; the glyph between them is drawn with shapes, so
    // it makes no text call.
    const auto texts = panel.textCalls();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].from, QPointF(16, 55));
    EXPECT_EQ(texts[1].from, QPointF(48, 55));

    // The times dot is a 5 x 4 block at (5, 14) in its cell and nothing else.
    const QImage image = panel.image();
    const QRect block(32 + 5, 55 + 14, 5, 4);
    EXPECT_EQ(CountOther(image, block, White()), 0);
    const QRect cell(32, 55 + 4, 16, 25);
    // Inside the erased cell, from 55 + 4, only the 20 pixels of the dot's block differ from the
    // background.
    EXPECT_EQ(CountOther(image, cell, Blue()), block.width() * block.height());
}

TEST_F(LessonPanelTest, GlyphShapesCoverTheirDesignedPixels)
{
    struct Case {
        unsigned char code;
        QRect ink; // must be all white
        int inkInCell; // white pixels in the erased cell area
    };
    // inkInCell is the count of white pixels in the cell's 400 pixels, so ink outside the designed
    // shape makes it too large.
    const Case cases[] = {
        {GlyphVerticalBar, QRect(7, 5, 3, 22), 3 * 22}, // lines x 7-9 from y 5 to 26
        {GlyphBullet, QRect(4, 12, 8, 8), 64},          // filled box (4,12)-(11,19)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        panel.clear();
        LocateCursor(5, 3); // (48, 80)
        DrawGlyphRun(GlyphText(c.code));
        const QImage image = panel.image();
        EXPECT_EQ(CountOther(image, c.ink.translated(48, 80), White()), 0);
        const QRect cell(48, 84, 16, 25);
        EXPECT_EQ(16 * 25 - CountOther(image, cell, White()), c.inkInCell);
    }

    // A pen of 3 is three pixels wide: the bottom line of the greater-or-equal sign at y 21.
    panel.clear();
    LocateCursor(5, 3);
    DrawGlyphRun(GlyphText(GlyphGreaterEqual));
    const QImage image = panel.image();
    // The pen width of 3 covers y 20 to 22 around the bottom line at y 21, while 19 and 23 stay
    // background; afterwards the pen is back to 1.
    for (int y : {20, 21, 22})
        EXPECT_EQ(image.pixelColor(48 + 7, 80 + y), White()) << y;
    for (int y : {19, 23})
        EXPECT_EQ(image.pixelColor(48 + 7, 80 + y), Blue()) << y;
    EXPECT_EQ(panel.penWidth(), 1);
}

TEST_F(LessonPanelTest, EveryLessonGlyphDrawsInsideItsCell)
{
    for (const display::GlyphShape& shape : display::LessonGlyphTable().shapes()) {
        SCOPED_TRACE(static_cast<int>(shape.code));
        panel.clear();
        LocateCursor(10, 20); // (320, 205)
        DrawGlyphRun(GlyphText(shape.code));
        const QImage image = panel.image();
        // All non-background pixels on the whole panel must lie inside a box slightly larger than
        // the 16 by 25 cell. The hard space draws nothing, and every other shape draws something.
        const int total = CountOther(image, QRect(0, 0, 672, 589), Blue());
        const int inside = CountOther(image, QRect(320 - 1, 205 - 6, 18, 36), Blue());
        EXPECT_EQ(total, inside) << "pixels outside the cell";
        if (shape.code == GlyphHardSpace)
            EXPECT_EQ(inside, 0);
        else
            EXPECT_GT(inside, 0);
        EXPECT_TRUE(panel.cellAt(10, 20)->glyph);
        EXPECT_EQ(panel.penWidth(), 1);
        EXPECT_EQ(panel.font().pixelSize(), platform::pointsToPixels(20));
    }
    // The table holds 39 shapes, and none of the codes below has one.
    EXPECT_EQ(display::LessonGlyphTable().size(), 39u);
    for (unsigned char code : {128, 143, 145, 172, 175, 189, 254})
        EXPECT_EQ(display::LessonGlyphTable().find(code), nullptr) << static_cast<int>(code);
}

TEST_F(LessonPanelTest, GlyphRunErasesItsCellsFromFourPixelsBelowTheirTop)
{
    const QColor red = platform::bgrColour(0x0000FF);
    // A red fill shows which pixels the run erases.
    panel.fillRect(QRect(0, 0, 672, 589), red);
    LocateCursor(4, 2); // (32, 55)
    // An empty run erases nothing.
    DrawGlyphRun("");
    EXPECT_EQ(CountOther(panel.image(), QRect(0, 0, 672, 589), red), 0);

    // Two blanks erase exactly 32 by 25 pixels from four below the row's top, and the four
    // neighbouring pixels outside that area stay red.
    DrawGlyphRun("  ");
    const QImage image = panel.image();
    EXPECT_EQ(CountOther(image, QRect(32, 59, 32, 25), Blue()), 0);
    EXPECT_EQ(CountOther(image, QRect(0, 0, 672, 589), red), 32 * 25);
    for (QPoint outside : {QPoint(31, 59), QPoint(64, 59), QPoint(32, 58), QPoint(32, 84)})
        EXPECT_EQ(image.pixelColor(outside), red) << outside.x() << "," << outside.y();
}

TEST_F(LessonPanelTest, GlyphLinesTakeTheRunColourButAtlasCellsStayWhiteOnBlue)
{
    const QColor red = platform::bgrColour(0x0000FF);
    LocateCursor(4, 1);
    // The dot drawn with lines takes the red set by "\r", but pi is copied from the atlas, so its
    // cell is the atlas block unchanged, white on blue.
    PrintMarkup("\\r" + GlyphText(GlyphTimesDot) + GlyphText(GlyphPi));
    const QImage image = panel.image();
    EXPECT_EQ(CountOther(image, QRect(16 + 5, 55 + 14, 5, 4), red), 0);
    // The pi cell is the atlas block, pixel for pixel.
    const QImage block =
        display::GlyphAtlasPicture().copy(QRect(display::AtlasSourceOrigin(GlyphPi), QSize(16, 25)));
    EXPECT_EQ(image.copy(QRect(32, 59, 16, 25)), block);
    EXPECT_GT(CountOther(block, block.rect(), Blue()), 0);
    EXPECT_EQ(panel.cellAt(4, 2)->text, GlyphText(GlyphPi));
    EXPECT_EQ(panel.foreground(), White());
}

TEST_F(LessonPanelTest, AtlasCellsLieWhereTheCodesSay)
{
    const QImage& atlas = display::GlyphAtlasPicture();
    // The cells for codes 127 to 255 are looked up in the atlas, and only the seven listed codes
    // have any ink there.
    EXPECT_EQ(atlas.size(), QSize(921, 455));
    EXPECT_EQ(display::AtlasSourceOrigin(GlyphArrowLeft), QPoint(148, 200));
    EXPECT_EQ(display::AtlasSourceOrigin(GlyphInfinity), QPoint(100, 250));
    EXPECT_EQ(display::AtlasSourceOrigin(GlyphPi), QPoint(596, 251));
    EXPECT_EQ(display::AtlasSourceOrigin(GlyphAlpha), QPoint(292, 250));

    // The seven glyphs are white on blue in their cells; the other cells of the band are empty.
    int drawnCells = 0;
    for (int code = 127; code <= 255; ++code) {
        const QRect cell(display::AtlasSourceOrigin(static_cast<unsigned char>(code)), QSize(16, 25));
        const int ink = CountOther(atlas, cell, Blue());
        if (ink > 0)
            ++drawnCells;
        const bool atlasGlyph = code == 135 || code == 136 || code == 218 || code == 226 ||
                                code == 230 || code == 231 || code == 249;
        EXPECT_EQ(ink > 0, atlasGlyph) << code;
    }
    EXPECT_EQ(drawnCells, 7);

    // Target 1 copies the cell to the panel, four pixels below the given y. Target 2 draws
    // nothing, and code 126 or targets 0 and 4 end the program.
    BlitGlyph(GlyphInfinity, 100, 50, 1);
    EXPECT_EQ(panel.image().copy(QRect(100, 54, 16, 25)),
              atlas.copy(QRect(QPoint(100, 250), QSize(16, 25))));
    panel.clearLog();
    BlitGlyph(GlyphInfinity, 100, 50, 2); // not a target the program uses
    EXPECT_FALSE(Drew());

    EXPECT_THROW(BlitGlyph(126, 0, 0, 1), ProgramEnded);
    EXPECT_THROW(BlitGlyph(GlyphPi, 0, 0, 4), ProgramEnded);
    EXPECT_THROW(BlitGlyph(GlyphPi, 0, 0, 0), ProgramEnded);
}

TEST_F(LessonPanelTest, BarsFillTheirWorkedPixels)
{
    // Columns 2 to 4 span x 32 to 79, and the bar is three rows thick. Apart from those 144
    // pixels, nothing else on the panel changes.
    DrawHorizontalBar(3.05f, 2, 4, 3);
    ASSERT_FALSE(panel.log().empty());
    EXPECT_EQ(panel.log().back().from, QPointF(32, 44)); // 17.5 + 25 x 1.05 = 43.75
    EXPECT_EQ(panel.log().back().to, QPointF(79, 46));
    QImage image = panel.image();
    EXPECT_EQ(CountOther(image, QRect(32, 44, 48, 3), White()), 0);
    EXPECT_EQ(CountOther(image, QRect(0, 0, 672, 589), Blue()), 48 * 3);

    panel.clear();
    // The vertical bar is three pixels wide and 72 tall, and nothing else on the panel is drawn.
    DrawVerticalBar(3, 2, 4, 3);
    image = panel.image();
    EXPECT_EQ(CountOther(image, QRect(56, 5, 3, 72), White()), 0); // y 5 to 76
    EXPECT_EQ(CountOther(image, QRect(0, 0, 672, 589), Blue()), 3 * 72);
}

TEST_F(LessonPanelTest, MeasuringDrawsNothing)
{
    // With gMeasureOnly set, a run of characters and a glyph makes no drawing call.
    gMeasureOnly = 1;
    LocateCursor(4, 1);
    DrawGlyphRun("abc" + GlyphText(GlyphPi));
    EXPECT_FALSE(Drew());
}
