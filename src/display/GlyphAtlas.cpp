#include "display/GlyphAtlas.h"

#include "display/Markup.h"
#include "platform/PictureStore.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace display {
namespace {

constexpr int kCellWidth = 16;
constexpr int kCellHeight = 25;
constexpr int kBandLeft = 20;
constexpr int kCellsPerRow = 43;

struct Band {
    int top;
    QColor background;
    QColor ink;
};

const std::array<Band, 3>& Bands()
{
    static const std::array<Band, 3> bands = {{
        {200, QColor(0, 0, 255), QColor(255, 255, 255)},
        {285, QColor(255, 255, 255), QColor(0, 0, 0)},
        {370, QColor(192, 224, 255), QColor(0, 0, 0)},
    }};
    return bands;
}

int FirstCodeOfRow(int row) { return 127 + 43 * row; }
int RowOf(unsigned char code) { return code <= 169 ? 0 : (code <= 212 ? 1 : 2); }

// Top-left of a code's cell in the band from bandTop; the pi cell sits one pixel lower.
QPoint CellOrigin(unsigned char code, int bandTop)
{
    const int row = RowOf(code);
    return QPoint(kBandLeft + kCellWidth * (code - FirstCodeOfRow(row)),
                  bandTop + kCellHeight * row + (code == GlyphPi ? 1 : 0));
}

// The seven atlas glyphs, drawn with the pen in a cell whose top-left is (0, 0). The cell
// lands 4 pixels below the top of a text cell, so the text baseline of the panel's font is at
// y = 18 and its small letters reach up to about y = 4.
void PaintAtlasGlyph(QPainter& p, unsigned char code, const QColor& ink)
{
    QPen pen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (code) {
    case GlyphArrowLeft:
        p.drawLine(QPointF(2, 12), QPointF(14, 12));
        p.drawPolyline(std::array<QPointF, 3>{QPointF(7, 7), QPointF(2, 12), QPointF(7, 17)}.data(), 3);
        break;
    case GlyphArrowRight:
        p.drawLine(QPointF(2, 12), QPointF(14, 12));
        p.drawPolyline(std::array<QPointF, 3>{QPointF(9, 7), QPointF(14, 12), QPointF(9, 17)}.data(), 3);
        break;
    case GlyphInfinity: {
        QPainterPath path;
        path.moveTo(8, 12);
        path.cubicTo(10.5, 8, 15, 8, 15, 12);
        path.cubicTo(15, 16, 10.5, 16, 8, 12);
        path.cubicTo(5.5, 8, 1, 8, 1, 12);
        path.cubicTo(1, 16, 5.5, 16, 8, 12);
        p.drawPath(path);
        break;
    }
    case GlyphApprox:
        for (double y : {9.5, 15.5}) {
            QPainterPath wave;
            wave.moveTo(2, y + 1);
            wave.cubicTo(5, y - 3, 11, y + 4, 14, y - 1);
            p.drawPath(wave);
        }
        break;
    case GlyphAlpha: {
        QPainterPath path;
        path.moveTo(14, 7);
        path.cubicTo(12, 12, 10, 18, 6.5, 18);
        path.cubicTo(3, 18, 2, 15, 2, 12.5);
        path.cubicTo(2, 9.5, 4, 7, 6.5, 7);
        path.cubicTo(10, 7, 11, 14, 14.5, 18);
        p.drawPath(path);
        break;
    }
    case GlyphBeta: {
        QPainterPath path;
        path.moveTo(4, 23);
        path.lineTo(4, 6);
        path.cubicTo(4, 2, 6, 1, 8, 1);
        path.cubicTo(11, 1, 12, 3, 12, 5);
        path.cubicTo(12, 7.5, 10, 9, 7, 9);
        path.cubicTo(11, 9, 13, 11, 13, 13.5);
        path.cubicTo(13, 16.5, 11, 18, 8.5, 18);
        path.cubicTo(6.5, 18, 5, 17, 4, 15.5);
        p.drawPath(path);
        break;
    }
    case GlyphPi:
        // Drawn one pixel lower: the panel reads this cell from one pixel below the band row.
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(5, 8), QPointF(4, 19));
        p.drawLine(QPointF(11, 8), QPointF(11, 17.5));
        p.drawLine(QPointF(11, 17.5), QPointF(13.5, 19));
        break;
    default: break;
    }
}

constexpr std::array<unsigned char, 7> kAtlasCodes = {GlyphArrowLeft, GlyphArrowRight,
                                                      GlyphInfinity,  GlyphApprox,
                                                      GlyphAlpha,     GlyphBeta,
                                                      GlyphPi};

QImage PaintAtlas()
{
    QImage atlas(kGlyphAtlasWidth, kGlyphAtlasHeight, QImage::Format_RGB32);
    atlas.fill(Qt::white);
    QPainter p(&atlas);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Band& band : Bands()) {
        // One pixel deeper than its rows: the pi cell is read one pixel lower.
        p.fillRect(QRect(kBandLeft, band.top, kCellsPerRow * kCellWidth, 3 * kCellHeight + 1),
                   band.background);
        for (unsigned char code : kAtlasCodes) {
            p.save();
            p.translate(CellOrigin(code, band.top));
            p.setClipRect(QRect(0, 0, kCellWidth, kCellHeight));
            PaintAtlasGlyph(p, code, band.ink);
            p.restore();
        }
    }
    return atlas;
}

} // namespace

void ProvideGlyphAtlas() { ProvideGlyphAtlas(platform::pictureStore()); }

void ProvideGlyphAtlas(platform::PictureStore& store)
{
    if (store.count(platform::PictureSet::GlyphAtlas) == 0)
        store.provide(platform::PictureSet::GlyphAtlas, 1,
                      [](int) { return PaintAtlas(); });
}

const QImage& GlyphAtlasPicture()
{
    ProvideGlyphAtlas();
    return platform::pictureStore().picture(platform::PictureSet::GlyphAtlas, 1);
}

QPoint AtlasSourceOrigin(unsigned char code) { return CellOrigin(code, Bands()[0].top); }

void BlitAtlasCell(Surface& surface, unsigned char code, QPoint cell)
{
    // The atlas never changes once drawn: keep each block the panel asks for.
    static std::array<QImage, 256> blocks;
    QImage& block = blocks[code];
    if (block.isNull())
        block = GlyphAtlasPicture().copy(QRect(AtlasSourceOrigin(code), QSize(kCellWidth, kCellHeight)));
    surface.drawImage(QPoint(cell.x(), cell.y() + 4), block);
}

} // namespace display
