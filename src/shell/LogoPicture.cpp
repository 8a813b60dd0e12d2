/*
 * Draws the logo picture in code into a 137 x 129 pixel image and registers it in the picture
 * store on demand. ProvideLogoPicture registers a one-entry Logo set whose provider calls
 * PaintLogoPicture, unless the set already has entries.
 */
#include "shell/LogoPicture.h"

#include "platform/Fonts.h"
#include "platform/PictureStore.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 137;
constexpr int kHeight = 129;
const QColor kBackdrop(207, 213, 237); // the logo window's own background
const QColor kNavy(36, 52, 120);
const QColor kBars[3] = {QColor(120, 200, 235), QColor(250, 210, 90), QColor(240, 120, 100)};

} // namespace

QImage PaintLogoPicture()
{
    // The format has no alpha, and filling with the backdrop colour makes the image's edges match
    // the logo window.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A rounded tile holding three rising bars on a base line: steady practice, growing skill.
    QRectF tile(18.5, 4.5, 100, 88);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    painter.drawRoundedRect(tile, 14, 14);
    const double baseY = 78;
    for (int i = 0; i < 3; ++i) {
        // The bars are 22, 40 and 58 pixels high, with left edges at 34, 58 and 82, and all stand
        // on baseY 78. The tallest therefore tops out at y 20, inside the tile that starts at 4.5.
        double height = 22 + 18 * i;
        painter.setBrush(kBars[i]);
        painter.drawRoundedRect(QRectF(34 + 24 * i, baseY - height, 17, height), 3, 3);
    }
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(29, baseY + 2), QPointF(108, baseY + 2));

    // The family name under the tile.
    painter.setPen(kNavy);
    QFont font = platform::resolveFont("Arial", 11.25, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(font);
    painter.drawText(QRectF(0, 98, kWidth, 24), Qt::AlignCenter, QStringLiteral("QUILLOT"));
    return image;
}

void ProvideLogoPicture()
{
    platform::PictureStore& store = platform::pictureStore();
    // A set that already has entries is kept as it is; only a count of 0 registers the painted
    // picture.
    if (store.count(platform::PictureSet::Logo) == 0)
        store.provide(platform::PictureSet::Logo, 1, [](int) { return PaintLogoPicture(); });
}
