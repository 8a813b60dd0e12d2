#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QWidget;
namespace platform {
class WrapButton;
}

// The first window of the program. Its load handler performs the whole start-up; it leads to
// practice, tests, the information windows, the session records and the student records, and
// it ends the run.
class frmMainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainMenu(QWidget* parent = nullptr);

    // The start-up, in its fixed order (once, before the window is first shown).
    void Form_Load();
    // Every activation; the screen check runs on the first one only.
    void Form_Activate();

    void cmdPractice_Click();
    void cmdTest_Click();
    void mnuFileExit_Click();
    void mnuRecordsSessionClear_Click();

    QLabel* Label1[3] = {};
    QLabel* lblProgramMenu = nullptr;
    QWidget* Picture1 = nullptr;
    platform::WrapButton* cmdPractice = nullptr;
    platform::WrapButton* cmdTest = nullptr;
    platform::WrapButton* cmdExit = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuRecordsStudents = nullptr;
    QAction* mnuRecordsRecords = nullptr;
    QAction* mnuRecordsSessionSee = nullptr;
    QAction* mnuRecordsSessionClear = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpTechSupport = nullptr;
    QAction* mnuHelpAbout = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildMenus();
};

// Registers the one main menu of the run (created by the program's start). The other windows
// show and hide it through shell/Windows.h.
void SetMainMenuWindow(frmMainMenu* window);

