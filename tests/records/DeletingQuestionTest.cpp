// The questions asked before students or records are deleted, as the real message boxes ask
// them: No is the default button and has the focus, so that Enter, like Esc, keeps everything.

#include "RecordsFixture.h"

#include "platform/ProductInfo.h"
#include "records/RecordsWindow.h"
#include "records/RosterWindow.h"
#include "support/Watchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace records_test;

namespace {

// What the box showed when it came up.
struct Seen {
    bool shown = false;
    QString text;
    QString title;
    bool noIsDefault = false;
    bool yesIsDefault = false;
    bool noHasFocus = false;
};

class DeletingQuestionTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        platform::setInteraction(nullptr); // the real message boxes
    }

    // Does `ask`, which brings up a message box, looks at the box and presses `key` on it (on
    // the control that has the focus, as the keyboard does).
    static Seen pressOnBox(const std::function<void()>& ask, Qt::Key key)
    {
        Seen seen;
        QTimer::singleShot(0, [&seen, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            box->activateWindow();
            QApplication::setActiveWindow(box);
            QApplication::processEvents();
            seen.shown = true;
            seen.text = box->text();
            seen.title = box->windowTitle();
            seen.noIsDefault = box->button(QMessageBox::No)->property("default").toBool();
            seen.yesIsDefault = box->button(QMessageBox::Yes)->property("default").toBool();
            seen.noHasFocus = QApplication::focusWidget() == box->button(QMessageBox::No);
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == box ? focus : box, key);
            if (box->isVisible()) { // the key did nothing: close it, keeping everything
                ADD_FAILURE() << "the key left the box open";
                box->button(QMessageBox::Cancel)->click();
            }
        });
        ask();
        QApplication::processEvents(); // the look above has run, with or without a box
        return seen;
    }
};

} // namespace

TEST_F(DeletingQuestionTest, EveryDeletingQuestionHasNoAsItsDefault)
{
    testing_support::Watchdog watchdog("the questions before deleting");
    const std::string students = roster({{"Ann", 1}, {"Bob", 2}});
    const std::string records =
        progress(1, "010101", "99", 2, 1, 1, 1) + progress(2, "010101", "99", 3, 1, 1, 1);
    frmStudents roster;
    frmRecords recordsWindow;
    const auto choose = [](QListWidget& list, int row) { list.setCurrentRow(row); };
    struct Case {
        const char* name;
        std::function<void()> ask;
        QString text;
    };
    const Case cases[] = {
        {"Delete a Student",
         [&] {
             choose(*roster.lstStudents, 1);
             roster.cmdStudent[3]->click();
         },
         QString("Are you sure you want to delete this student?\n\nBob") + QString(18, ' ')},
        {"Erase All Students", [&] { roster.cmdStudent[4]->click(); },
         "Are you sure you want to delete ALL students?"},
        {"Erase Records for Selected Student",
         [&] {
             choose(*recordsWindow.lstStudents, 1);
             recordsWindow.cmdSelected[3]->click();
         },
         "Are you sure you want to erase this student's records?\n\nBob"},
        {"Erase Records for All Students", [&] { recordsWindow.cmdAll[3]->click(); },
         "Are you sure you want to erase the records for ALL students?"},
    };
    for (const Case& c : cases)
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(c.name) + ", " + QTest::toString(key));
            writeFile("STUDENTS.DAT", students);
            writeFile("RECORDS.DAT", records);
            roster.Form_Load();
            recordsWindow.Form_Load();
            const Seen seen = pressOnBox(c.ask, key);
            ASSERT_TRUE(seen.shown) << "a message box asked";
            EXPECT_EQ(seen.text, c.text);
            EXPECT_EQ(seen.title, QString::fromLatin1(platform::kProgramTitle));
            EXPECT_TRUE(seen.noIsDefault) << "No is the default button";
            EXPECT_FALSE(seen.yesIsDefault);
            EXPECT_TRUE(seen.noHasFocus) << "No has the focus";
            EXPECT_EQ(readFile("STUDENTS.DAT"), students) << "the key kept every student";
            EXPECT_EQ(readFile("RECORDS.DAT"), records) << "the key kept every record";
        }
}
