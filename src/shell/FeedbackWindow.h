#pragma once

#include "display/ProblemWindowModel.h"
#include "platform/NoCloseDialog.h"

#include <array>

class QLabel;
class QPushButton;

// The feedback window after a practice answer and after an explanation: the verdict with its
// picture, and five options whose choice comes back in gNextAction. The student leaves it only
// through an option (no close box, Esc and Alt+F4 do nothing).
class frmCorrect : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmCorrect(QWidget* parent = nullptr);

    void Form_Load();
    // Shows the state the practice feedback set up.
    void showFeedback(const display::FeedbackState& state);
    void cmdOption_Click(int index);

    QLabel* picResult = nullptr;
    QLabel* picCorrect = nullptr;
    QLabel* picIncorrect = nullptr;
    QLabel* lblInfo1 = nullptr;
    QLabel* lblInfo2 = nullptr;
    QLabel* lblInfo3 = nullptr;
    std::array<QPushButton*, 5> cmdOption{}; // 0-4

protected:
    void paintEvent(QPaintEvent* event) override;
};
