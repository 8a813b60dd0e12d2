#include "display/RecordingSurface.h"

#include "platform/Geometry.h"

namespace display {

RecordingSurface::RecordingSurface(QSize size, const QColor& background, Grid grid)
    : ImageSurface(size, background), grid_(grid), fontPixelSize_(font().pixelSize())
{
}

void RecordingSurface::setFont(const QFont& font)
{
    ImageSurface::setFont(font);
    fontPixelSize_ = font.pixelSize();
}

RecordingSurface::Call& RecordingSurface::record(Call::Kind kind)
{
    Call& c = log_.emplace_back();
    c.kind = kind;
    c.colour = foreground();
    c.penWidth = penWidth();
    c.fontPixelSize = fontPixelSize_;
    return c;
}

void RecordingSurface::put(QPointF topLeft, const std::string& text, bool glyph,
                           bool proportional)
{
    const auto key = std::make_pair(platform::roundPixel(topLeft.y()),
                                    platform::roundPixel(topLeft.x()));
    if (proportional) {
        // Text is drawn without a background: a blank word, or a word in the background
        // colour (the measuring pass of a centred block), shows nothing and hides nothing.
        if (text.find_first_not_of(' ') == std::string::npos || foreground() == background())
            return;
        cells_[key] = Cell{text, foreground(), fontPixelSize_, false, true};
        return;
    }
    if (text == " " && !glyph) {
        cells_.erase(key);
        return;
    }
    cells_[key] = Cell{text, foreground(), fontPixelSize_, glyph};
}

void RecordingSurface::clear()
{
    if (drawsPixels_)
        ImageSurface::clear();
    cells_.clear();
    record(Call::Kind::Clear);
}

void RecordingSurface::drawText(QPointF topLeft, const std::string& text)
{
    if (drawsPixels_)
        ImageSurface::drawText(topLeft, text);
    Call& c = record(Call::Kind::Text);
    c.from = topLeft;
    c.text = text;
    if (!text.empty())
        put(topLeft, text, false, wordWrapRunning_);
}

void RecordingSurface::drawTextCells(QPointF topLeft, const std::string& text, double pitch)
{
    if (drawsPixels_)
        ImageSurface::drawTextCells(topLeft, text, pitch);
    for (size_t i = 0; i < text.size(); ++i) {
        const QPointF at(topLeft.x() + pitch * static_cast<double>(i), topLeft.y());
        Call& c = record(Call::Kind::Text);
        c.from = at;
        c.text = text.substr(i, 1);
        put(at, c.text, false);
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
    Call& c = record(Call::Kind::Line);
    c.from = from;
    c.to = to;
}

void RecordingSurface::drawRect(const QRectF& rect, bool filled)
{
    if (drawsPixels_)
        ImageSurface::drawRect(rect, filled);
    Call& c = record(filled ? Call::Kind::FilledBox : Call::Kind::Box);
    c.from = rect.topLeft();
    c.to = rect.bottomRight();
}

void RecordingSurface::drawEllipse(QPointF centre, double radiusX, double radiusY)
{
    if (drawsPixels_)
        ImageSurface::drawEllipse(centre, radiusX, radiusY);
    Call& c = record(Call::Kind::Ellipse);
    c.from = centre;
    c.to = QPointF(radiusX, radiusY);
}

void RecordingSurface::setPixel(QPointF at)
{
    if (drawsPixels_)
        ImageSurface::setPixel(at);
    Call& c = record(Call::Kind::Pixel);
    c.from = at;
}

void RecordingSurface::fillRect(const QRect& rect, const QColor& colour)
{
    if (drawsPixels_)
        ImageSurface::fillRect(rect, colour);
    Call& c = record(Call::Kind::Fill);
    c.area = rect;
    c.colour = colour;
    if (rect.isEmpty())
        return;
    // A fill wipes the cells whose middle it covers (a cell's glyph stands between 4 and 28
    // pixels below its top).
    std::erase_if(cells_, [&](const auto& cell) {
        return rect.contains(QPoint(cell.first.second + grid_.cellWidth / 2,
                                    cell.first.first + grid_.cellHeight / 2 + 4));
    });
}

void RecordingSurface::drawImage(QPoint topLeft, const QImage& image)
{
    if (drawsPixels_)
        ImageSurface::drawImage(topLeft, image);
    Call& c = record(Call::Kind::Image);
    c.area = QRect(topLeft, image.size());
}

void RecordingSurface::noteGlyph(QPoint cellTopLeft, unsigned char code)
{
    // The glyph's own strokes and letters belong to it: whatever its drawing left in the cell's
    // column is replaced by the code.
    std::erase_if(cells_, [&](const auto& cell) {
        const int x = cell.first.second;
        const int y = cell.first.first;
        return x >= cellTopLeft.x() && x < cellTopLeft.x() + grid_.cellWidth &&
               y > cellTopLeft.y() - grid_.cellHeight / 2 &&
               y < cellTopLeft.y() + grid_.cellHeight / 2;
    });
    put(cellTopLeft, std::string(1, static_cast<char>(code)), true);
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
    return QPoint(platform::roundPixel(grid_.left + grid_.cellWidth * (col - 1)),
                  platform::roundPixel(grid_.top + grid_.cellHeight * (row - grid_.firstRow)));
}

const RecordingSurface::Cell* RecordingSurface::cellAtPixel(QPoint topLeft) const
{
    auto it = cells_.find(std::make_pair(topLeft.y(), topLeft.x()));
    return it == cells_.end() ? nullptr : &it->second;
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
        text.push_back(cell && !cell->text.empty() ? cell->text[0] : ' ');
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace display
