/*
 * Paints the program's built-in pictures with Qt and registers the painters with the picture
 * store. The heading pictures are red text lines centred from top to bottom. The gallery has an
 * exponent note and a quadrant diagram, and there are lettered answer strips and two verdict
 * signs. Each painter returns a null QImage for any index it does not draw. ProvideProblemPictures
 * registers a painter only while its set is still empty, so repeated calls leave registered
 * pictures in place.
 */
#include "display/ProblemPictures.h"

#include "platform/Fonts.h"
#include "platform/PictureStore.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace display {
namespace {

const QColor kHeadingRed(255, 0, 0);
const QColor kStripCyan(132, 255, 255);

// The heading pictures' texts, broken into their lines.
constexpr std::array<std::array<const char*, 3>, 6> kHeadingLines = {{
    {nullptr, nullptr, nullptr},
    {"A summary of the basic rules of arithmetic", "is shown below, and should help you see how",
     "to solve the previous problem."},
    {"The examples below may help you see", "how to solve the previous problem.", nullptr},
    {"The example below may help you see", "how to solve the previous problem.", nullptr},
    {"The information below may help you see", "how to solve the previous problem.", nullptr},
    {"Some of the important events and individuals",
     "in the history of geometry are shown below.", nullptr},
}};
constexpr int kHeadingTextLeft = 80;
constexpr int kHeadingLineStep = 25;

// RGB32 has no alpha, so the white fill is the picture's final background.
QImage whitePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage paintExponentNote()
{
    // Each line's baseline is its top plus the font ascent, so the letters begin 4 and 27 pixels
    // from the top.
    QImage image = whitePicture(500, 51);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kHeadingRed);
    p.setFont(platform::resolveFont("Arial", 12, true));
    const QFontMetrics metrics(p.font());
    p.drawText(6, 4 + metrics.ascent(), QStringLiteral("NOTE: In this problem exponents are shown as follows:"));
    p.drawText(6, 27 + metrics.ascent(), QStringLiteral("y^x refers to y raised to the x power."));
    return image;
}

QImage paintQuadrantDiagram()
{
    constexpr int size = 217;
    // With 217 pixels the middle is 108, a single pixel row and column for the axes.
    constexpr int middle = size / 2;
    QImage image = whitePicture(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // The axes with arrowheads at the x and y ends.
    p.drawLine(10, middle, size - 12, middle);
    p.drawLine(middle, 12, middle, size - 10);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(size - 22, middle - 5), QPointF(size - 12, middle),
                             QPointF(size - 22, middle + 5)}));
    p.drawPolygon(QPolygonF({QPointF(middle - 5, 22), QPointF(middle, 12),
                             QPointF(middle + 5, 22)}));
    p.setFont(platform::resolveFont("Arial", 10, true, true));
    // The axis names sit in small boxes just past those tips.
    p.drawText(QRectF(size - 12, middle - 9, 12, 18), Qt::AlignCenter, QStringLiteral("x"));
    p.drawText(QRectF(middle + 5, 2, 12, 14), Qt::AlignCenter, QStringLiteral("y"));
    // Each quadrant's label, the word over its number, in the middle of its quarter.
    p.setFont(platform::resolveFont("Arial", 9, true));
    struct Label {
        int number;
        int column; // 0 left, 1 right
        int row;    // 0 upper, 1 lower
    };
    // Quadrants are numbered anticlockwise from the upper right: 1 upper right, 2 upper left, 3
    // lower left and 4 lower right.
    constexpr Label labels[] = {{1, 1, 0}, {2, 0, 0}, {3, 0, 1}, {4, 1, 1}};
    for (const Label& label : labels) {
        // Right and lower quarters start at 109, past the axis pixel at 108, and each quarter is
        // 108 pixels wide, so the labels centre clear of the axes.
        const QRectF quarter(label.column * (middle + 1), label.row * (middle + 1), middle, middle);
        p.drawText(quarter, Qt::AlignCenter,
                   QStringLiteral("Quadrant\n%1").arg(label.number));
    }
    return image;
}

} // namespace

QImage PaintHeadingPicture(int index)
{
    // Only indices 1 to 5 are painted.
    if (index < 1 || index > 5)
        return {};
    QImage image = whitePicture(kHeadingPictureWidth, kHeadingPictureHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kHeadingRed);
    p.setFont(platform::resolveFont("Arial", 15, true));
    const QFontMetrics metrics(p.font());
    const auto& lines = kHeadingLines[static_cast<size_t>(index)];
    int count = 0;
    // Stops at the first nullptr, giving two or three lines for the indices drawn.
    while (count < 3 && lines[static_cast<size_t>(count)])
        ++count;
    // The lines' letters, from the first cap to the last baseline, centred from top to bottom.
    const int blockHeight = (count - 1) * kHeadingLineStep + metrics.capHeight();
    int baseline = (kHeadingPictureHeight - blockHeight) / 2 + metrics.capHeight();
    for (int i = 0; i < count; ++i, baseline += kHeadingLineStep)
        p.drawText(kHeadingTextLeft, baseline, QString::fromLatin1(lines[static_cast<size_t>(i)]));
    return image;
}

QImage PaintGalleryPicture(int index)
{
    switch (index) {
    case kExponentNotePicture: return paintExponentNote();
    case kQuadrantPicture: return paintQuadrantDiagram();
    default: return {};
    }
}

// Indices 1 to 5 draw the letters A to E.
QImage PaintLetterStrip(int index)
{
    if (index < 1 || index > 5)
        return {};
    QImage image(kLetterStripWidth, kLetterStripHeight, QImage::Format_RGB32);
    image.fill(kStripCyan);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF square(100, 0, 33, 33);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    // The 2-pixel inset keeps the 2-pixel pen of the circle inside the 33-pixel square.
    p.drawEllipse(square.adjusted(2, 2, -2, -2));
    p.setFont(platform::resolveFont("Arial", 13, true));
    p.drawText(square, Qt::AlignCenter, QString(QChar(u'A' + (index - 1))));
    return image;
}

QImage PaintVerdictPicture(int index)
{
    if (index != kVerdictCorrect && index != kVerdictIncorrect)
        return {};
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(QColor(231, 231, 231));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // The sign stands in the left 44 pixels, which is what the picture boxes show.
    if (index == kVerdictCorrect) {
        // The bubble and its tail are united into one path, so the outline has no line across
        // their join.
        QPainterPath bubble;
        bubble.addEllipse(QRectF(3, 5, 38, 30));
        QPainterPath tail;
        tail.addPolygon(QPolygonF({QPointF(12, 30), QPointF(8, 44), QPointF(22, 33)}));
        p.setBrush(Qt::white);
        // The dot and bar are drawn after the pen is cleared, so they have no outline.
        p.drawPath(bubble.united(tail));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 192));
        p.drawEllipse(QPointF(22, 12), 2.5, 2.5);
        p.drawRect(QRectF(20, 16, 4.5, 14));
    } else {
        // The triangle keeps the 1.5-pixel black outline, and the bar and dot below are drawn
        // without a pen.
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(QPolygonF({QPointF(22, 5), QPointF(42, 42), QPointF(2, 42)}));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(20, 16, 4.5, 15));
        p.drawEllipse(QPointF(22.25, 36), 2.5, 2.5);
    }
    return image;
}

// The counts match the indices the painters accept: five headings, kGalleryCount gallery pictures,
// five letter strips and two verdicts.
void ProvideProblemPictures()
{
    platform::PictureStore& store = platform::pictureStore();
    if (store.count(platform::PictureSet::Heading) == 0)
        store.provide(platform::PictureSet::Heading, 5, PaintHeadingPicture);
    if (store.count(platform::PictureSet::Gallery) == 0)
        store.provide(platform::PictureSet::Gallery, kGalleryCount, PaintGalleryPicture);
    if (store.count(platform::PictureSet::AnswerLetter) == 0)
        store.provide(platform::PictureSet::AnswerLetter, 5, PaintLetterStrip);
    if (store.count(platform::PictureSet::Verdict) == 0)
        store.provide(platform::PictureSet::Verdict, 2, PaintVerdictPicture);
}

} // namespace display
