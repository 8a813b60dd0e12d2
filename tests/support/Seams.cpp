/*
 * Implements the scripted seams. Queued confirmations, inputs and steps are used from the front,
 * and an empty queue throws UnscriptedWait, so a test fails instead of blocking. SeamsTest
 * installs every seam and a temporary program folder, then resets all program globals; TearDown
 * removes the seams again.
 */
#include "support/Seams.h"

#include "display/AnswerBoxes.h"
#include "display/DisplayState.h"
#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "platform/Environment.h"
#include "recordfiles/RecordFile.h"
#include "records/LessonNames.h"
#include "records/LoginWindow.h"
#include "records/NetworkLists.h"
#include "records/PasswordWindow.h"
#include "records/RecordList.h"
#include "records/StudentRoster.h"
#include "session/SessionState.h"
#include "shell/Catalogue.h"

#include <QDialog>
#include <QDir>

namespace testing_support {

void ScriptedInteraction::message(const QString& text, const QString& title,
                                  platform::MessageIcon)
{
    // Messages need no answer, so they are only recorded.
    messages.push_back({text, title});
}

platform::Confirmation ScriptedInteraction::confirm(const QString& text, const QString& title)
{
    // The question is recorded before the queue is checked, so an unscripted question still
    // appears in confirmsAsked.
    confirmsAsked.push_back({text, title});
    if (confirmations.empty())
        throw UnscriptedWait("unscripted confirmation: " + text.toStdString());
    platform::Confirmation answer = confirmations.front();
    confirmations.pop_front();
    return answer;
}

bool ScriptedInteraction::okCancel(const QString& text, const QString& title)
{
    // This uses up one scripted confirmation, exactly as confirm does.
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
    // The step is taken off the queue before it runs, so a step can queue further steps for later
    // windows or waits.
    Step step = std::move(steps.front());
    steps.pop_front();
    dialog.setModal(true);
    dialog.show();
    step(&dialog);
    // The result is read after the step has clicked or accepted. The dialog is then hidden, not
    // deleted.
    int result = dialog.result();
    dialog.hide();
    return result;
}

void ScriptedInteraction::waitUntil(const std::function<bool()>& done)
{
    // done is checked before each step, so no step is used when it already holds; each step that
    // runs is followed by another check.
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
    // draws counts every call, scripted values included, so call number maxDraws + 1 throws.
    if (++draws > maxDraws)
        throw std::runtime_error("too many random draws: a draw loop does not end");
    if (!values.empty()) {
        float value = values.front();
        values.pop_front();
        return value;
    }
    // Keeps the engine's top 24 bits and scales them by 2^-24, giving a value in [0, 1): an output
    // of 0xFFFFFFFF gives 16777215/16777216.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void SeamsTest::SetUp()
{
    // If the temporary folder could not be made, ASSERT returns from SetUp before any seam is
    // installed.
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
    // mkpath also succeeds when the folder already exists.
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
    // Restores the real program folder, which also undoes nestProgramFolder.
    platform::useRealProgramFolder();
}

void ResetProgramState()
{
    // Each header that holds globals sets its own back.
    session::ResetSessionState();
    display::ResetDisplayState();
    display::ResetExplanationWindowState();
    display::ResetAnswerBoxState();
    display::ResetHelperState();
    shell::ResetCatalogueState();
    records::ResetRecordListState();
    records::ResetStudentRosterState();
    records::ResetLoginWindowState();
    records::ResetNetworkListsState();
    records::ResetLessonNamesState();
    records::ResetRecordFileState();
    // The password window's count of wrong tries, kept in its class.
    frmPassword::AttemptCount = 0;
}

} // namespace testing_support
