#pragma once

#include "platform/NoCloseDialog.h"

class QLabel;
class QPushButton;

// "Technical Support": where to find help, with the support web address and telephone number
// of the installed set-up.
class frmTechSupport : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmTechSupport(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();

    QLabel* Label1[4] = {};
    QPushButton* cmdOK = nullptr;
};
