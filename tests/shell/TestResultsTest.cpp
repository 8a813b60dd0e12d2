/*
 * Tests the test results window and the helpers behind its two pages: the rows and summary of the
 * first page, and the per-skill-category counts and texts of the analysis page. testLog fills the
 * global test-log arrays from index 1 and sets gTestProblemCount; the helpers and the window read
 * those globals. Window tests call Form_Load, then Form_Activate, then show. Modal tests go
 * through ShowTestResults with student.then callbacks, which receive the opened window. The skill
 * tests tie the literal legend and the loaded category table to the type table's skills.
 */
#include "shell/TestResults.h"

#include "FocusMark.h"
#include "platform/WrapButton.h"
#include "shell/Catalogue.h"
#include "shell/ProblemTypes.h"
#include "session/SessionState.h"
#include "shell/SkillCategories.h"
#include "support/ListChecks.h"
#include "support/Seams.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <sstream>

namespace {

struct Answer {
    int type;
    const char* given;
    const char* correct;
};

class TestResultsTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        LoadPackageData();
    }

    // Writes entries 1..n and stores each type as its decimal string; entries past n from an
    // earlier, longer log are left as they were.
    void testLog(std::initializer_list<Answer> answers)
    {
        int n = 0;
        for (const Answer& a : answers) {
            auto i = static_cast<size_t>(++n);
            gTestProblemTypes[i] = std::to_string(a.type);
            gTestGivenAnswers[i] = a.given;
            gTestCorrectAnswers[i] = a.correct;
        }
        gTestProblemCount = n;
    }

    // The second page's texts of category k: name, problems, correct, percentage.
    static std::vector<PlacedText> categoryTexts(const std::vector<PlacedText>& all, int k)
    {
        std::vector<PlacedText> row;
        // Each category's row sits at y = 40 + 325 * (k - 1), e.g. 365 for category 2, so the four
        // texts at that y form its row.
        for (const PlacedText& t : all)
            if (t.y == 40 + 325 * (k - 1))
                row.push_back(t);
        return row;
    }
};

} // namespace

TEST_F(TestResultsTest, RowsOfTheFirstPage)
{
    // Type 2 answered right and type 14 answered wrong give the rows below, with "yes" and " no"
    // right-aligned in the last column.
    testLog({{2, "A", "A"}, {14, "C", "D"}});
    EXPECT_EQ(TestResultRow(1),
              "   1     2    Systems of 2 eqns: equiv. eq   A     A     yes");
    EXPECT_EQ(TestResultRow(2),
              "   2    14    Polynomials: elementary        C     D      no");
    EXPECT_EQ(TestResultRow(1).size(), 60u);

    // Problem numbers of two digits fill their field.
    for (int i = 1; i <= 12; ++i) {
        // Fills twelve entries without changing gTestProblemCount; TestResultRow(i) still formats
        // entry i, right-aligning its number in a four-character field.
        gTestProblemTypes[static_cast<size_t>(i)] = "22";
        gTestGivenAnswers[static_cast<size_t>(i)] = "E";
        gTestCorrectAnswers[static_cast<size_t>(i)] = "E";
    }
    EXPECT_EQ(TestResultRow(9).substr(0, 4), "   9");
    EXPECT_EQ(TestResultRow(12).substr(0, 4), "  12");
    EXPECT_EQ(TestResultRow(12), "  12    22    D = RT                         E     E     yes");
}

TEST_F(TestResultsTest, SummaryRoundsHalvesUp)
{
    struct Case {
        int count, correct;
        const char* percent;
    };
    // 2/3 is 66.7 and shows 67; 1/8 is 12.5 and shows 13, so halves go up; 1/3 is 33.3 and shows
    // 33.
    for (Case c : {Case{3, 2, " Percent correct:     67"}, Case{3, 1, " Percent correct:     33"},
                   Case{8, 1, " Percent correct:     13"}, Case{1, 1, " Percent correct:    100"},
                   Case{33, 0, " Percent correct:      0"}}) {
        auto texts = TestSummaryTexts(c.count, c.correct);
        EXPECT_EQ(texts[2], c.percent) << c.count << "/" << c.correct;
    }
    auto texts = TestSummaryTexts(33, 20);
    EXPECT_EQ(texts[0], " Number of problems:  33");
    EXPECT_EQ(texts[1], " Number correct:      20");
}

// The legend is literal text: each line names its category and lists exactly the types whose
// row in the type table has that category, as the analysis counts them.
TEST(SkillLegend, ListsTheTypesOfEachCategory)
{
    const SkillCategoryTable table = LoadSkillCategories();
    // One legend line per category numbered 1 up to Skill::Basics, so c runs over every category,
    // Basics included.
    ASSERT_EQ(kSkillLegend.size(), static_cast<size_t>(Skill::Basics));
    for (size_t c = 1; c <= kSkillLegend.size(); ++c) {
        const std::string line = kSkillLegend[c - 1];
        const std::string& name = table.CategoryName[c];
        // The first word of the loaded name, cut at a blank or ';': "Systems of Equations;
        // Determinants" gives "Systems", which the legend line carries after its leading blank.
        const std::string firstWord = name.substr(0, name.find_first_of(" ;"));
        EXPECT_EQ(line.substr(1, firstWord.size()), firstWord) << line;
        const std::string heading = "Prob. Types ";
        const size_t list = line.find(heading);
        ASSERT_NE(list, std::string::npos) << line;
        std::vector<int> listed;
        // What follows "Prob. Types " is a comma-separated list of type numbers, read in order.
        std::istringstream numbers(line.substr(list + heading.size()));
        for (std::string number; std::getline(numbers, number, ',');)
            listed.push_back(std::stoi(number));

        std::vector<int> inCategory, counted;
        for (const ProblemType& row : ProblemTypes()) {
            if (std::find(row.skills.begin(), row.skills.end(), static_cast<Skill>(c)) !=
                row.skills.end())
                inCategory.push_back(row.number);
            const auto& loaded = table.TypeCategories[static_cast<size_t>(row.number)];
            // Slot 0 of each loaded entry is never a category (always 0 in the checks below), so
            // the search starts at slot 1.
            if (std::find(loaded.begin() + 1, loaded.end(), static_cast<std::int16_t>(c)) !=
                loaded.end())
                counted.push_back(row.number);
        }
        EXPECT_EQ(listed, inCategory) << line;
        EXPECT_EQ(counted, inCategory) << line;
    }
}

TEST_F(TestResultsTest, SkillCategoriesCountEachProblemInEachOfItsCategories)
{
    SkillCategoryTable table = LoadSkillCategories();
    EXPECT_EQ(table.CategoryName[2], "Systems of Equations; Determinants");
    EXPECT_EQ(table.CategoryName[5], "Logical thinking");
    // A type has up to three categories in slots 1-3, with unused slots 0; type 11 belongs to
    // categories 1, 2 and 5.
    EXPECT_EQ(table.TypeCategories[11], (std::array<std::int16_t, 4>{0, 1, 2, 5}));
    EXPECT_EQ(table.TypeCategories[15], (std::array<std::int16_t, 4>{0, 1, 3, 5}));
    EXPECT_EQ(table.TypeCategories[33], (std::array<std::int16_t, 4>{0, 4, 6, 0}));
    EXPECT_EQ(table.TypeCategories[1], (std::array<std::int16_t, 4>{0, 6, 0, 0}));
    EXPECT_EQ(table.TypeCategories[0], (std::array<std::int16_t, 4>{}));

    // Type 11 right; two of three Systems problems right; 10 Basic-concept problems, 7 right.
    testLog({{11, "C", "C"}, {8, "A", "B"}, {1, "A", "A"}, {3, "B", "B"}, {5, "C", "C"},
             {7, "D", "D"}, {13, "E", "E"}, {14, "A", "A"}, {17, "B", "B"}, {25, "C", "D"},
             {26, "C", "A"}, {30, "B", "C"}});
    SkillResultsTable results = ComputeSkillResults(table);
    // Index [k][1] is the number attempted in category k and [k][2] the number right.
    EXPECT_EQ(results[1][1], 1); // reading: type 11
    EXPECT_EQ(results[1][2], 1);
    EXPECT_EQ(results[2][1], 5); // systems: 11, 8, 3, 5, 7
    EXPECT_EQ(results[2][2], 4);
    EXPECT_EQ(results[5][1], 1); // logical: 11
    EXPECT_EQ(results[6][1], 10);
    EXPECT_EQ(results[6][2], 7);

    // A type past the table counts in no category.
    testLog({{kProblemTypeCount + 1, "A", "A"}});
    EXPECT_EQ(ComputeSkillResults(table), SkillResultsTable{});

    // Uses the results of the twelve-problem log: the one-type log above only fed the comparison
    // on the line before.
    std::vector<PlacedText> texts = SkillResultTexts(table, results);
    struct Row {
        int k;
        const char* name;
        double aX;
        const char* a;
        double rX;
        const char* r;
        double pX;
        const char* p;
    };
    // Numbers are placed by width: attempts at 5025 for one digit and 5000 for two; percentages at
    // 7600, 7715 and 7820 for three, two and one digits.
    for (Row row : {Row{1, "Reading Comprehension", 5025, "1", 6750, "1", 7600, "100"},
                    Row{2, "Systems of Equations; Determinants", 5025, "5", 6750, "4", 7715, "80"},
                    Row{3, "Polynomials; Rational Functions", 5025, "2", 6750, "2", 7600, "100"},
                    Row{4, "Advanced Functions; Conics", 5025, "2", 6750, "0", 7820, "0"},
                    Row{6, "Basic concepts", 5000, "10", 6750, "7", 7715, "70"}}) {
        auto line = categoryTexts(texts, row.k);
        ASSERT_EQ(line.size(), 4u) << row.k;
        EXPECT_EQ(line[0].x, 95);
        EXPECT_EQ(line[0].text, row.name);
        EXPECT_EQ(line[1].x, row.aX) << row.k;
        EXPECT_EQ(line[1].text, row.a) << row.k;
        EXPECT_EQ(line[2].x, row.rX) << row.k;
        EXPECT_EQ(line[2].text, row.r) << row.k;
        EXPECT_EQ(line[3].x, row.pX) << row.k;
        EXPECT_EQ(line[3].text, row.p) << row.k;
    }

    // Truncated on this page: 2 of 3 is 66; a category without problems shows "----".
    testLog({{2, "A", "A"}, {4, "B", "B"}, {6, "C", "D"}});
    texts = SkillResultTexts(table, ComputeSkillResults(table));
    auto logical = categoryTexts(texts, 5);
    EXPECT_EQ(logical[3].text, "66");
    auto reading = categoryTexts(texts, 1);
    EXPECT_EQ(reading[1].text, "0");
    EXPECT_EQ(reading[2].text, "0");
    EXPECT_EQ(reading[3].text, "----");
    EXPECT_EQ(reading[3].x, 7700);
    // Ten or more correct answers move left.
    testLog({{2, "A", "A"}, {3, "A", "A"}, {4, "A", "A"}, {5, "A", "A"}, {6, "A", "A"},
             {7, "A", "A"}, {8, "A", "A"}, {9, "A", "A"}, {10, "A", "A"}, {11, "A", "A"}});
    // Types 2 through 11 are all in category 2, and all ten are right, so the two-digit "10" moves
    // from 6750 to 6725.
    auto systems = categoryTexts(SkillResultTexts(table, ComputeSkillResults(table)), 2);
    EXPECT_EQ(systems[2].text, "10");
    EXPECT_EQ(systems[2].x, 6725);
}

TEST_F(TestResultsTest, WindowShowsBothPagesAndLeavesTheTotals)
{
    testLog({{2, "A", "A"}, {11, "B", "B"}, {26, "C", "E"}});
    frmTestResults window;
    window.Form_Load();
    window.Form_Activate();
    window.show();
    EXPECT_EQ(window.windowTitle(), "Calvero");
    EXPECT_EQ(window.size(), QSize(625, 473));
    EXPECT_TRUE(window.onFirstPage());
    // Form_Activate leaves the totals of the log: 3 attempted, 2 right (type 26 answered E where C
    // was right).
    EXPECT_EQ(gTestAttempted, 3);
    EXPECT_EQ(gTestCorrect, 2);
    ASSERT_EQ(window.List1->count(), 3);
    EXPECT_EQ(window.List1->item(2)->text(),
              "   3    26    Logarithms                     C     E      no");
    const std::vector<PlacedText>& summary = window.picSummary->texts();
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[2].text, " Percent correct:     67");
    EXPECT_EQ(summary[1].y, 0.8);
    // The summary's scale runs from -0.5 to 30 across and from -1 to 3.5 down.
    QRect inner = window.picSummary->contentsRect();
    // pixelAt maps the scale's top-left corner (-0.5, -1) to the inner rectangle's top-left corner
    // and (30, 3.5) to its bottom-right corner.
    EXPECT_EQ(window.picSummary->pixelAt(-0.5, -1), inner.topLeft());
    EXPECT_EQ(window.picSummary->pixelAt(30, 3.5),
              inner.topLeft() + QPoint(inner.width(), inner.height()));
    EXPECT_EQ(window.Label1[0]->text(), " Test     Prob. ");
    EXPECT_EQ(window.Label1[4]->text(), " Correct Answer");
    EXPECT_EQ(window.cmdProceed->text(), "Proceed");

    // Each activation rebuilds the page the same.
    window.Form_Activate();
    // A second activation rebuilds the list instead of appending: still three rows.
    EXPECT_EQ(window.List1->count(), 3);

    QTest::mouseClick(window.cmdProceed, Qt::LeftButton);
    EXPECT_FALSE(window.onFirstPage());
    EXPECT_FALSE(window.List1->isVisible());
    EXPECT_TRUE(window.picSkillResults->isVisible());
    EXPECT_EQ(window.Label3->text(), "Analysis of Test Results");
    EXPECT_EQ(window.Label4[1]->text(), "# of Probs in Test");
    EXPECT_EQ(window.Label6->text(),
              "Each skill category consists of various problem types, as follows:");
    EXPECT_EQ(window.cmdShowAgain->text(), "  Show Test Results Again");
    EXPECT_EQ(window.cmdMainMenu->text(), " Return to Main Menu");
    // Types 2 and 11 are both in category 2 and both right, giving 2 attempted and 2 correct.
    EXPECT_EQ(window.SkillResults[2][1], 2);
    EXPECT_EQ(window.SkillResults[2][2], 2);
    // Four texts for each of the six categories: name, problems, correct and percentage.
    EXPECT_EQ(window.picSkillResults->texts().size(), 24u);
    const std::vector<PlacedText>& legend = window.picSkillSummary->texts();
    ASSERT_EQ(legend.size(), 6u);
    EXPECT_EQ(legend[0].y, 70);
    EXPECT_EQ(legend[0].x, 0);
    EXPECT_GT(legend[1].y, legend[0].y);
    EXPECT_EQ(legend[5].text,
              " Basic concepts.................................Prob. Types "
              "1,3,5,7,13,14,17,25,26,30,33");

    // Show Test Results Again sets the flag to 1 and closes the window.
    gShowResultsAgain = 0;
    QTest::mouseClick(window.cmdShowAgain, Qt::LeftButton);
    EXPECT_EQ(gShowResultsAgain, 1);
    EXPECT_FALSE(window.isVisible());
}

// The list of test problems is for reading: like every other list it shows no row as chosen,
// also once it has the keyboard focus (Qt would make the first row current and draw it so).
TEST_F(TestResultsTest, TheListOpensWithNoRowChosen)
{
    testLog({{2, "A", "A"}, {11, "B", "B"}, {26, "C", "E"}});
    bool looked = false;
    // student.then runs with the modal window while ShowTestResults has it open; looked proves the
    // checks ran before it returned.
    student.then([&](QWidget* modal) {
        auto* window = qobject_cast<frmTestResults*>(modal);
        ASSERT_NE(window, nullptr);
        QListWidget& list = *window->List1;
        ASSERT_EQ(list.count(), 3);
        testing_support::ExpectNoRowChosen(list);
        looked = true;
    });
    ShowTestResults();
    EXPECT_TRUE(looked);
}

TEST_F(TestResultsTest, EscPressesReturnToMainMenu)
{
    testLog({{2, "A", "A"}});
    frmTestResults window;
    window.Form_Load();
    window.Form_Activate();
    window.show();
    QTest::mouseClick(window.cmdProceed, Qt::LeftButton);
    // Rejecting, as Esc does, clears the flag even when it was set, and closes the window.
    gShowResultsAgain = 1;
    window.reject();
    EXPECT_EQ(gShowResultsAgain, 0);
    EXPECT_FALSE(window.isVisible());
}

// The keyboard focus is on the page the student sees: on the list when the window opens, and on
// the second page's first button once Proceed (by the mouse or by Enter) brings it up.
TEST_F(TestResultsTest, TheFocusIsOnThePageShown)
{
    testLog({{2, "A", "A"}, {11, "B", "B"}});
    for (bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "mouse");
        student.then([&](QWidget* modal) {
            auto* window = qobject_cast<frmTestResults*>(modal);
            ASSERT_NE(window, nullptr);
            // Activates the window so that the focus checks below see real keyboard focus.
            focus_mark::ShowActive(*window);
            EXPECT_EQ(QApplication::focusWidget(), window->List1);
            if (byEnter) {
                // Enter presses the button that has the focus, so the focus is moved to Proceed
                // first.
                window->cmdProceed->setFocus(Qt::TabFocusReason);
                QTest::keyClick(window->cmdProceed, Qt::Key_Return);
            } else {
                QTest::mouseClick(window->cmdProceed, Qt::LeftButton);
            }
            ASSERT_FALSE(window->onFirstPage());
            // After Proceed, the focus moves to the second page's Return to Main Menu button, by
            // either path.
            EXPECT_EQ(QApplication::focusWidget(), window->cmdMainMenu);
            EXPECT_TRUE(window->cmdMainMenu->hasFocus());
        });
        ShowTestResults();
    }
    // Both callbacks were used up, one for each ShowTestResults call, so neither window was left
    // unchecked.
    EXPECT_TRUE(student.steps.empty());
}
