#pragma once

#include "display/ImageSurface.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace display {

// A surface for tests: it draws like an ImageSurface, logs every drawing call and keeps a map
// of what each character cell shows, so that a test can ask "row 6, column 3.5 holds '5',
// white, raised" instead of reading pixels.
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

    RecordingSurface(QSize size, const QColor& background, Grid grid = kLessonGrid);

    // Measures every character as this many pixels (for tests of proportional printers that
    // must not depend on a font); 0 measures with the real font.
    void setFixedCharWidth(double width) { fixedCharWidth_ = width; }

    // false: keeps the log and the map of cells but paints no pixels (for runs of thousands
    // of problems that read only the text).
    void setDrawsPixels(bool draws) { drawsPixels_ = draws; }

    void clear() override;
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
    // Every cell that shows something, by top-left pixel.
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }

    QPoint pixelOf(double row, double col) const;

private:
    void put(QPointF topLeft, const std::string& text, bool glyph, bool proportional = false);
    // Logs a call of that kind with the current colour, pen and font; the caller fills in the rest.
    Call& record(Call::Kind kind);

    Grid grid_;
    double fixedCharWidth_ = 0;
    bool drawsPixels_ = true;
    bool wordWrapRunning_ = false;
    int fontPixelSize_; // of the current font, kept so that a call is logged without a copy
    std::vector<Call> log_;
    std::map<std::pair<int, int>, Cell> cells_; // key: (y, x) so that rows sort together
};

} // namespace display
