#pragma once

#include "platform/NoCloseDialog.h"

#include <QTimer>
#include <string>

// The test host: an empty full-size window whose one-shot timer shows the test menu and, when
// the student asks for a test, runs it: one problem window per drawn type, the results, the
// test's progress record, then back to the main menu.
class frmTestMenu : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmTestMenu(QWidget* parent = nullptr);

    void Form_Load();
    // The one-shot start, 250 milliseconds after the host has loaded.
    void Timer1_Timer();
    // The test driver.
    void RunTest();
    // Draws the test's distinct problem types into TestList.
    void BuildTestList();

    // The test's problem types in order, two digits each ("07" for type 7).
    std::string TestList;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
};

// The test host while it exists.
frmTestMenu* TestHostWindow();

// Two digits of a problem type: the last two characters of type + 100 ("07", "14").
std::string TwoDigitType(int type);
