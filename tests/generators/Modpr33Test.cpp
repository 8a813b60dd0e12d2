// Types 1, 13 and 25: the definitions table, the draws, the list and its height guard, the four
// boxes, the paged glossary and the test record.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/AnswerBoxes.h"
#include "generators/definitions/MODPR33.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using generators::Step;
using Lines = std::vector<std::string>;

namespace {

// Builds a one-character string from a character code, so tests can spell the table's special
// bytes.
std::string Code(int c) { return std::string(1, static_cast<char>(c)); }
// The bullet and hard-space codes as they stand in the generator's table and in the shown list.
const std::string kBullet = Code(253);
const std::string kHard = Code(255);
const std::string kQuestion =
    "Which of the answer choices (A,B,C,D) does not match any item in the following list?";

// Type 13's area has 19 pairs; types 1 and 25 have 20. These are the bounds of the pick draws.
int PairCount(int type) { return type == 13 ? 19 : 20; }

// One problem's draws: the pick left out of the list (1-4), the five area pairs and the order
// of the list.
void ScriptProblem(testing_support::ScriptedRandom& random, int type, int leftOut,
                   const std::vector<int>& picks, const std::vector<int>& order)
{
    // Queues draws in the order Construct consumes them: first the left-out slot (1-4, bound 4),
    // then five pairs of the area, then five list positions (bound 5). Values are given 1-based
    // and queued 0-based.
    random.values.push_back(draws::Below(leftOut - 1, 4));
    for (int p : picks)
        random.values.push_back(draws::Below(p - 1, PairCount(type)));
    for (int d : order)
        random.values.push_back(draws::Below(d - 1, 5));
}

// The lesson lines from the first bullet on: the list as shown.
Lines ListLines(const Lines& lesson)
{
    // Finds the first line that starts with the bullet. With no bullet, first is end() and the
    // result is empty.
    auto first = std::find_if(lesson.begin(), lesson.end(),
                              [](const std::string& l) { return l.rfind(kBullet, 0) == 0; });
    return Lines(first, lesson.end());
}

TEST(Modpr33Table, HoldsTheTextsAsStored)
{
    // 119 entries: index 0 is empty, and 118 texts form 59 term/definition pairs (20 + 19 + 20),
    // with the term at the odd index and its definition right after.
    const auto& t = MODPR33::Generator::kDefinitionTable;
    // Type 1 fills rows 1-40, type 13 rows 41-78 and type 25 rows 79-118; the offsets 0, 40 and 78
    // checked below follow from this.
    ASSERT_EQ(t.size(), 119u);
    EXPECT_EQ(t[0], "");
    struct Row {
        size_t index;
        std::string text;
    };
    const Row rows[] = {
        {1, "column matrix"},
        {2, "a matrix with one column"},
        {12, "an equation of the form ax" + kHard + "+" + kHard + "by" + kHard + "=" + kHard + "c"},
        {14, "an equation of the form ax" + kHard + "+" + kHard + "by" + kHard + "+" + kHard +
                 "cz" + kHard + "=" + kHard + "d"},
        {39, "number of solutions of a system of linear equations"},
        {40, "zero, one, or infinite"},
        {41, "abscissa"},
        {54, "the degree (if " + Code(34) + "a" + Code(34) + " is non-zero)"},
        {70, "an expression of the form ax" + Code(154)},
        {77, "proportion"},
        {78, "an expression of the form a/b=c/d"},
        {79, "antilog of a"},
        {86, "in the quadratic formula, the expression b" + Code(145) + kHard + "-" + kHard +
                 "4ac under the radical sign"},
        {92, "obtained by reversing the assignments of the function F:" + kHard + "A" + kHard +
                 "->" + kHard + "B"},
        {98, "for x in A, y = r^x^ where y is in B and r is a positive real"},
        {99, "logarithmic function f : A -> B"},
        {102, "log a" + Code(248) + "b = log a + log b"},
        {106, "log(m" + Code(154) + ") = n log m"},
        {117, "Pythagorean theorem"},
        {118, "c" + Code(145) + " = a" + Code(145) + " + b" + Code(145) +
                  ", where a,b,and c are the lengths of the sides of a right triangle"},
    };
    // Each sampled row is compared byte for byte, including the hard spaces and raised-character
    // codes stored in it.
    for (const Row& r : rows)
        EXPECT_EQ(t[r.index], r.text) << r.index;

    // Every code of the table, counted: nothing lost or added by the way it is written.
    std::map<unsigned char, int> codes;
    // Counts every non-ASCII byte plus "^" and the quote, over all 118 rows. One code added,
    // dropped or changed anywhere in the table changes this map.
    for (size_t i = 1; i <= 118; ++i) {
        EXPECT_FALSE(t[i].empty()) << i;
        for (char ch : t[i])
            if (static_cast<unsigned char>(ch) >= 127 || ch == '^' || ch == '"')
                ++codes[static_cast<unsigned char>(ch)];
    }
    EXPECT_EQ(codes, (std::map<unsigned char, int>{
                         {'"', 2}, {'^', 2}, {145, 4}, {154, 2}, {248, 1}, {255, 15}}));
    // The terms are plain text.
    for (size_t i = 1; i <= 117; i += 2)
        EXPECT_TRUE(std::all_of(t[i].begin(), t[i].end(),
                                [](char ch) { return ch >= 32 && ch < 127 && ch != '^'; }))
            << i;
}

class Modpr33Test : public GeneratorTest<MODPR33::Generator> {};

// SelectPairRange sets pairCount and tableOffset from the type. Picks 1 and pairCount then reach
// the first and last pair of each range, showing the range ends at the right row.
TEST_F(Modpr33Test, EachTypeReadsItsOwnRangeOfPairs)
{
    struct Case {
        int type;
        int pairCount;
        int tableOffset;
        const char* firstTerm;
        const char* lastTerm;
        const char* lastDefinition;
    };
    const Case cases[] = {
        {1, 20, 0, "column matrix", "number of solutions of a system of linear equations",
         "zero, one, or infinite"},
        {13, 19, 40, "abscissa", "proportion", "an expression of the form a/b=c/d"},
        {25, 20, 78, "antilog of a", "Pythagorean theorem", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Start(c.type);
        gen.SelectPairRange();
        EXPECT_EQ(gen.pairCount, c.pairCount);
        EXPECT_EQ(gen.tableOffset, c.tableOffset);
        // Left-out slot 2 keeps the last pair as a box. All eleven draws must be used, so
        // Construct draws nothing more.
        ScriptProblem(random, c.type, 2, {1, c.pairCount, 2, 3, 4}, {1, 2, 3, 4, 5});
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.pickTerm[1], c.firstTerm);
        EXPECT_EQ(gen.pickTerm[2], c.lastTerm);
        // Type 25's last definition is skipped because it holds the table's raised-character
        // codes; row 118 is checked as stored in HoldsTheTextsAsStored.
        if (c.lastDefinition) {
            EXPECT_EQ(gen.pickDefinition[2], c.lastDefinition);
        }
    }
}

TEST_F(Modpr33Test, DrawsTheLeftOutPickThePairsAndTheListOrder)
{
    Start(13);
    // Type 13 with picks 2, 19, 5, 11 and 1 gives ordinate, proportion, complex conjugate, union
    // of set A and set B, and abscissa. Left-out slot 3 makes complex conjugate the unlisted box.
    ScriptProblem(random, 13, 3, {2, 19, 5, 11, 1}, {4, 1, 5, 3, 2});
    ASSERT_EQ(gen.Construct(), Step::ShowProblem);
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(gen.correctIndex, 3);
    EXPECT_EQ(gen.correctLetter, "ALL");
    const std::array<std::string_view, 6> terms = {
        "", "ordinate", "proportion", "complex conjugate", "union of set A and set B", "abscissa"};
    const std::array<int, 6> picks = {0, 2, 19, 5, 11, 1};
    const std::array<int, 6> order = {0, 4, 1, 5, 3, 2};
    // The boxes show the first four picks in draw order. The fifth pick only appears in the list,
    // as one of its four definitions.
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(gen.pick[i], picks[i]);
        EXPECT_EQ(gen.distinctPicks[i], order[i]);
        EXPECT_EQ(gen.pickTerm[i], terms[i]) << i;
        if (i <= 4) {
            EXPECT_EQ(gen.choiceTexts[i], terms[i]) << i;
        }
    }
    EXPECT_EQ(gen.pickDefinition[3],
              "the complex number whose imaginary part is of the opposite sign");
    EXPECT_EQ(gen.pickDefinition[5], "the first coordinate or x-coordinate");

    // The list in the drawn order without pick 3, each definition's continuation under its
    // text, half a row between definitions.
    ASSERT_EQ(gen.CheckChoices(), std::nullopt);
    gen.Statement();
    // Order 4, 1, 5, 3, 2 without position 3 lists the union, ordinate, abscissa and proportion
    // definitions. The first two wrap under a two-blank indent.
    EXPECT_EQ(ListLines(generators::CellLines(panel, 16, 16)),
              (Lines{kBullet + " the set containing the elements", "  which are in either A or B",
                     kBullet + " the second coordinate or", "  y-coordinate",
                     kBullet + " the first coordinate or x-coordinate",
                     kBullet + " an expression of the form a/b=c/d"}));
    // The bullets at rows 6.5, 9, 11.5 and 13 (pixels 117.5, 180, 242.5 and 280, halves to
    // even).
    std::vector<int> bulletTops;
    // Collects the pixel row of every cell that holds the bullet. A row r maps to pixel 5 + 25 *
    // (r - 2), so 6.5 gives 117.5, shown as 118.
    for (const auto& [at, cell] : panel.cells())
        if (cell.text == kBullet)
            bulletTops.push_back(at.first);
    EXPECT_EQ(bulletTops, (std::vector<int>{118, 180, 242, 280}));

    // The question in bold Arial 18 (24 pixels), white, from the left margin at row 3.7,
    // lines 25 pixels apart.
    std::string question;
    std::set<double> lineTops;
    // Only calls at 24 pixels belong to the question. Their text is joined and their distinct tops
    // are kept to check the spacing.
    for (const auto& call : panel.textCalls())
        if (call.fontPixelSize == 24) {
            question += call.text;
            lineTops.insert(call.from.y());
            EXPECT_EQ(call.colour, White());
        }
    while (!question.empty() && question.back() == ' ')
        question.pop_back();
    EXPECT_EQ(question, kQuestion);
    ASSERT_FALSE(lineTops.empty());
    EXPECT_EQ(*lineTops.begin(), 48);
    double expectedTop = 48;
    for (double top : lineTops) {
        EXPECT_EQ(top, expectedTop);
        expectedTop += 25;
    }
    // The last question line plus its 25-pixel height must stay above pixel 117.5, where the first
    // bullet sits.
    EXPECT_LT(*lineTops.rbegin() + 25, 5 + 25 * 4.5) << "the question ends above the list";
}

TEST_F(Modpr33Test, SuperscriptCodesPrintRaised)
{
    // Type 25: the Pythagorean theorem and the power property listed.
    Start(25);
    // Picks 20, 1, 14, 19, 3 with slot 2 left out list the Pythagorean theorem (row 0), the power
    // property (row 3), the asymptote and conic sections. The Pythagorean definition wraps to
    // three lines, giving seven in all.
    ScriptProblem(random, 25, 2, {20, 1, 14, 19, 3}, {1, 2, 3, 4, 5});
    gen.Construct();
    ASSERT_EQ(gen.CheckChoices(), std::nullopt);
    gen.Statement();
    const Lines list = ListLines(generators::CellLines(panel, 16, 16));
    ASSERT_EQ(list.size(), 7u);
    // The raised 2s are drawn as separate smaller cells on the same line, so the line reads "c2"
    // with no mark left.
    EXPECT_EQ(list[0], kBullet + " c2 = a2 + b2, where a,b,and c are");
    EXPECT_EQ(list[3], kBullet + " log(mn) = n log m");
    // The raised characters, line by line.
    std::map<int, std::string> raised;
    // Cells drawn at 14 points are the raised ones; grouping them by pixel row gives one string
    // per list line.
    for (const auto& [at, cell] : panel.cells())
        if (cell.fontPixelSize == platform::pointsToPixels(14))
            raised[at.first] += cell.text;
    ASSERT_EQ(raised.size(), 2u);
    // Map order puts the Pythagorean line first ("222") and the power-property line last ("n").
    EXPECT_EQ(raised.begin()->second, "222");
    EXPECT_EQ(raised.rbegin()->second, "n");
}

TEST_F(Modpr33Test, HeightGuardPassesEightRowsAndRejectsNine)
{
    // Type 25 definitions as measured: area pairs 4, 16, 17 and 18 take three rows, 15 two,
    // 1 and 19 one.
    struct Case {
        // listRows is the sum of the four definitions' rows plus a half row between each pair. For
        // example 3 + 3 + 1 + 1 + 3 * 0.5 = 9.5.
        std::vector<int> picks;
        int leftOut;
        float listRows;
    };
    const Case cases[] = {
        {{16, 17, 1, 4, 19}, 4, 9.5f},  // 3 + 3 + 1 + 1: shown
        {{16, 17, 15, 4, 19}, 4, 10.5f}, // 3 + 3 + 2 + 1: drawn again
        {{16, 17, 1, 4, 19}, 3, 11.5f},  // pick 3 left out instead: 3 + 3 + 3 + 1
        {{16, 1, 15, 4, 19}, 1, 8.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listRows);
        Start(25);
        ScriptProblem(random, 25, c.leftOut, c.picks, {1, 2, 3, 4, 5});
        gen.Construct();
        // Measured from row 6.5, column 1, wherever the cursor stood.
        LocateCursor(15, 30);
        panel.clearLog();
        const auto jump = gen.CheckChoices();
        EXPECT_FLOAT_EQ(gen.listRows, c.listRows);
        // 9.5 (eight text rows) is the largest height shown. Anything above it, such as 10.5,
        // sends Construct back for a new problem. The 9.51 bound only absorbs float rounding.
        EXPECT_EQ(jump, c.listRows > 9.51f ? std::optional(Step::NewProblem) : std::nullopt);
        // The guard must run before any drawing; otherwise a rejected list would flash on the
        // panel.
        EXPECT_FALSE(Drew()) << "nothing of a problem is drawn before the guard";
    }
}

class Modpr33FlowTest : public GeneratorFlowTest {
protected:
    // What one explanation page shows while its wait runs.
    struct Page {
        Lines lines;
        bool pageButtons = false;
        bool proceed = false;
        bool tally = false;
        bool headingShown = false;
        // Counts only red boxes drawn since the last Clear, between pixels 54 and 79 (row 2 to row
        // 3 of a 25-pixel grid), so a bar drawn on an earlier page is not counted.
        int redBars = 0;
        int terms = 0;
    };
    Page LookAtPage(int type) const
    {
        using Call = display::RecordingSurface::Call;
        const auto& model = display::problemWindow();
        Page page;
        page.lines = window->ExplanationLines();
        page.pageButtons = model.cmdExpNavigateVisible[1] && model.cmdExpNavigateVisible[2];
        page.proceed = model.cmdProceedVisible;
        page.tally = model.lblPracticeResultsVisible;
        const Lines lesson = window->LessonLines();
        page.headingShown =
            std::any_of(lesson.begin(), lesson.end(), [type](const std::string& l) {
                return l.find("EXPLANATION: PROBLEM TYPE " + std::to_string(type)) !=
                       std::string::npos;
            });
        for (const Call& c : window->expScrolling.log()) {
            if (c.kind == Call::Kind::Clear)
                page.redBars = 0;
            else if (c.kind == Call::Kind::FilledBox && c.colour == QColor(255, 0, 0) &&
                     c.from.y() >= 4 + 2 * 25 && c.to.y() <= 4 + 3 * 25)
                ++page.redBars;
        }
        // Only "TERM: " lines are counted here. A wrapped term's second line starts with blanks
        // and does not add to the count.
        for (const std::string& l : page.lines)
            page.terms += l.rfind("TERM: ", 0) == 0 ? 1 : 0;
        return page;
    }
    // Answers, asks for the explanation and pages through it: "See More" on every page but
    // the last, then "Click to Proceed", then back to the practice menu.
    std::vector<Page> ReadWholeGlossary(int type, int pages)
    {
        std::vector<Page> seen;
        // Steps are queued here and only consumed when Practise runs. Each lambda fires while its
        // page's wait is pending, so it sees that page as drawn.
        Click("A");
        Choose(3);
        // pages - 1 clicks of "E1" move forward. The last page has no page buttons, only "Click to
        // Proceed".
        for (int p = 1; p < pages; ++p)
            LookThenClick([this, type, &seen] { seen.push_back(LookAtPage(type)); }, "E1");
        LookThenProceed([this, type, &seen] { seen.push_back(LookAtPage(type)); });
        LookThenChoose(
            [this] { tallyAtOptions = display::problemWindow().lblPracticeResultsVisible; }, 4);
        // All queued steps must be used up; a leftover step would mean a page count or wait that
        // differs from the expected one.
        Practise(MODPR33::DoProblem, type);
        EXPECT_TRUE(student.steps.empty());
        return seen;
    }
    bool tallyAtOptions = false;
};

TEST_F(Modpr33FlowTest, GlossaryPagesOfFourPairs)
{
    struct Case {
        int type;
        std::vector<int> termsPerPage;
    };
    // Pairs are shown four per page: 20 pairs give five full pages, and type 13's 19 pairs leave
    // three on the last page.
    const Case cases[] = {
        {1, {4, 4, 4, 4, 4}}, {13, {4, 4, 4, 4, 3}}, {25, {4, 4, 4, 4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto pages = ReadWholeGlossary(c.type, static_cast<int>(c.termsPerPage.size()));
        ASSERT_EQ(pages.size(), c.termsPerPage.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const bool last = p + 1 == pages.size();
            const Page& page = pages[p];
            // Terms that wrap put a second line under "TERM: "; count the pairs by "DEFN: ".
            const int definitions = static_cast<int>(std::count_if(
                page.lines.begin(), page.lines.end(),
                [](const std::string& l) { return l.rfind("DEFN: ", 0) == 0; }));
            EXPECT_EQ(definitions, c.termsPerPage[p]);
            EXPECT_EQ(page.terms, c.termsPerPage[p]);
            ASSERT_GE(page.lines.size(), 2u);
            EXPECT_EQ(page.lines[0], "The following definitions are");
            EXPECT_EQ(page.lines[1], "contained in this problem area:");
            EXPECT_TRUE(page.headingShown);
            // Exactly one red bar per page, even though pages redraw the same area, shows that the
            // area is cleared before each page is drawn.
            EXPECT_EQ(page.redBars, 1);
            EXPECT_EQ(page.pageButtons, !last);
            EXPECT_EQ(page.proceed, last);
            EXPECT_FALSE(page.tally);
        }
        EXPECT_TRUE(tallyAtOptions) << "the tally shows again with the options";
    }
}

TEST_F(Modpr33FlowTest, GlossaryPagesAsPrinted)
{
    auto pages = ReadWholeGlossary(13, 5);
    ASSERT_EQ(pages.size(), 5u);
    // Page 5 of type 13 holds pairs 17-19. A wrapped definition continues under six blanks,
    // aligned with the text after "DEFN: ".
    EXPECT_EQ(pages[4].lines, (Lines{"The following definitions are",
                                     "contained in this problem area:",
                                     "TERM: the quadratic formula",
                                     "DEFN: displays the solutions of a",
                                     "      second degree polynomial",
                                     "TERM: fundamental theorem of algebra",
                                     "DEFN: an nth degree polynomial has n",
                                     "      roots",
                                     "TERM: proportion",
                                     "DEFN: an expression of the form",
                                     "      a/b=c/d"}));

    pages = ReadWholeGlossary(25, 5);
    ASSERT_EQ(pages.size(), 5u);
    // Type 25's first page keeps the hard spaces of the discriminant definition in the wrapped
    // text, while the raised 2 is printed without a mark.
    EXPECT_EQ(pages[0].lines, (Lines{"The following definitions are",
                                     "contained in this problem area:",
                                     "TERM: antilog of a",
                                     "DEFN: x in the expression log x = a",
                                     "TERM: arithmetic sequence",
                                     "DEFN: a sequence with a common",
                                     "      difference between consecutive",
                                     "      terms",
                                     "TERM: conic sections",
                                     "DEFN: a circle, ellipse, parabola, or",
                                     "      hyperbola",
                                     "TERM: discriminant",
                                     "DEFN: in the quadratic formula, the",
                                     "      expression b2" + kHard + "-" + kHard +
                                         "4ac under the",
                                     "      radical sign"}));
    EXPECT_EQ(pages[2].lines[6], "DEFN: for x in A, y = rx where y is in");
    // The product property keeps the multiplication-dot code as stored in the table.
    EXPECT_EQ(pages[2].lines.back(), "DEFN: log a" + Code(248) + "b = log a + log b");
    EXPECT_EQ(pages[4].lines.back(), "      a right triangle");
}

TEST_F(Modpr33FlowTest, RaisedCharactersInTheGlossary)
{
    // The raised characters of the last page of type 25 are the three 2s of c² = a² + b².
    std::string raised;
    Click("A");
    Choose(3);
    // Four "E1" clicks move from page 1 to page 5, the last page, where the Proceed wait runs.
    for (int p = 1; p <= 4; ++p)
        Click("E1");
    LookThenProceed([this, &raised] {
        // The largest font on the page is taken as full size. Any smaller cell is a raised
        // character, found without knowing its exact size.
        int full = 0;
        for (const auto& [at, cell] : window->expScrolling.cells())
            full = std::max(full, cell.fontPixelSize);
        for (const auto& [at, cell] : window->expScrolling.cells())
            if (cell.fontPixelSize < full)
                raised += cell.text;
    });
    Choose(4);
    Practise(MODPR33::DoProblem, 25);
    EXPECT_EQ(raised, "222");
}

TEST_F(Modpr33FlowTest, StopOrAnyOtherButtonValueEndsTheGlossary)
{
    // "E2" and "X" both end the glossary after page 1. The options then show with the tally, the
    // explanation window is hidden, and the main menu is not requested.
    for (const char* click : {"E2", "X"}) {
        SCOPED_TRACE(click);
        Page first;
        bool tally = false;
        bool explanationShown = true;
        Click("A");
        Choose(3);
        LookThenClick([this, &first] { first = LookAtPage(1); }, click);
        LookThenChoose(
            [&] {
                tally = display::problemWindow().lblPracticeResultsVisible;
                explanationShown = display::problemWindow().picExpWindowMain.visible;
            },
            4);
        Practise(MODPR33::DoProblem, 1);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_EQ(first.terms, 4);
        EXPECT_TRUE(first.pageButtons);
        EXPECT_TRUE(tally);
        EXPECT_FALSE(explanationShown);
        EXPECT_EQ(gReturnToMainMenu, 0);
    }
}

TEST_F(Modpr33FlowTest, MainMenuDuringAPageWaitLeavesAtOnce)
{
    Click("A");
    Choose(3);
    Click("E1");
    // The return to the main menu is requested while page 2 is waiting. Practise must then leave
    // with no further step consumed and the flag set to 1.
    ReturnToMainMenu();
    Practise(MODPR33::DoProblem, 13);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gReturnToMainMenu, 1);
}

TEST_F(Modpr33FlowTest, EveryExplanationStartsAtPageOne)
{
    Lines firstTime, secondTime;
    Click("A");
    Choose(3);
    // Reads page 1, then moves to page 2 with "E1"; "E2" ends the explanation there.
    LookThenClick([&] { firstTime = window->ExplanationLines(); }, "E1");
    Click("E2");
    Choose(2); // a different problem
    Click("A");
    Choose(3);
    // A new problem's explanation must show the same first page, so the page number does not carry
    // over from the last explanation.
    LookThenClick([&] { secondTime = window->ExplanationLines(); }, "E2");
    Choose(4);
    Practise(MODPR33::DoProblem, 1);
    EXPECT_TRUE(student.steps.empty());
    ASSERT_GE(firstTime.size(), 3u);
    EXPECT_EQ(firstTime[2], "TERM: column matrix");
    EXPECT_EQ(secondTime, firstTime);
}

TEST_F(Modpr33FlowTest, FourBoxesInTheFixedOrder)
{
    // Type 25, slot 4 left out: the boxes are ellipse, parabola, antilog of a and discriminant, so
    // "D" is the right answer. The list order 5, 4, 3, 2, 1 is read without position 4.
    ScriptProblem(random, 25, 4, {16, 17, 1, 4, 19}, {5, 4, 3, 2, 1});
    std::array<std::string, 6> boxes;
    Lines lesson, list;
    bool fifthBox = true;
    std::vector<display::RecordingSurface::Call> boxTexts;
    LookThenClick(
        [&] {
            boxes = Boxes();
            lesson = window->LessonLines();
            list = ListLines(lesson);
            fifthBox = BoxVisible(5);
            // Box A's text calls are copied while the box is still on screen, before the answer is
            // given.
            boxTexts = window->answer[1]->textCalls();
        },
        "D");
    Choose(4);
    Practise(MODPR33::DoProblem, 25);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"", "ellipse", "parabola", "antilog of a",
                                                 "discriminant", ""}));
    EXPECT_FALSE(fifthBox);
    EXPECT_EQ(gChoiceCount, 4);
    EXPECT_EQ(display::problemWindow().feedback.verdict,
              display::FeedbackState::Verdict::Correct);
    // Layout 1 from row 17.8: one column, 40 columns wide, 38 pixels high, 9 apart; the
    // terms in bold Times New Roman 15 at (55, 11 - 4).
    EXPECT_EQ(gAnswerLayout, 1);
    EXPECT_DOUBLE_EQ(gAnswerRow, 17.8);
    EXPECT_DOUBLE_EQ(gAnswerWidth, 40);
    EXPECT_DOUBLE_EQ(gAnswerHeight, 38);
    EXPECT_DOUBLE_EQ(gAnswerGap, 9);
    EXPECT_DOUBLE_EQ(gAnswerFontSize, 15);
    // A single text call shows the term is drawn in one piece. Its 15-point bold font measures 20
    // pixels.
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0].from, QPointF(55, 7));
    EXPECT_EQ(boxTexts[0].fontPixelSize, 20);
    ASSERT_GE(lesson.size(), 3u);
    EXPECT_EQ(lesson[1], "Which of the answer choices (A,B,C,D) does not match");
    EXPECT_EQ(lesson[2], "any item in the following list?");
    // Listed in the order 5, 3, 2, 1: pick 4 (discriminant) is left out.
    EXPECT_EQ(list, (Lines{kBullet + " a bounding line for a hyperbola",
                           kBullet + " x in the expression log x = a",
                           kBullet + " set of points for which its distance",
                           "  from a given point is equal to its",
                           "  distance from a given line",
                           kBullet + " set of points for which the sum of",
                           "  the distances from two given points",
                           "  is constant"}));
}

TEST_F(Modpr33FlowTest, ATooTallListIsDrawnAgainBeforeItIsShown)
{
    // The first draw lists nine rows (3 + 3 + 2 + 1); the second eight.
    ScriptProblem(random, 25, 4, {16, 17, 15, 4, 19}, {1, 2, 3, 4, 5});
    ScriptProblem(random, 25, 4, {16, 17, 1, 4, 19}, {5, 4, 3, 2, 1});
    Lines list;
    bool allDrawsUsed = false;
    LookThenClick(
        [&] {
            list = ListLines(window->LessonLines());
            allDrawsUsed = random.values.empty();
        },
        "D");
    Choose(4);
    Practise(MODPR33::DoProblem, 25);
    EXPECT_TRUE(allDrawsUsed);
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[1], kBullet + " x in the expression log x = a");
    // Pair 15's definition contains "equidistant" and is only in the rejected list. Finding it
    // among the lesson's text calls would mean that list had been drawn.
    for (const auto& call : window->lesson.textCalls())
        EXPECT_EQ(call.text.find("equidistant"), std::string::npos) << "the first list is shown";
}

TEST_F(Modpr33FlowTest, RetryShowsTheSameProblem)
{
    Lines statement[2];
    std::array<std::string, 6> boxes[2];
    long draws[2] = {};
    auto look = [&](int k) {
        return [&, k] {
            statement[k] = window->LessonLines();
            boxes[k] = Boxes();
            // random.draws counts the draws made so far. Equal counts before and after the retry
            // show that the same problem is redrawn, not drawn anew.
            draws[k] = random.draws;
        };
    };
    LookThenClick(look(0), "A");
    Choose(1);
    LookThenClick(look(1), "B");
    Choose(4);
    Practise(MODPR33::DoProblem, 13);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(statement[1], statement[0]);
    EXPECT_EQ(boxes[1], boxes[0]);
    EXPECT_EQ(draws[1], draws[0]) << "a retry draws nothing";
    EXPECT_FALSE(ListLines(statement[0]).empty());
}

TEST_F(Modpr33FlowTest, TestRecordsTheLetterOfTheLeftOutPickAndTheType)
{
    struct Case {
        int type;
        int leftOut;
        const char* letter;
    };
    const Case cases[] = {{1, 1, "A"}, {13, 2, "B"}, {25, 3, "C"}, {1, 4, "D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The left-out slot decides the recorded correct letter: slot 1 gives "A" and slot 4 gives
        // "D", whatever answer is given.
        ScriptProblem(random, c.type, c.leftOut, {1, 2, 3, 5, 7}, {1, 2, 3, 4, 5});
        Click("B");
        gTestAnswerCount = 0;
        // Problem number 3 must appear in the test heading and be recorded in the one answer slot,
        // along with the type as text.
        TestProblem(MODPR33::DoProblem, c.type, 3);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_EQ(gTestAnswerCount, 1);
        EXPECT_EQ(gTestGivenAnswers[1], "B");
        EXPECT_EQ(gTestCorrectAnswers[1], c.letter);
        EXPECT_EQ(gTestProblemTypes[1], std::to_string(c.type));
        EXPECT_NE(window->LessonLines()[0].find("TEST PROBLEM NUMBER 3"), std::string::npos);
    }
}

TEST_F(Modpr33FlowTest, OtherTypesStopTheProgram)
{
    // Type 2 has no glossary here, so the program ends before any problem is shown.
    EXPECT_THROW(Practise(MODPR33::DoProblem, 2), testing_support::ProgramEnded);
}

// Over many test problems: every letter comes up, no fifth box, and the list always ends above
// the answer boxes (the guard measures without the hanging indent, which can add a row).
TEST_F(Modpr33FlowTest, ManyTestProblems)
{
    for (int type : {1, 13, 25}) {
        SCOPED_TRACE(type);
        std::set<std::string> letters;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            // Each seed gives a reproducible test problem; draws is reset so each capture counts
            // only its own draws.
            random.seed(seed);
            random.draws = 0;
            const auto shown = generators::CaptureTestProblem(MODPR33::DoProblem, type, *window);
            letters.insert(shown.correctLetter);
            EXPECT_EQ(shown.choiceCount, 4);
            EXPECT_EQ(gTestProblemTypes[1], std::to_string(type));
            EXPECT_FALSE(ListLines(shown.lesson).empty());
            int lowest = 0;
            for (const auto& [at, cell] : window->lesson.cells())
                lowest = std::max(lowest, at.first);
            // The lowest cell plus its 25-pixel height must stay at or above pixel 400 (5 + 25 *
            // 15.8), where the answer boxes start at row 17.8.
            EXPECT_LE(lowest + 25, 5 + 25 * (17.8 - 2)) << seed;
        }
        // 300 seeds per type must reach all four left-out letters.
        EXPECT_EQ(letters, (std::set<std::string>{"A", "B", "C", "D"}));
    }
}

// The independent check finds a list that gives the answer away and a definition that
// belongs to no term of the area.
TEST(Modpr33Checker, FindsWrongLists)
{
    generators::ShownProblem shown;
    shown.type = 1;
    shown.choiceCount = 4;
    shown.boxes = {"", "matrix", "minor", "row matrix", "zero matrix", ""};
    shown.correctLetter = "A";
    // Box A (matrix) is marked and has no listed definition. The linear-equation definition
    // belongs to no box but is still a type 1 definition, which the check allows.
    shown.lesson = {"PROBLEM TYPE 1",
                    "Which of the answer choices (A,B,C,D) does not match",
                    "any item in the following list?",
                    kBullet + " a matrix with one row",
                    kBullet + " the determinant obtained by deleting",
                    "  a row and a column from a",
                    "  determinant",
                    kBullet + " a matrix all of whose elements are",
                    "  zero",
                    kBullet + " an equation of the form ax" + kHard + "+" + kHard + "by" + kHard +
                        "=" + kHard + "c"};
    EXPECT_EQ(checkers::Check(shown), "");

    auto given = shown; // box A's own definition listed
    // Listing box A's own definition gives the marked box a listed definition, so the check must
    // fail.
    given.lesson.back() = kBullet + " a rectangular array of numbers";
    EXPECT_NE(checkers::Check(given), "");
    auto foreign = shown; // a definition of another area
    // A type 13 definition is not found in type 1's glossary.
    foreign.lesson.back() = kBullet + " an expression of the form a/b=c/d";
    EXPECT_NE(checkers::Check(foreign), "");
    auto moved = shown; // a continuation line not under its text
    // A one-blank indent breaks the two-blank continuation rule, so the whole list becomes
    // unreadable.
    moved.lesson[5] = " a row and a column from a";
    EXPECT_NE(checkers::Check(moved), "");
    auto three = shown;
    three.lesson.pop_back();
    EXPECT_NE(checkers::Check(three), "");
    auto unasked = shown;
    // Removing both question lines leaves nothing between the heading and the first bullet, so the
    // question is not found.
    unasked.lesson.erase(unasked.lesson.begin() + 1, unasked.lesson.begin() + 3);
    EXPECT_NE(checkers::Check(unasked), "");
}

} // namespace
