// Type 29: the answer key against the functions themselves, the Part's edge cases as whole
// problems, the fixed explanation, a retry, the test record and the independent check.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "ProblemCheckers.h"
#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/ProblemWindowModel.h"
#include "generators/functions/SATPR15.h"
#include "platform/Fonts.h"
#include "platform/PictureStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

using draws::Distinct;
using Lines = std::vector<std::string>;
using Boxes5 = std::array<std::string, 6>;

namespace {

const std::string kBar = "\xDB";
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// ---- The key against the functions ----

// The eight functions as numbers, apart from their display texts.
double Value(int f, double x)
{
    switch (f) {
    case 1: return std::fabs(x * x - x);
    case 2: return x * x - x;
    case 3: return 1 / std::fabs(x * x - x);
    case 4: return 1 / (x * x - x);
    case 5: return std::fabs(x);
    case 6: return x;
    case 7: return 1 / std::fabs(x);
    case 8: return 1 / x;
    default: return NAN;
    }
}

// The relation of f to g over the place, decided from the values at many of its points:
// 1 f > g at all of them, 2 f < g, 3 f = g, 4 mixed.
int Oracle(int f, int g, int place)
{
    std::vector<double> xs;
    if (place <= 2) {
        const double low = place - 1;
        for (int k = 1; k < 1000; ++k)
            xs.push_back(low + k / 1000.0);
        xs.push_back(low + 1e-6);
        xs.push_back(low + 1 - 1e-6);
    } else {
        xs.push_back(place == 3 ? -0.5 : -1.5);
    }
    std::set<int> seen;
    for (double x : xs) {
        const double a = Value(f, x);
        const double b = Value(g, x);
        EXPECT_TRUE(std::isfinite(a) && std::isfinite(b)) << f << " " << g << " at " << x;
        seen.insert(a > b ? 1 : a < b ? 2 : 3);
    }
    return seen.size() == 1 ? *seen.begin() : 4;
}

TEST(Satpr15Key, NumbersThePairsInOrder)
{
    using SATPR15::Generator;
    EXPECT_EQ(Generator::PairNumber(1, 2), 1);
    EXPECT_EQ(Generator::PairNumber(1, 8), 7);
    EXPECT_EQ(Generator::PairNumber(2, 3), 8);
    EXPECT_EQ(Generator::PairNumber(6, 8), 27);
    EXPECT_EQ(Generator::PairNumber(7, 8), 28);
    EXPECT_EQ(Generator::KeyEntry(4, 7, 8), 112);
    std::set<int> entries;
    int row = 0;
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 8; ++b) {
            const SATPR15::KeyRow& r = Generator::kKeyTable[static_cast<size_t>(row++)];
            EXPECT_EQ(r.pair, row);
            EXPECT_EQ(r.a, a);
            EXPECT_EQ(r.b, b);
            EXPECT_EQ(Generator::PairNumber(a, b), row);
            for (int p = 1; p <= 4; ++p)
                entries.insert(Generator::KeyEntry(p, a, b));
        }
    EXPECT_EQ(entries.size(), 112u);
    EXPECT_EQ(*entries.begin(), 1);
    EXPECT_EQ(*entries.rbegin(), 112);
}

// Every one of the 112 entries, as filled for a problem, is the relation the functions have.
TEST(Satpr15Key, AgreesWithTheFunctionsEverywhere)
{
    SATPR15::Generator gen;
    gen.FillComparisonKey();
    int checked = 0;
    for (int p = 1; p <= 4; ++p)
        for (int a = 1; a <= 7; ++a)
            for (int b = a + 1; b <= 8; ++b) {
                const int entry = SATPR15::Generator::KeyEntry(p, a, b);
                EXPECT_EQ(gen.comparisonKey[static_cast<size_t>(entry)], Oracle(a, b, p))
                    << "entry " << entry << ": functions " << a << ", " << b << " at place "
                    << p;
                ++checked;
            }
    EXPECT_EQ(checked, 112);
}

// ---- Whole problems ----

// One problem's draws: Q1 and Q2, then the place (the second pick of that call goes unused).
void Script(testing_support::ScriptedRandom& random, int f1, int f2, int place)
{
    Distinct(random, {f1, f2}, 8);
    Distinct(random, {place, place == 4 ? 1 : place + 1}, 4);
}

class Satpr15FlowTest : public GeneratorFlowTest {
protected:
    // Where box n's text was first drawn since the box was last cleared, and its pixel size.
    std::pair<QPointF, int> BoxTextAt(int n) const
    {
        using Call = display::RecordingSurface::Call;
        std::pair<QPointF, int> at{};
        bool first = true;
        for (const Call& call : window->answer[static_cast<size_t>(n)]->log()) {
            if (call.kind == Call::Kind::Clear)
                first = true;
            if (call.kind == Call::Kind::Text && first) {
                at = {call.from, call.fontPixelSize};
                first = false;
            }
        }
        return at;
    }
    // The lesson panel's raised characters (drawn at size 14), row by row.
    std::vector<std::string> RaisedText() const
    {
        std::map<int, std::string> rows;
        for (const auto& [at, cell] : window->lesson.cells())
            if (cell.fontPixelSize == platform::pointsToPixels(14))
                rows[at.first] += cell.text;
        std::vector<std::string> out;
        for (const auto& [y, text] : rows)
            out.push_back(text);
        return out;
    }
};

Lines Statement(const std::string& q1, const std::string& q2, const std::string& heading)
{
    return {heading,
            "Let Q1 be the function " + q1 + ".",
            "Let Q2 be the function " + q2 + ".",
            "Which of the following statements is",
            "correct?"};
}

Boxes5 ChoiceBoxes(const std::string& at)
{
    return {"", at + ", Q1>Q2", at + ", Q1<Q2", at + ", Q1=Q2", "None of the above.", ""};
}

const std::string kAbsQuadratic = kBar + "x2-x" + kBar;
const std::string kAbsX = kBar + "x" + kBar;

// The Part's edge cases and the pair (6, 8) at three places, answered right in practice.
TEST_F(Satpr15FlowTest, EdgeCasesAsTheStudentSeesThem)
{
    struct Row {
        int f1, f2, place;
        std::string q1, q2, at, letter;
    };
    const std::vector<Row> rows = {
        // The key says |x| > x at -1/2; with Q1 = x that is Q1<Q2.
        {6, 5, 3, "x", kAbsX, "For x=-1/2", "B"},
        {5, 6, 1, kAbsX, "x", "For all x in (0,1)", "C"},
        // 4/3 against 2.
        {3, 7, 3, "1/" + kAbsQuadratic, "1/" + kAbsX, "For x=-1/2", "B"},
        // The two cross at the golden ratio, inside (1,2).
        {1, 3, 2, kAbsQuadratic, "1/" + kAbsQuadratic, "For all x in (1,2)", "D"},
        // The same pair at an interval and at two points.
        {6, 8, 1, "x", "1/x", "For all x in (0,1)", "B"},
        {6, 8, 3, "x", "1/x", "For x=-1/2", "A"},
        {6, 8, 4, "x", "1/x", "For x=-3/2", "B"},
        // Exchanged functions keep "=" and "none".
        {6, 5, 1, "x", kAbsX, "For all x in (0,1)", "C"},
        {3, 1, 2, "1/" + kAbsQuadratic, kAbsQuadratic, "For all x in (1,2)", "D"},
        {4, 2, 4, "1/(x2-x)", "(x2-x)", "For x=-3/2", "B"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.f1) + " " + std::to_string(r.f2) + " place " +
                     std::to_string(r.place));
        Script(random, r.f1, r.f2, r.place);
        Lines statement;
        Boxes5 boxes;
        display::FeedbackState::Verdict verdict{};
        LookThenClick(
            [&] {
                statement = window->LessonLines();
                boxes = Boxes();
            },
            r.letter);
        LookThenChoose([&] { verdict = display::problemWindow().feedback.verdict; }, 4);
        Practise(SATPR15::DoProblem, 29);
        EXPECT_TRUE(student.steps.empty());
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(statement, Statement(r.q1, r.q2, Blanks(11) + "PROBLEM TYPE 29"));
        EXPECT_EQ(boxes, ChoiceBoxes(r.at));
        EXPECT_EQ(verdict, display::FeedbackState::Verdict::Correct);
        EXPECT_EQ(SATPR15::Module().correctLetter, r.letter);
    }
}

const Lines kExplanation = {
    "You may need to graph the functions",
    "to see the exact situation.",
    "Let Q1=x2-x and Q2=x.  Q1<0 in (0,1)",
    "and Q1>=0 elsewhere.  Q2>0 for x>0",
    "and Q2<0 for x<0.  Q1<Q2 in (0,2) and",
    "Q1>Q2 elsewhere.",
    "Let Q1=" + kAbsQuadratic + " and Q2=1/x.  Q1>=0",
    "everywhere.  Q2>0 for x>0 and Q2<0",
    "for x<0.  Q1<Q2 in (0,1.466) and",
    "Q1>=Q2 elsewhere (other than x=0).",
    "Let Q1=1/" + kAbsQuadratic + " and Q2=1/" + kAbsX + ".  Q1>0",
    "and Q2>0 for all values of x for",
    "which they are defined.  Q1>Q2 in",
    "(0,2) and Q1<=Q2 elsewhere (where",
    "both are defined).",
};

// The first edge case with its explanation: the boxes in one column at row 15, column 3, the
// texts at (55, 12) in Courier New 20, no box E; the fixed page under heading picture 2.
TEST_F(Satpr15FlowTest, WorkedExampleWithTheExplanation)
{
    Script(random, 6, 5, 3);
    Lines statement, explanation;
    std::vector<std::string> raised;
    std::array<QRectF, 6> places;
    std::array<std::pair<QPointF, int>, 5> textAt;
    std::array<bool, 6> visible{};
    bool headingShown = false;
    student.then([&](QWidget*) {
        statement = window->LessonLines();
        for (size_t n = 1; n <= 5; ++n) {
            places[n] = display::problemWindow().picAnswer[n].place;
            visible[n] = BoxVisible(static_cast<int>(n));
        }
        for (int n = 1; n <= 4; ++n)
            textAt[static_cast<size_t>(n)] = BoxTextAt(n);
        gResponse = "A";
    });
    Choose(3);
    LookThenProceed([&] {
        explanation = window->ExplanationLines();
        raised = RaisedText();
        headingShown = HeadingPictureIs(2);
    });
    Choose(4);
    Practise(SATPR15::DoProblem, 29);
    EXPECT_TRUE(student.steps.empty());

    EXPECT_EQ(statement, Statement("x", kAbsX, Blanks(11) + "PROBLEM TYPE 29"));
    EXPECT_EQ(gChoiceCount, 4);
    for (size_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(visible[n]);
        const double left = (places[n].left() - display::kLessonPanelLeftTwips) / 15;
        const double top = (places[n].top() - display::kLessonPanelTopTwips) / 15;
        EXPECT_DOUBLE_EQ(left, 48);
        EXPECT_DOUBLE_EQ(top, 330 + 65.0 * static_cast<double>(n - 1));
        EXPECT_DOUBLE_EQ(places[n].width() / 15, 560);
        EXPECT_DOUBLE_EQ(places[n].height() / 15, 50);
        EXPECT_EQ(textAt[n].first, QPointF(55, 12));
        EXPECT_EQ(textAt[n].second, platform::pointsToPixels(20));
    }
    EXPECT_FALSE(visible[5]);
    EXPECT_EQ(gAnswerTextYOffset, 0);
    EXPECT_EQ(explanation, kExplanation);
    EXPECT_TRUE(headingShown);
    EXPECT_EQ(gExpLineWidth, 37);
}

// x^2 is written with a raised 2 on the panel.
TEST_F(Satpr15FlowTest, TheSquareIsRaised)
{
    Script(random, 4, 1, 2);
    std::vector<std::string> raised;
    Lines statement;
    LookThenClick(
        [&] {
            raised = RaisedText();
            statement = window->LessonLines();
        },
        "D");
    Choose(4);
    Practise(SATPR15::DoProblem, 29);
    EXPECT_EQ(statement, Statement("1/(x2-x)", kAbsQuadratic, Blanks(11) + "PROBLEM TYPE 29"));
    EXPECT_EQ(raised, (std::vector<std::string>{"2", "2"}));
}

// A retry shows the same functions, place and boxes, draws nothing, and keeps the right letter.
TEST_F(Satpr15FlowTest, RetryKeepsTheProblem)
{
    Script(random, 1, 3, 2);
    Lines statement[2];
    Boxes5 boxes[2];
    long drawn[2] = {};
    std::vector<display::FeedbackState::Verdict> verdicts;
    auto look = [&](int k) {
        return [&, k] {
            statement[k] = window->LessonLines();
            boxes[k] = Boxes();
            drawn[k] = random.draws;
        };
    };
    auto verdict = [&] { verdicts.push_back(display::problemWindow().feedback.verdict); };
    LookThenClick(look(0), "A");
    LookThenChoose(verdict, 1);
    LookThenClick(look(1), "D");
    LookThenChoose(verdict, 4);
    Practise(SATPR15::DoProblem, 29);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(statement[1], statement[0]);
    EXPECT_EQ(boxes[1], boxes[0]);
    EXPECT_EQ(boxes[0], ChoiceBoxes("For all x in (1,2)"));
    EXPECT_EQ(drawn[1], drawn[0]) << "a retry draws nothing";
    EXPECT_EQ(verdicts, (std::vector{display::FeedbackState::Verdict::Incorrect,
                                     display::FeedbackState::Verdict::Correct}));
    EXPECT_EQ(gProblemsAttempted, 1);
}

// "Different problem" draws again: a new pair and place.
TEST_F(Satpr15FlowTest, ANewProblemDrawsAgain)
{
    Script(random, 5, 6, 1);
    Script(random, 2, 8, 4);
    Lines second;
    Click("C");
    Choose(2);
    LookThenClick([&] { second = window->LessonLines(); }, "A");
    Choose(4);
    Practise(SATPR15::DoProblem, 29);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(second, Statement("(x2-x)", "1/x", Blanks(11) + "PROBLEM TYPE 29"));
    EXPECT_EQ(gProblemsCorrect, 2);
}

TEST_F(Satpr15FlowTest, TestRecordsTheAnswerWithTheType)
{
    Script(random, 5, 6, 1);
    Click("B");
    gTestAnswerCount = 0;
    TestProblem(SATPR15::DoProblem, 29, 4);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(window->LessonLines().at(0), Blanks(7) + "TEST PROBLEM NUMBER 4");
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "B");
    EXPECT_EQ(gTestCorrectAnswers[1], "C");
    EXPECT_EQ(gTestProblemTypes[1], "29");
}

// All 224 problems there are, as a test shows them, pass the independent check, and every
// letter is right for some.
TEST_F(Satpr15FlowTest, EveryProblemPassesTheIndependentCheck)
{
    std::map<std::string, int> letters;
    for (int f1 = 1; f1 <= 8; ++f1)
        for (int f2 = 1; f2 <= 8; ++f2)
            for (int place = 1; place <= 4 && f1 != f2; ++place) {
                Script(random, f1, f2, place);
                const auto shown = generators::CaptureTestProblem(SATPR15::DoProblem, 29, *window);
                EXPECT_TRUE(random.values.empty());
                EXPECT_EQ(checkers::Check(shown), "")
                    << "Q1 " << f1 << ", Q2 " << f2 << ", place " << place;
                ++letters[shown.correctLetter];
            }
    EXPECT_EQ(letters.size(), 4u);
    int total = 0;
    for (const auto& [letter, count] : letters)
        total += count;
    EXPECT_EQ(total, 224);
}

// The generator checks no type: it runs for whatever type it is called with.
TEST_F(Satpr15FlowTest, ChecksNoProblemType)
{
    Script(random, 5, 6, 1);
    Click("C");
    Choose(4);
    EXPECT_NO_THROW(Practise(SATPR15::DoProblem, 7));
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(student.messages.empty());
}

// ---- The independent check ----

generators::ShownProblem Shown(const std::string& q1, const std::string& q2,
                               const std::string& at, const std::string& letter)
{
    generators::ShownProblem shown;
    shown.type = 29;
    shown.choiceCount = 4;
    shown.lesson = Statement(q1, q2, Blanks(7) + "TEST PROBLEM NUMBER 1");
    shown.boxes = ChoiceBoxes(at);
    shown.correctLetter = letter;
    return shown;
}

TEST(Satpr15Checker, DecidesFromTheShownFunctions)
{
    struct Row {
        generators::ShownProblem shown;
        bool right;
    };
    auto withBox = [](generators::ShownProblem s, int box, const std::string& text) {
        s.boxes[static_cast<size_t>(box)] = text;
        return s;
    };
    const std::vector<Row> rows = {
        {Shown("x", kAbsX, "For x=-1/2", "B"), true},
        {Shown("x", kAbsX, "For x=-1/2", "A"), false},
        {Shown(kAbsX, "x", "For all x in (0,1)", "C"), true},
        {Shown(kAbsX, "x", "For all x in (0,1)", "D"), false},
        {Shown("1/" + kAbsQuadratic, "1/" + kAbsX, "For x=-1/2", "B"), true},
        {Shown(kAbsQuadratic, "1/" + kAbsQuadratic, "For all x in (1,2)", "D"), true},
        {Shown(kAbsQuadratic, "1/" + kAbsQuadratic, "For all x in (1,2)", "B"), false},
        {Shown(kAbsQuadratic, "1/" + kAbsQuadratic, "For all x in (0,1)", "B"), true},
        {Shown("1/(x2-x)", "(x2-x)", "For x=-3/2", "B"), true},
        // The 2 is a square: read as a factor, Q2 would be x and box A would hold.
        {Shown("1/(x2-x)", "(x2-x)", "For x=-3/2", "A"), false},
        // x and 1/x meet at x = 1, the interval's open end: x > 1/x on all of (1,2).
        {Shown("x", "1/x", "For all x in (1,2)", "A"), true},
        {Shown("x", "1/x", "For all x in (1,2)", "D"), false},
        // A box whose place contains a point where Q2 is not defined.
        {Shown("x", "1/x", "For all x in (-1,1)", "D"), false},
        // Boxes that cannot be read or say the same thing.
        {withBox(Shown("x", kAbsX, "For x=-1/2", "B"), 3, "For x=-1/2, Q1<=Q2"), false},
        {withBox(Shown("x", kAbsX, "For x=-1/2", "B"), 1, "For x=-2/4, Q1<Q2"), false},
        {withBox(Shown("x", kAbsX, "For x=-1/2", "B"), 4, "None of the above"), false},
        {withBox(Shown("x", kAbsX, "For x=-1/2", "B"), 3, "For x=-3/2, Q1<Q2"), false},
    };
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(checkers::Check(rows[i].shown).empty(), rows[i].right)
            << "row " << i << ": " << checkers::Check(rows[i].shown);

    // A statement that does not name both functions, or names one it cannot read.
    auto noQ2 = Shown("x", kAbsX, "For x=-1/2", "B");
    noQ2.lesson.erase(noQ2.lesson.begin() + 2);
    EXPECT_NE(checkers::Check(noQ2), "");
    auto unreadable = Shown("x", kAbsX + "(", "For x=-1/2", "B");
    EXPECT_NE(checkers::Check(unreadable), "");
    auto unasked = Shown("x", kAbsX, "For x=-1/2", "B");
    unasked.lesson.pop_back();
    EXPECT_NE(checkers::Check(unasked), "");
}

} // namespace
