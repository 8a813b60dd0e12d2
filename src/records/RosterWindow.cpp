#include "records/RosterWindow.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ListChoice.h"
#include "records/RecordList.h"
#include "records/SortedList.h"
#include "records/StudentRoster.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <span>

namespace {

constexpr int kClientWidthTwips = 6240;
constexpr int kClientHeightTwips = 6720;
const QColor kBackground(49, 173, 206);

struct CodeRange {
    char32_t first, last;
};

// Drawn, although the Unicode tables class them as spaces or format characters: the Ogham
// space mark, and the signs written before Arabic, Syriac and Kaithi numbers.
constexpr CodeRange kDrawnSpacesAndFormats[] = {
    {0x1680, 0x1680}, {0x0600, 0x0605}, {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD}};

// Never drawn, or drawn as blank space only, although classed as letters, marks or symbols: the
// combining grapheme joiner, the Hangul fillers, the Khmer inherent vowels, the variation
// selectors, the blank braille pattern and the musical null notehead.
constexpr CodeRange kUndrawnLettersMarksAndSymbols[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180D},
    {0x180F, 0x180F}, {0x2800, 0x2800}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},
    {0xFFA0, 0xFFA0}, {0x1D159, 0x1D159}, {0xE0100, 0xE01EF}};

bool inRanges(char32_t code, std::span<const CodeRange> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [code](const CodeRange& r) { return code >= r.first && code <= r.last; });
}

// A character with no visible form: a blank of any width, a line or paragraph separator, a
// format character (soft hyphen, zero-width space, joiners, byte order mark, direction marks,
// tags) or one of the few others that are never drawn or drawn as blank space only. Control
// characters are not among them: they are refused with a reason of their own.
bool hasNoVisibleForm(char32_t code)
{
    if (inRanges(code, kUndrawnLettersMarksAndSymbols))
        return true;
    switch (QChar::category(code)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
        return !inRanges(code, kDrawnSpacesAndFormats);
    default:
        return false;
    }
}

bool showsNothing(QStringView text)
{
    const QList<uint> codes = text.toUcs4();
    return std::all_of(codes.begin(), codes.end(),
                       [](char32_t code) { return hasNoVisibleForm(code); });
}

// A character that shows nothing by itself, or only as a stray mark: one without a visible
// form, a combining accent left over, a private or unassigned code. Between quotes it would
// look like nothing, so a message names it by its code.
bool namedByCode(char32_t code)
{
    if (hasNoVisibleForm(code))
        return true;
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

// Why a composed name cannot be stored ("" when it can), ending in what did not happen. A tab
// or a line break would shift every later column of the lists and the printed report, and a
// character without a code in the records' single-byte set would be stored as something else.
QString nameProblem(const QString& name, const QString& notDone)
{
    for (char32_t code : name.toUcs4()) {
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            return QStringLiteral("A student's name cannot contain a tab, a line break or "
                                  "another control character.\n\n") +
                   notDone;
        // The one character the records hold that shows nothing, blanks aside: "Bo" + U+00AD +
        // "b" would be listed as a second "Bob".
        if (code == 0x00AD)
            return QStringLiteral("A student's name cannot contain U+00AD: the student list does "
                                  "not show it, so the name could look like another "
                                  "student's.\n\n") +
                   notDone;
        // Not through a UTF-32 decoder (QString::fromUcs4): that takes a lone U+FEFF for a byte
        // order mark and drops it, and the empty text would pass.
        const QString character = QStringView(QChar::fromUcs4(code)).toString();
        if (!platform::isSingleByteText(character)) {
            const QString shown =
                namedByCode(code)
                    ? QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'))
                          .toUpper()
                    : QStringLiteral("\"%1\"").arg(character);
            return QStringLiteral("A student's name cannot contain %1: the student list holds "
                                  "only the letters and signs of Western European "
                                  "languages.\n\n")
                       .arg(shown) +
                   notDone;
        }
    }
    return {};
}

// The name as it is checked and stored: an accent typed as a letter followed by a combining
// mark (as several keyboards and pasted text give it) is made the one accented letter, which
// the records can hold. None when the box was cancelled or the name shows nothing: no-break
// spaces and soft hyphens alone would list as a blank line, so they count as no name, as
// blanks alone do. The roster keeps only the name field's first characters and cuts the rest
// without a word, so a name it can hold counts as no name too when that field would show
// nothing (21 blanks before "Bob"); a name it cannot hold is left to nameProblem, which says why.
std::optional<QString> typedName(const std::optional<QString>& answer)
{
    if (!answer)
        return std::nullopt;
    QString name = answer->normalized(QString::NormalizationForm_C);
    if (showsNothing(name))
        return std::nullopt;
    if (nameProblem(name, QString()).isEmpty() &&
        showsNothing(platform::toQString(NameField(platform::toBytes(name)))))
        return std::nullopt;
    return name;
}

QString rosterFullText()
{
    return QStringLiteral("The student list is full: it holds %1 students, the most it can "
                          "hold.\n\nDelete a student before adding another one.")
        .arg(kMaxStudentNumber);
}

// What a deletion of students says when it fails, by how far it came.
struct DeletionTexts {
    QString rosterRefused;      // the roster may not be changed: nothing was
    QString recordsRefused;     // the progress records could not be erased: nothing was
    QString rosterAfterRecords; // the records were erased, then the roster's change failed
    QString rosterAfterNone;    // no record was there to erase, then the roster's change failed
};

// RecordsKept: the student is off the roster, and the number's progress records were kept for
// the other student the roster gives the number to (sharedWith).
enum class Deletion { Both, Neither, RecordsOnly, RecordsKept, ChangedMeanwhile };

// Erases the progress records of the student `number` (mode 1) or of all students (mode 2), then
// takes the student (or every student) off the roster. The records go only once the roster has
// passed every check of its own change and its new file is written: a roster that may not be
// changed costs no record, and only a failure of the last step (the new roster taking the old
// one's place) leaves the records erased and the roster as it was. Each failure is reported,
// but for a student no longer on the roster as shown (shownName), which the caller reports.
Deletion deleteWithRecords(std::int16_t number, std::int16_t mode, const DeletionTexts& texts,
                           const std::optional<std::string>& shownName = std::nullopt,
                           std::string* sharedWith = nullptr)
{
    bool recordsTried = false;
    int removed = 0;
    records::FileResult recordsResult;
    std::string shared;
    const records::FileResult rosterResult = FileDeleteStudent(
        number, mode,
        [&] {
            recordsTried = true;
            recordsResult = DeleteRecords(number, mode, &removed);
            return recordsResult;
        },
        shownName, &shared);
    if (sharedWith)
        *sharedWith = shared;
    if (rosterResult.ok)
        return shared.empty() ? Deletion::Both : Deletion::RecordsKept;
    if (rosterResult.changedMeanwhile)
        return Deletion::ChangedMeanwhile;
    if (!recordsTried)
        records::ReportFailure(rosterResult, texts.rosterRefused);
    else if (!recordsResult.ok)
        records::ReportFailure(recordsResult, texts.recordsRefused);
    else if (removed == 0)
        records::ReportFailure(rosterResult, texts.rosterAfterNone);
    else
        records::ReportFailure(rosterResult, texts.rosterAfterRecords);
    return recordsTried && removed > 0 ? Deletion::RecordsOnly : Deletion::Neither;
}

} // namespace

frmStudents::frmStudents(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmStudents"));
    setWindowTitle(QStringLiteral("Managing Student Names"));
    setFixedSize(platform::twipsToPixels(kClientWidthTwips),
                 platform::twipsToPixels(kClientHeightTwips));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont buttonFont = platform::resolveFont("MS Sans Serif", 9.75, true);
    Label1[1] = new QLabel(QStringLiteral("Student List"), this);
    Label1[1]->setObjectName(QStringLiteral("Label1_1"));
    Label1[1]->setFont(buttonFont);
    Label1[1]->setAlignment(Qt::AlignCenter);
    platform::placeTwips(*Label1[1], 480, 240, 5280, 330);

    lstStudents = new platform::KeepsChoice<QListWidget>(this);
    lstStudents->setObjectName(QStringLiteral("lstStudents"));
    lstStudents->setFont(platform::resolveFont("Courier New", 12, true));
    platform::placeTwips(*lstStudents, 480, 600, 5280, 3600);
    connect(lstStudents, &QListWidget::itemSelectionChanged, this, [this] {
        if (SelectedRow(*lstStudents) >= 0)
            lstStudents_Click();
    });

    struct Place {
        const char* caption;
        int left, top;
    };
    // Index order; Add and Edit on the left, Delete and Erase All on the right.
    constexpr Place kPlaces[5] = {{"", 0, 0},
                                  {"Add a Student", 480, 4440},
                                  {"Edit Student Name", 480, 5100},
                                  {"Delete a Student", 3240, 4440},
                                  {"Erase All Students", 3240, 5100}};
    for (std::int16_t index = 1; index <= 4; ++index) {
        auto* button = new QPushButton(QString::fromLatin1(kPlaces[index].caption), this);
        button->setObjectName(QStringLiteral("cmdStudent_%1").arg(index));
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        platform::placeTwips(*button, kPlaces[index].left, kPlaces[index].top, 2520, 495);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdStudent_Click(index); });
        cmdStudent[index] = button;
    }
    cmdMenu = new QPushButton(QStringLiteral("Return to Menu"), this);
    cmdMenu->setObjectName(QStringLiteral("cmdMenu"));
    cmdMenu->setFont(buttonFont);
    cmdMenu->setAutoDefault(false);
    platform::placeTwips(*cmdMenu, (kClientWidthTwips - 2520) / 2, 5880, 2520, 495);
    connect(cmdMenu, &QPushButton::clicked, this, &frmStudents::cmdMenu_Click);
    setCancelButton(cmdMenu);
}

void frmStudents::Form_Load()
{
    CenterForm(*this);
    UpdateStudentList();
}

void frmStudents::UpdateStudentList()
{
    entries_ = SortedStudentListItems();
    ShowListEntries(*lstStudents, entries_);
    if (!entries_.empty())
        SetStudentButtons(1, 0, 0, 1);
    else
        SetStudentButtons(1, 0, 0, 0);
}

void frmStudents::SetStudentButtons(std::int16_t add, std::int16_t edit, std::int16_t remove,
                                    std::int16_t eraseAll)
{
    const std::int16_t flags[5] = {0, add, edit, remove, eraseAll};
    for (int index = 1; index <= 4; ++index)
        if (flags[index] == 0 || flags[index] == 1)
            cmdStudent[index]->setEnabled(flags[index] == 1);
}

void frmStudents::lstStudents_Click() { SetStudentButtons(1, 1, 1, 1); }

void frmStudents::cmdStudent_Click(std::int16_t Index)
{
    switch (Index) {
    case 1: AddStudent(); break;
    case 2: EditStudent(); break;
    case 3: DeleteStudent(); break;
    case 4: EraseAllStudents(); break;
    default: break;
    }
    // "Add a Student" keeps the focus, for the next name. Any other action ends with the focus
    // off the buttons that erase: Qt hands the focus of a button that gets disabled to the next
    // one in the tab order, which after Edit or Delete is "Erase All Students".
    if (Index != 1)
        focusListOrAdd();
}

void frmStudents::cmdMenu_Click() { done(QDialog::Accepted); }

std::string frmStudents::selectedEntry() const
{
    int row = SelectedRow(*lstStudents);
    return row >= 0 && row < static_cast<int>(entries_.size()) ? entries_[static_cast<size_t>(row)]
                                                               : std::string();
}

void frmStudents::clearSelection()
{
    platform::ShowNoChoice(*lstStudents);
}

void frmStudents::focusListOrAdd()
{
    if (lstStudents->count() > 0)
        lstStudents->setFocus(Qt::OtherFocusReason);
    else
        cmdStudent[1]->setFocus(Qt::OtherFocusReason);
}

void frmStudents::AddStudent()
{
    // Numbers have two digits: with 1 to 99 taken there is no number for another student.
    records::ReadResult roster = ReadStudentRecords();
    if (roster.status.ok && FreeStudentNumber(roster.records) == 0) {
        platform::showMessage(rosterFullText());
        return;
    }
    std::optional<QString> answer = platform::interaction().input(
        QStringLiteral("Type the name of the student you would like to add"),
        QStringLiteral("Add Student"), QString());
    const std::optional<QString> name = typedName(answer);
    if (!name)
        return;
    const QString problem = nameProblem(*name, QStringLiteral("The student was not added."));
    if (!problem.isEmpty()) {
        platform::showMessage(problem);
        return;
    }
    AddResult added = FileAddStudent(platform::toBytes(*name));
    if (added.rosterFull) {
        platform::showMessage(rosterFullText());
        return;
    }
    if (records::ReportFailure(added.file, QStringLiteral("The student could not be added.")))
        return;
    UpdateStudentList();
    SetStudentButtons(1, 0, 0, 1);
}

void frmStudents::EditStudent()
{
    const std::string entry = selectedEntry();
    if (entry.empty()) {
        platform::showMessage(QStringLiteral("You must select a student from the class roster."));
        return;
    }
    std::optional<QString> answer = platform::interaction().input(
        QStringLiteral("Type the new name for the following student:\n\n") +
            platform::toQString(NameField(entry)),
        QStringLiteral("Edit Student"), QString());
    const auto number = static_cast<std::int16_t>(ListItemNumber(entry));
    const std::optional<QString> name = typedName(answer);
    if (!name)
        return;
    const QString problem = nameProblem(*name, QStringLiteral("The name was not changed."));
    if (!problem.isEmpty()) {
        platform::showMessage(problem);
        return;
    }
    records::FileResult renamed =
        FileEditStudent(number, platform::toBytes(*name), NameField(entry));
    UpdateStudentList();
    if (renamed.changedMeanwhile)
        platform::showMessage(RosterChangedText(QStringLiteral("Nothing was changed.")));
    else
        records::ReportFailure(renamed,
                               QStringLiteral("The student's name could not be changed."));
}

void frmStudents::DeleteStudent()
{
    const std::string entry = selectedEntry();
    if (entry.empty()) {
        platform::showMessage(
            QStringLiteral("You must select a student to delete from the class roster."));
        return;
    }
    const auto number = static_cast<std::int16_t>(ListItemNumber(entry));
    platform::Confirmation answer = platform::askBeforeDeleting(
        QStringLiteral("Are you sure you want to delete this student?\n\n") +
        platform::toQString(NameField(entry)));
    if (answer != platform::Confirmation::Yes) {
        clearSelection();
        SetStudentButtons(1, 0, 0, 1);
        return;
    }
    std::string sharedWith;
    switch (deleteWithRecords(
        number, 1,
        {QStringLiteral("The student could not be deleted, so the student's progress records "
                        "were kept."),
         QStringLiteral("The student's progress records could not be removed, so the student "
                        "was not deleted."),
         QStringLiteral("The student's progress records were erased, but the student could not "
                        "be removed from the roster and is still on it."),
         QStringLiteral("The student could not be deleted. Nothing was changed.")},
        NameField(entry), &sharedWith)) {
    case Deletion::Neither: return;
    case Deletion::ChangedMeanwhile:
        UpdateStudentList(); // the message says the list shows the roster as it is
        platform::showMessage(RosterChangedText(QStringLiteral("Nothing was changed.")));
        return;
    case Deletion::RecordsKept:
        UpdateStudentList();
        platform::showMessage(
            QStringLiteral("%1 was taken off the roster, but the progress records of student "
                           "number %2 were kept.\n\n%3")
                .arg(platform::toQString(TrimmedName(entry)))
                .arg(number)
                .arg(NumberSharedText(number, TrimmedName(entry), TrimmedName(sharedWith))));
        return;
    case Deletion::Both:
    case Deletion::RecordsOnly: UpdateStudentList(); return;
    }
}

void frmStudents::EraseAllStudents()
{
    platform::Confirmation answer = platform::askBeforeDeleting(
        QStringLiteral("Are you sure you want to delete ALL students?"));
    if (answer != platform::Confirmation::Yes)
        return;
    switch (deleteWithRecords(
        0, 2,
        {QStringLiteral("The students could not be erased, so the progress records were kept."),
         QStringLiteral("The progress records could not be erased, so the students were not "
                        "erased."),
         QStringLiteral("All progress records were erased, but the roster could not be "
                        "emptied: the students are still on it."),
         QStringLiteral("The students could not be erased. Nothing was changed.")})) {
    case Deletion::Neither:
    case Deletion::ChangedMeanwhile: // names nobody, so never changed meanwhile
    case Deletion::RecordsKept:      // nor shared with anybody
        return;
    case Deletion::RecordsOnly: UpdateStudentList(); return;
    case Deletion::Both: break;
    }
    entries_.clear();
    lstStudents->clear();
    SetStudentButtons(1, 0, 0, 0);
}

void ShowStudentRoster()
{
    frmStudents window(QApplication::activeWindow());
    window.Form_Load();
    platform::interaction().runModal(window);
}
