#pragma once

#include "platform/NoCloseDialog.h"

#include <QString>

class QLabel;
class QPushButton;
class QTabWidget;

// "Program Overview": three tab pages of help texts, left through "Close".
class frmHelp : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();

    QTabWidget* sstabHelp = nullptr;
    QLabel* lblOverview[4] = {};
    QLabel* lblMenu[3] = {};
    QLabel* lblTest[4] = {}; // indexes 1-3
    QPushButton* cmdOK = nullptr;

    // The Overview texts that are composed at load.
    static QString OverviewWelcome();
    static QString OverviewPurpose();
    static QString OverviewRange();
};
