/*
 * Tests of the records window (frmRecords) and the record list window it opens (frmDisplay): their
 * layout, the sorted student list and which buttons it enables, sorting, erasing after a question,
 * printing, keys and the busy pointer. The fixture writes a three-student roster and loads the
 * window. Each test then writes RECORDS.DAT from progress() records and drives the buttons. Modal
 * windows are scripted ahead through student.then: expectList queues a step that reads the list
 * window into a Shown, runs an action and clicks Done. Answers to questions are set beforehand
 * with answerConfirm, and the messages and questions shown are checked on student afterwards.
 */
#include "RecordsFixture.h"

#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Printer.h"
#include "recordfiles/RecordText.h"
#include "records/RecordListWindow.h"
#include "records/RecordsWindow.h"
#include "shell/MainMenu.h"
#include "shell/Windows.h"
#include "support/DeviceNode.h"
#include "support/RecordingPrinter.h"
#include "support/StartUpWindows.h"
#include "support/Watchdog.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>

#include <unistd.h>

using namespace records_test;
using platform::Confirmation;

namespace {

// Each test starts with a loaded frmRecords over a roster added in the order Zed, Amy, Bo as
// numbers 1, 2, 3, so progress(1, ...) is Zed's, progress(2, ...) Amy's and progress(3, ...) Bo's.
// Number 4 is no roster student.
class RecordsWindowTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        gRecordMode = 2;
        // Print buttons then add jobs to the recording printer instead of printing. TearDown takes
        // it away before the base TearDown runs.
        platform::setPrinter(&printer);
        // Zed was added first: the list is by name all the same.
        writeFile("STUDENTS.DAT", roster({{"Zed Zimmer", 1}, {"Amy Adams", 2}, {"Bo Brown", 3}}));
        // Form_Load reads the roster, so the writeFile above must come first. Rosters written
        // later reach only windows loaded after them.
        window.Form_Load();
    }
    void TearDown() override
    {
        platform::setPrinter(nullptr);
        RecordsTest::TearDown();
    }

    // The states of cmdAll 1-3 and cmdSelected 1-3 as "1" (on) and "0" (off).
    std::string buttons() const
    {
        // cmdAll comes first, then cmdSelected, so "111000" means all three All buttons are on and
        // all three Selected buttons are off.
        std::string states;
        for (QPushButton* const* array : {window.cmdAll, window.cmdSelected})
            for (int index = 1; index <= 3; ++index)
                states += array[index]->isEnabled() ? '1' : '0';
        return states;
    }

    std::vector<std::string> listedNames() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < window.lstStudents->count(); ++row) {
            std::string text = platform::toBytes(window.lstStudents->item(row)->text());
            // The name fills the first 21 columns, padded with spaces. find_last_not_of(' ', 20)
            // looks only there, so "Bo Brown" keeps 8 characters. An all-blank name gives npos +
            // 1, which is 0: an empty name.
            names.push_back(text.substr(0, text.find_last_not_of(' ', 20) + 1));
        }
        return names;
    }

    void select(const std::string& name)
    {
        // A prefix match on the roster entries, so "Amy" picks the first entry that starts with
        // it. Setting the current row is what a click on the row does.
        for (int row = 0; row < window.lstStudents->count(); ++row)
            if (window.entries()[static_cast<size_t>(row)].rfind(name, 0) == 0) {
                window.lstStudents->setCurrentRow(row);
                return;
            }
        ADD_FAILURE() << name << " is not listed";
    }

    // What a record list window showed when it opened, and what the student then did there.
    struct Shown {
        // The window title as the list opened.
        QString caption;
        std::vector<std::string> rows;
        // The 1-based index of the checked Sort By option (1 Name to 4 Lesson), or 0 when none is
        // checked.
        int sortChecked = 0;
        // The 1-based index of the checked Sort Direction option (1 Increasing, 2 Decreasing), or
        // 0 when none is checked.
        int directionChecked = 0;
        // Whether the Name option could be chosen.
        bool nameEnabled = true;
    };
    static Shown look(frmDisplay& list)
    {
        Shown shown;
        shown.caption = list.windowTitle();
        // What the list view itself is given to show.
        const QAbstractItemModel& model = *list.lstRecords->model();
        // The rows come from the view's model, not from painted text, so they are what the view is
        // asked to draw.
        for (int row = 0; row < model.rowCount(); ++row)
            shown.rows.push_back(platform::toBytes(model.index(row, 0).data().toString()));
        // Each index is checked in turn, so when more than one is checked the highest wins.
        for (int i = 1; i <= 4; ++i)
            if (list.optSort[i]->isChecked())
                shown.sortChecked = i;
        for (int i = 1; i <= 2; ++i)
            if (list.optSortDir[i]->isChecked())
                shown.directionChecked = i;
        shown.nameEnabled = list.optSort[1]->isEnabled();
        return shown;
    }
    // Queues the record list window: looks at it, does `act`, then clicks Done.
    void expectList(Shown& shown, const std::function<void(frmDisplay&)>& act = {})
    {
        // The step runs when the next modal window opens. `shown` is taken by reference, so it
        // must live until then; `act` is copied. An ASSERT here ends only this step, not the test.
        student.then([&shown, act](QWidget* modal) {
            auto* list = qobject_cast<frmDisplay*>(modal);
            ASSERT_NE(list, nullptr) << "the record list window";
            shown = look(*list);
            if (act)
                act(*list);
            // Done must close the window, or the modal loop would not return.
            list->cmdOK->click();
            EXPECT_FALSE(list->isVisible());
        });
    }

    static std::vector<std::string> namesAndDates(const std::vector<std::string>& rows)
    {
        std::vector<std::string> out;
        for (const std::string& row : rows)
            out.push_back(row.substr(0, 3) + row.substr(18, 6));
        return out;
    }

    testing_support::RecordingPrinter printer;
    frmRecords window;
};

using Rows = std::vector<std::string>;

} // namespace

TEST_F(RecordsWindowTest, LooksAsDesigned)
{
    EXPECT_EQ(window.objectName(), "frmRecords");
    EXPECT_EQ(window.windowTitle(), "Managing Student Records");
    EXPECT_EQ(window.Label1->text(), "Student List");
    EXPECT_LT(window.Label1->y(), window.lstStudents->y());
    EXPECT_EQ(window.lstStudents->font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_TRUE(window.lstStudents->font().bold());
    EXPECT_EQ(window.lstStudents->font().pixelSize(), 16);
    const char* all[] = {"Display Records for All Students", "Print Records for All Students",
                         "Erase Records for All Students"};
    const char* selected[] = {"Display Records for Selected Student",
                              "Print Records for Selected Student",
                              "Erase Records for Selected Student"};
    // The button arrays are used from index 1. The All and Selected buttons of one index share a
    // row, with All on the left, and each row lies below the list and below the one before it.
    for (int index = 1; index <= 3; ++index) {
        EXPECT_EQ(window.cmdAll[index]->text(), all[index - 1]);
        EXPECT_EQ(window.cmdSelected[index]->text(), selected[index - 1]);
        EXPECT_LT(window.cmdAll[index]->x(), window.cmdSelected[index]->x());
        EXPECT_EQ(window.cmdAll[index]->y(), window.cmdSelected[index]->y());
        EXPECT_GT(window.cmdAll[index]->y(), window.lstStudents->geometry().bottom());
        if (index > 1) {
            EXPECT_GT(window.cmdAll[index]->y(), window.cmdAll[index - 1]->geometry().bottom());
        }
    }
    EXPECT_EQ(window.cmdMenu->text(), "Return to Menu");
    EXPECT_GT(window.cmdMenu->y(), window.cmdAll[3]->geometry().bottom());

    frmDisplay list;
    EXPECT_EQ(list.windowTitle(), "Student Records");
    const std::pair<QLabel*, const char*> labels[] = {
        {list.lblName, "Name"},           {list.lblDate, "Date"},
        {list.lblTopic, "Problem Type"},  {list.lblAttempted, "Probs Att."},
        {list.lblCorrect, "Probs Corr."}, {list.lblPercent, "Pct. Corr."},
        {list.lblGrade, "Grd"},           {list.lblMinutes, "Mins."}};
    for (size_t i = 0; i < std::size(labels); ++i) {
        EXPECT_EQ(labels[i].first->text(), labels[i].second);
        EXPECT_LT(labels[i].first->geometry().bottom(), list.lstRecords->y());
        if (i > 0) {
            EXPECT_GT(labels[i].first->x(), labels[i - 1].first->x());
        }
    }
    // Each label over its column: the row's columns 19 (date) and 67 (minutes).
    const double advance = QFontMetricsF(list.lstRecords->font()).horizontalAdvance('0');
    EXPECT_NEAR(list.lblDate->x() - list.lblName->x(), 18 * advance, 1);
    EXPECT_NEAR(list.lblMinutes->x() - list.lblName->x(), 66 * advance, 1);
    // The list is shown so that the viewport has its real width. The five characters after the
    // minutes label must still fit in it.
    list.show();
    const QWidget* rows = list.lstRecords->viewport();
    EXPECT_LE(list.lblMinutes->x() + 5 * advance, rows->mapTo(&list, QPoint(rows->width(), 0)).x())
        << "a whole row fits";
    list.hide();
    EXPECT_EQ(list.lstRecords->font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_EQ(list.lstRecords->font().pixelSize(), 13);
    EXPECT_TRUE(list.lstRecords->font().bold());
    EXPECT_EQ(list.fraSort->title(), "Sort By:");
    EXPECT_EQ(list.fraSortDir->title(), "Sort Direction:");
    const char* sorts[] = {"Name", "Percent", "Date", "Lesson"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(list.optSort[i]->text(), sorts[i - 1]);
        EXPECT_EQ(list.optSort[i]->y(), list.optSort[1]->y()) << "side by side";
    }
    EXPECT_EQ(list.optSortDir[1]->text(), "Increasing");
    EXPECT_EQ(list.optSortDir[2]->text(), "Decreasing");
    // A new list window starts on Name, Increasing, with Done as its default button.
    EXPECT_TRUE(list.optSort[1]->isChecked());
    EXPECT_TRUE(list.optSortDir[1]->isChecked());
    EXPECT_EQ(list.cmdOK->text(), "Done");
    EXPECT_TRUE(list.cmdOK->isDefault());
    EXPECT_GT(list.cmdOK->x(), list.fraSortDir->x());
}

bool PointerIsBusy()
{
    // Without an override cursor this is false; any override shape other than the wait cursor is
    // false too.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST_F(RecordsWindowTest, ThePointerIsBusyWhileTheListIsFilledAndNotAtMessages)
{
    writeFile("RECORDS.DAT", progress(2, "030309", "99", 26, 10, 9, 3) +
                                 progress(2, "010109", "99", 26, 10, 9, 3));
    std::vector<bool> busyAtMessages;
    // The seam passes interactions on to student and notes, at each message, whether the pointer
    // was busy. It is taken off again at the end of the test.
    testing_support::WatchingAtMessages seam(student,
                                             [&] { busyAtMessages.push_back(PointerIsBusy()); });
    platform::setInteraction(&seam);
    frmDisplay list;
    list.Form_Load();
    std::vector<bool> busyAtFill;
    // Connected after Form_Load, so only the fills made by ShowRecordList below are counted.
    QObject::connect(list.lstRecords->model(), &QAbstractItemModel::modelReset,
                     [&busyAtFill] { busyAtFill.push_back(PointerIsBusy()); });

    // One student: the list is built once, in date order, and filled.
    list.ShowRecordList(2);
    EXPECT_EQ(busyAtFill, (std::vector<bool>{true}));
    EXPECT_EQ(list.lstRecords->model()->rowCount(), 2);
    EXPECT_FALSE(PointerIsBusy()) << "the pointer is back once the list is shown";

    // Bo has no records, which gives the first message.
    list.ShowRecordList(3); // nothing for Bo
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path("STUDENTS.DAT"))));
    // A folder now stands where the roster file was, so the names cannot be read. That gives the
    // second message.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("STUDENTS.DAT"))));
    list.ShowRecordList(2); // the names cannot be read: said, and the list still shown
    // Both messages were shown with the pointer normal. Of the three calls, two reset the model.
    EXPECT_EQ(busyAtMessages, (std::vector<bool>{false, false}));
    ASSERT_EQ(student.messages.size(), 2u);
    EXPECT_EQ(student.messages[0].text, "No records found.");
    EXPECT_EQ(busyAtFill.size(), 2u);
    EXPECT_FALSE(PointerIsBusy());
    platform::setInteraction(&student);
}

// The rows are drawn from the font's glyphs; they must show what the list's style shows.
TEST_F(RecordsWindowTest, RowsShowWhatTheListStyleWouldDraw)
{
    // A row of every lesson of the program and a test, with names, counts and dates of all
    // widths, so that every text a row can show is drawn.
    std::string records;
    // 47 records, lesson types 0 to 46. Students cycle 1 to 4, months 01 to 09, and only type 0 is
    // written with kind "98". For type 46 the counts are 969 attempted, 2 correct (46 % 11) and
    // 322 minutes. Student 4 gives rows with a blank name.
    for (int type = 0; type <= 46; ++type)
        records += progress(1 + type % 4, "0" + std::to_string(1 + type % 9) + "1509",
                            type == 0 ? "98" : "99", type, 3 + type * 21, type % 11, type * 7);
    writeFile("RECORDS.DAT", records);
    // The plain styled delegate: it gives the pictures the list's own delegate must match pixel
    // for pixel.
    QStyledItemDelegate styleDrawn;
    frmDisplay list;
    list.Form_Load();
    // -1 lists the records of all students, here all 47.
    list.ShowRecordList(-1);
    list.show();
    list.activateWindow();
    list.lstRecords->setFocus();
    QAbstractItemModel& model = *list.lstRecords->model();
    ASSERT_EQ(model.rowCount(), 47);
    const auto pictures = [&] {
        std::vector<QImage> shots;
        // No row chosen; a chosen row; a chosen row and another with the keyboard focus; then
        // page by page to the end.
        list.lstRecords->setCurrentIndex(QModelIndex());
        shots.push_back(list.lstRecords->viewport()->grab().toImage());
        list.lstRecords->setCurrentIndex(model.index(2, 0));
        shots.push_back(list.lstRecords->viewport()->grab().toImage());
        // NoUpdate moves the focus to row 5 while row 2 stays the chosen one.
        list.lstRecords->selectionModel()->setCurrentIndex(model.index(5, 0),
                                                           QItemSelectionModel::NoUpdate);
        shots.push_back(list.lstRecords->viewport()->grab().toImage());
        // Pages start at rows 15, 30 and 45, so there are six pictures in all.
        for (int row = 15; row < model.rowCount(); row += 15) {
            list.lstRecords->scrollTo(model.index(row, 0), QAbstractItemView::PositionAtTop);
            shots.push_back(list.lstRecords->viewport()->grab().toImage());
        }
        list.lstRecords->scrollToTop();
        return shots;
    };
    // Kept so the window's own delegate can be put back after the reference pictures.
    QAbstractItemDelegate* own = list.lstRecords->itemDelegate();
    const std::vector<QImage> drawn = pictures();
    list.lstRecords->setItemDelegate(&styleDrawn);
    const std::vector<QImage> expected = pictures();
    list.lstRecords->setItemDelegate(own);
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t shot = 0; shot < drawn.size(); ++shot) {
        ASSERT_EQ(drawn[shot].size(), expected[shot].size());
        int differences = 0, inked = 0;
        // The top-right pixel of the reference is taken as the background colour.
        const QRgb paper = expected[shot].pixel(expected[shot].width() - 1, 0);
        for (int y = 0; y < drawn[shot].height(); ++y)
            for (int x = 0; x < drawn[shot].width(); ++x) {
                differences += drawn[shot].pixel(x, y) != expected[shot].pixel(x, y);
                inked += expected[shot].pixel(x, y) != paper;
            }
        EXPECT_EQ(differences, 0) << "picture " << shot;
        // More than 3000 pixels differ from the background, so the pictures really show rows and
        // equal pictures prove something.
        EXPECT_GT(inked, 3000) << "picture " << shot << " shows rows";
    }
    list.hide();
}

TEST_F(RecordsWindowTest, StudentsByNameAndTheSelectedButtonsAfterAChoice)
{
    // The list is sorted by name even though Zed was added first. Nothing is chosen at the start,
    // so only the All buttons are on.
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Amy Adams", "Bo Brown", "Zed Zimmer"}));
    EXPECT_TRUE(window.lstStudents->selectedItems().isEmpty());
    EXPECT_EQ(buttons(), "111000");
    select("Bo");
    EXPECT_EQ(buttons(), "111111");

    // A second window is loaded over an empty roster. The first window keeps its loaded list and
    // its buttons.
    frmRecords empty;
    writeFile("STUDENTS.DAT", "");
    empty.Form_Load();
    EXPECT_EQ(empty.lstStudents->count(), 0);
    EXPECT_EQ(buttons(), "111111");
    std::string states;
    for (QPushButton* const* array : {empty.cmdAll, empty.cmdSelected})
        for (int index = 1; index <= 3; ++index)
            states += array[index]->isEnabled() ? '1' : '0';
    // With no students, nothing can be chosen, so the Selected buttons stay off.
    EXPECT_EQ(states, "111000");
}

TEST_F(RecordsWindowTest, AllStudentsWithNoRecordsOpenAnEmptyList)
{
    Shown shown;
    expectList(shown, [&](frmDisplay& list) {
        // The first message was shown as the list opened. Percent rebuilds the list and shows the
        // second.
        EXPECT_EQ(student.messages.size(), 1u);
        list.optSort[2]->click(); // Percent: the list is built again, and again finds nothing
    });
    window.cmdAll[1]->click();
    EXPECT_EQ(shown.caption, "STUDENT RECORDS: All Students");
    EXPECT_TRUE(shown.rows.empty());
    ASSERT_EQ(student.messages.size(), 2u);
    for (const auto& message : student.messages) {
        EXPECT_EQ(message.text, "No records found.");
        EXPECT_EQ(message.title, "");
    }
    // readFile would have given "<missing>" either way; exists checks that no record file was
    // made.
    EXPECT_FALSE(exists("RECORDS.DAT")) << "reading creates nothing";
}

TEST_F(RecordsWindowTest, AllStudentsSortedByTheChosenOption)
{
    // Percent correct is correct / attempted: 5/10 for Zed, 9/10 for Amy, 7/10 for Bo and 0/10 for
    // nobody.
    writeFile("RECORDS.DAT", progress(1, "050509", "99", 26, 10, 5, 3) +     // Zed 50%
                                 progress(2, "010109", "99", 30, 10, 9, 3) + // Amy 90%
                                 progress(3, "030309", "98", 0, 10, 7, 3) +  // Bo 70%
                                 progress(4, "020209", "99", 27, 10, 0, 3)); // nobody, 0%
    Shown shown;
    std::vector<Rows> orders;
    expectList(shown, [&](frmDisplay& list) {
        auto rows = [&] { return namesAndDates(look(list).rows); };
        orders.push_back(rows());
        list.optSort[2]->click();
        orders.push_back(rows());
        list.optSort[3]->click();
        orders.push_back(rows());
        list.optSort[4]->click();
        orders.push_back(rows());
        list.optSortDir[2]->click();
        orders.push_back(rows());
        EXPECT_TRUE(list.optSort[1]->isEnabled()) << "all students: Name stays";
    });
    window.cmdAll[1]->click();
    EXPECT_EQ(shown.sortChecked, 1);
    EXPECT_EQ(shown.directionChecked, 1);
    const std::string nobody = "   ";
    // The dates ascend as months 01, 02, 03, 05, since the date is MMDDYY.
    EXPECT_EQ(orders[0], (Rows{nobody + "020209", "Amy010109", "Bo 030309", "Zed050509"}))
        << "by name: a record of no roster student has a blank name";
    EXPECT_EQ(orders[1], (Rows{nobody + "020209", "Zed050509", "Bo 030309", "Amy010109"}))
        << "by percent, nothing correct first";
    EXPECT_EQ(orders[2], (Rows{"Amy010109", nobody + "020209", "Bo 030309", "Zed050509"}));
    EXPECT_EQ(orders[3], (Rows{"Amy010109", nobody + "020209", "Zed050509", "Bo 030309"}))
        << "by lesson: Curves, Equations, Logarithms, Test";
    // Decreasing gives exactly the Lesson order reversed.
    EXPECT_EQ(orders[4], (Rows{orders[3].rbegin(), orders[3].rend()}));
    EXPECT_TRUE(student.messages.empty());
}

TEST_F(RecordsWindowTest, OneStudentsListComesInDateOrderWithoutTheNameOption)
{
    // Amy's percents rise with her dates: 50% on 010109, 70% on 020209, 90% on 030309. So Percent
    // gives the same order as Date. Zed's record must not show in her list.
    writeFile("RECORDS.DAT", progress(2, "030309", "99", 26, 10, 9, 3) +
                                 progress(1, "010109", "99", 26, 10, 9, 3) +
                                 progress(2, "010109", "99", 26, 10, 5, 3) +
                                 progress(2, "020209", "99", 26, 10, 7, 3));
    select("Amy");
    Shown shown;
    Rows byPercent;
    bool nameEnabledAfter = true;
    expectList(shown, [&](frmDisplay& list) {
        list.optSort[2]->click();
        byPercent = namesAndDates(look(list).rows);
        nameEnabledAfter = list.optSort[1]->isEnabled();
    });
    window.cmdSelected[1]->click();
    EXPECT_EQ(shown.caption, "STUDENT RECORDS: Amy Adams");
    // A one-student list opens on Date (3) with Name turned off.
    EXPECT_EQ(shown.sortChecked, 3);
    EXPECT_FALSE(shown.nameEnabled);
    EXPECT_EQ(namesAndDates(shown.rows), (Rows{"Amy010109", "Amy020209", "Amy030309"}));
    EXPECT_EQ(byPercent, (Rows{"Amy010109", "Amy020209", "Amy030309"}));
    EXPECT_FALSE(nameEnabledAfter);
    // gSortField holds the chosen sort (2, Percent) after the list window closes.
    EXPECT_EQ(gSortField, 2);

    // The next list of one student starts from Name again and switches to Date.
    Shown again;
    expectList(again);
    window.cmdSelected[1]->click();
    // Percent was left chosen, yet this list opens on Date again.
    EXPECT_EQ(again.sortChecked, 3);
    EXPECT_EQ(gSortField, 3);

    // The sort lives on while the records window is open, and the marks say so.
    Shown allStudents;
    expectList(allStudents);
    window.cmdAll[1]->click();
    EXPECT_EQ(allStudents.sortChecked, 3);
    EXPECT_TRUE(allStudents.nameEnabled);
    // The all-students list keeps Date with Name on again, and both students' rows appear.
    EXPECT_EQ(namesAndDates(allStudents.rows),
              (Rows{"Amy010109", "Zed010109", "Amy020209", "Amy030309"}));
}

TEST_F(RecordsWindowTest, OneStudentWithoutRecordsOpensNoWindow)
{
    writeFile("RECORDS.DAT", progress(1, "010109", "99", 26, 10, 9, 3));
    select("Amy");
    // student.then queued nothing, so any modal window here would fail the test; only the message
    // is expected.
    window.cmdSelected[1]->click(); // nothing scripted: a window would fail the test
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text, "No records found.");
}

TEST_F(RecordsWindowTest, TheActiveOptionDoesNothing)
{
    Shown shown;
    expectList(shown, [&](frmDisplay& list) {
        const size_t before = student.messages.size();
        // Calling the handler of the option that is already checked rebuilds nothing. Rebuilds are
        // counted through their "No records found." message.
        list.optSort_Click(1);
        list.optSortDir_Click(1);
        EXPECT_EQ(student.messages.size(), before) << "nothing was built again";
        list.optSortDir_Click(2);
        // Decreasing differs from the active direction, so the list is rebuilt once and adds one
        // message.
        EXPECT_EQ(student.messages.size(), before + 1);
    });
    window.cmdAll[1]->click();
}

TEST_F(RecordsWindowTest, EraseOneStudentsRecordsOnYesOnly)
{
    const std::string amy = progress(2, "010109", "99", 26, 10, 9, 3);
    const std::string zed = progress(1, "020209", "99", 26, 10, 9, 3);
    writeFile("RECORDS.DAT", zed + amy + zed);
    select("Amy");
    // No and Cancel both leave the file byte for byte as it was.
    for (Confirmation answer : {Confirmation::No, Confirmation::Cancel}) {
        student.answerConfirm(answer);
        window.cmdSelected[3]->click();
        EXPECT_EQ(readFile("RECORDS.DAT"), zed + amy + zed);
    }
    student.answerConfirm(Confirmation::Yes);
    window.cmdSelected[3]->click();
    // Yes removes only Amy's record and keeps both of Zed's, in order.
    EXPECT_EQ(readFile("RECORDS.DAT"), zed + zed);
    ASSERT_EQ(student.confirmsAsked.size(), 3u);
    // The question names the student after a blank line. All three clicks asked it.
    EXPECT_EQ(student.confirmsAsked[0].text,
              "Are you sure you want to erase this student's records?\n\nAmy Adams");
    EXPECT_EQ(student.confirmsAsked[0].title, "");
    EXPECT_EQ(listedNames().size(), 3u) << "the student stays";

    window.cmdSelected[1]->click(); // no window: nothing left of Amy's
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text, "No records found.");
}

TEST_F(RecordsWindowTest, EraseAllRecordsOnYesOnly)
{
    const std::string records =
        progress(1, "020209", "99", 26, 10, 9, 3) + progress(2, "010109", "99", 26, 10, 9, 3);
    writeFile("RECORDS.DAT", records);
    student.answerConfirm(Confirmation::No);
    window.cmdAll[3]->click();
    EXPECT_EQ(readFile("RECORDS.DAT"), records);
    student.answerConfirm(Confirmation::Yes);
    window.cmdAll[3]->click();
    // After Yes the file is empty but still present; a missing file would read as "<missing>".
    EXPECT_EQ(readFile("RECORDS.DAT"), "");
    // Question 0 was the one answered No.
    EXPECT_EQ(student.confirmsAsked[1].text,
              "Are you sure you want to erase the records for ALL students?");
    EXPECT_EQ(student.confirmsAsked[1].title, "");
    // 75 bytes: the three roster records written in SetUp.
    EXPECT_EQ(readFile("STUDENTS.DAT").size(), 75u) << "the roster stays";

    Shown shown;
    expectList(shown);
    window.cmdAll[1]->click();
    EXPECT_TRUE(shown.rows.empty());
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text, "No records found.");
}

TEST_F(RecordsWindowTest, AnEraseThatFailsIsReported)
{
    writeFile("RECORDS.DAT", progress(1, "020209", "99", 26, 10, 9, 3));
    // The rewrite fails once its temporary copy has been written.
    records::SetRewriteFaultHook(
        [](records::RewriteStep step) { return step == records::RewriteStep::TempWritten; });
    student.answerConfirm(Confirmation::Yes);
    window.cmdAll[3]->click();
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.startsWith("The records could not be erased."));
    // The one record stays whole: 25 bytes, the width of a progress record (2 + 2 + 2 + 6 + 2 + 2
    // + 3 + 3 + 3).
    EXPECT_EQ(readFile("RECORDS.DAT").size(), 25u);
}

// A record file that is a device reads without end: it is reported and left alone.
TEST_F(RecordsWindowTest, ARecordFileThatIsADeviceIsReportedAndLeftAlone)
{
    // Bounds the test, since reading a device file never reaches an end.
    testing_support::Watchdog watchdog("erasing a record file that is a device");
    // The test's own device, beside the record file: a fault reaches no other.
    const std::string why =
        testing_support::MakeDevice(path("full"), testing_support::kFullDevice);
    // Some systems do not allow a device node to be made here; the test is then skipped with the
    // reason.
    if (!why.empty())
        GTEST_SKIP() << why;
    // A relative link, so RECORDS.DAT points at the device beside it in the same folder.
    ASSERT_EQ(::symlink("full", path("RECORDS.DAT").c_str()), 0);
    student.answerConfirm(Confirmation::Yes);
    window.cmdAll[3]->click();
    Shown shown;
    expectList(shown);
    window.cmdAll[1]->click();
    EXPECT_TRUE(shown.rows.empty());
    // The failed erase and the list that follows each give a message, and both name the file as
    // not an ordinary one.
    ASSERT_EQ(student.messages.size(), 2u);
    EXPECT_TRUE(student.messages[0].text.startsWith("The records could not be erased."));
    for (const auto& message : student.messages)
        EXPECT_TRUE(message.text.contains("RECORDS.DAT is not an ordinary file"))
            << message.text.toStdString();
    char target[64] = {};
    // The link still points at the device, and no temporary copy is left behind.
    ASSERT_GT(::readlink(path("RECORDS.DAT").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "full");
    EXPECT_FALSE(exists("RECORDS.TMP"));
}

TEST_F(RecordsWindowTest, PrintButtonsPrintAllOrTheSelectedStudent)
{
    writeFile("RECORDS.DAT", progress(1, "020209", "99", 26, 10, 9, 3) +
                                 progress(2, "010109", "99", 26, 10, 9, 3));
    // Print All needs no choice; Print Selected runs after Zed is chosen.
    window.cmdAll[2]->click();
    select("Zed");
    window.cmdSelected[2]->click();
    ASSERT_EQ(printer.jobs.size(), 2u);
    ASSERT_FALSE(printer.jobs[0].texts.empty());
    EXPECT_TRUE(printer.jobs[0].texts[0].text.startsWith("STUDENT RECORDS: All Students "));
    EXPECT_EQ(printer.jobs[0].texts.size(), 6u);
    EXPECT_TRUE(printer.jobs[1].texts[0].text.startsWith("STUDENT RECORDS: Zed Zimmer   "));
    // The all-students job holds both records and has six texts. Zed's holds one record and has
    // five, so it also has one record and one text fewer.
    EXPECT_EQ(printer.jobs[1].texts.size(), 5u);
}

TEST_F(RecordsWindowTest, EnterPressesTheFocusedButton)
{
    // The window has no default button: Enter presses whichever button has the focus.
    struct Case {
        QPushButton* button;
        std::function<void()> expectAction;
    };
    Shown shown;
    // Each case relies on the step and the answer queued below: cmdAll[1] uses the list step, and
    // cmdAll[3] uses the No answer.
    const Case cases[] = {
        {window.cmdAll[1],
         [&] {
             EXPECT_EQ(shown.caption, "STUDENT RECORDS: All Students");
             EXPECT_TRUE(student.steps.empty()) << "the record list window opened";
         }},
        {window.cmdAll[3],
         [&] {
             ASSERT_EQ(student.confirmsAsked.size(), 1u);
             EXPECT_EQ(student.confirmsAsked[0].text,
                       "Are you sure you want to erase the records for ALL students?");
         }},
        {window.cmdMenu, [&] { EXPECT_FALSE(window.isVisible()) << "Return to Menu"; }},
    };
    expectList(shown);
    student.answerConfirm(Confirmation::No);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        c.button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.button->hasFocus());
        // The key goes to whichever widget holds the focus, as a user's Enter would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        c.expectAction();
    }
}

TEST_F(RecordsWindowTest, TheMainMenuOpensItModallyAndReturnToMenuLeaves)
{
    frmMainMenu menu;
    // The start-up windows are scripted so that the main menu loads without stopping.
    testing_support::ScriptStartUp(student);
    menu.Form_Load();
    ASSERT_TRUE(menu.mnuRecordsRecords->isEnabled());
    for (bool escape : {false, true}) {
        // Both ways out are tried: Return to Menu, then Escape. Each must close the records
        // window.
        student.then([escape](QWidget* modal) {
            auto* records = qobject_cast<frmRecords*>(modal);
            ASSERT_NE(records, nullptr);
            EXPECT_EQ(records->lstStudents->count(), 3);
            if (escape)
                QTest::keyClick(records, Qt::Key_Escape);
            else
                records->cmdMenu->click();
            EXPECT_FALSE(records->isVisible());
        });
        menu.mnuRecordsRecords->trigger();
        // The queued step was used up, which shows the records window opened modally.
        EXPECT_TRUE(student.steps.empty());
    }
}

// An erase, whatever the answer, leaves the focus on the list: Enter pressed again does not
// bring the question back.
TEST_F(RecordsWindowTest, AfterAnEraseTheFocusIsOnTheList)
{
    const std::string records = progress(2, "010109", "99", 26, 10, 9, 3);
    struct Case {
        const char* name;
        QPushButton* button;
        Confirmation answer;
    };
    const Case cases[] = {
        {"one student, No", window.cmdSelected[3], Confirmation::No},
        {"one student, Yes", window.cmdSelected[3], Confirmation::Yes},
        {"all students, Cancel", window.cmdAll[3], Confirmation::Cancel},
        {"all students, Yes", window.cmdAll[3], Confirmation::Yes},
    };
    // The window must be shown and active for setFocus and key clicks to work.
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same single record of Amy's, chosen again.
        writeFile("RECORDS.DAT", records);
        select("Amy");
        student.answerConfirm(c.answer);
        c.button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The preset answer was used up, so the question was asked.
        ASSERT_TRUE(student.confirmations.empty()) << "the question was asked";
        EXPECT_EQ(QApplication::focusWidget(), window.lstStudents);
        const size_t asked = student.confirmsAsked.size();
        student.answerConfirm(Confirmation::Cancel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Enter now lands on the list. The Cancel set just before is still unused, so no question
        // was asked again.
        EXPECT_EQ(student.confirmsAsked.size(), asked) << "Enter asked again";
        // The unused Cancel is cleared so that it cannot answer the next case.
        student.confirmations.clear();
    }
    window.hide();
}
