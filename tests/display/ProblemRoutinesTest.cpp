/*
 * Tests the problem window routines through the fixture's model of the window and a scripted
 * student whose queued steps answer each wait. It covers the practice feedback (verdict, enabled
 * options, tally and retry flag), the waits for the proceed and page buttons, clearing the window,
 * headings, the initial lesson metrics, and gallery and heading pictures. A wait with no step
 * queued throws UnscriptedWait, so a missing answer fails the test instead of hanging.
 */
#include "ProblemWindowFixture.h"

#include "display/ProblemPictures.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/PictureStore.h"

#include <QFontMetricsF>
#include <QLabel>

using testing_support::ProgramEnded;
using testing_support::UnscriptedWait;
using Verdict = display::FeedbackState::Verdict;

namespace {

// The student's choice in the feedback window (no window: the library waits for it).
testing_support::ScriptedInteraction::Step Choose(int nextAction)
{
    return [nextAction](QWidget*) { display::ChooseFeedbackOption(nextAction); };
}

// A view that records what the window was asked to show.
class RecordingView final : public display::ProblemWindowView {
public:
    // Counts requests to show the window state. runFeedback keeps a copy of the feedback state at
    // that moment, then answers with choice in the student's place.
    void showState() override { ++shown; }
    void runFeedback() override
    {
        feedback.push_back(display::problemWindow().feedback);
        display::ChooseFeedbackOption(choice);
    }
    int shown = 0;
    int choice = 2;
    std::vector<display::FeedbackState> feedback;
};

} // namespace

TEST_F(ProblemWindowTest, TheFeedbackCountsAnswersButNotRetries)
{
    struct Case {
        const char* name;
        std::int16_t retrying;
        std::int16_t isCorrect;
        Verdict verdict;
        std::int16_t attempted; // from 4 attempted, 2 correct
        std::int16_t correct;
    };
    // An isCorrect of -1 means correct, and 0 and 1 both count as wrong. When not retrying, the
    // answer adds one attempt and, if correct, one correct answer, so 4 and 2 become 5 and 3.
    // While retrying, the counts stay.
    const Case cases[] = {
        {"correct", 0, -1, Verdict::Correct, 5, 3},
        {"wrong", 0, 0, Verdict::Incorrect, 5, 2},
        {"1 is not true", 0, 1, Verdict::Incorrect, 5, 2},
        {"correct while retrying", 1, -1, Verdict::Correct, 4, 2},
        {"wrong while retrying", 1, 0, Verdict::Incorrect, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gProblemsAttempted = 4;
        gProblemsCorrect = 2;
        gRetryingProblem = c.retrying;
        // Set visible so the test can see the feedback hide it.
        model().lblSelectBestVisible = true;
        // Option 2 is queued before the call, because ShowPracticeResult waits for the choice.
        student.then(Choose(2));
        ShowPracticeResult(c.isCorrect, 3);
        EXPECT_EQ(model().feedback.verdict, c.verdict);
        EXPECT_EQ(model().feedback.optionEnabled, (std::array<bool, 5>{true, true, true, true, true}));
        EXPECT_TRUE(model().feedback.infoLabelsVisible);
        EXPECT_EQ(gProblemsAttempted, c.attempted);
        EXPECT_EQ(gProblemsCorrect, c.correct);
        EXPECT_EQ(model().lblPracticeResultsText,
                  " Practice Problems Attempted: " + std::to_string(c.attempted) +
                      "  Correct: " + std::to_string(c.correct) + " ");
        EXPECT_FALSE(model().lblSelectBestVisible);
        EXPECT_EQ(gRetryingProblem, 0) << "option 2 clears it";
    }
}

TEST_F(ProblemWindowTest, TheTallyOfTheFirstAnswer)
{
    // Starting from the fixture's tally, one correct answer gives 1 of 1. The label text is
    // updated even while the label stays hidden.
    model().lblPracticeResultsVisible = false;
    student.then(Choose(4));
    ShowPracticeResult(-1, 3);
    EXPECT_EQ(model().lblPracticeResultsText, " Practice Problems Attempted: 1  Correct: 1 ");
    EXPECT_FALSE(model().lblPracticeResultsVisible) << "its visibility does not change";
    EXPECT_EQ(PracticeTallyText(), " Practice Problems Attempted: 1  Correct: 1 ");
}

TEST_F(ProblemWindowTest, EachOptionGivesItsNextActionAndRetryFlag)
{
    for (int option = 1; option <= 5; ++option) {
        SCOPED_TRACE(option);
        // The retry flag is set to the opposite of what each option leaves, so every assignment is
        // seen. Only option 1 sets it.
        gRetryingProblem = option == 1 ? 0 : 1;
        student.then(Choose(option));
        ShowPracticeResult(0, 3);
        EXPECT_EQ(gNextAction, option);
        EXPECT_EQ(gRetryingProblem, option == 1 ? 1 : 0);
    }
    // Nobody chooses: the test fails at once instead of hanging.
    EXPECT_THROW(ShowPracticeResult(0, 3), UnscriptedWait);
}

TEST_F(ProblemWindowTest, AfterAnExplanationOnlyThreeOptionsAndNoVerdict)
{
    RecordingView view;
    display::setProblemWindowView(&view);
    // The view answers 5 here and 1 for the second feedback.
    view.choice = 5;
    model().lblPracticeResultsVisible = false;
    ShowPostExplanationOptions(3);
    ASSERT_EQ(view.feedback.size(), 1u);
    const display::FeedbackState& shown = view.feedback[0];
    // After an explanation, only options 2, 4 and 5 are enabled, the information labels and
    // verdict are hidden, and the practice results label is shown.
    EXPECT_EQ(shown.optionEnabled, (std::array<bool, 5>{false, true, false, true, true}));
    EXPECT_FALSE(shown.infoLabelsVisible);
    EXPECT_EQ(shown.verdict, Verdict::None);
    EXPECT_TRUE(model().lblPracticeResultsVisible);
    EXPECT_EQ(gNextAction, 5);
    EXPECT_GT(view.shown, 0);

    // The next feedback starts from the window's designed state again.
    view.choice = 1;
    ShowPracticeResult(-1, 3);
    EXPECT_EQ(view.feedback[1].optionEnabled, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_TRUE(view.feedback[1].infoLabelsVisible);
    EXPECT_EQ(view.feedback[1].verdict, Verdict::Correct);
}

TEST_F(ProblemWindowTest, WaitForProceedEndsOnTheButtonOrTheMainMenuEntry)
{
    struct Case {
        const char* name;
        std::function<void()> click;
        std::int16_t returnToMainMenu;
    };
    // Each click answers the wait with "1". The second also sets the return-to-main-menu flag,
    // which stays set after the wait.
    const Case cases[] = {
        {"Click to Proceed", [] { gResponse = "1"; }, 0},
        {"Return to Main Menu",
         [] {
             gReturnToMainMenu = 1;
             gResponse = "1";
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gReturnToMainMenu = 0;
        gResponse = "A";
        model().lblPracticeResultsVisible = true;
        bool sawButton = false;
        // While waiting, the proceed button must be shown, the results label hidden and gResponse
        // reset to "0".
        student.then([&](QWidget*) {
            sawButton = model().cmdProceedVisible && !model().lblPracticeResultsVisible &&
                        gResponse == "0";
            c.click();
        });
        WaitForProceed();
        EXPECT_TRUE(sawButton);
        EXPECT_FALSE(model().cmdProceedVisible);
        EXPECT_EQ(gResponse, "1");
        EXPECT_EQ(gReturnToMainMenu, c.returnToMainMenu);
    }
    EXPECT_THROW(WaitForProceed(), UnscriptedWait);
}

TEST_F(ProblemWindowTest, WaitForPageButtonShowsBothPageButtonsUntilOneIsClicked)
{
    // Either page button or a plain "1" ends the wait, and whatever was clicked stays in
    // gResponse.
    for (const char* click : {"E1", "E2", "1"}) {
        SCOPED_TRACE(click);
        gResponse = "A";
        model().lblPracticeResultsVisible = true;
        bool sawButtons = false;
        student.then([&](QWidget*) {
            sawButtons = model().cmdExpNavigateVisible[1] && model().cmdExpNavigateVisible[2] &&
                         !model().cmdProceedVisible && !model().lblPracticeResultsVisible &&
                         gResponse == "0";
            gResponse = click;
        });
        WaitForPageButton();
        EXPECT_TRUE(sawButtons);
        EXPECT_FALSE(model().cmdExpNavigateVisible[1]);
        EXPECT_FALSE(model().cmdExpNavigateVisible[2]);
        EXPECT_EQ(gResponse, click);
    }
    EXPECT_THROW(WaitForPageButton(), UnscriptedWait);
}

TEST_F(ProblemWindowTest, ClearingEmptiesTheWindowForTheNextProblem)
{
    // Fills both panels, switches the font and shows every picture, so the clear has something to
    // undo.
    SetupExplanationWindow(3, 20, 4);
    ExpPrintLine("old explanation");
    LocateCursor(5, 1);
    PrintText("old statement");
    SetLessonFont("Arial", false, 12);
    for (size_t i = 1; i <= 5; ++i) {
        model().picAnswer[i].visible = true;
        model().picGraph2D[i].visible = true;
    }
    model().picGalleryImage[1].visible = true;
    model().picGalleryImage[2].visible = true;
    model().picGraph.visible = true;
    model().PicGraph2.visible = true;
    model().picGraphExp.visible = true;

    ClearProblemWindow();
    EXPECT_EQ(panel.rowText(5), "");
    EXPECT_EQ(scrolling.rowText(2), "");
    EXPECT_EQ(panel.font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_EQ(panel.foreground(), QColor(Qt::white));
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_FALSE(model().picAnswer[i].visible);
        EXPECT_FALSE(model().picGraph2D[i].visible);
    }
    EXPECT_FALSE(model().picGalleryImage[1].visible);
    EXPECT_FALSE(model().picGalleryImage[2].visible);
    EXPECT_FALSE(model().picGraph.visible);
    EXPECT_FALSE(model().PicGraph2.visible);
    EXPECT_FALSE(model().picGraphExp.visible);
    // The explanation window keeps its visibility.
    EXPECT_TRUE(model().picExpWindowMain.visible);
    EXPECT_TRUE(model().picExpWindowScrolling.visible);
    // The cursor returns to row 3, column 1: x 16, y 5 + 25.
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 30);
}

TEST_F(ProblemWindowTest, HeadingsAreCentredCyanArialOnRowTwo)
{
    struct Case {
        std::function<void()> print;
        std::string text;
    };
    // A test problem heading shows its number and a practice heading its type. The type 7.0 prints
    // without a decimal part.
    const Case cases[] = {
        {[] { PrintProblemHeading(1, 5, 3); }, "TEST PROBLEM NUMBER 3"},
        {[] { PrintProblemHeading(0, 5, 3); }, "PROBLEM TYPE 5"},
        {[] { PrintProblemHeading(0, 7.0, 0); }, "PROBLEM TYPE 7"},
        {[] { PrintExplanationHeading(12); }, "EXPLANATION: PROBLEM TYPE 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        panel.clearLog();
        c.print();
        const auto texts = panel.textCalls();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(texts[0].colour, QColor(0, 255, 255));
        EXPECT_EQ(texts[0].fontPixelSize, platform::pointsToPixels(24));
        // y 5 is the top margin of row 2.
        EXPECT_EQ(texts[0].from.y(), 5);
        const QFontMetricsF heading(platform::resolveFont("Arial", 24, true));
        // Centred means equal gaps left and right: twice the start plus the text's width in Arial
        // bold 24 equals the panel width, within 1.5 pixels.
        EXPECT_NEAR(texts[0].from.x() * 2 + heading.horizontalAdvance(QString::fromStdString(c.text)),
                    display::kLessonPanelWidth, 1.5)
            << "centred";
        EXPECT_EQ(panel.font().pixelSize(), platform::pointsToPixels(20)) << "default font again";
    }
}

TEST_F(ProblemWindowTest, InitialisingTheWindowSetsTheLessonMetrics)
{
    // Wrong metrics, a set return-to-menu flag and another font go in beforehand, so each value
    // below must come from InitProblemWindow.
    gCharWidth = 1;
    gTopMargin = 0;
    gReturnToMainMenu = 1;
    SetLessonFont("Arial", false, 10);
    InitProblemWindow();
    EXPECT_EQ(gCharWidth, 16);
    EXPECT_EQ(gLeftMargin, 16);
    EXPECT_EQ(gAltLeftMargin, 16);
    EXPECT_EQ(gTopMargin, 5);
    EXPECT_EQ(gAltTopMargin, 5);
    EXPECT_EQ(gLineHeight, 25);
    EXPECT_EQ(gReturnToMainMenu, 0);
    EXPECT_EQ(panel.font().family(), platform::fontFamilyFor("Courier New"));
    EXPECT_TRUE(panel.font().bold());
    EXPECT_EQ(panel.font().pixelSize(), platform::pointsToPixels(20));

    QLabel label;
    // SetControlFont sets a widget's font the same way, here at 18 points bold.
    SetControlFont("Courier New", true, 18, label);
    EXPECT_EQ(label.font().pixelSize(), platform::pointsToPixels(18));
    EXPECT_TRUE(label.font().bold());
    EXPECT_FALSE(label.font().italic());
}

TEST_F(ProblemWindowTest, GalleryPicturesStandOverTheLessonGrid)
{
    struct Case {
        int src;
        float row;
        float col;
        QSize picture;
        double left; // pixels right of the panel's left edge
        double top;  // pixels below its top
    };
    // The left edges are 16 + 3.5 × 16 = 72 and 16 + 25 × 16 = 416. The tops are 5 + 1.8 × 25 = 50
    // and 5 + 2.7 × 25 = 72.5.
    const Case cases[] = {{27, 3.8f, 3.5f, {500, 51}, 72, 50},
                          {28, 4.7f, 25.0f, {217, 217}, 416, 72.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.src);
        ClearProblemWindow();
        LoadGalleryPicture(1, c.src, c.row, c.col, 1);
        const display::PictureBox& box = model().picGalleryImage[1];
        // The box place is converted back to pixels by removing offsets of 1500 and 60 and
        // dividing by 15.
        EXPECT_NEAR((box.place.left() - 1500) / 15, c.left, 1e-4);
        EXPECT_NEAR((box.place.top() - 60) / 15, c.top, 1e-4);
        EXPECT_TRUE(box.border);
        EXPECT_EQ(box.innerSize(), c.picture) << "the box takes its picture's size";
        EXPECT_EQ(gallery.size(), c.picture);
        // Loading leaves the box hidden until ShowGalleryPicture.
        EXPECT_FALSE(box.visible);
        ShowGalleryPicture(1);
        EXPECT_TRUE(box.visible);
    }
    // Cleared away with the problem, it shows again at the same place.
    const QRectF place = model().picGalleryImage[1].place;
    ClearProblemWindow();
    EXPECT_FALSE(model().picGalleryImage[1].visible);
    ShowGalleryPicture(1);
    EXPECT_TRUE(model().picGalleryImage[1].visible);
    EXPECT_EQ(model().picGalleryImage[1].place, place);

    // A border argument of 0 gives no border, and 2 ends the program.
    LoadGalleryPicture(1, 27, 3.8f, 3.5f, 0);
    EXPECT_FALSE(model().picGalleryImage[1].border);
    EXPECT_EQ(model().picGalleryImage[1].innerSize(), QSize(500, 51));
    EXPECT_THROW(LoadGalleryPicture(1, 27, 3.8f, 3.5f, 2), ProgramEnded);
}

TEST_F(ProblemWindowTest, AMaskCoversTheLowerPartOfAGalleryPicture)
{
    // The extra arguments 50 and 0xFF0000 cover the picture's lower rows in blue. In this 217-row
    // picture, rows 109 and 216 are covered and row 107 is not.
    LoadGalleryPicture(1, 28, 4.7f, 25.0f, 0, 50, 0xFF0000);
    const QImage image = gallery.image();
    EXPECT_EQ(image.pixelColor(5, 216), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(5, 109), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(5, 107), QColor(Qt::white));
    // The stored picture itself is unchanged.
    LoadGalleryPicture(1, 28, 4.7f, 25.0f, 0);
    EXPECT_EQ(gallery.image().pixelColor(5, 216), QColor(Qt::white));
}

TEST_F(ProblemWindowTest, HeadingPicturesAreRedLinesOnWhite)
{
    display::ProvideProblemPictures();
    // Expected count of red text bands in each heading picture, indexed from 1. The first entry is
    // unused.
    const int lines[] = {0, 3, 2, 2, 2, 2};
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        const QImage& picture = platform::pictureStore().picture(platform::PictureSet::Heading, index);
        ASSERT_EQ(picture.size(), QSize(600, 110));
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
        int left = 600, right = -1, top = 110, bottom = -1;
        // inkRows marks each row that has red ink. A band is counted wherever an ink row follows a
        // row without ink.
        std::vector<bool> inkRows(110, false);
        for (int y = 0; y < 110; ++y)
            for (int x = 0; x < 600; ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    inkRows[static_cast<size_t>(y)] = true;
                }
            }
        EXPECT_GE(left, 70);
        EXPECT_LE(left, 100);
        EXPECT_LT(right, 595) << "the lines fit";
        // The blank rows above the ink and those below it may differ by at most 12.
        EXPECT_NEAR(top, 110 - 1 - bottom, 12) << "centred from top to bottom";
        int bands = 0;
        for (int y = 1; y < 110; ++y)
            bands += inkRows[static_cast<size_t>(y)] && !inkRows[static_cast<size_t>(y - 1)] ? 1 : 0;
        EXPECT_EQ(bands, lines[index]);
    }
    EXPECT_TRUE(platform::pictureStore().picture(platform::PictureSet::Gallery, 19).isNull())
        << "the viewer shows the glyph atlas there";
    // Other picture sets must also be provided at their sizes.
    EXPECT_EQ(platform::pictureStore().picture(platform::PictureSet::AnswerLetter, 3).size(),
              QSize(133, 33));
    EXPECT_EQ(platform::pictureStore().picture(platform::PictureSet::Verdict, 1).size(),
              QSize(50, 50));
}
