// One practice session of a real generator through the practice menu, the real problem window
// and the real feedback window, with the student's clicks on the widgets.

#include "DrawScript.h"
#include "display/ProblemWindowModel.h"
#include "generators/systems/MODPR06.h"
#include "platform/WrapButton.h"
#include "shell/Catalogue.h"
#include "shell/FeedbackWindow.h"
#include "shell/MainMenu.h"
#include "shell/PracticeMenu.h"
#include "shell/ProblemWindow.h"
#include "session/SessionState.h"
#include "shell/TestHost.h"
#include "shell/TestResults.h"
#include "shell/Windows.h"
#include "support/Seams.h"
#include "support/Watchdog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Drives whole sessions through the real practice menu, problem window, feedback window and test
// host, with scripted random draws and queued student steps. SetUp sets the data path and screen
// globals and shows a real main menu; TearDown destroys the practice menu before clearing and
// freeing the main menu. Each test first scripts the draws and queues `student.then` steps, each
// of which gets the widget now waiting on the student. It then opens the menu or test, clicks to
// start, and checks that every step was used, the window states, and the session record's
// fixed-position fields.
class PracticeRoadTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        random.maxDraws = 20'000;
        LoadPackageData();
        // The data path gets a trailing slash.
        gDataPath = (programFolder() + "/").toStdString();
        gRecordMode = 2;
        gScreenCols = 40;
        mainMenu = std::make_unique<frmMainMenu>();
        // Registered before any menu opens; TearDown clears it only after the practice menu is
        // deleted.
        SetMainMenuWindow(mainMenu.get());
        mainMenu->show();
    }
    void TearDown() override
    {
        delete PracticeMenuWindow();
        SetMainMenuWindow(nullptr);
        mainMenu.reset();
        SeamsTest::TearDown();
    }

    static void ClickBox(const std::string& letter)
    {
        frmPR* window = ProblemWindow();
        ASSERT_NE(window, nullptr);
        // `picAnswer` counts from 1, so "A" maps to 1 and "E" to 5. The click lands at (150, 20)
        // inside the box.
        QWidget* box = window->picAnswer[static_cast<size_t>(letter[0] - 'A' + 1)];
        ASSERT_TRUE(box->isVisible()) << letter;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(150, 20));
    }
    static frmCorrect* Feedback(QWidget* modal)
    {
        // The cast yields null when the modal is not a feedback window, and EXPECT_NE records
        // that.
        auto* feedback = qobject_cast<frmCorrect*>(modal);
        EXPECT_NE(feedback, nullptr);
        return feedback;
    }

    // One problem of the type from the practice menu, answered right with a click on the box,
    // explained, then back to the practice menu. The draws are the caller's.
    void AnswerOneRightAndExplain(int type, const std::string& letter)
    {
        // Four steps are queued before the menu opens: click the right box, ask for the
        // explanation, proceed, then return to the practice menu. The draws that make the problem
        // must already be scripted.
        student.then([letter](QWidget*) {
            // Box E is visible, so all five choices are on screen.
            EXPECT_TRUE(ProblemWindow()->picAnswer[5]->isVisible());
            ClickBox(letter);
        });
        student.then([](QWidget* modal) {
            frmCorrect* feedback = Feedback(modal);
            EXPECT_EQ(feedback->lblInfo2->text(), "Correct");
            QTest::mouseClick(feedback->cmdOption[2], Qt::LeftButton); // the explanation
        });
        student.then([](QWidget*) {
            EXPECT_TRUE(display::problemWindow().picExpWindowScrolling.visible);
            QTest::mouseClick(ProblemWindow()->cmdProceed, Qt::LeftButton);
        });
        student.then([](QWidget* modal) {
            QTest::mouseClick(Feedback(modal)->cmdOption[3], Qt::LeftButton); // the practice menu
        });

        ShowPracticeMenu();
        frmPracticeMenu* menu = PracticeMenuWindow();
        ASSERT_NE(menu, nullptr);
        QCheckBox* box = menu->chkProblem[static_cast<size_t>(type)];
        // Clicking at x = 6 and half height hits the check box's indicator. `SelectedType`
        // confirms that the click picked the type.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        ASSERT_EQ(menu->SelectedType, type);
        // The queued steps must all have run by the time this click returns, as the checks below
        // require.
        QTest::mouseClick(menu->cmdDoProblem, Qt::LeftButton);

        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(student.messages.empty());
    }

    std::unique_ptr<frmMainMenu> mainMenu;
    testing_support::Watchdog watchdog{"the practice session"};
};

TEST_F(PracticeRoadTest, ADeterminantSessionFromThePracticeMenu)
{
    // The first problem is the 2 x 2 worked example: 26 in box A.
    draws::Determinant(random, 3, {3, -4, 7, 5, 2, 1, 1, 1, 1}, 4, {2, 5}, {1, 4, 6}, 3);
    draws::Distinct(random, {3, 1, 4}, 4);

    student.then([](QWidget*) {
        const auto& model = display::problemWindow();
        EXPECT_TRUE(ProblemWindow()->isVisible());
        EXPECT_TRUE(model.lblSelectBestVisible);
        for (size_t box = 1; box <= 5; ++box)
            EXPECT_TRUE(model.picAnswer[box].visible) << box;
        ClickBox("A");
    });
    student.then([](QWidget* modal) {
        frmCorrect* feedback = Feedback(modal);
        EXPECT_EQ(feedback->lblInfo2->text(), "Correct");
        QTest::mouseClick(feedback->cmdOption[2], Qt::LeftButton); // the explanation
    });
    student.then([](QWidget*) {
        EXPECT_TRUE(display::problemWindow().picExpWindowScrolling.visible);
        EXPECT_TRUE(ProblemWindow()->cmdProceed->isVisible());
        QTest::mouseClick(ProblemWindow()->cmdProceed, Qt::LeftButton);
    });
    student.then([](QWidget* modal) {
        frmCorrect* feedback = Feedback(modal);
        // After an explanation the first feedback option is disabled.
        EXPECT_FALSE(feedback->cmdOption[0]->isEnabled());
        QTest::mouseClick(feedback->cmdOption[1], Qt::LeftButton); // a different problem
    });
    // A wrong answer to the second problem.
    student.then([](QWidget*) {
        // The right letter is read from the module, and "E" is handled apart from
        // `LetterOfCorrectChoice`.
        const std::string right = MODPR06::Module().correctLetter == "E"
                                      ? "E"
                                      : MODPR06::Module().LetterOfCorrectChoice();
        // Any box but the right one: B when A is right, otherwise A.
        ClickBox(right == "A" ? "B" : "A");
    });
    student.then([](QWidget* modal) {
        frmCorrect* feedback = Feedback(modal);
        EXPECT_EQ(feedback->lblInfo2->text(), "Incorrect");
        // Two problems tried, one of them right.
        EXPECT_EQ(ProblemWindow()->lblPracticeResults->text(),
                  " Practice Problems Attempted: 2  Correct: 1 ");
        QTest::mouseClick(feedback->cmdOption[3], Qt::LeftButton); // the practice menu
    });

    ShowPracticeMenu();
    frmPracticeMenu* menu = PracticeMenuWindow();
    ASSERT_NE(menu, nullptr);
    QCheckBox* box7 = menu->chkProblem[7];
    QTest::mouseClick(box7, Qt::LeftButton, {}, QPoint(6, box7->height() / 2));
    ASSERT_EQ(menu->SelectedType, 7);
    QTest::mouseClick(menu->cmdDoProblem, Qt::LeftButton);

    EXPECT_TRUE(student.steps.empty());
    // After returning to the menu there is no problem window left.
    EXPECT_EQ(ProblemWindow(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The record's fields sit at fixed places: 12–13 the session kind, 14–15 the type, 16–18
    // problems tried and 19–21 problems right. Here that is "99", "07", "002", "001".
    ASSERT_EQ(gSessionRecords.size(), 1u);
    const std::string& record = gSessionRecords[0];
    EXPECT_EQ(record.substr(12, 2), "99"); // practice
    EXPECT_EQ(record.substr(14, 2), "07");
    EXPECT_EQ(record.substr(16, 3), "002");
    EXPECT_EQ(record.substr(19, 3), "001");
}

TEST_F(PracticeRoadTest, AMoneyCollectionFromThePracticeMenu)
{
    // Bills 50 %, total $40, dimes 20 %: the quarters, $16, in box D.
    draws::Ints(random, {1}, 9);
    draws::Distinct(random, {1}, 2);
    draws::Distinct(random, {1, 2}, 3);
    draws::Distinct(random, {1, 2}, 2);
    draws::Distinct(random, {2, 3}, 6);
    draws::Distinct(random, {2, 3}, 4);
    draws::Distinct(random, {3, 1, 4}, 4);

    AnswerOneRightAndExplain(12, "D");
    ASSERT_EQ(gSessionRecords.size(), 1u);
    // The same layout: practice "99", type "12", 1 tried, 1 right.
    EXPECT_EQ(gSessionRecords[0].substr(12, 10), "9912001001");
}

TEST_F(PracticeRoadTest, ATestOfTypesTwoToEight)
{
    // The test list: types 2 to 8 of the first area, in order (each the second of the types
    // not yet drawn).
    for (int left = 12; left >= 6; --left)
        random.values.push_back(1.5f / static_cast<float>(left));
    for (int n = 1; n <= 7; ++n)
        student.then([n](QWidget*) {
            EXPECT_EQ(gTestProblemNumber, n);
            EXPECT_FALSE(ProblemWindow()->lblPracticeResults->isVisible());
            ClickBox("A");
        });
    student.then([](QWidget* modal) {
        auto* results = qobject_cast<frmTestResults*>(modal);
        ASSERT_NE(results, nullptr);
        // On the results window the student proceeds and then goes to the main menu, which ends
        // `RunTest`.
        QTest::mouseClick(results->cmdProceed, Qt::LeftButton);
        QTest::mouseClick(results->cmdMainMenu, Qt::LeftButton);
    });
    frmTestMenu host;
    gTestKind = 2;
    gAreaProblemCount[1] = 7;
    // Seven problems, one per queued answer step.
    gTestLength = 7;
    gTestMode = -1;
    host.RunTest();

    EXPECT_TRUE(student.steps.empty());
    // The drawn types, two digits each: 2 through 8.
    EXPECT_EQ(host.TestList, "02030405060708");
    EXPECT_EQ(gTestAnswerCount, 7);
    int right = 0;
    for (size_t n = 1; n <= 7; ++n) {
        EXPECT_EQ(gTestProblemTypes[n], std::to_string(n + 1));
        EXPECT_EQ(gTestGivenAnswers[n], "A");
        EXPECT_EQ(gTestCorrectAnswers[n].size(), 1u);
        // Only the problems whose correct answer is A count as right, and the record's correct
        // field must equal that count.
        right += gTestCorrectAnswers[n] == "A";
    }
    ASSERT_EQ(gSessionRecords.size(), 1u);
    EXPECT_EQ(gSessionRecords[0].substr(12, 4), "9800");
    EXPECT_EQ(gSessionRecords[0].substr(16, 3), "007");
    EXPECT_EQ(std::stoi(gSessionRecords[0].substr(19, 3)), right);
}

TEST_F(PracticeRoadTest, AGrassSeedMixtureFromThePracticeMenu)
{
    // Type 11's worked kind-3 problem, measured and printed on the real lesson panel: 30 (the
    // percentage of rye grass) in box B.
    draws::Ints(random, {2}, 8);
    draws::Ints(random, {4}, 6);
    draws::Ints(random, {4, 7, 1}, 16);
    draws::Distinct(random, {3}, 4);
    draws::Distinct(random, {1, 2, 3}, 3);
    draws::Ints(random, {4}, 9);
    draws::Ints(random, {2}, 15);
    draws::Ints(random, {4}, 15);
    draws::Distinct(random, {2, 1, 4}, 4);

    AnswerOneRightAndExplain(11, "B");
    // The draws must be used up exactly.
    EXPECT_TRUE(random.values.empty()) << "the statement was shown at the first draw";
    ASSERT_EQ(gSessionRecords.size(), 1u);
    EXPECT_EQ(gSessionRecords[0].substr(12, 10), "9911001001");
}

} // namespace
