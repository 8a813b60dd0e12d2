/*
 * Each drawing call goes to ImageSurface when pixels are drawn and to the log when logging is on.
 * Text and glyphs also go into a map of cells keyed by their top-left pixel. The map is a vector
 * of rows sorted by y, each holding (x, cell) pairs sorted by x. No kept row is empty, and rows
 * that empty out hand their storage to spareRows_ for rowAt to reuse. Fills and glyphs erase the
 * cells they cover. Queries turn grid rows and columns into pixels with pixelOf and need an exact
 * top-left match.
 */
#include "display/RecordingSurface.h"

#include "platform/Geometry.h"

#include <algorithm>

namespace display {
namespace {

// platform::roundPixel, without its work for the whole numbers that most positions are.
int RoundPixel(double value)
{
    // Inside ±1e9 the cast to int cannot overflow; a whole value such as 105.0 returns 105
    // directly, while 56.5 goes to platform::roundPixel.
    if (value > -1e9 && value < 1e9) {
        const auto whole = static_cast<int>(value);
        if (static_cast<double>(whole) == value)
            return whole;
    }
    return platform::roundPixel(value);
}

// Orders for the binary searches of rows by y and of a row's cells by x.
using PlacedCell = std::pair<int, RecordingSurface::Cell>;
// RowAbove and CellLeftOf take (element, value), as lower_bound needs; XLeftOfCell takes them the
// other way round, as upper_bound needs.
bool RowAbove(const RecordingSurface::CellRow& row, int y) { return row.y < y; }
bool CellLeftOf(const PlacedCell& cell, int x) { return cell.first < x; }
bool XLeftOfCell(int x, const PlacedCell& cell) { return x < cell.first; }

} // namespace

// The caches start from the base class's current font and foreground, so record and put are right
// before either setter is called.
RecordingSurface::RecordingSurface(QSize size, const QColor& background, Grid grid)
    : ImageSurface(size, background), grid_(grid), fontPixelSize_(font().pixelSize()),
      foreground_(foreground())
{
}

void RecordingSurface::setFont(const QFont& font)
{
    // Both setters must update their caches, because record and put read only these copies.
    ImageSurface::setFont(font);
    fontPixelSize_ = font.pixelSize();
}

void RecordingSurface::setForeground(const QColor& colour)
{
    ImageSurface::setForeground(colour);
    foreground_ = colour;
}

RecordingSurface::Call& RecordingSurface::record(Call::Kind kind)
{
    // The returned reference is good only until the next call appends to the log.
    Call& c = log_.emplace_back();
    c.kind = kind;
    c.colour = foreground_;
    c.penWidth = penWidth();
    c.fontPixelSize = fontPixelSize_;
    return c;
}

RecordingSurface::CellRow& RecordingSurface::rowAt(int y)
{
    // Most cells go on the row drawn last or below it.
    auto it = rows_.end();
    // The same y as the last row returns that row. A y below every row leaves it at end and
    // appends there. Only a y above the last row pays for the binary search, and a new row taken
    // from spareRows_ keeps its vector's capacity.
    if (!rows_.empty() && rows_.back().y == y)
        return rows_.back();
    if (!rows_.empty() && rows_.back().y > y) {
        it = std::lower_bound(rows_.begin(), rows_.end(), y, RowAbove);
        if (it->y == y)
            return *it;
    }
    std::vector<std::pair<int, Cell>> storage;
    if (!spareRows_.empty()) {
        storage = std::move(spareRows_.back());
        spareRows_.pop_back();
    }
    return *rows_.insert(it, CellRow{y, std::move(storage)});
}

void RecordingSurface::put(QPointF topLeft, std::string_view text, bool glyph, bool proportional)
{
    const int y = RoundPixel(topLeft.y());
    const int x = RoundPixel(topLeft.x());
    if (proportional) {
        // Text is drawn without a background: a blank word, or a word in the background
        // colour (the measuring pass of a centred block), shows nothing and hides nothing.
        if (text.find_first_not_of(' ') == std::string_view::npos || foreground_ == background())
            return;
    } else if (text == " " && !glyph) {
        // A lone blank on the grid erases whatever cell starts at exactly that pixel instead of
        // being stored; longer blank text is stored as it is.
        erase(y, y, x, x);
        return;
    }
    auto& cells = rowAt(y).cells;
    auto it = cells.end();
    // Appends when x lies right of every cell; otherwise finds the first cell at or after x. With
    // cells at x 16 and 48, x 32 inserts between them and x 48 overwrites the second, so the last
    // thing drawn at a top-left wins.
    if (!cells.empty() && cells.back().first >= x)
        it = std::lower_bound(cells.begin(), cells.end(), x, CellLeftOf);
    if (it == cells.end()) {
        cells.emplace_back();
        it = cells.end() - 1;
        it->first = x;
    } else if (it->first != x) {
        it = cells.emplace(it);
        it->first = x;
    }
    Cell& cell = it->second;
    cell.text.assign(text);
    cell.colour = foreground_;
    cell.fontPixelSize = fontPixelSize_;
    cell.glyph = glyph;
    cell.proportional = proportional;
}

void RecordingSurface::erase(int top, int bottom, int left, int right)
{
    // An empty range removes nothing; the search starts at the first row with y at or below top in
    // value order, that is y >= top.
    if (top > bottom || left > right)
        return;
    auto row = std::lower_bound(rows_.begin(), rows_.end(), top, RowAbove);
    while (row != rows_.end() && row->y <= bottom) {
        auto& cells = row->cells;
        const auto first = std::lower_bound(cells.begin(), cells.end(), left, CellLeftOf);
        const auto last = std::upper_bound(first, cells.end(), right, XLeftOfCell);
        cells.erase(first, last);
        if (cells.empty()) {
            spareRows_.push_back(std::move(cells));
            row = rows_.erase(row);
        } else {
            ++row;
        }
    }
}

void RecordingSurface::forgetCells()
{
    for (CellRow& row : rows_) {
        row.cells.clear();
        spareRows_.push_back(std::move(row.cells));
    }
    rows_.clear();
}

void RecordingSurface::clear()
{
    if (drawsPixels_)
        ImageSurface::clear();
    forgetCells();
    if (keepsLog_)
        record(Call::Kind::Clear);
}

void RecordingSurface::drawText(QPointF topLeft, const std::string& text)
{
    if (drawsPixels_)
        ImageSurface::drawText(topLeft, text);
    if (keepsLog_) {
        Call& c = record(Call::Kind::Text);
        c.from = topLeft;
        c.text = text;
    }
    // The whole string becomes one cell at its top-left, marked proportional while the word-wrap
    // printer runs; empty text leaves the map alone.
    if (!text.empty())
        put(topLeft, text, false, wordWrapRunning_);
}

void RecordingSurface::drawTextCells(QPointF topLeft, const std::string& text, double pitch)
{
    if (drawsPixels_)
        ImageSurface::drawTextCells(topLeft, text, pitch);
    // One log entry and one cell per character: with pitch 16 from x 16, "AB" puts 'A' at 16 and
    // 'B' at 32, and a blank character erases the cell at its place.
    for (size_t i = 0; i < text.size(); ++i) {
        const QPointF at(topLeft.x() + pitch * static_cast<double>(i), topLeft.y());
        const std::string_view character(text.data() + i, 1);
        if (keepsLog_) {
            Call& c = record(Call::Kind::Text);
            c.from = at;
            c.text = character;
        }
        put(at, character, false);
    }
}

double RecordingSurface::textWidth(const std::string& text) const
{
    if (fixedCharWidth_ > 0)
        return fixedCharWidth_ * static_cast<double>(text.size());
    return ImageSurface::textWidth(text);
}

void RecordingSurface::drawLine(QPointF from, QPointF to)
{
    if (drawsPixels_)
        ImageSurface::drawLine(from, to);
    // Lines, boxes, ellipses, pixels and images are only logged; they never change the map of
    // cells.
    if (!keepsLog_)
        return;
    Call& c = record(Call::Kind::Line);
    c.from = from;
    c.to = to;
}

void RecordingSurface::drawRect(const QRectF& rect, bool filled)
{
    if (drawsPixels_)
        ImageSurface::drawRect(rect, filled);
    if (!keepsLog_)
        return;
    Call& c = record(filled ? Call::Kind::FilledBox : Call::Kind::Box);
    c.from = rect.topLeft();
    c.to = rect.bottomRight();
}

void RecordingSurface::drawEllipse(QPointF centre, double radiusX, double radiusY)
{
    if (drawsPixels_)
        ImageSurface::drawEllipse(centre, radiusX, radiusY);
    if (!keepsLog_)
        return;
    Call& c = record(Call::Kind::Ellipse);
    c.from = centre;
    c.to = QPointF(radiusX, radiusY);
}

void RecordingSurface::setPixel(QPointF at)
{
    if (drawsPixels_)
        ImageSurface::setPixel(at);
    if (!keepsLog_)
        return;
    Call& c = record(Call::Kind::Pixel);
    c.from = at;
}

void RecordingSurface::fillRect(const QRect& rect, const QColor& colour)
{
    if (drawsPixels_)
        ImageSurface::fillRect(rect, colour);
    if (keepsLog_) {
        Call& c = record(Call::Kind::Fill);
        c.area = rect;
        c.colour = colour;
    }
    if (rect.isEmpty())
        return;
    // A fill wipes the cells whose middle it covers (a cell's glyph stands between 4 and 28
    // pixels below its top): the point (x + w / 2, y + h / 2 + 4) inside the rectangle.
    const int dx = grid_.cellWidth / 2;
    // With the lesson grid, dx is 8 and dy is 16. A cell at (16, 30) has its middle at (24, 46),
    // which a fill over x 16-31, y 30-54 covers, and the shifted range x 8-23, y 14-38 removes it.
    // An empty rectangle is logged but erases nothing.
    const int dy = grid_.cellHeight / 2 + 4;
    erase(rect.top() - dy, rect.bottom() - dy, rect.left() - dx, rect.right() - dx);
}

void RecordingSurface::drawImage(QPoint topLeft, const QImage& image)
{
    if (drawsPixels_)
        ImageSurface::drawImage(topLeft, image);
    if (!keepsLog_)
        return;
    Call& c = record(Call::Kind::Image);
    c.area = QRect(topLeft, image.size());
}

void RecordingSurface::noteGlyph(QPoint cellTopLeft, unsigned char code)
{
    // The glyph's own strokes and letters belong to it: whatever its drawing left in the cell's
    // column is replaced by the code.
    const int half = grid_.cellHeight / 2;
    erase(cellTopLeft.y() - half + 1, cellTopLeft.y() + half - 1, cellTopLeft.x(),
          cellTopLeft.x() + grid_.cellWidth - 1);
    const char byte = static_cast<char>(code);
    // The code is stored as one-byte text flagged glyph, so rowText returns the code byte itself.
    put(cellTopLeft, std::string_view(&byte, 1), true);
}

std::vector<RecordingSurface::Call> RecordingSurface::textCalls() const
{
    std::vector<Call> texts;
    for (const Call& c : log_)
        if (c.kind == Call::Kind::Text)
            texts.push_back(c);
    return texts;
}

QPoint RecordingSurface::pixelOf(double row, double col) const
{
    // With the lesson grid, row 6 and column 3.5 give x = 16 + 16 * 2.5 = 56 and y = 5 + 25 * 4 =
    // 105.
    return QPoint(platform::roundPixel(grid_.left + grid_.cellWidth * (col - 1)),
                  platform::roundPixel(grid_.top + grid_.cellHeight * (row - grid_.firstRow)));
}

const RecordingSurface::Cell* RecordingSurface::cellAtPixel(QPoint topLeft) const
{
    const auto row = std::lower_bound(rows_.begin(), rows_.end(), topLeft.y(), RowAbove);
    // Only an exact top-left match counts; a cell one pixel off is not found.
    if (row == rows_.end() || row->y != topLeft.y())
        return nullptr;
    const auto cell =
        std::lower_bound(row->cells.begin(), row->cells.end(), topLeft.x(), CellLeftOf);
    return cell == row->cells.end() || cell->first != topLeft.x() ? nullptr : &cell->second;
}

const RecordingSurface::Cell* RecordingSurface::cellAt(double row, double col) const
{
    return cellAtPixel(pixelOf(row, col));
}

std::string RecordingSurface::rowText(double row, int first, int last) const
{
    std::string text;
    for (int col = first; col <= last; ++col) {
        const Cell* cell = cellAt(row, col);
        // Each column shows only the first byte of its cell, so a proportional word that starts on
        // a column appears as its first letter. Trailing blanks are trimmed, so an empty row gives
        // an empty string.
        text.push_back(cell && !cell->text.empty() ? cell->text[0] : ' ');
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace display
