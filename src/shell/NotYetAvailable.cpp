#include "shell/Windows.h"

#include "platform/Interaction.h"

// Entry points of the windows that are not part of the program yet.

namespace {
void NotAvailable(const char* title)
{
    platform::showMessage(QStringLiteral("This part of the program is not available yet."),
                          QString::fromLatin1(title), platform::MessageIcon::Information);
}
} // namespace

void ShowRecordsWindow() { NotAvailable("Manage Student Records"); }

// Until the problem window exists, generators run without it: a practice session or a test
// problem opens and closes nothing.
void ShowProblemWindow() {}
void CloseProblemWindow() {}
