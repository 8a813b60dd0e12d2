/*
 * Carries a problem through the window's fixed steps: setting the lesson metrics, clearing,
 * headings, the feedback window and the page waits. Each routine changes problemWindow() and then
 * calls problemWindowChanged so that a registered view can show the change. Waits either run the
 * view's modal feedback or block in platform::interaction().waitUntil until a flag or gResponse
 * changes. Gallery pictures are painted into a hidden box placed over the lesson panel by the
 * lesson grid, and ShowGalleryPicture shows them later.
 */
#include "display/ProblemWindowRoutines.h"

#include "display/DisplayState.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "display/ProblemPictures.h"
#include "display/ProblemWindowModel.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/PictureStore.h"
#include "platform/ProgramExit.h"
#include "platform/ProgramLook.h"
#include "session/SessionState.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {

void PrintHeading(const std::string& text)
{
    // Every heading goes through this one fixed set of PrintStyledText arguments, so problem and
    // explanation headings look alike.
    PrintStyledText(0, text, 2, -1, "Arial", true, false, 24, 0xFFFF00, 0xFFFFFF, 0, 0);
}

// Shows the feedback window as problemWindow().feedback says and returns once an option has
// been chosen. Without a window the choice is the scripted student's.
void RunFeedbackWindow()
{
    display::ProblemWindowModel& model = display::problemWindow();
    // Cleared before the window shows, so that a choice left over from an earlier round does not
    // end this wait at once.
    model.feedback.optionChosen = false;
    display::problemWindowChanged();
    // Without a view, only ChooseFeedbackOption, called by a scripted student, can end the wait.
    if (display::ProblemWindowView* view = display::problemWindowView())
        view->runFeedback();
    else
        platform::interaction().waitUntil([&model] { return model.feedback.optionChosen; });
}

} // namespace

void SetControlFont(const std::string& fontName, bool bold, std::int16_t size, QWidget& control)
{
    control.setFont(platform::resolveFont(fontName, size, bold));
}

void InitProblemWindow()
{
    display::ProvideProblemPictures();
    SetLessonFont("Courier New", true, 20);
    // These metrics match RecordingSurface::kLessonGrid (16 x 25 cells from x 16, y 5), the grid
    // that tests use to read the lesson.
    gCharWidth = 16;
    gLeftMargin = 16;
    gAltLeftMargin = 16;
    gTopMargin = 5;
    gAltTopMargin = 5;
    gLineHeight = 25;
    gReturnToMainMenu = 0;
}

void ClearProblemWindow()
{
    display::ProblemWindowModel& model = display::problemWindow();
    display::Surface& lesson = display::lessonSurface();
    lesson.clear();
    lesson.refresh();
    SetLessonDefaultFont();
    // Only the explanation surfaces are wiped; the answer, graph and gallery boxes are only hidden
    // and keep their drawing.
    for (display::PictureBox* box :
         {&model.picExpWindowMain, &model.picExpWindowHeading, &model.picExpWindowScrolling}) {
        box->surface().clear();
        box->surface().refresh();
    }
    for (size_t i = 1; i <= 5; ++i) {
        model.picAnswer[i].visible = false;
        model.picGraph2D[i].visible = false;
    }
    for (size_t i = 1; i <= 2; ++i)
        model.picGalleryImage[i].visible = false;
    model.picGraph.visible = false;
    model.PicGraph2.visible = false;
    model.picGraphExp.visible = false;
    // Unlike reset, this leaves labels and buttons as they are. Events are processed only when an
    // application object exists, so windowless runs skip that step.
    display::problemWindowChanged();
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    LocateCursor(3, 1);
}

void PrintProblemHeading(double mode, double problemType, double testNumber)
{
    // Only exactly 1 gives the test heading; any other mode prints the problem type.
    if (mode == 1)
        PrintHeading("TEST PROBLEM NUMBER " + NumToStr(testNumber));
    else
        PrintHeading("PROBLEM TYPE " + NumToStr(problemType));
}

void PrintExplanationHeading(double problemType)
{
    PrintHeading("EXPLANATION: PROBLEM TYPE " + NumToStr(problemType));
}

std::string PracticeTallyText()
{
    return " Practice Problems Attempted: " + NumToStr(gProblemsAttempted) +
           "  Correct: " + NumToStr(gProblemsCorrect) + " ";
}

void ShowPracticeResult(std::int16_t isCorrect, double /*problemType*/)
{
    display::ProblemWindowModel& model = display::problemWindow();
    // A fresh FeedbackState undoes whatever ShowPostExplanationOptions disabled or hid.
    model.feedback = display::FeedbackState{};
    // Only -1 counts as correct; 0, 1 or any other value is a wrong answer.
    const bool correct = isCorrect == -1;
    model.feedback.verdict = correct ? display::FeedbackState::Verdict::Correct
                                     : display::FeedbackState::Verdict::Incorrect;
    // An answer to a problem retried after "Try problem again" changes neither count, though its
    // verdict still shows.
    if (gRetryingProblem == 0) {
        ++gProblemsAttempted;
        if (correct)
            ++gProblemsCorrect;
    }
    // The tally text is set before the window shows, so it already includes this answer.
    model.lblPracticeResultsText = PracticeTallyText();
    RunFeedbackWindow();
    model.lblSelectBestVisible = false;
    display::problemWindowChanged();
}

void ShowPostExplanationOptions(double /*problemType*/)
{
    display::ProblemWindowModel& model = display::problemWindow();
    model.feedback = display::FeedbackState{};
    model.feedback.infoLabelsVisible = false;
    // With cmdOption 0 and 2 disabled, gNextAction cannot come back as 1 or 3.
    model.feedback.optionEnabled[0] = false;
    model.feedback.optionEnabled[2] = false;
    model.lblPracticeResultsVisible = true;
    RunFeedbackWindow();
}

namespace {

// The wait of every page button ("Click to Proceed", "See More", "Stop"), once the page and its
// buttons show. The page has just come up, often through a press on a button at the same
// place: the second press of that double click must not act on the new page, the same rule as
// for a window just shown.
void WaitForPageResponse(display::ProblemWindowModel& model)
{
    // Reset first, so that only a response made after this page showed ends the wait; the two
    // refreshes put the page on screen before it starts.
    gResponse = "0";
    model.picExpWindowScrolling.surface().refresh();
    model.picGraphExp.surface().refresh();
    platform::notePageShown();
    platform::interaction().waitUntil([] { return gResponse != "0"; });
}

} // namespace

void WaitForProceed()
{
    display::ProblemWindowModel& model = display::problemWindow();
    model.lblPracticeResultsVisible = false;
    model.cmdProceedVisible = true;
    display::problemWindowChanged();
    WaitForPageResponse(model);
    model.cmdProceedVisible = false;
    display::problemWindowChanged();
}

void WaitForPageButton()
{
    display::ProblemWindowModel& model = display::problemWindow();
    model.lblPracticeResultsVisible = false;
    model.cmdExpNavigateVisible[1] = true;
    model.cmdExpNavigateVisible[2] = true;
    display::problemWindowChanged();
    WaitForPageResponse(model);
    model.cmdExpNavigateVisible[1] = false;
    model.cmdExpNavigateVisible[2] = false;
    display::problemWindowChanged();
}

void LoadGalleryPicture(int dest, int src, float row, float col, std::int16_t border,
                        std::optional<double> maskPercent, std::uint32_t maskColor)
{
    if (border != 0 && border != 1)
        platform::failConsistency("Internal error: gallery picture border out of range.");
    if (dest < 1 || dest > 2)
        platform::failConsistency("Internal error: gallery picture box out of range.");
    display::ProvideProblemPictures();
    // RGB32 gives an image that QPainter can fill for the mask; a null picture stays null and
    // leaves the box with only its border size.
    QImage picture = platform::pictureStore()
                         .picture(platform::PictureSet::Gallery, src)
                         .convertToFormat(QImage::Format_RGB32);
    if (maskPercent && !picture.isNull()) {
        // Covered rows count from the bottom: for a picture 80 high and maskPercent 25, covered is
        // 20 and rows 60 to 79 take maskColor. The clamp keeps percentages below 0 or above 100
        // inside the picture.
        const int covered = std::clamp(
            platform::roundPixel(picture.height() * *maskPercent / 100.0), 0, picture.height());
        QPainter painter(&picture);
        painter.fillRect(0, picture.height() - covered, picture.width(), covered,
                         platform::bgrColour(maskColor));
    }
    display::ProblemWindowModel& model = display::problemWindow();
    display::PictureBox& box = model.picGalleryImage[static_cast<size_t>(dest)];
    model.galleryPicture[static_cast<size_t>(dest)] = src;
    box.border = border == 1;
    const int inset = box.border ? 2 * display::kBoxBorder : 0;
    const double tx = platform::kTwipsPerPixel;
    const double ty = platform::kTwipsPerPixel;
    // Column and row map onto the lesson grid: with gCharWidth 16, gTopMargin 5 and gLineHeight
    // 25, col 3 and row 4 give x at 1500 twips plus 64 pixels and y at 60 twips plus 55 pixels,
    // and row 2 lies on the top margin. The size adds the border on both sides.
    box.place = QRectF(display::kLessonPanelLeftTwips + (col + 1) * gCharWidth * tx,
                       display::kLessonPanelTopTwips + (gTopMargin + gLineHeight * (row - 2)) * ty,
                       (picture.width() + inset) * tx, (picture.height() + inset) * ty);
    // The surface is fitted to the new place and then cleared, so no earlier picture's drawing is
    // kept.
    box.fitSurface();
    box.surface().clear();
    if (!picture.isNull())
        box.surface().drawImage(QPoint(0, 0), picture);
    box.surface().refresh();
    display::problemWindowChanged();
}

void ShowGalleryPicture(int index)
{
    if (index < 1 || index > 2)
        platform::failConsistency("Internal error: gallery picture box out of range.");
    // Only visibility changes; the picture and the place come from the last LoadGalleryPicture for
    // this box.
    display::problemWindow().picGalleryImage[static_cast<size_t>(index)].visible = true;
    display::problemWindowChanged();
}
