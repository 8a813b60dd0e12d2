/*
 * Runs the network login in two steps. ReadClasses and FillClassList list classes.dat's classes; a
 * click on a class reads and lists that class's students from students.dat; cmdLogin_Click logs in
 * the selected student. gClassList and gStudentList hold the entries as read (entry 0 unused),
 * while classEntries_ and studentEntries_ hold them sorted, so a selected row indexes them. A
 * student with a password is asked for it in frmPassword. ChangeSinceListed checks the chosen
 * class and student again before, during and after that, and refuse reads the lists again and
 * explains any change.
 */
#include "records/NetworkLoginWindow.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ListChoice.h"
#include "records/LoginWindow.h"
#include "records/NetworkLists.h"
#include "records/PasswordWindow.h"
#include "records/SortedList.h"
#include "records/StudentRoster.h"
#include "session/SessionState.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kClientWidthTwips = 8400;
constexpr int kClientHeightTwips = 5400;
const QColor kLightCyan(192, 255, 255);
const QColor kLightYellow(255, 255, 192);

// Both lists share top, width and height and differ only in their left edge.
QListWidget* makeList(QWidget* parent, const char* name, const QFont& font, int left)
{
    auto* list = new platform::KeepsChoice<QListWidget>(parent);
    list->setObjectName(QLatin1String(name));
    list->setFont(font);
    shell::useStandardColours(*list); // white
    platform::placeTwips(*list, left, 480, 3840, 3240);
    return list;
}

} // namespace

frmNetworkLogin::frmNetworkLogin(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmNetworkLogin"));
    setWindowTitle(QStringLiteral("Student Login"));
    shell::setClientSizeTwips(*this, kClientWidthTwips, kClientHeightTwips);

    const QFont font = platform::resolveFont("MS Sans Serif", 9.75);
    const QFont bold = platform::resolveFont("MS Sans Serif", 9.75, true);
    Label3 = shell::makeLabel(this, "Label3", QStringLiteral("CLASSES"), bold, 240, 120, 3840, 300,
                              Qt::AlignCenter);
    Label4 = shell::makeLabel(this, "Label4", QStringLiteral("STUDENTS"), bold, 4320, 120, 3840,
                              300, Qt::AlignCenter);
    lstClasses = makeList(this, "lstClasses", font, 240);
    lstStudents = makeList(this, "lstStudents", font, 4320);
    Label1 = shell::makeLabel(this, "Label1",
                              QStringLiteral("First Select Your Class From The List Above"), font,
                              240, 3840, 3840, 480, Qt::AlignCenter);
    shell::SetBackgroundColour(*Label1, kLightCyan);
    Label2 = shell::makeLabel(this, "Label2",
                              QStringLiteral("Then Select Your Name in the Student List Above"),
                              font, 4320, 3840, 3840, 480, Qt::AlignCenter);
    shell::SetBackgroundColour(*Label2, kLightYellow);

    cmdLogin =
        shell::makeButton(this, "cmdLogin", QStringLiteral("&Login"), font, 2160, 4620, 1920, 495);
    cmdLogin->setDefault(true);
    cmdSkip = shell::makeButton(this, "cmdSkip", QStringLiteral("&Skip Login"), font, 4320, 4620,
                                1920, 495);
    setCancelButton(cmdSkip);
    connect(cmdLogin, &QPushButton::clicked, this, &frmNetworkLogin::cmdLogin_Click);
    connect(cmdSkip, &QPushButton::clicked, this, &frmNetworkLogin::cmdSkip_Click);
    // Only a change that leaves a row selected reads students, so clearing or refilling the class
    // list does not.
    connect(lstClasses, &QListWidget::itemSelectionChanged, this, [this] {
        if (SelectedRow(*lstClasses) >= 0)
            lstClasses_Click();
    });

    // Tab goes students, Login, Skip, classes.
    setTabOrder(lstStudents, cmdLogin);
    setTabOrder(cmdLogin, cmdSkip);
    setTabOrder(cmdSkip, lstClasses);
}

void frmNetworkLogin::Form_Load()
{
    CenterForm(*this);
    ShowLogoWindow();
    ReadClasses();
    FillClassList();
}

void frmNetworkLogin::ReadClasses()
{
    // The class identity is cleared at each read, so a class from an earlier listing never stays
    // as the identity.
    gClassName.clear();
    gClassNumber = 0;
    ListRead classes = ReadClassItems();
    // A failure is reported, but the list is still filled from whatever items the read returned.
    records::ReportFailure(classes.status, QStringLiteral("The class list could not be read."));
    gClassList.assign(1, {});
    gClassList.insert(gClassList.end(), classes.items.begin(), classes.items.end());
    ClassCount = static_cast<int>(classes.items.size());
}

void frmNetworkLogin::FillClassList()
{
    // Same guard as the student list: at most the entries actually read, and none for an empty
    // class list.
    classEntries_.assign(gClassList.begin() + 1,
                         gClassList.begin() + 1 +
                             std::min<size_t>(ClassCount, gClassList.size() - 1));
    // Sorting comes before the shown texts are made, so row i of the widget stays
    // classEntries_[i].
    SortListEntries(classEntries_);
    std::vector<std::string> shown;
    for (const std::string& entry : classEntries_)
        shown.push_back(ClassShownText(entry));
    ShowListEntries(*lstClasses, shown);
}

void frmNetworkLogin::lstClasses_Click()
{
    const int row = SelectedRow(*lstClasses);
    if (row < 0 || row >= static_cast<int>(classEntries_.size()))
        return;
    // The class is only chosen here; it becomes the identity's class at the login.
    chosenClass_ = classEntries_[static_cast<size_t>(row)];
    // The number is read from the class entry's last two characters; the student list is replaced
    // by that class's students.
    ReadStudents(static_cast<std::int16_t>(ListItemNumber(chosenClass_)));
    FillStudentList();
}

void frmNetworkLogin::ReadStudents(std::int16_t classNumber)
{
    // The student identity is cleared whenever another class is chosen.
    gStudentName.clear();
    gStudentNumber = 0;
    ListRead students = ReadNetworkStudentItems(classNumber);
    records::ReportFailure(students.status, QStringLiteral("The student list could not be read."));
    gStudentList.assign(1, {});
    gStudentList.insert(gStudentList.end(), students.items.begin(), students.items.end());
    StudentCount = static_cast<int>(students.items.size());
}

void frmNetworkLogin::FillStudentList()
{
    studentEntries_.assign(gStudentList.begin() + 1,
                           gStudentList.begin() + 1 +
                               std::min<size_t>(StudentCount, gStudentList.size() - 1));
    SortListEntries(studentEntries_);
    std::vector<std::string> shown;
    for (const std::string& entry : studentEntries_)
        shown.push_back(NetworkStudentShownText(entry));
    // Shown without the password field, which stays in studentEntries_ for the checks.
    ShowListEntries(*lstStudents, shown);
}

void frmNetworkLogin::cmdLogin_Click()
{
    const int row = SelectedRow(*lstStudents);
    // chosenClass_ is empty before any class is clicked and after refuse, so a student row never
    // logs in without a class chosen.
    if (row < 0 || row >= static_cast<int>(studentEntries_.size()) || chosenClass_.empty()) {
        platform::showMessage(
            QStringLiteral("You must first select a class and then\nselect your name"));
        return;
    }
    const std::string entry = studentEntries_[static_cast<size_t>(row)];
    // The entry must still be what the lists hold (name, number, class and password) before
    // the password is asked for, at each OK in the password window, and just before the
    // identity is set: a password changed or removed meanwhile must not let anybody in, nor a
    // new one be called incorrect.
    if (!stillListed(entry))
        return;
    // Six blanks (no password) give the empty text, so only a student with a password sees the
    // password window.
    gPassword = UnscrambleText(ScrambledPassword(entry));
    if (!gPassword.empty()) {
        frmPassword password(this);
        password.Form_Load(NetworkStudentName(entry));
        ListChange change = ListChange::none;
        records::FileResult status;
        // Called at each OK. It refreshes change and status, which are captured by reference, and
        // refuse reads them when the window closes with ListChanged.
        password.setListCheck([&] {
            change = ChangeSinceListed(chosenClass_, entry, status);
            return change == ListChange::none;
        });
        const int result = platform::interaction().runModal(password);
        // Wiped as soon as the window closes, whatever the result, before anything else is done.
        WipeText(gPassword);
        if (result == frmPassword::ListChanged) {
            refuse(change, status);
            return;
        }
        // Else only the right password closes the window; however else it went, nobody logs in.
        if (result != QDialog::Accepted)
            return;
        // A last check after the right password, so the identity is set only from lists that still
        // match the entry.
        if (!stillListed(entry))
            return;
    }
    // The class name is the entry's first 25 characters, its whole name field with its blanks; the
    // class number again comes from the last two.
    gClassName = chosenClass_.substr(0, kClassNameWidth);
    gClassNumber = static_cast<std::int16_t>(ListItemNumber(chosenClass_));
    gStudentName = NetworkStudentName(entry);
    gStudentNumber = static_cast<std::int16_t>(NetworkStudentNumber(entry));
    done(QDialog::Accepted);
}

bool frmNetworkLogin::stillListed(const std::string& studentEntry)
{
    records::FileResult status;
    const ListChange change = ChangeSinceListed(chosenClass_, studentEntry, status);
    if (change == ListChange::none)
        return true;
    refuse(change, status);
    return false;
}

namespace {

// The first part of refuse's message. None and unreadable give no text; an unreadable list is
// worded by ReportFailure instead.
QString changeText(ListChange change)
{
    const QString studentList =
        QStringLiteral("The class's student list was changed meanwhile: ");
    switch (change) {
    case ListChange::classList:
        return QStringLiteral("The class list was changed meanwhile: the class chosen is no "
                              "longer on it under the name shown.");
    case ListChange::studentList:
        return studentList +
               QStringLiteral("the student chosen is no longer on it under the name shown.");
    case ListChange::passwordSet:
        return studentList + QStringLiteral("a password was set for the student chosen.");
    case ListChange::passwordChanged:
        return studentList + QStringLiteral("the password of the student chosen was changed.");
    case ListChange::passwordRemoved:
        return studentList + QStringLiteral("the password of the student chosen was removed.");
    case ListChange::none:
    case ListChange::unreadable: break; // nothing changed, or worded by the read failure
    }
    return {};
}

} // namespace

void frmNetworkLogin::refuse(ListChange change, const records::FileResult& status)
{
    // The class is where the student chooses next; the message gives the focus back to it. (Left
    // on Login, Enter would only ask for a class again.)
    lstClasses->setFocus(Qt::OtherFocusReason);
    if (change == ListChange::unreadable) {
        records::ReportFailure(status, QStringLiteral("The class and student lists could not be "
                                                      "read, so nobody was logged in."));
        return;
    }
    // The class list is read again, and the chosen class and the student list are emptied. With
    // StudentCount 0, FillStudentList shows an empty list, so the student starts again from the
    // class.
    ReadClasses();
    FillClassList();
    chosenClass_.clear();
    gStudentList.assign(1, {});
    StudentCount = 0;
    FillStudentList();
    platform::showMessage(changeText(change) +
                          QStringLiteral("\n\nNobody was logged in. The lists now show the "
                                         "classes as they are: select your class and then your "
                                         "name again."));
}

void frmNetworkLogin::cmdSkip_Click()
{
    // Skip clears all four identity globals, so nobody is logged in whatever they held before.
    gClassName.clear();
    gStudentName.clear();
    gClassNumber = 0;
    gStudentNumber = 0;
    done(QDialog::Rejected);
}

void ShowNetworkLoginWindow()
{
    // Form_Load lists the classes before the modal loop starts.
    frmNetworkLogin window(QApplication::activeWindow());
    window.Form_Load();
    platform::interaction().runModal(window);
}
