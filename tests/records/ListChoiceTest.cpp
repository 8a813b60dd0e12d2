// A list shows no row as chosen until the student chooses one, also once it has the keyboard
// focus: the login list, the roster and records lists, the record list and the session results.

#include "RecordsFixture.h"

#include "records/RecordListWindow.h"
#include "records/RecordsWindow.h"
#include "records/RosterWindow.h"
#include "shell/SessionResults.h"
#include "support/ListChecks.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPushButton>

using namespace records_test;

namespace {

class ListChoiceTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        writeFile("STUDENTS.DAT", roster({{"Zoe", 1}, {"Ann", 2}, {"Bob", 3}}));
        writeFile("RECORDS.DAT", progress(1, "031409", "99", 4, 12, 9, 18) +
                                     progress(2, "031509", "99", 5, 3, 3, 4));
    }

    // Shows the list's window and checks that the list shows no row chosen.
    static void ExpectNothingChosen(QAbstractItemView& list, const char* what)
    {
        SCOPED_TRACE(what);
        list.window()->show();
        testing_support::ExpectNoRowChosen(list);
        list.window()->hide();
    }
};

} // namespace

TEST_F(ListChoiceTest, NoRowLooksChosenBeforeTheStudentChoosesOne)
{
    frmLogin login;
    login.ReadStudents();
    login.FillStudentList();
    ExpectNothingChosen(*login.lstStudents, "login");

    // Login with nothing chosen still warns; the list never pretended otherwise.
    login.cmdLogin->click();
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].title, "Login Warning");

    frmStudents roster;
    roster.Form_Load();
    ExpectNothingChosen(*roster.lstStudents, "roster");

    frmRecords records;
    records.Form_Load();
    ExpectNothingChosen(*records.lstStudents, "records window");

    frmDisplay display;
    display.Form_Load();
    display.ShowRecordList(-1);
    ExpectNothingChosen(*display.lstRecords, "record list");

    gSessionRecords = {progress(2, "031509", "99", 5, 3, 3, 4)};
    frmSessionResults results;
    results.Form_Load();
    results.Form_Activate();
    ExpectNothingChosen(*results.lstSessionResults, "session results");
}

TEST_F(ListChoiceTest, AListFilledAgainShowsNoChoiceEither)
{
    frmStudents roster;
    roster.Form_Load();
    roster.lstStudents->setCurrentRow(1);
    ASSERT_FALSE(roster.selectedEntry().empty());
    roster.UpdateStudentList();
    ExpectNothingChosen(*roster.lstStudents, "roster after a change");
}
