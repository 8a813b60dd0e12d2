#pragma once

// The explanation window inside the lesson panel: its set-up in four layouts, the graph boxes
// and copied pictures, and its character-cell text engine (16 x 25 pixel cells; column c at
// x = 8 + 16 (c - 1), row r at y = 4 + 25 (r - 1), rows from 1) on the text surface
// picExpWindowScrolling. The twin of the lesson panel's engine; the markup printer is the same
// core (MarkupPrinter.h).

#include <cstdint>
#include <optional>
#include <string>

// Print head: the top-left corner of the next cell on the text surface, in pixels.
inline std::int16_t gExpCurX = 0;
inline std::int16_t gExpCurY = 0;
// The head in grid terms, valid right after ExpUpdateCursorRowCol.
inline float gExpCursorCol = 0;
inline float gExpCursorRow = 0;
// Wrap width of the line, paragraph and markup printers in characters; each generator sets it.
inline std::int16_t gExpLineWidth = 0;
// Metrics and default colour, set by SetupExplanationWindow.
inline std::int16_t gExpCharWidth = 16;
inline std::int16_t gExpLineHeight = 25;
inline std::int16_t gExpLeftMargin = 8;
inline std::uint32_t gExpTextColor = 0; // 0xBBGGRR
// Markup printer settings, set around a call by the wrappers.
inline std::int16_t gExpNoNewline = 0;
inline std::int16_t gExpHangingIndentOn = 0;
inline float gExpHangingIndentCol = 0;
inline std::int16_t gExpWrapWidthOn = 0;
inline float gExpWrapWidth = 0;
// State that the nested calls of one ExpPrintMarkup share; 0 between calls.
inline std::int16_t gExpMarkupColorPass = 0;
inline std::int16_t gExpMarkupRaised = 0;
inline std::int16_t gExpMarkupGlued = 0;
inline std::int16_t gExpMarkupRunGlued = 0;
inline std::string gExpMarkupSegment;

// Set-up: layouts 1 (frame only), 2 (scroll bar), 3 (heading strip and scroll bar), 4 (frame
// only, the page buttons hidden, the head left where it is) and 5 (heading strip, no bar).
void SetupExplanationWindow(std::int16_t layout, std::int16_t scrollLines,
                            std::int16_t headingLines);
void HideExplanationWindow();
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
