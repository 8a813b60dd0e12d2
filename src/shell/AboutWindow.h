#pragma once

#include "platform/NoCloseDialog.h"

class QLabel;
class QPushButton;

// "About Quillot Calvero": the series, the title and the release.
class frmAbout : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();

    QLabel* Label1[6] = {}; // indexes 0, 1, 2 and 5
    QPushButton* cmdOK = nullptr;
};
