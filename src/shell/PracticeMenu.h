#pragma once

#include "platform/NoCloseDialog.h"
#include "shell/ProblemTypes.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
namespace platform {
class WrapButton;
}

// The practice menu: the student ticks one of the problem types and starts a practice session
// of it. Created on first use and only hidden afterwards, so the ticked type survives a return
// to the main menu.
class frmPracticeMenu : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmPracticeMenu(QWidget* parent = nullptr);

    void Form_Load();
    // Keeps exactly one box ticked once a type has been chosen.
    void chkProblem_Click(int index);
    // Runs one practice session of the ticked type.
    void cmdDoProblem_Click();
    void cmdMainMenu_Click();
    void ReturnToMainMenu();

    std::int16_t SelectedType = -1;   // the ticked type 1 to kProblemTypeCount; -1 = none
    std::int16_t ClickInProgress = 0; // -1 while the handler changes boxes itself

    QLabel* Label1 = nullptr;
    QFrame* picDesc = nullptr;
    QLabel* lblDesc = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QCheckBox*, kProblemTypeCount + 1> chkProblem{}; // index = problem type; 0 unused
    platform::WrapButton* cmdDoProblem = nullptr;
    platform::WrapButton* cmdMainMenu = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
};

// The practice menu of the run; nullptr before "Practice Mode" is first chosen.
frmPracticeMenu* PracticeMenuWindow();
