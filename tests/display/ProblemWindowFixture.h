/*
 * Resets every display global of the problem window to a fixed start value and gives tests a
 * fixture that puts recording surfaces into the problem window model's picture boxes. SetUp runs
 * the lesson-panel setup, resets the globals and the model, installs each surface into its box,
 * resets the model again, then makes both graph boxes scale their pixels. TearDown undoes this in
 * reverse: it uninstalls the surfaces, resets the model, drops the view and runs the lesson-panel
 * teardown. The boxes get the addresses of fixture members, which live until the fixture is
 * destroyed, after TearDown has uninstalled them.
 */
#pragma once

// The problem window's drawing surfaces as recording surfaces, without a window: the lesson
// panel, the explanation window's text surface and heading strip, the five answer boxes and the
// graph and gallery boxes. Every display global starts at its start value and the model at the
// window's designed state.

#include "LessonPanelFixture.h"

#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/GraphPicture.h"
#include "display/ProblemWindowModel.h"
#include "display/ProblemWindowRoutines.h"

#include <array>
#include <memory>

// Runs the lesson panel's reset first. The explanation window's metrics get nonzero start values
// (37 columns, 16-pixel characters, 25-pixel lines, an 8-pixel margin), and everything else goes
// to zero or empty.
inline void ResetProblemWindowState()
{
    ResetLessonPanelState();
    gExpCurX = 0;
    gExpCurY = 0;
    gExpCursorCol = 0;
    gExpCursorRow = 0;
    gExpLineWidth = 37;
    gExpCharWidth = 16;
    gExpLineHeight = 25;
    gExpLeftMargin = 8;
    gExpTextColor = 0;
    gExpNoNewline = 0;
    gExpHangingIndentOn = 0;
    gExpHangingIndentCol = 0;
    gExpWrapWidthOn = 0;
    gExpWrapWidth = 0;
    gExpMarkupColorPass = 0;
    gExpMarkupRaised = 0;
    gExpMarkupGlued = 0;
    gExpMarkupRunGlued = 0;
    gExpMarkupSegment.clear();
    gAnswerLayout = 0;
    gAnswerRow = gAnswerCol1 = gAnswerCol2 = gAnswerCol3 = 0;
    gAnswerWidth = gAnswerHeight = gAnswerGap = 0;
    gAnswerFontName.clear();
    gAnswerFontSize = 0;
    gAnswerTextYOffset = 0;
    gAnswerCurX.fill(0);
    gAnswerCurY.fill(0);
}

class ProblemWindowTest : public LessonPanelTest {
protected:
    using Grid = display::RecordingSurface::Grid;
    // The 8, 16 and 25 here agree with the start values of gExpLeftMargin, gExpCharWidth and
    // gExpLineHeight, so the text surface's cells sit on the same pitch as those globals.
    static constexpr Grid kExplanationGrid{8, 4, 16, 25, 1};
    // Same 16 by 25 pitch as the explanation grid, but with its origin at the surface's corner.
    static constexpr Grid kPixelGrid{0, 0, 16, 25, 1};

    void SetUp() override
    {
        LessonPanelTest::SetUp();
        ResetProblemWindowState();
        display::ProblemWindowModel& model = display::problemWindow();
        model.reset();
        install(model.picExpWindowScrolling, scrolling);
        install(model.picExpWindowHeading, heading);
        install(model.picGraphExp, graphExp);
        install(model.picGraph, graph);
        install(model.picGalleryImage[1], gallery);
        // Answer boxes are numbered 1 to 5, so slot 0 of boxes is never used.
        for (size_t i = 1; i <= 5; ++i)
            install(model.picAnswer[i], *boxes[i]);
        // This second reset runs with every surface installed, so whatever reset does to the boxes
        // lands on the recording surfaces.
        model.reset();
        display::picGraph().ScalePixels();
        display::picGraphExp().ScalePixels();
    }
    void TearDown() override
    {
        display::problemWindow().uninstallSurfaces();
        display::problemWindow().reset();
        display::setProblemWindowView(nullptr);
        LessonPanelTest::TearDown();
    }

    static void install(display::PictureBox& box, display::RecordingSurface& surface)
    {
        box.installSurface(&surface);
        // Cleared after installing, so anything installing drew is gone and each test starts with
        // empty cells.
        surface.clear();
    }

    static std::unique_ptr<display::RecordingSurface> makeBox()
    {
        return std::make_unique<display::RecordingSurface>(QSize(1, 1), Qt::white, kPixelGrid);
    }

    display::ProblemWindowModel& model() { return display::problemWindow(); }

    display::RecordingSurface scrolling{QSize(632, 520), Qt::white, kExplanationGrid};
    display::RecordingSurface heading{QSize(632, 108), Qt::white, kPixelGrid};
    display::RecordingSurface graphExp{QSize(1, 1), Qt::white, kPixelGrid};
    display::RecordingSurface graph{QSize(1, 1), Qt::white, kPixelGrid};
    display::RecordingSurface gallery{QSize(1, 1), Qt::white, kPixelGrid};
    // Six slots with a null first one, so boxes[i] matches model.picAnswer[i] for i from 1 to 5.
    std::array<std::unique_ptr<display::RecordingSurface>, 6> boxes{
        nullptr, makeBox(), makeBox(), makeBox(), makeBox(), makeBox()};
};
