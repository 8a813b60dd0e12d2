// Type 33: the draws and the four equations they make, the plotted graphs (their calls and
// their pixels), whole problems as a test shows them, the retry, the four explanation pages and
// the test record.

#include "DrawScript.h"
#include "FlowFixture.h"
#include "GeneratorFixture.h"
#include "ProblemCheckers.h"
#include "display/GraphPicture.h"
#include "generators/conics/MODPR30.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using draws::Distinct;
using draws::Ints;
using generators::Step;
using Kind = display::GraphCall::Kind;
using Lines = std::vector<std::string>;
using Boxes5 = std::array<std::string, 6>;

namespace {

// The draws of one problem: the graph kind, c1-c5 as drawn (signed), then the builder's splits
// and term orders in the order it draws them (a split is one pick, an order all N picks).
struct Draws {
    int kind;
    std::array<int, 5> c;
    std::vector<std::vector<int>> picks; // each one RandomDistinct call
};

void Script(testing_support::ScriptedRandom& random, const Draws& d)
{
    const auto& c = d.c;
    Ints(random, {std::abs(c[0]) - 1, std::abs(c[1]) - 1, std::abs(c[2]) - 1, std::abs(c[3]) - 1,
                  std::abs(c[4]) - 1},
         9);
    Distinct(random, {d.kind}, 9);
    Ints(random, {c[0] > 0, c[1] > 0, c[2] > 0, c[3] > 0, c[4] > 0}, 2);
    for (size_t i = 0; i < d.picks.size(); ++i) {
        // An order is N picks from 1 to N; a split one pick from 1 to the N of the order
        // that follows it.
        const auto& call = d.picks[i];
        const size_t n = call.size() == 1 ? d.picks.at(i + 1).size() : call.size();
        for (int p : call)
            random.values.push_back(draws::Below(p - 1, static_cast<int>(n)));
    }
}

// The worked equation: c = (3, -2, 5), split after two terms, order (2, 3, 1).
const Draws kWorked = {1, {3, -2, 5, 4, 6}, {{2}, {2, 3, 1}}};
// A hyperbola whose fourth choice shows the blank after its constant: -7x = -6 +x²+8y.
const Draws kHyperbola = {5, {7, -1, -8, 6, 1}, {{1}, {1, 2, 3}, {1}, {1, 4, 2, 3}}};
// A circle: the drawn c1 and c2 give way to 9 and 2, the constant turns negative.
const Draws kCircle = {9, {5, 7, 4, 3, 2}, {{2}, {1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}}};

using Modpr30Test = GeneratorTest<MODPR30::Generator>;

TEST_F(Modpr30Test, DrawsMakeTheFourEquations)
{
    struct Row {
        std::string what;
        Draws draws;
        int correctIndex;
        std::array<std::string, 4> boxes; // choices 1-4 as their boxes print them
    };
    const std::vector<Row> rows = {
        {"the worked equation", kWorked, 1,
         {"-2x+5 = -3y^2^", "2x+5 = -3y^2^", "2y+5 = -3x^2^", "2y+5 = 3x^2^"}},
        {"parabola opening up", {4, {3, -2, 5, 4, 6}, {{2}, {2, 3, 1}}}, 4,
         {"-2x+5 = -3y^2^", "2x+5 = -3y^2^", "2y+5 = -3x^2^", "2y+5 = 3x^2^"}},
        // c1 and c2 alike: c1 turns; every term on the left, the right side 0.
        {"all terms on the left", {2, {3, 2, 5, 1, 1}, {{3}, {1, 2, 3}}}, 2,
         {"-3y^2^+2x+5 = 0", "-3y^2^-2x+5 = 0", "-3x^2^-2y+5 = 0", "3x^2^-2y+5 = 0"}},
        // Coefficients 1 and -1 show the bare variable; the constant keeps its 1.
        {"coefficients of one", {3, {1, -1, 1, 1, 1}, {{3}, {1, 2, 3}}}, 3,
         {"y^2^-x+1 = 0", "y^2^+x+1 = 0", "x^2^+y+1 = 0", "-x^2^+y+1 = 0"}},
        {"right side first term without its plus", {3, {1, -1, -1, 1, 1}, {{1}, {2, 1, 3}}}, 3,
         {"-x = -y^2^+1", "x = -y^2^+1", "y = -x^2^+1", "y = x^2^+1"}},
        {"hyperbola opening left and right", kHyperbola, 1,
         {"7y^2^ = x^2^-8", "7y^2^ = x^2^+8", "-7y^2^ = x^2^+8", "-7x = -6 +x^2^+8y"}},
        {"hyperbola opening up and down",
         {6, {7, -1, -8, 6, 1}, {{1}, {1, 2, 3}, {1}, {1, 4, 2, 3}}},
         1, {"7y^2^ = x^2^+8", "7y^2^ = x^2^-8", "-7y^2^ = x^2^-8", "-7x = -6 +x^2^-8y"}},
        // The constant's blank before the equals sign goes into the sign's own blank.
        {"blank absorbed", {5, {7, -1, -8, 6, 1}, {{1}, {1, 2, 3}, {2}, {2, 4, 1, 3}}}, 1,
         {"7y^2^ = x^2^-8", "7y^2^ = x^2^+8", "-7y^2^ = x^2^+8", "-x^2^+6 = 7x+8y"}},
        {"circle", kCircle, 3,
         {"9x^2^+2y^2^ = 4", "-4+2x^2^ = -9y^2^", "9y^2^-4 = -9x^2^", "-9x^2^-4 = -9y^2^"}},
        {"ellipse taller than wide",
         {7, {-1, -1, -9, 1, 1}, {{3}, {3, 2, 1}, {1, 2, 3}, {2, 1, 3}, {3, 1, 2}}},
         1, {"-9+2y^2^+9x^2^ = 0", "2x^2^+9y^2^-9 = 0", "9y^2^+9x^2^-9 = 0", "-9-9x^2^+9y^2^ = 0"}},
        {"ellipse wider than tall",
         {8, {2, 3, 1, 1, 1}, {{1}, {2, 1, 3}, {1, 2, 3}, {3, 1, 2}, {2, 3, 1}}},
         2, {"2y^2^ = -9x^2^+1", "2x^2^ = -9y^2^+1", "-1 = -9x^2^-9y^2^", "9y^2^ = 1+9x^2^"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Start(33);
        Script(random, row.draws);
        ASSERT_EQ(gen.Construct(), Step::ShowProblem);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(gen.graphKind, row.draws.kind);
        EXPECT_EQ(gen.correctIndex, row.correctIndex);
        EXPECT_EQ(gen.correctLetter, "");
        for (int choice = 1; choice <= 4; ++choice)
            EXPECT_EQ(gen.ChoiceText(choice), row.boxes[static_cast<size_t>(choice - 1)])
                << choice;
    }
}

TEST_F(Modpr30Test, EquationsAreWrittenWithoutBlanksAndTheSquaredCode)
{
    Start(33);
    Script(random, kWorked);
    gen.Construct();
    EXPECT_EQ(gen.choiceTexts[1], "-2x+5=-3y\x91");
    EXPECT_EQ(gen.choiceTexts[4], "2y+5=3x\x91");
    Start(33);
    Script(random, kHyperbola);
    gen.Construct();
    EXPECT_EQ(gen.choiceTexts[4], "-7x=-6 +x\x91+8y");
    EXPECT_EQ(gen.termCount, 4);
}

TEST_F(Modpr30Test, PlottedParametersReachTheirEndValues)
{
    struct Row {
        int kind;
        size_t points;
        std::array<double, 2> first; // the first point set, and the last
        std::array<double, 2> last;
    };
    const std::vector<Row> rows = {
        {1, 321, {6.2, -4}, {6.2, 4}},
        {2, 321, {-6.2, -4}, {-6.2, 4}},
        {3, 321, {-4, -6.2}, {4, -6.2}},
        {4, 321, {-4, 6.2}, {4, 6.2}},
        // Two points for each value, the positive branch first.
        {5, 962, {0.3 * std::sqrt(76.0), -6}, {-0.3 * std::sqrt(76.0), 6}},
        {6, 962, {-6, 0.3 * std::sqrt(76.0)}, {6, -0.3 * std::sqrt(76.0)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        display::GraphPicture& graph = display::picGraph();
        graph.Cls();
        MODPR30::Generator::PlotGraphKind(graph, row.kind);
        const auto& calls = graph.calls();
        ASSERT_EQ(calls.size(), row.points);
        for (const auto& call : calls)
            ASSERT_EQ(call.kind, Kind::PSet);
        for (size_t a = 0; a < 2; ++a) {
            EXPECT_DOUBLE_EQ(calls.front().args[a], row.first[a]);
            EXPECT_DOUBLE_EQ(calls.back().args[a], row.last[a]);
        }
        // Every step is 0.025 from a whole count, not a sum that drifts.
        const size_t stride = row.kind >= 5 ? 2 : 1;
        const int along = row.kind == 1 || row.kind == 2 || row.kind == 5 ? 1 : 0;
        const double start = calls.front().args[static_cast<size_t>(along)];
        for (size_t i = 0; i < calls.size(); i += stride)
            ASSERT_EQ(calls[i].args[static_cast<size_t>(along)],
                      start + static_cast<double>(i / stride) * 0.025)
                << i;
        // The end value itself, not one step short of it.
        EXPECT_EQ(calls.back().args[static_cast<size_t>(along)], row.kind >= 5 ? 6 : 4);
    }
    int counted = 0;
    MODPR30::ForEachParameter(-6, 6, [&](double) { ++counted; });
    EXPECT_EQ(counted, 481);
}

// ---- Whole problems ----

const std::string kQuestionRows[] = {"Which equation below", "might represent the",
                                     "graph shown to the", "right?"};

Lines ShownStatement(const std::string& heading)
{
    Lines lines = {heading};
    lines.insert(lines.end(), std::begin(kQuestionRows), std::end(kQuestionRows));
    return lines;
}

class Modpr30FlowTest : public GeneratorFlowTest {
protected:
    // Whether a pixel within one of (x, y) has the colour.
    static bool Near(const QImage& image, double x, double y, const QColor& colour)
    {
        const int cx = static_cast<int>(std::lround(x));
        const int cy = static_cast<int>(std::lround(y));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(cx + dx, cy + dy) &&
                    image.pixelColor(cx + dx, cy + dy) == colour)
                    return true;
        return false;
    }
};

TEST_F(Modpr30FlowTest, ExamplesAsShownInATest)
{
    struct Row {
        Draws draws;
        std::array<int, 3> order; // the choices in boxes A-C
        Boxes5 boxes;
        std::string correct;
        std::vector<display::GraphCall> outline; // the calls after the pen, for outlines
    };
    const std::vector<Row> rows = {
        {kWorked, {3, 1, 4},
         {"", "2y+5 = -3x^2^", "-2x+5 = -3y^2^", "2y+5 = 3x^2^", "2x+5 = -3y^2^"},
         "B", {}},
        {kHyperbola, {2, 3, 4},
         {"", "7y^2^ = x^2^+8", "-7y^2^ = x^2^+8", "-7x = -6 +x^2^+8y", "7y^2^ = x^2^-8"}, "D", {}},
        {kCircle, {3, 4, 1},
         {"", "9y^2^-4 = -9x^2^", "-9x^2^-4 = -9y^2^", "9x^2^+2y^2^ = 4", "-4+2x^2^ = -9y^2^"}, "A",
         {{Kind::Circle, 3, {0, 0, 7, 0}}}},
        {{7, {5, 7, 4, 3, 2}, {{2}, {1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}}}, {1, 2, 3},
         {"", "9x^2^+2y^2^ = 4", "-4+2x^2^ = -9y^2^", "9y^2^-4 = -9x^2^", "-9x^2^-4 = -9y^2^"}, "A",
         {{Kind::Circle, 4, {0, 0, 7, 2}}}},
        {{8, {5, 7, 4, 3, 2}, {{2}, {1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}}}, {1, 2, 3},
         {"", "9x^2^+2y^2^ = 4", "-4+2x^2^ = -9y^2^", "9y^2^-4 = -9x^2^", "-9x^2^-4 = -9y^2^"}, "B",
         {{Kind::Circle, 4, {0, 0, 7, 0.5}}}},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.draws.kind);
        random.values.clear();
        Script(random, row.draws);
        Distinct(random, {row.order[0], row.order[1], row.order[2]}, 4);
        Lines shown;
        Boxes5 shownBoxes;
        std::vector<generators::ShownPicture> pictures;
        LookThenClick(
            [&] {
                shown = window->LessonLines();
                shownBoxes = Boxes();
                pictures = generators::ShownPictures();
            },
            "C");
        gTestAnswerCount = 0;
        TestProblem(MODPR30::DoProblem, 33, ++number);
        EXPECT_TRUE(random.values.empty());
        EXPECT_EQ(shown, ShownStatement(std::string(7, ' ') + "TEST PROBLEM NUMBER " +
                                        std::to_string(number)));
        EXPECT_EQ(shownBoxes, row.boxes);
        EXPECT_FALSE(BoxVisible(5));
        EXPECT_EQ(gTestAnswerCount, 1);
        EXPECT_EQ(gTestGivenAnswers[1], "C");
        EXPECT_EQ(gTestCorrectAnswers[1], row.correct);
        EXPECT_EQ(gTestProblemTypes[1], "33");

        // Right of the statement: row 5, column 25 of the lesson grid, 15 x 10 cells.
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].box, "picGraph");
        EXPECT_EQ(pictures[0].place, QRect(400, 80, 240, 250));
        const auto& calls = pictures[0].calls;
        ASSERT_GE(calls.size(), 4u);
        const std::vector<display::GraphCall> pen = {{Kind::Scale, 4, {-10, 10, 10, -10}},
                                                     {Kind::DrawWidth, 1, {2}},
                                                     {Kind::ForeColor, 1, {255}}};
        EXPECT_EQ(std::vector(calls.begin(), calls.begin() + 3), pen);
        if (!row.outline.empty())
            EXPECT_EQ(std::vector(calls.begin() + 3, calls.end()), row.outline);
        else
            EXPECT_EQ(calls.size(), 3u + (row.draws.kind <= 4 ? 321 : 962));
    }
}

// The curves as the student sees them: red on white, no axes, x and y from -10 to 10 over the
// 236 x 246 pixels inside the border (11.8 pixels a unit across, 12.3 down), circles round on
// the screen (their radius measured across).
TEST_F(Modpr30FlowTest, GraphsAsDrawn)
{
    struct Row {
        Draws draws;
        std::vector<QPointF> on;  // pixels the curve passes through
        std::vector<QPointF> off; // pixels it leaves white
    };
    const std::vector<std::vector<int>> parabola = {{1}, {1, 2, 3}};
    const std::vector<std::vector<int>> hyperbola = {{1}, {1, 2, 3}, {1}, {1, 2, 3, 4}};
    const std::vector<std::vector<int>> ellipse = {{1}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    const std::array<int, 5> c = {3, -2, 5, 4, 6};
    const std::vector<Row> rows = {
        // x = 0.7y² - 5: the vertex at (-5, 0), the ends at (6.2, ±4), crossing x = 0 at ±2.67.
        {{1, c, parabola},
         {{59, 123}, {191.16, 73.8}, {191.16, 172.2}, {91.76, 98.4}, {118, 90.1}, {118, 155.9}},
         {{79, 123}, {118, 123}, {200, 123}}},
        {{2, c, parabola}, {{177, 123}, {44.84, 73.8}, {44.84, 172.2}}, {{157, 123}, {118, 123}}},
        {{3, c, parabola}, {{118, 61.5}, {70.8, 199.26}, {165.2, 199.26}}, {{118, 80}, {118, 123}}},
        {{4, c, parabola}, {{118, 184.5}, {70.8, 46.74}, {165.2, 46.74}}, {{118, 165}, {118, 123}}},
        // x = ±0.3 √(2y² + 4): vertices (±0.6, 0), ends (±2.62, ±6).
        {{5, c, hyperbola},
         {{110.92, 123}, {125.08, 123}, {148.86, 49.2}, {87.14, 196.8}},
         {{118, 123}, {118, 50}, {118, 200}}},
        {{6, c, hyperbola},
         {{118, 115.62}, {118, 130.38}, {188.8, 90.83}, {47.2, 155.17}},
         {{118, 123}, {50, 123}, {190, 123}}},
        // Radius 7 is 82.6 pixels both ways; aspect 2: 41.3 across, 82.6 up and down.
        {{7, c, ellipse},
         {{76.7, 123}, {159.3, 123}, {118, 40.4}, {118, 205.6}},
         {{118, 123}, {35.4, 123}, {118, 36}}},
        {{8, c, ellipse},
         {{35.4, 123}, {200.6, 123}, {118, 81.7}, {118, 164.3}},
         {{118, 123}, {118, 40.4}, {76.7, 123}}},
        // Round on the screen: the top at 82.6 pixels up, not 7 x 12.3 = 86.1.
        {{9, c, ellipse},
         {{35.4, 123}, {200.6, 123}, {118, 40.4}, {118, 205.6}, {176.4, 64.6}},
         {{118, 123}, {118, 36}, {118, 210}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.draws.kind);
        random.values.clear();
        Script(random, row.draws);
        Distinct(random, {1, 2, 3}, 4);
        QImage image;
        LookThenClick([&] { image = window->graph.image(); }, "A");
        TestProblem(MODPR30::DoProblem, 33, 1);
        ASSERT_EQ(image.size(), QSize(236, 246));
        for (const QPointF& p : row.on)
            EXPECT_TRUE(Near(image, p.x(), p.y(), Qt::red)) << p.x() << ", " << p.y();
        for (const QPointF& p : row.off)
            EXPECT_EQ(image.pixelColor(p.toPoint()), QColor(Qt::white)) << p.x() << ", " << p.y();
        // No axes: the axes' ends are white, and nothing but red is drawn.
        for (const QPoint p : {QPoint(118, 1), QPoint(118, 244), QPoint(1, 123), QPoint(234, 123)})
            EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << p.x() << ", " << p.y();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                ASSERT_TRUE(colour == Qt::white || colour == Qt::red) << x << ", " << y;
                red += colour == Qt::red;
            }
        EXPECT_GT(red, 300);
    }
}

// A retry shows the same graph and the same equations in the same boxes, drawing nothing.
TEST_F(Modpr30FlowTest, RetryKeepsTheGraphAndTheBoxes)
{
    Script(random, kHyperbola);
    Distinct(random, {2, 3, 4}, 4);
    Lines first;
    Boxes5 firstBoxes;
    std::vector<generators::ShownPicture> firstPictures;
    QImage firstImage;
    student.then([&](QWidget*) {
        first = window->LessonLines();
        firstBoxes = Boxes();
        firstPictures = generators::ShownPictures();
        firstImage = window->graph.image();
        gResponse = "A";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Incorrect);
        },
        1);
    student.then([&](QWidget*) {
        EXPECT_EQ(window->LessonLines(), first);
        EXPECT_EQ(Boxes(), firstBoxes);
        EXPECT_EQ(generators::ShownPictures(), firstPictures);
        EXPECT_EQ(window->graph.image(), firstImage);
        gResponse = "D";
    });
    LookThenChoose(
        [] {
            EXPECT_EQ(display::problemWindow().feedback.verdict,
                      display::FeedbackState::Verdict::Correct);
        },
        4);
    Practise(MODPR30::DoProblem, 33);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(first, ShownStatement(std::string(11, ' ') + "PROBLEM TYPE 33"));
    EXPECT_EQ(firstBoxes,
              (Boxes5{"", "7y^2^ = x^2^+8", "-7y^2^ = x^2^+8", "-7x = -6 +x^2^+8y",
                      "7y^2^ = x^2^-8"}));
    EXPECT_EQ(gProblemsAttempted, 1);
    EXPECT_EQ(gProblemsCorrect, 0);
}

struct ShownPage {
    Lines lines;
    bool graphVisible = false;
    std::vector<display::GraphCall> calls;
    QImage image;
    bool raisedTwo = false;
};

// The same four pages for every graph, each waiting for "Click to Proceed" with its black
// sample graph on light yellow; then the options after an explanation.
TEST_F(Modpr30FlowTest, FourPagesOfConics)
{
    Script(random, kWorked);
    Distinct(random, {3, 1, 4}, 4);
    Click("B");
    Choose(3);
    std::vector<ShownPage> pages;
    for (int page = 0; page < 4; ++page)
        LookThenProceed([&] {
            ShownPage& shown = pages.emplace_back();
            for (int row = 1; row <= 16; ++row)
                shown.lines.push_back(window->expScrolling.rowText(row, 1, 38));
            while (!shown.lines.empty() && shown.lines.back().empty())
                shown.lines.pop_back();
            shown.graphVisible = display::problemWindow().picGraphExp.visible;
            shown.calls = display::picGraphExp().calls();
            shown.image = window->graphExp.image();
            // The equation's 2 stands raised, smaller than its letter.
            const auto* x = window->expScrolling.cellAt(12, 1);
            const auto* two = window->expScrolling.cellAt(12, 2);
            shown.raisedTwo = x && two && two->text == "2" && x->text == "x" &&
                              two->fontPixelSize < x->fontPixelSize;
        });
    bool hiddenAfter = false;
    LookThenChoose([&] { hiddenAfter = !display::problemWindow().picGraphExp.visible; }, 4);
    Practise(MODPR30::DoProblem, 33);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_TRUE(hiddenAfter);
    ASSERT_EQ(pages.size(), 4u);

    const Lines intro = {"", "The problems in this group deal with",
                         "the four types of conic sections:", "circle, parabola, ellipse, and",
                         "hyperbola.", ""};
    const std::array<Lines, 4> texts = {{
        {"This conic section is", "a circle.", "", "Its basic equation is:", "",
         "x2+y2=(radius)2"},
        {"This conic section is", "a parabola.", "", "Its basic equation is:", "",
         "x2 = Ay or y2 = Ax"},
        {"This conic section is", "an ellipse.", "", "Its basic equation is:", "",
         "x2/A2 + y2/B2 = 1"},
        {"This conic section is", "a hyperbola.", "", "Its basic equation is:", "",
         "x2/A2 - y2/B2 = 1, or", "", "y2/A2 - x2/B2 = 1"},
    }};
    // The sample graphs: 188 x 196 pixels inside the border, 9.4 pixels a unit across and 9.8
    // down, the origin at (94, 98).
    const std::array<std::vector<display::GraphCall>, 4> outlines = {{
        {{Kind::Circle, 3, {0, 0, 5}}},
        {},
        {{Kind::Circle, 4, {0, 0, 6, 0.5}}},
        {},
    }};
    const std::array<std::vector<QPointF>, 4> on = {{
        {{141, 98}, {47, 98}, {94, 51}, {94, 145}},
        {{94, 137.2}, {56.4, 27.44}, {131.6, 27.44}},
        {{150.4, 98}, {37.6, 98}, {94, 69.8}, {94, 126.2}},
        {{88.36, 98}, {99.64, 98}, {118.58, 39.2}, {69.42, 156.8}},
    }};
    const QColor yellow(255, 255, 128);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const ShownPage& page = pages[i];
        Lines expected = intro;
        expected.insert(expected.end(), texts[i].begin(), texts[i].end());
        EXPECT_EQ(page.lines, expected);
        EXPECT_TRUE(page.graphVisible);
        EXPECT_TRUE(page.raisedTwo);
        ASSERT_GE(page.calls.size(), 5u);
        const std::vector<display::GraphCall> pen = {{Kind::BackColor, 1, {0x80FFFF}},
                                                     {Kind::ForeColor, 1, {0}},
                                                     {Kind::Scale, 4, {-10, 10, 10, -10}},
                                                     {Kind::DrawWidth, 1, {2}}};
        EXPECT_EQ(std::vector(page.calls.begin(), page.calls.begin() + 4), pen);
        if (!outlines[i].empty())
            EXPECT_EQ(std::vector(page.calls.begin() + 4, page.calls.end()), outlines[i]);
        else
            EXPECT_EQ(page.calls.size(), 4u + (i == 1 ? 321 : 962));
        ASSERT_EQ(page.image.size(), QSize(188, 196));
        EXPECT_EQ(page.image.pixelColor(2, 2), yellow);
        EXPECT_EQ(page.image.pixelColor(94, 98), yellow);
        for (const QPointF& p : on[i])
            EXPECT_TRUE(Near(page.image, p.x(), p.y(), Qt::black)) << p.x() << ", " << p.y();
    }
}

// Asking for the main menu on any explanation page ends the generator there.
TEST_F(Modpr30FlowTest, MainMenuFromAnExplanationPage)
{
    Script(random, kCircle);
    Distinct(random, {1, 2, 3}, 4);
    Click("C");
    Choose(3);
    Proceed();
    ReturnToMainMenu();
    Practise(MODPR30::DoProblem, 33);
    EXPECT_TRUE(student.steps.empty());
    EXPECT_EQ(gReturnToMainMenu, 1);
    EXPECT_EQ(gProblemsCorrect, 1);
}

TEST_F(Modpr30FlowTest, ServesOnlyType33)
{
    EXPECT_THROW(Practise(MODPR30::DoProblem, 32), testing_support::ProgramEnded);
    ASSERT_FALSE(student.messages.empty());
    EXPECT_EQ(student.messages.back().text, "Internal error: unknown problem type.");
}

// The independent check reads the graph itself: the same boxes under another graph, or a box
// that shows the right equation in other numbers, are found out.
TEST_F(Modpr30FlowTest, TheCheckReadsTheGraphAndTheEquations)
{
    auto capture = [&](const Draws& d, std::array<int, 3> order) {
        random.values.clear();
        Script(random, d);
        Distinct(random, {order[0], order[1], order[2]}, 4);
        return generators::CaptureTestProblem(MODPR30::DoProblem, 33, *window);
    };
    const auto up = capture({4, {3, -2, 5, 4, 6}, {{2}, {2, 3, 1}}}, {1, 2, 3});
    ASSERT_EQ(up.correctLetter, "D");
    EXPECT_EQ(checkers::Check(up), "");
    // The parabola opening right under the same boxes: box A is right, not D.
    const auto right = capture(kWorked, {1, 2, 3});
    auto swapped = up;
    swapped.pictures = right.pictures;
    EXPECT_NE(checkers::Check(swapped), "");
    swapped.correctLetter = "A";
    EXPECT_EQ(checkers::Check(swapped), "");
    // Box C twice the right equation: two boxes name one curve.
    auto doubled = up;
    doubled.boxes[3] = "4y+10 = 6x^2^";
    EXPECT_NE(checkers::Check(doubled), "");
    // An outline drawn with another aspect is another ellipse.
    const auto tall =
        capture({7, {5, 7, 4, 3, 2}, {{2}, {1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {1, 3, 2}}}, {1, 2, 3});
    EXPECT_EQ(checkers::Check(tall), "");
    auto wide = tall;
    wide.pictures[0].calls.back().args[3] = 0.5;
    EXPECT_NE(checkers::Check(wide), "");
    wide.correctLetter = "B";
    EXPECT_EQ(checkers::Check(wide), "");
}

} // namespace
