/*
 * Checks ImageSurface's pixel rules: what boxes, fills and lines cover, how copies replace pixels,
 * where text stands and per-font widths. It also checks that a picture holds no pixels until
 * something needs them and still shows the same image, that SurfaceView shows a surface's pixels,
 * and how RecordingSurface maps cells.
 */
#include "display/ImageSurface.h"
#include "display/LessonPanel.h"
#include "display/RecordingSurface.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <functional>

namespace {

int CountColour(const QImage& image, const QColor& colour)
{
    // Counts only exact colour matches, one pixel at a time.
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
    // Both corners are included, so x = 2..5 on row 3 gives four pixels.
    surface.drawRect(QRectF(QPointF(2, 3), QPointF(5, 3)), true);
    EXPECT_EQ(CountColour(surface.image(), Qt::white), 4);
    // A QRect of width 3 and height 2 covers 3 x 2 = 6 pixels, leaving out its far edges.
    surface.fillRect(QRect(10, 1, 3, 2), Qt::red);
    EXPECT_EQ(CountColour(surface.image(), Qt::red), 6);
    // A line includes both ends, so x = 0..4 adds five pixels.
    surface.drawLine(QPointF(0, 9), QPointF(4, 9));
    EXPECT_EQ(CountColour(surface.image(), Qt::white), 4 + 5);
    surface.clear();
    // 20 x 10 = 200 pixels, all back to the background.
    EXPECT_EQ(CountColour(surface.image(), Qt::blue), 200);
}

TEST(ImageSurface, CopiesReplacePixels)
{
    display::ImageSurface source(QSize(10, 10), Qt::green);
    display::ImageSurface target(QSize(10, 10), Qt::blue);
    source.fillRect(QRect(0, 0, 2, 2), Qt::red);
    // The 4 x 4 block lands at 5..8 in the target. Its red 2 x 2 corner leaves 12 green pixels,
    // and (4, 4), outside the block, stays blue.
    source.copyRect(QRect(0, 0, 4, 4), target, QPoint(5, 5));
    const QImage image = target.image();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(CountColour(image, Qt::green), 12);
}

TEST(ImageSurface, ABlankPictureTakesItsPixelsWhenFirstDrawnOnAndShowsTheSame)
{
    // Each case: what was done to a 10 x 10 picture made red, and the colours of its corner
    // pixel, of a pixel in the area a resize added, and the size, once the pixels are read.
    struct Case {
        const char* name;
        std::function<void(display::ImageSurface&)> steps;
        QColor corner;
        QColor added;
        QSize size;
    };
    const Case cases[] = {
        {"nothing", [](display::ImageSurface&) {}, Qt::red, Qt::red, QSize(10, 10)},
        {"grown", [](display::ImageSurface& s) { s.resize(QSize(30, 20)); }, Qt::red, Qt::red,
         QSize(30, 20)},
        {"grown in a new background",
         [](display::ImageSurface& s) {
             s.setBackground(Qt::blue);
             s.resize(QSize(30, 20));
         },
         Qt::red, Qt::blue, QSize(30, 20)},
        {"cleared in a new background, then grown in another",
         [](display::ImageSurface& s) {
             s.setBackground(Qt::blue);
             s.clear();
             s.setBackground(Qt::green);
             s.resize(QSize(30, 20));
         },
         Qt::blue, Qt::green, QSize(30, 20)},
        {"shrunk and grown",
         [](display::ImageSurface& s) {
             s.resize(QSize(2, 2));
             s.resize(QSize(30, 20));
         },
         Qt::red, Qt::red, QSize(30, 20)},
        {"drawn on, then grown",
         [](display::ImageSurface& s) {
             s.fillRect(QRect(0, 0, 1, 1), Qt::yellow);
             s.setBackground(Qt::blue);
             s.resize(QSize(30, 20));
         },
         Qt::yellow, Qt::blue, QSize(30, 20)},
    };
    for (const Case& c : cases) {
        display::ImageSurface surface(QSize(10, 10), Qt::red);
        c.steps(surface);
        EXPECT_EQ(surface.size(), c.size) << c.name;
        const QImage image = surface.image();
        // Reading the pixels makes the picture hold them in every case.
        EXPECT_TRUE(surface.holdsPixels()) << c.name;
        EXPECT_EQ(image.size(), c.size) << c.name;
        EXPECT_EQ(image.pixelColor(0, 0), c.corner) << c.name;
        EXPECT_EQ(image.pixelColor(c.size.width() - 1, c.size.height() - 1), c.added) << c.name;
        // Pixel (9, 9) is the last one of the original 10 x 10 and keeps its colour at that time.
        // In the yellow case only (0, 0) was painted, so (9, 9) stays red.
        EXPECT_EQ(image.pixelColor(9, 9), c.corner == Qt::yellow ? QColor(Qt::red) : c.corner)
            << c.name;
    }

    // A picture that is only sized, coloured and cleared takes no memory for its pixels.
    display::ImageSurface blank(QSize(632, 520), Qt::cyan);
    // Resizing, recolouring, clearing, choosing a font and measuring text all leave the picture
    // without pixels; only the first drawText gives it some.
    blank.resize(QSize(615, 1025));
    blank.setBackground(Qt::white);
    blank.clear();
    blank.setFont(platform::resolveFont("Courier New", 20, true));
    blank.setForeground(Qt::black);
    EXPECT_GT(blank.textWidth("width"), 0);
    EXPECT_FALSE(blank.holdsPixels());
    blank.drawText(QPointF(0, 0), "x");
    EXPECT_TRUE(blank.holdsPixels());
    // The far corner of the 615 x 1025 picture shows the white of the clear.
    EXPECT_EQ(blank.image().pixelColor(614, 1024), QColor(Qt::white));
}

TEST(ImageSurface, TextStandsBelowItsTopLeftCorner)
{
    display::ImageSurface surface(QSize(40, 40), Qt::black);
    surface.setForeground(Qt::white);
    surface.setFont(platform::resolveFont("Courier New", 20, true));
    surface.drawText(QPointF(4, 5), "H");
    const QImage image = surface.image();
    // 40 means no non-black pixel was found, which would fail the check that top is at most 17.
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
    // A second round reads every font's widths again after all three have been used.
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
    // The view asks for exactly the surface's size.
    EXPECT_EQ(view.sizeHint(), surface.size());
    surface.fillRect(QRect(10, 10, 5, 5), Qt::red);
    surface.refresh();
    // After refresh, the grabbed view shows the red 10..14 square at (12, 12) and the blue
    // background at (20, 20).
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
    // The cell at x = 32 is tested with the point (40, 21), which lies inside x 32..47 and y
    // 9..33, so column 2 goes. rowText shows it as a blank.
    surface.fillRect(QRect(32, 9, 16, 25), Qt::blue); // erases column 2
    EXPECT_EQ(surface.rowText(2), "a  c");
    // Noting a glyph on column 1 marks that cell as a glyph.
    surface.noteGlyph(QPoint(16, 5), 248);
    EXPECT_TRUE(surface.cellAt(2, 1)->glyph);
    surface.clear();
    EXPECT_TRUE(surface.cells().empty());
}
