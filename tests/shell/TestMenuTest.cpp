/*
 * Tests the test menu dialog and the two parsers that read its typed counts. The fixture sets the
 * menu's globals to nonzero values before Form_Load, so a test can see which ones Form_Load
 * resets. Each test drives the dialog through mouse clicks and typed keys. It then checks the
 * globals that Start Test or Return to Main Menu leave behind (kind, length, per-area counts,
 * return flag) and the messages recorded on the student seam.
 */
#include "shell/TestMenu.h"

#include "platform/WrapButton.h"
#include "shell/Catalogue.h"
#include "shell/ProblemTypes.h"
#include "session/SessionState.h"
#include "support/Seams.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <string>

namespace {

class TestMenuTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        LoadPackageData();
        // Nonzero on purpose: OpensFreshWithAllAreasChosen expects both values to read 0 after
        // Form_Load.
        gReturnToMainMenu = 1;
        gTestLength = 5;
        menu.Form_Load();
        menu.show();
    }

    frmTestMnu2 menu;
};

const QString kRangeMessage = "The number of problems in the test must be between 1 and 33";
const QString kAreaMessage =
    "An invalid number of problems was entered for one or more problem set areas";

} // namespace

TEST(TypedNumber, ReadsTheNumberTheTextBeginsWith)
{
    struct Case {
        const char* text;
        double number;
        int count;
    };
    // Blanks, tabs and newlines between characters are skipped ("3 3 . 0" reads 33), and reading
    // stops at the first other character ("12,5" reads 12, "x12" reads 0). The count rounds exact
    // halves to even ("2.5" gives 2, "3.5" and "4.5" give 4, ".5" gives 0) and other values to the
    // nearest integer ("1.6" gives 2). A dangling exponent is dropped ("1e" reads 1).
    for (Case c : {Case{"", 0, 0}, Case{"7", 7, 7}, Case{"  7", 7, 7}, Case{"7 problems", 7, 7},
                   Case{"1 2", 12, 12}, Case{"1\t2\n", 12, 12}, Case{"3.5", 3.5, 4},
                   Case{"2.5", 2.5, 2}, Case{"4.5", 4.5, 4}, Case{".5", 0.5, 0},
                   Case{"1.6", 1.6, 2}, Case{"abc", 0, 0}, Case{"x12", 0, 0},
                   Case{"-3", -3, -3}, Case{"+8", 8, 8}, Case{"1e1", 10, 10},
                   Case{"2E+1", 20, 20}, Case{"1e", 1, 1}, Case{"12,5", 12, 12},
                   Case{"3 3 . 0", 33, 33}})
    {
        EXPECT_DOUBLE_EQ(TypedNumber(QString::fromLatin1(c.text)), c.number) << c.text;
        EXPECT_EQ(TypedCount(QString::fromLatin1(c.text)), c.count) << c.text;
    }
    // Beyond the 16-bit range: out of every range.
    for (const char* text : {"40000", "-40000", "1e999", "99999999999999999999"})
        EXPECT_EQ(TypedCount(QString::fromLatin1(text)), kTypedCountOutOfRange) << text;
    // 32767 is the top of the 16-bit range and still reads as itself, one below the out-of-range
    // cases above.
    EXPECT_EQ(TypedCount("32767"), 32767);
}

TEST_F(TestMenuTest, OpensFreshWithAllAreasChosen)
{
    // Form_Load cleared both values that SetUp made nonzero.
    EXPECT_EQ(gTestLength, 0);
    EXPECT_EQ(gReturnToMainMenu, 0);
    EXPECT_EQ(menu.windowTitle(), "Test Menu");
    EXPECT_EQ(menu.size(), QSize(627, 475));
    EXPECT_TRUE(menu.optTest[1]->isChecked());
    EXPECT_FALSE(menu.optTest[2]->isChecked());
    EXPECT_EQ(menu.optTest[1]->text(), "Do problems randomly selected from all problem set areas");
    EXPECT_EQ(menu.optTest[2]->text(),
              "Do problems randomly selected from specific problem set areas");
    EXPECT_EQ(menu.Frame1->title(), "Type of Test");
    EXPECT_EQ(menu.Frame2->title(), "Number of Problems in Test");
    EXPECT_EQ(menu.cmdStart->text(), "Start Test");
    EXPECT_EQ(menu.cmdMenu->text(), "Return to Main Menu");

    const char* descriptions[] = {"", "From: All problem set areas",
                                  "Systems of Equations and Determinants",
                                  "Polynomials and Rational Functions",
                                  "Advanced Functions and Conics"};
    const char* maxima[] = {"", "(Max: 33)", "(Max: 12)", "(Max: 12)", "(Max: 9)"};
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(menu.lblProbSetDesc[i]->text(), descriptions[i]);
        EXPECT_EQ(menu.lblNumProbsMax[i]->text(), maxima[i]);
        EXPECT_TRUE(menu.txtNumProbs[i]->text().isEmpty());
        // With option 1 chosen, only box 1 and its description are shown; boxes 2-4 stay hidden
        // until option 2 is clicked.
        EXPECT_EQ(menu.txtNumProbs[i]->isVisible(), i == 1) << i;
        EXPECT_EQ(menu.lblProbSetDesc[i]->isVisible(), i == 1) << i;
    }
    EXPECT_EQ(menu.txtNumProbs[3]->geometry(), QRect(300, 92, 33, 20));
}

TEST_F(TestMenuTest, OptionsSwitchTheEntryGroups)
{
    // Option 2 hides box 1 and its maximum and shows boxes 2-4 with theirs; clicking option 1
    // swaps them back.
    QTest::mouseClick(menu.optTest[2], Qt::LeftButton);
    EXPECT_TRUE(menu.optTest[2]->isChecked());
    EXPECT_FALSE(menu.optTest[1]->isChecked());
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(menu.txtNumProbs[i]->isVisible(), i != 1) << i;
        EXPECT_EQ(menu.lblNumProbsMax[i]->isVisible(), i != 1) << i;
    }
    QTest::mouseClick(menu.optTest[1], Qt::LeftButton);
    EXPECT_TRUE(menu.txtNumProbs[1]->isVisible());
    EXPECT_FALSE(menu.txtNumProbs[2]->isVisible());
}

TEST_F(TestMenuTest, TypedCountsAreCheckedBeforeATestStarts)
{
    struct Case {
        int kind;
        std::array<const char*, 4> entries; // box 1, then boxes 2-4
        bool starts;
        int length;
        const QString* message;
        std::array<int, 3> areaCounts;
    };
    // Every area full: as many problems as each area has types, from the type table.
    std::array<int, 3> full{};
    // Counts the types in each area: area 1..3 indexes full[0..2]. The sum of the three is
    // kProblemTypeCount, the length the all-full case expects.
    for (const ProblemType& row : ProblemTypes())
        ++full[static_cast<size_t>(row.area) - 1];
    const std::array<std::string, 3> fullText = {
        std::to_string(full[0]), std::to_string(full[1]), std::to_string(full[2])};
    // An empty or unreadable box counts 0. In the area cases, "2.5" rounds to 2 and "1 2" reads
    // 12, which is over area 3's maximum of 9. {13,1,1} totals 15, inside 1..33, yet fails on area
    // 1's limit. An out-of-range "99999" or "70000" is stored as 0, while "-2" is stored as typed.
    // An all-zero or all-empty entry gets the range message, not the area message.
    const Case cases[] = {
        {1, {"33", "", "", ""}, true, 33, nullptr, {33, 0, 0}},
        {1, {"1", "", "", ""}, true, 1, nullptr, {1, 0, 0}},
        {1, {"3.5", "", "", ""}, true, 4, nullptr, {4, 0, 0}},
        {1, {"7 problems", "", "", ""}, true, 7, nullptr, {7, 0, 0}},
        {1, {"0", "", "", ""}, false, 0, &kRangeMessage, {0, 0, 0}},
        {1, {"34", "", "", ""}, false, 0, &kRangeMessage, {34, 0, 0}},
        {1, {"", "", "", ""}, false, 0, &kRangeMessage, {0, 0, 0}},
        {1, {"ten", "", "", ""}, false, 0, &kRangeMessage, {0, 0, 0}},
        {1, {"-2", "", "", ""}, false, 0, &kRangeMessage, {-2, 0, 0}},
        {1, {"70000", "", "", ""}, false, 0, &kRangeMessage, {0, 0, 0}},
        {2, {"", "12", "0", "9"}, true, 21, nullptr, {12, 0, 9}},
        {2, {"", "2.5", "", "1 2"}, false, 0, &kAreaMessage, {2, 0, 12}},
        {2, {"", fullText[0].c_str(), fullText[1].c_str(), fullText[2].c_str()}, true,
         kProblemTypeCount, nullptr, full},
        {2, {"", "0", "0", "0"}, false, 0, &kRangeMessage, {0, 0, 0}},
        {2, {"", "", "", ""}, false, 0, &kRangeMessage, {0, 0, 0}},
        {2, {"", "13", "1", "1"}, false, 0, &kAreaMessage, {13, 1, 1}},
        {2, {"", "1", "-1", "1"}, false, 0, &kAreaMessage, {1, -1, 1}},
        {2, {"", "1", "1", "10"}, false, 0, &kAreaMessage, {1, 1, 10}},
        {2, {"", "1", "x", "99999"}, false, 0, &kAreaMessage, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        std::string what = std::to_string(c.kind) + ": " + c.entries[0] + "|" + c.entries[1] +
                           "|" + c.entries[2] + "|" + c.entries[3];
        // A fresh dialog for each case, so no typed text or chosen option carries over; clearing
        // the messages makes the count below cover only this case.
        frmTestMnu2 fresh;
        fresh.Form_Load();
        fresh.show();
        student.messages.clear();
        if (c.kind == 2)
            QTest::mouseClick(fresh.optTest[2], Qt::LeftButton);
        for (size_t i = 1; i <= 4; ++i)
            QTest::keyClicks(fresh.txtNumProbs[i], QString::fromLatin1(c.entries[i - 1]));
        QTest::mouseClick(fresh.cmdStart, Qt::LeftButton);

        // The kind is recorded whether or not the test starts.
        EXPECT_EQ(gTestKind, c.kind) << what;
        // A start that passes the checks accepts and hides the dialog; a refused one leaves it
        // open with the result still Rejected.
        EXPECT_EQ(fresh.isVisible(), !c.starts) << what;
        EXPECT_EQ(fresh.result(), c.starts ? QDialog::Accepted : QDialog::Rejected) << what;
        EXPECT_EQ(gTestLength, c.length) << what;
        // Under kind 1, box 1's count lands in gAreaProblemCount[1], so only that slot is checked.
        for (size_t area = 1; area <= (c.kind == 1 ? 1u : 3u); ++area)
            EXPECT_EQ(gAreaProblemCount[area], c.areaCounts[area - 1]) << what << " area " << area;
        if (c.message) {
            ASSERT_EQ(student.messages.size(), 1u) << what;
            EXPECT_EQ(student.messages[0].text, *c.message) << what;
            EXPECT_EQ(student.messages[0].title, "Calvero Test") << what;
        } else {
            EXPECT_TRUE(student.messages.empty()) << what;
        }
        // Start Test never sets the return flag, whether it passes or fails.
        EXPECT_EQ(gReturnToMainMenu, 0) << what;
    }
}

// Each "(Max: n)" is the limit the menu checks: n problems from that box start a test, one
// more does not.
TEST_F(TestMenuTest, EachMaximumIsTheLimitTheMenuChecks)
{
    for (size_t box = 1; box <= 4; ++box) {
        const QString text = menu.lblNumProbsMax[box]->text();
        ASSERT_TRUE(text.startsWith("(Max: ") && text.endsWith(")")) << text.toStdString();
        // Cuts the number out of the label: "(Max: 33)" has 9 characters, so mid(6, 2) gives "33".
        const int maximum = text.mid(6, text.size() - 7).toInt();
        for (int count : {maximum, maximum + 1}) {
            const std::string what = std::to_string(box) + ": " + std::to_string(count);
            frmTestMnu2 fresh;
            fresh.Form_Load();
            fresh.show();
            student.messages.clear();
            // Boxes 2-4 are shown only under option 2; the other boxes stay empty and count 0.
            if (box > 1)
                QTest::mouseClick(fresh.optTest[2], Qt::LeftButton);
            QTest::keyClicks(fresh.txtNumProbs[box], QString::number(count));
            QTest::mouseClick(fresh.cmdStart, Qt::LeftButton);
            EXPECT_EQ(fresh.result() == QDialog::Accepted, count == maximum) << what;
            EXPECT_EQ(student.messages.empty(), count == maximum) << what;
        }
    }
}

TEST_F(TestMenuTest, CorrectedEntryStartsAfterAMessage)
{
    // 40 is over 33, so the first click is refused with one message and the dialog stays open.
    QTest::keyClicks(menu.txtNumProbs[1], "40");
    QTest::mouseClick(menu.cmdStart, Qt::LeftButton);
    EXPECT_TRUE(menu.isVisible());
    menu.txtNumProbs[1]->clear();
    QTest::keyClicks(menu.txtNumProbs[1], "5");
    QTest::mouseClick(menu.cmdStart, Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(gTestLength, 5);
    // Still one message: the corrected start posted none of its own.
    EXPECT_EQ(student.messages.size(), 1u);
}

TEST_F(TestMenuTest, ReturnToMainMenuAsksForNoTest)
{
    QTest::keyClicks(menu.txtNumProbs[1], "5");
    // The typed 5 is ignored: the length stays at the 0 that Form_Load set.
    QTest::mouseClick(menu.cmdMenu, Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(gReturnToMainMenu, 1);
    EXPECT_EQ(gTestLength, 0);
}
