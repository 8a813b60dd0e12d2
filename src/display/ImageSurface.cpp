#include "display/ImageSurface.h"

#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QVarLengthArray>

#include <array>

namespace display {

// A font's glyphs for text drawn one character to a cell. Shaping a lone character gives its
// glyph from the font's character map, so the glyph is looked up once per character and the
// characters of a run are drawn together at their cells, without shaping each one anew.
struct ImageSurface::CellFont {
    explicit CellFont(const QFont& f)
        : font(f), raw(QRawFont::fromFont(f)), ascent(QFontMetricsF(f).ascent())
    {
    }

    // The glyph of a byte, or 0 when the character is drawn through the text engine: a
    // character the font lacks (another font stands in), and any character that is not plain
    // printing (format characters such as the soft hyphen print nothing, marks combine).
    quint32 glyphOf(unsigned char byte)
    {
        if (!known[byte]) {
            known[byte] = true;
            const QString character = platform::toQString(std::string(1, static_cast<char>(byte)));
            const QChar c = character.at(0);
            const bool plain = c.isPrint() && !c.isMark() && c.category() != QChar::Other_Format;
            if (plain && raw.isValid() && raw.supportsCharacter(c)) {
                const QList<quint32> indexes = raw.glyphIndexesForString(character);
                glyphs[byte] = indexes.size() == 1 ? indexes.front() : 0;
            }
        }
        return glyphs[byte];
    }

    QFont font;
    QRawFont raw;
    double ascent;
    std::array<quint32, 256> glyphs{};
    std::array<bool, 256> known{};
};

ImageSurface::ImageSurface(QSize size, const QColor& background)
    : size_(size.expandedTo(QSize(0, 0))), blankFill_(background), background_(background),
      foreground_(Qt::black), font_(platform::resolveFont("MS Sans Serif", 8))
{
}

ImageSurface::~ImageSurface() = default;

QSize ImageSurface::size() const { return size_; }

void ImageSurface::materialize() const
{
    if (!image_.isNull())
        return;
    image_ = QImage(size_, QImage::Format_RGB32);
    image_.fill(blankFill_);
}

void ImageSurface::resize(QSize size)
{
    // A QImage needs at least one pixel to paint on.
    size = size.expandedTo(QSize(1, 1));
    if (size == size_)
        return;
    // A blank picture in the background colour stays blank: the new area shows the same.
    if (!(image_.isNull() && blankFill_ == background_)) {
        finishPainting();
        materialize();
        QImage resized(size, QImage::Format_RGB32);
        resized.fill(background_);
        {
            QPainter p(&resized);
            p.drawImage(0, 0, image_);
        }
        image_ = std::move(resized);
    }
    size_ = size;
    if (view_)
        view_->resize(size_);
}

void ImageSurface::setBackground(const QColor& colour) { background_ = colour; }
QColor ImageSurface::background() const { return background_; }

void ImageSurface::clear()
{
    finishPainting();
    if (image_.isNull())
        blankFill_ = background_;
    else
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
    cellFont_ = nullptr;
    currentWidths_ = nullptr;
    // The painter takes the font only when text is shaped through it: cells of raised
    // characters change the size twice a character.
    painterFontStale_ = true;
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

ImageSurface::CellFont& ImageSurface::cellFont() const
{
    if (cellFont_)
        return *cellFont_;
    for (auto& entry : cellFonts_)
        if (entry->font == font_)
            return *(cellFont_ = entry.get());
    constexpr size_t kFontsKept = 16;
    if (cellFonts_.size() == kFontsKept)
        cellFonts_.erase(cellFonts_.begin());
    cellFonts_.push_back(std::make_unique<CellFont>(font_));
    return *(cellFont_ = cellFonts_.back().get());
}

void ImageSurface::drawText(QPointF topLeft, const std::string& text)
{
    if (text.empty())
        return;
    if (text.size() == 1 && text[0] != ' ') {
        // A lone character (a glyph shape's letter) is drawn as a cell of its own.
        drawCells(topLeft, text, 0);
        return;
    }
    QPainter& p = textPainter();
    p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics().ascent()), platform::toQString(text));
}

void ImageSurface::drawTextCells(QPointF topLeft, const std::string& text, double pitch)
{
    drawCells(topLeft, text, pitch);
}

void ImageSurface::drawCells(QPointF topLeft, const std::string& text, double pitch) const
{
    if (text.empty())
        return;
    QPainter& p = painter();
    CellFont& cells = cellFont();
    const double baseline = topLeft.y() + cells.ascent;
    // Glyphs are drawn in order; a character that must be shaped ends the run before it.
    QVarLengthArray<quint32, 64> glyphs;
    QVarLengthArray<QPointF, 64> positions;
    const auto drawRun = [&] {
        if (glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(cells.raw);
        run.setRawData(glyphs.constData(), positions.constData(), static_cast<int>(glyphs.size()));
        p.drawGlyphRun(QPointF(0, 0), run);
        glyphs.clear();
        positions.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == ' ')
            continue;
        const QPointF at(topLeft.x() + pitch * static_cast<double>(i), baseline);
        if (const quint32 glyph = cells.glyphOf(byte)) {
            glyphs.append(glyph);
            positions.append(at);
            continue;
        }
        drawRun();
        textPainter().drawText(at, platform::toQString(std::string(1, text[i])));
    }
    drawRun();
}

double ImageSurface::textWidth(const std::string& text) const
{
    constexpr size_t kFonts = 8;
    constexpr size_t kTexts = 4096;
    if (!currentWidths_) {
        for (Widths& w : widths_)
            if (w.font == font_)
                currentWidths_ = &w;
        if (!currentWidths_) {
            if (widths_.size() >= kFonts)
                widths_.clear();
            widths_.reserve(kFonts); // the pointer stays valid while entries are added
            currentWidths_ = &widths_.emplace_back(Widths{font_, {}});
        }
    }
    auto& byText = currentWidths_->byText;
    if (const auto found = byText.find(text); found != byText.end())
        return found->second;
    if (byText.size() >= kTexts)
        byText.clear();
    const double width = metrics().horizontalAdvance(platform::toQString(text));
    byText.emplace(text, width);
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
    materialize();
    const QImage block = image_.copy(source);
    target.drawImage(targetTopLeft, block);
}

QImage ImageSurface::image() const
{
    finishPainting();
    materialize();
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
        materialize();
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setBrush(Qt::NoBrush);
        painter_->setFont(font_);
        painterFontStale_ = false;
        applyPen();
    }
    return *painter_;
}

QPainter& ImageSurface::textPainter() const
{
    QPainter& p = painter();
    if (painterFontStale_) {
        p.setFont(font_);
        painterFontStale_ = false;
    }
    return p;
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
