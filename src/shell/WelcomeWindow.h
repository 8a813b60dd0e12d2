#pragma once

#include "platform/NoCloseDialog.h"

#include <string>

class QLabel;
class QPushButton;
class QWidget;

// "Welcome": shown by the single-computer login while the student file is empty.
class frmWelcome : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmWelcome(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();

    QLabel* Label1 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdOK = nullptr;

    static std::string Greeting();
    // Five paragraphs with an empty line between each two (two carriage returns).
    static std::string Instructions();
};
