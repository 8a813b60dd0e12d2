#pragma once

// The lesson panel pnlLesson of the problem window: the character grid on which every problem
// statement is printed (16 x 25 pixel cells, column 1 at x = 16, row 2 at y = 5), with its
// plain and markup printers, glyph runs, bars, fractions, exponent expressions and headings.
// The print position and settings are the globals of DisplayState.h.

#include "display/DisplayState.h"
#include "display/Surface.h"

#include <cstdint>
#include <optional>
#include <string>

namespace display {

// The panel is 10080 x 8835 twips.
inline constexpr int kLessonPanelWidth = 672;
inline constexpr int kLessonPanelHeight = 589;
// The panel's background and the colour every cell is erased with (0xBBGGRR).
inline constexpr std::uint32_t kLessonBackground = 0xFF0000;

// The surface the printers draw on. The problem window installs its panel's surface (tests a
// RecordingSurface); until then a surface of the panel's size stands in.
Surface& lessonSurface();
void setLessonSurface(Surface* surface); // nullptr: the stand-in

} // namespace display

// Print position.
void LocateCursor(double row, double col);
void SetCursorColumn(double col);
void UpdateCursorRowCol();
void NewLines();
void NewLines(double n);

// PRINT-style output, wrapped by characters at gScreenCols; no markup.
void PrintText();
void PrintText(const std::string& text);
void PrintTextNoNewline(const std::string& text);

// Fonts of the panel.
void SetLessonFont(const std::string& name, bool bold, std::int16_t size);
void SetLessonFontSize(std::int16_t size);
void ResetLessonFontSize();
void SetLessonDefaultFont();

// Small raised characters, one per cell (sizes 10 to 15; the program uses 14).
void PrintSmallText(const std::string& text, std::int16_t size, double rowOffset = 0);

// The markup printer and its wrappers.
void PrintMarkup(const std::string& text);
void PrintMarkupNoNewline(const std::string& text);
void PrintMarkupIndented(const std::string& text, float indentCol);
void PrintMarkupWrapAt(const std::string& text, std::int16_t width);
void PrintMarkupIndentedWrapAt(const std::string& text, float indentCol, std::int16_t width);
void PrintMarkupWrap38(const std::string& text);

// Glyph runs and bars.
void DrawGlyphRun(const std::string& text);
void BlitGlyph(std::int16_t code, std::int16_t x, std::int16_t y, std::int16_t target);
void DrawHorizontalBar(float row, float col1, float col2, std::int16_t thickness);
void DrawVerticalBar(float col, float row1, float row2, std::int16_t thickness);

// Fractions, exponent expressions, measuring and headings.
void PrintFraction(const std::string& num, const std::string& den,
                   std::optional<double> minWidth = std::nullopt, double rowOffset = 0);
void isPrintExponentExpression(const std::string& text, std::int16_t size, double rowOffset = 0);
float MeasureMarkupRows(const std::string& text);
void PrintStyledText(std::int16_t target, const std::string& text, float row, float col,
                     const std::string& fontName, bool bold, bool italic, std::int16_t size,
                     std::uint32_t mainColor, std::uint32_t shadowColor, std::int16_t depth,
                     std::int16_t restoreMode);
