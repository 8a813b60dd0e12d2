/*
 * Runs the single-computer login. Form_Load reads the roster into gStudentList (entry 0 unused).
 * FillStudentList copies entries 1 to StudentCount into entries_, sorts them and shows them, and
 * cmdLogin_Click maps the selected row back to entries_ for the name field and number. Before the
 * identity globals are set, WhileStudentIsNamed checks the roster again with a work that does
 * nothing. A roster changed since it was listed is then read and listed again, and nobody logs in.
 * ShowLoginWindow picks this window or the network one by gRecordMode and runs it modally.
 */
#include "records/LoginWindow.h"

#include "display/Helpers.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/InstalledSetup.h"
#include "platform/Interaction.h"
#include "platform/ListChoice.h"
#include "records/SortedList.h"
#include "records/StudentRoster.h"
#include "session/SessionState.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int kClientWidthTwips = 4800;
constexpr int kClientHeightTwips = 4680;
} // namespace

frmLogin::frmLogin(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Student Login"));
    setFixedSize(platform::twipsToPixels(kClientWidthTwips),
                 platform::twipsToPixels(kClientHeightTwips));
    const QFont font = platform::resolveFont("MS Sans Serif", 9.75);

    lstStudents = new platform::KeepsChoice<QListWidget>(this);
    lstStudents->setObjectName(QStringLiteral("lstStudents"));
    lstStudents->setFont(font);
    platform::placeTwips(*lstStudents, 360, 360, 4080, 3120);

    cmdLogin = new QPushButton(QStringLiteral("&Login"), this);
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    cmdLogin->setFont(font);
    // Login is the default button, so Enter logs in; Skip never takes the default when it has the
    // focus.
    cmdLogin->setDefault(true);
    platform::placeTwips(*cmdLogin, 360, 3840, 1920, 495);
    connect(cmdLogin, &QPushButton::clicked, this, &frmLogin::cmdLogin_Click);

    cmdSkip = new QPushButton(QStringLiteral("&Skip Login"), this);
    cmdSkip->setObjectName(QStringLiteral("cmdSkip"));
    cmdSkip->setFont(font);
    cmdSkip->setAutoDefault(false);
    platform::placeTwips(*cmdSkip, 2520, 3840, 1920, 495);
    connect(cmdSkip, &QPushButton::clicked, this, &frmLogin::cmdSkip_Click);
    // Skip is the cancel button too, and it only rejects the dialog, so nobody is logged in that
    // way.
    setCancelButton(cmdSkip);

    // Tab goes from the list to Skip, then to Login.
    setTabOrder(lstStudents, cmdSkip);
    setTabOrder(cmdSkip, cmdLogin);
}

void frmLogin::Form_Load()
{
    CenterForm(*this);
    ShowLogoWindow();

    // This read only decides the first run, and its failures are not reported here. ReadStudents
    // below reads again, reports failures and sets StudentCount afresh.
    records::ReadResult roster = ReadStudentRecords();
    StudentCount = static_cast<int>(roster.records.size());
    // First run: names can be entered before anybody logs in. A roster that exists but cannot
    // be read is no first run; ReadStudents reports it.
    if (roster.status.ok && StudentCount < 1) {
        // Both windows come before ReadStudents, so whatever the roster holds after them is what
        // gets listed.
        ShowWelcomeWindow();
        ShowStudentRoster();
    }
    ReadStudents();
    FillStudentList();
}

void frmLogin::ReadStudents()
{
    // Whole records only: a partial record at the end is no student.
    records::ReadResult roster = ReadStudentRecordsReported();
    StudentCount = static_cast<int>(roster.records.size());
    // Slot 0 stays empty, so the roster's records are entries 1 to StudentCount, in file order.
    gStudentList.assign(1, {});
    for (const std::string& record : roster.records)
        gStudentList.push_back(StudentListItem(record));
}

void frmLogin::FillStudentList()
{
    // The min keeps the copy inside gStudentList if StudentCount exceeds the entries read. For
    // example, StudentCount 3 with size 4 copies entries 1-3. An empty roster makes both bounds
    // begin()+1, and nothing is listed.
    entries_.assign(gStudentList.begin() + 1,
                    gStudentList.begin() + 1 +
                        std::min<size_t>(StudentCount, gStudentList.size() - 1));
    // Sorted after the copy, so a row of the list widget indexes entries_, not gStudentList.
    SortListEntries(entries_);
    ShowListEntries(*lstStudents, entries_);
}

void frmLogin::cmdLogin_Click()
{
    // A negative row means nothing is selected; it is caught below, along with a row past the
    // entries.
    int row = SelectedRow(*lstStudents);
    if (row < 0 || row >= static_cast<int>(entries_.size())) {
        platform::showMessage(
            QStringLiteral("Be sure to select a student before clicking the LOGIN button"),
            QStringLiteral("Login Warning"));
        return;
    }
    const std::string entry = entries_[static_cast<size_t>(row)];
    // Every record of the session goes under the number, so it must still name the student
    // chosen: the roster may have changed since it was listed (in the roster window, or on
    // another computer sharing the folder).
    const auto number = static_cast<std::int16_t>(ListItemNumber(entry));
    // Class 0 is passed in this set-up. The work does nothing, so the call serves only as the
    // check that the number still names the chosen name field.
    const records::FileResult named = WhileStudentIsNamed(
        0, number, NameField(entry),
        [](const std::vector<std::string>&) { return records::FileResult{}; },
        records::gLockPatience);
    if (!named.ok) // the student chooses again, in the list
        lstStudents->setFocus(Qt::OtherFocusReason);
    // The roster is read and listed again before the message, so the student chooses again from
    // the roster as it now stands.
    if (named.changedMeanwhile) {
        ReadStudents();
        FillStudentList();
        platform::showMessage(RosterChangedText(QStringLiteral("Nobody was logged in.")),
                              QStringLiteral("Login Warning"));
        return;
    }
    // Any other failure ends the login here whenever ReportFailure returns true, before any
    // identity global is touched.
    if (records::ReportFailure(named, QStringLiteral("The student list could not be read, so "
                                                     "nobody was logged in.")))
        return;
    // The fixed class name and class 99 go with every single-computer login; the number stored is
    // the one just checked.
    gClassName = "Non-Network";
    gClassNumber = 99;
    gStudentName = NameField(entry);
    gStudentNumber = number;
    done(QDialog::Accepted);
}

// Rejecting leaves the identity globals as they were.
void frmLogin::cmdSkip_Click() { done(QDialog::Rejected); }

void ShowLoginWindow()
{
    // Any other record mode shows no login window.
    if (gRecordMode == platform::InstalledSetup::kSingleComputer) {
        frmLogin window(QApplication::activeWindow());
        // Form_Load runs before the modal loop, so the first-run windows and the filled list come
        // before this window appears.
        window.Form_Load();
        platform::interaction().runModal(window);
    } else if (gRecordMode == platform::InstalledSetup::kNetwork) {
        ShowNetworkLoginWindow();
    }
}
