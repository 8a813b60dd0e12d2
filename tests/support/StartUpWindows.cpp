/*
 * A single step object handles the whole start-up. For each modal window it records the name, acts
 * according to that name, and puts itself back at the front of the queue until the login window
 * has been handled. The script is held by a shared_ptr, so every re-queued copy uses the same
 * callbacks and seen list.
 */
#include "support/StartUpWindows.h"

#include <QAbstractButton>
#include <QDialog>
#include <memory>

namespace testing_support {
namespace {

void clickButton(QDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    // A missing button throws, instead of leaving the modal window without a result.
    if (!button)
        throw UnscriptedWait(dialog.objectName().toStdString() + " has no button " + name);
    button->click();
}

struct StartUpStep {
    ScriptedInteraction* student;
    std::shared_ptr<StartUpScript> script;

    void operator()(QWidget* modal) const
    {
        auto* dialog = qobject_cast<QDialog*>(modal);
        // A null or non-dialog widget means a wait, not a window, and the start-up script does not
        // handle waits.
        if (!dialog)
            throw UnscriptedWait("a wait for the student during start-up");
        const QString name = dialog->objectName();
        if (script->seen)
            script->seen->push_back(name);
        if (name == QLatin1String("frmLogin") || name == QLatin1String("frmNetworkLogin")) {
            if (script->login)
                script->login(*dialog);
            else
                clickButton(*dialog, "cmdSkip");
            // Returns without re-queuing, because the login window is the last start-up window;
            // any later steps come from the test.
            return;
        }
        if (name == QLatin1String("frmStudents")) {
            if (script->roster)
                script->roster(*dialog);
            // The roster callback may close the window itself, so cmdMenu is clicked only while
            // the window is still open.
            if (dialog->isVisible())
                clickButton(*dialog, "cmdMenu");
        } else if (name == QLatin1String("frmLogo") || name == QLatin1String("frmWelcome")) {
            dialog->accept();
        } else {
            throw UnscriptedWait("unexpected window at start-up: " + name.toStdString());
        }
        // push_front places this handler ahead of any steps the test queued for after start-up.
        student->steps.push_front(*this); // the next start-up window
    }
};

} // namespace

void ScriptStartUp(ScriptedInteraction& student, StartUpScript script)
{
    student.then(StartUpStep{&student, std::make_shared<StartUpScript>(std::move(script))});
}

} // namespace testing_support
