#include "display/ImageSurface.h"

#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace display {

ImageSurface::ImageSurface(QSize size, const QColor& background)
    : image_(size, QImage::Format_RGB32), background_(background), foreground_(Qt::black),
      font_(platform::resolveFont("MS Sans Serif", 8))
{
    image_.fill(background_);
}

ImageSurface::~ImageSurface() = default;

QSize ImageSurface::size() const { return image_.size(); }

void ImageSurface::resize(QSize size)
{
    // A QImage needs at least one pixel to paint on.
    size = size.expandedTo(QSize(1, 1));
    if (size == image_.size())
        return;
    finishPainting();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(background_);
    {
        QPainter p(&resized);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
    if (view_)
        view_->resize(image_.size());
}

void ImageSurface::setBackground(const QColor& colour) { background_ = colour; }
QColor ImageSurface::background() const { return background_; }

void ImageSurface::clear()
{
    finishPainting();
    image_.fill(background_);
    position_ = QPointF(0, 0);
}

void ImageSurface::setForeground(const QColor& colour)
{
    foreground_ = colour;
    if (painter_)
        applyPen();
}
QColor ImageSurface::foreground() const { return foreground_; }

void ImageSurface::setPenWidth(int width)
{
    penWidth_ = width < 1 ? 1 : width;
    if (painter_)
        applyPen();
}
int ImageSurface::penWidth() const { return penWidth_; }

void ImageSurface::setFont(const QFont& font)
{
    font_ = font;
    metrics_.reset();
    widths_ = nullptr;
    if (painter_)
        painter_->setFont(font_);
}
QFont ImageSurface::font() const { return font_; }

void ImageSurface::setDrawPosition(QPointF position) { position_ = position; }
QPointF ImageSurface::drawPosition() const { return position_; }

const QFontMetricsF& ImageSurface::metrics() const
{
    if (!metrics_)
        metrics_.emplace(font_);
    return *metrics_;
}

void ImageSurface::drawText(QPointF topLeft, const std::string& text)
{
    if (text.empty())
        return;
    QPainter& p = painter();
    p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics().ascent()), platform::toQString(text));
}

void ImageSurface::drawTextCells(QPointF topLeft, const std::string& text, double pitch)
{
    if (text.empty())
        return;
    QPainter& p = painter();
    const double baseline = topLeft.y() + metrics().ascent();
    const QString characters = platform::toQString(text);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (characters[i] == QLatin1Char(' '))
            continue;
        p.drawText(QPointF(topLeft.x() + pitch * static_cast<double>(i), baseline),
                   QString(characters[i]));
    }
}

double ImageSurface::textWidth(const std::string& text) const
{
    // A handful of fonts and a vocabulary of words: both tables stay small; the bounds only
    // guard against a caller that measures ever new texts.
    constexpr size_t kMaxFonts = 16;
    constexpr size_t kMaxWidths = 4096;
    if (!widths_) {
        auto table = std::find_if(widthTables_.begin(), widthTables_.end(),
                                  [this](const auto& entry) { return entry.first == font_; });
        if (table == widthTables_.end()) {
            if (widthTables_.size() >= kMaxFonts)
                widthTables_.clear();
            widthTables_.emplace_back(font_, WidthTable{});
            table = widthTables_.end() - 1;
        }
        widths_ = &table->second;
    }
    if (const auto known = widths_->find(text); known != widths_->end())
        return known->second;
    if (widths_->size() >= kMaxWidths)
        widths_->clear();
    const double width = metrics().horizontalAdvance(platform::toQString(text));
    widths_->emplace(text, width);
    return width;
}

double ImageSurface::textHeight() const { return metrics().height(); }

void ImageSurface::drawLine(QPointF from, QPointF to) { painter().drawLine(from, to); }

void ImageSurface::drawRect(const QRectF& rect, bool filled)
{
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

void ImageSurface::drawEllipse(QPointF centre, double radiusX, double radiusY)
{
    painter().drawEllipse(centre, radiusX, radiusY);
}

void ImageSurface::setPixel(QPointF at) { painter().drawPoint(at); }

void ImageSurface::fillRect(const QRect& rect, const QColor& colour)
{
    if (rect.isEmpty())
        return;
    painter().fillRect(rect, colour);
}

void ImageSurface::drawImage(QPoint topLeft, const QImage& image)
{
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(topLeft, image);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void ImageSurface::copyRect(const QRect& source, Surface& target, QPoint targetTopLeft) const
{
    finishPainting();
    const QImage block = image_.copy(source);
    target.drawImage(targetTopLeft, block);
}

QImage ImageSurface::image() const
{
    finishPainting();
    return image_;
}

void ImageSurface::refresh()
{
    if (view_)
        view_->update();
}

void ImageSurface::attachView(QWidget* view) { view_ = view; }

// One painter stays open across drawing calls (opening one per call costs more than most
// calls); it is closed whenever somebody reads the pixels.
QPainter& ImageSurface::painter() const
{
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

void ImageSurface::applyPen() const
{
    QPen pen(foreground_);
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

void ImageSurface::finishPainting() const
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

SurfaceView::SurfaceView(ImageSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(surface.size());
    surface.attachView(this);
}

QSize SurfaceView::sizeHint() const { return surface_.size(); }

void SurfaceView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage picture = surface_.image();
    p.drawImage(event->rect().topLeft(), picture, event->rect());
}

} // namespace display
