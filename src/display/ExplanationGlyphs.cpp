// The explanation window's glyph runs.

#include "display/ExplanationWindow.h"
#include "display/GlyphShapes.h"
#include "display/ProblemWindowModel.h"

void ExpDrawGlyphRun(const std::string& text)
{
    display::Surface& surface = display::problemWindow().picExpWindowScrolling.surface();
    // The erased band: the cells' width less one pixel, 25 pixels from 4 below the head.
    surface.fillRect(QRect(gExpCurX, gExpCurY + 4, 16 * static_cast<int>(text.size()) - 1, 25),
                     surface.background());
    display::DrawCellText(surface, QPoint(gExpCurX, gExpCurY), text,
                          display::ExplanationGlyphTable(), 16);
}
