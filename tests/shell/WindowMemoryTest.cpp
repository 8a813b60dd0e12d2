// What the windows keep in memory while they cannot be seen: a hidden menu gives back its window
// buffer and shows the same pixels when it returns; the problem window's explanation pictures
// take their pixels only once the explanation is drawn.

#include "ScriptedGenerator.h"
#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/ImageSurface.h"
#include "display/ProblemWindowRoutines.h"
#include "display/ProblemWindowModel.h"
#include "platform/WrapButton.h"
#include "session/SessionState.h"
#include "shell/PracticeMenu.h"
#include "shell/ProblemWindow.h"
#include "shell/Windows.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QScreen>
#include <QTest>

using namespace scripted_generator;

namespace {

// The window's pixels as the window system shows them (its buffer, on this platform).
QImage Shown(QWidget& window)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

QSize BufferSize(QWidget& window)
{
    return window.backingStore() ? window.backingStore()->size() : QSize();
}

bool HoldsPixels(const display::PictureBox& box)
{
    return dynamic_cast<const display::ImageSurface&>(box.surface()).holdsPixels();
}

} // namespace

TEST_F(RoadsTest, HiddenMenusGiveBackTheirBuffersAndShowTheSamePixelsAgain)
{
    const QImage mainBefore = Shown(*mainMenu);
    EXPECT_EQ(mainBefore.size(), mainMenu->size());
    ShowPracticeMenu();
    frmPracticeMenu& practice = *PracticeMenuWindow();
    Shown(practice);
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(BufferSize(*mainMenu), QSize(1, 1));

    // During a session both menus are hidden, neither keeps a window of pixels.
    practice.chkProblem[9]->click();
    student.then([&](QWidget*) {
        EXPECT_EQ(BufferSize(practice), QSize(1, 1));
        EXPECT_EQ(BufferSize(*mainMenu), QSize(1, 1));
        ReturnToMainMenu()(nullptr);
    });
    QTest::mouseClick(practice.cmdDoProblem, Qt::LeftButton);
    EXPECT_TRUE(student.steps.empty());

    // Back at the main menu: as it was, in a buffer of its size again.
    ASSERT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(Shown(*mainMenu), mainBefore);
    EXPECT_EQ(BufferSize(*mainMenu), mainMenu->size());
    EXPECT_EQ(BufferSize(practice), QSize(1, 1));
    // The practice menu shows its ticked type now: the whole window is painted again, as a
    // full repaint paints it.
    ShowPracticeMenu();
    const QImage practiceAgain = Shown(practice);
    EXPECT_EQ(BufferSize(practice), practice.size());
    practice.repaint();
    EXPECT_EQ(Shown(practice), practiceAgain);
}

class ProblemWindowMemoryTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
        gExpLineWidth = 37;
    }
    void TearDown() override
    {
        CloseProblemWindow();
        SeamsTest::TearDown();
    }
};

TEST_F(ProblemWindowMemoryTest, TheExplanationTakesItsPixelsOnlyWhenItIsDrawn)
{
    ShowProblemWindow();
    ClearProblemWindow();
    gChoiceCount = 2;
    picAnswerSetParameters(2, 19, 1, 21, 0, 19.7, 45, 18);
    picAnswerShowBoxes();
    picAnswerLocate(1, 7, 55);
    picAnswerPrint(1, "choice");
    Shown(*ProblemWindow());
    display::ProblemWindowModel& model = display::problemWindow();
    EXPECT_TRUE(HoldsPixels(model.picAnswer[1]));
    for (const display::PictureBox* box : {&model.picExpWindowMain, &model.picExpWindowHeading,
                                           &model.picExpWindowScrolling, &model.picGraphExp,
                                           &model.picGraph, &model.picGraph2D[1], &model.PicGraph2})
        EXPECT_FALSE(HoldsPixels(*box));

    PrintExplanationHeading(3);
    SetupExplanationWindow(3, 40, 4);
    ExpPrintLine("first line");
    EXPECT_TRUE(HoldsPixels(model.picExpWindowScrolling));
    EXPECT_FALSE(HoldsPixels(model.picGraphExp));
}

TEST(ProblemWindowModelMemory, TheStandInsHoldNoPixelsUntilDrawnOn)
{
    // The model's own boxes, sized to their design: nothing is drawn on them yet.
    display::ProblemWindowModel model;
    model.reset();
    for (display::PictureBox* box : model.boxes())
        EXPECT_FALSE(HoldsPixels(*box));
    model.picExpWindowScrolling.surface().fillRect(QRect(0, 0, 4, 4), Qt::red);
    EXPECT_TRUE(HoldsPixels(model.picExpWindowScrolling));
    EXPECT_EQ(model.picExpWindowScrolling.surface().image().pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(model.picExpWindowScrolling.surface().image().pixelColor(4, 4),
              QColor(192, 255, 255));
}
