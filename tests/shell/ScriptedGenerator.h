#pragma once

// A small generator for the roads' tests. It keeps the generator protocol: it reads
// gProblemType and gTestMode on entry, sets gChoiceCount and gAnswerMode, waits for the answer
// through the interaction seam, leaves at once on a main-menu request, tallies practice
// answers as the practice feedback does (not while retrying), takes the next action from the
// feedback window's options and, in a test, records one answer in the test log and returns.

#include "shell/MainMenu.h"
#include "support/Seams.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace scripted_generator {

// What the shell had set when a call began.
struct Call {
    int problemType;
    int testMode;
    int testProblemNumber;
    int retrying;
    int attempted;
    int correct;
    int choiceCount;
};

// The right letter of each problem the generator presents, in turn; "B" once they run out.
inline std::deque<std::string> correctLetters;
inline std::vector<Call> calls;
inline int problemsShown = 0;

void DoProblem();

// Puts DoProblem in place of every type's generator (and takes it out again).
void Install();
void Uninstall();

// The student's steps, for ScriptedInteraction::then.
testing_support::ScriptedInteraction::Step ClickAnswer(const std::string& letter);
// The problem window's File > "Return to Main Menu".
testing_support::ScriptedInteraction::Step ReturnToMainMenu();
// One of the feedback window's options (1 try again ... 5 main menu).
testing_support::ScriptedInteraction::Step ChooseOption(int nextAction);
// "Click to Proceed" under an explanation.
testing_support::ScriptedInteraction::Step Proceed();

} // namespace scripted_generator

// The roads from the main menu with the scripted generator serving every type: a main menu,
// the catalogue, a data folder, and a quick retry of the record file.
class RoadsTest : public testing_support::SeamsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<frmMainMenu> mainMenu;
};
