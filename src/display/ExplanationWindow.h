#pragma once

// The explanation window inside the lesson panel: its set-up in four layouts, the graph boxes
// and copied pictures, and its character-cell text engine (16 x 25 pixel cells; column c at
// x = 8 + 16 (c - 1), row r at y = 4 + 25 (r - 1), rows from 1) on the text surface
// picExpWindowScrolling. The twin of the lesson panel's engine; the markup printer is the same
// core (MarkupPrinter.h).

#include <cstdint>
#include <optional>
#include <string>

namespace display {

// Every explanation-window global, with its start value; the engine uses them by the names below.
// A new global goes in here, so that ResetExplanationWindowState sets it back with the rest.
struct ExplanationWindowState {
    // Print head: the top-left corner of the next cell on the text surface, in pixels.
    std::int16_t expCurX = 0;
    std::int16_t expCurY = 0;
    // The head in grid terms, valid right after ExpUpdateCursorRowCol.
    float expCursorCol = 0;
    float expCursorRow = 0;
    // Wrap width of the line, paragraph and markup printers in characters; set by each generator.
    std::int16_t expLineWidth = 0;
    // Metrics and default colour, set by SetupExplanationWindow.
    std::int16_t expCharWidth = 16;
    std::int16_t expLineHeight = 25;
    std::int16_t expLeftMargin = 8;
    std::uint32_t expTextColor = 0; // 0xBBGGRR
    // Markup printer settings, set around a call by the wrappers.
    std::int16_t expNoNewline = 0;
    std::int16_t expHangingIndentOn = 0;
    float expHangingIndentCol = 0;
    std::int16_t expWrapWidthOn = 0;
    float expWrapWidth = 0;
    // State that the nested calls of one ExpPrintMarkup share; 0 between calls.
    std::int16_t expMarkupColorPass = 0;
    std::int16_t expMarkupRaised = 0;
    std::int16_t expMarkupGlued = 0;
    std::int16_t expMarkupRunGlued = 0;
    std::string expMarkupSegment;
};

inline ExplanationWindowState gExplanationWindowState;

// Sets every explanation-window global back to its start value, for the tests.
inline void ResetExplanationWindowState() { gExplanationWindowState = {}; }

} // namespace display

// The explanation-window globals by their program-wide names.
inline auto& gExpCurX = display::gExplanationWindowState.expCurX;
inline auto& gExpCurY = display::gExplanationWindowState.expCurY;
inline auto& gExpCursorCol = display::gExplanationWindowState.expCursorCol;
inline auto& gExpCursorRow = display::gExplanationWindowState.expCursorRow;
inline auto& gExpLineWidth = display::gExplanationWindowState.expLineWidth;
inline auto& gExpCharWidth = display::gExplanationWindowState.expCharWidth;
inline auto& gExpLineHeight = display::gExplanationWindowState.expLineHeight;
inline auto& gExpLeftMargin = display::gExplanationWindowState.expLeftMargin;
inline auto& gExpTextColor = display::gExplanationWindowState.expTextColor;
inline auto& gExpNoNewline = display::gExplanationWindowState.expNoNewline;
inline auto& gExpHangingIndentOn = display::gExplanationWindowState.expHangingIndentOn;
inline auto& gExpHangingIndentCol = display::gExplanationWindowState.expHangingIndentCol;
inline auto& gExpWrapWidthOn = display::gExplanationWindowState.expWrapWidthOn;
inline auto& gExpWrapWidth = display::gExplanationWindowState.expWrapWidth;
inline auto& gExpMarkupColorPass = display::gExplanationWindowState.expMarkupColorPass;
inline auto& gExpMarkupRaised = display::gExplanationWindowState.expMarkupRaised;
inline auto& gExpMarkupGlued = display::gExplanationWindowState.expMarkupGlued;
inline auto& gExpMarkupRunGlued = display::gExplanationWindowState.expMarkupRunGlued;
inline auto& gExpMarkupSegment = display::gExplanationWindowState.expMarkupSegment;

// Set-up: layouts 1 (frame only), 2 (scroll bar), 3 (heading strip and scroll bar), 4 (frame
// only, the page buttons hidden, the head left where it is) and 5 (heading strip, no bar).
void SetupExplanationWindow(std::int16_t layout, std::int16_t scrollLines,
                            std::int16_t headingLines);
void HideExplanationWindow();
// Whether anything shows on the text surface below what the frame shows with the text at its
// top: the text itself, not the surface's size, which a layout takes from a line count that
// may be more than is written.
bool ExplanationRunsPastFrame();
// picGraphExp over cells of the explanation grid; neither shown nor cleared.
void PlaceExpGraph(double row, double col, double widthCols, double heightRows);
// picGraph over cells of the lesson grid (its left edge at column col + 1); cleared, not shown.
void PlaceLessonGraph(double row, double col, double widthCols, double heightRows);
// Copies picGraph (source 1), picGraph2D box 1 (2) or picGalleryImage box 1 (3) onto the text
// surface with its top-left at ((col - 1) 16, (row - 1) 25); frame 1 draws a frame round it.
void CopyPictureToExplanation(std::int16_t source, double row, double col, std::int16_t frame);

// Print head.
void ExpLocateCursor(double row, double col);
void ExpUpdateCursorRowCol();

// Plain printers: glyph codes drawn, no markup; word wrap at gExpLineWidth. A word longer than
// the width is broken at the width.
void ExpPrintLine(const std::string& text = {});
void ExpPrintLineNoNewline(); // a new line only
void ExpPrintLineNoNewline(const std::string& text);
void ExpPrintText(const std::string& text);
void ExpPrintTextIndented(const std::string& text, int indent);

// Fonts of the text surface (only the size changes).
void ExpSetFontSize(std::int16_t size);
void ExpResetFontSize();

// Small raised characters one a cell (sizes 10 to 15), exponent expressions and fractions.
void ExpPrintSmallText(const std::string& text, std::int16_t size);
void ExpisPrintExponentExpression(const std::string& text, std::int16_t size);
void ExpPrintFraction(const std::string& num, const std::string& den,
                      std::optional<double> minWidth = std::nullopt, double rowOffset = 0);

// Bars and lines in a colour (0xBBGGRR).
void ExpDrawBar(double row, double col, double endCol, std::uint32_t color, double thickness);
void ExpDrawLine(double row1, double col1, double row2, double col2, std::uint32_t color,
                 std::optional<double> width = std::nullopt);

// The markup printer and its wrappers.
void ExpPrintMarkup(const std::string& text);
void ExpPrintMarkupNoNewline(const std::string& text);
void ExpPrintMarkupIndented(const std::string& text, float col);
void ExpPrintMarkupIndentedWrapAt(const std::string& text, float col, std::int16_t width);

// Mode 3 (the generator's explanation command) prints in the explanation window, any other
// mode on the lesson panel.
void PrintMarkupByMode(const std::string& text, double mode);
void PrintMarkupAtByMode(const std::string& text, float indentCol, std::int16_t width,
                         double mode);

// One line of characters and glyph codes at the head, the cells erased first; the head stays.
void ExpDrawGlyphRun(const std::string& text);
