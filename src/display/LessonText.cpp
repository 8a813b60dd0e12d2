// The lesson panel's text engine: print position, plain printer, fonts, small raised
// characters and the markup printer with its wrappers.

#include "display/ImageSurface.h"
#include "display/LessonPanel.h"
#include "display/MarkupPrinter.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/ProgramExit.h"
#include "session/SessionState.h"

#include <memory>

namespace display {
namespace {

Surface* gInstalledSurface = nullptr;

} // namespace

Surface& lessonSurface()
{
    if (gInstalledSurface)
        return *gInstalledSurface;
    static std::unique_ptr<ImageSurface> standIn;
    if (!standIn)
        standIn = std::make_unique<ImageSurface>(QSize(kLessonPanelWidth, kLessonPanelHeight),
                                                 platform::bgrColour(kLessonBackground));
    return *standIn;
}

void setLessonSurface(Surface* surface) { gInstalledSurface = surface; }

} // namespace display

namespace {

// The value is rounded to a whole pixel and narrowed to 16 bits, the type of the cursor globals.
std::int16_t Pixel(double value) { return static_cast<std::int16_t>(platform::roundPixel(value)); }

void PlainNewLine()
{
    gCurX = gLeftMargin;
    gCurY = static_cast<std::int16_t>(gCurY + gLineHeight);
}

// The wrapping wrappers set gWrapWidthOn for the length of one call; otherwise the markup wraps at
// the grid's width.
float MarkupWrapWidth() { return gWrapWidthOn == 1 ? gWrapWidth : static_cast<float>(gScreenCols); }

float LessonCursorColumn()
{
    UpdateCursorRowCol();
    return gCursorCol;
}

// Raised characters inside markup are always printed at size 14.
void PrintRaised(const std::string& text) { PrintSmallText(text, 14); }

void SetLessonForeground(std::uint32_t color)
{
    display::lessonSurface().setForeground(platform::bgrColour(color));
}

const display::MarkupEngine& LessonMarkupEngine()
{
    // The engine is built once, on the first markup print, from the panel's globals and the
    // printer functions of this file. RunMarkupPrinter drives the panel through it.
    static const display::MarkupEngine engine{
        gCurX,           gCurY,           gCharWidth,        gLineHeight,     gLeftMargin,
        gTextColor,      gNoNewline,      gHangingIndentOn,  gHangingIndentCol,
        gMarkupColorPass, gMarkupRaised,  gMarkupGlued,      gMarkupRunGlued, gMarkupSegment,
        MarkupWrapWidth, LessonCursorColumn, DrawGlyphRun,   PrintRaised,     PrintMarkupNoNewline,
        SetLessonForeground,
    };
    return engine;
}

} // namespace

void LocateCursor(double row, double col)
{
    // Column 1 lies at the left margin and row 2 at the top margin, and fractions are rounded to
    // pixels. For example, row 3, column 4 with margins 16 and 5 gives (64, 30).
    gCurX = Pixel(gLeftMargin + gCharWidth * (col - 1));
    gCurY = Pixel(gTopMargin + gLineHeight * (row - 2));
}

void SetCursorColumn(double col) { gCurX = Pixel(gLeftMargin + gCharWidth * (col - 1)); }

void UpdateCursorRowCol()
{
    // This is the inverse of LocateCursor, without rounding: gCurX = 72 with margin 16 and
    // 16-pixel cells gives column 4.5.
    gCursorCol = static_cast<float>(gCurX - gLeftMargin) / static_cast<float>(gCharWidth) + 1;
    gCursorRow = static_cast<float>(gCurY - gTopMargin) / static_cast<float>(gLineHeight) + 2;
}

// The call goes through PrintText, so under gNoNewline = 1 the cursor does not move down.
void NewLines() { PrintText(std::string()); }

void NewLines(double n)
{
    gCurX = gLeftMargin;
    // n may be fractional; the new y is rounded to a pixel.
    gCurY = Pixel(gCurY + n * gLineHeight);
}

void PrintText() { PlainNewLine(); }

void PrintText(const std::string& text)
{
    // Each piece goes through the full printer, so each one ends with a new line unless gNoNewline
    // is set.
    if (text.find('\r') != std::string::npos) {
        // Every piece between line breaks is printed on its own; there is no limit on their
        // number.
        size_t start = 0;
        for (;;) {
            const size_t lineBreak = text.find('\r', start);
            PrintText(text.substr(start, lineBreak == std::string::npos ? std::string::npos
                                                                        : lineBreak - start));
            if (lineBreak == std::string::npos)
                return;
            start = lineBreak + 1;
        }
    }
    const int width = gScreenCols;
    UpdateCursorRowCol();
    double col = gCursorCol;
    std::string rest = text;
    for (;;) {
        // This is the count of cells left on the line. For example, 40 columns at column 35 leave
        // 6, so a 10-character text prints 6 characters, wraps, then prints 4.
        int cellsLeft = platform::roundPixel(width - col + 1);
        if (cellsLeft < 0)
            cellsLeft = 0;
        // Without this, a zero-column grid would never shorten rest and would loop forever.
        if (cellsLeft == 0 && col == 1)
            cellsLeft = 1; // a grid without columns still moves on
        // A text that exactly fills the remaining cells is not wrapped.
        if (static_cast<int>(rest.size()) <= cellsLeft)
            break;
        DrawGlyphRun(rest.substr(0, static_cast<size_t>(cellsLeft)));
        rest = rest.substr(static_cast<size_t>(cellsLeft));
        PlainNewLine();
        col = 1;
    }
    DrawGlyphRun(rest);
    // Under gNoNewline, only the last piece's width moves gCurX; the earlier pieces have already
    // wrapped to new lines.
    if (gNoNewline == 0)
        PlainNewLine();
    else
        gCurX = static_cast<std::int16_t>(gCurX + static_cast<int>(rest.size()) * gCharWidth);
}

void PrintTextNoNewline(const std::string& text)
{
    // The caller's gNoNewline is restored after printing, not cleared.
    const std::int16_t saved = gNoNewline;
    gNoNewline = 1;
    PrintText(text);
    gNoNewline = saved;
}

void SetLessonFont(const std::string& name, bool bold, std::int16_t size)
{
    // resolveFont leaves italic, underline and strike-through off.
    display::lessonSurface().setFont(platform::resolveFont(name, size, bold));
}

void SetLessonFontSize(std::int16_t size)
{
    display::Surface& surface = display::lessonSurface();
    QFont font = surface.font();
    // Only the size changes; the family and weight stay. The size is given in points and set in
    // pixels.
    font.setPixelSize(platform::pointsToPixels(size));
    surface.setFont(font);
}

void ResetLessonFontSize() { SetLessonFontSize(20); }

void SetLessonDefaultFont()
{
    display::Surface& surface = display::lessonSurface();
    surface.setFont(platform::resolveFont("Courier New", 20, true));
    surface.setForeground(platform::bgrColour(0xFFFFFF));
    // gTextColor is kept in step with the surface, because the markup engine reads it.
    gTextColor = 0xFFFFFF;
}

void PrintSmallText(const std::string& text, std::int16_t size, double rowOffset)
{
    if (size < 10 || size > 15)
        platform::failConsistency("Internal error: small text size out of range.");
    if (text.empty())
        return;
    // Every character gets exactly one cell from the start position, whatever nudge it was drawn
    // with. For example, a size-14 'p' at column 3 is drawn at 3.2, and the next character starts
    // at column 4.
    UpdateCursorRowCol();
    const double startRow = gCursorRow;
    const double startCol = gCursorCol;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // This re-reads the position that the previous pass put back: the start row and the start
        // column plus i.
        UpdateCursorRowCol();
        const double row = gCursorRow;
        const double col = gCursorCol;
        const double p = c == 'p' ? 0.2 : 0.0;
        const double o = rowOffset;
        switch (size) {
        case 10:
            SetLessonFontSize(10);
            // A dot is lifted a tenth of a row and moved a twentieth of a cell right; a 'p' is
            // moved 0.2 of a cell right.
            if (c == '.')
                LocateCursor(row - 0.1 + o, col + 0.05);
            else
                LocateCursor(row + 0.05 + o, col + 0.05 + p);
            break;
        case 12:
            SetLessonFontSize(12);
            LocateCursor(row - 0.3 + o, col + p);
            break;
        case 14:
            SetLessonFontSize(14);
            if (c == '.')
                LocateCursor(row - 0.1 + o, col + 0.05);
            else
                LocateCursor(row + o, col + p);
            break;
        case 15:
            SetLessonFontSize(15);
            LocateCursor(row - 0.1 + o, col + p);
            break;
        default: break; // 11 and 13: size and place as they are
        }
        PrintTextNoNewline(std::string(1, c));
        // The font goes back to size 20, not to whatever size was set before.
        ResetLessonFontSize();
        LocateCursor(startRow, startCol + static_cast<double>(i + 1));
    }
}

void PrintMarkup(const std::string& text) { display::RunMarkupPrinter(LessonMarkupEngine(), text); }

void PrintMarkupNoNewline(const std::string& text)
{
    const std::int16_t saved = gNoNewline;
    gNoNewline = 1;
    PrintMarkup(text);
    gNoNewline = saved;
}

void PrintMarkupIndented(const std::string& text, float indentCol)
{
    // The hanging indent holds for this call only. Afterwards the cursor returns to the left
    // margin on its current row.
    gHangingIndentOn = 1;
    gHangingIndentCol = indentCol;
    PrintMarkup(text);
    gHangingIndentOn = 0;
    gCurX = gLeftMargin;
}

void PrintMarkupWrapAt(const std::string& text, std::int16_t width)
{
    // gWrapWidthOn ends at 0, not at its earlier value.
    gWrapWidthOn = 1;
    gWrapWidth = width;
    PrintMarkup(text);
    gWrapWidthOn = 0;
}

void PrintMarkupIndentedWrapAt(const std::string& text, float indentCol, std::int16_t width)
{
    gWrapWidthOn = 1;
    gWrapWidth = width;
    PrintMarkupIndented(text, indentCol);
    gWrapWidthOn = 0;
}

// MeasureMarkupRows measures with this same 38-column wrap.
void PrintMarkupWrap38(const std::string& text) { PrintMarkupWrapAt(text, 38); }
