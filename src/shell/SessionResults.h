#pragma once

#include "platform/NoCloseDialog.h"

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// The rows of the session results list, one per progress record of the run: description
// (32 characters), then attempted, correct and percent correct in 3-character fields, left-
// justified, with two and three blanks between (49 characters in all). No records give the one
// row "There are no records".
std::vector<std::string> SessionResultRows(const std::vector<std::string>& records);
std::string SessionResultRow(const std::string& record);

// The session results window: the progress records made since the program started.
class frmSessionResults : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmSessionResults(QWidget* parent = nullptr);

    void Form_Load();
    // Rebuilds the list from the session list.
    void Form_Activate();
    void cmdMainMenu_Click();

    QLabel* Label2 = nullptr;
    QLabel* Label1[5] = {};
    QListWidget* lstSessionResults = nullptr;
    QPushButton* cmdMainMenu = nullptr;
};
