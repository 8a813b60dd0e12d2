/*
 * Drives the network login, where classes.dat and students.dat list classes and students in
 * fixed-width records that may carry scrambled passwords, and checks the lists shown, the password
 * window, the identity left in the globals and the messages. runLogin builds a StartUpScript whose
 * login step acts in frmNetworkLogin, queues any password-window step after it and calls
 * ShowLoginWindow; password steps reach frmPassword through student.then in the order the modal
 * windows open. The record builders write exact bytes, so tests can make broken files and can
 * imitate another computer by rewriting the files between steps. frmPassword::AttemptCount carries
 * the count of wrong passwords, and a third wrong password ends the program with ProgramEnded.
 */
#include "RecordsFixture.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "recordfiles/RecordText.h"
#include "records/NetworkLists.h"
#include "records/NetworkLoginWindow.h"
#include "records/PasswordWindow.h"
#include "records/SortedList.h"
#include "shell/ProgressRecord.h"
#include "shell/MainMenu.h"
#include "shell/Windows.h"
#include "support/StartUpWindows.h"
#include "support/Watchdog.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace records_test;
using testing_support::ProgramEnded;
using testing_support::ScriptStartUp;
using testing_support::StartUpScript;

namespace {

// A classes.dat record: name (25), five unused characters, number field (2).
std::string classRecord(const std::string& name, const std::string& number)
{
    // Each record is 25 + 5 + 2 = 32 bytes, which is the step the change table uses to read class
    // names back out of a classes.dat string; a one-digit number such as "7" fills the two-column
    // number field once FixWidth has sized it.
    return FixWidth(name, 25) + "xxxxx" + FixWidth(number, 2);
}

// The password as stored: each character raised by the scramble amount; blanks for none.
std::string scrambled(const std::string& password)
{
    std::string stored;
    for (char c : password)
        stored.push_back(static_cast<char>(static_cast<unsigned char>(c) + gScrambleAmount));
    return stored;
}

// A students.dat record: name (21), number (2), class number (2), password field (6).
std::string studentRecord(const std::string& name, const std::string& number,
                          const std::string& classNumber, const std::string& passwordField)
{
    // Each record is 21 + 2 + 2 + 6 = 31 bytes; FixWidth brings a shorter scrambled password, such
    // as the 4 bytes of AB12, to the 6-byte field.
    return FixWidth(name, 21) + FixWidth(number, 2) + FixWidth(classNumber, 2) +
           FixWidth(passwordField, 6);
}

std::string trimmed(std::string text)
{
    // For an all-blank or empty text, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased and the result is "".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class NetworkLoginTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // Every test here starts in gRecordMode 3 with a scramble amount of 40; the scrambled
        // helper reads gScrambleAmount, so files written here match what the login expects.
        gRecordMode = 3;
        gScrambleAmount = 40;
    }

    // The lists of three classes and four students; Zoe's password is AB12 unless given.
    void writeLists(const std::string& zoesPassword = "AB12")
    {
        writeFile("classes.dat", classRecord("Period 3 Algebra", "12") +
                                     classRecord("Algebra II", "7") +
                                     classRecord("Night Class", "30"));
        // Period 3 (12) has Zoe with a password, Ann with an all-blank field and so no password,
        // and Bea, whose password has a blank before it and three after; Carl (7) alone is in
        // Algebra II.
        writeFile("students.dat",
                  studentRecord("Zoe Young", "4", "12", scrambled(zoesPassword)) +
                      studentRecord("Ann Lee", "9", "12", "      ") +
                      studentRecord("Carl Diaz", "2", "7", scrambled("Q7")) +
                      studentRecord("Bea Moss", "15", "12", " " + scrambled("XY") + "   "));
    }

    static std::vector<std::string> shown(const QListWidget& list)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.count(); ++row)
            texts.push_back(platform::toBytes(list.item(row)->text()));
        return texts;
    }

    static std::vector<std::string> names(const QListWidget& list, size_t width)
    {
        std::vector<std::string> out;
        for (const std::string& text : shown(list))
            out.push_back(trimmed(text.substr(0, width)));
        return out;
    }

    static void choose(QListWidget& list, const std::string& name)
    {
        for (int row = 0; row < list.count(); ++row)
            if (platform::toBytes(list.item(row)->text()).rfind(name, 0) == 0) {
                list.setCurrentRow(row);
                return;
            }
        ADD_FAILURE() << name << " is not listed";
    }

    // Runs the network login; `inLogin` acts in the login window.
    void runLogin(const std::function<void(frmNetworkLogin&)>& inLogin)
    {
        StartUpScript script;
        script.seen = &seen;
        // The cast holds because in this mode the login step receives a frmNetworkLogin.
        script.login = [&](QDialog& dialog) { inLogin(static_cast<frmNetworkLogin&>(dialog)); };
        ScriptStartUp(student, script);
        // Queued after ScriptStartUp has queued the start-up windows, so the password step waits
        // for the modal window that opens after the login window.
        queuePassword();
        ShowLoginWindow();
    }

    // What the student will do in the password window, queued after the start-up windows.
    void inPassword(std::function<void(frmPassword&)> act) { passwordAction = std::move(act); }

    void queuePassword()
    {
        // Uses the stored action at most once and then clears it, so a later runLogin in the same
        // test does not expect a password window again.
        if (!passwordAction)
            return;
        expectPasswordWindow(std::move(passwordAction));
        passwordAction = nullptr;
    }

    // The next modal window is the password window, in which the student does `act`.
    void expectPasswordWindow(std::function<void(frmPassword&)> act)
    {
        // Queues a step for the next modal window, fails the test if that window is not a
        // frmPassword, counts it, and checks that no identity was set before the password is
        // judged.
        student.then([this, act = std::move(act)](QWidget* modal) {
            auto* window = qobject_cast<frmPassword*>(modal);
            ASSERT_NE(window, nullptr) << "the password window";
            ++passwordWindowsShown;
            // Nobody is logged in while the password is asked for.
            EXPECT_EQ(gStudentName, "");
            EXPECT_EQ(gClassName, "");
            EXPECT_EQ(gStudentNumber, 0);
            act(*window);
        });
    }

    static void type(frmPassword& window, const char* keys)
    {
        // Types through real key events, so the key filter and the six-character limit of
        // txtPassword act on them.
        QTest::keyClicks(window.txtPassword, QString::fromLatin1(keys));
    }

    // Chooses the class and the student whose names begin so, and clicks Login.
    static void logIn(frmNetworkLogin& login, const std::string& className,
                      const std::string& studentName)
    {
        choose(*login.lstClasses, className);
        choose(*login.lstStudents, studentName);
        // Calls the click handler directly rather than clicking the button.
        login.cmdLogin_Click();
    }

    // The whole login of that student, who types the password when asked for it.
    void logInWithPassword(const std::string& className, const std::string& studentName,
                           const char* password)
    {
        // The password pointer is captured by value and must outlive the run; the callers pass
        // string literals.
        inPassword([password](frmPassword& window) {
            type(window, password);
            window.cmdOK->click();
        });
        runLogin([&](frmNetworkLogin& login) { logIn(login, className, studentName); });
    }

    // A case of a table: the network set-up afresh, with nobody logged in and no message, in a
    // data folder of its own.
    CaseFolder networkCase()
    {
        // Resets the program's globals for a table row, then sets again the mode and scramble
        // amount that SetUp chose, so each row starts as a fresh test would.
        testing_support::ResetProgramState();
        gRecordMode = 3;
        gScrambleAmount = 40;
        student.messages.clear();
        // The returned CaseFolder gives the row a data folder of its own; callers ASSERT_TRUE it
        // before writing files.
        return caseFolder();
    }

    void expectNobodyLoggedIn() const
    {
        EXPECT_EQ(gClassName, "");
        EXPECT_EQ(gStudentName, "");
        EXPECT_EQ(gClassNumber, 0);
        EXPECT_EQ(gStudentNumber, 0);
        // The network check also covers gPassword, which must not outlive a login.
        EXPECT_EQ(gPassword, "");
    }

    std::vector<QString> seen;
    // Counted by the step that expectPasswordWindow queues, so a test can tell whether the
    // password window opened at all.
    int passwordWindowsShown = 0;
    // Set by inPassword and consumed by queuePassword during the next runLogin.
    std::function<void(frmPassword&)> passwordAction;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(NetworkLoginTest, LooksAsDesigned)
{
    frmNetworkLogin window;
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.Label3->text(), "CLASSES");
    EXPECT_EQ(window.Label4->text(), "STUDENTS");
    EXPECT_EQ(window.Label1->text(), "First Select Your Class From The List Above");
    EXPECT_EQ(window.Label2->text(), "Then Select Your Name in the Student List Above");
    EXPECT_EQ(window.Label1->palette().color(QPalette::Window), QColor(192, 255, 255));
    EXPECT_EQ(window.Label2->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_TRUE(window.Label3->font().bold());
    EXPECT_EQ(window.lstClasses->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_LT(window.lstClasses->x(), window.lstStudents->x());
    EXPECT_LT(window.Label3->y(), window.lstClasses->y());
    EXPECT_GT(window.Label1->y(), window.lstClasses->geometry().bottom());
    EXPECT_EQ(window.cmdLogin->text(), "&Login");
    EXPECT_EQ(window.cmdSkip->text(), "&Skip Login");
    EXPECT_TRUE(window.cmdLogin->isDefault());
    EXPECT_LT(window.cmdLogin->x(), window.cmdSkip->x());
    EXPECT_GT(window.cmdLogin->y(), window.Label1->geometry().bottom());
    EXPECT_EQ(tabOrderFrom(window.lstStudents),
              (std::vector<QWidget*>{window.lstStudents, window.cmdLogin, window.cmdSkip,
                                     window.lstClasses}));

    frmPassword password;
    // The name is passed padded to 21, and the label shows it at that width after the newline.
    password.Form_Load("Zoe Young" + std::string(12, ' '));
    EXPECT_EQ(password.windowTitle(), "Password");
    EXPECT_FALSE(password.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(password.Label1->text(), "Enter Password For:\nZoe Young            ");
    EXPECT_EQ(password.Label2->text(),
              " Allowable    password    characters:   A - Z and    0 - 9");
    EXPECT_EQ(password.Label2->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(password.txtPassword->echoMode(), QLineEdit::Password);
    // Six characters match the six-byte password field of a students.dat record.
    EXPECT_EQ(password.txtPassword->maxLength(), 6);
    EXPECT_EQ(password.cmdOK->text(), "OK");
    // OK is neither default nor autoDefault, so Enter in the password box cannot press it; the
    // pasting and closing test relies on this.
    EXPECT_FALSE(password.cmdOK->isDefault());
    EXPECT_FALSE(password.cmdOK->autoDefault());
    EXPECT_EQ(tabOrderFrom(password.txtPassword),
              (std::vector<QWidget*>{password.txtPassword, password.cmdOK}));
}

TEST_F(NetworkLoginTest, ClassesAndTheChosenClassesStudentsAreListedByName)
{
    writeLists();
    Names classes, period3, algebra2;
    std::vector<std::string> period3Shown;
    runLogin([&](frmNetworkLogin& login) {
        // The student list stays empty until a class is chosen, because the students are filtered
        // by the chosen class's number.
        EXPECT_EQ(login.lstStudents->count(), 0) << "empty until a class is chosen";
        classes = names(*login.lstClasses, 25);
        choose(*login.lstClasses, "Period 3");
        period3 = names(*login.lstStudents, 21);
        period3Shown = shown(*login.lstStudents);
        choose(*login.lstClasses, "Algebra II");
        algebra2 = names(*login.lstStudents, 21);
        login.cmdSkip->click();
    });
    // The exact list, logo included, shows that no roster or other window opens in network mode.
    EXPECT_EQ(seen, (std::vector<QString>{"frmLogo", "frmNetworkLogin"}));
    EXPECT_EQ(classes, (Names{"Algebra II", "Night Class", "Period 3 Algebra"}));
    EXPECT_EQ(period3, (Names{"Ann Lee", "Bea Moss", "Zoe Young"}));
    EXPECT_EQ(algebra2, Names{"Carl Diaz"});
    // The list shows the name and number; the scrambled password stays out of it.
    for (const std::string& text : period3Shown) {
        // The row is the 21-character name, 100 blanks and the 2-character number: 21 + 100 + 2 =
        // 123, with the password field left off.
        EXPECT_EQ(text.size(), 123u);
        EXPECT_EQ(text.find(scrambled("AB12")), std::string::npos);
        EXPECT_EQ(text.find(scrambled("XY")), std::string::npos);
    }
    // Three classes give a size of 4 because index 0 is unused; gClassList[1] is the first class
    // in file order, not in sorted order.
    EXPECT_EQ(gClassList.size(), 4u);
    EXPECT_EQ(gClassList[1], FixWidth("Period 3 Algebra", 25) + std::string(100, ' ') + "12");
    // After Algebra II is chosen last, gStudentList holds that class's students, so entry 1 is
    // Carl, its only student, with his padded, scrambled password field kept.
    EXPECT_EQ(gStudentList[1], FixWidth("Carl Diaz", 21) + std::string(100, ' ') + "2 " +
                                   FixWidth(scrambled("Q7"), 6));
    expectNobodyLoggedIn();
}

// Both lists put an accented letter with its base letter, not after Z as its code would.
TEST_F(NetworkLoginTest, AccentedClassAndStudentNamesAreListedWithTheirBaseLetter)
{
    // Converts UTF-8 literals to the platform's byte text, the same form the files and the list
    // rows use.
    const auto bytes = [](const char* utf8) { return platform::toBytes(QString::fromUtf8(utf8)); };
    const std::string economie = bytes("\xC3\x89" "conomie"), elodie = bytes("\xC3\x89lodie"),
                      nandu = bytes("\xC3\x91" "and\xC3\xBA P\xC3\xA9rez");
    writeFile("classes.dat", classRecord("Zoology", "3") + classRecord(economie, "12") +
                                 classRecord("Algebra II", "7"));
    writeFile("students.dat", studentRecord("Zoe Adams", "1", "12", "      ") +
                                  studentRecord(nandu, "2", "12", "      ") +
                                  studentRecord("Nora", "3", "12", "      ") +
                                  studentRecord(elodie, "4", "12", "      "));
    Names classes, students;
    runLogin([&](frmNetworkLogin& login) {
        classes = names(*login.lstClasses, 25);
        choose(*login.lstClasses, economie);
        students = names(*login.lstStudents, 21);
        login.cmdSkip->click();
    });
    // The accented names must sort next to their base letters, so economie falls between Algebra
    // II and Zoology, and elodie comes before nandu, which comes before Nora.
    EXPECT_EQ(classes, (Names{"Algebra II", economie, "Zoology"}));
    EXPECT_EQ(students, (Names{elodie, nandu, "Nora", "Zoe Adams"}));
}

TEST_F(NetworkLoginTest, TheRightPasswordLogsTheStudentIn)
{
    writeLists();
    inPassword([&](frmPassword& window) {
        // The password box has the focus when the window opens, so the student can type at once.
        EXPECT_EQ(window.focusWidget(), window.txtPassword);
        type(window, "ab1");
        // Small letters come out as capitals, so "ab1" becomes "AB1".
        EXPECT_EQ(window.txtPassword->text(), "AB1");
        type(window, "2");
        window.cmdOK->click();
        EXPECT_EQ(window.result(), QDialog::Accepted);
        // The box is emptied after OK, even when the password is right.
        EXPECT_EQ(window.txtPassword->text(), "") << "the password does not stay in the box";
    });
    runLogin([&](frmNetworkLogin& login) {
        logIn(login, "Period 3", "Zoe");
        // The login window is accepted only after the password window accepts.
        EXPECT_EQ(login.result(), QDialog::Accepted);
    });
    EXPECT_EQ(passwordWindowsShown, 1);
    EXPECT_EQ(gClassName, FixWidth("Period 3 Algebra", 25));
    EXPECT_EQ(gClassNumber, 12);
    EXPECT_EQ(gStudentName, FixWidth("Zoe Young", 21));
    EXPECT_EQ(gStudentNumber, 4);
    // gPassword is checked empty after the login, showing the password is not kept once judged.
    EXPECT_EQ(gPassword, "") << "not kept after the login";
    EXPECT_TRUE(student.messages.empty());
}

TEST_F(NetworkLoginTest, NoStoredPasswordLogsInWithoutThePasswordWindow)
{
    writeLists();
    runLogin([&](frmNetworkLogin& login) {
        choose(*login.lstClasses, "Period 3");
        choose(*login.lstStudents, "Ann");
        login.cmdLogin->click(); // nothing scripted: a password window would fail the test
    });
    EXPECT_EQ(gStudentName, FixWidth("Ann Lee", 21));
    EXPECT_EQ(gStudentNumber, 9);
    EXPECT_EQ(gClassNumber, 12);
}

TEST_F(NetworkLoginTest, EnterLogsInAndEscSkips)
{
    writeLists();
    runLogin([&](frmNetworkLogin& login) {
        choose(*login.lstClasses, "Period 3");
        choose(*login.lstStudents, "Ann");
        // Return in the student list logs Ann in; she has no password, so no password window
        // opens.
        QTest::keyClick(login.lstStudents, Qt::Key_Return);
    });
    EXPECT_EQ(gStudentNumber, 9);

    runLogin([&](frmNetworkLogin& login) {
        choose(*login.lstClasses, "Period 3");
        choose(*login.lstStudents, "Ann");
        QTest::keyClick(&login, Qt::Key_Escape);
        EXPECT_FALSE(login.isVisible());
    });
    expectNobodyLoggedIn();
}

TEST_F(NetworkLoginTest, PasswordBlanksAroundTheStoredFieldAreTrimmed)
{
    writeLists();
    // Typed as "xy", the password becomes "XY" in the box, and it must match Bea's stored field
    // once the blanks around it are ignored.
    logInWithPassword("Period 3", "Bea", "xy");
    EXPECT_EQ(gStudentNumber, 15);
    EXPECT_TRUE(student.messages.empty());
}

TEST_F(NetworkLoginTest, TwoWrongPasswordsThenTheRightOneLogIn)
{
    writeLists();
    inPassword([&](frmPassword& window) {
        // Each wrong password leaves the window open and empties the box, so the next try starts
        // clean.
        for (const char* attempt : {"AB13", "B12"}) {
            type(window, attempt);
            window.cmdOK->click();
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.txtPassword->text(), "") << "emptied after a wrong password";
        }
        type(window, "AB12");
        window.cmdOK->click();
    });
    runLogin([&](frmNetworkLogin& login) { logIn(login, "Period 3", "Zoe"); });
    ASSERT_EQ(student.messages.size(), 2u);
    for (const auto& message : student.messages) {
        EXPECT_EQ(message.text, "Password is incorrect.");
        EXPECT_EQ(message.title, "Password");
    }
    EXPECT_EQ(gStudentNumber, 4);
    // The right third password is not counted, so the count stays 2.
    EXPECT_EQ(frmPassword::AttemptCount, 2) << "the right password is no try";
}

TEST_F(NetworkLoginTest, ThreeWrongPasswordsEndTheProgramWithNobodyLoggedIn)
{
    writeLists();
    inPassword([&](frmPassword& window) {
        for (const char* attempt : {"A", "B", "AB21"}) {
            type(window, attempt);
            // Calls the handler directly; the third wrong password throws ProgramEnded out of the
            // modal window, through runLogin, to the EXPECT_THROW.
            window.cmdOK_Click();
        }
    });
    EXPECT_THROW(runLogin([&](frmNetworkLogin& login) { logIn(login, "Period 3", "Zoe"); }),
                 ProgramEnded);
    ASSERT_EQ(student.messages.size(), 3u);
    // The third wrong password gives only the final message, not another "incorrect" message, so
    // there are 3 messages in all.
    EXPECT_EQ(student.messages[1].text, "Password is incorrect.");
    EXPECT_EQ(student.messages[2].text, "3 Password attempts have failed.");
    EXPECT_EQ(student.messages[2].title, "Password");
    expectNobodyLoggedIn();
}

TEST_F(NetworkLoginTest, EnterEscPastingAndClosingLogNobodyIn)
{
    writeLists();
    // The right password is placed on the clipboard, and on platforms with a selection there too,
    // so any paste that got through would fill the box with it.
    QGuiApplication::clipboard()->setText("AB12");
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText("AB12", QClipboard::Selection);
    inPassword([&](frmPassword& window) {
        QLineEdit& box = *window.txtPassword;
        // Tries Ctrl+V, Shift+Insert and a middle click, the three usual paste gestures.
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(&box, Qt::MiddleButton);
        EXPECT_EQ(box.text(), "") << "nothing pasted";
        type(window, "AB12");
        // Ctrl+Z would undo the typing if undo were allowed.
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box.text(), "AB12") << "no undo";
        // Return, keypad Enter and Escape must leave the window open and count no try.
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Enter);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(frmPassword::AttemptCount, 0) << "Enter does not check the password";
        // A close request must not close the window either.
        window.close();
        EXPECT_TRUE(window.isVisible()) << "no way out but the right password";
        // Should the window go all the same, nobody logs in.
    });
    runLogin([&](frmNetworkLogin& login) {
        logIn(login, "Period 3", "Zoe");
        // Once the password step has ended without the right password, the login window stays open
        // with nobody logged in, so Skip is needed to finish.
        EXPECT_TRUE(login.isVisible()) << "the login window stays";
        expectNobodyLoggedIn();
        login.cmdSkip->click();
    });
    expectNobodyLoggedIn();
    EXPECT_TRUE(student.messages.empty());
}

TEST_F(NetworkLoginTest, TheKeyFilterTakesDigitsAndCapitalsOnly)
{
    frmPassword window;
    struct Case {
        int typed, passed;
    };
    // Each pair is a code typed and the code the filter lets through, where 0 means the key is
    // dropped. Digits 48 to 57 and capitals 65 to 90 pass unchanged; small letters 97 to 122 pass
    // as capitals (97 becomes 65 and 122 becomes 90); the neighbours of each range, control keys
    // and 233 are dropped.
    const Case cases[] = {{8, 0},   {13, 0},  {27, 0},   {32, 0},  {47, 0},  {48, 48},
                          {57, 57}, {58, 0},  {64, 0},   {65, 65}, {90, 90}, {91, 0},
                          {96, 0},  {97, 65}, {122, 90}, {123, 0}, {233, 0}};
    for (const Case& c : cases) {
        auto code = static_cast<std::int16_t>(c.typed);
        // The handler takes the code by reference and rewrites it in place, which is how the
        // filtered value is read back.
        window.txtPassword_KeyPress(code);
        EXPECT_EQ(code, c.passed) << c.typed;
    }

    window.show();
    QLineEdit& box = *window.txtPassword;
    QTest::keyClicks(&box, "ab3");
    EXPECT_EQ(box.text(), "AB3");
    // The echo mode shows one mask character for each character typed.
    EXPECT_EQ(box.displayText(), "***");
    box.setCursorPosition(0);
    // With the cursor at 0, Backspace still removes the last character and leaves the cursor at
    // the end, 2.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "AB") << "Backspace takes the last character, not the first";
    EXPECT_EQ(box.cursorPosition(), 2);
    // A minus, a blank, @, [ and { all lie outside the allowed ranges, so none of them is added.
    QTest::keyClicks(&box, "- @[{");
    EXPECT_EQ(box.text(), "AB");
    QTest::keyClicks(&box, "12345");
    // Only two of "12345" fit, as the box was at 2 of its 6.
    EXPECT_EQ(box.text(), "AB1234") << "at most six characters";
    window.hide();
}

TEST_F(NetworkLoginTest, LoginWithoutAStudentAsksForClassAndName)
{
    writeLists();
    // Rewrites classes.dat with a class numbered 44 that no student belongs to.
    writeFile("classes.dat", classRecord("Period 3 Algebra", "12") + classRecord("Empty", "44"));
    runLogin([&](frmNetworkLogin& login) {
        // The first Login comes with no class chosen, the second with an empty class, and the
        // third after a student was dropped; each must give the same warning.
        login.cmdLogin->click();
        choose(*login.lstClasses, "Empty");
        EXPECT_EQ(login.lstStudents->count(), 0);
        login.cmdLogin->click();
        choose(*login.lstClasses, "Period 3");
        choose(*login.lstStudents, "Ann");
        choose(*login.lstClasses, "Empty"); // another class drops the chosen student
        login.cmdLogin->click();
        EXPECT_TRUE(login.isVisible());
        login.cmdSkip->click();
    });
    ASSERT_EQ(student.messages.size(), 3u);
    for (const auto& message : student.messages) {
        EXPECT_EQ(message.text, "You must first select a class and then\nselect your name");
        // The warning has no title, unlike the password messages.
        EXPECT_EQ(message.title, "");
    }
    expectNobodyLoggedIn();
}

TEST_F(NetworkLoginTest, SkipLeavesTheIdentityEmpty)
{
    writeLists();
    // Stale identity values are set first, to show that Skip clears them rather than leaving them
    // untouched.
    gClassName = "Old";
    gStudentName = "Old";
    gClassNumber = 3;
    gStudentNumber = 3;
    runLogin([&](frmNetworkLogin& login) {
        choose(*login.lstClasses, "Period 3");
        choose(*login.lstStudents, "Ann");
        login.cmdSkip->click();
    });
    expectNobodyLoggedIn();
}

TEST_F(NetworkLoginTest, MissingListsAreEmptyAndNeverCreated)
{
    runLogin([&](frmNetworkLogin& login) {
        EXPECT_EQ(login.lstClasses->count(), 0);
        login.cmdSkip->click();
    });
    // Reading a missing list must not create the file; the lists belong to another computer.
    EXPECT_FALSE(exists("classes.dat"));
    EXPECT_FALSE(exists("students.dat"));
    EXPECT_TRUE(student.messages.empty());

    writeFile("classes.dat", classRecord("Period 3 Algebra", "12"));
    runLogin([&](frmNetworkLogin& login) {
        choose(*login.lstClasses, "Period 3");
        // With classes.dat present and students.dat missing, the class can be chosen but has no
        // students.
        EXPECT_EQ(login.lstStudents->count(), 0);
        login.cmdSkip->click();
    });
    EXPECT_FALSE(exists("students.dat"));
}

TEST_F(NetworkLoginTest, TheListsAreOnlyRead)
{
    writeLists();
    const std::string classes = readFile("classes.dat");
    const std::string students = readFile("students.dat");
    // Both lists are made read-only to the owner, so any attempt to write them would fail or show
    // up in the byte comparison after the login.
    ASSERT_TRUE(
        QFile::setPermissions(QString::fromStdString(path("classes.dat")), QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(path("students.dat")),
                                      QFileDevice::ReadOwner));
    logInWithPassword("Period 3", "Zoe", "AB12");
    EXPECT_EQ(gStudentNumber, 4);
    EXPECT_TRUE(student.messages.empty());
    EXPECT_EQ(readFile("classes.dat"), classes);
    EXPECT_EQ(readFile("students.dat"), students);
}

TEST_F(NetworkLoginTest, BadListRecordsNeverStopTheLogin)
{
    std::string garbage;
    // A fixed, repeatable run of 200 bytes spread over many values, so every run tests the same
    // garbage.
    for (int i = 0; i < 200; ++i)
        garbage.push_back(static_cast<char>((i * 37 + 11) % 256));
    struct Case {
        const char* what;
        std::string classes;
        std::string students;
        Names classNames;   // listed, in order
        Names studentNames; // listed for the first class
    };
    const Case cases[] = {
        {"a short last record is left out",
         classRecord("Algebra", "5") + "Geometry      ",
         studentRecord("Ann", "1", "5", "") + "Bob                  2 5",
         {"Algebra"},
         {"Ann"}},
        {"numbers outside 1-99 name nobody",
         classRecord("Algebra", "5") + classRecord("Blank", "  ") + classRecord("Zero", "00") +
             classRecord("Letters", "ab"),
         studentRecord("Ann", "1", "5", "") + studentRecord("Nobody", "  ", "5", "") +
             studentRecord("Zero", "0", "5", "") + studentRecord("Letters", "xy", "5", "") +
             studentRecord("Elsewhere", "3", "ab", ""),
         {"Algebra"},
         {"Ann"}},
        {"records out of step: a line break before one, another after",
         "\n" + FixWidth("Biology", 25) + "     6" + classRecord("Algebra", "5") + "\r\n",
         studentRecord("Cy", "2", "6", "") + "\r\n" + studentRecord("Ann", "1", "5", ""),
         {"\nBiology", "Algebra"},
         {"Cy"}},
        {"garbage bytes", garbage, garbage, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("classes.dat", c.classes);
        writeFile("students.dat", c.students);
        Names classNames, studentNames;
        runLogin([&](frmNetworkLogin& login) {
            // Names are taken from classEntries() rather than the rows, so the line break stays
            // visible in the data, while the row check that follows wants it gone from the
            // display.
            for (const std::string& entry : login.classEntries())
                classNames.push_back(trimmed(entry.substr(0, 25)));
            for (const std::string& text : shown(*login.lstClasses))
                EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "shown on one line";
            if (login.lstClasses->count() > 0) {
                login.lstClasses->setCurrentRow(0);
                for (const std::string& entry : login.studentEntries())
                    studentNames.push_back(trimmed(entry.substr(0, 21)));
                if (login.lstStudents->count() > 0)
                    login.lstStudents->setCurrentRow(0);
            }
            login.cmdSkip->click();
        });
        // The garbage case names nothing to expect, so for it only the absence of a crash and the
        // one-line display are checked.
        if (!c.classNames.empty()) {
            EXPECT_EQ(classNames, c.classNames);
            EXPECT_EQ(studentNames, c.studentNames);
        }
    }
    // A record whose fields are all garbage still logs in or not, but never crashes: choose
    // every class and student of the garbage lists.
    writeFile("classes.dat", garbage.substr(0, 160));
    writeFile("students.dat", garbage.substr(7, 186));
    runLogin([&](frmNetworkLogin& login) {
        // Selecting each class fills the student list from the garbage students for every class
        // number the garbage yields.
        for (int row = 0; row < login.lstClasses->count(); ++row)
            login.lstClasses->setCurrentRow(row);
        login.cmdSkip->click();
    });
    expectNobodyLoggedIn();
}

// A folder, a pipe (whose reading would wait for ever) or a file far larger than any class list
// under the list's name: the login says so and goes on without classes.
TEST_F(NetworkLoginTest, AnUnreadableListIsReported)
{
    // The watchdog guards the pipe case, where a blocking read would otherwise hang the test run.
    testing_support::Watchdog watchdog("the network login over unreadable lists");
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder",
         [](const std::string& at) { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(at))); },
         "Is a directory"},
        {"a pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); },
         "is not an ordinary file"},
        {"a sparse file of 3 GB",
         [this](const std::string& at) {
             writeFile("classes.dat", "");
             // truncate stretches the empty file to 3,000,000,000 bytes without writing them, so
             // the size check is tested without using the disk.
             ASSERT_EQ(::truncate(at.c_str(), 3'000'000'000), 0);
         },
         "is larger than its records could ever make"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a folder and also a plain file left by the previous case, as either may sit
        // under the name.
        QDir(QString::fromStdString(path("classes.dat"))).removeRecursively();
        QFile::remove(QString::fromStdString(path("classes.dat")));
        c.make(path("classes.dat"));
        student.messages.clear();
        runLogin([&](frmNetworkLogin& login) {
            EXPECT_EQ(login.lstClasses->count(), 0);
            login.cmdSkip->click();
        });
        // Exactly one message is given, and it names the reason, so each kind of failure is told
        // apart.
        ASSERT_EQ(student.messages.size(), 1u);
        EXPECT_TRUE(student.messages[0].text.startsWith("The class list could not be read."));
        EXPECT_TRUE(student.messages[0].text.contains(c.reason))
            << student.messages[0].text.toStdString();
    }
}

TEST_F(NetworkLoginTest, TheScrambleAmountIsTheInstalledOne)
{
    // With an amount of 17 rather than the 40 from SetUp, the stored field differs from any other
    // test's; K9 is accepted only if the login unscrambles with the installed amount.
    gScrambleAmount = 17;
    writeFile("classes.dat", classRecord("Algebra", "5"));
    writeFile("students.dat", studentRecord("Ann", "1", "5", scrambled("K9")));
    logInWithPassword("Algebra", "Ann", "K9");
    EXPECT_EQ(gStudentNumber, 1);
}

// The whole start-up of the network set-up: the data folder is the program folder's parent.
TEST_F(NetworkLoginTest, TheStartUpLogsInFromTheParentFolderLists)
{
    // The program folder is nested inside the test's folder, so the lists written below sit in its
    // parent.
    const QString program = nestProgramFolder();
    {
        QFile setup(QDir(program).filePath("calvero.ini"));
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
        // The settings file chooses mode 3 and a scramble amount of 40, as SetUp does, but here
        // the start-up has to read them itself.
        setup.write("[RecordKeeping]\nMode=3\nScrambleAmount=40\n");
    }
    writeLists(); // in the test's folder: the parent of the program folder
    inPassword([&](frmPassword& window) {
        type(window, "AB12");
        window.cmdOK->click();
    });
    frmMainMenu menu;
    StartUpScript script;
    script.login = [&](QDialog& dialog) {
        logIn(static_cast<frmNetworkLogin&>(dialog), "Period 3", "Zoe");
    };
    ScriptStartUp(student, script);
    // Queued after ScriptStartUp, as runLogin does, because the start-up here comes from the main
    // menu's Form_Load.
    queuePassword();
    menu.Form_Load();
    // Both paths are made canonical, so links and trailing separators cannot make equal folders
    // differ.
    EXPECT_EQ(QFileInfo(QString::fromStdString(gDataPath)).canonicalFilePath(),
              QFileInfo(programFolder()).canonicalFilePath());
    EXPECT_EQ(gStudentName, FixWidth("Zoe Young", 21));
    EXPECT_EQ(gClassNumber, 12);
    // No list appears in the program folder, so the login read the parent's lists and created
    // nothing beside the program.
    EXPECT_FALSE(QFile::exists(QDir(program).filePath("classes.dat")));
}

// The lists are prepared on another computer, which may change them while a student logs in.
// The class and the student chosen must still be in them as shown when the identity is set, or
// every record of the session would go under another student's number; and the password asked
// for is the one the list holds then, so that a teacher who changes a leaked password shuts out
// a window that listed the class before.
TEST_F(NetworkLoginTest, AStudentChosenWhileTheListsChangeIsNotLoggedIn)
{
    const std::string classes = classRecord("Period 3 Algebra", "12") +
                                classRecord("Algebra II", "7") + classRecord("Night Class", "30");
    // Six blanks is the stored form of no password.
    const std::string none(6, ' ');
    // Ann has no password, Zoe has AB12.
    const auto ann = [](const std::string& passwordField, const std::string& name = "Ann Lee",
                        const std::string& number = "9", const std::string& classNumber = "12") {
        return studentRecord(name, number, classNumber, passwordField);
    };
    const auto zoe = [](const std::string& passwordField, const std::string& name = "Zoe Young",
                        const std::string& number = "4") {
        return studentRecord(name, number, "12", passwordField);
    };
    const std::string carl = studentRecord("Carl Diaz", "2", "7", scrambled("Q7"));
    const std::string students = ann(none) + zoe(scrambled("AB12")) + carl;

    // Every refusal message shares this start, which names the student list; a class change has
    // its own wording.
    const std::string studentList = "The class's student list was changed meanwhile: ";
    const std::string classGone = "The class list was changed meanwhile: the class chosen is no "
                                  "longer on it under the name shown.";
    const std::string studentGone =
        studentList + "the student chosen is no longer on it under the name shown.";
    const std::string passwordSet = studentList + "a password was set for the student chosen.";
    const std::string passwordChanged =
        studentList + "the password of the student chosen was changed.";
    const std::string passwordRemoved =
        studentList + "the password of the student chosen was removed.";

    // BeforeTheClick changes the files before Login is pressed; WhileThePasswordIsAsked changes
    // them inside the password window before OK; AfterTheRightPassword changes them after OK was
    // taken.
    enum When { BeforeTheClick, WhileThePasswordIsAsked, AfterTheRightPassword };
    struct Row {
        const char* what;
        const char* who; // "Ann" or "Zoe"
        When when;       // when the other computer changes the lists (after the right password
                         // is taken, before the identity is set)
        std::string classesAfter, studentsAfter;
        // The password typed in the first password window; unused when no window shows.
        const char* typed = ""; // in the password window, when it shows
        std::string refusal;    // the message's first paragraph; empty: the student logs in
        // After the refusal the student chooses again and logs in with the password the list
        // now holds ("" for none), having first typed the old one where it is another.
        const char* passwordNow = nullptr;
    };
    const Row rows[] = {
        {"nobody else acting", "Ann", BeforeTheClick, classes, students, "", ""},
        {"nobody else acting", "Zoe", WhileThePasswordIsAsked, classes, students, "AB12", ""},
        {"the password stored with other blanks around it", "Zoe", WhileThePasswordIsAsked,
         classes, ann(none) + zoe(" " + scrambled("AB12") + " ") + carl, "AB12", ""},
        // A hand-made list may give one number twice: the entry is looked for wherever it is.
        {"another student with a password given the student's number before her", "Ann",
         BeforeTheClick, classes, ann(scrambled("XYZ"), "Max Ray") + students, "", ""},
        {"another student given the student's number before her", "Zoe",
         WhileThePasswordIsAsked, classes, ann(none, "Max Ray", "4") + students, "AB12", ""},
        {"another class given the class's number before it", "Zoe", AfterTheRightPassword,
         classRecord("Evening Algebra", "12") + classes, students, "AB12", ""},

        {"the password changed", "Zoe", BeforeTheClick, classes,
         ann(none) + zoe(scrambled("XYZ")) + carl, "", passwordChanged, "XYZ"},
        {"a password set", "Ann", BeforeTheClick, classes,
         ann(scrambled("XYZ")) + zoe(scrambled("AB12")) + carl, "", passwordSet, "XYZ"},
        {"the password removed", "Zoe", BeforeTheClick, classes, ann(none) + zoe(none) + carl,
         "", passwordRemoved, ""},
        {"the password changed, the old one typed", "Zoe", WhileThePasswordIsAsked, classes,
         ann(none) + zoe(scrambled("XYZ")) + carl, "AB12", passwordChanged, "XYZ"},
        {"the password changed, the new one typed", "Zoe", WhileThePasswordIsAsked, classes,
         ann(none) + zoe(scrambled("XYZ")) + carl, "XYZ", passwordChanged, "XYZ"},
        {"the password removed, the old one typed", "Zoe", WhileThePasswordIsAsked, classes,
         ann(none) + zoe(none) + carl, "AB12", passwordRemoved, ""},
        {"the password changed", "Zoe", AfterTheRightPassword, classes,
         ann(none) + zoe(scrambled("XYZ")) + carl, "AB12", passwordChanged, "XYZ"},
        {"the password removed", "Zoe", AfterTheRightPassword, classes,
         ann(none) + zoe(none) + carl, "AB12", passwordRemoved, ""},
        {"the student's number given to another before her, and her password changed", "Zoe",
         BeforeTheClick, classes, ann(none, "Max Ray", "4") + zoe(scrambled("XYZ")) + carl, "",
         passwordChanged, "XYZ"},

        {"the student deleted and the number given to another", "Ann", BeforeTheClick, classes,
         zoe(scrambled("AB12")) + carl + ann(none, "Max Ray"), "", studentGone},
        {"the student deleted and the number given to another", "Zoe", WhileThePasswordIsAsked,
         classes, ann(none) + carl + zoe(scrambled("AB12"), "Max Ray"), "AB12", studentGone},
        {"the student's name lengthened", "Ann", BeforeTheClick, classes,
         ann(none, "Ann Lee-Park") + zoe(scrambled("AB12")) + carl, "", studentGone},
        {"the student's name lengthened", "Zoe", WhileThePasswordIsAsked, classes,
         ann(none) + zoe(scrambled("AB12"), "Zoe Young-Park") + carl, "AB12", studentGone},
        {"the student moved to another class", "Ann", BeforeTheClick, classes,
         ann(none, "Ann Lee", "9", "7") + zoe(scrambled("AB12")) + carl, "", studentGone},
        {"the student deleted", "Ann", BeforeTheClick, classes, zoe(scrambled("AB12")) + carl,
         "", studentGone},
        {"the student deleted", "Zoe", WhileThePasswordIsAsked, classes, ann(none) + carl, "AB12",
         studentGone},
        {"the student deleted", "Zoe", AfterTheRightPassword, classes, ann(none) + carl, "AB12",
         studentGone},
        {"the class renamed", "Ann", BeforeTheClick,
         classRecord("Period 4 Algebra", "12") + classRecord("Algebra II", "7"), students, "",
         classGone},
        {"the class renamed", "Zoe", WhileThePasswordIsAsked,
         classRecord("Period 4 Algebra", "12") + classRecord("Algebra II", "7"), students, "AB12",
         classGone},
        {"the class renamed", "Zoe", AfterTheRightPassword,
         classRecord("Period 4 Algebra", "12") + classRecord("Algebra II", "7"), students, "AB12",
         classGone},
    };
    // The second paragraph every refusal message ends with, telling the student to choose again.
    const QString afresh = QStringLiteral("\n\nNobody was logged in. The lists now show the "
                                          "classes as they are: select your class and then your "
                                          "name again.");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.who) + ", " + row.what);
        const CaseFolder folder = networkCase();
        ASSERT_TRUE(folder);
        writeFile("classes.dat", classes);
        writeFile("students.dat", students);
        // Zoe is the only one of the two with a password at the start: AB12.
        const bool isZoe = std::string(row.who) == "Zoe";
        const std::string oldPassword = isZoe ? "AB12" : "";
        // At the second try, in a password window, the old password is typed first.
        const bool oldTypedAgain = row.passwordNow != nullptr && *row.passwordNow != '\0' &&
                                   !oldPassword.empty() && oldPassword != row.passwordNow;
        const auto otherComputer = [&] {
            writeFile("classes.dat", row.classesAfter);
            writeFile("students.dat", row.studentsAfter);
        };

        passwordWindowsShown = 0;
        const auto typeAndClickOK = [](frmPassword& window, const std::string& password) {
            type(window, password.c_str());
            window.cmdOK->click();
        };
        // The password window shows at the first try only for a password the list still holds.
        if (isZoe && (row.when != BeforeTheClick || row.refusal.empty()))
            inPassword([&](frmPassword& window) {
                if (row.when == WhileThePasswordIsAsked)
                    otherComputer();
                typeAndClickOK(window, row.typed);
                if (row.when == AfterTheRightPassword) {
                    EXPECT_EQ(window.result(), QDialog::Accepted) << "the right password";
                    otherComputer();
                }
            });

        // The lists when the first message comes up.
        frmNetworkLogin* shownLogin = nullptr;
        Names classesAtMessage{"<no message>"};
        // Runs as each message comes up; while no message has been recorded yet, it reads the
        // class list of the open login window, so the list at the first message is captured.
        testing_support::WatchingAtMessages looking(student, [&] {
            if (shownLogin && student.messages.empty())
                classesAtMessage = names(*shownLogin->lstClasses, 25);
        });
        // Routes the messages through the watcher for this row; the student helper is set back
        // afterwards, so later rows and tests are not watched.
        platform::setInteraction(&looking);
        Names classesAfter, studentsAfter;
        bool chosenAfter = true;
        bool focusOnClasses = false;
        int firstResult = -1;
        runLogin([&](frmNetworkLogin& login) {
            shownLogin = &login;
            choose(*login.lstClasses, "Period 3");
            choose(*login.lstStudents, row.who);
            if (row.when == BeforeTheClick)
                otherComputer();
            // Login is pressed from the keyboard here, not clicked, while the rows vary what
            // changes and when.
            pressByKeyboard(login.cmdLogin);
            firstResult = login.result();
            classesAfter = names(*login.lstClasses, 25);
            studentsAfter = names(*login.lstStudents, 21);
            chosenAfter = SelectedRow(*login.lstClasses) >= 0;
            focusOnClasses = login.focusWidget() == login.lstClasses;
            // Cleared before the second try, so messages that come then no longer overwrite the
            // list captured at the first message.
            shownLogin = nullptr;
            // Rows without a second try, and rows already logged in, end here; an unaccepted
            // window is skipped so the start-up can return.
            if (row.passwordNow == nullptr || firstResult == QDialog::Accepted) {
                if (firstResult != QDialog::Accepted)
                    login.cmdSkip->click();
                return;
            }
            // The second try, on the lists as they are now.
            const std::string now = row.passwordNow;
            // No password window is queued when the list now holds none, as in the removed rows,
            // so a window that opened anyway would fail the test.
            if (!now.empty())
                expectPasswordWindow([&](frmPassword& window) {
                    if (oldTypedAgain) {
                        typeAndClickOK(window, oldPassword);
                        EXPECT_TRUE(window.isVisible()) << "the old password lets nobody in";
                    }
                    typeAndClickOK(window, now);
                });
            logIn(login, "Period 3", row.who);
        });
        platform::setInteraction(&student);
        // A queued password step still waiting means a window the row expected never opened; the
        // queue is cleared so it cannot leak into the next row.
        EXPECT_TRUE(student.steps.empty()) << "a password window the student expected never showed";
        student.steps.clear(); // the next row starts afresh
        // Comparing the files with what the other computer wrote shows the login only read them.
        EXPECT_EQ(readFile("classes.dat"), row.classesAfter) << "only read";
        EXPECT_EQ(readFile("students.dat"), row.studentsAfter) << "only read";
        // Refused clicks cost nothing, so only the old password retyped in the second window
        // counts as a try.
        EXPECT_EQ(frmPassword::AttemptCount, oldTypedAgain ? 1 : 0)
            << "only a password judged wrong is a try";

        if (row.refusal.empty()) {
            EXPECT_EQ(firstResult, QDialog::Accepted);
            EXPECT_EQ(gStudentName, FixWidth(isZoe ? "Zoe Young" : "Ann Lee", 21));
            EXPECT_EQ(gStudentNumber, isZoe ? 4 : 9);
            EXPECT_EQ(gClassNumber, 12);
            EXPECT_EQ(passwordWindowsShown, isZoe ? 1 : 0);
            EXPECT_TRUE(student.messages.empty());
            continue;
        }
        // A refused first try leaves the login window not accepted, so its result is 0.
        EXPECT_EQ(firstResult, 0) << "nobody logged in at the first try";
        std::vector<QString> wanted{QString::fromStdString(row.refusal) + afresh};
        if (oldTypedAgain)
            wanted.push_back(QStringLiteral("Password is incorrect."));
        EXPECT_EQ(messageTexts(), wanted);

        Names listed;
        // Rebuilds the expected class names from the bytes written: a name in the first 25 bytes
        // of each 32-byte record, then sorted as the list shows them. The renamed rows give
        // {"Algebra II", "Period 4 Algebra"}.
        for (size_t at = 0; at < row.classesAfter.size(); at += 32)
            listed.push_back(trimmed(row.classesAfter.substr(at, 25)));
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(classesAtMessage, listed)
            << "the class list is shown afresh by the time the message says so";
        // After a refusal the class list is refilled from the current files, the class choice is
        // dropped, the student list emptied, and the focus put on the classes.
        EXPECT_EQ(classesAfter, listed);
        EXPECT_FALSE(chosenAfter);
        EXPECT_TRUE(focusOnClasses) << "the focus is on the class list, to choose again";
        EXPECT_EQ(studentsAfter, Names{});

        if (row.passwordNow == nullptr) {
            expectNobodyLoggedIn();
            continue;
        }
        // Logged in at the second try, with the password the list holds now.
        const bool asked = std::string(row.passwordNow) != "";
        // One window at the first try unless the change came before the click, plus one at the
        // second try when a password is held now. "The password changed", AfterTheRightPassword,
        // thus gives 1 + 1 = 2.
        EXPECT_EQ(passwordWindowsShown, (row.when != BeforeTheClick ? 1 : 0) + (asked ? 1 : 0));
        EXPECT_EQ(gStudentName, FixWidth(isZoe ? "Zoe Young" : "Ann Lee", 21));
        EXPECT_EQ(gStudentNumber, isZoe ? 4 : 9);
    }
}

// A record kept at the end of a session goes under the student's number only while the class's
// student list still gives that number to the student who logged in.
TEST_F(NetworkLoginTest, ARecordIsKeptUnderTheNumberOnlyWhileItNamesTheStudent)
{
    const std::string ann = studentRecord("Ann Lee", "9", "12", "      ");
    const std::string carl = studentRecord("Carl Diaz", "2", "7", scrambled("Q7"));
    struct Case {
        const char* what;
        std::string students; // as another computer leaves students.dat during the session
    };
    const Case cases[] = {
        {"nothing", ann + carl},
        {"the number given to another", carl + studentRecord("Max Ray", "9", "12", "      ")},
        {"the student renamed", studentRecord("Ann Lee-Park", "9", "12", "      ") + carl},
        {"the student moved to another class", studentRecord("Ann Lee", "9", "7", "      ") + carl},
        {"the student deleted", carl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseFolder folder = networkCase();
        ASSERT_TRUE(folder);
        writeFile("classes.dat", classRecord("Period 3 Algebra", "12"));
        // Ann logs in on the original lists, and then students.dat is replaced as though another
        // computer had edited it during the session.
        writeFile("students.dat", ann + carl);
        runLogin([&](frmNetworkLogin& login) { logIn(login, "Period 3", "Ann"); });
        ASSERT_EQ(gStudentNumber, 9);
        writeFile("students.dat", c.students);
        gProblemsAttempted = 2;
        gProblemsCorrect = 1;
        // A practice record with these counts is always kept in the session's records; only the
        // write to RECORDS.DAT depends on the list.
        KeepProgressRecord(kPracticeRecordKind, 5);
        ASSERT_EQ(gSessionRecords.size(), 1u);
        // The unchanged case is told apart by the file contents, since only it writes ann and carl
        // back in their first order.
        if (c.students == ann + carl) {
            EXPECT_EQ(readFile("RECORDS.DAT"), gSessionRecords[0]);
            EXPECT_TRUE(student.messages.empty());
            continue;
        }
        EXPECT_FALSE(exists("RECORDS.DAT"));
        EXPECT_EQ(student.messages.size(), 1u);
        EXPECT_EQ(student.messages.empty() ? QString() : student.messages[0].text,
                  "The progress record was not saved in the record file: the class's student "
                  "list was changed meanwhile, on another computer or in another window, and "
                  "student number 9 is no longer Ann Lee, who logged in. No record is saved "
                  "under a number that names another student.\n\nThe record is kept in this "
                  "session's records.");
    }
}

// A try is a password judged wrong. A click refused because the list changed, before the
// password is judged or after the right one was taken, costs the student nothing; the third
// wrong password still ends the program.
TEST_F(NetworkLoginTest, OnlyAWrongPasswordIsATry)
{
    // The refusal for a password changed after the student chose her name, followed by the usual
    // request to choose again.
    const QString refusal = QStringLiteral(
        "The class's student list was changed meanwhile: the password of the student chosen was "
        "changed.\n\nNobody was logged in. The lists now show the classes as they are: select "
        "your class and then your name again.");
    enum class Refused { AtTheClick, AfterTheRightPassword };
    // Two refusal moments, each followed by either a wrong or a right password, make four runs.
    for (const Refused refused : {Refused::AtTheClick, Refused::AfterTheRightPassword})
        for (const bool thirdWrong : {false, true}) {
            SCOPED_TRACE(std::string(refused == Refused::AtTheClick
                                         ? "refused at the click"
                                         : "refused after the right password") +
                         (thirdWrong ? ", then a wrong one" : ", then the right one"));
            const CaseFolder folder = networkCase();
            ASSERT_TRUE(folder);
            writeLists();
            // Two wrong passwords; then the teacher gives Zoe the password XYZ, just before
            // she clicks OK with AB12, or just after AB12 was taken.
            inPassword([&](frmPassword& window) {
                for (const char* wrong : {"A1", "B2"}) {
                    type(window, wrong);
                    window.cmdOK->click();
                }
                EXPECT_EQ(frmPassword::AttemptCount, 2);
                // Changing the list just before the third OK means AB12 is no longer the stored
                // password, yet the click must be refused as a change and not judged as a wrong
                // try.
                if (refused == Refused::AtTheClick)
                    writeLists("XYZ");
                type(window, "AB12");
                window.cmdOK->click();
                if (refused == Refused::AfterTheRightPassword)
                    writeLists("XYZ");
            });
            const auto logInTwice = [&] {
                runLogin([&](frmNetworkLogin& login) {
                    logIn(login, "Period 3", "Zoe");
                    // The refused click leaves the window not accepted and the count at 2.
                    EXPECT_EQ(login.result(), 0) << "refused";
                    EXPECT_EQ(frmPassword::AttemptCount, 2) << "the refused click is no try";
                    expectPasswordWindow([&](frmPassword& window) {
                        // AB12 is now wrong, so in the third-wrong runs it is the third wrong try;
                        // XYZ is the password the list now holds.
                        type(window, thirdWrong ? "AB12" : "XYZ");
                        window.cmdOK_Click();
                    });
                    logIn(login, "Period 3", "Zoe");
                });
            };
            std::vector<QString> wanted{"Password is incorrect.", "Password is incorrect.",
                                        refusal};
            if (thirdWrong) {
                // The third wrong password throws ProgramEnded out of runLogin, and the 3-attempts
                // message follows the two wrong-password messages and the refusal.
                EXPECT_THROW(logInTwice(), ProgramEnded);
                wanted.push_back("3 Password attempts have failed.");
                expectNobodyLoggedIn();
            } else {
                logInTwice();
                EXPECT_EQ(gStudentName, FixWidth("Zoe Young", 21));
                EXPECT_EQ(gStudentNumber, 4);
            }
            // The count carries over from the first password window to the second, giving 2 or 3.
            EXPECT_EQ(frmPassword::AttemptCount, thirdWrong ? 3 : 2);
            EXPECT_EQ(messageTexts(), wanted);
            EXPECT_TRUE(student.steps.empty());
            student.steps.clear();
        }
}

// classes.dat and students.dat are made by hand elsewhere and may give one number twice: to two
// classes, or to two students of a class, with or without passwords, in either order. Everyone
// listed logs in with the right password and keeps a record under the number.
TEST_F(NetworkLoginTest, EveryoneListedLogsInWhereANumberIsGivenTwice)
{
    const std::string algebra = classRecord("Algebra", "1");
    const std::string geometry = classRecord("Geometry", "1");
    // Ann, Bob and Cy all have number 2 in class 1, and Algebra and Geometry are both class 1, so
    // each case has a duplicated number.
    const std::string ann = studentRecord("Ann", "2", "1", "      ");
    const std::string bob = studentRecord("Bob", "2", "1", scrambled("ABC"));
    const std::string cy = studentRecord("Cy", "2", "1", scrambled("XYZ"));
    struct Case {
        const char* what;
        std::string classes, students;
        const char* className;
        const char* who;
        const char* password; // "" for none
    };
    const Case cases[] = {
        {"number 2 to Ann, then Bob", algebra, ann + bob, "Algebra", "Ann", ""},
        {"number 2 to Ann, then Bob", algebra, ann + bob, "Algebra", "Bob", "ABC"},
        {"number 2 to Bob, then Ann", algebra, bob + ann, "Algebra", "Ann", ""},
        {"number 2 to Bob, then Ann", algebra, bob + ann, "Algebra", "Bob", "ABC"},
        {"number 2 to Bob, then Cy", algebra, bob + cy, "Algebra", "Bob", "ABC"},
        {"number 2 to Bob, then Cy", algebra, bob + cy, "Algebra", "Cy", "XYZ"},
        {"class number 1 to Algebra, then Geometry", algebra + geometry, bob + ann, "Algebra",
         "Ann", ""},
        {"class number 1 to Algebra, then Geometry", algebra + geometry, bob + ann, "Geometry",
         "Bob", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.className + ", " + c.who);
        const CaseFolder folder = networkCase();
        ASSERT_TRUE(folder);
        writeFile("classes.dat", c.classes);
        writeFile("students.dat", c.students);
        // A student with a password logs in through the password window, and one without logs in
        // directly.
        if (*c.password != '\0')
            logInWithPassword(c.className, c.who, c.password);
        else
            runLogin([&](frmNetworkLogin& login) { logIn(login, c.className, c.who); });
        EXPECT_EQ(gClassName, FixWidth(c.className, 25));
        EXPECT_EQ(gClassNumber, 1);
        EXPECT_EQ(gStudentName, FixWidth(c.who, 21));
        EXPECT_EQ(gStudentNumber, 2);
        // No try is spent, so the duplicate never makes the right password look wrong.
        EXPECT_EQ(frmPassword::AttemptCount, 0);

        gProblemsAttempted = 2;
        gProblemsCorrect = 1;
        KeepProgressRecord(kPracticeRecordKind, 5);
        ASSERT_EQ(gSessionRecords.size(), 1u);
        // The record is written under the number, with no message, even though the number is given
        // twice.
        EXPECT_EQ(readFile("RECORDS.DAT"), gSessionRecords[0]);
        EXPECT_EQ(messageTexts(), std::vector<QString>{});
        EXPECT_TRUE(student.steps.empty());
        student.steps.clear();
    }
}

// A hand-made students.dat may hold two records of one name and number with two passwords (Bob,
// number 2, with ABC and with XYZ): the list shows Bob twice, and each entry logs in with its own
// record's password only, whichever record comes first. Nothing is said of a change.
TEST_F(NetworkLoginTest, TwoRecordsOfOneNameAndNumberLogInEachWithItsOwnPassword)
{
    const std::string withAbc = studentRecord("Bob", "2", "1", scrambled("ABC"));
    const std::string withXyz = studentRecord("Bob", "2", "1", scrambled("XYZ"));
    // Runs with each record first in turn and logs in through each of the two list rows.
    for (const bool abcFirst : {true, false}) {
        std::vector<std::string> taken; // the password each of the two entries logged in with
        for (const int entry : {0, 1}) {
            SCOPED_TRACE(std::string(abcFirst ? "ABC" : "XYZ") + " first, entry " +
                         std::to_string(entry));
            const CaseFolder folder = networkCase();
            ASSERT_TRUE(folder);
            writeFile("classes.dat", classRecord("Algebra", "1"));
            writeFile("students.dat", abcFirst ? withAbc + withXyz : withXyz + withAbc);
            // Both passwords are typed, one after the other, until one is taken.
            std::vector<std::string> tried;
            inPassword([&](frmPassword& window) {
                for (const char* password : {"ABC", "XYZ"}) {
                    // Stops as soon as the window closes, so `tried` ends with the password that
                    // was taken.
                    if (!window.isVisible())
                        break;
                    tried.push_back(password);
                    type(window, password);
                    window.cmdOK->click();
                }
            });
            runLogin([&](frmNetworkLogin& login) {
                choose(*login.lstClasses, "Algebra");
                ASSERT_EQ(names(*login.lstStudents, 21), (Names{"Bob", "Bob"}));
                // Selected by row rather than by name, since both rows read "Bob".
                login.lstStudents->setCurrentRow(entry);
                login.cmdLogin->click();
            });
            EXPECT_TRUE(student.steps.empty()) << "the password window showed";
            student.steps.clear();
            EXPECT_EQ(gStudentName, FixWidth("Bob", 21));
            EXPECT_EQ(gStudentNumber, 2);
            ASSERT_FALSE(tried.empty());
            taken.push_back(tried.back());
            // The other record's password is judged wrong, and nothing else is said.
            EXPECT_EQ(frmPassword::AttemptCount, static_cast<int>(tried.size()) - 1);
            EXPECT_EQ(messageTexts(),
                      std::vector<QString>(tried.size() - 1, "Password is incorrect."));
        }
        // The two rows took different passwords, so each row is tied to its own record, whichever
        // record comes first in the file.
        EXPECT_NE(taken[0], taken[1]) << "each entry has a password of its own";
    }
}
