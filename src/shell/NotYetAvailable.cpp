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

void ShowPracticeMenu() { NotAvailable("Practice Mode"); }
void ShowTestHost() { NotAvailable("Test Mode"); }
void ShowRecordsWindow() { NotAvailable("Manage Student Records"); }
void ShowSessionResults() { NotAvailable("See Session Records"); }
void ShowHelp() { NotAvailable("Program Overview"); }
void ShowTechSupport() { NotAvailable("Technical Support"); }
void ShowAbout() { NotAvailable("About"); }
void ShowDpiAlert() { NotAvailable("Screen Resolution"); }
void ShowPictureViewer() { NotAvailable("Picture Viewer"); }

// Until these windows exist, start-up goes on without them.
void ShowLogoWindow() {}
void ShowWelcomeWindow() {}
