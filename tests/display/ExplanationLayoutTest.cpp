/*
 * Tests how SetupExplanationWindow lays out the explanation frame, its optional heading and its
 * scroll bar for each layout number, and when ExplanationRunsPastFrame reports content below the
 * frame. It also checks where setup leaves the print head and text metrics, and how hiding clears
 * the window. Further tests place the graph picture boxes over the explanation and lesson grids,
 * check their user-coordinate scaling, and copy a gallery picture onto the scrolling text surface.
 * The recording surfaces scrolling, graph and graphExp log each draw call, so results are compared
 * as call kinds, points and colours.
 */
#include "ProblemWindowFixture.h"

#include "platform/Colour.h"
#include "platform/Fonts.h"

#include <functional>

using testing_support::ProgramEnded;
using Kind = display::RecordingSurface::Call::Kind;

namespace {

// Rectangles are in pixels. heading and bar are compared only when their flags are set, and
// barMaximum is the scroll range the bar should receive.
struct LayoutCase {
    const char* name;
    std::int16_t layout;
    std::int16_t scrollLines;
    std::int16_t headingLines;
    bool headingShown;
    QRectF heading;
    QRectF frame;
    QRectF surface;
    bool barShown;
    QRect bar;
    int barMaximum;
};

} // namespace

TEST_F(ProblemWindowTest, EachLayoutPlacesTheExplanationWindow)
{
    // With a bar, the surface is (scrollLines + 1) × 25 pixels tall, so 24 lines give 625. The
    // bar's maximum is that height less the frame's, 625 - 520 = 105. A 108-pixel heading drops
    // the frame to y 153 and shrinks it to 412, giving 525 - 412 = 113. The bar takes 17 of the
    // 632 pixels of width.
    const LayoutCase cases[] = {
        {"frame only", 1, 30, 4, false, {}, {20, 45, 632, 520}, {0, 0, 632, 520}, false, {}, 0},
        {"scroll bar", 2, 24, 4, false, {}, {20, 45, 615, 520}, {0, 0, 615, 625}, true,
         {635, 45, 17, 520}, 105},
        {"heading and scroll bar", 3, 20, 4, true, {20, 45, 632, 108}, {20, 153, 615, 412},
         {0, 0, 615, 525}, true, {635, 153, 17, 412}, 113},
        {"frame only, page buttons hidden", 4, 30, 4, false, {}, {20, 45, 632, 520},
         {0, 0, 632, 520}, false, {}, 0},
        {"heading, no bar", 5, 20, 4, true, {20, 45, 632, 108}, {20, 153, 632, 412},
         {0, 0, 632, 412}, false, {}, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset model with the bar scrolled to 40 and the page buttons
        // preset, so the checks see only what setup changed.
        model().reset();
        model().cmdExpNavigateVisible = {false, true, true};
        model().vScrollExpWindow.value = 40;
        SetupExplanationWindow(c.layout, c.scrollLines, c.headingLines);
        EXPECT_EQ(model().picExpWindowHeading.visible, c.headingShown);
        if (c.headingShown) {
            EXPECT_EQ(model().picExpWindowHeading.place, c.heading);
        }
        EXPECT_TRUE(model().picExpWindowMain.visible);
        EXPECT_EQ(model().picExpWindowMain.place, c.frame);
        EXPECT_TRUE(model().picExpWindowScrolling.visible);
        EXPECT_EQ(model().picExpWindowScrolling.place, c.surface);
        EXPECT_EQ(scrolling.size(), c.surface.size().toSize());
        EXPECT_EQ(model().vScrollExpWindow.visible, c.barShown);
        if (c.barShown) {
            EXPECT_EQ(model().vScrollExpWindow.place, c.bar);
            EXPECT_EQ(model().vScrollExpWindow.maximum, c.barMaximum);
            EXPECT_EQ(model().vScrollExpWindow.largeChange, 22);
            EXPECT_EQ(model().vScrollExpWindow.value, 0);
        }
        // Of these layouts, only 4 hides the second and third page buttons.
        EXPECT_EQ(model().cmdExpNavigateVisible[1], c.layout != 4);
        EXPECT_EQ(model().cmdExpNavigateVisible[2], c.layout != 4);
        // Every layout here sets the same bold Courier font and the same colours on the scrolling
        // surface.
        const QFont font = scrolling.font();
        EXPECT_EQ(font.family(), platform::fontFamilyFor("Courier New"));
        EXPECT_EQ(font.pixelSize(), platform::pointsToPixels(20));
        EXPECT_TRUE(font.bold());
        EXPECT_FALSE(font.italic());
        EXPECT_EQ(scrolling.foreground(), QColor(Qt::black));
        EXPECT_EQ(scrolling.background(), QColor(192, 255, 255)) << "light cyan";
    }
}

// How far the text reaches is read from what shows on the surface, not from the surface's size
// (30 lines here, more than the frame holds) nor from the print head: blank cells move the head
// and show nothing.
TEST_F(ProblemWindowTest, TheTextRunsPastTheFrameOnlyWhenSomethingShowsBelowIt)
{
    // lines(count) builds a writer that prints count lines from wherever setup left the head.
    const auto lines = [](int count) {
        return [count] {
            for (int line = 1; line <= count; ++line)
                ExpPrintLine("line");
        };
    };
    const auto lineAtRow18 = [] {
        ExpLocateCursor(18, 1);
        ExpPrintLine("line");
    };
    struct Case {
        const char* name;
        std::int16_t layout;
        std::function<void()> write;
        bool past;
    };
    // In layout 2 the frame is 520 pixels high, and the head starts at y 29 with 25-pixel lines,
    // so 19 lines stay inside and a twentieth passes the edge. Layout 3's heading leaves a
    // 412-pixel frame, which puts row 18 past it.
    const Case cases[] = {
        {"nothing written", 2, [] {}, false},
        {"lines that fill the frame", 2, lines(19), false},
        {"one line more", 2, lines(20), true},
        {"blanks below the frame", 2,
         [] {
             ExpLocateCursor(23, 1);
             // Only spaces are printed: they move the head but leave nothing visible.
             ExpPrintLine("          ");
         },
         false},
        {"a bar below the frame", 2, [] { ExpDrawBar(23, 1, 37, 0, 2); }, true},
        {"a picture copied across the frame's edge", 2,
         [] {
             LoadGalleryPicture(1, 28, 4.7f, 25.0f, 1);
             CopyPictureToExplanation(3, 20, 2, 0);
         },
         true},
        {"row 18 without a heading", 2, lineAtRow18, false},
        {"row 18 below a heading", 3, lineAtRow18, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearProblemWindow();
        // Setup with 30 lines gives the bar a range in both layouts, so a positive maximum alone
        // must not count as running past.
        SetupExplanationWindow(c.layout, 30, 4);
        ASSERT_GT(model().vScrollExpWindow.maximum, 0) << "the bar has a range";
        c.write();
        EXPECT_EQ(ExplanationRunsPastFrame(), c.past);
    }
}

TEST_F(ProblemWindowTest, SetupPutsTheHeadAtRowTwoExceptOnAContinuedPage)
{
    gExpCurX = 100;
    gExpCurY = 300;
    gExpTextColor = 0x00FF00;
    gExpCharWidth = 1;
    // Layout 3 resets the head to (8, 29), the text colour to 0, and the cell metrics to 16 by 25
    // with a left margin of 8.
    SetupExplanationWindow(3, 20, 4);
    EXPECT_EQ(gExpCurX, 8);
    EXPECT_EQ(gExpCurY, 29);
    EXPECT_EQ(gExpTextColor, 0u);
    EXPECT_EQ(gExpCharWidth, 16);
    EXPECT_EQ(gExpLineHeight, 25);
    EXPECT_EQ(gExpLeftMargin, 8);

    gExpCurX = 100;
    gExpCurY = 300;
    // Layout 4 continues a page, so the head stays where it was.
    SetupExplanationWindow(4, 20, 4);
    EXPECT_EQ(gExpCurX, 100);
    EXPECT_EQ(gExpCurY, 300);

    // Any other layout lays out nothing but still sets the head and the metrics.
    HideExplanationWindow();
    gExpCharWidth = 1;
    // Hiding first makes the visibility checks meaningful, since a layout that places nothing
    // would otherwise leave earlier boxes shown.
    SetupExplanationWindow(7, 20, 4);
    EXPECT_FALSE(model().picExpWindowMain.visible);
    EXPECT_FALSE(model().picExpWindowScrolling.visible);
    EXPECT_EQ(gExpCurY, 29);
    EXPECT_EQ(gExpCharWidth, 16);
}

TEST_F(ProblemWindowTest, HidingTheWindowWhitensTheGraph)
{
    SetupExplanationWindow(3, 20, 4);
    model().picGraphExp.visible = true;
    // 0x0000FF reads back as red, so the low byte of these colour values is red.
    display::picGraphExp().SetBackColor(0x0000FF);
    EXPECT_EQ(graphExp.image().pixelColor(0, 0), QColor(Qt::red));
    HideExplanationWindow();
    for (const display::PictureBox* box :
         {&model().picExpWindowMain, &model().picExpWindowScrolling, &model().picExpWindowHeading,
          &model().picGraphExp})
        EXPECT_FALSE(box->visible);
    EXPECT_FALSE(model().vScrollExpWindow.visible);
    // Hiding also sets the graph's background to white and repaints its image, not only its
    // visibility.
    EXPECT_EQ(graphExp.background(), QColor(Qt::white));
    EXPECT_EQ(graphExp.image().pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(ProblemWindowTest, GraphBoxesSitOverTheirGrids)
{
    // 12 columns and 8 rows give 192 × 200 pixels. The explanation graph is placed in pixels and
    // left hidden.
    PlaceExpGraph(6.5, 25, 12, 8);
    EXPECT_EQ(model().picGraphExp.place, QRectF(392, 141.5, 192, 200));
    EXPECT_FALSE(model().picGraphExp.visible);

    graph.clearLog();
    model().picGraph.visible = true;
    // The lesson graph is placed in twips: 15 columns and 10 rows are 240 × 250 pixels, and its
    // surface is cleared first.
    PlaceLessonGraph(5, 24, 15, 10);
    // Column 25 and row 5 of the lesson grid: 400 and 80 pixels into the panel.
    EXPECT_EQ(model().picGraph.place, QRectF(1500 + 400 * 15, 60 + 80 * 15, 240 * 15, 250 * 15));
    EXPECT_TRUE(model().picGraph.visible) << "its visibility is the caller's";
    ASSERT_FALSE(graph.log().empty());
    EXPECT_EQ(graph.log().front().kind, Kind::Clear);
    EXPECT_EQ(graph.size(), QSize(236, 246)) << "inside its border";
}

TEST_F(ProblemWindowTest, GraphPicturesDrawInUserCoordinates)
{
    PlaceLessonGraph(5, 24, 15, 10); // 236 x 246 inside
    display::GraphPicture& g = display::picGraph();
    // Scale maps the user corners (-10, 10) and (10, -10) to the surface's top-left and
    // bottom-right, so y grows upward and the origin falls at the centre, (118, 123).
    g.Scale(-10, 10, 10, -10);
    EXPECT_EQ(g.toPixels(-10, 10), QPointF(0, 0));
    EXPECT_EQ(g.toPixels(10, -10), QPointF(236, 246));
    EXPECT_EQ(g.toPixels(0, 0), QPointF(118, 123));
    g.SetForeColor(0x0000FF);
    g.SetDrawWidth(3);
    graph.clearLog();
    g.PSet(0, 0);
    g.Line(-10, 0, 10, 0);
    g.Circle(0, 0, 5);
    g.Circle(0, 0, 5, 0.5);
    g.Circle(0, 0, 5, 2);
    const auto& log = graph.log();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].kind, Kind::Pixel);
    EXPECT_EQ(log[0].penWidth, 3);
    EXPECT_EQ(log[0].colour, QColor(Qt::red));
    EXPECT_EQ(log[1].from, QPointF(0, 123));
    EXPECT_EQ(log[1].to, QPointF(236, 123));
    // For circles the to point holds the semi-axes in pixels. Radius 5 spans 5 × 236 / 20 = 59
    // pixels, used for both axes at aspect 1, with the vertical one halved to 29.5 at aspect 0.5.
    EXPECT_EQ(log[2].to, QPointF(59, 59));
    EXPECT_EQ(log[3].to, QPointF(59, 29.5));
    // Above an aspect of 1 the radius is the vertical semi-axis.
    EXPECT_EQ(log[4].to, QPointF(29.5, 59));
    g.SetVisible(true);
    EXPECT_TRUE(model().picGraph.visible);
    // Hidden, it keeps its drawing.
    g.SetVisible(false);
    EXPECT_EQ(graph.image().pixelColor(118, 123), QColor(Qt::red));
    // Placed anew, it keeps its scale over its new size: 188 x 196 inside.
    PlaceLessonGraph(5, 24, 12, 8);
    EXPECT_EQ(g.toPixels(10, -10), QPointF(188, 196));
    model().picGraph.border = false;
    EXPECT_EQ(g.toPixels(10, -10), QPointF(192, 200));
    model().picGraph.border = true;
}

TEST_F(ProblemWindowTest, CopyingTheQuadrantDiagramOntoTheTextSurface)
{
    SetupExplanationWindow(1, 20, 4);
    LoadGalleryPicture(1, 28, 4.7f, 25.0f, 1);
    scrolling.clearLog();
    // The picture lands at (368, 25), 217 pixels square, framed in black 2 pixels outside it, from
    // (366, 23) to 368 + 217 + 1 = 586 and 25 + 217 + 1 = 243.
    CopyPictureToExplanation(3, 2, 24, 1);
    const auto& log = scrolling.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, Kind::Image);
    EXPECT_EQ(log[0].area, QRect(368, 25, 217, 217));
    EXPECT_EQ(log[1].kind, Kind::Box);
    EXPECT_EQ(log[1].from, QPointF(366, 23));
    EXPECT_EQ(log[1].to, QPointF(586, 243));
    EXPECT_EQ(log[1].colour, QColor(Qt::black));
    // The axes cross in the middle of the copied diagram.
    EXPECT_EQ(scrolling.image().pixelColor(368 + 108, 25 + 108).lightness(), 0);

    // A first argument of 4 ends the program instead of copying.
    EXPECT_THROW(CopyPictureToExplanation(4, 2, 24, 1), ProgramEnded);
}
