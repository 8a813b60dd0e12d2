// The explanation window's text engine: print head, plain line and paragraph printers, small
// raised characters, exponent expressions, fractions, bars, lines and the markup printer.

#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/MarkupPrinter.h"
#include "display/ProblemWindowModel.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/ProgramExit.h"

#include <algorithm>

namespace {

display::Surface& ExpSurface() { return display::problemWindow().picExpWindowScrolling.surface(); }

std::int16_t Pixel(double value) { return static_cast<std::int16_t>(platform::roundPixel(value)); }

void ExpNewLine()
{
    gExpCurX = 8;
    gExpCurY = static_cast<std::int16_t>(gExpCurY + 25);
}

// A width below one column would never shorten a line.
size_t WrapWidth() { return static_cast<size_t>(std::max<int>(1, gExpLineWidth)); }

// The highest position (1-based) from `from` down to `lowest` that holds a blank; 0 for none.
size_t BlankAtOrBefore(const std::string& text, size_t from, size_t lowest)
{
    for (size_t i = std::min(from, text.size()); i >= lowest && i >= 1; --i)
        if (text[i - 1] == ' ')
            return i;
    return 0;
}

// The line printer: breaks at the last blank within the width, dropping only that blank; a
// word longer than the width is broken at the width.
void PrintLinePieces(std::string text, bool newLineAtEnd)
{
    const size_t width = WrapWidth();
    while (text.size() > width) {
        const size_t i = BlankAtOrBefore(text, width, 1);
        if (i > 0) {
            ExpDrawGlyphRun(text.substr(0, i - 1));
            text = text.substr(i);
        } else {
            // A word that fills the line exactly breaks at the blank after it.
            ExpDrawGlyphRun(text.substr(0, width));
            text = text.substr(text[width] == ' ' ? width + 1 : width);
        }
        ExpNewLine();
    }
    ExpDrawGlyphRun(text);
    if (newLineAtEnd)
        ExpNewLine();
    else
        gExpCurX = static_cast<std::int16_t>(gExpCurX + 16 * static_cast<int>(text.size()));
}

// The paragraph printer without line breaks: pieces lose their blanks at both ends;
// continuation lines start with `indent` blanks.
void PrintParagraph(std::string text, size_t indent)
{
    const size_t width = WrapWidth();
    indent = std::min(indent, width - 1);
    const std::string prefix(indent, ' ');
    bool continuation = false;
    while (text.size() > width) {
        // On a continuation line a blank of the indent is no break: it would print nothing
        // and leave the same line to print again.
        const size_t i = BlankAtOrBefore(text, width, continuation ? indent + 1 : 1);
        std::string rest;
        if (i > 0) {
            ExpDrawGlyphRun(TrimRight(text.substr(0, i)));
            rest = TrimLeft(text.substr(i - 1));
        } else {
            ExpDrawGlyphRun(text.substr(0, width));
            rest = TrimLeft(text.substr(width));
        }
        ExpNewLine();
        text = prefix + rest;
        continuation = true;
    }
    ExpDrawGlyphRun(text);
    ExpNewLine();
}

float ExpMarkupWrapWidth()
{
    return gExpWrapWidthOn == 1 ? gExpWrapWidth : static_cast<float>(gExpLineWidth);
}

float ExpCursorColumn()
{
    ExpUpdateCursorRowCol();
    return gExpCursorCol;
}

void ExpPrintRaised(const std::string& text) { ExpPrintSmallText(text, 14); }

void SetExpForeground(std::uint32_t color) { ExpSurface().setForeground(platform::bgrColour(color)); }

const display::MarkupEngine& ExpMarkupEngine()
{
    static const display::MarkupEngine engine{
        gExpCurX,           gExpCurY,          gExpCharWidth,       gExpLineHeight,
        gExpLeftMargin,     gExpTextColor,     gExpNoNewline,       gExpHangingIndentOn,
        gExpHangingIndentCol, gExpMarkupColorPass, gExpMarkupRaised, gExpMarkupGlued,
        gExpMarkupRunGlued, gExpMarkupSegment, ExpMarkupWrapWidth,  ExpCursorColumn,
        ExpDrawGlyphRun,    ExpPrintRaised,    ExpPrintMarkupNoNewline, SetExpForeground,
    };
    return engine;
}

} // namespace

void ExpLocateCursor(double row, double col)
{
    gExpCurX = Pixel(8 + 16 * (col - 1));
    gExpCurY = Pixel(4 + 25 * (row - 1));
}

void ExpUpdateCursorRowCol()
{
    gExpCursorCol = static_cast<float>(gExpCurX - 8) / 16.0f + 1;
    gExpCursorRow = static_cast<float>(gExpCurY - 4) / 25.0f + 1;
}

void ExpPrintLine(const std::string& text) { PrintLinePieces(text, true); }

void ExpPrintLineNoNewline() { ExpNewLine(); }

void ExpPrintLineNoNewline(const std::string& text) { PrintLinePieces(text, false); }

void ExpPrintText(const std::string& text)
{
    const std::string s = TrimRight(text);
    if (s.find('\r') != std::string::npos) {
        // Every piece between line breaks is a paragraph of its own, however many there are.
        size_t start = 0;
        for (;;) {
            const size_t lineBreak = s.find('\r', start);
            ExpPrintText(s.substr(start, lineBreak == std::string::npos ? std::string::npos
                                                                         : lineBreak - start));
            if (lineBreak == std::string::npos)
                return;
            start = lineBreak + 1;
        }
    }
    PrintParagraph(s, 0);
}

void ExpPrintTextIndented(const std::string& text, int indent)
{
    PrintParagraph(TrimRight(text), static_cast<size_t>(std::max(0, indent)));
}

void ExpSetFontSize(std::int16_t size)
{
    display::Surface& surface = ExpSurface();
    QFont font = surface.font();
    font.setPixelSize(platform::pointsToPixels(size));
    surface.setFont(font);
}

void ExpResetFontSize() { ExpSetFontSize(20); }

void ExpPrintSmallText(const std::string& text, std::int16_t size)
{
    if (size < 10 || size > 15)
        platform::failConsistency("Internal error: small text size out of range.");
    if (text.empty())
        return;
    ExpUpdateCursorRowCol();
    const double startRow = gExpCursorRow;
    const double startCol = gExpCursorCol;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const double p = c == 'p' ? 0.2 : 0.0;
        ExpUpdateCursorRowCol();
        const double row = gExpCursorRow;
        const double col = gExpCursorCol;
        switch (size) {
        case 10:
            ExpSetFontSize(10);
            if (c == '.')
                ExpLocateCursor(row - 0.1, col + 0.05);
            else
                ExpLocateCursor(row + 0.05, col + 0.05 + p);
            break;
        case 12:
            ExpSetFontSize(12);
            ExpLocateCursor(row - 0.3, col + p);
            break;
        case 14:
            ExpSetFontSize(14);
            if (c == '.')
                ExpLocateCursor(row - 0.1, col + 0.05);
            else
                ExpLocateCursor(row, col + p);
            break;
        case 15:
            ExpSetFontSize(15);
            ExpLocateCursor(row - 0.1, col + p);
            break;
        default: break; // 11 and 13: size and place as they are
        }
        ExpPrintLineNoNewline(std::string(1, c));
        ExpResetFontSize();
        ExpLocateCursor(startRow, startCol + static_cast<double>(i + 1));
    }
}

void ExpisPrintExponentExpression(const std::string& text, std::int16_t size)
{
    PrintExponentChars(
        text, "ExpisPrintExponentExpression",
        [](const std::string& c) { ExpPrintLineNoNewline(c); },
        [size](const std::string& c) { ExpPrintSmallText(c, size); });
}

void ExpPrintFraction(const std::string& num, const std::string& den,
                      std::optional<double> minWidth, double rowOffset)
{
    const int numLen = LengthWithoutCarets(num);
    const int denLen = LengthWithoutCarets(den);
    ExpUpdateCursorRowCol();
    const double row = gExpCursorRow;
    const double col = gExpCursorCol;
    double width = std::max(numLen, denLen);
    if (minWidth && width < *minWidth)
        width = *minWidth;
    const std::string blanks(static_cast<size_t>(std::max(0, platform::roundPixel(width))), ' ');
    for (double r : {row - 1, row, row + 1}) {
        ExpLocateCursor(r, col);
        ExpPrintLineNoNewline(blanks);
    }
    ExpDrawBar(row + 0.05 + rowOffset, col, col + width - 1, 0x000000, 3);
    ExpLocateCursor(row - 1, col + (width - numLen) / 2);
    ExpisPrintExponentExpression(num, 14);
    ExpLocateCursor(row + 1, col + (width - denLen) / 2);
    ExpisPrintExponentExpression(den, 14);
    ExpLocateCursor(row, col + width);
}

void ExpDrawBar(double row, double col, double endCol, std::uint32_t color, double thickness)
{
    display::Surface& surface = ExpSurface();
    // The top is rounded once and the bar is then exactly `thickness` rows high; rounding its
    // top and bottom edges each on its own made it one row thicker on every other row. It
    // covers the columns themselves: from the left pixel of col to the right pixel of endCol.
    const int left = platform::roundPixel(8 + 16 * (col - 1));
    const int right = platform::roundPixel(8 + 16 * endCol) - 1;
    const int top = platform::roundPixel(4 + 25 * (row - 1 + 0.5));
    const int bottom = top + platform::roundPixel(thickness) - 1;
    if (right < left || bottom < top)
        return;
    const QColor saved = surface.foreground();
    surface.setForeground(platform::bgrColour(color));
    surface.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)), true);
    surface.setForeground(saved);
    surface.refresh();
}

void ExpDrawLine(double row1, double col1, double row2, double col2, std::uint32_t color,
                 std::optional<double> width)
{
    display::Surface& surface = ExpSurface();
    if (width && *width > 1)
        surface.setPenWidth(platform::roundPixel(*width));
    const QColor saved = surface.foreground();
    surface.setForeground(platform::bgrColour(color));
    surface.drawLine(QPointF(16 * (col1 - 0.5), 25 * (row1 - 0.5)),
                     QPointF(16 * (col2 - 0.5), 25 * (row2 - 0.5)));
    surface.setForeground(saved);
    surface.setPenWidth(1);
    surface.refresh();
}

void ExpPrintMarkup(const std::string& text) { display::RunMarkupPrinter(ExpMarkupEngine(), text); }

void ExpPrintMarkupNoNewline(const std::string& text)
{
    const std::int16_t saved = gExpNoNewline;
    gExpNoNewline = 1;
    ExpPrintMarkup(text);
    gExpNoNewline = saved;
}

void ExpPrintMarkupIndented(const std::string& text, float col)
{
    gExpHangingIndentOn = 1;
    gExpHangingIndentCol = col;
    ExpPrintMarkup(text);
    gExpHangingIndentOn = 0;
    gExpCurX = gExpLeftMargin;
}

void ExpPrintMarkupIndentedWrapAt(const std::string& text, float col, std::int16_t width)
{
    gExpWrapWidthOn = 1;
    gExpWrapWidth = width;
    ExpPrintMarkupIndented(text, col);
    gExpWrapWidthOn = 0;
}

void PrintMarkupByMode(const std::string& text, double mode)
{
    if (mode == 3)
        ExpPrintMarkup(text);
    else
        PrintMarkupWrap38(text);
}

void PrintMarkupAtByMode(const std::string& text, float indentCol, std::int16_t width,
                         double mode)
{
    if (mode == 3)
        ExpPrintMarkupIndentedWrapAt(text, indentCol, width);
    else
        PrintMarkupIndentedWrapAt(text, indentCol, width);
}
