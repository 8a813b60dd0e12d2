/*
 * Tests the practice menu window end to end: its layout, how ticking picks one problem type, and
 * how Do Problem runs a session and writes its record. Each test queues the student's actions with
 * student.then before clicking. The fixture's scripted interaction then plays them in order as
 * modal windows appear. A test checks student.steps is empty to confirm every queued action was
 * used. The generator calls are collected in calls, the clock is set by hand, and record strings
 * are read back from gSessionRecords and from RECORDS.DAT in programFolder().
 */
#include "shell/PracticeMenu.h"

#include "ScriptedGenerator.h"
#include "display/LessonPanel.h"
#include "display/Surface.h"
#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/WrapButton.h"
#include "shell/Catalogue.h"
#include "shell/FeedbackWindow.h"
#include "shell/GeneratorTable.h"
#include "shell/ProblemTypes.h"
#include "shell/ProblemWindow.h"
#include "session/SessionState.h"
#include "shell/Windows.h"
#include "support/Enrolment.h"
#include "support/Watchdog.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

using namespace scripted_generator;
using testing_support::ProgramEnded;

namespace {

class PracticeMenuTest : public RoadsTest {
protected:
    // Opens the menu through ShowPracticeMenu and returns the window PracticeMenuWindow reports; a
    // second open returns the same window, so ticks survive between visits.
    frmPracticeMenu& open()
    {
        ShowPracticeMenu();
        return *PracticeMenuWindow();
    }

    // A click on the box's tick square, as the student makes it.
    static void tick(QCheckBox* box)
    {
        // The point is in the box's own coordinates: six pixels in and halfway down lands on the
        // tick square rather than on the caption.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    // Reads indices 1 to kProblemTypeCount in ascending order and skips slot 0, which holds no
    // box; the result is empty when nothing is ticked.
    static std::vector<int> ticked(const frmPracticeMenu& menu)
    {
        std::vector<int> types;
        for (int t = 1; t <= kProblemTypeCount; ++t)
            if (menu.chkProblem[static_cast<size_t>(t)]->isChecked())
                types.push_back(t);
        return types;
    }

    // A file that cannot be opened yields an empty array, so a missing record file and an empty
    // one look the same to the tests that expect no record.
    QByteArray recordFile() const
    {
        QFile file(programFolder() + "/RECORDS.DAT");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Whether the lesson panel shows nothing but its background.
bool LessonPanelBlank()
{
    // Compares every pixel against the panel's background colour, converted with bgrColour, and
    // stops at the first difference; an image with no pixels counts as blank.
    const QImage image = display::lessonSurface().image();
    const QColor background = platform::bgrColour(display::kLessonBackground);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                return false;
    return true;
}

// Converts each of the four twip values on its own, exactly as the expectations need, so widths
// and heights are not derived from rounded corners.
QRect twipRect(int left, int top, int width, int height)
{
    return {platform::twipsToPixels(left), platform::twipsToPixels(top),
            platform::twipsToPixels(width), platform::twipsToPixels(height)};
}

} // namespace

TEST_F(PracticeMenuTest, OpensOverTheHiddenMainMenuWithItsDesign)
{
    frmPracticeMenu& menu = open();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(menu.windowTitle(), "Calvero");
    // frameGeometry includes the window frame, so this size covers the decorations as well as the
    // client area.
    EXPECT_EQ(menu.frameGeometry().size(), QSize(892, 709));
    // -1 stands for no chosen type until a box is ticked.
    EXPECT_EQ(menu.SelectedType, -1);
    EXPECT_TRUE(ticked(menu).empty());

    EXPECT_EQ(menu.Label1->text(), "Practice Mode Menu");
    EXPECT_EQ(menu.lblDesc->text(), "To do practice problems, click the check box next to the "
                                    "problem type.  Then click    \"Do Problem\".");
    EXPECT_EQ(menu.Frame1->title(), "Systems of Equations and Determinants");
    EXPECT_EQ(menu.Frame2->title(), "Polynomials and Rational Functions");
    EXPECT_EQ(menu.Frame3->title(), "Advanced Functions and Conics");
    EXPECT_EQ(menu.cmdDoProblem->text(), "Do Problem");
    // The leading space is part of the expected caption.
    EXPECT_EQ(menu.cmdMainMenu->text(), " Return to Main Menu");
    EXPECT_TRUE(menu.cmdDoProblem->isDefault());

    // Captions are the window's own texts, not the catalogue's names.
    struct Caption {
        int type;
        const char* text;
    };
    for (Caption c :
         {Caption{1, "(1) Definitions and Concepts"},
          Caption{2, "(2) Systems of 2 Equations: Equivalent Eqns"},
          Caption{12, "(12) Word Problems: A Money Collection"},
          Caption{15, "(15) Proportions: Length, Area, Volume"}, Caption{22, "(22) D = RT"},
          Caption{28, "(28) Exponents and Their Properties"},
          Caption{31, "(31) Conics: Properties"}, Caption{32, "(32) Conics: Equations"},
          Caption{33, "(33) Conics: Graphs"}})
        EXPECT_EQ(menu.chkProblem[static_cast<size_t>(c.type)]->text(), c.text);
    for (int t = 1; t <= kProblemTypeCount; ++t) {
        QCheckBox* box = menu.chkProblem[static_cast<size_t>(t)];
        EXPECT_TRUE(box->text().startsWith(QStringLiteral("(%1) ").arg(t)));
        // The frame follows from the number: types 1 to 12 sit in Frame1, 13 to 24 in Frame2, and
        // the rest in Frame3.
        EXPECT_EQ(box->parentWidget(), t <= 12 ? menu.Frame1 : t <= 24 ? menu.Frame2 : menu.Frame3);
    }

    // Places within the frames; type 14 sits a little higher than the rule.
    EXPECT_EQ(menu.chkProblem[1]->geometry(), twipRect(200, 480, 4500, 240));
    EXPECT_EQ(menu.chkProblem[10]->geometry(), twipRect(200, 480 + 360 * 9, 4980, 240));
    EXPECT_EQ(menu.chkProblem[13]->geometry(), twipRect(200, 480, 4500, 240));
    EXPECT_EQ(menu.chkProblem[14]->geometry(), twipRect(200, 820, 4500, 240));
    EXPECT_EQ(menu.chkProblem[26]->geometry(), twipRect(200, 840, 4650, 240));
    EXPECT_EQ(menu.chkProblem[33]->geometry(), twipRect(200, 480 + 360 * 8, 4500, 240));
    EXPECT_EQ(menu.Frame3->geometry(), twipRect(7780, 6200, 5065, 3795));
}

// One box for each type of the type table, within its area's frame and clear of the others.
TEST_F(PracticeMenuTest, OneBoxPerTypeWithinItsFrame)
{
    frmPracticeMenu& menu = open();
    // Counting every QCheckBox child shows the window has no boxes beyond one per type.
    EXPECT_EQ(menu.findChildren<QCheckBox*>().size(), kProblemTypeCount);
    EXPECT_EQ(menu.chkProblem[0], nullptr);
    // Slot 0 is null so that a row's area, 1 to 3, indexes its frame directly.
    const std::array<QGroupBox*, 4> frames = {nullptr, menu.Frame1, menu.Frame2, menu.Frame3};
    for (const ProblemType& row : ProblemTypes()) {
        QCheckBox* box = menu.chkProblem[static_cast<size_t>(row.number)];
        ASSERT_NE(box, nullptr) << row.number;
        EXPECT_EQ(box->objectName(), QStringLiteral("chkProblem_%1").arg(row.number));
        ASSERT_EQ(box->parentWidget(), frames[static_cast<size_t>(row.area)]) << row.number;
        EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry())) << row.number;
        // Each box is compared only with lower-numbered boxes, so every pair is checked once.
        for (int other = 1; other < row.number; ++other) {
            QCheckBox* earlier = menu.chkProblem[static_cast<size_t>(other)];
            EXPECT_FALSE(earlier->parentWidget() == box->parentWidget() &&
                         earlier->geometry().intersects(box->geometry()))
                << row.number << " overlaps " << other;
        }
    }
}

TEST_F(PracticeMenuTest, DoProblemWithoutAChoiceAsksForOne)
{
    frmPracticeMenu& menu = open();
    QTest::mouseClick(menu.cmdDoProblem, Qt::LeftButton);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text, "You must select a problem");
    // No generator call was made, so the missing choice stops the session before it starts.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(PracticeMenuTest, ExactlyOneBoxStaysTicked)
{
    frmPracticeMenu& menu = open();
    tick(menu.chkProblem[5]);
    EXPECT_EQ(ticked(menu), std::vector<int>{5});
    // Clicking a ticked box leaves it ticked, and ticking another clears the previous one, so the
    // boxes behave like a radio group that SelectedType follows.
    tick(menu.chkProblem[5]); // the ticked box again
    EXPECT_EQ(ticked(menu), std::vector<int>{5});
    tick(menu.chkProblem[30]);
    EXPECT_EQ(ticked(menu), std::vector<int>{30});
    EXPECT_EQ(menu.SelectedType, 30);
    tick(menu.chkProblem[13]);
    EXPECT_EQ(ticked(menu), std::vector<int>{13});
}

TEST_F(PracticeMenuTest, SessionRunsTheTypesGeneratorAndKeepsItsRecord)
{
    gClassName = "Non-Network";
    gClassNumber = 99;
    gStudentName = "Ann";
    gStudentNumber = 7;
    testing_support::EnrolLoggedInStudent(programFolder());
    gChoiceCount = 4;
    gRetryingProblem = 1;
    // The session starts at 36000 seconds on the test clock; the last step moves it 5 minutes and
    // 10 seconds on, which sets the session's elapsed time in the record.
    clock.seconds = 36000;

    frmPracticeMenu& menu = open();
    tick(menu.chkProblem[4]);
    // The scripted generator's right answers, one for each problem the session poses.
    correctLetters = {"B", "C", "A"};
    student.then([this](QWidget*) {
        EXPECT_FALSE(PracticeMenuWindow()->isVisible()) << "hidden during the session";
        gResponse = "B"; // right
    });
    // The tally below comes from these steps. B is right, and the retry's A does not count. D on
    // the second problem is wrong, and A on the third is right. That makes 3 attempted and 2
    // correct.
    student.then(ChooseOption(1));  // try again: not counted
    student.then(ClickAnswer("A"));
    student.then(ChooseOption(2));  // a different problem
    student.then(ClickAnswer("D")); // wrong
    student.then(ChooseOption(3));  // the explanation
    student.then(Proceed());
    student.then(ChooseOption(2));
    student.then(ClickAnswer("A")); // right
    student.then([this](QWidget*) {
        clock.seconds = 36000 + 5 * 60 + 10;
        ChooseOption(4)(nullptr); // back to the practice menu
    });
    QTest::mouseClick(menu.cmdDoProblem, Qt::LeftButton);

    EXPECT_TRUE(student.steps.empty());
    ASSERT_EQ(calls.size(), 1u);
    // The scripted generator records its arguments at each call, so these fields show what the
    // menu passed in practice mode.
    EXPECT_EQ(calls[0].problemType, 4);
    EXPECT_EQ(calls[0].testMode, 0);
    EXPECT_EQ(calls[0].retrying, 0);
    EXPECT_EQ(calls[0].attempted, 0);
    EXPECT_EQ(calls[0].choiceCount, 0);
    EXPECT_EQ(gProblemsAttempted, 3);
    EXPECT_EQ(gProblemsCorrect, 2);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    EXPECT_EQ(gSessionRecords[0], "P499071212269904003002006");
    // The file holds exactly the in-memory record, with nothing before or after it.
    EXPECT_EQ(recordFile(), "P499071212269904003002006");

    // Back at the practice menu with the same type ticked.
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(ticked(menu), std::vector<int>{4});
}

TEST_F(PracticeMenuTest, LeavingBeforeAnyAnswerMakesNoRecordAndReturnsToTheMainMenu)
{
    gStudentName = "Ann";
    frmPracticeMenu& menu = open();
    tick(menu.chkProblem[9]);
    student.then(ReturnToMainMenu());
    QTest::mouseClick(menu.cmdDoProblem, Qt::LeftButton);

    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_TRUE(recordFile().isEmpty());
    // Leaving through the main-menu route leaves the flag at 0 once the main menu shows.
    EXPECT_EQ(gReturnToMainMenu, 0);
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_FALSE(menu.isVisible());

    // Practice Mode again: the type is still ticked and starts at once.
    ShowPracticeMenu();
    EXPECT_EQ(PracticeMenuWindow(), &menu);
    EXPECT_EQ(ticked(menu), std::vector<int>{9});
    student.then(ClickAnswer("B"));
    student.then(ChooseOption(5)); // the main menu from the feedback window
    QTest::mouseClick(menu.cmdDoProblem, Qt::LeftButton);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].problemType, 9);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    // Only the middle ten characters are compared, so the name, clock and other parts of the
    // record do not affect this check.
    EXPECT_EQ(gSessionRecords[0].substr(12, 10), "9909001001");
    EXPECT_EQ(gReturnToMainMenu, 0);
    EXPECT_TRUE(mainMenu->isVisible());
}

TEST_F(PracticeMenuTest, ReturnToMainMenuButtonAndEsc)
{
    frmPracticeMenu& menu = open();
    QTest::mouseClick(menu.cmdMainMenu, Qt::LeftButton);
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_FALSE(menu.isVisible());

    open();
    // reject stands in for Esc, which triggers the dialog's cancel path.
    menu.reject(); // Esc presses the cancel button
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(PracticeMenuTest, ExitFromTheProblemWindowEndsTheRunWithoutARecord)
{
    gStudentName = "Ann";
    frmPracticeMenu& menu = open();
    tick(menu.chkProblem[2]);
    student.then(ClickAnswer("B"));
    student.then([](QWidget*) { platform::endProgram(0); }); // File > Exit in the feedback wait
    // The slot is called directly rather than through a mouse click, so the ProgramEnded exception
    // reaches EXPECT_THROW.
    EXPECT_THROW(menu.cmdDoProblem_Click(), ProgramEnded);
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_TRUE(recordFile().isEmpty());
}

// The record file cannot take the session's record (a pipe stands in its place): the warning
// shows over a window that is whole, never over a problem window whose lesson panel the
// feedback window's closing has already cleared while its answer boxes and tally still show.
TEST_F(PracticeMenuTest, TheRecordFilesWarningNeverShowsOverAHalfClearedProblemWindow)
{
    // Stops the run with this description if the session never returns.
    testing_support::Watchdog watchdog("a practice session on the real problem window");
    constexpr int kType = 7; // a real generator, drawing on the real problem window
    // Clearing the scripted generator for type 7 leaves the program's own generator in place for
    // that type.
    SetTestGenerator(kType, nullptr);
    gScreenCols = 40;
    gStudentName = "Ann";
    gStudentNumber = 7;
    gClassName = "Non-Network";
    gClassNumber = 99;
    testing_support::EnrolLoggedInStudent(programFolder());
    const QString records = programFolder() + "/RECORDS.DAT";
    // The pipe occupies the record file's path; the assertion fails if it cannot be made, for
    // example when a file already exists there.
    ASSERT_EQ(mkfifo(QFile::encodeName(records).constData(), 0600), 0);

    // Clicks inside the first answer box of the live problem window and fails if no such window
    // exists.
    const auto clickBox = [](QWidget*) {
        frmPR* window = ProblemWindow();
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->picAnswer[1], Qt::LeftButton, {}, QPoint(20, 15));
    };
    // Builds a step that clicks one of the feedback window's options; the step fails if the modal
    // shown is not the feedback window.
    const auto chooseOption = [](int index) {
        return [index](QWidget* modal) {
            auto* feedback = qobject_cast<frmCorrect*>(modal);
            ASSERT_NE(feedback, nullptr);
            QTest::mouseClick(feedback->cmdOption[static_cast<size_t>(index)], Qt::LeftButton);
        };
    };
    const auto returnFromFileMenu = [](QWidget*) {
        frmPR* window = ProblemWindow();
        ASSERT_NE(window, nullptr);
        window->mnuFileReturn->trigger();
    };
    struct Case {
        const char* how;
        std::vector<testing_support::ScriptedInteraction::Step> steps;
        bool backAtTheMainMenu;
    };
    // Three ways out of the session, with whether each should end at the main menu rather than the
    // practice menu.
    const Case cases[] = {
        {"Return to PRACTICE MODE MENU", {clickBox, chooseOption(3)}, false},
        {"Return to MAIN MENU", {clickBox, chooseOption(4)}, true},
        {"File > Return to Main Menu while the problem is tried again",
         {clickBox, chooseOption(0), returnFromFileMenu},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The menu is reopened for each case, since a previous case may have ended at the main
        // menu.
        frmPracticeMenu& menu = open();
        tick(menu.chkProblem[kType]);
        // Messages and records are cleared so each case counts only its own warning and record.
        student.messages.clear();
        gSessionRecords.clear();
        for (const auto& step : c.steps)
            student.then(step);

        int warnings = 0;
        // The watcher runs the check at the moment a message appears, so it sees which windows
        // stand behind the warning. The student interaction is restored right after the click.
        testing_support::WatchingAtMessages looking(student, [&] {
            ++warnings;
            const frmPR* window = ProblemWindow();
            // The lesson panel must hold drawing only while the problem window is still visible;
            // once that window is gone, the menu must be visible instead.
            if (window && window->isVisible()) {
                EXPECT_FALSE(LessonPanelBlank())
                    << "the problem window shows with its lesson panel cleared";
            }
            EXPECT_TRUE(menu.isVisible() || (window && window->isVisible()))
                << "a whole window stands behind the warning";
        });
        platform::setInteraction(&looking);
        QTest::mouseClick(menu.cmdDoProblem, Qt::LeftButton);
        platform::setInteraction(&student);

        EXPECT_TRUE(student.steps.empty());
        EXPECT_EQ(warnings, 1);
        ASSERT_EQ(student.messages.size(), 1u);
        EXPECT_TRUE(student.messages[0].text.contains("could not be saved"))
            << student.messages[0].text.toStdString();
        // The record stays in memory even though writing it failed.
        EXPECT_EQ(gSessionRecords.size(), 1u) << "the record stays in the session's records";
        EXPECT_EQ(ProblemWindow(), nullptr);
        EXPECT_EQ(mainMenu->isVisible(), c.backAtTheMainMenu);
        EXPECT_EQ(menu.isVisible(), !c.backAtTheMainMenu);
    }
    // lstat examines the path itself, so the check confirms the pipe is still a pipe and was not
    // replaced by a regular file.
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(records).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is left alone";
}
