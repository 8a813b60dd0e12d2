#pragma once

#include "recordfiles/RecordFile.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;

// The record list window: one row per progress record under column labels, re-sorted by name,
// percent, date or lesson, increasing or decreasing. The records window fills it (ShowRecordList)
// before it shows it modally; "Done", Esc or the close box unload it.
class frmDisplay : public QDialog {
    Q_OBJECT
public:
    explicit frmDisplay(QWidget* parent = nullptr);

    // Centres the window and marks the options of the sort in force (gSortField,
    // gSortDirection), so that the marks always tell the order the rows are in.
    void Form_Load();

    // Builds the list of one student (1-99), of all (-1) or of the previous selection (-99),
    // sorts it and shows its rows. "No records found." leaves the rows alone. A one-student list
    // switches a Name sort to Date (as a click would) and disables Name.
    void ShowRecordList(std::int16_t student);
    // The list of a student (1-99) chosen from a list, as ShowRecordList shows it, but built
    // only while the roster still names the student shown (its whole name field) under the
    // number, and held so meanwhile (WhileStudentIsNamed). When it does not (changedMeanwhile),
    // or cannot be held or read, nothing is built or shown and the result says why; otherwise
    // the result is ok, whatever the list then found.
    records::FileResult ShowChosenStudentsRecords(std::int16_t student,
                                                  const std::string& nameField);

    void optSort_Click(std::int16_t Index);
    void optSortDir_Click(std::int16_t Index);
    void cmdOK_Click();

    QLabel* lblName = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTopic = nullptr;
    QLabel* lblAttempted = nullptr;
    QLabel* lblCorrect = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* lblGrade = nullptr;
    QLabel* lblMinutes = nullptr;
    // One row per record; the rows are formatted as the list shows them (RecordRows).
    QListView* lstRecords = nullptr;
    QGroupBox* fraSort = nullptr;
    QGroupBox* fraSortDir = nullptr;
    QRadioButton* optSort[5] = {};    // indexes 1-4: Name, Percent, Date, Lesson
    QRadioButton* optSortDir[3] = {}; // indexes 1-2: Increasing, Decreasing
    QPushButton* cmdOK = nullptr;

private:
    // Shows the list BuildRecordList built (its result: built) for the selection (1-99 or -1).
    void showBuiltList(std::int16_t selection, const records::FileResult& built);
};
