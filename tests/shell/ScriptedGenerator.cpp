/*
 * Stands in for every problem type's generator so the shell's roads can run without real problems.
 * DoProblem logs the shell's globals in calls on entry, takes each problem's right letter from
 * correctLetters, and blocks on the interaction seam until a scripted step writes a global.
 * ClickAnswer, ReturnToMainMenu and Proceed change gResponse from "0"; ChooseOption sets
 * gNextAction and gOptionChosen. RoadsTest installs it in SetUp and removes it in TearDown.
 */
#include "ScriptedGenerator.h"

#include "display/NumberText.h"
#include "platform/Interaction.h"
#include "shell/Catalogue.h"
#include "shell/GeneratorTable.h"
#include "shell/PracticeMenu.h"
#include "records/RecordList.h"
#include "shell/ProgressRecord.h"
#include "session/SessionState.h"
#include "shell/TestHost.h"

namespace scripted_generator {
namespace {

bool gOptionChosen = false;

// The answer wait of the template.
void WaitForResponse()
{
    gAnswerMode = -1;
    // "0" means no answer yet, so any other value ends the wait, even the "1" from
    // ReturnToMainMenu or Proceed.
    gResponse = "0";
    platform::interaction().waitUntil([] { return gResponse != "0"; });
}

// The modal feedback window: returns when an option has been clicked.
int WaitForOption()
{
    gOptionChosen = false;
    platform::interaction().waitUntil([] { return gOptionChosen; });
    return gNextAction;
}

} // namespace

void DoProblem()
{
    calls.push_back({gProblemType, gTestMode, gTestProblemNumber, gRetryingProblem,
                     gProblemsAttempted, gProblemsCorrect, gChoiceCount});
    const int problemType = gProblemType;
    const bool test = gTestMode == -1;
    for (;;) { // a new problem
        ++problemsShown;
        // With the queue empty every further problem expects "B".
        std::string correctLetter = "B";
        if (!correctLetters.empty()) {
            correctLetter = correctLetters.front();
            correctLetters.pop_front();
        }
        int command = 1;
        // Option 1 shows the same problem again with the same letter; ChooseOption(1) also sets
        // gRetryingProblem, so the retry is not tallied.
        while (command == 1) { // the problem shown (again)
            gChoiceCount = 5;
            WaitForResponse();
            if (gReturnToMainMenu == 1)
                return;
            std::string responseLetter = gResponse;
            if (test) {
                // Pre-increment keeps the log 1-based: the first test answer lands at index 1.
                auto n = static_cast<size_t>(++gTestAnswerCount);
                gTestGivenAnswers[n] = responseLetter;
                gTestCorrectAnswers[n] = correctLetter;
                gTestProblemTypes[n] = NumToStr(problemType);
                // A test takes one answer per call with no feedback window; the caller calls again
                // for each problem.
                return;
            }
            if (gRetryingProblem == 0) {
                ++gProblemsAttempted;
                if (responseLetter == correctLetter)
                    ++gProblemsCorrect;
            }
            command = WaitForOption();
            // Option 3 waits for Proceed under the explanation, then for another option; a
            // main-menu request still leaves at once.
            while (command == 3) { // the explanation, then the options without 1 and 3
                gResponse = "0";
                platform::interaction().waitUntil([] { return gResponse != "0"; });
                if (gReturnToMainMenu == 1)
                    return;
                command = WaitForOption();
            }
        }
        // Any other option, such as 2, falls to the outer loop and presents a new problem with the
        // next queued letter.
        if (command == 4)
            return;
        if (command == 5) {
            gReturnToMainMenu = 1;
            return;
        }
    }
}

void Install()
{
    correctLetters.clear();
    calls.clear();
    problemsShown = 0;
    for (int type = 1; type <= kProblemTypeCount; ++type)
        SetTestGenerator(type, &DoProblem);
}

void Uninstall()
{
    for (int type = 1; type <= kProblemTypeCount; ++type)
        SetTestGenerator(type, nullptr);
}

testing_support::ScriptedInteraction::Step ClickAnswer(const std::string& letter)
{
    return [letter](QWidget*) { gResponse = letter; };
}

testing_support::ScriptedInteraction::Step ReturnToMainMenu()
{
    return [](QWidget*) {
        // The flag goes first because the response ends the wait, and DoProblem checks the flag
        // right after.
        gReturnToMainMenu = 1;
        gResponse = "1";
    };
}

testing_support::ScriptedInteraction::Step ChooseOption(int nextAction)
{
    return [nextAction](QWidget*) {
        gNextAction = nextAction;
        gRetryingProblem = nextAction == 1 ? 1 : 0;
        gOptionChosen = true;
    };
}

testing_support::ScriptedInteraction::Step Proceed()
{
    return [](QWidget*) { gResponse = "1"; };
}

} // namespace scripted_generator

void RoadsTest::SetUp()
{
    SeamsTest::SetUp();
    LoadPackageData();
    gDataPath = (programFolder() + "/").toStdString();
    gRecordMode = 2;
    progressRecordRetry() = {2, 0};
    scripted_generator::Install();
    // The generators are installed before the main menu is built, so every road it opens reaches
    // DoProblem.
    mainMenu = std::make_unique<frmMainMenu>();
    SetMainMenuWindow(mainMenu.get());
    mainMenu->show();
}

void RoadsTest::TearDown()
{
    scripted_generator::Uninstall();
    delete PracticeMenuWindow();
    delete TestHostWindow();
    SetMainMenuWindow(nullptr);
    mainMenu.reset();
    progressRecordRetry() = {};
    SeamsTest::TearDown();
}
