// A list shows no row as chosen until the student chooses one, also once it has the keyboard
// focus: the login list, the roster and records lists, the record list and the session results.

#include "RecordsFixture.h"

#include "records/RecordListWindow.h"
#include "records/RecordsWindow.h"
#include "records/RosterWindow.h"
#include "shell/SessionResults.h"

#include <QApplication>
#include <QFocusEvent>
#include <QAbstractItemView>
#include <QItemSelectionModel>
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

    // Shows the list's window, gives the list the keyboard focus as Tab would, and reads what
    // the first row shows at the list's right edge, where no text stands.
    static void ExpectNothingChosen(QAbstractItemView& list, const char* what)
    {
        SCOPED_TRACE(what);
        ASSERT_GT(list.model()->rowCount(), 0);
        list.window()->show();
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&list, &focus);
        QCoreApplication::processEvents();

        EXPECT_FALSE(list.currentIndex().isValid());
        EXPECT_FALSE(list.selectionModel()->hasSelection());
        const QRect row = list.visualRect(list.model()->index(0, 0));
        const QImage image = list.viewport()->grab().toImage();
        const QRgb base = list.palette().color(QPalette::Base).rgb();
        for (int x = image.width() - 20; x < image.width() - 2; ++x)
            for (int y : {row.top(), row.center().y(), row.bottom()})
                ASSERT_EQ(image.pixel(x, y), base) << "at " << x << ", " << y;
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
