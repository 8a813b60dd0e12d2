// The lesson panel's stacked fractions, exponent expressions, row measuring and headings.

#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/ProgramExit.h"

#include <algorithm>

void PrintFraction(const std::string& num, const std::string& den, std::optional<double> minWidth,
                   double rowOffset)
{
    // The lengths leave out carets, which the markup printer does not print as cells.
    const int numLen = LengthWithoutCarets(num);
    const int denLen = LengthWithoutCarets(den);
    double width = std::max(numLen, denLen);
    if (minWidth && width < *minWidth)
        width = *minWidth;
    UpdateCursorRowCol();
    const double row = gCursorRow;
    const double col = gCursorCol;
    // The three rows are blanked over the width rounded to whole cells, so a fractional minWidth
    // still clears its last partial cell.
    const std::string blanks(static_cast<size_t>(std::max(0, platform::roundPixel(width))), ' ');
    for (double r : {row - 1, row, row + 1}) {
        LocateCursor(r, col);
        PrintTextNoNewline(blanks);
    }
    // The 3-pixel bar lies just below the middle of the current row; rowOffset moves it further in
    // rows.
    DrawHorizontalBar(static_cast<float>(row + 0.05 + rowOffset), static_cast<float>(col),
                      static_cast<float>(col + width - 1), 3);
    // Each part is centred in the width. For example, "12" over "345" gives width 3, so the
    // numerator starts half a cell right of col.
    LocateCursor(row - 1, col + (width - numLen) / 2);
    PrintMarkupNoNewline(num);
    LocateCursor(row + 1, col + (width - denLen) / 2);
    PrintMarkupNoNewline(den);
    // The cursor ends on the middle row, just after the fraction, so that printing continues in
    // line with the bar.
    LocateCursor(row, col + width);
}

void isPrintExponentExpression(const std::string& text, std::int16_t size, double rowOffset)
{
    // PrintExponentChars gets the plain printer and a printer of raised text at the given size and
    // row offset.
    PrintExponentChars(
        text, "isPrintExponentExpression", PrintTextNoNewline,
        [size, rowOffset](const std::string& c) { PrintSmallText(c, size, rowOffset); });
}

float MeasureMarkupRows(const std::string& text)
{
    UpdateCursorRowCol();
    const double row = gCursorRow;
    const double col = gCursorCol;
    // While gMeasureOnly is 1, glyph runs draw nothing, but the wrapping still moves the cursor.
    // The result is the rows advanced, for example 3 when printing goes from row 5 to row 8. The
    // cursor is then put back.
    gMeasureOnly = 1;
    PrintMarkupWrap38(text);
    gMeasureOnly = 0;
    UpdateCursorRowCol();
    const float rows = static_cast<float>(gCursorRow - row);
    LocateCursor(row, col);
    return rows;
}

void PrintStyledText(std::int16_t target, const std::string& text, float row, float col,
                     const std::string& fontName, bool bold, bool italic, std::int16_t size,
                     std::uint32_t mainColor, std::uint32_t shadowColor, std::int16_t depth,
                     std::int16_t /*restoreMode*/)
{
    // Only target 0 is accepted. The column must be 1 to 40, or -1 for centring; the depth must be
    // 0 to 3.
    if (target != 0)
        platform::failConsistency("Internal error: unknown heading target.");
    if (!((col >= 1 && col <= 40) || col == -1) || depth < 0 || depth > 3)
        platform::failConsistency("Internal error: heading column or depth out of range.");
    display::Surface& surface = display::lessonSurface();
    // An empty font name falls back to Times New Roman.
    surface.setFont(platform::resolveFont(fontName.empty() ? "Times New Roman" : fontName, size,
                                          bold, italic));
    int x = platform::roundPixel(gLeftMargin + (col - 1.0) * gCharWidth);
    const int y = platform::roundPixel(gTopMargin + (row - 2.0) * gLineHeight);
    // With column -1, the text is centred on the panel, measured in the heading's own font.
    if (col == -1)
        x = platform::roundPixel((surface.size().width() - surface.textWidth(text)) / 2);
    // Copies at k < depth are shadows, each one pixel further left and down. The main colour is
    // drawn last, farthest out. For example, depth 2 puts shadows at (x, y) and (x-1, y+1), and
    // the text at (x-2, y+2).
    for (int k = 0; k <= depth; ++k) {
        surface.setForeground(platform::bgrColour(k < depth ? shadowColor : mainColor));
        surface.drawText(QPointF(x - k, y + k), text);
    }
    surface.refresh();
    // This restores the bold 20-point Courier New and sets the foreground back to white.
    SetLessonDefaultFont();
}
