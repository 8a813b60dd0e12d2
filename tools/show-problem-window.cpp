// Opens the problem window with sample content and saves a picture of it:
//   show-problem-window <out.png> [boxes|explanation|feedback|gallery|work]
// boxes: a statement with five answer boxes (layout 2); explanation: an explanation with its
// heading picture, scroll bar, fraction, rule and the proceed button; feedback: the feedback
// window after a wrong answer; gallery: the exponent note and the quadrant diagram.
// work: the boxes for the student to work by hand: waits for a click on a box, shows the
// feedback window, prints the answer and the option chosen (no picture).

#include "ToolArguments.h"
#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/GraphPicture.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/ProblemPictures.h"
#include "display/ProblemWindowModel.h"
#include "display/ProblemWindowRoutines.h"
#include "platform/Interaction.h"
#include "platform/PictureStore.h"
#include "platform/ProgramLook.h"
#include "shell/FeedbackWindow.h"
#include "shell/ProblemWindow.h"
#include "session/SessionState.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// Opens the real problem window with content built by hand, in one of five modes. The Show
// functions fill the window through the cursor, markup, answer-box and explanation routines. The
// feedback mode also opens a feedback window over the boxes. main sets the practice tally, shows
// the window, builds the content and refreshes the tally label. In the picture modes, a 500 ms
// timer then grabs the chosen widget and ends the process. The work mode waits for a real click on
// a box, shows the practice result and prints what happened. Both paths end with std::_Exit rather
// than returning normally.
constexpr const char* kUsage =
    R"(usage: show-problem-window OUT.png [boxes|explanation|feedback|gallery|work]

Opens the problem window with sample content and saves a picture of it as OUT.png:
  boxes        a statement with five answer boxes (layout 2); the default
  explanation  an explanation with its heading picture, scroll bar, fraction, rule and the
               proceed button
  feedback     the feedback window after a wrong answer
  gallery      the exponent note and the quadrant diagram
  work         the boxes to work by hand: waits for a click on a box, shows the feedback
               window and prints the answer and the option chosen (no picture is saved)
Exit status 1 when the picture cannot be saved, 2 for bad arguments.
)";

// Five answer boxes under a system of equations: boxes 1 to 4 hold exponent-markup choices, and
// box 5 holds text in its own font.
void ShowBoxes()
{
    ClearProblemWindow();
    PrintProblemHeading(0, 3, 0);
    LocateCursor(4, 1);
    PrintMarkupWrap38("Which ordered pair is the solution of the system of equations below?");
    NewLines();
    LocateCursor(7, 12);
    PrintMarkup("2x + 3y = 12");
    LocateCursor(8, 12);
    PrintMarkup("x^2^ " + GlyphText(GlyphTimesDot) + " y = 18");
    // Set before the box parameters and the boxes are drawn.
    gChoiceCount = 5;
    picAnswerSetParameters(2, 12, 1, 21, 0, 19.7, 45, 18);
    picAnswerShowBoxes();
    // Slot 0 is left unused so that the indices match box numbers 1 to 4.
    const char* choices[] = {nullptr, "(3, 2)", "(6, 0)", "(-3, 6)", "x^2^+1"};
    for (std::int16_t n = 1; n <= 4; ++n) {
        picAnswerLocate(n, 7, 55);
        picAnswerisPrintExponentExpression(n, choices[n], kAnswerBoxRaisedSize);
    }
    picAnswerLocate(5, 12, 55);
    picAnswerSetFont(5, "Times New Roman", true, 16);
    picAnswerPrint(5, "None of the above");
    // Puts box 5 back on its default font once its text is printed.
    picAnswerSetDefaultFont(5);
}

void ShowExplanation()
{
    ClearProblemWindow();
    PrintExplanationHeading(3);
    // Matches the 37-column width of the rule drawn below.
    gExpLineWidth = 37;
    SetupExplanationWindow(3, 24, 4);
    display::Surface& heading = display::problemWindow().picExpWindowHeading.surface();
    // The heading picture is drawn straight onto the heading surface and only appears after
    // refresh.
    heading.drawImage(QPoint(0, 0),
                      platform::pictureStore().picture(platform::PictureSet::Heading, 3));
    heading.refresh();
    ExpLocateCursor(2, 1);
    ExpPrintMarkup("Solve the system 2x + 3y = 12 and x - y = 1 by substitution.");
    // Brings gExpCursorRow up to date after the printing, so the rule lands on the current row.
    ExpUpdateCursorRowCol();
    ExpDrawBar(gExpCursorRow, 1, 37, 0, 2);
    ExpPrintLine();
    ExpPrintMarkup("\\rStep 1:\\z  From the second equation, x = y + 1.");
    ExpPrintMarkup("Step 2:  Put it into the first: 2(y + 1) + 3y = 12, so 5y = 10 and");
    ExpUpdateCursorRowCol();
    ExpLocateCursor(gExpCursorRow + 1, 1);
    // Keeps "y = ", the fraction and " = 2." on one line.
    ExpPrintLineNoNewline("y = ");
    ExpPrintFraction("10", "5");
    ExpPrintLine(" = 2.");
    ExpPrintLine();
    ExpPrintMarkup("Check: x^2^ + y^2^ = 13 " + GlyphText(GlyphGreaterEqual) + " 0 and 2" +
                   GlyphText(GlyphTimesDot) + "3 + 3" + GlyphText(GlyphTimesDot) + "2 = 12.");
    ExpPrintLine();
    // A word longer than the line width, to show how it is broken.
    ExpPrintText("A word longer than the line is broken at the width: "
                 "Pneumonoultramicroscopicsilicovolcanoconiosis.");
    // The button and label flags are model fields; problemWindowChanged sends them to the widgets.
    display::problemWindow().cmdProceedVisible = true;
    display::problemWindow().lblPracticeResultsVisible = false;
    display::problemWindowChanged();
}

void ShowGallery()
{
    ClearProblemWindow();
    PrintProblemHeading(1, 27, 4);
    LoadGalleryPicture(1, 27, 3.8f, 3.5f, 1);
    ShowGalleryPicture(1);
    // Loads gallery pictures into slots 1 and 2, showing each one after it is loaded.
    LoadGalleryPicture(2, 28, 6.0f, 25.0f, 1);
    ShowGalleryPicture(2);
    PlaceLessonGraph(12, 1, 12, 8);
    display::GraphPicture& graph = display::picGraph();
    // Sets coordinates from -10 to 10 on each axis. The two black lines below are the axes, and
    // the point (3, 4) lies inside the circle of radius 6.
    graph.Scale(-10, 10, 10, -10);
    graph.SetForeColor(0x000000);
    graph.Line(-10, 0, 10, 0);
    graph.Line(0, -10, 0, 10);
    graph.SetForeColor(0x0000FF);
    graph.SetDrawWidth(2);
    graph.Circle(0, 0, 6, 0.5);
    graph.SetDrawWidth(4);
    graph.PSet(3, 4);
    // The graph is made visible only after everything is drawn.
    graph.SetVisible(true);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args = PlainArguments(argc, argv, kUsage);
    if (args.empty() || args.size() > 2)
        RefuseArguments(kUsage, "give the picture's file and, if you like, what to show");
    // Boxes unless the content is named.
    const std::string shown = args.size() == 2 ? args[1] : "boxes";
    if (shown != "boxes" && shown != "explanation" && shown != "feedback" &&
        shown != "gallery" && shown != "work")
        RefuseArguments(kUsage, "unknown content: " + shown);
    // Points into shown, which lives until main ends.
    const char* what = shown.c_str();
    QApplication app(argc, argv);
    platform::useProgramStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    gScreenCols = 40;
    // Three attempted and two correct, so the tally label shows something.
    gProblemsAttempted = 3;
    gProblemsCorrect = 2;

    ShowProblemWindow();
    frmPR* window = ProblemWindow();
    window->move(0, 0);
    // The problem window is grabbed unless the feedback window replaces it.
    QWidget* shot = window;
    // Keeps the feedback window alive until the process exits.
    std::unique_ptr<frmCorrect> feedback;
    if (std::strcmp(what, "explanation") == 0) {
        ShowExplanation();
    } else if (std::strcmp(what, "gallery") == 0) {
        ShowGallery();
    } else {
        ShowBoxes();
        if (std::strcmp(what, "feedback") == 0) {
            display::FeedbackState state;
            state.verdict = display::FeedbackState::Verdict::Incorrect;
            feedback = std::make_unique<frmCorrect>(window);
            // Form_Load runs before the feedback state is shown; only the verdict is set, to
            // Incorrect.
            feedback->Form_Load();
            feedback->showFeedback(state);
            feedback->show();
            shot = feedback.get();
        }
    }
    display::problemWindow().lblPracticeResultsText = PracticeTallyText();
    display::problemWindowChanged();

    if (std::strcmp(what, "work") == 0) {
        // "0" stands for no answer yet; the wait ends once a click on a box changes gResponse.
        gAnswerMode = -1;
        gResponse = "0";
        platform::interaction().waitUntil([] { return gResponse != "0"; });
        const std::string answer = gResponse;
        // When the click asked to return to the main menu, no practice result is shown. Otherwise
        // A passes -1 and any other box passes 0.
        if (gReturnToMainMenu != 1)
            ShowPracticeResult(answer == "A" ? -1 : 0, 3);
        std::printf("answer %s, return to main menu %d, next action %d, tally \"%s\"\n",
                    answer.c_str(), gReturnToMainMenu, gNextAction, PracticeTallyText().c_str());
        std::fflush(nullptr);
        // Flushed first, because _Exit ends the process without the usual cleanup.
        std::_Exit(0);
    }

    const QString out = QString::fromLocal8Bit(args[0].c_str());
    // Let the windows show and paint before the picture is taken.
    QTimer::singleShot(500, [&] {
        // The lambda captures by reference. That works here because main stays inside app.exec
        // until the timer fires and _Exit ends the process from the callback.
        const bool saved = shot->grab().save(out);
        std::fprintf(stderr, "%s %s\n", saved ? "saved" : "could not save", args[0].c_str());
        std::fflush(nullptr);
        std::_Exit(saved ? 0 : 1);
    });
    return app.exec();
}
