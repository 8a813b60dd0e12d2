#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <string>

namespace display {

// A picture box: a pixel canvas that keeps what is drawn on it, with a current pen (colour and
// width), font and print position. Text is single-byte text; the caller places it by its
// top-left corner, as the original picture boxes did with their current position.
//
// ImageSurface draws on a QImage that a widget shows; RecordingSurface logs the drawing and
// keeps a map of what each character cell holds, for tests.
class Surface {
public:
    virtual ~Surface() = default;

    virtual QSize size() const = 0;
    // A picture box that is resized keeps its drawing at the top left; new area shows the
    // background.
    virtual void resize(QSize size) = 0;

    // Background: what clear() paints (a colour, or a stored picture when one is set).
    virtual void setBackground(const QColor& colour) = 0;
    virtual QColor background() const = 0;
    virtual void clear() = 0;

    virtual void setForeground(const QColor& colour) = 0;
    virtual QColor foreground() const = 0;
    virtual void setPenWidth(int width) = 0;
    virtual int penWidth() const = 0;

    virtual void setFont(const QFont& font) = 0;
    virtual QFont font() const = 0;

    // The picture's own current position (where its next output would go). Drawing below
    // takes explicit points and leaves it alone; printers that work from it move it.
    virtual void setDrawPosition(QPointF position) = 0;
    virtual QPointF drawPosition() const = 0;

    // Text with its top-left corner at the point, in the current font and foreground colour,
    // spaced by the font.
    virtual void drawText(QPointF topLeft, const std::string& text) = 0;
    // The same, one character per cell of `pitch` pixels, so that a grid never drifts with the
    // font's own advance.
    virtual void drawTextCells(QPointF topLeft, const std::string& text, double pitch)
    {
        for (size_t i = 0; i < text.size(); ++i)
            drawText(QPointF(topLeft.x() + pitch * static_cast<double>(i), topLeft.y()),
                     text.substr(i, 1));
    }
    // Width in pixels of the text in the current font.
    virtual double textWidth(const std::string& text) const = 0;
    virtual double textHeight() const = 0;

    // Lines, boxes, circles and points take the foreground colour and the pen width; both end
    // points of a line are drawn.
    virtual void drawLine(QPointF from, QPointF to) = 0;
    // A box between the corners rect.topLeft() and rect.bottomRight(), both included: a filled
    // box from (2, 3) to (5, 3) covers four pixels.
    virtual void drawRect(const QRectF& rect, bool filled) = 0;
    virtual void drawEllipse(QPointF centre, double radiusX, double radiusY) = 0;
    virtual void setPixel(QPointF at) = 0;
    // A solid fill in the given colour, whatever the pen; right and bottom edges excluded.
    virtual void fillRect(const QRect& rect, const QColor& colour) = 0;
    // Replaces the pixels under the image.
    virtual void drawImage(QPoint topLeft, const QImage& image) = 0;
    // Copies pixels of this surface (also from and to the same surface).
    virtual void copyRect(const QRect& source, Surface& target, QPoint targetTopLeft) const = 0;
    // The surface's pixels as they stand (a RecordingSurface draws them too).
    virtual QImage image() const = 0;

    // Shows the drawing at once (a widget that shows the surface repaints).
    virtual void refresh() = 0;

    // Tells the surface that the cell with this top-left corner now shows a glyph code drawn
    // by the display library. Drawing surfaces ignore it; a recording surface keeps it in its
    // map of cells.
    virtual void noteGlyph(QPoint cellTopLeft, unsigned char code)
    {
        (void)cellTopLeft;
        (void)code;
    }

    // Tells the surface that the texts drawn from now until the call with false are the words
    // of the proportional word-wrap printer, each placed by its measured width rather than on
    // the character grid. Drawing surfaces ignore it; a recording surface marks their cells, so
    // that its lines read as words and not as cells.
    virtual void noteWordWrap(bool running) { (void)running; }
};

} // namespace display
