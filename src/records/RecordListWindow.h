#pragma once

#include "recordfiles/RecordFile.h"

#include <QDialog>

#include <cstdint>
#include <optional>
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
    // only while the roster still lists the student shown (its whole name field) under the
    // number, and held so meanwhile (WhileStudentIsNamed), with the names of that very reading.
    // When it does not (changedMeanwhile), or the roster or the records cannot be held or read,
    // nothing is shown and the result says why, for the caller to report; otherwise the result
    // is ok, whatever the list then found. The window keeps to that student: each sort asked for
    // reads her records under the same check.
    records::FileResult ShowChosenStudentsRecords(std::int16_t student,
                                                  const std::string& nameField);
    // Set when a sort asked for in the list of a chosen student found the roster no longer
    // listing her, or could not hold or read it or the records (the result): the window then
    // showed none of the number's records and closed itself.
    const std::optional<records::FileResult>& sortRefused() const { return sortRefused_; }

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
    // A student chosen from a list: her number and the whole name field shown.
    struct Chosen {
        std::int16_t number;
        std::string nameField;
    };

    // The sort field the list of the selection (1-99 or -1) is built by: a one-student list
    // comes in date order where Name is the sort, so it is built by Date at once, as the click
    // on Date that it amounts to would build it again.
    std::int16_t sortFieldFor(std::int16_t selection) const;
    // The chosen student's list, built under the check (ShowChosenStudentsRecords).
    records::FileResult showChosenList();
    // Shows the list BuildRecordList built (its result: built) for the selection (1-99 or -1)
    // by the sort field sortFieldFor gave; the field goes back to before when nothing is shown.
    void showBuiltList(std::int16_t selection, const records::FileResult& built,
                       std::int16_t before);
    // The list again with the sort setting (gSortField or gSortDirection) set to value.
    void showSortedBy(std::int16_t& setting, std::int16_t value);

    std::optional<Chosen> chosen_;
    std::optional<records::FileResult> sortRefused_;
};
