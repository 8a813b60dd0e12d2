#include "display/ImageSurface.h"
#include "display/LessonPanel.h"
#include "display/RecordingSurface.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QPixmap>

namespace {

int CountColour(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

} // namespace

TEST(ImageSurface, BoxesIncludeBothCornersAndFillsExcludeTheFarEdges)
{
    display::ImageSurface surface(QSize(20, 10), Qt::blue);
    surface.setForeground(Qt::white);
    surface.drawRect(QRectF(QPointF(2, 3), QPointF(5, 3)), true);
    EXPECT_EQ(CountColour(surface.image(), Qt::white), 4);
    surface.fillRect(QRect(10, 1, 3, 2), Qt::red);
    EXPECT_EQ(CountColour(surface.image(), Qt::red), 6);
    surface.drawLine(QPointF(0, 9), QPointF(4, 9));
    EXPECT_EQ(CountColour(surface.image(), Qt::white), 4 + 5);
    surface.clear();
    EXPECT_EQ(CountColour(surface.image(), Qt::blue), 200);
}

TEST(ImageSurface, CopiesReplacePixels)
{
    display::ImageSurface source(QSize(10, 10), Qt::green);
    display::ImageSurface target(QSize(10, 10), Qt::blue);
    source.fillRect(QRect(0, 0, 2, 2), Qt::red);
    source.copyRect(QRect(0, 0, 4, 4), target, QPoint(5, 5));
    const QImage image = target.image();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(CountColour(image, Qt::green), 12);
}

TEST(ImageSurface, TextStandsBelowItsTopLeftCorner)
{
    display::ImageSurface surface(QSize(40, 40), Qt::black);
    surface.setForeground(Qt::white);
    surface.setFont(platform::resolveFont("Courier New", 20, true));
    surface.drawText(QPointF(4, 5), "H");
    const QImage image = surface.image();
    int top = 40;
    int left = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (image.pixelColor(x, y) != QColor(Qt::black)) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    // A capital of the 27-pixel font starts a few pixels below the corner, never above it.
    EXPECT_GE(top, 5 + 4);
    EXPECT_LE(top, 5 + 12);
    EXPECT_GE(left, 4);
    EXPECT_GT(surface.textWidth("HH"), surface.textWidth("H"));
}

// Widths are remembered per font: going back to a font gives its own widths, never those of
// the font measured last.
TEST(ImageSurface, TextWidthsFollowTheFont)
{
    display::ImageSurface surface(QSize(20, 10), Qt::blue);
    const QFont arial = platform::resolveFont("Arial", 20, true);
    const QFont courier = platform::resolveFont("Courier New", 20, true);
    const QFont arialPlain = platform::resolveFont("Arial", 20, false);
    const std::string word = "received ";
    auto expected = [&word](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(word));
    };
    ASSERT_NE(expected(arial), expected(courier));
    ASSERT_NE(expected(arial), expected(arialPlain));
    for (int round = 0; round < 2; ++round)
        for (const QFont& font : {arial, courier, arialPlain}) {
            surface.setFont(font);
            EXPECT_EQ(surface.textWidth(word), expected(font)) << round;
            EXPECT_EQ(surface.textWidth("by"), QFontMetricsF(font).horizontalAdvance("by"));
        }
    // Many fonts in turn, then the first again.
    for (int size = 8; size < 30; ++size) {
        surface.setFont(platform::resolveFont("Arial", size, true));
        surface.textWidth(word);
    }
    surface.setFont(arial);
    EXPECT_EQ(surface.textWidth(word), expected(arial));
}

TEST(SurfaceView, ShowsTheSurface)
{
    display::ImageSurface surface(QSize(display::kLessonPanelWidth, display::kLessonPanelHeight),
                                  Qt::blue);
    display::SurfaceView view(surface);
    EXPECT_EQ(view.sizeHint(), surface.size());
    surface.fillRect(QRect(10, 10, 5, 5), Qt::red);
    surface.refresh();
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::blue));
}

TEST(RecordingSurface, MapsCellsAndForgetsErasedOnes)
{
    display::RecordingSurface surface(QSize(200, 100), Qt::blue);
    surface.setForeground(Qt::white);
    surface.drawTextCells(QPointF(16, 5), "ab c", 16); // row 2, columns 1 to 4
    EXPECT_EQ(surface.rowText(2), "ab c");
    EXPECT_EQ(surface.cellAt(2, 2)->colour, QColor(Qt::white));
    surface.fillRect(QRect(32, 9, 16, 25), Qt::blue); // erases column 2
    EXPECT_EQ(surface.rowText(2), "a  c");
    surface.noteGlyph(QPoint(16, 5), 248);
    EXPECT_TRUE(surface.cellAt(2, 1)->glyph);
    surface.clear();
    EXPECT_TRUE(surface.cells().empty());
}
