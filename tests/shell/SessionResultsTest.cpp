/*
 * Checks how one stored session record becomes a fixed-width row for the session results list, and
 * how the window shows those rows. Record builds a record from a fixed twelve-character prefix,
 * then kind, type, the attempted and correct counts and a fixed tail, so each case varies only the
 * fields under test. The row tests compare whole strings or column slices. The window test queues
 * a step that inspects the modal window while ShowSessionResults holds it open.
 */
#include "platform/Geometry.h"
#include "shell/Catalogue.h"
#include "shell/SessionResults.h"
#include "session/SessionState.h"
#include "shell/Windows.h"
#include "support/Seams.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class SessionResultsTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        LoadPackageData();
    }
};

// A record of the run: class 00, student 00, 12 Dec 2026, then kind, type and the counts.
std::string Record(const char* kind, const char* type, const char* attempted, const char* correct)
{
    // Kind and type take two characters each and the counts three, so the counts sit at characters
    // 16 to 21.
    return std::string("P40000121226") + kind + type + attempted + correct + "004";
}

std::string Blanks(size_t n) { return std::string(n, ' '); }

} // namespace

TEST_F(SessionResultsTest, PracticeRowOfTheWorkedExample)
{
    std::string row = SessionResultRow(Record("99", "22", "003", "002"));
    // Columns: description padded to 32, two blanks, attempted at 34-36, three blanks, correct at
    // 40-42, three blanks, percent at 46-48, each number left-aligned. Here 2 of 3 gives 66, not
    // 67.
    std::string expected = "  22  D = RT" + Blanks(32 - 12) + "  " + "3  " + "   " + "2  " +
                           "   " + "66 ";
    EXPECT_EQ(row, expected);
    EXPECT_EQ(row.size(), 49u);
}

TEST_F(SessionResultsTest, PercentIsRoundedDown)
{
    struct Case {
        const char* attempted;
        const char* correct;
        std::string percentField;
    };
    // 998 of 999 gives 99, so the percent is cut rather than rounded even just below 100, and 3 of
    // 3 fills the field with 100.
    for (const Case& c : {Case{"003", "001", "33 "}, Case{"003", "002", "66 "},
                          Case{"003", "003", "100"}, Case{"007", "000", "0  "},
                          Case{"999", "998", "99 "}}) {
        std::string row = SessionResultRow(Record("99", "04", c.attempted, c.correct));
        EXPECT_EQ(row.substr(46), c.percentField) << c.attempted << " " << c.correct;
    }
}

TEST_F(SessionResultsTest, TestRecordAndLongDescriptions)
{
    std::string test = SessionResultRow(Record("98", "00", "010", "007"));
    // Kind 98 shows "Test" and a fixed description in place of the type number and name; 7 of 10
    // gives 70.
    EXPECT_EQ(test, "Test  Various problem types" + Blanks(5) + "  10 " + "   7  " + "   70 ");

    // "  05  Systems of 3 eqns: solutions" is 34 characters: cut at 32, so the numbers keep
    // their columns.
    std::string five = SessionResultRow(Record("99", "05", "012", "009"));
    EXPECT_EQ(five.substr(0, 32), "  05  Systems of 3 eqns: solutio");
    EXPECT_EQ(five.substr(32), std::string("  ") + "12 " + "   " + "9  " + "   " + "75 ");
}

TEST_F(SessionResultsTest, StoredZerosAreDropped)
{
    std::string row = SessionResultRow(Record("99", "07", "007", "000"));
    // Leading zeros of the stored counts are dropped, so 007 shows as 7 and 000 as a single 0,
    // both left-aligned.
    EXPECT_EQ(row.substr(34, 3), "7  ");
    EXPECT_EQ(row.substr(40, 3), "0  ");
    EXPECT_EQ(row.substr(0, 6), "  07  ");
}

// The session list's records are read as the record files are (FieldValue): blanks in a number
// field are skipped, so that both read one record alike.
TEST_F(SessionResultsTest, NumberFieldsAreReadAsTheRecordFilesReadThem)
{
    struct Case {
        const char* type;
        const char* attempted;
        const char* correct;
        size_t typeValue;
        std::string numbers; // characters 33-49
    };
    // The second case reads "1 2" as 12 and "0 9" as 9. The third reads "00x" as 0 and the type "
    // 4" as 4, whose name fills the description.
    for (const Case& c : {Case{"22", " 12", "  9", 22, "  12    9     75 "},
                          Case{"22", "1 2", "0 9", 22, "  12    9     75 "},
                          Case{" 4", "003", "00x", 4, "  3     0     0  "}}) {
        // The expected description keeps the type's two stored characters, blank included, while
        // the name is looked up by the value read.
        std::string description = std::string("  ") + c.type + "  " + gTypeNames[c.typeValue];
        description.resize(32, ' ');
        EXPECT_EQ(SessionResultRow(Record("99", c.type, c.attempted, c.correct)),
                  description + c.numbers)
            << c.type << "/" << c.attempted << "/" << c.correct;
    }
}

TEST_F(SessionResultsTest, NothingAttemptedShowsNoPercentInsteadOfDividingByZero)
{
    std::string row = SessionResultRow(Record("99", "03", "000", "000"));
    // With nothing attempted the percent field holds 0, like the two count fields.
    EXPECT_EQ(row.substr(34), "0     0     0  ");
}

TEST_F(SessionResultsTest, NoRecordsGiveOneRow)
{
    // An empty session still gives one row, the message, so the list is never blank.
    EXPECT_EQ(SessionResultRows({}), std::vector<std::string>{"There are no records"});
}

TEST_F(SessionResultsTest, WindowListsTheSessionInOrderAndRebuildsOnEachActivation)
{
    gSessionRecords = {Record("99", "22", "003", "002"), Record("98", "00", "010", "007")};
    bool seen = false;
    student.then([&seen](QWidget* modal) {
        auto* window = qobject_cast<frmSessionResults*>(modal);
        ASSERT_NE(window, nullptr);
        seen = true;
        EXPECT_EQ(window->windowTitle(), "Calvero");
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QListWidget* list = window->lstSessionResults;
        ASSERT_EQ(list->count(), 2);
        EXPECT_TRUE(list->item(0)->text().startsWith("  22  D = RT"));
        EXPECT_TRUE(list->item(1)->text().startsWith("Test  Various problem types"));
        EXPECT_EQ(list->font().family(), "Liberation Mono");
        EXPECT_EQ(window->Label2->text(), "Session Results");
        EXPECT_EQ(window->cmdMainMenu->text(), " Return to Main Menu");
        // The expected place is given in twips and passed through the same conversion the window
        // uses.
        EXPECT_EQ(list->geometry(),
                  QRect(platform::twipsToPixels(360), platform::twipsToPixels(1200),
                        platform::twipsToPixels(7815), platform::twipsToPixels(3300)));

        // Cleared from the main menu meanwhile: the next activation shows it.
        gSessionRecords.clear();
        // Form_Activate rebuilds the list from gSessionRecords, so the two old rows are replaced
        // by the message.
        window->Form_Activate();
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "There are no records");

        window->cmdMainMenu->click();
        // The button ends the modal run as accepted, after which ShowSessionResults returns and
        // seen is checked.
        EXPECT_EQ(window->result(), QDialog::Accepted);
    });
    ShowSessionResults();
    EXPECT_TRUE(seen);
}
