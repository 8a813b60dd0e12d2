// The lesson panel's glyph runs and bars.

#include "display/GlyphAtlas.h"
#include "display/GlyphShapes.h"
#include "display/LessonPanel.h"
#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/ProgramExit.h"

void DrawGlyphRun(const std::string& text)
{
    // MeasureMarkupRows sets gMeasureOnly to 1, so nothing is drawn here; the callers still move
    // the cursor as if the text had been drawn.
    if (gMeasureOnly == 1)
        return;
    display::Surface& surface = display::lessonSurface();
    // The run's cells are first erased in the panel background: as wide as the text times
    // gCharWidth, gLineHeight tall, starting 4 pixels below gCurY. For example, 3 characters in
    // 16-pixel cells clear 48 pixels.
    surface.fillRect(QRect(gCurX, gCurY + 4, static_cast<int>(text.size()) * gCharWidth,
                           gLineHeight),
                     platform::bgrColour(display::kLessonBackground));
    display::DrawCellText(surface, QPoint(gCurX, gCurY), text, display::LessonGlyphTable(),
                          gCharWidth);
}

void BlitGlyph(std::int16_t code, std::int16_t x, std::int16_t y, std::int16_t target)
{
    // Codes 127 to 255 and targets 1 to 3 pass the check; anything else ends the program. Targets
    // 2 and 3 then draw nothing.
    if (code < 127 || code > 255 || target < 1 || target > 3)
        platform::failConsistency("Internal error: glyph code or target out of range.");
    // Only the lesson panel (target 1) is ever a target.
    if (target == 1)
        display::BlitAtlasCell(display::lessonSurface(), static_cast<unsigned char>(code),
                               QPoint(x, y));
}

void DrawHorizontalBar(float row, float col1, float col2, std::int16_t thickness)
{
    // The bar's top edge is the middle of the row's cell. For example, with a top margin of 5 and
    // 25-pixel lines, row 3 gives 5 + 25 + 12.5 = 42.5 before rounding.
    const int y = platform::roundPixel(gTopMargin + (row - 2.0) * gLineHeight + gLineHeight / 2.0);
    const int x1 = platform::roundPixel(gLeftMargin + (col1 - 1.0) * gCharWidth);
    // The bar runs to the last pixel of col2's cell. For example, col1 = 1 and col2 = 3, with
    // margin 16 and 16-pixel cells, give x1 = 16 and x2 = 63.
    const int x2 = platform::roundPixel(gLeftMargin + (col2 - 1.0) * gCharWidth + (gCharWidth - 1));
    // It is filled in the surface's foreground and is thickness pixels tall, since both corners
    // are included.
    display::lessonSurface().drawRect(QRectF(QPointF(x1, y), QPointF(x2, y + thickness - 1)), true);
}

void DrawVerticalBar(float col, float row1, float row2, std::int16_t thickness)
{
    const int x = platform::roundPixel(gLeftMargin + (col - 1.0) * gCharWidth + gCharWidth / 2.0);
    const int y1 = platform::roundPixel(gTopMargin + (row1 - 2.0) * gLineHeight);
    // The bar stops 4 pixels short of the line below row2.
    const int y2 = platform::roundPixel(gTopMargin + (row2 - 2.0) * gLineHeight + (gLineHeight - 4));
    display::lessonSurface().drawRect(QRectF(QPointF(x, y1), QPointF(x + thickness - 1, y2)), true);
}
