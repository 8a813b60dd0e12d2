// A list shows no row as chosen until the student chooses one, also once it has the keyboard
// focus: the login list, the roster and records lists, the record list and the session results.
// Once chosen, a row stays chosen until the program clears the choice.

#include "RecordsFixture.h"

#include "records/NetworkLoginWindow.h"
#include "records/RecordListWindow.h"
#include "records/RecordsWindow.h"
#include "records/RosterWindow.h"
#include "shell/SessionResults.h"
#include "shell/TestResults.h"
#include "support/ListChecks.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace records_test;

namespace {

class ListChoiceTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        writeFile("STUDENTS.DAT", roster({{"Zoe", 1}, {"Ann", 2}, {"Bob", 3}}));
        writeFile("RECORDS.DAT", progress(1, "031409", "99", 4, 12, 9, 18) +
                                     progress(2, "031509", "99", 5, 3, 3, 4) +
                                     progress(3, "031609", "99", 6, 2, 1, 3));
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

namespace {

// A window of the program, opened afresh and shown, and the list in it.
struct OpenList {
    std::unique_ptr<QWidget> window;
    QAbstractItemView* list = nullptr;
};

QModelIndex rowOf(const QAbstractItemView& list, int row) { return list.model()->index(row, 0); }

void clickRow(QAbstractItemView& list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualRect(rowOf(list, row)).center());
}

std::vector<int> chosenRows(const QAbstractItemView& list)
{
    std::vector<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    return rows;
}

} // namespace

// Qt lets Ctrl+click and Ctrl+Space unchoose the chosen row of a list; here no click or key of
// the user does, so a window's buttons for the chosen student never stay enabled with nobody
// chosen. The user may still choose another row.
TEST_F(ListChoiceTest, NoClickOrKeyOfTheUserUnchoosesTheChosenRow)
{
    writeFile("classes.dat", FixWidth("Algebra II", 25) + "xxxxx" + "7 " +
                                 FixWidth("Geometry", 25) + "xxxxx" + "8 " +
                                 FixWidth("Period 3", 25) + "xxxxx" + "12");
    writeFile("students.dat", FixWidth("Ann Lee", 21) + "9 12      " +
                                  FixWidth("Bea Moss", 21) + "1512      " +
                                  FixWidth("Zoe Young", 21) + "4 12      ");
    gSessionRecords = {progress(2, "031509", "99", 5, 3, 3, 4),
                       progress(2, "031509", "99", 6, 3, 2, 4),
                       progress(2, "031509", "99", 7, 3, 1, 4)};
    const char* answers[] = {"A", "B", "C"};
    for (size_t i = 1; i <= 3; ++i) {
        gTestProblemTypes[i] = std::to_string(i + 1);
        gTestGivenAnswers[i] = answers[i - 1];
        gTestCorrectAnswers[i] = "A";
    }
    gTestProblemCount = 3;

    // Each window as it opens; the network login's student list once a class is chosen.
    struct Window {
        const char* what;
        std::function<OpenList()> open;
    };
    const auto opened = [](auto* window, QAbstractItemView* list) {
        window->show();
        return OpenList{std::unique_ptr<QWidget>(window), list};
    };
    const Window windows[] = {
        {"login",
         [&] {
             auto* w = new frmLogin;
             w->ReadStudents();
             w->FillStudentList();
             return opened(w, w->lstStudents);
         }},
        {"roster",
         [&] {
             auto* w = new frmStudents;
             w->Form_Load();
             return opened(w, w->lstStudents);
         }},
        {"records window",
         [&] {
             auto* w = new frmRecords;
             w->Form_Load();
             return opened(w, w->lstStudents);
         }},
        {"network login, classes",
         [&] {
             auto* w = new frmNetworkLogin;
             w->ReadClasses();
             w->FillClassList();
             return opened(w, w->lstClasses);
         }},
        {"network login, students",
         [&] {
             auto* w = new frmNetworkLogin;
             w->ReadClasses();
             w->FillClassList();
             OpenList open = opened(w, w->lstStudents);
             clickRow(*w->lstClasses, 2); // Period 3
             return open;
         }},
        {"record list",
         [&] {
             auto* w = new frmDisplay;
             w->Form_Load();
             w->ShowRecordList(-1);
             return opened(w, w->lstRecords);
         }},
        {"session results",
         [&] {
             auto* w = new frmSessionResults;
             w->Form_Load();
             w->Form_Activate();
             return opened(w, w->lstSessionResults);
         }},
        {"test results",
         [&] {
             auto* w = new frmTestResults;
             w->Form_Load();
             w->Form_Activate();
             return opened(w, w->List1);
         }},
    };

    // What the user does, with Ctrl held, once row 1 is chosen by a plain click. Ctrl makes no
    // difference: a freshly opened window where the same is done without it must end with the
    // same row chosen and the same buttons. (A Space also looks for the next row that begins
    // with a blank, as any typed character does.)
    struct Gesture {
        const char* what;
        std::function<void(QAbstractItemView&, Qt::KeyboardModifiers)> act;
    };
    const Gesture gestures[] = {
        {"a click on the chosen row",
         [](QAbstractItemView& l, Qt::KeyboardModifiers m) { clickRow(l, 1, m); }},
        {"Space",
         [](QAbstractItemView& l, Qt::KeyboardModifiers m) {
             QTest::keyClick(&l, Qt::Key_Space, m);
         }},
        {"a click below the last row",
         [](QAbstractItemView& l, Qt::KeyboardModifiers m) {
             QTest::mouseClick(l.viewport(), Qt::LeftButton, m,
                               QPoint(5, l.viewport()->height() - 3));
         }},
        {"a click on another row",
         [](QAbstractItemView& l, Qt::KeyboardModifiers m) { clickRow(l, 2, m); }},
        {"Down", [](QAbstractItemView& l, Qt::KeyboardModifiers m) {
             QTest::keyClick(&l, Qt::Key_Down, m);
         }},
    };

    for (const Window& window : windows)
        for (const Gesture& gesture : gestures) {
            SCOPED_TRACE(std::string(window.what) + ", " + gesture.what);
            student.messages.clear();
            OpenList withCtrl = window.open();
            OpenList without = window.open();
            for (OpenList* open : {&withCtrl, &without}) {
                QAbstractItemView& list = *open->list;
                ASSERT_GE(list.model()->rowCount(), 3);
                ASSERT_GT(list.viewport()->height(), list.visualRect(rowOf(list, 2)).bottom() + 5)
                    << "room below the last row";
                clickRow(list, 1);
                ASSERT_EQ(chosenRows(list), std::vector<int>{1});
                // Not even for a moment: a Space in a list whose rows begin with a blank also
                // moves the choice on (type-ahead), which would hide a choice undone first.
                bool unchosen = false;
                const QMetaObject::Connection watch = QObject::connect(
                    list.selectionModel(), &QItemSelectionModel::selectionChanged,
                    [&] { unchosen = unchosen || chosenRows(list).empty(); });
                gesture.act(list, open == &withCtrl ? Qt::ControlModifier : Qt::NoModifier);
                QObject::disconnect(watch);
                EXPECT_FALSE(unchosen) << "the chosen row was unchosen on the way";
                EXPECT_EQ(chosenRows(list).size(), 1u) << "one row stays chosen";
            }
            EXPECT_EQ(chosenRows(*withCtrl.list), chosenRows(*without.list));
            EXPECT_EQ(withCtrl.list->currentIndex().row(), without.list->currentIndex().row());
            EXPECT_EQ(buttonsEnabled(*withCtrl.window), buttonsEnabled(*without.window));
            EXPECT_TRUE(student.messages.empty());
        }
}
