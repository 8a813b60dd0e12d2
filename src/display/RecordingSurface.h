#pragma once

#include "display/ImageSurface.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace display {

// A surface for tests and the generator tools: it draws like an ImageSurface, logs every
// drawing call (unless told not to) and keeps a map of what each character cell shows, so that
// a test can ask "row 6, column 3.5 holds '5', white, raised" instead of reading pixels.
class RecordingSurface final : public ImageSurface {
public:
    // The character grid that rows and columns refer to: the top-left pixel of column 1 of
    // row firstRow, and the cell size.
    struct Grid {
        int left;
        int top;
        int cellWidth;
        int cellHeight;
        int firstRow;
    };
    static constexpr Grid kLessonGrid{16, 5, 16, 25, 2};

    struct Call {
        enum class Kind { Clear, Text, Line, Box, FilledBox, Ellipse, Pixel, Fill, Image };
        Kind kind;
        QPointF from;  // text: top-left; line: start; ellipse: centre; box: first corner
        QPointF to;    // line: end; box: second corner; ellipse: radii
        QRect area;    // fill and image
        std::string text;
        QColor colour; // foreground, or the fill colour
        int penWidth = 1;
        int fontPixelSize = 0;
    };

    // What a cell shows: the character (or the glyph code) drawn with its top-left there.
    // A word of the proportional word-wrap printer (drawn between noteWordWrap(true) and
    // noteWordWrap(false)) is one cell with its trailing blank, marked proportional: its x is
    // where the font's own spacing put it, not a grid column.
    struct Cell {
        std::string text;
        QColor colour;
        int fontPixelSize = 0;
        bool glyph = false;
        bool proportional = false;
    };

    // The cells whose top-left pixels lie on one pixel row, left to right by x.
    struct CellRow {
        int y;
        std::vector<std::pair<int, Cell>> cells; // (x, cell), x ascending
    };

    // Every cell that shows something, row by row from the top, each row left to right; each
    // element reads as ((y, x), cell), the cell's top-left pixel first.
    class CellView {
    public:
        class iterator {
        public:
            using value_type = std::pair<std::pair<int, int>, const Cell&>;
            using difference_type = std::ptrdiff_t;

            iterator() = default;
            iterator(const CellRow* row, size_t index) : row_(row), index_(index) {}
            value_type operator*() const
            {
                const auto& [x, cell] = row_->cells[index_];
                return {{row_->y, x}, cell};
            }
            iterator& operator++()
            {
                if (++index_ == row_->cells.size()) {
                    ++row_;
                    index_ = 0;
                }
                return *this;
            }
            iterator operator++(int)
            {
                iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const iterator& other) const
            {
                return row_ == other.row_ && index_ == other.index_;
            }

        private:
            const CellRow* row_ = nullptr;
            size_t index_ = 0;
        };

        explicit CellView(const std::vector<CellRow>& rows) : rows_(rows) {}
        // No row is empty, so the end is the position past the last row.
        iterator begin() const { return {rows_.data(), 0}; }
        iterator end() const { return {rows_.data() + rows_.size(), 0}; }
        bool empty() const { return rows_.empty(); }

    private:
        const std::vector<CellRow>& rows_;
    };

    RecordingSurface(QSize size, const QColor& background, Grid grid = kLessonGrid);

    // Measures every character as this many pixels (for tests of proportional printers that
    // must not depend on a font); 0 measures with the real font.
    void setFixedCharWidth(double width) { fixedCharWidth_ = width; }

    // false: keeps the map of cells (and the log, when kept) but paints no pixels (for runs of
    // thousands of problems that read only the text).
    void setDrawsPixels(bool draws) { drawsPixels_ = draws; }
    // false: logs no drawing calls from now on (the map of cells is kept all the same); for
    // runs that read only the cells. A surface logs unless told not to.
    void setKeepsLog(bool keeps) { keepsLog_ = keeps; }

    void clear() override;
    void setForeground(const QColor& colour) override;
    void setFont(const QFont& font) override;
    void drawText(QPointF topLeft, const std::string& text) override;
    void drawTextCells(QPointF topLeft, const std::string& text, double pitch) override;
    double textWidth(const std::string& text) const override;
    void drawLine(QPointF from, QPointF to) override;
    void drawRect(const QRectF& rect, bool filled) override;
    void drawEllipse(QPointF centre, double radiusX, double radiusY) override;
    void setPixel(QPointF at) override;
    void fillRect(const QRect& rect, const QColor& colour) override;
    void drawImage(QPoint topLeft, const QImage& image) override;
    void noteGlyph(QPoint cellTopLeft, unsigned char code) override;
    void noteWordWrap(bool running) override { wordWrapRunning_ = running; }

    const std::vector<Call>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    std::vector<Call> textCalls() const;

    // The cell whose top-left pixel is that of (row, col) of the grid; rows and columns may be
    // fractional. nullptr when nothing is drawn there.
    const Cell* cellAt(double row, double col) const;
    const Cell* cellAtPixel(QPoint topLeft) const;
    // The characters of whole columns first to last of a row, a blank for an empty cell.
    std::string rowText(double row, int first = 1, int last = 40) const;
    // Every cell that shows something, by top-left pixel: row by row, each left to right.
    CellView cells() const { return CellView(rows_); }
    // The same as rows of cells (no row is empty).
    const std::vector<CellRow>& cellRows() const { return rows_; }

    QPoint pixelOf(double row, double col) const;

private:
    void put(QPointF topLeft, std::string_view text, bool glyph, bool proportional = false);
    // Logs a call of that kind with the current colour, pen and font; the caller fills in the rest.
    Call& record(Call::Kind kind);
    // The row of cells at y, made (empty) when there is none.
    CellRow& rowAt(int y);
    // Removes the cells of rows top to bottom (both included) whose x is from left to right
    // (both included); rows left empty go.
    void erase(int top, int bottom, int left, int right);
    void forgetCells();

    Grid grid_;
    double fixedCharWidth_ = 0;
    bool drawsPixels_ = true;
    bool keepsLog_ = true;
    bool wordWrapRunning_ = false;
    int fontPixelSize_; // of the current font, kept so that a call is logged without a copy
    QColor foreground_; // the same for the foreground colour
    std::vector<Call> log_;
    // The cells: a few rows of a few dozen cells each, most drawn left to right, so sorted
    // arrays beat a tree. Rows that go keep their storage for the next ones.
    std::vector<CellRow> rows_; // y ascending
    std::vector<std::vector<std::pair<int, Cell>>> spareRows_;
};

} // namespace display
