#include "shell/ProblemWindow.h"

#include "FocusMark.h"
#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/ProblemWindowRoutines.h"
#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ProgramLook.h"
#include "platform/WrapButton.h"
#include "shell/FeedbackWindow.h"
#include "shell/GeneratorTable.h"
#include "shell/PictureViewer.h"
#include "session/SessionState.h"
#include "shell/Windows.h"
#include "support/Seams.h"
#include "support/Watchdog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

using testing_support::ProgramEnded;
using testing_support::UnscriptedWait;

namespace {

QRect twipRect(int left, int top, int width, int height)
{
    return {platform::twipsToPixels(left), platform::twipsToPixels(top),
            platform::twipsToPixels(width), platform::twipsToPixels(height)};
}

// A close request from the window system (the title bar's close box, Alt+F4).
void closeFromOutside(QWidget& window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&window, &close);
}

bool allPixels(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

} // namespace

class ProblemWindowTest : public testing_support::SeamsTest {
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

    frmPR& open()
    {
        ShowProblemWindow();
        return *ProblemWindow();
    }

    // The answer step of a generator: five boxes in two columns.
    static void showBoxes()
    {
        gChoiceCount = 5;
        picAnswerSetParameters(2, 19, 1, 21, 0, 19.7, 45, 18);
        picAnswerShowBoxes();
        for (std::int16_t n = 1; n <= 5; ++n) {
            picAnswerLocate(n, 7, 55);
            picAnswerPrint(n, "choice");
        }
    }

    // The answer wait of a generator.
    static void waitForAnswer()
    {
        gAnswerMode = -1;
        gResponse = "0";
        platform::interaction().waitUntil([] { return gResponse != "0"; });
    }
};

TEST_F(ProblemWindowTest, TheWindowAsDesigned)
{
    frmPR& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Calvero");
    EXPECT_EQ(window.frameGeometry().size(), QSize(892, 709));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    closeFromOutside(window);
    EXPECT_TRUE(window.isVisible()) << "no close box, and Alt+F4 does nothing";
    EXPECT_EQ(window.pnlLesson->geometry(), twipRect(1500, 60, 10080, 8835));
    EXPECT_EQ(window.pnlLesson->parentWidget()->palette().color(QPalette::Window),
              QColor(192, 192, 192));

    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "&File");
    const QList<QAction*> entries = menus[0]->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), "Return to Main &Menu");
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2]->text(), "E&xit");

    for (size_t i = 1; i <= 5; ++i)
        EXPECT_FALSE(window.picAnswer[i]->isVisible()) << i;
    EXPECT_FALSE(window.lblSelectBest->isVisible());
    EXPECT_EQ(window.lblSelectBest->text(), "\nClick\nthe box\ncontaining\nthe best\nanswer");
    EXPECT_EQ(window.lblSelectBest->geometry(), twipRect(65, 3500, 1300, 2000));
    EXPECT_TRUE(window.lblPracticeResults->isVisible());
    EXPECT_EQ(window.lblPracticeResults->text(), " Practice Problems Attempted: 0  Correct: 0 ");
    EXPECT_EQ(window.lblPracticeResults->pos(), twipRect(3990, 9175, 0, 0).topLeft());
    EXPECT_FALSE(window.cmdProceed->isVisible());
    EXPECT_EQ(window.cmdProceed->text(), "Click to Proceed");
    EXPECT_EQ(window.cmdProceed->geometry(), twipRect(5200, 9200, 2500, 500));
    EXPECT_EQ(window.cmdExpNavigate[1]->text(), "See More");
    EXPECT_EQ(window.cmdExpNavigate[2]->text(), "Stop");
    EXPECT_EQ(window.cmdExpNavigate[2]->geometry(), twipRect(6700, 9175, 1600, 450));
    EXPECT_FALSE(window.picGraph->isVisible());
    EXPECT_EQ(window.picGraph->geometry(), twipRect(340, 40, 200, 200));
    EXPECT_FALSE(window.picExpWindowMain->isVisible());
    EXPECT_EQ(window.cmdAnswer[3]->y(), platform::twipsToPixels(6100));
    EXPECT_EQ(gReturnToMainMenu, 0);
}

TEST_F(ProblemWindowTest, TheTallyIsNeverShownInATest)
{
    gTestMode = -1;
    gReturnToMainMenu = 1;
    frmPR& window = open();
    EXPECT_FALSE(window.lblPracticeResults->isVisible());
    EXPECT_EQ(gReturnToMainMenu, 0) << "the set-up clears it";
}

TEST_F(ProblemWindowTest, AClickOnEachBoxReportsItsLetterOrDigit)
{
    frmPR& window = open();
    showBoxes();
    EXPECT_EQ(window.picAnswer[1]->geometry(), QRect(116, 434, 315, 45));
    EXPECT_EQ(window.picAnswer[2]->geometry(), QRect(436, 434, 315, 45));
    EXPECT_EQ(window.picAnswer[5]->geometry(), QRect(116, 560, 315, 45));
    EXPECT_TRUE(window.lblSelectBest->isVisible());
    for (int mode : {-1, 0}) {
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", box " << i);
            ASSERT_TRUE(window.picAnswer[static_cast<size_t>(i)]->isVisible());
            gAnswerMode = mode;
            gResponse = "0";
            QTest::mouseClick(window.picAnswer[static_cast<size_t>(i)], Qt::LeftButton, {},
                              QPoint(200, 20));
            const char expected = mode < 0 ? "ABCDE"[i - 1] : "12345"[i - 1];
            EXPECT_EQ(gResponse, std::string(1, expected));
        }
    }
}

TEST_F(ProblemWindowTest, TheOtherButtonsStoreTheirValues)
{
    frmPR& window = open();
    struct Case {
        const char* name;
        std::function<void()> click;
        std::string response;
    };
    const Case cases[] = {
        {"Click to Proceed", [&] { QTest::mouseClick(window.cmdProceed, Qt::LeftButton); }, "1"},
        {"See More", [&] { QTest::mouseClick(window.cmdExpNavigate[1], Qt::LeftButton); }, "E1"},
        {"Stop", [&] { QTest::mouseClick(window.cmdExpNavigate[2], Qt::LeftButton); }, "E2"},
        {"hidden answer button 3", [&] { window.cmdAnswer_Click(3); }, "3"},
        {"hidden answer box 4", [&] { window.picAnswerBox_Click(4); }, "4"},
    };
    window.cmdProceed->show();
    window.cmdExpNavigate[1]->show();
    window.cmdExpNavigate[2]->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gResponse = "0";
        c.click();
        EXPECT_EQ(gResponse, c.response);
        EXPECT_EQ(gReturnToMainMenu, 0);
    }
}

TEST_F(ProblemWindowTest, ReturnToMainMenuEndsTheAnswerWaitAndTheProceedWait)
{
    frmPR& window = open();
    showBoxes();
    student.then([&](QWidget*) { window.mnuFileReturn->trigger(); });
    waitForAnswer();
    EXPECT_EQ(gResponse, "1");
    EXPECT_EQ(gReturnToMainMenu, 1);

    gReturnToMainMenu = 0;
    bool buttonShown = false;
    student.then([&](QWidget*) {
        buttonShown = window.cmdProceed->isVisible() && !window.lblPracticeResults->isVisible();
        window.mnuFileReturn->trigger();
    });
    WaitForProceed();
    EXPECT_TRUE(buttonShown);
    EXPECT_FALSE(window.cmdProceed->isVisible());
    EXPECT_EQ(gReturnToMainMenu, 1);

    // And the button itself ends the proceed wait.
    gReturnToMainMenu = 0;
    student.then([&](QWidget*) { QTest::mouseClick(window.cmdProceed, Qt::LeftButton); });
    WaitForProceed();
    EXPECT_EQ(gResponse, "1");
    EXPECT_EQ(gReturnToMainMenu, 0);
}

TEST_F(ProblemWindowTest, ExitEndsTheProgramAtOnce)
{
    frmPR& window = open();
    gProblemsAttempted = 2;
    EXPECT_THROW(window.mnuFileExit->trigger(), ProgramEnded);
    EXPECT_TRUE(gSessionRecords.empty()) << "nothing is recorded";
    EXPECT_TRUE(window.isVisible()) << "no window is unloaded";
}

TEST_F(ProblemWindowTest, TheScrollBarMovesTheExplanationText)
{
    frmPR& window = open();
    ClearProblemWindow();
    PrintExplanationHeading(3);
    SetupExplanationWindow(3, 40, 4);
    ExpPrintLine("first line");
    EXPECT_TRUE(window.picExpWindowMain->isVisible());
    EXPECT_TRUE(window.picExpWindowHeading->isVisible());
    EXPECT_TRUE(window.vScrollExpWindow->isVisible());
    EXPECT_EQ(window.vScrollExpWindow->maximum(), 41 * 25 - 412);
    EXPECT_EQ(window.vScrollExpWindow->pageStep(), 22);
    EXPECT_EQ(window.picExpWindowMain->geometry(), QRect(20, 153, 615, 412));
    EXPECT_EQ(window.vScrollExpWindow->geometry(), QRect(635, 153, 17, 412));
    window.vScrollExpWindow->setValue(50);
    EXPECT_EQ(window.picExpWindowScrolling->y(), -50);
    EXPECT_EQ(display::problemWindow().picExpWindowScrolling.place.top(), -50);
    // The next explanation starts at the top again.
    SetupExplanationWindow(3, 40, 4);
    EXPECT_EQ(window.picExpWindowScrolling->y(), 0);
    EXPECT_EQ(window.vScrollExpWindow->value(), 0);
    HideExplanationWindow();
    EXPECT_FALSE(window.picExpWindowMain->isVisible());
    EXPECT_FALSE(window.vScrollExpWindow->isVisible());
}

TEST_F(ProblemWindowTest, TheKeyboardScrollsTheExplanationAndProceeds)
{
    frmPR& window = open();
    ClearProblemWindow();
    PrintExplanationHeading(3);
    SetupExplanationWindow(3, 40, 4); // 613 pixels to scroll
    ExpPrintLine("first line");
    QScrollBar* bar = window.vScrollExpWindow;
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
    };
    bool reached = false;
    student.then([&](QWidget*) { // the "Click to Proceed" wait
        focus_mark::ShowActive(window);
        window.cmdProceed->setFocus(Qt::TabFocusReason);
        // Tab goes round the controls that take the focus: the button and the bar.
        for (int tabs = 0; tabs < 3 && !bar->hasFocus(); ++tabs)
            press(Qt::Key_Tab);
        reached = bar->hasFocus();
        if (!reached) {
            window.cmdProceed->click();
            return;
        }
        // A line (the small change, 1 pixel) on the arrows, the large change of 22 pixels on
        // Page Up and Page Down, the ends on Home and End.
        const std::pair<Qt::Key, int> keys[] = {
            {Qt::Key_Down, 1},     {Qt::Key_PageDown, 23}, {Qt::Key_PageDown, 45},
            {Qt::Key_Up, 44},      {Qt::Key_PageUp, 22},   {Qt::Key_End, 613},
            {Qt::Key_PageDown, 613}, {Qt::Key_Home, 0},    {Qt::Key_Up, 0},
        };
        for (const auto& [key, value] : keys) {
            SCOPED_TRACE(QTest::toString(key));
            press(key);
            EXPECT_EQ(bar->value(), value);
            EXPECT_EQ(window.picExpWindowScrolling->y(), -value) << "the text moves with it";
        }
        // The bar shows that it has the focus: a dotted rectangle inside its thumb.
        press(Qt::Key_PageDown);
        const focus_mark::Pictures pictures = focus_mark::Grab(*bar);
        const QRect mark = focus_mark::DottedRectangle(pictures);
        EXPECT_FALSE(mark.isEmpty());
        EXPECT_TRUE(bar->rect().adjusted(1, 1, -1, -1).contains(mark));

        // Back to the button, and Enter presses it.
        press(Qt::Key_Tab);
        EXPECT_TRUE(window.cmdProceed->hasFocus());
        press(Qt::Key_Return);
    });
    WaitForProceed();
    EXPECT_TRUE(reached) << "Tab reaches the scroll bar";
    EXPECT_EQ(gResponse, "1");
    EXPECT_TRUE(student.steps.empty());
}

namespace {

// The control holds the focus and shows its mark: the dotted rectangle that the focus adds to
// its picture. Leaves the focus where it was.
void ExpectFocusShown(QWidget& control)
{
    ASSERT_EQ(QApplication::focusWidget(), &control);
    focus_mark::Pictures pictures;
    pictures.focused = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    control.clearFocus();
    pictures.unfocused = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    control.setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(focus_mark::DottedRectangle(pictures).isEmpty()) << "the focus mark shows";
}

} // namespace

// The explanation comes up with the focus on what the reader uses first, without a Tab: the
// scroll bar when there is more text than the frame shows (the arrows scroll at once), else
// "Click to Proceed" (Enter goes on at once). A surface taller than the frame is not enough:
// the text written on it must reach below the frame.
TEST_F(ProblemWindowTest, TheExplanationOpensWithTheFocusOnItsFirstControl)
{
    struct Case {
        const char* name;
        std::int16_t layout, scrollLines;
        int linesWritten; // from row 2 on
        bool ranged;      // the bar has a range
        bool onTheBar;
    };
    const Case cases[] = {
        {"layout 3, more than shows", 3, 40, 40, true, true},
        {"layout 3, a range but one line", 3, 40, 1, true, false},
        {"layout 2, more than shows", 2, 24, 24, true, true},
        {"layout 2, one line past the frame", 2, 24, 20, true, true},
        {"layout 2, a range but the lines fill the frame", 2, 24, 19, true, false},
        {"layout 2, all of it shows", 2, 10, 1, false, false},
        {"layout 1", 1, 38, 1, false, false},
        {"layout 5", 5, 20, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPR& window = open();
        focus_mark::ShowActive(window);
        ClearProblemWindow();
        PrintExplanationHeading(3);
        SetupExplanationWindow(c.layout, c.scrollLines, 4);
        for (int line = 1; line <= c.linesWritten; ++line)
            ExpPrintLine("line " + std::to_string(line));
        QScrollBar* bar = window.vScrollExpWindow;
        student.then([&](QWidget*) {
            focus_mark::ShowActive(window);
            EXPECT_EQ(bar->isVisible() && bar->maximum() > bar->minimum(), c.ranged);
            QWidget* first = c.onTheBar ? static_cast<QWidget*>(bar) : window.cmdProceed;
            ExpectFocusShown(*first);
            if (c.onTheBar) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                EXPECT_EQ(bar->value(), 1);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
                EXPECT_EQ(bar->value(), bar->maximum());
                EXPECT_EQ(window.picExpWindowScrolling->y(), -bar->maximum());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            EXPECT_EQ(QApplication::focusWidget(), window.cmdProceed);
            if (QApplication::focusWidget() == window.cmdProceed)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                window.cmdProceed->click();
        });
        WaitForProceed();
        EXPECT_EQ(gResponse, "1");
        EXPECT_TRUE(student.steps.empty());
        student.steps.clear();
    }
}

// Types 2, 19 and 21 size their text surface for their longest explanation: with a shorter one
// the bar has a range, yet all the text shows, so the page opens on "Click to Proceed" and
// Enter goes on. A longer one opens on the bar.
TEST_F(ProblemWindowTest, AGeneratorsExplanationOpensOnTheBarOnlyWhenItsTextRunsPastTheFrame)
{
    testing_support::Watchdog watchdog("the first focus of generators' explanations");
    struct Case {
        const char* name;
        int type;
        std::uint32_t seed;
        const char* focused;
    };
    const Case cases[] = {
        {"type 2, multiplied and added", 2, 3, "cmdProceed"},
        {"type 2, solved step by step", 2, 1, "vScrollExpWindow"},
        {"type 19, a short power of i", 19, 1, "cmdProceed"},
        {"type 19, the formulas too", 19, 2, "vScrollExpWindow"},
        {"type 21", 21, 1, "cmdProceed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        random.seed(c.seed);
        frmPR& window = open();
        student.then([](QWidget*) { gResponse = "A"; }); // any answer
        student.then([](QWidget* modal) { // the feedback: the explanation
            auto* feedback = qobject_cast<frmCorrect*>(modal);
            ASSERT_NE(feedback, nullptr);
            QTest::mouseClick(feedback->cmdOption[2], Qt::LeftButton);
        });
        std::string focused = "no page";
        int range = 0;
        student.then([&](QWidget* modal) {
            ASSERT_EQ(qobject_cast<frmCorrect*>(modal), nullptr) << "a page of the explanation";
            focus_mark::ShowActive(window);
            QWidget* focus = QApplication::focusWidget();
            focused = focus ? focus->objectName().toStdString() : "nothing";
            if (window.vScrollExpWindow->isVisible())
                range = window.vScrollExpWindow->maximum() - window.vScrollExpWindow->minimum();
            if (focus)
                ExpectFocusShown(*focus);
            if (focus == window.cmdProceed)
                QTest::keyClick(focus, Qt::Key_Return);
            else
                window.cmdProceed->click();
        });
        student.then([](QWidget* modal) { // the options after the explanation: practice menu
            auto* feedback = qobject_cast<frmCorrect*>(modal);
            ASSERT_NE(feedback, nullptr);
            QTest::mouseClick(feedback->cmdOption[3], Qt::LeftButton);
        });
        gProblemType = c.type;
        gTestMode = 0;
        GeneratorForType(c.type)();
        EXPECT_GT(range, 0) << "the bar has a range";
        EXPECT_EQ(focused, c.focused);
        EXPECT_TRUE(student.steps.empty());
        student.steps.clear();
    }
}

// The glossary of types 1, 13 and 25, paged by the keyboard alone: "See More" has the focus on
// every page that shows it, so that Enter pages on to the last page, where "Click to Proceed"
// has it. (Were it on "Stop", the second Enter would end the glossary.)
TEST_F(ProblemWindowTest, EnterPagesThroughTheGlossaryToItsLastPage)
{
    testing_support::Watchdog watchdog("paging through the glossary");
    for (int type : {1, 13, 25}) {
        SCOPED_TRACE(type);
        frmPR& window = open();
        const auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
        student.then([](QWidget*) { gResponse = "A"; }); // any answer
        student.then([](QWidget* modal) { // the feedback: the explanation
            auto* feedback = qobject_cast<frmCorrect*>(modal);
            ASSERT_NE(feedback, nullptr);
            QTest::mouseClick(feedback->cmdOption[2], Qt::LeftButton);
        });
        std::vector<std::string> pages; // the button with the focus on each page
        for (int page = 1; page <= 5; ++page)
            student.then([&](QWidget* modal) {
                if (auto* feedback = qobject_cast<frmCorrect*>(modal)) { // the glossary ended
                    pages.push_back("the options");
                    QTest::mouseClick(feedback->cmdOption[3], Qt::LeftButton);
                    return;
                }
                focus_mark::ShowActive(window);
                QWidget* focus = QApplication::focusWidget();
                pages.push_back(focus ? focus->objectName().toStdString() : "nothing");
                if (focus)
                    ExpectFocusShown(*focus);
                EXPECT_TRUE(window.cmdExpNavigate[1]->isVisible() ||
                            window.cmdProceed->isVisible());
                if (focus)
                    enter();
                else
                    gResponse = "E2";
            });
        student.then([](QWidget* modal) { // the options after the explanation: practice menu
            auto* feedback = qobject_cast<frmCorrect*>(modal);
            ASSERT_NE(feedback, nullptr);
            QTest::mouseClick(feedback->cmdOption[3], Qt::LeftButton);
        });
        gProblemType = type;
        gTestMode = 0;
        GeneratorForType(type)();
        EXPECT_EQ(pages, (std::vector<std::string>{"cmdExpNavigate_1", "cmdExpNavigate_1",
                                                   "cmdExpNavigate_1", "cmdExpNavigate_1",
                                                   "cmdProceed"}));
        EXPECT_TRUE(student.steps.empty());
        student.steps.clear();
    }
}

namespace {

// A key as the student presses it: to the window that has the keyboard, which hands it to its
// focus widget, whatever that is, as the window system's keys reach it.
void pressKey(QWidget& window, Qt::Key key)
{
    QTest::keyClick(window.windowHandle(), key);
}

// The student leaves a page, or chooses an option of the feedback window, by the keyboard or
// by the mouse.
enum class By { Keys, Mouse };

// How the student leaves the explanation: on through every page, or by "Stop" on the glossary's
// second page.
enum class Leaving { ThroughEveryPage, StopOnSecondPage };

} // namespace

// A problem answered and explained; then, on a different problem, keys with no answer
// box chosen. The explanation's last control that had the focus ("Click to Proceed", the
// glossary's "Stop", the scroll bar) is hidden when its page ends: no key may act on it later.
// Return and Space answer nothing (no verdict, no attempt counted for the progress record), and
// End, Page Down and Down leave the hidden scroll bar where it is.
TEST_F(ProblemWindowTest, KeysOnTheNextProblemReachNoControlTheExplanationHid)
{
    testing_support::Watchdog watchdog("keys after an explanation");
    struct Case {
        const char* name;
        int type;
        std::uint32_t seed;
        By by;
        Leaving leaving;
    };
    const Case cases[] = {
        {"type 1, Enter through Click to Proceed", 1, 1, By::Keys, Leaving::ThroughEveryPage},
        {"type 1, Enter on Stop on the second page", 1, 1, By::Keys, Leaving::StopOnSecondPage},
        {"type 1, every step by the mouse", 1, 1, By::Mouse, Leaving::ThroughEveryPage},
        {"type 27, Enter through Click to Proceed", 27, 1, By::Keys, Leaving::ThroughEveryPage},
        {"type 2, a page with a scroll bar, by the keys", 2, 1, By::Keys,
         Leaving::ThroughEveryPage},
        {"type 2, a page with a scroll bar, by the mouse", 2, 1, By::Mouse,
         Leaving::ThroughEveryPage},
    };
    const Qt::Key strayKeys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter,
                                 Qt::Key_End,    Qt::Key_PageDown, Qt::Key_Down};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        random.seed(c.seed);
        frmPR& window = open();
        QScrollBar* bar = window.vScrollExpWindow;

        // Chooses a button the way the case says: Enter on it, or a click.
        const auto choose = [&](QPushButton* button) {
            if (c.by == By::Mouse) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
            button->setFocus(Qt::TabFocusReason);
            pressKey(*button->window(), Qt::Key_Return);
        };

        enum class Phase { Answer, Explanation, NextProblem, Leave } phase = Phase::Answer;
        int pages = 0;
        bool tried = false;
        bool barShown = false;
        bool feedbackAfterKeys = false;
        std::string responseAfterKeys;
        int barBefore = 0;
        int barAfter = 0;
        int attemptedBefore = 0;
        int correctBefore = 0;
        std::vector<std::string> hiddenFocus; // a hidden control that held the focus
        const auto step = [&](QWidget* modal) {
            focus_mark::ShowActive(window);
            if (auto* feedback = qobject_cast<frmCorrect*>(modal)) {
                focus_mark::ShowActive(*feedback);
                switch (phase) {
                case Phase::Answer: // the verdict: the explanation
                    phase = Phase::Explanation;
                    choose(feedback->cmdOption[2]);
                    return;
                case Phase::Explanation: // after the explanation: a different problem
                    phase = Phase::NextProblem;
                    choose(feedback->cmdOption[1]);
                    return;
                default: // a verdict on a stray key: back to the main menu
                    feedbackAfterKeys = true;
                    QTest::mouseClick(feedback->cmdOption[4], Qt::LeftButton);
                    return;
                }
            }
            switch (phase) {
            case Phase::Answer:
                QTest::mouseClick(window.picAnswer[1], Qt::LeftButton, {}, QPoint(20, 10));
                return;
            case Phase::Explanation: {
                ++pages;
                barShown = barShown || bar->isVisible();
                const bool stop = c.leaving == Leaving::StopOnSecondPage && pages == 2;
                QPushButton* next = stop ? window.cmdExpNavigate[2]
                                    : window.cmdExpNavigate[1]->isVisible()
                                        ? window.cmdExpNavigate[1]
                                        : window.cmdProceed;
                if (c.by == By::Mouse) {
                    QTest::mouseClick(next, Qt::LeftButton);
                    return;
                }
                // Tab from what the page focused (the scroll bar, "See More") to the button.
                for (int tabs = 0; tabs < 4 && QApplication::focusWidget() != next; ++tabs)
                    pressKey(window, Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), next);
                pressKey(window, Qt::Key_Return);
                return;
            }
            case Phase::NextProblem:
                tried = true;
                phase = Phase::Leave;
                attemptedBefore = gProblemsAttempted;
                correctBefore = gProblemsCorrect;
                barBefore = bar->value();
                for (Qt::Key key : strayKeys) {
                    pressKey(window, key);
                    QWidget* focus = window.focusWidget();
                    if (focus && focus != &window && !focus->isVisible())
                        hiddenFocus.push_back(focus->objectName().toStdString());
                }
                barAfter = bar->value();
                responseAfterKeys = gResponse;
                return;
            case Phase::Leave:
                window.mnuFileReturn->trigger();
                return;
            }
        };
        for (int i = 0; i < 20; ++i)
            student.then(step);
        gProblemsAttempted = 0;
        gProblemsCorrect = 0;
        gProblemType = c.type;
        gTestMode = 0;
        GeneratorForType(c.type)();
        student.steps.clear();

        ASSERT_TRUE(tried) << "reached the next problem";
        EXPECT_EQ(barShown, c.type == 2) << "the explanation's scroll bar";
        EXPECT_EQ(responseAfterKeys, "0") << "a key answered the problem";
        EXPECT_FALSE(feedbackAfterKeys) << "a verdict on a problem with no box chosen";
        EXPECT_EQ(attemptedBefore, 1) << "the answer to the first problem";
        EXPECT_EQ(gProblemsAttempted, 1);
        EXPECT_EQ(gProblemsCorrect, correctBefore);
        EXPECT_EQ(barAfter, barBefore) << "a key moved the hidden scroll bar";
        EXPECT_EQ(hiddenFocus, std::vector<std::string>{}) << "hidden controls with the focus";
        CloseProblemWindow();
    }
}

TEST_F(ProblemWindowTest, TheFeedbackWindowRefusesEscAndClose)
{
    open();
    gNextAction = 4;
    gRetryingProblem = 1;
    bool stayedOpen = false;
    student.then([&](QWidget* modal) {
        auto* feedback = qobject_cast<frmCorrect*>(modal);
        ASSERT_NE(feedback, nullptr);
        EXPECT_EQ(feedback->windowTitle(), " ");
        EXPECT_FALSE(feedback->windowFlags() & Qt::WindowCloseButtonHint);
        QTest::keyClick(feedback, Qt::Key_Escape);
        closeFromOutside(*feedback);
        stayedOpen = feedback->isVisible() && feedback->result() == 0;
        EXPECT_EQ(gNextAction, 4);
        EXPECT_EQ(gRetryingProblem, 1);
        QTest::mouseClick(feedback->cmdOption[2], Qt::LeftButton);
    });
    ShowPracticeResult(0, 3);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(gNextAction, 3);
    EXPECT_EQ(gRetryingProblem, 0);
}

TEST_F(ProblemWindowTest, EachOptionGivesItsNextActionAndRetryFlag)
{
    open();
    const char* captions[] = {"Try problem again", "Try a Different   Problem",
                              "See Explanation of Problem", "Return to PRACTICE MODE MENU",
                              "        Return to          MAIN MENU"};
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        gRetryingProblem = index == 0 ? 0 : 1;
        student.then([&](QWidget* modal) {
            auto* feedback = qobject_cast<frmCorrect*>(modal);
            ASSERT_NE(feedback, nullptr);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(feedback->cmdOption[static_cast<size_t>(i)]->text(), captions[i]);
                EXPECT_TRUE(feedback->cmdOption[static_cast<size_t>(i)]->isEnabled());
            }
            QTest::mouseClick(feedback->cmdOption[static_cast<size_t>(index)], Qt::LeftButton);
        });
        ShowPracticeResult(-1, 3);
        EXPECT_EQ(gNextAction, index + 1);
        EXPECT_EQ(gRetryingProblem, index == 0 ? 1 : 0);
    }
    // A long caption wraps where its blanks say.
    frmCorrect feedback;
    auto* mainMenu = static_cast<platform::WrapButton*>(feedback.cmdOption[4]);
    EXPECT_EQ(mainMenu->captionLines(), QStringList({"        Return to", "MAIN MENU"}));
}

namespace {

// The fresh-window guard installed for one test, and the double-click interval given back.
struct GuardAndInterval {
    GuardAndInterval() { qApp->installEventFilter(&guard); }
    ~GuardAndInterval()
    {
        qApp->removeEventFilter(&guard);
        QApplication::setDoubleClickInterval(interval);
    }
    platform::FreshWindowGuard guard;
    int interval = QApplication::doubleClickInterval();
};

// An interval of 0 lets every press through; one of a minute makes every press that follows
// come "at once" after what the first press brought up.
void takePresses(bool allInstantly)
{
    QApplication::setDoubleClickInterval(allInstantly ? 0 : 60000);
}

// The second press of a double click at a point of a widget: press, double click, release.
void secondPressAt(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace

// A double click on a page button: the first press turns the page, and the second lands on
// whatever button the new page shows at that place. It must not act there: type 13's "See More"
// on its fourth page would skip the last page, and a "Click to Proceed" the page after it.
TEST_F(ProblemWindowTest, TheSecondPressOfADoubleClickDoesNotActOnThePageItBroughtUp)
{
    frmPR& window = open();
    GuardAndInterval guarded;

    using Wait = void (*)();
    struct Case {
        const char* name;
        Wait firstPage;
        std::function<QPushButton*()> firstButton;
        Wait nextPage;
        std::string firstResponse;
        std::string laterResponse; // of the button under the pointer on the next page
    };
    const Case cases[] = {
        {"See More, then the last page's Click to Proceed", WaitForPageButton,
         [&] { return window.cmdExpNavigate[1]; }, WaitForProceed, "E1", "1"},
        {"See More, then the next page's See More", WaitForPageButton,
         [&] { return window.cmdExpNavigate[1]; }, WaitForPageButton, "E1", "E1"},
        {"Click to Proceed, then the next page's Click to Proceed", WaitForProceed,
         [&] { return window.cmdProceed; }, WaitForProceed, "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPoint pointer;
        student.then([&](QWidget*) {
            takePresses(true);
            QPushButton* button = c.firstButton();
            ASSERT_TRUE(button->isVisible());
            pointer = button->geometry().center();
            QTest::mouseClick(button, Qt::LeftButton);
            takePresses(false);
        });
        c.firstPage();
        EXPECT_EQ(gResponse, c.firstResponse);

        QPushButton* under = nullptr;
        bool pageStayed = false;
        student.then([&](QWidget*) {
            auto* child = window.cmdProceed->parentWidget()->childAt(pointer);
            under = qobject_cast<QPushButton*>(child);
            ASSERT_NE(under, nullptr);
            secondPressAt(under, under->mapFrom(under->parentWidget(), pointer));
        });
        student.then([&](QWidget*) {
            EXPECT_EQ(gResponse, "0") << "the new page took the press";
            EXPECT_TRUE(under->isVisible());
            EXPECT_FALSE(under->isDown());
            pageStayed = true;
            // A press once the interval has passed acts as usual.
            takePresses(true);
            QTest::mouseClick(under, Qt::LeftButton);
        });
        c.nextPage();
        EXPECT_TRUE(pageStayed) << "the second press ended the new page's wait";
        EXPECT_EQ(gResponse, c.laterResponse);
        EXPECT_TRUE(student.steps.empty());
        student.steps.clear();
    }
}

// A double click on a feedback option: the first press closes the feedback window and brings
// up the next problem; the second lands on the problem window, perhaps on an answer box, and
// must not answer a problem the student has not seen. A click once the interval has passed does.
TEST_F(ProblemWindowTest, TheSecondPressOfADoubleClickOnAFeedbackOptionAnswersNothing)
{
    frmPR& window = open();
    GuardAndInterval guarded;
    ClearProblemWindow();
    showBoxes();
    student.then([&](QWidget* modal) {
        auto* feedback = qobject_cast<frmCorrect*>(modal);
        ASSERT_NE(feedback, nullptr);
        takePresses(true);
        QTest::mouseClick(feedback->cmdOption[1], Qt::LeftButton);
        takePresses(false);
    });
    ShowPracticeResult(0, 3);
    ASSERT_EQ(gNextAction, 2);

    gAnswerMode = -1;
    gResponse = "0";
    secondPressAt(window.picAnswer[1], QPoint(150, 20));
    EXPECT_EQ(gResponse, "0") << "the second press answered the next problem";
    takePresses(true);
    QTest::mouseClick(window.picAnswer[1], Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_EQ(gResponse, "A");
}

TEST_F(ProblemWindowTest, AfterAnExplanationTheOptionsWindowShowsNoVerdict)
{
    frmPR& window = open();
    window.lblPracticeResults->hide();
    student.then([&](QWidget* modal) {
        auto* feedback = qobject_cast<frmCorrect*>(modal);
        ASSERT_NE(feedback, nullptr);
        EXPECT_FALSE(feedback->cmdOption[0]->isEnabled());
        EXPECT_TRUE(feedback->cmdOption[1]->isEnabled());
        EXPECT_FALSE(feedback->cmdOption[2]->isEnabled());
        EXPECT_TRUE(feedback->cmdOption[3]->isEnabled());
        EXPECT_TRUE(feedback->cmdOption[4]->isEnabled());
        EXPECT_FALSE(feedback->lblInfo1->isVisible());
        EXPECT_FALSE(feedback->lblInfo2->isVisible());
        EXPECT_TRUE(feedback->lblInfo3->isVisible());
        EXPECT_TRUE(feedback->picResult->pixmap().isNull());
        QTest::mouseClick(feedback->cmdOption[3], Qt::LeftButton);
    });
    ShowPostExplanationOptions(3);
    EXPECT_EQ(gNextAction, 4);
    EXPECT_TRUE(window.lblPracticeResults->isVisible());
}

// The whole road of one answer on the real windows: the problem drawn, a click on box C,
// the feedback window with its verdict, an option, and the problem window cleared behind it.
TEST_F(ProblemWindowTest, EndToEndAClickOnABoxLeadsToTheFeedbackWindow)
{
    testing_support::Watchdog watchdog("a window test");
    frmPR& window = open();
    ClearProblemWindow();
    PrintProblemHeading(0, 3, 0);
    LocateCursor(4, 1);
    PrintMarkupWrap38("Which ordered pair solves the system?");
    showBoxes();
    const QImage drawn = display::lessonSurface().image();
    EXPECT_FALSE(allPixels(drawn, platform::bgrColour(display::kLessonBackground)));

    student.then([&](QWidget*) {
        QTest::mouseClick(window.picAnswer[3], Qt::LeftButton, {}, QPoint(150, 20));
    });
    waitForAnswer();
    ASSERT_EQ(gResponse, "C");

    const std::string correctLetter = "B";
    bool sawFeedback = false;
    student.then([&](QWidget* modal) {
        auto* feedback = qobject_cast<frmCorrect*>(modal);
        ASSERT_NE(feedback, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), feedback);
        EXPECT_EQ(feedback->parentWidget(), &window);
        EXPECT_TRUE(feedback->lblInfo1->isVisible());
        EXPECT_EQ(feedback->lblInfo1->text(), "Your answer is:");
        EXPECT_EQ(feedback->lblInfo2->text(), "Incorrect");
        EXPECT_EQ(feedback->lblInfo2->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(feedback->picResult->pixmap().toImage(), feedback->picIncorrect->pixmap().toImage());
        EXPECT_FALSE(feedback->picResult->pixmap().isNull());
        EXPECT_EQ(window.lblPracticeResults->text(), " Practice Problems Attempted: 1  Correct: 0 ");
        sawFeedback = true;
        QTest::mouseClick(feedback->cmdOption[1], Qt::LeftButton);
    });
    ShowPracticeResult(gResponse == correctLetter ? -1 : 0, 3);
    EXPECT_TRUE(sawFeedback);
    EXPECT_EQ(gNextAction, 2);
    EXPECT_EQ(gRetryingProblem, 0);
    EXPECT_FALSE(window.lblSelectBest->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The problem window became active again: its lesson panel is blank until the next problem.
    EXPECT_TRUE(allPixels(display::lessonSurface().image(),
                          platform::bgrColour(display::kLessonBackground)));
    EXPECT_TRUE(student.steps.empty());
}

TEST_F(ProblemWindowTest, ACorrectAnswerShowsTheInformationPicture)
{
    open();
    student.then([&](QWidget* modal) {
        auto* feedback = qobject_cast<frmCorrect*>(modal);
        ASSERT_NE(feedback, nullptr);
        EXPECT_EQ(feedback->lblInfo2->text(), "Correct");
        EXPECT_EQ(feedback->lblInfo2->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(feedback->picResult->pixmap().toImage(), feedback->picCorrect->pixmap().toImage());
        EXPECT_NE(feedback->picCorrect->pixmap().toImage(), feedback->picIncorrect->pixmap().toImage());
        QTest::mouseClick(feedback->cmdOption[4], Qt::LeftButton);
    });
    ShowPracticeResult(-1, 3);
    EXPECT_EQ(gNextAction, 5);
    EXPECT_EQ(gProblemsCorrect, 1);
}

TEST_F(ProblemWindowTest, ClosingTheWindowGivesTheLibraryItsStandInsBack)
{
    open();
    showBoxes();
    CloseProblemWindow();
    EXPECT_EQ(ProblemWindow(), nullptr);
    EXPECT_EQ(display::problemWindowView(), nullptr);
    // The library still draws (on its stand-ins) and waits for a scripted choice.
    showBoxes();
    ExpPrintLine("text");
    student.then([](QWidget*) { display::ChooseFeedbackOption(4); });
    ShowPracticeResult(0, 3);
    EXPECT_EQ(gNextAction, 4);
    EXPECT_THROW(ShowPracticeResult(0, 3), UnscriptedWait);
}

TEST_F(ProblemWindowTest, ThePictureViewerShowsTheHeadingAndGalleryPictures)
{
    struct Shown {
        int option;
        const char* number;
        QSize size;
    };
    const Shown pictures[] = {{3, "2", {600, 110}}, {3, "5", {600, 110}}, {1, "27", {500, 51}},
                              {1, "28", {217, 217}}};
    student.then([&](QWidget* modal) {
        auto* viewer = qobject_cast<frmViewpicGalleryImages*>(modal);
        ASSERT_NE(viewer, nullptr);
        for (const Shown& shown : pictures) {
            SCOPED_TRACE(shown.number);
            viewer->optSource[shown.option]->setChecked(true);
            viewer->txtImageNumber->setText(QString::fromLatin1(shown.number));
            QTest::mouseClick(viewer->cmdDisplay, Qt::LeftButton);
            EXPECT_EQ(viewer->pic1->pixmap().size(), shown.size);
        }
        QTest::mouseClick(viewer->cmdExit, Qt::LeftButton);
    });
    ShowPictureViewer();
    EXPECT_TRUE(student.steps.empty());
}
