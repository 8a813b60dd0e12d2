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

void ShowStudentRoster() { NotAvailable("Manage Student Names"); }
void ShowRecordsWindow() { NotAvailable("Manage Student Records"); }

// Until the login windows exist, start-up goes on as if the student skipped the login.
void ShowLoginWindow() {}
