#include "support/Seams.h"

#include "display/Helpers.h"
#include "platform/Environment.h"
#include "records/LessonNames.h"
#include "records/LoginWindow.h"
#include "records/NetworkLists.h"
#include "records/PasswordWindow.h"
#include "records/RecordList.h"
#include "records/StudentRoster.h"
#include "shell/Catalogue.h"
#include "session/SessionState.h"

#include <QDialog>
#include <QDir>

namespace testing_support {

void ScriptedInteraction::message(const QString& text, const QString& title,
                                  platform::MessageIcon)
{
    messages.push_back({text, title});
}

platform::Confirmation ScriptedInteraction::confirm(const QString& text, const QString& title)
{
    confirmsAsked.push_back({text, title});
    if (confirmations.empty())
        throw UnscriptedWait("unscripted confirmation: " + text.toStdString());
    platform::Confirmation answer = confirmations.front();
    confirmations.pop_front();
    return answer;
}

bool ScriptedInteraction::okCancel(const QString& text, const QString& title)
{
    return confirm(text, title) == platform::Confirmation::Yes;
}

std::optional<QString> ScriptedInteraction::input(const QString& prompt, const QString&,
                                                  const QString&)
{
    if (inputs.empty())
        throw UnscriptedWait("unscripted input box: " + prompt.toStdString());
    std::optional<QString> answer = inputs.front();
    inputs.pop_front();
    return answer;
}

int ScriptedInteraction::runModal(QDialog& dialog)
{
    if (steps.empty())
        throw UnscriptedWait("unscripted modal window: " + dialog.objectName().toStdString());
    Step step = std::move(steps.front());
    steps.pop_front();
    dialog.setModal(true);
    dialog.show();
    step(&dialog);
    int result = dialog.result();
    dialog.hide();
    return result;
}

void ScriptedInteraction::waitUntil(const std::function<bool()>& done)
{
    while (!done()) {
        if (steps.empty())
            throw UnscriptedWait("unscripted wait");
        Step step = std::move(steps.front());
        steps.pop_front();
        step(nullptr);
    }
}

float ScriptedRandom::next()
{
    if (++draws > maxDraws)
        throw std::runtime_error("too many random draws: a draw loop does not end");
    if (!values.empty()) {
        float value = values.front();
        values.pop_front();
        return value;
    }
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void SeamsTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    platform::setInteraction(&student);
    platform::setRandomSource(&random);
    platform::setClock(&clock);
    platform::setScreenInfo(&screen);
    platform::setProgramExit(&exit);
    platform::setProgramFolder(folder.path());
    ResetProgramState();
}

QString SeamsTest::nestProgramFolder()
{
    const QString nested = folder.filePath(QStringLiteral("program"));
    EXPECT_TRUE(QDir().mkpath(nested));
    platform::setProgramFolder(nested);
    return nested;
}

void SeamsTest::TearDown()
{
    platform::setInteraction(nullptr);
    platform::setRandomSource(nullptr);
    platform::setClock(nullptr);
    platform::setScreenInfo(nullptr);
    platform::setProgramExit(nullptr);
    platform::useRealProgramFolder();
}

void ResetProgramState()
{
    gProblemType = 0;
    gStartTime = 0;
    gChoiceCount = 0;
    gResponse.clear();
    gAnswerMode = 0;
    gNextAction = 0;
    gReturnToMainMenu = 0;
    gRetryingProblem = 0;
    gProblemsAttempted = 0;
    gProblemsCorrect = 0;
    gTestMode = 0;
    gSeed = 0;
    gSessionRecords.clear();
    gTestKind = 0;
    gTestLength = 0;
    gAreaProblemCount.fill(0);
    gTestProblemCount = 0;
    gTestProblemNumber = 0;
    gTestAnswerCount = 0;
    gTestGivenAnswers.fill({});
    gTestCorrectAnswers.fill({});
    gTestProblemTypes.fill({});
    gShowResultsAgain = 0;
    gTestAttempted = 0;
    gTestCorrect = 0;
    gDataPath.clear();
    gScreenCols = 0;
    gScreenDpi = 0;
    gMainMenuActivated = 0;
    gRecordMode = 0;
    gClassName.clear();
    gStudentName.clear();
    gClassNumber = 0;
    gStudentNumber = 0;
    gRandomPicks.fill(0);
    gLineBuffer.fill({});
    gWindowsVersion.clear();
    gScrambleAmount = 40;
    gTypeNames.fill({});
    gProblemTypeCount = 0;
    gAreaTypeCount.fill(0);
    for (auto& row : gAreaTypes)
        row.fill(0);
    gStudentList.clear();
    gClassList.clear();
    gPassword.clear();
    frmPassword::AttemptCount = 0;
    gStudentRecord.clear();
    gProgressRecord.clear();
    gRecordLines.clear();
    gRecordKeys.clear();
    gRecordCount = 0;
    gSortField = 1;
    gSortDirection = 1;
    gPreviousRecordSelection = 0;
    for (auto& row : gPracticeLessonNames)
        row.fill({});
    for (auto& row : gCourseLessonNames)
        for (auto& chapter : row)
            chapter.fill({});
}

} // namespace testing_support
