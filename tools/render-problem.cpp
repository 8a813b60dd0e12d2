// Renders a problem of a type, drawn from a seed, in the real problem window to a PNG once its
// answer boxes are drawn; optionally the feedback window after an answer and the explanation.
// See the usage text below.

#include "Headless.h"
#include "display/ProblemWindowModel.h"
#include "platform/Interaction.h"
#include "platform/ProgramLook.h"
#include "platform/RandomSource.h"
#include "shell/FeedbackWindow.h"
#include "shell/GeneratorTable.h"
#include "shell/ProblemTypes.h"
#include "shell/ProblemWindow.h"
#include "session/SessionState.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QDialog>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Renders a problem headlessly in the real problem window. main checks the options, seeds the
// random source, installs a RenderingStudent as the interaction handler, shows the problem window
// and runs CallGenerator. While the generator runs, each of its waits and modal dialogs calls back
// into the student. The first wait saves the problem picture and then either leaves for the main
// menu or sets the answer letter. The feedback dialog is saved and one of its options is clicked.
// The second wait may save the explanation. Every exit goes through LeaveHeadlessRun, with status
// 0 when the generator returns and 1 on failure.
constexpr const char* kUsage =
    R"(usage: render-problem TYPE SEED OUT.png [--answer LETTER] [--feedback FILE.png]
                      [--explanation FILE.png]

Seeds the program's random source with SEED and runs the generator of problem TYPE as a
practice session in the real problem window. OUT.png shows the window once the answer boxes
are drawn: the statement, the gallery and graph pictures the problem shows and the boxes
(the problem is the one `dump-problems TYPE SEED 1` prints, under the practice heading
"PROBLEM TYPE"). Then box LETTER (A unless given) is clicked; --feedback saves the
feedback window that follows, --explanation asks for the explanation and saves the window
when it first waits for "Click to Proceed" (or, in a paged explanation, for "See More").
)";

// An empty file name means that picture was not asked for; answer is the box letter to click.
struct Options {
    std::string problem;
    std::string feedback;
    std::string explanation;
    std::string answer = "A";
};

// Runs pending events three times so the widget can lay out and paint before it is grabbed;
// reports the result on stderr.
bool Save(QWidget& widget, const std::string& file)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const bool saved = widget.grab().save(QString::fromStdString(file));
    std::fprintf(stderr, "%s %s\n", saved ? "saved" : "could not save", file.c_str());
    return saved;
}

// The student of the run: takes the pictures at each wait and answers as the options say.
class RenderingStudent final : public platform::Interaction {
public:
    explicit RenderingStudent(const Options& options) : options_(options) {}

    // Messages are only printed. Every question is declined (Cancel, false, no input), so no
    // prompt stops the run.
    void message(const QString& text, const QString&, platform::MessageIcon) override
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    platform::Confirmation confirm(const QString&, const QString&) override
    {
        return platform::Confirmation::Cancel;
    }
    bool okCancel(const QString&, const QString&) override { return false; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    // Shows the dialog without running its own event loop. Only the feedback window is expected
    // here; any other dialog ends the run with status 1.
    int runModal(QDialog& dialog) override
    {
        dialog.setModal(true);
        dialog.show();
        auto* feedback = qobject_cast<frmCorrect*>(&dialog);
        if (!feedback)
            Fail("an unexpected window opened");
        // The feedback picture is taken only from the first feedback window.
        if (!options_.feedback.empty() && !feedbackSaved_) {
            feedbackSaved_ = true;
            if (!Save(dialog, options_.feedback))
                Fail("");
        }
        // The explanation when it is asked for; else back to the practice menu.
        feedback->cmdOption_Click(options_.explanation.empty() || explained_ ? 3 : 2);
        // After the first feedback window, any later feedback window is sent back to the practice
        // menu with option 3.
        explained_ = true;
        dialog.hide();
        // Returns whatever result the dialog holds after the click.
        return dialog.result();
    }
    void waitUntil(const std::function<bool()>& done) override
    {
        // A condition that already holds returns at once and is not counted as a wait.
        if (done())
            return;
        frmPR* window = ProblemWindow();
        if (!window)
            Fail("no problem window");
        ++waits_;
        if (waits_ == 1) { // the answer wait
            if (!Save(*window, options_.problem))
                Fail("");
            if (options_.feedback.empty() && options_.explanation.empty()) {
                LeaveForMainMenu();
                return;
            }
            // Box letter to answer; the picture options need the answer to be given.
            gResponse = options_.answer;
            return;
        }
        const auto& model = display::problemWindow();
        // Proceed button visible, or navigation button 1 visible.
        const bool explanationWait = model.cmdProceedVisible || model.cmdExpNavigateVisible[1];
        // The explanation is saved only at the second wait, and only if that wait shows one of
        // those buttons; in every case the run then leaves for the main menu.
        if (waits_ == 2 && !options_.explanation.empty() && explanationWait &&
            !Save(*window, options_.explanation))
            Fail("");
        LeaveForMainMenu();
    }

private:
    static void LeaveForMainMenu()
    {
        gReturnToMainMenu = 1;
        gResponse = "1";
    }
    [[noreturn]] static void Fail(const char* why)
    {
        // An empty reason prints nothing, as after Save, which has already reported the failure.
        if (*why)
            std::fprintf(stderr, "render-problem: %s\n", why);
        std::fflush(nullptr);
        LeaveHeadlessRun(1);
    }

    // A reference: the Options passed in must outlive the student, as they do in main.
    const Options& options_;
    int waits_ = 0;
    bool feedbackSaved_ = false;
    bool explained_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // An option takes the next argument as its value only when one follows; otherwise it falls
        // through to the unknown-option error. A repeated option keeps the last value.
        if ((arg == "--feedback" || arg == "--explanation" || arg == "--answer") && i + 1 < argc) {
            const std::string value = argv[++i];
            (arg == "--feedback" ? options.feedback
                                 : arg == "--explanation" ? options.explanation : options.answer) =
                value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "unknown option or option without its value: %s\n",
                         arg.c_str());
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            positional.push_back(arg);
        }
    }
    char* end = nullptr;
    // Parsed only when there are exactly three positional arguments; otherwise end stays null and
    // typeOk is false. Trailing text such as "12x" leaves end on 'x' and is rejected.
    const long type = positional.size() == 3 ? std::strtol(positional[0].c_str(), &end, 10) : 0;
    const bool typeOk = end && *end == '\0' && type >= 1 && type <= kProblemTypeCount;
    const unsigned long seed =
        positional.size() == 3 ? std::strtoul(positional[1].c_str(), &end, 10) : 0;
    // The seed has to fit the 32-bit value it is cast to below.
    const bool seedOk = end && *end == '\0' && seed <= 0xFFFFFFFFul;
    const bool answerOk = options.answer.size() == 1 && options.answer[0] >= 'A' &&
                          options.answer[0] <= 'E';
    if (!typeOk || !seedOk || !answerOk) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Safe to index, because typeOk already requires three positional arguments.
    options.problem = positional[2];

    PrepareHeadlessRun();
    QApplication app(argc, argv);
    platform::useProgramStyle();
    // Keeps Qt from quitting when dialogs are hidden or closed.
    QApplication::setQuitOnLastWindowClosed(false);
    gScreenCols = 40;

    RenderingStudent student(options);
    // Installed before the generator runs, so all of its waits and dialogs reach the student.
    platform::setInteraction(&student);
    // Seeding before the generator runs gives the same problem that dump-problems prints for this
    // seed.
    platform::randomSource().seed(static_cast<std::uint32_t>(seed));
    gProblemType = static_cast<int>(type);
    gTestMode = 0;
    ShowProblemWindow();
    ProblemWindow()->move(0, 0);
    // The run is driven from inside this call, through the student's callbacks.
    CallGenerator();
    std::fflush(nullptr);
    LeaveHeadlessRun(0);
}
