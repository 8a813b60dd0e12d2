#pragma once

// The windows the main menu and the practice and test roads open, each defined in its own
// window file. The windows reach one another only through these entry points, never through
// each other's headers.

class QString;
class QWidget;

// The main menu of the run (MainMenu.cpp): shown again (not modal) with its activation when the
// practice menu or a test gives the screen back, hidden while they have it.
void ShowMainMenu();
void HideMainMenu();

void ShowPracticeMenu();    // "Practice Mode": shows the practice menu, then hides the main menu
void ShowTestHost();        // "Test Mode": shows the test host, then hides the main menu
void ShowStudentRoster();   // Records > Manage Student Names, modal
void ShowRecordsWindow();   // Records > Manage Student Records, modal
void ShowSessionResults();  // Records > See Session Records, modal
void ShowHelp();            // Help > Program Overview, modal
void ShowTechSupport();     // Help > Technical Support, modal
void ShowAbout();           // Help > About, modal
void ShowDpiAlert();        // the screen-DPI advice, modal
void ShowPictureViewer();   // key 254 on the main menu, modal

// The logo window (modal; shown first by both login windows) and the welcome window (modal;
// shown by the single-computer login on an empty roster). The main menu's start-up writes the
// logo window's three texts, which loads it (hidden, owned by `owner`).
void LoadLogoWindow(QWidget* owner, const QString& programName, const QString& seriesLine,
                    const QString& releaseLabel);
void ShowLogoWindow();
void ShowWelcomeWindow();

// The login window of the installed set-up, modal; returns with the identity set or empty.
void ShowLoginWindow();

// The problem window frmPR, as the practice menu and the test driver use it: created and shown
// (not modal; its set-up runs on creation) before a practice session or a test problem, closed
// and destroyed when the generator returns.
void ShowProblemWindow();
void CloseProblemWindow();
