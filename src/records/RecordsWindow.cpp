/*
 * Shows the roster's students in a list, with three buttons for all students and three for the
 * selected one that display, print or erase progress records. Form_Load must run before the window
 * is shown: it centres the window, fills the list with its buttons, loads the lesson names and
 * resets the shared sort globals. An action for the chosen student passes its number and whole
 * name field, so the file routines act only while the roster still names that student.
 * refusedForChosen turns a refusal into a fresh list, the focus on the list and a message. The
 * selected-student buttons start disabled and are enabled once a row is chosen.
 */
#include "records/RecordsWindow.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ListChoice.h"
#include "records/LessonNames.h"
#include "records/RecordList.h"
#include "records/RecordListWindow.h"
#include "records/RecordReport.h"
#include "records/SortedList.h"
#include "records/StudentRoster.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Client size in twips (1440 to the inch): 7680 x 7200 is 5 1/3 by 5 inches.
constexpr int kClientWidthTwips = 7680;
constexpr int kClientHeightTwips = 7200;

} // namespace

frmRecords::frmRecords(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecords"));
    setWindowTitle(QStringLiteral("Managing Student Records"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    shell::setClientSizeTwips(*this, kClientWidthTwips, kClientHeightTwips);

    const QFont font = platform::resolveFont("MS Sans Serif", 9.75, true);
    Label1 = shell::makeLabel(this, "Label1", QStringLiteral("Student List"), font, 480, 240, 6720,
                              330, Qt::AlignCenter);

    lstStudents = new platform::KeepsChoice<QListWidget>(this);
    lstStudents->setObjectName(QStringLiteral("lstStudents"));
    lstStudents->setFont(platform::resolveFont("Courier New", 12, true));
    platform::placeTwips(*lstStudents, 480, 600, 6720, 3240);
    // A selection change that leaves no row chosen does nothing, so it never disables buttons;
    // only showRosterAfresh turns the selected-student buttons off.
    connect(lstStudents, &QListWidget::itemSelectionChanged, this, [this] {
        if (SelectedRow(*lstStudents) >= 0)
            lstStudents_Click();
    });

    // Display, print, erase from top to bottom; all students on the left, the selected one on
    // the right.
    constexpr const char* kAllCaptions[4] = {"", "Display Records for All Students",
                                             "Print Records for All Students",
                                             "Erase Records for All Students"};
    constexpr const char* kSelectedCaptions[4] = {"", "Display Records for Selected Student",
                                                  "Print Records for Selected Student",
                                                  "Erase Records for Selected Student"};
    // Index starts at 1 to match cmdAll and cmdSelected, whose element 0 is unused; the tops step
    // by 720 twips (4080, 4800, 5520) for buttons 600 high, leaving 120 between rows. Each handler
    // captures its own index by value.
    for (std::int16_t index = 1; index <= 3; ++index) {
        const int top = 4080 + (index - 1) * 720;
        const std::string allName = "cmdAll_" + std::to_string(index);
        cmdAll[index] =
            shell::makeButton(this, allName.c_str(), QString::fromLatin1(kAllCaptions[index]), font,
                              480, top, 3240, 600, shell::Caption::Wraps);
        connect(cmdAll[index], &QPushButton::clicked, this, [this, index] { cmdAll_Click(index); });
        const std::string selectedName = "cmdSelected_" + std::to_string(index);
        cmdSelected[index] = shell::makeButton(this, selectedName.c_str(),
                                               QString::fromLatin1(kSelectedCaptions[index]), font,
                                               3960, top, 3240, 600, shell::Caption::Wraps);
        connect(cmdSelected[index], &QPushButton::clicked, this,
                [this, index] { cmdSelected_Click(index); });
    }
    // Centred: (7680 - 2520) / 2 = 2580 twips from the left.
    cmdMenu = shell::makeButton(this, "cmdMenu", QStringLiteral("Return to Menu"), font,
                                (kClientWidthTwips - 2520) / 2, 6360, 2520, 495);
    connect(cmdMenu, &QPushButton::clicked, this, &frmRecords::cmdMenu_Click);
}

void frmRecords::Form_Load()
{
    CenterForm(*this);
    showRosterAfresh();
    LoadLessonNames();
    // Both sort globals are set to 1 before any record list window opens from here; DisplayRecords
    // sets gSortField to 1 again for each display of a chosen student.
    gSortField = 1;
    gSortDirection = 1;
}

void frmRecords::UpdateStudentList()
{
    entries_ = SortedStudentListItems();
    ShowListEntries(*lstStudents, entries_);
}

void frmRecords::showRosterAfresh()
{
    UpdateStudentList();
    SetRecordButtons(1, 1, 1, 0, 0, 0);
}

void frmRecords::SetRecordButtons(std::int16_t all1, std::int16_t all2, std::int16_t all3,
                                  std::int16_t selected1, std::int16_t selected2,
                                  std::int16_t selected3)
{
    // Element 0 pads each array so its indexes match the button arrays' 1-3.
    const std::int16_t all[4] = {0, all1, all2, all3};
    const std::int16_t selected[4] = {0, selected1, selected2, selected3};
    for (int index = 1; index <= 3; ++index) {
        if (all[index] == 0 || all[index] == 1)
            cmdAll[index]->setEnabled(all[index] == 1);
        if (selected[index] == 0 || selected[index] == 1)
            cmdSelected[index]->setEnabled(selected[index] == 1);
    }
}

// Choosing any row enables all six buttons at once.
void frmRecords::lstStudents_Click() { SetRecordButtons(1, 1, 1, 1, 1, 1); }

void frmRecords::cmdAll_Click(std::int16_t Index)
{
    switch (Index) {
    case 1: DisplayAll(); break;
    case 2: PrintAll(); break;
    case 3: EraseAll(); break;
    default: break;
    }
    // Only an erase moves the focus here; display and print leave it where the closed window or
    // message returned it, unless a refusal moved it to the list.
    if (Index == 3)
        focusList();
}

void frmRecords::cmdSelected_Click(std::int16_t Index)
{
    switch (Index) {
    case 1: DisplayRecords(); break;
    case 2: PrintRecords(); break;
    case 3: EraseRecords(); break;
    default: break;
    }
    if (Index == 3)
        focusList();
}

// After an erase, whatever the answer, and after any refusal, the focus goes to the list: Enter
// never repeats an erase, nor leads to a button for all students.
void frmRecords::focusList() { lstStudents->setFocus(Qt::OtherFocusReason); }

void frmRecords::cmdMenu_Click() { accept(); }

std::string frmRecords::selectedEntry() const
{
    // The row is checked against entries_ too, so a list row without a matching entry gives "" and
    // every action for the chosen student returns doing nothing.
    int row = SelectedRow(*lstStudents);
    return row >= 0 && row < static_cast<int>(entries_.size()) ? entries_[static_cast<size_t>(row)]
                                                               : std::string();
}

void frmRecords::showRecordList(frmDisplay& window, const std::string& name)
{
    window.setWindowTitle(QStringLiteral("STUDENT RECORDS: ") + platform::toQString(name));
    platform::interaction().runModal(window);
}

// An ok result returns false at once, with nothing shown. Otherwise the caller gets true and
// stops: a roster change shows the list afresh and says what was not done, and any other failure
// is worded by its path, the students file giving rosterFailed and any other file recordsFailed.
bool frmRecords::refusedForChosen(const records::FileResult& result, const NotDoneTexts& texts)
{
    if (result.ok)
        return false;
    if (result.changedMeanwhile)
        showRosterAfresh();
    // Before the message, which gives the focus back to where it was: a button disabled by the
    // fresh list would have passed it to a button for all students.
    focusList();
    if (result.changedMeanwhile)
        platform::showMessage(RosterChangedText(texts.notDone));
    else
        records::ReportFailure(result, result.path == StudentsFilePath() ? texts.rosterFailed
                                                                         : texts.recordsFailed);
    return true;
}

// -1 selects every student's records, read with no roster check since no student is chosen; the
// window is local and lives only for the modal run.
void frmRecords::DisplayAll()
{
    frmDisplay window(this);
    window.Form_Load();
    window.ShowRecordList(-1);
    showRecordList(window, "All Students");
}

void frmRecords::DisplayRecords()
{
    const std::string entry = selectedEntry();
    if (entry.empty())
        return;
    gSortField = 1;
    frmDisplay window(this);
    window.Form_Load();
    // The records are read only while the number still names the student shown: not one another
    // computer gave it to meanwhile.
    const records::FileResult shown = window.ShowChosenStudentsRecords(
        static_cast<std::int16_t>(ListItemNumber(entry)), NameField(entry));
    // No window opens after a refusal, nor when the read left gRecordCount at 0.
    if (refusedForChosen(shown,
                         {QStringLiteral("No record was shown."),
                          QStringLiteral("The class roster could not be read, so no record was "
                                         "shown."),
                          QStringLiteral("The student records could not be read.")}) ||
        gRecordCount == 0)
        return;
    // The caption uses the trimmed name, while the roster check above used the whole name field.
    showRecordList(window, TrimmedName(entry));
    // A sort refused while the window was open is reported after it closes, through the same
    // routine, so the list is shown afresh on a roster change.
    if (window.sortRefused())
        refusedForChosen(*window.sortRefused(),
                         {QStringLiteral("The records were not sorted, and their window was "
                                         "closed."),
                          QStringLiteral("The class roster could not be read, so the records "
                                         "were not sorted, and their window was closed."),
                          QStringLiteral("The student records could not be read, so they were "
                                         "not sorted, and their window was closed.")});
}

// PrintRecordReport reports its own troubles, so nothing is checked here.
void frmRecords::PrintAll() { PrintRecordReport(-1); }

void frmRecords::PrintRecords()
{
    const std::string entry = selectedEntry();
    if (entry.empty())
        return;
    const records::FileResult printed = PrintChosenStudentsReport(
        static_cast<std::int16_t>(ListItemNumber(entry)), NameField(entry));
    // The returned flag is not needed: nothing follows the print either way.
    refusedForChosen(printed,
                     {QStringLiteral("Nothing was printed."),
                      QStringLiteral("The class roster could not be read, so nothing was "
                                     "printed."),
                      QStringLiteral("The student records could not be read, so nothing was "
                                     "printed.")});
}

void frmRecords::EraseAll()
{
    if (platform::askBeforeDeleting(
            QStringLiteral("Are you sure you want to erase the records for ALL students?")) !=
        platform::Confirmation::Yes)
        return;
    // Number 0 with mode 2 erases every student's records, mode 1 one student's; no roster hold is
    // taken, since no name is at stake.
    records::FileResult erased = DeleteRecords(0, 2);
    records::ReportFailure(erased, QStringLiteral("The records could not be erased."));
}

void frmRecords::EraseRecords()
{
    const std::string entry = selectedEntry();
    if (entry.empty())
        return;
    if (platform::askBeforeDeleting(
            QStringLiteral("Are you sure you want to erase this student's records?\n\n") +
            platform::toQString(TrimmedName(entry))) != platform::Confirmation::Yes)
        return;
    // The roster is held while the records go, so that the number still names the student whose
    // name was shown and asked about: not one another computer gave it to meanwhile. (The
    // roster has no classes: the class number is not looked at.) Where it gives the number to
    // another student too, the number's records are hers as much, and none goes.
    const auto number = static_cast<std::int16_t>(ListItemNumber(entry));
    // Filled inside the callback while the roster is held; it stays empty when only this student
    // has the number, and only then does DeleteRecords run.
    std::string sharedWith;
    const records::FileResult erased = WhileStudentIsNamed(
        0, number, NameField(entry),
        [&](const std::vector<std::string>& roster) {
            sharedWith = NumberSharedWith(roster, number, NameField(entry));
            return sharedWith.empty() ? DeleteRecords(number, 1) : records::FileResult{};
        },
        records::gLockPatience);
    // Returns after a refusal, or when sharedWith is empty, which means the records were erased;
    // only the shared-number case goes on to the message naming the other student.
    if (refusedForChosen(erased,
                         {QStringLiteral("No record was erased."),
                          QStringLiteral("The class roster could not be read, so no record was "
                                         "erased."),
                          QStringLiteral("The student's records could not be erased.")}) ||
        sharedWith.empty())
        return;
    platform::showMessage(QStringLiteral("No record was erased.\n\n") +
                          NumberSharedText(number, TrimmedName(entry), TrimmedName(sharedWith)));
}

void ShowRecordsWindow()
{
    // The active window becomes the parent, and Form_Load fills the window before it runs modally.
    frmRecords window(QApplication::activeWindow());
    window.Form_Load();
    platform::interaction().runModal(window);
}
