#pragma once

#include "platform/NoCloseDialog.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// The roster window of the single-computer set-up ("Managing Student Names"): add a student,
// rename one, delete one with the student's progress records, or erase every student with every
// progress record. Progress records always go before the roster records they belong to.
class frmStudents : public platform::NoCloseDialog {
    Q_OBJECT
public:
    explicit frmStudents(QWidget* parent = nullptr);

    void Form_Load();
    void UpdateStudentList();
    // One flag per button, in index order: 0 disables, 1 enables, any other value leaves it.
    void SetStudentButtons(std::int16_t add, std::int16_t edit, std::int16_t remove,
                           std::int16_t eraseAll);
    void lstStudents_Click();
    // 1 add, 2 edit, 3 delete, 4 erase all.
    void cmdStudent_Click(std::int16_t Index);
    void cmdMenu_Click();

    void AddStudent();
    void EditStudent();
    void DeleteStudent();
    void EraseAllStudents();

    // The entries as listed (each a roster list entry), and the selected one ("" when none).
    const std::vector<std::string>& entries() const { return entries_; }
    std::string selectedEntry() const;

    QLabel* Label1[2] = {};
    QListWidget* lstStudents = nullptr;
    QPushButton* cmdStudent[5] = {}; // indexes 1-4
    QPushButton* cmdMenu = nullptr;

private:
    void clearSelection();
    // The list when it has students, else "Add a Student": never a button that erases.
    void focusListOrAdd();

    std::vector<std::string> entries_;
};

// ShowStudentRoster (shell/Windows.h) shows it modally: Records > Manage Student Names, and the
// first run of the single-computer login.
