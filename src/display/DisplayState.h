#pragma once

// The program-wide state of the display library's lesson panel. It lives for the whole run and
// is never reset between problems: each generator places the print position before it prints.
// The 16-bit types are those the printers were designed with.

#include <cstdint>
#include <string>

// Lesson-panel grid metrics in pixels; the problem window sets them again when it loads.
inline std::int16_t gCharWidth = 16;    // cell width
inline std::int16_t gLineHeight = 25;   // row height
inline std::int16_t gLeftMargin = 16;   // x of column 1
inline std::int16_t gTopMargin = 5;     // y of row 2 (rows count from 2)
inline std::int16_t gAltLeftMargin = 16;
inline std::int16_t gAltTopMargin = 5;

// Print position: the top-left corner of the cell where the next character goes.
inline std::int16_t gCurX = 0;
inline std::int16_t gCurY = 0;
// The same in grid terms, valid right after UpdateCursorRowCol.
inline float gCursorCol = 0;
inline float gCursorRow = 0;

// Markup printer settings, set around a call by the wrappers.
inline std::int16_t gWrapWidthOn = 0;
inline float gWrapWidth = 0;            // columns
inline std::int16_t gHangingIndentOn = 0;
inline float gHangingIndentCol = 0;
inline std::int16_t gNoNewline = 0;
inline std::uint32_t gTextColor = 0xFFFFFF; // 0xBBGGRR; the colour letter z selects it
inline std::int16_t gMeasureOnly = 0;       // 1: positions move, nothing is drawn

// State that the nested calls of one PrintMarkup share; 0 between calls.
inline std::int16_t gMarkupColorPass = 0;
inline std::int16_t gMarkupRaised = 0;
inline std::int16_t gMarkupGlued = 0;    // -1: the piece is followed by text without a blank
inline std::int16_t gMarkupRunGlued = 0; // gMarkupGlued of the current colour run
inline std::string gMarkupSegment;
