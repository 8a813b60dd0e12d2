/*
 * Drives the test road with DoProblem answering for every type: the host window and its timer, the
 * test menu, the list of problem types a test draws, and the results window. chooseTest sets the
 * globals the test menu would leave behind, so RunTest or BuildTestList can be called directly.
 * Other tests start from the main menu's button or the host's first timer tick. Student steps are
 * queued in the order the modal windows and answer waits meet them. Afterwards each test checks
 * the generator calls, the test log, the session record and the record file.
 */
#include "shell/TestHost.h"

#include "ScriptedGenerator.h"
#include "display/Helpers.h"
#include "platform/WrapButton.h"
#include "shell/Catalogue.h"
#include "shell/ProblemTypes.h"
#include "session/SessionState.h"
#include "support/Enrolment.h"
#include "shell/TestMenu.h"
#include "shell/TestResults.h"
#include "shell/Windows.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <set>

using namespace scripted_generator;

namespace {

class TestDriverTest : public RoadsTest {
protected:
    frmTestMenu& openHost()
    {
        ShowTestHost();
        return *TestHostWindow();
    }

    // A test already chosen in the test menu, run as the timer runs it.
    void chooseTest(int kind, std::array<int, 3> areaCounts)
    {
        // Area counts are 1-based, indices 1 to 3, and gTestLength is their sum; gTestMode -1 is
        // the value DoProblem treats as a test.
        gTestKind = static_cast<std::int16_t>(kind);
        int total = 0;
        for (size_t area = 1; area <= 3; ++area) {
            gAreaProblemCount[area] = static_cast<std::int16_t>(areaCounts[area - 1]);
            total += areaCounts[area - 1];
        }
        gTestLength = static_cast<std::int16_t>(total);
        gTestMode = -1;
    }

    static std::vector<int> types(const std::string& testList)
    {
        std::vector<int> list;
        // TestList holds two characters per type, so "0712" gives 7 and 12; a trailing odd
        // character is ignored.
        for (size_t i = 0; i + 1 < testList.size(); i += 2)
            list.push_back(std::stoi(testList.substr(i, 2)));
        return list;
    }

    static bool hostDestroyed()
    {
        // Deletions queued with deleteLater happen only when deferred-delete events are processed,
        // so these are flushed before the registered host is checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return TestHostWindow() == nullptr;
    }

    QByteArray recordFile() const
    {
        QFile file(programFolder() + "/RECORDS.DAT");
        // A missing file reads as empty, which the abandoned test checks.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The student reads the results and goes back to the main menu.
    static testing_support::ScriptedInteraction::Step leaveResults()
    {
        return [](QWidget* modal) {
            auto* results = qobject_cast<frmTestResults*>(modal);
            ASSERT_NE(results, nullptr);
            // Proceed moves to the second results page, where the main-menu button is clicked.
            QTest::mouseClick(results->cmdProceed, Qt::LeftButton);
            QTest::mouseClick(results->cmdMainMenu, Qt::LeftButton);
        };
    }
};

} // namespace

TEST(TwoDigitType, LastTwoDigitsOfTypePlusOneHundred)
{
    // Types below 10 get a leading zero, so every type fills exactly two characters of a test
    // list.
    EXPECT_EQ(TwoDigitType(7), "07");
    EXPECT_EQ(TwoDigitType(14), "14");
    EXPECT_EQ(TwoDigitType(33), "33");
}

TEST_F(TestDriverTest, HostOpensOverTheHiddenMainMenuAndArmsItsTimer)
{
    frmTestMenu& host = openHost();
    EXPECT_TRUE(host.isVisible());
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_EQ(host.windowTitle(), "Calvero");
    EXPECT_EQ(host.frameGeometry().size(), QSize(892, 709));
    // The host only arms its timer; later tests call Timer1_Timer to bring up the test menu.
    EXPECT_TRUE(host.Timer1.isActive());
    EXPECT_EQ(host.Timer1.interval(), 250);
    EXPECT_TRUE(host.Timer1.isSingleShot());
}

TEST_F(TestDriverTest, ReturnToMainMenuInTheTestMenuStartsNothing)
{
    frmTestMenu& host = openHost();
    student.then([](QWidget* modal) {
        auto* menu = qobject_cast<frmTestMnu2*>(modal);
        ASSERT_NE(menu, nullptr);
        QTest::keyClicks(menu->txtNumProbs[1], "4");
        QTest::mouseClick(menu->cmdMenu, Qt::LeftButton);
    });
    // The tick opens the test menu modally. The queued step types a count but leaves by the menu
    // button, so no generator runs and the main menu comes back.
    host.Timer1_Timer();
    EXPECT_FALSE(host.Timer1.isActive());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(gReturnToMainMenu, 0);
    EXPECT_EQ(gTestMode, 0);
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_TRUE(hostDestroyed());
}

TEST_F(TestDriverTest, TestListsHoldDistinctTypesOfTheChosenAreas)
{
    frmTestMenu host;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Each seed gives a different draw, so the same checks run over twenty lists.
        random.seed(seed);

        chooseTest(1, {kProblemTypeCount, 0, 0});
        host.BuildTestList();
        std::vector<int> all = types(host.TestList);
        ASSERT_EQ(all.size(), static_cast<size_t>(kProblemTypeCount));
        // A test of every type must hold each type exactly once, from 1 to kProblemTypeCount.
        EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size());
        EXPECT_EQ(*std::min_element(all.begin(), all.end()), 1);
        EXPECT_EQ(*std::max_element(all.begin(), all.end()), kProblemTypeCount);

        chooseTest(1, {5, 0, 0});
        host.BuildTestList();
        std::vector<int> five = types(host.TestList);
        ASSERT_EQ(five.size(), 5u);
        EXPECT_EQ(std::set<int>(five.begin(), five.end()).size(), 5u);
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(five[k], gRandomPicks[k + 1]) << "in draw order";

        // Area 1 covers types 1-12 and area 3 types 25-33. So 12 from area 1 takes all of it, 9
        // from area 3 takes all of that, and the areas follow each other in the list.
        chooseTest(2, {12, 0, 9});
        host.BuildTestList();
        std::vector<int> chosen = types(host.TestList);
        ASSERT_EQ(chosen.size(), 21u);
        std::set<int> first(chosen.begin(), chosen.begin() + 12);
        std::set<int> last(chosen.begin() + 12, chosen.end());
        EXPECT_EQ(first.size(), 12u);
        EXPECT_EQ(*first.begin(), 1);
        EXPECT_EQ(*first.rbegin(), 12);
        EXPECT_EQ(last.size(), 9u);
        EXPECT_EQ(*last.begin(), 25);
        EXPECT_EQ(*last.rbegin(), 33);

        chooseTest(2, {1, 3, 2});
        host.BuildTestList();
        std::vector<int> mixed = types(host.TestList);
        ASSERT_EQ(mixed.size(), 6u);
        EXPECT_LE(mixed[0], 12);
        // Area 2 covers types 13-24, and its three picks must differ.
        for (size_t k = 1; k <= 3; ++k)
            EXPECT_TRUE(mixed[k] >= 13 && mixed[k] <= 24) << mixed[k];
        EXPECT_EQ(std::set<int>(mixed.begin() + 1, mixed.begin() + 4).size(), 3u);
        for (size_t k = 4; k <= 5; ++k)
            EXPECT_GE(mixed[k], 25);
        EXPECT_NE(mixed[4], mixed[5]);
    }
}

TEST_F(TestDriverTest, DriverCallsEachProblemsGeneratorAndKeepsTheTestsRecord)
{
    gStudentName = "Ann";
    gClassNumber = 99;
    gStudentNumber = 12;
    testing_support::EnrolLoggedInStudent(programFolder());
    frmTestMenu host;
    chooseTest(1, {4, 0, 0});
    // Stale practice values must not reach the generator: every call below sees retrying and
    // attempted as 0.
    gProblemsAttempted = 9;
    gRetryingProblem = 1;
    gChoiceCount = 4;
    clock.seconds = 50000;
    // The third click, E against C, is the only wrong answer, giving 3 correct of 4.
    correctLetters = {"A", "B", "C", "D"};
    for (const char* letter : {"A", "B", "E", "D"})
        student.then(ClickAnswer(letter));
    student.then([this](QWidget* modal) {
        clock.seconds = 50000 + 4 * 60; // the minutes include the results window
        leaveResults()(modal);
    });
    host.RunTest();

    EXPECT_TRUE(student.steps.empty());
    std::vector<int> list = types(host.TestList);
    ASSERT_EQ(calls.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(calls[k].problemType, list[k]);
        EXPECT_EQ(calls[k].testMode, -1);
        EXPECT_EQ(calls[k].testProblemNumber, static_cast<int>(k + 1));
        EXPECT_EQ(calls[k].retrying, 0);
        EXPECT_EQ(calls[k].attempted, 0);
        EXPECT_EQ(gTestProblemTypes[k + 1], std::to_string(list[k]));
    }
    EXPECT_EQ(calls[0].choiceCount, 4);
    EXPECT_EQ(calls[1].choiceCount, 5) << "kept from the previous problem";
    EXPECT_EQ(gTestAnswerCount, 4);
    EXPECT_EQ(gTestGivenAnswers[3], "E");
    EXPECT_EQ(gTestCorrectAnswers[3], "C");
    EXPECT_EQ(gTestAttempted, 4);
    EXPECT_EQ(gTestCorrect, 3);
    EXPECT_EQ(gTestProblemCount, 0);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    // Characters 12 to 21 read 98, 00, 004 and 003: a test record with 4 attempted and 3 correct,
    // written both to the session list and to the record file.
    EXPECT_EQ(gSessionRecords[0], "P499121212269800004003005");
    EXPECT_EQ(recordFile(), "P499121212269800004003005");
    EXPECT_TRUE(mainMenu->isVisible());
}

TEST_F(TestDriverTest, AbandonedTestLeavesNoResultsAndNoRecord)
{
    gStudentName = "Ann";
    frmTestMenu host;
    chooseTest(1, {10, 0, 0});
    student.then(ClickAnswer("A"));
    student.then(ClickAnswer("C"));
    student.then(ReturnToMainMenu()); // at problem 3; no step is left for a results window
    host.RunTest();

    // The third call began but left on the main-menu request before logging an answer, so only two
    // answers are logged.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].testProblemNumber, 3);
    EXPECT_EQ(gTestProblemCount, 0);
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_TRUE(recordFile().isEmpty());
    // The answers so far stay in the test log until the next test overwrites them.
    EXPECT_EQ(gTestAnswerCount, 2);
    EXPECT_EQ(gTestGivenAnswers[1], "A");
    EXPECT_EQ(gTestGivenAnswers[2], "C");
    EXPECT_EQ(gTestGivenAnswers[3], "");
    EXPECT_TRUE(mainMenu->isVisible());

    // A following test starts normally and overwrites the log from the start.
    gTestMode = -1;
    gReturnToMainMenu = 0;
    chooseTest(1, {1, 0, 0});
    student.then(ClickAnswer("D"));
    student.then(leaveResults());
    host.RunTest();
    EXPECT_EQ(gTestGivenAnswers[1], "D");
    EXPECT_EQ(gSessionRecords.size(), 1u);
}

TEST_F(TestDriverTest, ShowAgainShowsTheFirstPageAgainAndTheRecordIsMadeOnce)
{
    frmTestMenu host;
    chooseTest(2, {0, 2, 0});
    student.then(ClickAnswer("B"));
    student.then(ClickAnswer("B"));
    int showings = 0;
    // Each showing checks the first page and its two rows, then goes to the second page and asks
    // to see the results again.
    auto again = [&showings](QWidget* modal) {
        auto* results = qobject_cast<frmTestResults*>(modal);
        ASSERT_NE(results, nullptr);
        ++showings;
        EXPECT_TRUE(results->onFirstPage());
        EXPECT_EQ(results->List1->count(), 2);
        QTest::mouseClick(results->cmdProceed, Qt::LeftButton);
        QTest::mouseClick(results->cmdShowAgain, Qt::LeftButton);
    };
    student.then(again);
    student.then(again);
    student.then(leaveResults());
    host.RunTest();
    EXPECT_EQ(showings, 2);
    EXPECT_TRUE(student.steps.empty());
    ASSERT_EQ(gSessionRecords.size(), 1u);
    // Both answers were "B" against the default letter, so the single record reads kind 98, type
    // 00, 2 attempted and 2 correct, despite three showings.
    EXPECT_EQ(gSessionRecords[0].substr(12, 10), "9800002002");
}

// The whole road: the main menu's "Test Mode", the test menu, three problems answered with
// clicks, both results pages and back to the main menu.
TEST_F(TestDriverTest, ThreeProblemTestFromTheMainMenuToTheResults)
{
    gStudentName = "Ann";
    gClassNumber = 99;
    gStudentNumber = 3;
    testing_support::EnrolLoggedInStudent(programFolder());
    clock.seconds = 40000;
    QTest::mouseClick(mainMenu->cmdTest, Qt::LeftButton);
    frmTestMenu* host = TestHostWindow();
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(mainMenu->isVisible());

    student.then([](QWidget* modal) {
        auto* menu = qobject_cast<frmTestMnu2*>(modal);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        QTest::keyClicks(menu->txtNumProbs[1], "3");
        QTest::mouseClick(menu->cmdStart, Qt::LeftButton);
    });
    correctLetters = {"C", "A", "E"};
    // The first answer is written directly, after checking that the run is in test mode.
    student.then([](QWidget*) {
        EXPECT_EQ(gTestMode, -1);
        gResponse = "C";
    });
    student.then(ClickAnswer("B"));
    student.then(ClickAnswer("E"));
    std::vector<QString> rows;
    std::vector<PlacedText> summary, skills;
    student.then([&](QWidget* modal) {
        auto* results = qobject_cast<frmTestResults*>(modal);
        ASSERT_NE(results, nullptr);
        for (int i = 0; i < results->List1->count(); ++i)
            rows.push_back(results->List1->item(i)->text());
        summary = results->picSummary->texts();
        QTest::mouseClick(results->cmdProceed, Qt::LeftButton);
        skills = results->picSkillResults->texts();
        EXPECT_TRUE(results->cmdMainMenu->isVisible());
        QTest::mouseClick(results->cmdMainMenu, Qt::LeftButton);
    });
    // The tick opens the test menu, and Start runs the whole test inside this call, so every
    // queued step has run by the time it returns.
    host->Timer1_Timer(); // the timer's first tick

    EXPECT_TRUE(student.steps.empty());
    ASSERT_EQ(calls.size(), 3u);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        std::string type = std::to_string(calls[k].problemType);
        // Each row starts with the problem number, then the type at characters 8-9 and the type
        // name, cut to 28 characters, from character 14.
        EXPECT_TRUE(rows[k].startsWith(QStringLiteral("   %1 ").arg(k + 1)))
            << rows[k].toStdString();
        EXPECT_EQ(rows[k].mid(8, 2).trimmed().toStdString(), type);
        EXPECT_EQ(rows[k].mid(14, 28).trimmed().toStdString(),
                  gTypeNames[static_cast<size_t>(calls[k].problemType)].substr(0, 28));
    }
    // Rows end with the given letter, the right letter and yes or no.
    EXPECT_TRUE(rows[0].endsWith("C     C     yes"));
    EXPECT_TRUE(rows[1].endsWith("B     A      no"));
    EXPECT_TRUE(rows[2].endsWith("E     E     yes"));
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[0].text, " Number of problems:   3");
    EXPECT_EQ(summary[1].text, " Number correct:       2");
    // 2 of 3 shows as 67 here, while SessionResultRow cuts the same counts down to 66.
    EXPECT_EQ(summary[2].text, " Percent correct:     67");
    EXPECT_EQ(skills.size(), 24u);

    EXPECT_EQ(gTestMode, 0);
    EXPECT_EQ(gReturnToMainMenu, 0);
    EXPECT_EQ(gTestProblemCount, 0);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    // Kind 98, type 00, 3 attempted and 2 correct, as in the summary.
    EXPECT_EQ(gSessionRecords[0], "P499031212269800003002001");
    EXPECT_EQ(recordFile(), "P499031212269800003002001");
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_TRUE(hostDestroyed());
}
