#pragma once

// The program-wide state of the display library's lesson panel. It lives for the whole run and
// is never reset between problems: each generator places the print position before it prints.
// The 16-bit types are those the printers were designed with.

#include <cstdint>
#include <string>

namespace display {

// Every lesson-panel global, with its start value; the printers use them by the names below. A
// new global goes in here, so that ResetDisplayState sets it back with the rest.
struct DisplayState {
    // Lesson-panel grid metrics in pixels; the problem window sets them again when it loads.
    std::int16_t charWidth = 16;  // cell width
    std::int16_t lineHeight = 25; // row height
    std::int16_t leftMargin = 16; // x of column 1
    std::int16_t topMargin = 5;   // y of row 2 (rows count from 2)
    std::int16_t altLeftMargin = 16;
    std::int16_t altTopMargin = 5;

    // Print position: the top-left corner of the cell where the next character goes.
    std::int16_t curX = 0;
    std::int16_t curY = 0;
    // The same in grid terms, valid right after UpdateCursorRowCol.
    float cursorCol = 0;
    float cursorRow = 0;

    // Markup printer settings, set around a call by the wrappers.
    std::int16_t wrapWidthOn = 0;
    float wrapWidth = 0; // columns
    std::int16_t hangingIndentOn = 0;
    float hangingIndentCol = 0;
    std::int16_t noNewline = 0;
    std::uint32_t textColor = 0xFFFFFF; // 0xBBGGRR; the colour letter z selects it
    std::int16_t measureOnly = 0;       // 1: positions move, nothing is drawn

    // State that the nested calls of one PrintMarkup share; 0 between calls.
    std::int16_t markupColorPass = 0;
    std::int16_t markupRaised = 0;
    std::int16_t markupGlued = 0;    // -1: the piece is followed by text without a blank
    std::int16_t markupRunGlued = 0; // gMarkupGlued of the current colour run
    std::string markupSegment;
};

inline DisplayState gDisplayState;

// Sets every lesson-panel global back to its start value, for the tests.
inline void ResetDisplayState() { gDisplayState = {}; }

} // namespace display

// The lesson-panel globals by their program-wide names.
inline auto& gCharWidth = display::gDisplayState.charWidth;
inline auto& gLineHeight = display::gDisplayState.lineHeight;
inline auto& gLeftMargin = display::gDisplayState.leftMargin;
inline auto& gTopMargin = display::gDisplayState.topMargin;
inline auto& gAltLeftMargin = display::gDisplayState.altLeftMargin;
inline auto& gAltTopMargin = display::gDisplayState.altTopMargin;
inline auto& gCurX = display::gDisplayState.curX;
inline auto& gCurY = display::gDisplayState.curY;
inline auto& gCursorCol = display::gDisplayState.cursorCol;
inline auto& gCursorRow = display::gDisplayState.cursorRow;
inline auto& gWrapWidthOn = display::gDisplayState.wrapWidthOn;
inline auto& gWrapWidth = display::gDisplayState.wrapWidth;
inline auto& gHangingIndentOn = display::gDisplayState.hangingIndentOn;
inline auto& gHangingIndentCol = display::gDisplayState.hangingIndentCol;
inline auto& gNoNewline = display::gDisplayState.noNewline;
inline auto& gTextColor = display::gDisplayState.textColor;
inline auto& gMeasureOnly = display::gDisplayState.measureOnly;
inline auto& gMarkupColorPass = display::gDisplayState.markupColorPass;
inline auto& gMarkupRaised = display::gDisplayState.markupRaised;
inline auto& gMarkupGlued = display::gDisplayState.markupGlued;
inline auto& gMarkupRunGlued = display::gDisplayState.markupRunGlued;
inline auto& gMarkupSegment = display::gDisplayState.markupSegment;
