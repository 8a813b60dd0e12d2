// The template's flow: the labelled steps, the answer step and the waits.

#include "generators/template/GeneratorTemplate.h"

#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/NumberText.h"
#include "display/ProblemPictures.h"
#include "display/ProblemWindowModel.h"
#include "display/ProblemWindowRoutines.h"
#include "platform/Interaction.h"
#include "platform/PictureStore.h"
#include "session/SessionState.h"

#include <cmath>

namespace generators {

// Runs one call of a generator. Prologue sets things up once, then each step returns the next one
// until a step returns ProcedureEnd. NewProblem, ShowProblem and the explanation steps lead back
// into one another, so a practice session stays inside this loop across many problems.
void GeneratorTemplate::DoProblem()
{
    Step step = Prologue();
    while (step != Step::ProcedureEnd)
        step = Run(step);
}

// ProcedureEnd falls through to the same final return, so passing it here also ends the loop.
Step GeneratorTemplate::Run(Step step)
{
    switch (step) {
    case Step::NewProblem: return NewProblem();
    case Step::RedrawProblem: return RedrawProblem();
    case Step::ShowProblem: return ShowProblem();
    case Step::Explanation: return Explanation();
    case Step::PrintExplanationLines: return PrintExplanationLines();
    case Step::AfterExplanation: return AfterExplanation();
    case Step::RecordTestAnswer: return RecordTestAnswer();
    case Step::BackToPracticeMenu: return BackToPracticeMenu();
    case Step::QuitToMainMenu: return QuitToMainMenu();
    case Step::ProcedureEnd: break;
    }
    return Step::ProcedureEnd;
}

Step GeneratorTemplate::Prologue()
{
    // Per-call state is cleared first, so nothing of a previous type or problem carries into this
    // call.
    ResetCallValues();
    ResetCallState();
    problemType = gProblemType;
    testFlag = 0;
    // SignSlotText puts the sign slot in front of the number and substr(1) drops it. Type 15 thus
    // gives "15", which goes to the test log and is parsed into typeNumber.
    typeText = SignSlotText(problemType).substr(1);
    ClearProblemWindow();
    // NewProblem takes the absolute value again, so a seed of 5 or -5 both reach the first draw as
    // 5.
    gSeed = -gSeed;
    typeNumber = std::stoi(typeText);
    // gTestMode -1 selects test mode: the answer is recorded instead of getting practice feedback.
    if (gTestMode == -1)
        testFlag = 1;
    // Only generators that ask for the check are tested here; an unserved type ends in
    // failConsistency.
    if (ChecksProblemType() && !Serves(problemType))
        UnservedType();
    return Step::NewProblem;
}

Step GeneratorTemplate::NewProblem()
{
    // The settings are taken for each new problem because they can depend on the type, as
    // MODPR08's do.
    explanationSettings = NewProblemSettings();
    gExpLineWidth = static_cast<std::int16_t>(explanationSettings.lineWidth);
    gSeed = std::fabs(gSeed);
    if (HeadingInNewProblem())
        ShowProblemHeader();
    // RedrawProblem is called directly, not through Run, so a new problem always goes on to
    // construction.
    return RedrawProblem();
}

Step GeneratorTemplate::RedrawProblem()
{
    // Generators that call InitProblem inside their own Construct, as MODGE29 does, answer false
    // here so it does not run twice.
    if (UsesInitProblem())
        InitProblem();
    return Construct();
}

Step GeneratorTemplate::ShowProblem()
{
    // CheckChoices runs before the header and statement, so a drawn problem can be rejected while
    // nothing is printed yet.
    if (std::optional<Step> jump = CheckChoices())
        return *jump;
    ShowProblemHeader();
    Statement();
    // PresentChoices returns false only when the user went to the main menu during the wait.
    // Nothing is recorded then.
    if (!PresentChoices())
        return Step::ProcedureEnd;
    // Two equal choices: another problem, in a test as in practice.
    if (command == kCommandDifferentProblem)
        return Step::NewProblem;
    // In a test the answer is always recorded, whatever the command; only a different-problem
    // command redraws first.
    if (testFlag == 1)
        return Step::RecordTestAnswer;
    switch (command) {
    case kCommandTryAgain: return Step::ShowProblem;
    case kCommandExplanation: return Step::Explanation;
    case kCommandPracticeMenu: return Step::BackToPracticeMenu;
    case kCommandMainMenu: return Step::QuitToMainMenu;
    default: return Step::NewProblem;
    }
}

bool GeneratorTemplate::PresentChoices()
{
    const AnswerBoxSettings boxes = AnswerBoxes();
    // gChoiceCount is set before any printing; PrintChoices reads it to decide on box E.
    gChoiceCount = static_cast<std::int16_t>(boxes.choiceCount);
    picAnswerSetParameters(static_cast<std::int16_t>(boxes.layout), boxes.row, boxes.col1,
                           boxes.col2, boxes.col3, boxes.width, boxes.height, boxes.gap,
                           boxes.fontName, boxes.fontSize);
    picAnswerShowBoxes();

    // A retry keeps the boxes' order and texts.
    if (command != kCommandTryAgain) {
        // A retry skips this block, so the boxes keep the order and texts from the first showing.
        OrderBoxes();
        // Numeric choices can be pushed apart, but equal text choices cannot, so those drop the
        // problem instead.
        if (correctLetter != kLetterNoChoices && RunsDuplicateCheck()) {
            if (Choices() == ChoiceKind::Numeric) {
                SeparateNumericChoices();
            } else if (TextChoicesRepeat()) {
                command = kCommandDifferentProblem;
                return true;
            }
        }
        if (!ChoicesStandAfterRounds()) {
            command = kCommandDifferentProblem;
            return true;
        }
        // A text whose ink would pass its box's inner edge: another problem, the boxes as
        // they are laid out.
        if (correctLetter != "NONE" &&
            picAnswerInkPastEdge([this, &boxes] { PrintChoices(boxes); }) != 0) {
            command = 2;
            return true;
        }
    }
    if (correctLetter != kLetterNoChoices)
        PrintChoices(boxes);

    command = kCommandShowing;
    WaitForResponse();
    if (gReturnToMainMenu == 1)
        return false;
    // A generator that set "E" (none of the above is right) keeps it. Otherwise the letter is
    // worked out from where boxChoice put correctIndex.
    if (correctLetter != "E")
        correctLetter = LetterOfCorrectChoice();
    if (testFlag == 1)
        return true;
    // -1 reports a right answer and 0 a wrong one.
    ShowPracticeResult(responseLetter == correctLetter ? -1 : 0, problemType);
    command = gNextAction;
    return true;
}

void GeneratorTemplate::PrintChoices(const AnswerBoxSettings& boxes)
{
    gAnswerTextYOffset = boxes.textYOffset;
    // Box 1-4 shows the choice that boxChoice names for it; box 5 is printed only when there are
    // five choices.
    for (std::int16_t box = 1; box <= 4; ++box) {
        picAnswerLocate(box, static_cast<std::int16_t>(boxes.textY),
                        static_cast<std::int16_t>(boxes.textX));
        PrintBoxChoice(box, boxChoice[static_cast<size_t>(box)]);
    }
    if (gChoiceCount == 5)
        PrintBoxE(boxes);
}

void GeneratorTemplate::PrintBoxE(const AnswerBoxSettings& boxes)
{
    picAnswerLocate(5, static_cast<std::int16_t>(boxes.boxEY),
                    static_cast<std::int16_t>(boxes.boxEX));
    picAnswerSetFont(5, kBoxEFontName, true, kBoxEFontSize);
    picAnswerPrint(5, BoxEText());
    // The default font is restored so box 5's later text is not drawn in the box-E font.
    picAnswerSetDefaultFont(5);
}

void GeneratorTemplate::PrintBoxChoice(int box, int choice)
{
    picAnswerisPrintExponentExpression(static_cast<std::int16_t>(box), ChoiceText(choice),
                                       kAnswerBoxRaisedSize);
}

void GeneratorTemplate::WaitForResponse()
{
    // "0" means no answer yet. waitUntil returns once the handler stores something else, e.g. "B",
    // and that letter is later compared with correctLetter.
    gAnswerMode = -1;
    gResponse = "0";
    platform::interaction().waitUntil([] { return gResponse != "0"; });
    responseLetter = gResponse;
}

Step GeneratorTemplate::Explanation()
{
    BeforeExplanationHeader();
    ShowExplanationHeader();
    // A picture number of 0 means no heading picture.
    if (const int picture = HeadingPicture()) {
        // The pictures are provided before the picture store is asked for one.
        display::ProvideProblemPictures();
        display::Surface& strip = display::problemWindow().picExpWindowHeading.surface();
        strip.drawImage(QPoint(0, 0),
                        platform::pictureStore().picture(platform::PictureSet::Heading, picture));
        strip.refresh();
    }
    ExpLocateCursor(2, 1);
    return ExplanationBody();
}

Step GeneratorTemplate::PrintExplanationLines()
{
    ExpPrintLine("");
    // Work lines run from index 1 to explanationLineCount, and each is followed by PrintWorkLine
    // of an empty text.
    for (size_t i = 1; i <= static_cast<size_t>(explanationLineCount); ++i) {
        PrintWorkLine(workLines[i]);
        PrintWorkLine("");
    }
    return FinishExplanation();
}

void GeneratorTemplate::PrintWorkLine(const std::string& text) { ExpPrintText(text); }

bool GeneratorTemplate::WaitForContinue()
{
    // This returns false when the user chose the main menu during the wait; callers then end with
    // ProcedureEnd.
    WaitForProceed();
    return gReturnToMainMenu != 1;
}

bool GeneratorTemplate::WaitForPageButton()
{
    ::WaitForPageButton();
    return gReturnToMainMenu != 1;
}

Step GeneratorTemplate::FinishExplanation()
{
    if (!WaitForContinue())
        return Step::ProcedureEnd;
    return Step::AfterExplanation;
}

Step GeneratorTemplate::AfterExplanation()
{
    HideExplanationWindow();
    BeforePostExplanationOptions();
    ShowPostExplanationOptions(typeNumber);
    // The next command comes from the choice made in ShowPostExplanationOptions; any unlisted
    // command starts a new problem.
    command = gNextAction;
    switch (command) {
    case kCommandExplanation: return Step::Explanation;
    case kCommandPracticeMenu: return Step::BackToPracticeMenu;
    case kCommandMainMenu: return Step::QuitToMainMenu;
    default: return Step::NewProblem;
    }
}

Step GeneratorTemplate::BackToPracticeMenu()
{
    // The exits leave gSeed at distinct negative values: -1 here, -2 after a test answer, and -3
    // for the main menu.
    gSeed = -1;
    return Step::ProcedureEnd;
}

Step GeneratorTemplate::QuitToMainMenu()
{
    gSeed = -3;
    // gReturnToMainMenu 1 is the flag that WaitForContinue, WaitForPageButton and PresentChoices
    // test after their waits.
    gReturnToMainMenu = 1;
    return Step::ProcedureEnd;
}

void GeneratorTemplate::ShowProblemHeader()
{
    ClearProblemWindow();
    PrintProblemHeading(testFlag, typeNumber, gTestProblemNumber);
}

void GeneratorTemplate::ShowExplanationHeader()
{
    ClearProblemWindow();
    PrintExplanationHeading(typeNumber);
    // The window is set up with the layout, scroll and heading lines that NewProblem chose for
    // this problem.
    SetupExplanationWindow(static_cast<std::int16_t>(explanationSettings.layout),
                           static_cast<std::int16_t>(explanationSettings.scrollLines),
                           static_cast<std::int16_t>(explanationSettings.headingLines));
}

} // namespace generators
