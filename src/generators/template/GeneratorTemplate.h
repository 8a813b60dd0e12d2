#pragma once

// The template every problem generator is built on: one call of DoProblem runs a whole practice
// session (or one test problem) as a fixed order of labelled steps that share the call's state.
// A generator module derives from GeneratorTemplate and supplies only its settings, its
// construction, its statement, its box texts and its explanation; the steps themselves, the
// answer protocol, the waits and the exits live here once.
//
// Each labelled step returns the step it jumps to, and DoProblem runs them in turn, so every
// jump of the flow is one `return Step::...` in the code. Called steps return to their caller.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace generators {

// The labels a step can jump to.
enum class Step {
    NewProblem,            // from the top: settings, heading, InitProblem, construction
    RedrawProblem,         // inside NewProblem from InitProblem on: the heading stays
    ShowProblem,           // statement, answer boxes, answer, feedback
    Explanation,           // the generator's explanation
    PrintExplanationLines, // workLines 1 to explanationLineCount, then the proceed wait
    AfterExplanation,      // the options after an explanation
    RecordTestAnswer,      // the test log entry
    BackToPracticeMenu,
    QuitToMainMenu,
    ProcedureEnd, // back to the shell
};

// SetupExplanationWindow's three arguments and the explanation's wrap width.
struct ExplanationSettings {
    int layout;
    int scrollLines;
    int headingLines;
    int lineWidth; // gExpLineWidth
};

// The answer boxes of one problem type.
struct AnswerBoxSettings {
    int choiceCount; // gChoiceCount: 4 or 5
    // picAnswerSetParameters
    int layout;
    double row;
    double col1;
    double col2;
    double col3;
    double width;
    double height;
    double gap;
    // The font and size each box starts with (none: kAnswerBoxFontName, kAnswerBoxFontSize;
    // kTimesNewRomanShortName: Times New Roman). A raised character still leaves a box at
    // kAnswerBoxFontSize, box E's sentence keeps its own font, and characters still step 16
    // pixels. Settings that several types share are named in AnswerBoxPresets.h.
    std::optional<std::string> fontName;
    std::optional<double> fontSize;
    // the display step
    double textYOffset; // gAnswerTextYOffset
    int textY;          // picAnswerLocate of boxes 1-4
    int textX;
    int boxEY = 12; // picAnswerLocate of box E
    int boxEX = 55;
};

enum class ChoiceKind { Text, Numeric };

class GeneratorTemplate {
public:
    virtual ~GeneratorTemplate() = default;

    // The generator's entry: no arguments, no result (Prologue to ProcedureEnd). A type the
    // module does not serve stops the program at the end of the Prologue, before anything is
    // drawn.
    void DoProblem();

    // The problem types the module serves: its one list of them (kServedTypes).
    virtual std::span<const int> ServedTypes() const = 0;
    bool Serves(int type) const;
    // False for a module that runs whatever type it is called with.
    virtual bool ChecksProblemType() const { return true; }

    // The values of `command`: kCommandShowing while a problem is shown, then the feedback
    // window's choice (gNextAction, its option index + 1). A statement printer given
    // kCommandExplanation prints into the explanation window.
    enum Command : int {
        kCommandShowing = 0,
        kCommandTryAgain = 1,         // "Try problem again": the same boxes in the same order
        kCommandDifferentProblem = 2, // "Try a Different Problem"; also two equal choices
        kCommandExplanation = 3,      // "See Explanation of Problem"
        kCommandPracticeMenu = 4,     // "Return to PRACTICE MODE MENU"
        kCommandMainMenu = 5,         // "Return to MAIN MENU"
    };
    // What correctLetter holds before the answer step works the letter out: besides "" (like
    // kLetterPending) and "E" (box E is right, kept), these markers.
    static constexpr std::string_view kLetterPending = " "; // InitProblem's: nothing said yet
    static constexpr std::string_view kLetterInOrder = "ALL"; // boxes A-E show choices 1-5
    // Boxes in order too, without the duplicate rounds, and nothing printed in them.
    static constexpr std::string_view kLetterNoChoices = "NONE";

    // ---- The call's state: fresh at every call (Prologue). ----
    int problemType = 0;    // copy of gProblemType
    std::string typeText;   // the type's digits ("2", "13")
    int typeNumber = 0;     // their value
    int testFlag = 0;       // 1 while a test runs
    int command = 0;        // a Command
    std::string correctLetter; // "A"-"E" once worked out; before that see kLetterPending
    int correctIndex = 0;   // the right choice 1-5 (5: none of 1-4, box E)
    std::array<int, 6> boxChoice{}; // the choice in box 1-5 (A-E)
    std::string responseLetter;
    int explanationLineCount = 0;
    int drawCount = 0; // arguments of RandomInts and RandomDistinct
    int drawRange = 0;
    double randomExtra = 0; // drawn by every RandomInts after its values
    int randomFlip1 = 0;
    int randomFlip2 = 0;
    int randomFlip3 = 0;
    double bumpStep = 0; // numeric choices: what moves a colliding choice
    ExplanationSettings explanationSettings{};

    // ---- The module's arrays: they keep their contents from one call to the next. ----
    static constexpr int kDrawSlots = 20; // entries 1-20 of randomInts and distinctPicks
    std::array<std::string, 11> choiceTexts;
    std::array<double, 11> choiceValues{};
    std::array<std::string, 11> workLines;
    std::array<int, kDrawSlots + 1> randomInts{};
    std::array<int, kDrawSlots + 1> distinctPicks{};
    std::array<std::string, 8> letterTexts; // 1-7: "A"-"F", "O" (small with lowerCaseLetters)
    std::array<double, 11> problemValues{}; // 1-10, 5 after InitProblem
    int lowerCaseLetters = 0; // set by a generator before InitProblem

    // ---- Template steps that draw nothing on the screen. ----
    // randomInts(1 to drawCount) = Int(drawRange * r), then randomExtra and three flips.
    void RandomInts();
    // distinctPicks(1 to drawCount): distinct whole numbers 1 to drawRange.
    void RandomDistinct();
    // Shorthands that set drawCount and drawRange first.
    void RandomInts(int count, int range);
    void RandomDistinct(int count, int range);
    // One draw "uniform low..high": low + Int((high - low + 1) * r), every whole number from
    // low to high equally likely (word problems draw most of their numbers this way).
    static int UniformInt(int low, int high);
    // One draw Int(range * r), r uniform in [0, 1): every draw of the template and its modules
    // that takes a whole number below range (or, for a negative range, above it).
    static int DrawBelow(int range);
    void InitProblem();

    // The answer step's parts: box order, duplicate checks, correct letter. A generator with an
    // order of its own overrides OrderBoxes (it fills boxChoice 1-5).
    virtual void OrderBoxes();
    bool TextChoicesRepeat() const; // any two of choiceTexts 1-4 equal
    void SeparateNumericChoices();
    std::string LetterOfCorrectChoice() const;

    // The test log entry (writes gTestAnswerCount and the three test arrays).
    Step RecordTestAnswer();

protected:
    // A module's own values of one call, set afresh first thing in every call, before the
    // template's per-call state above.
    virtual void ResetCallValues() {}

    // ---- What each generator supplies, by problemType (always one of ServedTypes). ----
    virtual ExplanationSettings NewProblemSettings() = 0;
    // Draws and builds the problem; returns ShowProblem, or a jump of its own checks.
    virtual Step Construct() = 0;
    // Checks on the made choices before anything is shown; a jump, or nothing to go on.
    virtual std::optional<Step> CheckChoices() { return std::nullopt; }
    // Checks the boxes as the order and the duplicate rounds of a fresh showing leave them,
    // before they are printed; false draws a new problem (as equal text choices do).
    virtual bool ChoicesStandAfterRounds() const { return true; }
    // The statement on the lesson panel, after the heading.
    virtual void Statement() = 0;
    virtual AnswerBoxSettings AnswerBoxes() = 0;
    virtual ChoiceKind Choices() const { return ChoiceKind::Text; }
    virtual bool RunsDuplicateCheck() const { return true; }
    // The text of choice k (1-4) in its box, and how the box prints it.
    virtual std::string ChoiceText(int choice) const;
    virtual void PrintBoxChoice(int box, int choice);
    // What a five-box type prints in box E, and how: by default BoxEText in bold kBoxEFontName
    // kBoxEFontSize at (boxEY, boxEX), then the boxes' own font (kAnswerBoxFontName) again.
    virtual std::string BoxEText() const { return "None of the above"; }
    virtual void PrintBoxE(const AnswerBoxSettings& boxes);
    // Runs first in Explanation, before the header clears the window and sets the explanation
    // window up (a generator that builds its explanation's lines at that point).
    virtual void BeforeExplanationHeader() {}
    // The picHdg picture of the explanation heading (0: none).
    virtual int HeadingPicture() const { return 0; }
    // The explanation's own lines, after the header, the heading picture and ExpLocateCursor(2,
    // 1): returns PrintExplanationLines, or FinishExplanation().
    virtual Step ExplanationBody() = 0;
    // How PrintExplanationLines prints one work line (ExpPrintText unless said).
    virtual void PrintWorkLine(const std::string& text);
    // Generators that print the heading or run InitProblem elsewhere say so here.
    virtual bool HeadingInNewProblem() const { return true; }
    virtual bool UsesInitProblem() const { return true; }
    // Runs in AfterExplanation between hiding the explanation window and the options.
    virtual void BeforePostExplanationOptions() {}

    // ---- Template steps a generator calls. ----
    void ShowProblemHeader();
    void ShowExplanationHeader();
    // WaitForProceed; false when the student asked for the main menu (the caller leaves).
    bool WaitForContinue();
    // Between the pages of a paged explanation; false when the student asked for the main
    // menu (the caller leaves). gResponse then holds "E1" ("See More") or "E2" ("Stop").
    bool WaitForPageButton();
    // The end of an explanation that prints its own lines: the proceed wait, then
    // AfterExplanation (or ProcedureEnd on a main-menu request).
    Step FinishExplanation();
    // "Internal error: unknown problem type." and the end of the program: DoProblem's stop for
    // a type the module does not serve.
    [[noreturn]] static void UnservedType();
    // "Internal error: unknown <what> kind." and the end of the program: a module's stop for a
    // kind of its own (a question, relation or graph kind) outside its table.
    [[noreturn]] static void UnknownKind(std::string_view what);

private:
    Step Prologue();
    Step NewProblem();
    Step RedrawProblem();
    Step ShowProblem();
    Step Explanation();
    Step PrintExplanationLines();
    Step AfterExplanation();
    Step BackToPracticeMenu();
    Step QuitToMainMenu();
    Step Run(Step step);

    // The answer step; false when the student asked for the main menu.
    bool PresentChoices();
    void PrintChoices(const AnswerBoxSettings& boxes);
    void WaitForResponse();
    void ResetCallState();
};

} // namespace generators
