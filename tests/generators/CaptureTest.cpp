// What the tools read back of a problem, and the JSON line dump-problems prints.

#include "DrawScript.h"
#include "display/AnswerBoxes.h"
#include "SmallGenerator.h"
#include "display/ExplanationWindow.h"
#include "display/GraphPicture.h"
#include "display/LessonPanel.h"
#include "display/ProblemWindowModel.h"
#include "display/ProblemWindowRoutines.h"
#include "display/WordWrap.h"
#include "generators/systems/MODPR06.h"
#include "generators/template/ProblemCapture.h"
#include "session/SessionState.h"
#include "shell/GeneratorTable.h"
#include "shell/ProblemWindow.h"
#include "shell/Windows.h"
#include "support/Seams.h"
#include "support/Watchdog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

class CaptureTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
    }
};

TEST_F(CaptureTest, ATestProblemAsDumpProblemsPrintsIt)
{
    // The 2 x 2 worked example with "None of the above" right: rows (3, -4), (5, 2).
    draws::Determinant(random, 3, {3, -4, 7, 5, 2, 1, 1, 1, 1}, 4, {2, 5}, {1, 4, 6}, 0);
    draws::Distinct(random, {3, 1, 4}, 4);
    generators::RecordedProblemWindow window(false);
    std::vector<std::string> messages;
    const auto shown = generators::CaptureTestProblem(MODPR06::DoProblem, 7, window, &messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(student.steps.empty()) << "the capture answers by itself";
    // The right value 26 moved up by bumpStep 4 to 30.
    EXPECT_EQ(generators::JsonLine(shown, 12),
              R"({"type":7,"seed":12,"lesson":["       TEST PROBLEM NUMBER 1",)"
              R"("Consider the determinant","to the right.","                            3  -4",)"
              R"("What is its value?","                            5   2"],)"
              R"("boxes":{"A":"30","B":"13","C":"-26","D":"6","E":"None of the above"},)"
              R"("correct":"E","pictures":[]})");
    // The test log of the shell is left as one recorded answer.
    EXPECT_EQ(gTestAnswerCount, 1);
    EXPECT_EQ(gTestGivenAnswers[1], "A");
    EXPECT_EQ(gTestMode, 0);
}

TEST(CaptureJson, BytesAndBoxesNotInUse)
{
    generators::ShownProblem shown;
    shown.type = 6;
    shown.lesson = {"a \"b\" \\c", std::string("x\xFFy\xF8") + "\x7f\x01"};
    shown.choiceCount = 4;
    shown.boxes = {"", "x^2^+1", "2", "3", "4", "ignored"};
    shown.correctLetter = "B";
    EXPECT_EQ(generators::JsonLine(shown, 0),
              R"({"type":6,"seed":0,"lesson":["a \"b\" \\c","x\u00ffy\u00f8\u007f\u0001"],)"
              R"("boxes":{"A":"x^2^+1","B":"2","C":"3","D":"4","E":null},"correct":"B","pictures":[]})");
}

// Comparison signs and the absolute-value bar are drawn as shapes; the box text names them by
// their codes, in their places among the characters.
TEST_F(CaptureTest, BoxTextHoldsTheGlyphCodes)
{
    generators::RecordedProblemWindow window(false);
    gChoiceCount = 4;
    picAnswerSetParameters(1, 16.2, 1, 21, 0, 40, 42, 15);
    picAnswerShowBoxes();
    const std::string text = "x\x83.5556 or x\x84-1.4444";
    picAnswerLocate(1, 12, 50);
    picAnswerisPrintExponentExpression(1, text, kAnswerBoxRaisedSize);
    EXPECT_EQ(window.BoxText(1), text);
    picAnswerLocate(2, 12, 50);
    picAnswerPrint(2, "\xDB" "2x\xDB" "+1");
    EXPECT_EQ(window.BoxText(2), "\xDB" "2x\xDB" "+1");
    // A box cleared and shown again reads only its new text.
    picAnswerShowBoxes();
    picAnswerLocate(1, 12, 50);
    picAnswerPrint(1, "2 < x < 3");
    EXPECT_EQ(window.BoxText(1), "2 < x < 3");
}

TEST_F(CaptureTest, ATypeWithoutGeneratorRecordsNothing)
{
    generators::RecordedProblemWindow window(false);
    std::vector<std::string> messages;
    const auto shown = generators::CaptureTestProblem(
        [] { platform::showMessage(QStringLiteral("not yet")); }, 9, window, &messages);
    EXPECT_EQ(shown.correctLetter, "");
    EXPECT_EQ(messages, std::vector<std::string>{"not yet"});
}

// ---- Word-wrapped text read as lines ----

// Draws on a window of recording surfaces; every character measures 10 pixels.
struct LinesCase {
    const char* name;
    std::function<void(generators::RecordedProblemWindow&)> draw;
    bool explanation; // read ExplanationLines instead of LessonLines
    std::vector<std::string> lines;
};

// A word problem as the word problems print it: white bold Arial 20 from the lesson cursor,
// lines 28 pixels apart from 16 pixels to 44 pixels before the right edge (x 628).
void PrintWordProblem(const std::string& statement)
{
    std::string text = statement;
    WordWrapPrint(display::lessonSurface(), text, -1, -1, 44, 16, 28, 0, 0, 0xFFFFFF, "Arial", -1,
                  20);
}

const std::string kStatement = "Ann has 3 coins and Bob has 5 more coins than Ann has. \r How "
                               "many coins do they have together if Carol gives them 12 more?";

const LinesCase kLinesCases[] = {
    {"AStatementUnderTheHeadingAboveGridText",
     [](generators::RecordedProblemWindow&) {
         PrintProblemHeading(0, 12, 0);
         LocateCursor(4, 1);
         PrintWordProblem(kStatement);
         LocateCursor(10, 2);
         PrintText("x = 12");
     },
     false,
     // The heading, 150 pixels wide, centred at x 261: column 15 as before.
     {"               PROBLEM TYPE 12",
      "Ann has 3 coins and Bob has 5 more coins than Ann has.",
      "How many coins do they have together if Carol gives them 12",
      "more?",
      " x = 12"}},
    {"WordsAfterGridTextOnTheSameRow",
     [](generators::RecordedProblemWindow&) {
         LocateCursor(4, 1);
         PrintTextNoNewline("Q1.");
         std::string text = "Find   the sum.";
         // x 96 is the column of position 5.
         WordWrapPrint(display::lessonSurface(), text, 96, 55, 44, 16, 28, 0, 0, 0xFFFFFF,
                       "Arial", -1, 20);
     },
     false,
     {"Q1.  Find the sum."}},
    {"ABlockCentredInThePanelShowsOnlyItsVisiblePass",
     [](generators::RecordedProblemWindow&) {
         // Centred: the first pass, in the background colour, only finds the height (two
         // lines within x 172 from y 0); the block is drawn from y 266.5.
         std::string text = "Centred block of text";
         WordWrapPrint(display::lessonSurface(), text, 16, 0, 500, 16, 28, -1, 0, 0xFFFFFF,
                       "Arial", -1, 20);
     },
     false,
     {"Centred block", "of text"}},
    {"WordWrappedTextInTheExplanationWindow",
     [](generators::RecordedProblemWindow& window) {
         gExpLineWidth = 38; // as a generator sets it before its explanation
         SetupExplanationWindow(1, 24, 4);
         ExpLocateCursor(2, 1);
         ExpPrintLine("Step 1");
         // From x 8 (column 1), limit 632 - 300 = 332: 32 characters a line.
         std::string text = "The total is the sum of the coins that each of them holds.";
         WordWrapPrint(window.expScrolling, text, 8, 54, 300, 8, 25, 0, 0, 0x000000, "Arial", 0,
                       12);
     },
     true,
     {"Step 1", "The total is the sum of the", "coins that each of them holds."}},
};

void PrintTo(const LinesCase& row, std::ostream* out) { *out << row.name; }

class CaptureLinesTest : public testing_support::SeamsTest,
                         public testing::WithParamInterface<LinesCase> {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
        display::problemWindow().reset();
        InitProblemWindow();
    }
    void TearDown() override
    {
        display::problemWindow().reset();
        SeamsTest::TearDown();
    }
};

TEST_P(CaptureLinesTest, ReadsWordsInReadingOrderAndGridTextByColumn)
{
    const LinesCase& row = GetParam();
    generators::RecordedProblemWindow window(false);
    window.lesson.setFixedCharWidth(10);
    window.expScrolling.setFixedCharWidth(10);
    ClearProblemWindow();
    row.draw(window);
    EXPECT_EQ(row.explanation ? window.ExplanationLines() : window.LessonLines(), row.lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, CaptureLinesTest, testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CaptureLines, GridCellsKeepTheirNearestColumnAndWordsTheirOrder)
{
    // Straight on the map of cells: a grid character at x 48 stands at column 2; words at
    // x 20 and 56 read as one blank apart, whatever their pixels, and a blank word is nothing.
    display::RecordingSurface surface(QSize(200, 100), Qt::blue);
    surface.setFixedCharWidth(10);
    surface.drawTextCells(QPointF(16, 5), "ab", 16);
    surface.drawText(QPointF(48, 5), "c");
    surface.noteWordWrap(true);
    surface.drawText(QPointF(56, 30), "word  ");
    surface.drawText(QPointF(20, 30), "First ");
    surface.drawText(QPointF(90, 30), " ");
    surface.noteWordWrap(false);
    surface.drawText(QPointF(16, 55), "plain");
    EXPECT_EQ(generators::CellLines(surface, 16, 16),
              (std::vector<std::string>{"abc", "First word", "plain"}));
    EXPECT_TRUE(surface.cellAtPixel(QPoint(20, 30))->proportional);
    EXPECT_FALSE(surface.cellAtPixel(QPoint(16, 55))->proportional);
}

// ---- The pictures a problem shows ----

struct PicturesCase {
    const char* name;
    std::function<void()> draw; // after the statement, before the boxes
    const char* json;           // the "pictures" member
};

void DrawGraph()
{
    PlaceLessonGraph(5, 24, 15, 10);
    display::GraphPicture& graph = display::picGraph();
    graph.Scale(-10, 10, 10, -10);
    graph.SetDrawWidth(2);
    graph.SetForeColor(255);
    graph.PSet(0.5, -0.25);
    graph.PSet(-9.975, 0.00001);
    graph.Line(-10, 0, 10, 0);
    graph.Circle(0, 0, 7, 2);
    graph.Circle(0, 0, 7);
    graph.SetVisible(true);
}

const PicturesCase kPicturesCases[] = {
    {"None", [] {}, R"("pictures":[])"},
    {"AShownGalleryPictureAndALoadedOneNotShown",
     [] {
         // Row 4.7: y 72.5 rounds to 72 (to even); column 25: x 416; 217 pixels and a border.
         LoadGalleryPicture(1, 28, 4.7f, 25.0f, 1);
         ShowGalleryPicture(1);
         LoadGalleryPicture(2, 27, 3.8f, 3.5f, 1);
     },
     R"("pictures":[{"box":"picGalleryImage1","gallery":28,"place":[416,72,221,221]}])"},
    {"BothHoldersTheSecondWithoutBorder",
     [] {
         LoadGalleryPicture(2, 28, 6, 1, 0);
         ShowGalleryPicture(2);
         LoadGalleryPicture(1, 28, 4, 25, 1);
         ShowGalleryPicture(1);
     },
     R"("pictures":[{"box":"picGalleryImage1","gallery":28,"place":[416,55,221,221]},)"
     R"({"box":"picGalleryImage2","gallery":28,"place":[32,105,217,217]}])"},
    {"AGraphInUserCoordinates",
     [] { DrawGraph(); },
     // 15 x 10 cells from row 5, column 24.
     R"("pictures":[{"box":"picGraph","place":[400,80,240,250],"calls":[)"
     R"(["Scale",-10,10,10,-10],["DrawWidth",2],["ForeColor",255],["PSet",0.5,-0.25],)"
     R"(["PSet",-9.975,1E-05],["Line",-10,0,10,0],["Circle",0,0,7,2],["Circle",0,0,7]]}])"},
    {"OnlyTheCallsSinceTheLastClear",
     [] {
         display::GraphPicture& graph = display::picGraph();
         graph.PSet(1, 1); // placing the graph clears it
         PlaceLessonGraph(2, 1, 4, 4);
         graph.ScalePixels();
         graph.PSet(2, 2);
         graph.Cls();
         graph.PSet(3, 3);
         graph.SetBackColor(0x80FFFF);
         graph.PSet(4.5, 4);
         graph.SetVisible(true);
         LoadGalleryPicture(1, 28, 4, 25, 1);
         ShowGalleryPicture(1);
     },
     R"("pictures":[{"box":"picGalleryImage1","gallery":28,"place":[416,55,221,221]},)"
     R"({"box":"picGraph","place":[32,5,64,100],"calls":[["BackColor",8454143],["PSet",4.5,4]]}])"},
    {"AHiddenGraphIsNotShown",
     [] {
         DrawGraph();
         display::picGraph().SetVisible(false);
     },
     R"("pictures":[])"},
};

void PrintTo(const PicturesCase& row, std::ostream* out) { *out << row.name; }

class CapturePicturesTest : public testing_support::SeamsTest,
                            public testing::WithParamInterface<PicturesCase> {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        gScreenCols = 40;
        display::problemWindow().reset();
        InitProblemWindow();
        Small() = SmallGenerator{};
    }
    void TearDown() override
    {
        Small() = SmallGenerator{};
        display::problemWindow().reset();
        SeamsTest::TearDown();
    }
};

TEST_P(CapturePicturesTest, TheAnswerWaitShowsThesePictures)
{
    const PicturesCase& row = GetParam();
    Small().moreStatement = row.draw;
    generators::RecordedProblemWindow window(false);
    const auto shown =
        generators::CaptureTestProblem(SmallDoProblem, SmallGenerator::kType, window);
    ASSERT_EQ(shown.correctLetter.size(), 1u);
    EXPECT_EQ(shown.lesson.at(1), "Problem 1") << "the pictures leave the text alone";

    const std::string line = generators::JsonLine(shown, 5);
    const std::string member = std::string(",") + row.json + "}";
    ASSERT_GE(line.size(), member.size());
    EXPECT_EQ(line.substr(line.size() - member.size()), member);
    EXPECT_NE(line.find(R"("correct":")" + shown.correctLetter + R"(","pictures":)"),
              std::string::npos);
    // A JSON reader takes the whole line.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.object().value("pictures").isArray());
}

INSTANTIATE_TEST_SUITE_P(Rows, CapturePicturesTest, testing::ValuesIn(kPicturesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CaptureJson, NumbersAreJsonNumbers)
{
    const std::pair<double, const char*> rows[] = {
        {0, "0"},          {-0.0, "0"},        {2, "2"},
        {0.5, "0.5"},      {-0.25, "-0.25"},   {47.775, "47.775"},
        {1e-05, "1E-05"},  {-1e20, "-1E+20"},  {16777215, "16777215"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(generators::JsonNumber(value), text) << value;
        const std::string array = "[" + generators::JsonNumber(value) + "]";
        EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(array)).isNull()) << array;
    }
}

TEST_F(CaptureTest, TheGraphLogIsCheapToKeepOverManyProblems)
{
    // Each problem plots a few thousand points; the log holds one problem's calls at a time,
    // as do the recording surfaces' logs.
    generators::RecordedProblemWindow window(false);
    Small() = SmallGenerator{};
    Small().moreStatement = [] {
        PlaceLessonGraph(5, 24, 15, 10);
        for (int i = 0; i <= 800; ++i) {
            const double t = -10 + 0.025 * i;
            display::picGraph().PSet(t, t * t / 10);
        }
        display::picGraph().SetVisible(true);
    };
    size_t points = 0;
    for (int problem = 0; problem < 3; ++problem) {
        const auto shown =
            generators::CaptureTestProblem(SmallDoProblem, SmallGenerator::kType, window);
        ASSERT_EQ(shown.pictures.size(), 1u);
        points = shown.pictures[0].calls.size();
        EXPECT_EQ(display::picGraph().calls().size(), points);
        EXPECT_LE(window.graph.log().size(), points + 2);
    }
    EXPECT_EQ(points, 801u);
    Small() = SmallGenerator{};
}

// ---- The pictures in the real window, as render-problem grabs it ----

class RenderedPicturesTest : public testing_support::SeamsTest {
protected:
    void TearDown() override
    {
        SetTestGenerator(SmallGenerator::kType, nullptr);
        Small() = SmallGenerator{};
        SeamsTest::TearDown();
    }
    testing_support::Watchdog watchdog{"the rendered pictures"};
};

// The share of pixels of the rectangle of the grab that the test accepts.
int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

TEST_F(RenderedPicturesTest, TheWindowShowsTheGraphAndTheGalleryPictureWhereTheyAreShown)
{
    Small() = SmallGenerator{};
    Small().moreStatement = [] {
        LoadGalleryPicture(1, 28, 4.7f, 25.0f, 1);
        ShowGalleryPicture(1);
        PlaceLessonGraph(12, 1, 12, 8);
        display::GraphPicture& graph = display::picGraph();
        graph.Scale(-10, 10, 10, -10);
        graph.SetDrawWidth(4);
        graph.SetForeColor(255); // red
        graph.Circle(0, 0, 6);
        graph.SetVisible(true);
    };
    SetTestGenerator(SmallGenerator::kType, SmallDoProblem);
    gScreenCols = 40;
    gProblemType = SmallGenerator::kType;
    gTestMode = 0;

    QImage grabbed;
    QRect graphArea, galleryArea;
    std::vector<generators::ShownPicture> pictures;
    student.then([&](QWidget*) {
        frmPR* window = ProblemWindow();
        ASSERT_NE(window, nullptr);
        grabbed = window->grab().toImage();
        const auto onGrab = [&](QWidget* box) {
            return QRect(box->mapTo(window, QPoint(0, 0)), box->size());
        };
        graphArea = onGrab(window->picGraph);
        galleryArea = onGrab(window->picGalleryImage[1]);
        // The model's places, on the lesson panel, are where the widgets stand.
        pictures = generators::ShownPictures();
        const QPoint panel = window->pnlLesson->mapTo(window, QPoint(0, 0));
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures[0].place.translated(panel), galleryArea);
        EXPECT_EQ(pictures[1].place.translated(panel), graphArea);
        gReturnToMainMenu = 1;
        gResponse = "1";
    });
    ShowProblemWindow();
    ProblemWindow()->move(0, 0);
    CallGenerator();
    CloseProblemWindow();
    EXPECT_TRUE(student.steps.empty());
    ASSERT_FALSE(grabbed.isNull());

    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const auto white = [](QColor c) { return c.lightness() > 240; };
    const auto dark = [](QColor c) { return c.lightness() < 60; };
    // The circle of radius 6 of 10 on a 188-pixel box: a ring of red on white.
    EXPECT_GT(CountPixels(grabbed, graphArea, red), 500);
    EXPECT_GT(CountPixels(grabbed, graphArea, white), 20000);
    const QPoint centre = graphArea.center();
    EXPECT_TRUE(white(grabbed.pixelColor(centre))) << "only the outline is drawn";
    // The quadrant diagram: black lines and letters on white.
    EXPECT_GT(CountPixels(grabbed, galleryArea, white), 30000);
    EXPECT_GT(CountPixels(grabbed, galleryArea, dark), 300);
}

} // namespace
