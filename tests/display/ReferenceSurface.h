/*
 * Paints onto a QImage through a single QPainter that painter() opens on the first drawing call
 * and keeps open. Anything that reads or replaces the pixels (image, copyRect, clear, resize)
 * first ends that painter through finishPainting. Pen, font and colour changes go straight into an
 * open painter; when none is open, painter() applies them as it opens one. Text goes on a baseline
 * one font ascent below the given top, and font metrics are cached until the font changes.
 */
#pragma once

// The drawing surface as the lesson panel drew before its text was drawn from cached glyphs:
// every character of a cell run through its own QPainter::drawText. Tests draw a statement on
// this and on an ImageSurface and compare the pixels, so the faster drawing shows the very
// same picture.

#include "display/Surface.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <memory>
#include <optional>

namespace display_test {

using namespace display;

class ReferenceSurface final : public Surface {
public:
    ReferenceSurface(QSize size, const QColor& background);
    ~ReferenceSurface() override;

    QSize size() const override;
    void resize(QSize size) override;
    void setBackground(const QColor& colour) override;
    QColor background() const override;
    void clear() override;
    void setForeground(const QColor& colour) override;
    QColor foreground() const override;
    void setPenWidth(int width) override;
    int penWidth() const override;
    void setFont(const QFont& font) override;
    QFont font() const override;
    void setDrawPosition(QPointF position) override;
    QPointF drawPosition() const override;
    void drawText(QPointF topLeft, const std::string& text) override;
    void drawTextCells(QPointF topLeft, const std::string& text, double pitch) override;
    double textWidth(const std::string& text) const override;
    double textHeight() const override;
    void drawLine(QPointF from, QPointF to) override;
    void drawRect(const QRectF& rect, bool filled) override;
    void drawEllipse(QPointF centre, double radiusX, double radiusY) override;
    void setPixel(QPointF at) override;
    void fillRect(const QRect& rect, const QColor& colour) override;
    void drawImage(QPoint topLeft, const QImage& image) override;
    void copyRect(const QRect& source, Surface& target, QPoint targetTopLeft) const override;
    QImage image() const override;
    void refresh() override;

private:
    QPainter& painter() const;
    void finishPainting() const;
    void applyPen() const;
    const QFontMetricsF& metrics() const;

    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    QColor background_;
    QColor foreground_;
    int penWidth_ = 1;
    QFont font_;
    mutable std::optional<QFontMetricsF> metrics_;
    QPointF position_;
};

inline ReferenceSurface::ReferenceSurface(QSize size, const QColor& background)
    : image_(size, QImage::Format_RGB32), background_(background), foreground_(Qt::black),
      font_(platform::resolveFont("MS Sans Serif", 8))
{
    // A new QImage's pixels are uninitialised, so the background is filled in at once.
    image_.fill(background_);
}

inline ReferenceSurface::~ReferenceSurface() = default;

inline QSize ReferenceSurface::size() const { return image_.size(); }

inline void ReferenceSurface::resize(QSize size)
{
    // A QImage needs at least one pixel to paint on.
    size = size.expandedTo(QSize(1, 1));
    // An unchanged size returns before ending the painter, so an open painter stays usable.
    if (size == image_.size())
        return;
    // The open painter is bound to image_, which is replaced below, so it must end first.
    finishPainting();
    QImage resized(size, QImage::Format_RGB32);
    // New area takes the current background and old pixels are copied to the top-left. Growing
    // from 10 x 10 to 30 x 20 keeps the old block at 0..9, and shrinking crops it.
    resized.fill(background_);
    {
        QPainter p(&resized);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
}

// Existing pixels keep their colour; the new background shows only after the next clear or in area
// a resize adds.
inline void ReferenceSurface::setBackground(const QColor& colour) { background_ = colour; }
inline QColor ReferenceSurface::background() const { return background_; }

inline void ReferenceSurface::clear()
{
    finishPainting();
    image_.fill(background_);
    // Clearing also moves the draw position back to the origin.
    position_ = QPointF(0, 0);
}

inline void ReferenceSurface::setForeground(const QColor& colour)
{
    foreground_ = colour;
    // With no painter open, painter() applies the pen when it opens one.
    if (painter_)
        applyPen();
}
inline QColor ReferenceSurface::foreground() const { return foreground_; }

inline void ReferenceSurface::setPenWidth(int width)
{
    // Widths of 0 or below become 1.
    penWidth_ = width < 1 ? 1 : width;
    if (painter_)
        applyPen();
}
inline int ReferenceSurface::penWidth() const { return penWidth_; }

inline void ReferenceSurface::setFont(const QFont& font)
{
    font_ = font;
    // Dropped so the next metrics() call measures the new font.
    metrics_.reset();
    if (painter_)
        painter_->setFont(font_);
}
inline QFont ReferenceSurface::font() const { return font_; }

inline void ReferenceSurface::setDrawPosition(QPointF position) { position_ = position; }
inline QPointF ReferenceSurface::drawPosition() const { return position_; }

inline const QFontMetricsF& ReferenceSurface::metrics() const
{
    // Built on first use; the field is mutable, so the const textWidth and textHeight can fill it.
    if (!metrics_)
        metrics_.emplace(font_);
    return *metrics_;
}

inline void ReferenceSurface::drawText(QPointF topLeft, const std::string& text)
{
    if (text.empty())
        return;
    QPainter& p = painter();
    // QPainter::drawText takes a baseline, so adding the ascent puts the top of the text at
    // topLeft.y.
    p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics().ascent()), platform::toQString(text));
}

inline void ReferenceSurface::drawTextCells(QPointF topLeft, const std::string& text, double pitch)
{
    if (text.empty())
        return;
    QPainter& p = painter();
    const double baseline = topLeft.y() + metrics().ascent();
    const QString characters = platform::toQString(text);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        // Blanks are skipped, which leaves the background showing.
        if (characters[i] == QLatin1Char(' '))
            continue;
        // Each character sits at its index times the pitch: "ab c" at x = 16 with pitch 16 puts a
        // at 16, b at 32 and c at 64.
        p.drawText(QPointF(topLeft.x() + pitch * static_cast<double>(i), baseline),
                   QString(characters[i]));
    }
}

inline double ReferenceSurface::textWidth(const std::string& text) const
{
    return metrics().horizontalAdvance(platform::toQString(text));
}

inline double ReferenceSurface::textHeight() const { return metrics().height(); }

inline void ReferenceSurface::drawLine(QPointF from, QPointF to) { painter().drawLine(from, to); }

inline void ReferenceSurface::drawRect(const QRectF& rect, bool filled)
{
    // Both corners are rounded to pixels and both are included. A filled (2,3) to (5,3) covers x =
    // 2..5, four pixels. An outline is four lines through the corners.
    const QPoint a(platform::roundPixel(rect.left()), platform::roundPixel(rect.top()));
    const QPoint b(platform::roundPixel(rect.right()), platform::roundPixel(rect.bottom()));
    if (filled) {
        painter().fillRect(QRect(a, b).normalized(), foreground_);
        return;
    }
    QPainter& p = painter();
    p.drawLine(a, QPoint(b.x(), a.y()));
    p.drawLine(QPoint(b.x(), a.y()), b);
    p.drawLine(b, QPoint(a.x(), b.y()));
    p.drawLine(QPoint(a.x(), b.y()), a);
}

inline void ReferenceSurface::drawEllipse(QPointF centre, double radiusX, double radiusY)
{
    painter().drawEllipse(centre, radiusX, radiusY);
}

inline void ReferenceSurface::setPixel(QPointF at) { painter().drawPoint(at); }

inline void ReferenceSurface::fillRect(const QRect& rect, const QColor& colour)
{
    if (rect.isEmpty())
        return;
    painter().fillRect(rect, colour);
}

inline void ReferenceSurface::drawImage(QPoint topLeft, const QImage& image)
{
    QPainter& p = painter();
    // Source mode replaces pixels outright instead of blending them; SourceOver is restored for
    // later calls.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(topLeft, image);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

inline void ReferenceSurface::copyRect(const QRect& source, Surface& target,
                                       QPoint targetTopLeft) const
{
    // Ending the painter first makes sure the copy holds everything drawn so far; the block goes
    // through the target's own drawImage.
    finishPainting();
    const QImage block = image_.copy(source);
    target.drawImage(targetTopLeft, block);
}

inline QImage ReferenceSurface::image() const
{
    // Ending the painter flushes all drawing into image_ before it is returned; the next drawing
    // call opens a fresh painter.
    finishPainting();
    return image_;
}

// There is no window to update.
inline void ReferenceSurface::refresh() {}

// One painter stays open across drawing calls (opening one per call costs more than most
// calls); it is closed whenever somebody reads the pixels.
inline QPainter& ReferenceSurface::painter() const
{
    // Shapes are drawn without antialiasing and text with it. NoBrush makes ellipses outlines
    // only.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setBrush(Qt::NoBrush);
        painter_->setFont(font_);
        applyPen();
    }
    return *painter_;
}

inline void ReferenceSurface::applyPen() const
{
    QPen pen(foreground_);
    // A pen wider than 1 gets round caps and joins; a width of 1 gets square caps.
    if (penWidth_ > 1) {
        // A wide pen of the window system: round ends and joins.
        pen.setWidth(penWidth_);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        pen.setWidth(1);
        pen.setCapStyle(Qt::SquareCap);
    }
    painter_->setPen(pen);
}

inline void ReferenceSurface::finishPainting() const
{
    if (painter_) {
        painter_->end();
        // Resetting the pointer lets painter() open a new painter and re-apply the font and pen.
        painter_.reset();
    }
}

} // namespace display_test
