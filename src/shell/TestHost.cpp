/*
 * Runs a test from a host window. ShowTestHost creates and shows the host and hides the main menu;
 * after 250 ms the host's one-shot timer opens the test menu modally. If a test was asked for,
 * RunTest draws the types into TestList and shows one problem window per type. It then shows the
 * results, repeated while asked, and keeps the test's progress record. Either way the host returns
 * to the main menu and closes itself.
 */
#include "shell/TestHost.h"

#include "display/Helpers.h"
#include "display/NumberText.h"
#include "platform/Clock.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ProductInfo.h"
#include "shell/Catalogue.h"
#include "shell/GeneratorTable.h"
#include "shell/ProgressRecord.h"
#include "session/SessionState.h"
#include "shell/TestMenu.h"
#include "shell/TestResults.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QPointer>

namespace {

constexpr int kWidthTwips = 13380;
constexpr int kHeightTwips = 10635;

// QPointer turns null once the host is destroyed, so TestHostWindow then returns null.
QPointer<frmTestMenu> gTestHost;

} // namespace

// Adding 100 forces a leading zero: 7 gives "107", cut to "07"; this holds for types 0 to 99.
std::string TwoDigitType(int type) { return NumToStr(type + 100).substr(1); }

frmTestMenu::frmTestMenu(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmTestMenu"));
    shell::SetBackgroundColour(*this, QColor(192, 255, 255));
    Timer1.setInterval(250);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmTestMenu::Timer1_Timer);
}

void frmTestMenu::Form_Load()
{
    platform::setOuterSizeTwips(*this, kWidthTwips, kHeightTwips);
    CenterForm(*this);
    setWindowTitle(QString::fromLatin1(platform::kProgramTitle));
    // The timer fires from the event loop, so the test menu opens only after ShowTestHost has
    // shown the host.
    Timer1.start();
}

void frmTestMenu::showEvent(QShowEvent* event)
{
    platform::NoCloseDialog::showEvent(event);
    // Reapplies the outer size each time the host is shown, after the base class has handled the
    // show.
    platform::setOuterSizeTwips(*this, kWidthTwips, kHeightTwips);
}

void frmTestMenu::Timer1_Timer()
{
    Timer1.stop();
    {
        // Scoped so the menu is destroyed before the test runs.
        frmTestMnu2 menu(this);
        menu.Form_Load();
        platform::interaction().runModal(menu);
    }
    // A length of 0 means the menu ended without a valid Start Test.
    if (gTestLength <= 0 || gReturnToMainMenu == 1) {
        gReturnToMainMenu = 0;
        ShowMainMenu();
        done(QDialog::Accepted); // closes and, as opened from the main menu, destroys the host
        return;
    }
    // The problem window's set-up keeps its tally label hidden while gTestMode is -1.
    gTestMode = -1;
    RunTest();
    gTestMode = 0;
    gReturnToMainMenu = 0;
}

void frmTestMenu::BuildTestList()
{
    TestList.clear();
    if (gTestKind == 1) {
        // For an all-areas test, each drawn value is used directly as a type number.
        int count = gAreaProblemCount[1];
        RandRoutine(count, gProblemTypeCount);
        for (int k = 1; k <= count; ++k)
            TestList += TwoDigitType(gRandomPicks[static_cast<size_t>(k)]);
        return;
    }
    for (size_t area = 1; area <= 3; ++area) {
        int count = gAreaProblemCount[area];
        if (count <= 0)
            continue;
        // Per area, the drawn values are places in that area's type list. Areas with no problems
        // asked draw nothing.
        RandRoutine(count, gAreaTypeCount[area]);
        for (int k = 1; k <= count; ++k) {
            auto place = static_cast<size_t>(gRandomPicks[static_cast<size_t>(k)]);
            TestList += TwoDigitType(gAreaTypes[area][place]);
        }
    }
}

void frmTestMenu::RunTest()
{
    BuildTestList();
    gTestAnswerCount = 0;
    gTestProblemCount = gTestLength;
    // Start of the test, used for the minutes in its progress record.
    gStartTime = platform::clock().secondsSinceMidnight();

    bool abandoned = false;
    for (int n = 1; n <= gTestProblemCount; ++n) {
        gTestProblemNumber = n;
        // Problem n's type is the two characters from place 2(n-1): for n = 3, "07" at places 4
        // and 5 gives type 7.
        gProblemType = std::stoi(TestList.substr(static_cast<size_t>(2 * (n - 1)), 2));
        ShowProblemWindow();
        gRetryingProblem = 0;
        // The per-problem counters are reset before each generator call.
        gProblemsAttempted = 0;
        gProblemsCorrect = 0;
        CallGenerator();
        CloseProblemWindow();
        // Leaving for the main menu during a problem abandons the test, with no results and no
        // record.
        if (gReturnToMainMenu == 1) {
            abandoned = true;
            break;
        }
    }

    if (!abandoned) {
        do
            ShowTestResults();
        while (gShowResultsAgain == 1);
        // The test's totals replace the last problem's counters, so the kept record covers the
        // whole test.
        gProblemsAttempted = gTestAttempted;
        gProblemsCorrect = gTestCorrect;
        KeepProgressRecord(kTestRecordKind, 0);
    }
    // Cleared after the results, which read entries 1 to gTestProblemCount.
    gTestProblemCount = 0;
    ShowMainMenu();
    done(QDialog::Accepted);
}

frmTestMenu* TestHostWindow() { return gTestHost; }

void ShowTestHost()
{
    // Created non-modal and deleted on close. The main menu stays hidden while the host runs.
    gTestHost = new frmTestMenu;
    gTestHost->setAttribute(Qt::WA_DeleteOnClose);
    gTestHost->Form_Load();
    gTestHost->show();
    HideMainMenu();
}
