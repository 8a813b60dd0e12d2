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

    // Text with its top-left corner at the point, in the current font and foreground colour.
    virtual void drawText(QPointF topLeft, const std::string& text) = 0;
    // Width in pixels of the text in the current font.
    virtual double textWidth(const std::string& text) const = 0;
    virtual double textHeight() const = 0;

    virtual void drawLine(QPointF from, QPointF to) = 0;
    virtual void drawRect(const QRectF& rect, bool filled) = 0;
    virtual void drawEllipse(QPointF centre, double radiusX, double radiusY) = 0;
    virtual void setPixel(QPointF at) = 0;
    // A solid fill in the given colour, whatever the pen.
    virtual void fillRect(const QRect& rect, const QColor& colour) = 0;
    virtual void drawImage(QPoint topLeft, const QImage& image) = 0;
    // Copies pixels of this surface (also from and to the same surface).
    virtual void copyRect(const QRect& source, Surface& target, QPoint targetTopLeft) const = 0;
    // The surface's pixels as they stand (a RecordingSurface draws them too).
    virtual QImage image() const = 0;

    // Shows the drawing at once (a widget that shows the surface repaints).
    virtual void refresh() = 0;
};

} // namespace display
