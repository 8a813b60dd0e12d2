#pragma once

// Scripts the modal windows that the start-up shows before the main menu: the logo window, and
// on a first run of the single-computer set-up the welcome and roster windows, then the login
// window of either set-up.

#include "support/Seams.h"

#include <QString>
#include <functional>
#include <vector>

class QDialog;

namespace testing_support {

struct StartUpScript {
    // What the student does in the login window (frmLogin or frmNetworkLogin); by default
    // "&Skip Login".
    std::function<void(QDialog&)> login;
    // What the student does in a first-run roster window before "Return to Menu", which the
    // script then clicks unless the window has closed.
    std::function<void(QDialog&)> roster;
    // When set, receives the object names of the windows in the order they appeared.
    std::vector<QString>* seen = nullptr;
};

// Queues one step that handles every start-up window until the login window has been handled.
// The logo and welcome windows are closed as their buttons would; any other window or a wait
// fails the test.
void ScriptStartUp(ScriptedInteraction& student, StartUpScript script = {});

} // namespace testing_support
