#pragma once

#include "recordfiles/RecordFile.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class frmDisplay;
class QLabel;
class QListWidget;
class QPushButton;

// The records window of the single-computer set-up ("Managing Student Records"): for all
// students or the selected one, display the progress records (in the record list window), print
// them, or erase them. Records > Manage Student Records shows it modally.
class frmRecords : public QDialog {
    Q_OBJECT
public:
    explicit frmRecords(QWidget* parent = nullptr);

    void Form_Load();
    void UpdateStudentList();
    // One flag per button, cmdAll 1-3 then cmdSelected 1-3: 0 disables, 1 enables, any other
    // value leaves the button as it is.
    void SetRecordButtons(std::int16_t all1, std::int16_t all2, std::int16_t all3,
                          std::int16_t selected1, std::int16_t selected2, std::int16_t selected3);
    void lstStudents_Click();
    // 1 display, 2 print, 3 erase.
    void cmdAll_Click(std::int16_t Index);
    void cmdSelected_Click(std::int16_t Index);
    void cmdMenu_Click();

    void DisplayAll();
    void DisplayRecords();
    void PrintAll();
    void PrintRecords();
    void EraseAll();
    void EraseRecords();

    // The entries as listed (roster list entries), and the selected one ("" when none).
    const std::vector<std::string>& entries() const { return entries_; }
    std::string selectedEntry() const;

    QLabel* Label1 = nullptr;
    QListWidget* lstStudents = nullptr;
    QPushButton* cmdAll[4] = {};      // indexes 1-3
    QPushButton* cmdSelected[4] = {}; // indexes 1-3
    QPushButton* cmdMenu = nullptr;

private:
    // The students as the roster holds them, with nothing chosen, and the buttons to match: as
    // the window opens, and after a refusal shows the roster afresh.
    void showRosterAfresh();
    void focusList();
    // Shows the record list window, filled, modally with the caption for the name.
    void showRecordList(frmDisplay& window, const std::string& name);
    // What an action for the student chosen says when it did not happen: what was not done
    // after a change of the roster (notDone), and the failures of the roster and of the records.
    struct NotDoneTexts {
        QString notDone;
        QString rosterFailed;
        QString recordsFailed;
    };
    // Whether an action for the student chosen did not happen, and says why: when the roster no
    // longer lists the student shown (changedMeanwhile), it is shown afresh with its buttons
    // and the message says what was not done; a failure is worded by the file that failed. The
    // focus is then on the list, where the user chooses next.
    bool refusedForChosen(const records::FileResult& result, const NotDoneTexts& texts);

    std::vector<std::string> entries_;
};

// ShowRecordsWindow (shell/Windows.h) shows it modally.
