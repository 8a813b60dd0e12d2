/*
 * Gives each lesson panel test a recording surface of the panel's size, bound as the display
 * library's lesson surface, with the library's layout and markup globals at their start values and
 * the default font set. The helpers read the surface back: the print position as grid row and
 * column, whether a cell was drawn raised, and whether anything besides clearing was drawn.
 */
#pragma once

// A lesson panel on a recording surface, with the display library's state at its start values.

#include "display/DisplayState.h"
#include "display/LessonPanel.h"
#include "display/RecordingSurface.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "session/SessionState.h"
#include "support/Seams.h"

#include <QImage>

// Sets every layout, wrapping and markup global the lesson routines read, so no test inherits
// cursor, wrap or colour-run state from another. The pixel test calls it before each rendering
// too.
inline void ResetLessonPanelState()
{
    gCharWidth = 16;
    gLineHeight = 25;
    gLeftMargin = 16;
    gTopMargin = 5;
    gAltLeftMargin = 16;
    gAltTopMargin = 5;
    gCurX = 0;
    gCurY = 0;
    gCursorCol = 0;
    gCursorRow = 0;
    gWrapWidthOn = 0;
    gWrapWidth = 0;
    gHangingIndentOn = 0;
    gHangingIndentCol = 0;
    gNoNewline = 0;
    gTextColor = 0xFFFFFF;
    gMeasureOnly = 0;
    gMarkupColorPass = 0;
    gMarkupRaised = 0;
    gMarkupGlued = 0;
    gMarkupRunGlued = 0;
    gMarkupSegment.clear();
}

class LessonPanelTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        ResetLessonPanelState();
        gScreenCols = 40;
        display::setLessonSurface(&panel);
        SetLessonDefaultFont();
        // The panel and its log are cleared after binding and the font call, so tests see only
        // what they print themselves.
        panel.clear();
        panel.clearLog();
    }
    void TearDown() override
    {
        display::setLessonSurface(nullptr);
        SeamsTest::TearDown();
    }

    // The print position in grid terms.
    std::pair<float, float> Position()
    {
        // The grid values are refreshed from the pixel position before they are read.
        UpdateCursorRowCol();
        return {gCursorRow, gCursorCol};
    }
    bool Raised(double row, double col) const
    {
        const auto* cell = panel.cellAt(row, col);
        // A cell counts as raised only when drawn at the 14-point pixel size. A missing cell is
        // not raised.
        return cell && cell->fontPixelSize == platform::pointsToPixels(14);
    }
    bool Drew() const
    {
        using Kind = display::RecordingSurface::Call::Kind;
        // Clears and fills of an empty area do not count, so a call that only moves the cursor
        // reports nothing drawn.
        for (const auto& call : panel.log())
            if (call.kind != Kind::Clear && !(call.kind == Kind::Fill && call.area.isEmpty()))
                return true;
        return false;
    }

    static const QColor& Blue()
    {
        static const QColor blue = platform::bgrColour(0xFF0000);
        return blue;
    }
    static const QColor& White()
    {
        static const QColor white = platform::bgrColour(0xFFFFFF);
        return white;
    }

    display::RecordingSurface panel{QSize(display::kLessonPanelWidth, display::kLessonPanelHeight),
                                    platform::bgrColour(display::kLessonBackground)};
};
