#pragma once

#include "platform/NoCloseDialog.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The logo window: no title bar, shown first by the login windows, left through "Click to
// Continue". The main menu's start-up writes its three texts.
class frmLogo : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmLogo(QWidget* parent = nullptr);

    void Form_Load();
    void Command1_Click();

    QGroupBox* Frame1 = nullptr;
    QLabel* lblProgramName = nullptr;
    QLabel* Label2[1] = {};
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

// The logo window of the run, created (hidden, loaded) on first use; `owner` becomes its parent
// when it is created. ShowLogoWindow() shows it and unloads it.
frmLogo& LogoWindow(QWidget* owner = nullptr);
