// Measures the processor time the program uses while it waits for the student: opens the
// problem window with a problem and its answer boxes, starts the answer wait that every
// generator uses, and reads the process's CPU time one second into the wait (after the window
// has painted) and ten seconds later; then the wait ends.
//   idle-cpu [seconds]
// Prints the CPU time used and its share of the interval; exits 1 above 1 per cent.

#include "ToolArguments.h"

#include "display/AnswerBoxes.h"
#include "display/LessonPanel.h"
#include "display/ProblemWindowRoutines.h"
#include "platform/Interaction.h"
#include "platform/ProgramLook.h"
#include "session/SessionState.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* kUsage = R"(usage: idle-cpu [SECONDS]

Opens the problem window with a problem and its answer boxes, starts the answer wait of
every generator, and measures the processor time the program uses over SECONDS seconds
(10 unless given, 1 to 3600) from one second into the wait. Prints the time and its share
of the interval; exit status 1 above 1 per cent, 2 for bad arguments.
)";

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args = PlainArguments(argc, argv, kUsage);
    long seconds = 10;
    if (args.size() > 1 || (args.size() == 1 && !WholeNumberArgument(args[0], 1, 3600, seconds)))
        RefuseArguments(kUsage, "SECONDS must be a whole number from 1 to 3600");

    QApplication app(argc, argv);
    platform::useProgramStyle();
    QApplication::setQuitOnLastWindowClosed(false);

    gScreenCols = 40;
    ShowProblemWindow();
    ClearProblemWindow();
    PrintProblemHeading(0, 3, 0);
    LocateCursor(4, 1);
    PrintMarkupWrap38("Which ordered pair is the solution of the system of equations below?");
    gChoiceCount = 5;
    picAnswerSetParameters(2, 12, 1, 21, 0, 19.7, 45, 18);
    picAnswerShowBoxes();
    for (std::int16_t n = 1; n <= 5; ++n) {
        picAnswerLocate(n, 7, 55);
        picAnswerPrint(n, "(3, 2)");
    }

    double cpuStart = 0;
    double cpuEnd = 0;
    QElapsedTimer wall;
    qint64 wallMs = 0;
    QTimer::singleShot(1000, Qt::PreciseTimer, [&] {
        cpuStart = ProcessCpuSeconds();
        wall.start();
    });
    QTimer::singleShot(1000 + seconds * 1000, Qt::PreciseTimer, [&] {
        cpuEnd = ProcessCpuSeconds();
        wallMs = wall.elapsed();
        gResponse = "A"; // as a click on box A would
    });

    // The answer wait of every generator.
    gAnswerMode = -1;
    gResponse = "0";
    platform::interaction().waitUntil([] { return gResponse != "0"; });

    const double used = cpuEnd - cpuStart;
    const double share = wallMs > 0 ? 100.0 * used / (static_cast<double>(wallMs) / 1000.0) : 0;
    std::printf("idle wait of %.1f s: %.1f ms of CPU time (%.3f %%)\n",
                static_cast<double>(wallMs) / 1000.0, used * 1000.0, share);
    CloseProblemWindow();
    // As the program itself ends: at once.
    std::fflush(nullptr);
    std::_Exit(share > 1.0 ? 1 : 0);
}
