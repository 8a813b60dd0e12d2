// The explanation window's set-up in its layouts, its hiding, the graph boxes and pictures
// copied onto its text surface, and how far down that surface its text reaches.

#include "display/DisplayState.h"
#include "display/ExplanationWindow.h"
#include "display/GraphPicture.h"
#include "display/ProblemWindowModel.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/ProgramExit.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

using display::kExpAreaHeight;
using display::kExpAreaLeft;
using display::kExpAreaTop;
using display::kExpAreaWidth;
using display::kScrollBarWidth;

// Every box a layout shows writes in bold Courier New 20, black.
void ShowWithFont(display::PictureBox& box, const QRectF& place)
{
    box.place = place;
    box.fitSurface();
    box.surface().setFont(platform::resolveFont("Courier New", 20, true));
    box.surface().setForeground(Qt::black);
    box.visible = true;
}

void ShowScrollBar(const QRect& place, const display::PictureBox& surface,
                   const display::PictureBox& frame)
{
    display::ScrollBarState& bar = display::problemWindow().vScrollExpWindow;
    bar.place = place;
    bar.visible = true;
    bar.minimum = 0;
    // The bar's range is how far the text surface reaches below the frame. For example, a surface
    // 1000 pixels high in a frame 400 high gives a maximum of 600, so scrolling to the end shows
    // the surface's last 400 pixels.
    bar.maximum = static_cast<int>(std::lround(surface.place.height() - frame.place.height()));
    bar.largeChange = 22;
    // The bar starts at its minimum, so the text shows from its top.
    bar.value = bar.minimum;
}

} // namespace

void SetupExplanationWindow(std::int16_t layout, std::int16_t scrollLines,
                            std::int16_t headingLines)
{
    display::ProblemWindowModel& model = display::problemWindow();
    display::PictureBox& heading = model.picExpWindowHeading;
    display::PictureBox& frame = model.picExpWindowMain;
    display::PictureBox& surface = model.picExpWindowScrolling;
    // 16-bit arithmetic, as the layouts were designed.
    const auto headingHeight = static_cast<std::int16_t>(headingLines * 25 + 8);
    // One line more than scrollLines is allowed for. For example, 20 scroll lines give a surface
    // 525 pixels high.
    const auto surfaceHeight = static_cast<std::int16_t>((scrollLines + 1) * 25);
    const int barLeftWidth = kExpAreaWidth - kScrollBarWidth;

    // Each known layout first hides the bar and the text surface, so layouts 1, 4 and 5 show no
    // bar left over from an earlier layout. ShowWithFont then makes the surface visible again. An
    // unknown layout changes nothing here.
    if (layout >= 1 && layout <= 5) {
        model.vScrollExpWindow.visible = false;
        surface.visible = false;
    }
    switch (layout) {
    case 1:
    case 4:
        ShowWithFont(frame, QRectF(kExpAreaLeft, kExpAreaTop, kExpAreaWidth, kExpAreaHeight));
        ShowWithFont(surface, QRectF(0, 0, kExpAreaWidth, kExpAreaHeight));
        if (layout == 4) {
            model.cmdExpNavigateVisible[1] = false;
            model.cmdExpNavigateVisible[2] = false;
        }
        break;
    case 2:
    case 3: {
        // Layout 3 is layout 2 below a heading.
        const int below = layout == 3 ? headingHeight : 0;
        if (layout == 3)
            ShowWithFont(heading, QRectF(kExpAreaLeft, kExpAreaTop, kExpAreaWidth, headingHeight));
        // The frame is narrowed by the scroll bar's width and, in layout 3, moved down and
        // shortened by the heading.
        ShowWithFont(frame, QRectF(kExpAreaLeft, kExpAreaTop + below, barLeftWidth,
                                   kExpAreaHeight - below));
        // The surface is as tall as the scroll lines need, so it can be taller than the frame that
        // shows it. The scroll bar's range measures that difference.
        ShowWithFont(surface, QRectF(0, 0, barLeftWidth, surfaceHeight));
        // The bar is placed just right of the frame and is exactly as tall as the frame.
        ShowScrollBar(QRect(kExpAreaLeft + barLeftWidth, kExpAreaTop + below, kScrollBarWidth,
                            kExpAreaHeight - below),
                      surface, frame);
        break;
    }
    case 5:
        ShowWithFont(heading, QRectF(kExpAreaLeft, kExpAreaTop, kExpAreaWidth, headingHeight));
        ShowWithFont(frame, QRectF(kExpAreaLeft, kExpAreaTop + headingHeight, kExpAreaWidth,
                                   kExpAreaHeight - headingHeight));
        ShowWithFont(surface, QRectF(0, 0, kExpAreaWidth, kExpAreaHeight - headingHeight));
        break;
    default: break; // lays out nothing
    }
    // All box changes are announced once, after the whole layout is set.
    display::problemWindowChanged();

    // Layout 4 continues a paged explanation where its last page left the head.
    if (layout != 4)
        ExpLocateCursor(2, 1);
    // The text colour is read back from the surface's foreground, which ShowWithFont sets to black
    // in layouts 1 to 5. It is stored in 0xBBGGRR form.
    gExpTextColor = platform::bgrValue(surface.surface().foreground());
    gExpCharWidth = 16;
    gExpLineHeight = 25;
    gExpLeftMargin = 8;
}

void HideExplanationWindow()
{
    display::ProblemWindowModel& model = display::problemWindow();
    model.picExpWindowMain.visible = false;
    model.picExpWindowScrolling.visible = false;
    model.picExpWindowHeading.visible = false;
    model.vScrollExpWindow.visible = false;
    model.picGraphExp.visible = false;
    // A new background clears the graph.
    model.picGraphExp.surface().setBackground(Qt::white);
    // The graph is cleared after the new background is set, so it is filled with white.
    display::picGraphExp().Cls();
    display::problemWindowChanged();
}

bool ExplanationRunsPastFrame()
{
    const display::ProblemWindowModel& model = display::problemWindow();
    const display::Surface& surface = model.picExpWindowScrolling.surface();
    // Read from the pixels, whatever drew them: an erased blank cell leaves the background.
    const QImage image = surface.image().convertToFormat(QImage::Format_RGB32);
    const QRgb background = surface.background().rgb();
    // Scanning starts at the frame's inner height, the first pixel row the frame cannot show while
    // the text is scrolled to its top.
    for (int y = model.picExpWindowMain.innerSize().height(); y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Any one pixel that differs from the background counts as text running past the frame.
        if (std::any_of(row, row + image.width(), [&](QRgb pixel) { return pixel != background; }))
            return true;
    }
    return false;
}

void PlaceExpGraph(double row, double col, double widthCols, double heightRows)
{
    display::PictureBox& box = display::problemWindow().picGraphExp;
    // This uses the same grid as ExpLocateCursor. For example, row 2, column 3, 4 columns by 2
    // rows gives a box at (40, 29) of 64 by 50 pixels.
    box.place = QRectF(8 + 16 * (col - 1), 4 + 25 * (row - 1), 16 * widthCols, 25 * heightRows);
    box.fitSurface();
    display::problemWindowChanged();
}

void PlaceLessonGraph(double row, double col, double widthCols, double heightRows)
{
    display::PictureBox& box = display::problemWindow().picGraph;
    const double tx = platform::kTwipsPerPixel;
    const double ty = platform::kTwipsPerPixel;
    // Lesson-grid cells are converted to twips. The left edge is offset by col + 1 character
    // widths, and the top by the lesson top margin plus row - 2 line heights.
    box.place = QRectF(display::kLessonPanelLeftTwips + (col + 1) * gCharWidth * tx,
                       display::kLessonPanelTopTwips + (gTopMargin + gLineHeight * (row - 2)) * ty,
                       widthCols * gCharWidth * tx, heightRows * gLineHeight * ty);
    box.fitSurface();
    display::picGraph().Cls();
    display::problemWindowChanged();
}

void CopyPictureToExplanation(std::int16_t source, double row, double col, std::int16_t frame)
{
    display::ProblemWindowModel& model = display::problemWindow();
    const display::PictureBox* from = nullptr;
    switch (source) {
    case 1: from = &model.picGraph; break;
    case 2: from = &model.picGraph2D[1]; break;
    case 3: from = &model.picGalleryImage[1]; break;
    // Any other source is reported as an internal consistency failure.
    default: platform::failConsistency("Internal error: unknown picture source.");
    }
    const QSize inner = from->innerSize();
    // Only the source box's inner area is copied, starting at its top-left corner.
    const QImage picture = from->surface().image().copy(QRect(QPoint(0, 0), inner));
    // This grid has neither the 8-pixel left margin nor the 4-pixel top offset of the text grid.
    // For example, row 1, column 1 lands at (0, 0).
    const int x = platform::roundPixel((col - 1) * 16);
    const int y = platform::roundPixel((row - 1) * 25);
    display::Surface& surface = model.picExpWindowScrolling.surface();
    surface.drawImage(QPoint(x, y), picture);
    // The frame lies 2 pixels outside the picture on each side, so it does not cover the copied
    // pixels.
    if (frame == 1)
        surface.drawRect(QRectF(QPointF(x - 2, y - 2),
                                QPointF(x + inner.width() + 1, y + inner.height() + 1)),
                         false);
    // The surface is refreshed once, after both the picture and any frame are drawn.
    surface.refresh();
}
