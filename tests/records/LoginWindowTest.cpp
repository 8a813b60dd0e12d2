/*
 * Drives the single-computer student login through scripted start-ups and checks what the login
 * window shows and which identity it leaves in the globals. Each test writes STUDENTS.DAT when it
 * needs a roster, fills a StartUpScript with lambdas that act in the roster and login dialogs as
 * they open, hands it to ScriptStartUp, and then calls ShowLoginWindow. Afterwards it checks
 * gClassName, gStudentName, gClassNumber and gStudentNumber, the messages the student helper
 * recorded and, through `seen`, the order of the windows shown. The fixture's helpers read and
 * pick rows by the 21-character name field at the start of each entry.
 */
#include "RecordsFixture.h"

#include "platform/ByteText.h"
#include "recordfiles/RecordText.h"
#include "records/RosterWindow.h"
#include "shell/Windows.h"
#include "support/StartUpWindows.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace records_test;
using testing_support::ScriptStartUp;
using testing_support::StartUpScript;

namespace {

class LoginWindowTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // Every test here runs with gRecordMode 2, the mode whose start-up the window lists below
        // expect to end in frmLogin; it is set after the base set-up so that the value holds for
        // the whole test.
        gRecordMode = 2;
    }

    // The windows seen, without the logo and welcome windows (their own tests show them).
    std::vector<QString> ours() const
    {
        // Keeps the order of `seen`, so the comparisons below also check that the roster window
        // came before the login window.
        std::vector<QString> out;
        for (const QString& name : seen)
            if (name != "frmLogo" && name != "frmWelcome")
                out.push_back(name);
        return out;
    }

    static std::vector<std::string> listed(QDialog& dialog)
    {
        // The cast is unchecked, so callers must pass only the dialog given to the script's login
        // step, which is a frmLogin.
        auto& login = static_cast<frmLogin&>(dialog);
        std::vector<std::string> names;
        for (int row = 0; row < login.lstStudents->count(); ++row) {
            std::string text = platform::toBytes(login.lstStudents->item(row)->text());
            // find_last_not_of(' ', 20) looks only at positions 0 to 20, the name field, so the
            // number and anything after it never count. "Ann" padded to 21 gives 2, and substr(0,
            // 3) keeps "Ann". An all-blank field gives npos, and npos + 1 wraps to 0, which yields
            // an empty name.
            names.push_back(text.substr(0, text.find_last_not_of(' ', 20) + 1));
        }
        return names;
    }

    static void choose(QDialog& dialog, const std::string& name)
    {
        auto& login = static_cast<frmLogin&>(dialog);
        for (int row = 0; row < login.lstStudents->count(); ++row)
            if (login.entries()[static_cast<size_t>(row)].compare(0, 21, FixWidth(name, 21)) == 0) {
                login.lstStudents->setCurrentRow(row);
                return;
            }
        // ADD_FAILURE records the failure but lets the test go on with whatever row was current.
        ADD_FAILURE() << name << " is not listed";
    }

    void expectNobodyLoggedIn() const
    {
        // Checks all four identity globals together, since a skip or a refused login should leave
        // every one of them empty or zero.
        EXPECT_EQ(gClassName, "");
        EXPECT_EQ(gStudentName, "");
        EXPECT_EQ(gClassNumber, 0);
        EXPECT_EQ(gStudentNumber, 0);
    }

    // Receives the object name of each window as the start-up script shows it, in order, when a
    // test points script.seen here.
    std::vector<QString> seen;
};

using Names = std::vector<std::string>;
using Windows = std::vector<QString>;

} // namespace

TEST_F(LoginWindowTest, LooksAsDesigned)
{
    frmLogin window;
    EXPECT_EQ(window.objectName(), "frmLogin");
    EXPECT_EQ(window.windowTitle(), "Student Login");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.cmdLogin->text(), "&Login");
    EXPECT_EQ(window.cmdSkip->text(), "&Skip Login");
    EXPECT_TRUE(window.cmdLogin->isDefault());
    EXPECT_LT(window.cmdLogin->x(), window.cmdSkip->x());
    EXPECT_EQ(window.cmdLogin->y(), window.cmdSkip->y());
    EXPECT_GT(window.cmdLogin->y(), window.lstStudents->geometry().bottom());
    // Tab order: the list, Skip, Login.
    EXPECT_EQ(tabOrderFrom(window.lstStudents),
              (std::vector<QWidget*>{window.lstStudents, window.cmdSkip, window.cmdLogin}));
}

// With no STUDENTS.DAT the start-up is expected to open the roster window first. The script adds
// two names there, and the login list must then show them sorted.
TEST_F(LoginWindowTest, FirstRunLeadsThroughTheRosterWindowToTheNewNames)
{
    Names listedAtLogin;
    StartUpScript script;
    script.seen = &seen;
    script.roster = [&](QDialog& dialog) {
        auto& roster = static_cast<frmStudents&>(dialog);
        for (const char* name : {"Zoe", "Adam"}) {
            // Supplies the name for the input prompt that the following click on cmdStudent[1]
            // opens; the answer must be given before the click because the prompt is modal.
            student.answerInput(QString(name));
            roster.cmdStudent[1]->click();
        }
    };
    script.login = [&](QDialog& dialog) {
        listedAtLogin = listed(dialog);
        static_cast<frmLogin&>(dialog).cmdSkip->click();
    };
    ScriptStartUp(student, script);
    ShowLoginWindow();
    EXPECT_EQ(ours(), (Windows{"frmStudents", "frmLogin"}));
    // The logo window may or may not appear; when it does, it must be the very first window.
    if (std::find(seen.begin(), seen.end(), "frmLogo") != seen.end()) {
        EXPECT_EQ(seen.front(), "frmLogo");
    }
    // Entered as Zoe and then Adam, the names come back alphabetical.
    EXPECT_EQ(listedAtLogin, (Names{"Adam", "Zoe"}));
    expectNobodyLoggedIn();
}

TEST_F(LoginWindowTest, AFilledRosterGoesStraightToTheList)
{
    writeFile("STUDENTS.DAT", roster({{"Zoe", 1}, {"Adam", 2}}));
    Names listedAtLogin;
    StartUpScript script;
    script.seen = &seen;
    script.login = [&](QDialog& dialog) {
        listedAtLogin = listed(dialog);
        // Nothing is preselected, so a login straight away would hit the no-selection warning.
        EXPECT_TRUE(static_cast<frmLogin&>(dialog).lstStudents->selectedItems().isEmpty());
        static_cast<frmLogin&>(dialog).cmdSkip->click();
    };
    ScriptStartUp(student, script);
    ShowLoginWindow();
    EXPECT_EQ(ours(), Windows{"frmLogin"});
    EXPECT_EQ(listedAtLogin, (Names{"Adam", "Zoe"}));
    // Two students give a size of 3 because index 0 is unused: the entries are numbered from 1.
    EXPECT_EQ(gStudentList.size(), 3u) << "entries 1 and 2";
    EXPECT_EQ(gStudentList[1], StudentListItem(MakeStudentRecord("Zoe", 1)));
}

TEST_F(LoginWindowTest, LoginSetsTheIdentity)
{
    writeFile("STUDENTS.DAT", roster({{"Bob", 3}, {"Ann", 7}}));
    StartUpScript script;
    script.login = [&](QDialog& dialog) {
        choose(dialog, "Ann");
        static_cast<frmLogin&>(dialog).cmdLogin->click();
        EXPECT_FALSE(dialog.isVisible());
    };
    ScriptStartUp(student, script);
    ShowLoginWindow();
    // The name is kept at its full 21-character width: "Ann" plus 18 blanks.
    EXPECT_EQ(gStudentName, "Ann" + std::string(18, ' '));
    EXPECT_EQ(gStudentNumber, 7);
    // Outside the network mode, the login sets this fixed class name and number whoever logs in.
    EXPECT_EQ(gClassName, "Non-Network");
    EXPECT_EQ(gClassNumber, 99);
    EXPECT_TRUE(student.messages.empty());
}

TEST_F(LoginWindowTest, EnterLogsInAndEscSkips)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 12}}));
    StartUpScript enter;
    enter.login = [&](QDialog& dialog) {
        choose(dialog, "Ann");
        QTest::keyClick(static_cast<frmLogin&>(dialog).lstStudents, Qt::Key_Return);
    };
    ScriptStartUp(student, enter);
    ShowLoginWindow();
    EXPECT_EQ(gStudentNumber, 12);

    // Resets the identity by hand between the two runs, so the Escape run's expectNobodyLoggedIn
    // checks only what Escape leaves.
    gClassName.clear();
    gStudentName.clear();
    gClassNumber = 0;
    gStudentNumber = 0;
    StartUpScript escape;
    escape.login = [&](QDialog& dialog) {
        choose(dialog, "Ann");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    };
    ScriptStartUp(student, escape);
    ShowLoginWindow();
    expectNobodyLoggedIn();
}

TEST_F(LoginWindowTest, EnterPressesTheFocusedButtonRatherThanTheDefault)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 12}}));
    struct Case {
        const char* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int studentNumber;
    };
    const Case cases[] = {
        {"cmdSkip", Qt::Key_Return, Qt::NoModifier, 0},
        {"cmdSkip", Qt::Key_Enter, Qt::KeypadModifier, 0},
        {"cmdLogin", Qt::Key_Return, Qt::NoModifier, 12},
    };
    for (const Case& c : cases) {
        // Names each case in the failure output; the keypad case sends Key_Enter with
        // KeypadModifier, as the keypad Enter key does.
        SCOPED_TRACE(std::string(c.button) + (c.key == Qt::Key_Enter ? ", keypad" : ""));
        // Cleared for each case, so a case that skips is judged by its own result and not by the
        // previous case's login.
        gStudentNumber = 0;
        StartUpScript script;
        script.login = [&](QDialog& dialog) {
            choose(dialog, "Ann");
            auto* button = dialog.findChild<QPushButton*>(c.button);
            ASSERT_NE(button, nullptr);
            // Makes the dialog the active window; a widget in an inactive window does not report
            // hasFocus, and focusWidget would not be the button.
            dialog.activateWindow();
            QApplication::setActiveWindow(&dialog);
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
            EXPECT_FALSE(dialog.isVisible());
            // If the key left the dialog open, Skip closes it, so the start-up can return and the
            // test can continue instead of waiting on an open modal.
            if (dialog.isVisible())
                static_cast<frmLogin&>(dialog).cmdSkip->click();
        };
        ScriptStartUp(student, script);
        ShowLoginWindow();
        EXPECT_EQ(gStudentNumber, c.studentNumber);
    }
}

TEST_F(LoginWindowTest, LoginWithNobodyChosenWarnsAndStays)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    StartUpScript script;
    script.login = [&](QDialog& dialog) {
        auto& login = static_cast<frmLogin&>(dialog);
        login.cmdLogin->click();
        // The warning must not close the window, so the student can still choose someone.
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(student.messages.size(), 1u);
        EXPECT_EQ(student.messages[0].text,
                  "Be sure to select a student before clicking the LOGIN button");
        EXPECT_EQ(student.messages[0].title, "Login Warning");
        // Skip is the only way out here; without it the login window would stay open.
        login.cmdSkip->click();
    };
    ScriptStartUp(student, script);
    ShowLoginWindow();
    expectNobodyLoggedIn();
}

// Without STUDENTS.DAT this is a first run, so the roster window opens; the script adds nobody
// there, and the login list is empty.
TEST_F(LoginWindowTest, AnEmptyRosterAfterTheFirstRunLeavesOnlySkip)
{
    StartUpScript script;
    script.seen = &seen;
    script.login = [&](QDialog& dialog) {
        auto& login = static_cast<frmLogin&>(dialog);
        EXPECT_EQ(login.lstStudents->count(), 0);
        login.cmdLogin->click();
        EXPECT_EQ(student.messages.size(), 1u);
        login.cmdSkip->click();
    };
    ScriptStartUp(student, script);
    ShowLoginWindow();
    EXPECT_EQ(ours(), (Windows{"frmStudents", "frmLogin"}));
    expectNobodyLoggedIn();
}

TEST_F(LoginWindowTest, APartialRecordIsNoStudent)
{
    // 2 whole records and 20 bytes: the first-run count rounds down, the list too.
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}) + "Cy                   ");
    Names listedAtLogin;
    StartUpScript script;
    script.login = [&](QDialog& dialog) {
        listedAtLogin = listed(dialog);
        // With 2 full records and a short tail, StudentCount counts only the full records.
        EXPECT_EQ(static_cast<frmLogin&>(dialog).StudentCount, 2);
        static_cast<frmLogin&>(dialog).cmdSkip->click();
    };
    ScriptStartUp(student, script);
    ShowLoginWindow();
    EXPECT_EQ(listedAtLogin, (Names{"Ann", "Bob"}));

    // Less than a record: still the first run.
    writeFile("STUDENTS.DAT", "Cy    ");
    // Cleared so the window order of the second run is not mixed with that of the first.
    seen.clear();
    StartUpScript firstRun;
    firstRun.seen = &seen;
    ScriptStartUp(student, firstRun);
    ShowLoginWindow();
    EXPECT_EQ(ours(), (Windows{"frmStudents", "frmLogin"}));
}

TEST_F(LoginWindowTest, AnUnreadableRosterIsReportedAndIsNoFirstRun)
{
    // A directory under the roster's name makes the read fail without making the file missing, so
    // the start-up must report the failure rather than open the roster window as on a first run.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("STUDENTS.DAT"))));
    StartUpScript script;
    script.seen = &seen;
    ScriptStartUp(student, script);
    ShowLoginWindow();
    EXPECT_EQ(ours(), Windows{"frmLogin"});
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.startsWith("The student list could not be read."));
    expectNobodyLoggedIn();
}
