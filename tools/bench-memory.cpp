// Measures the program's peak memory with a window shown against that of a minimal Qt Widgets
// program showing one line of text, each in its own process on the current display. See --help.

#include "Headless.h"
#include "ToolArguments.h"

#include "platform/Environment.h"
#include "platform/Interaction.h"
#include "platform/ProgramLook.h"
#include "platform/RandomSource.h"
#include "platform/WrapButton.h"
#include "session/SessionState.h"
#include "shell/MainMenu.h"
#include "shell/PracticeMenu.h"
#include "shell/ProblemTypes.h"
#include "shell/ProblemWindow.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const std::string kTypes = "1-" + std::to_string(kProblemTypeCount);

const std::string kUsage = R"(usage: bench-memory TARGET

Measures the peak memory (the resident set's high-water mark, VmHWM) of two processes, each
run on the current display one after the other:
  - the program showing TARGET:
      )" + kTypes +
R"(   a problem of that type at its answer wait, reached as a student reaches it:
             the main menu shows (the login's windows closed at once, in an empty
             program folder of the run's own), "Practice Mode" opens the practice
             menu, the type is ticked and "Do Problem" starts the session (random seed 1);
      menu   the main menu alone;
  - minimal-window (built beside this tool): a minimal Qt Widgets program, linked with Qt
    alone, showing one window with one line of text.
Each process shows its windows, lets them paint and reports its peak three seconds later.
Prints each peak and, on the last line, both and their ratio:
  peaks: program 38.2 MiB, minimal window 25.9 MiB, ratio 1.47
Exit status 0 when both were measured, 1 when a process failed, 2 for bad arguments.

  --child TARGET   runs the program's process alone and prints its peak ("peak N kB")
)";

constexpr int kSettleMs = 1000; // for a window to show and paint
constexpr int kMeasureMs = 2000; // then the peak is read

long PeakKilobytes()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            peak = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return peak;
}

[[noreturn]] void ReportPeakAndEnd()
{
    std::printf("peak %ld kB\n", PeakKilobytes());
    std::fflush(nullptr);
    LeaveHeadlessRun(0);
}

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "bench-memory: %s\n", why.c_str());
    std::fflush(nullptr);
    LeaveHeadlessRun(1);
}

// The student of the run: closes each window of the login at once (the logo, the first run's
// welcome and roster, the login itself: "Skip Login") and meets no question. Waits are the
// program's own.
class SkipLogin final : public platform::Interaction {
public:
    explicit SkipLogin(platform::Interaction& real) : real_(real) {}

    void message(const QString& text, const QString&, platform::MessageIcon) override
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    platform::Confirmation confirm(const QString& text, const QString&) override
    {
        Fail("unexpected question: " + text.toStdString());
    }
    bool okCancel(const QString& text, const QString&) override
    {
        Fail("unexpected question: " + text.toStdString());
    }
    std::optional<QString> input(const QString& prompt, const QString&, const QString&) override
    {
        Fail("unexpected input box: " + prompt.toStdString());
    }
    int runModal(QDialog&) override { return QDialog::Rejected; }
    void waitUntil(const std::function<bool()>& done) override { real_.waitUntil(done); }

private:
    platform::Interaction& real_;
};

int RunProgram(int argc, char* argv[], int type)
{
    QApplication app(argc, argv);
    platform::useProgramStyle();
    platform::installFreshWindowGuard();
    QApplication::setQuitOnLastWindowClosed(false);
    SkipLogin student(platform::interaction());
    platform::setInteraction(&student);
    // The records of the login live in the program's folder: an empty one of the run's own.
    const RunFolder folder(TemporaryFolder() + "/bench-memory-XXXXXX");
    if (!folder.isValid())
        Fail("no temporary folder");
    platform::setProgramFolder(QFile::decodeName(folder.path().c_str()));

    frmMainMenu mainMenu;
    SetMainMenuWindow(&mainMenu);
    mainMenu.Form_Load();
    ShowMainMenu();
    if (type == 0) {
        QTimer::singleShot(kSettleMs + kMeasureMs, [] { ReportPeakAndEnd(); });
        return app.exec();
    }
    QTimer::singleShot(kSettleMs, [&mainMenu] { mainMenu.cmdPractice->click(); });
    QTimer::singleShot(2 * kSettleMs, [type] {
        frmPracticeMenu* menu = PracticeMenuWindow();
        if (!menu)
            Fail("the practice menu did not open");
        menu->chkProblem[static_cast<size_t>(type)]->click();
        platform::randomSource().seed(1);
        // The session runs inside the click, in the answer wait; the peak is read there.
        QTimer::singleShot(kSettleMs + kMeasureMs, [] {
            if (!ProblemWindow())
                Fail("no problem window");
            ReportPeakAndEnd();
        });
        menu->cmdDoProblem->click();
        Fail("the session ended before its answer wait");
    });
    return app.exec();
}

// Runs the program (a path) with the arguments and returns the peak it reports, in kB; -1 when
// it fails. A signal that ends this tool ends the process first and waits for it, so that its
// folder goes too.
long MeasureProcess(std::vector<std::string> command)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> args;
    for (std::string& arg : command)
        args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    int spawned = 0;
    run_folders::TakeEndingSignals();
    {
        const run_folders::SignalsHeld held;
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setsigmask(&attributes, &held.before());
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        spawned = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
        posix_spawnattr_destroy(&attributes);
        if (spawned == 0)
            run_folders::EndsWithRun(pid);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[256];
        ssize_t got = 0;
        while ((got = read(out[0], buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    if (spawned != 0) {
        std::fprintf(stderr, "bench-memory: cannot start %s\n", command[0].c_str());
        return -1;
    }
    siginfo_t ended {};
    while (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) != 0 &&
           errno == EINTR) {
    }
    run_folders::EndsWithRun(0);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    long peak = -1;
    if (std::sscanf(text.c_str(), "peak %ld kB", &peak) != 1)
        return -1;
    return peak;
}

// This tool's own path, and the folder it lies in.
std::string ToolPath()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        Fail("cannot find the tool's own path");
    return std::string(path, static_cast<size_t>(length));
}

// "menu" is 0; a type is 1 to kProblemTypeCount; anything else -1.
int TargetNumber(const std::string& target)
{
    if (target == "menu")
        return 0;
    long type = 0;
    return WholeNumberArgument(target, 1, kProblemTypeCount, type) ? static_cast<int>(type) : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> args;
    bool child = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage.c_str(), stdout);
            return 0;
        }
        if (arg == "--child")
            child = true;
        else if (arg.size() > 1 && arg[0] == '-')
            RefuseArguments(kUsage.c_str(), "unknown option: " + arg);
        else
            args.push_back(arg);
    }
    if (args.size() != 1 || TargetNumber(args[0]) < 0)
        RefuseArguments(kUsage.c_str(), "TARGET must be a problem type " + kTypes + " or menu");

    if (child) {
        // Qt's own options are not ours: the application sees the program's name alone.
        int qtArgc = 1;
        gScreenCols = 40;
        return RunProgram(qtArgc, argv, TargetNumber(args[0]));
    }

    PrepareRuntimeFolder();
    const std::string self = ToolPath();
    const long program = MeasureProcess({self, "--child", args[0]});
    if (program < 0)
        Fail("the program's process failed (see above)");
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    const long minimal = MeasureProcess({folder + "minimal-window"});
    if (minimal < 0)
        Fail("the minimal window's process failed (see above)");
    const double programMiB = static_cast<double>(program) / 1024.0;
    const double minimalMiB = static_cast<double>(minimal) / 1024.0;
    const std::string shown = args[0] == "menu" ? "the main menu" : "problem type " + args[0];
    std::printf("program showing %s: peak %.1f MiB\n", shown.c_str(), programMiB);
    std::printf("minimal window: peak %.1f MiB\n", minimalMiB);
    std::printf("peaks: program %.1f MiB, minimal window %.1f MiB, ratio %.2f\n", programMiB,
                minimalMiB, programMiB / minimalMiB);
    return 0;
}
