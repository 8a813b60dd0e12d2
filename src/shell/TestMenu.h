#pragma once

#include "platform/NoCloseDialog.h"

#include <QRadioButton>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
namespace platform {
class WrapButton;
}

// The test menu: a modal dialog in which the student chooses the kind of test (all problem-set
// areas or chosen areas) and the number of problems. A fresh window each time.
class frmTestMnu2 : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmTestMnu2(QWidget* parent = nullptr);

    void Form_Load();
    void optTest_Click();
    void UpdateAreaInputs();
    // Checks the typed numbers; closes the menu with gTestLength set when they make a test.
    void cmdStart_Click();
    void cmdMenu_Click();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> optTest{};     // 1 all areas, 2 chosen areas
    QGroupBox* Frame2 = nullptr;
    std::array<QLabel*, 5> lblProbSetDesc{};    // 1 all areas, 2-4 the three areas
    std::array<QLineEdit*, 5> txtNumProbs{};
    std::array<QLabel*, 5> lblNumProbsMax{};
    platform::WrapButton* cmdStart = nullptr;
    platform::WrapButton* cmdMenu = nullptr;

private:
    void buildControls();
};

// The number a typed entry begins with, read as the old program read numbers: blanks, tabs and
// line feeds are skipped wherever they stand ("1 2" is 12), a sign, a decimal point and an
// exponent are taken, and reading stops at the first other character; no number gives 0.
double TypedNumber(const QString& text);

// TypedNumber rounded to a whole number, halves to the even neighbour. A number beyond the
// 16-bit range comes back as kTypedCountOutOfRange, which no range check accepts.
inline constexpr int kTypedCountOutOfRange = 32768;
int TypedCount(const QString& text);

// An option button whose caption wraps at blanks within its width, as the designed option
// buttons do.
class WrapRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
