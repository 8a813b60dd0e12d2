// Times the record list window at school scale against a plain read and sort of the same
// record file. See --help.

#include "Headless.h"
#include "ToolArguments.h"
#include "recordfiles/RecordFile.h"
#include "records/RecordList.h"
#include "records/RecordListWindow.h"
#include "records/RecordsWindow.h"
#include "records/StudentRoster.h"
#include "session/SessionState.h"
#include "shell/ProblemTypes.h"
#include "shell/ProgressRecord.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Printed for --help and handed to RefuseArguments with a bad argument. Its ranges and exit
// statuses are kept by ParseCount's limits in main and by the checks in Measure, so change them
// together.
constexpr const char* kHelp = R"(usage: bench-record-list [--records N]... [--runs R]

Writes a record file of N progress records (students 1-30 of a 30-student roster, dates over
five years, practice sessions of every problem type and tests, 0-30 problems each) into a
temporary data folder and times, for each N (default: 10000 and 100000):

  window   from the click on "Display Records for All Students" in the records window to the
           record list window showing its rows (its list painted), driven through the real
           windows offscreen: read, name look-up, keys, sort, rows and window
  plain    a plain C++ read of the same RECORDS.DAT (one std::ifstream read, one std::string
           per record) plus std::sort of those records
  sort     the record list's sort of the Name keys alone, beside std::sort of the same keys

Each run times the window, then plain, then the sorts. The first run loads fonts and fills
caches: its window time is shown apart ("first"). The figures are the medians of the R runs
after it (default 5), with the best of those runs beside them, since other programs on the
machine can only add time. Goals in a release build: window within 3 times plain at 10,000
records, and under 2 seconds at 100,000.

Options:
  --records N   a record count to time (1 to 1000000); may be given more than once
  --runs R      runs per figure (1 to 100)
  --help        this text

Exit status: 0 when every list was shown with all its rows; 1 when one was not; 2 for bad
arguments.
)";

using Clock = std::chrono::steady_clock;

// Converts a steady_clock span to fractional milliseconds, so a sort that takes under a
// millisecond still shows as, say, 0.37 rather than 0.
double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes the vector by value, so sorting leaves the caller's list in run order. An odd count gives
// the middle value. An even count gives the mean of the two middle values: {4, 9, 2, 7} sorts to
// {2, 4, 7, 9} and gives (4 + 7) / 2 = 5.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Succeeds only when strtol uses the whole non-empty text and the value lies in [low, high]. So
// "12x", "" and, for --records, "0" all fail. value is written even when the call fails.
bool ParseCount(const char* text, long low, long high, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && value >= low && value <= high;
}

// Truncates any earlier file, so each Measure call replaces the previous count's record file
// rather than adding to it.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The roster's students, 1 to 30.
constexpr int kStudents = 30;
// Measure builds the same names, so the names it looks up match the roster that main writes.
std::string StudentNameOf(int number) { return "Student " + std::to_string(number); }

// A school's records: 30 students, five years of practice sessions and tests in file order.
std::string MakeRecords(long count, std::mt19937& engine)
{
    std::string file;
    file.reserve(static_cast<size_t>(count) * kProgressRecordLength);
    // Yields a value from 0 to size - 1.
    const auto draw = [&engine](unsigned size) { return static_cast<int>(engine() % size); };
    for (long i = 0; i < count; ++i) {
        // About one record in six is a test.
        const bool test = draw(6) == 0;
        const int attempted = draw(31);
        // correct never exceeds attempted, because draw(attempted + 1) yields 0 to attempted. A
        // session with no problems has 0 correct.
        const int correct = attempted == 0 ? 0 : draw(static_cast<unsigned>(attempted + 1));
        char record[40];
        // The fields are the fixed 1, student 1-30, month 1-12, day 1-28, a two-digit year 20-24,
        // the record kind, the problem type (0 for a test), attempted, correct, and a last value
        // from 1 to 45. The student number lands at offsets 4-5.
        std::snprintf(record, sizeof record, "P4%02d%02d%02d%02d%02d%s%02d%03d%03d%03d", 1,
                      1 + draw(kStudents), 1 + draw(12), 1 + draw(28), (20 + draw(5)) % 100,
                      test ? kTestRecordKind : kPracticeRecordKind,
                      test ? 0 : 1 + draw(kProblemTypeCount), attempted, correct, 1 + draw(45));
        // Only the first kProgressRecordLength bytes of the formatted text are kept, so the
        // records are fixed-length with nothing between them.
        file.append(record, kProgressRecordLength);
    }
    return file;
}

// The yardstick: read the file as any C++ program would and sort its records.
double PlainReadAndSort(const std::string& path, size_t& records)
{
    // The clock starts before the file is opened, so the opening counts in the yardstick.
    const auto start = Clock::now();
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file into one string. The extra parentheses keep the declaration from being
    // parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> list;
    list.reserve(bytes.size() / kProgressRecordLength);
    // A trailing partial record is dropped, so records counts whole records only. Measure checks
    // that count against the number written.
    for (size_t at = 0; at + kProgressRecordLength <= bytes.size(); at += kProgressRecordLength)
        list.push_back(bytes.substr(at, kProgressRecordLength));
    // Sorts whole records as byte strings.
    std::sort(list.begin(), list.end());
    const double took = Milliseconds(Clock::now() - start);
    records = list.size();
    return took;
}

// Clicks "Display Records for All Students" and waits for the record list window to paint its
// list; then closes it. Returns the time from the click to the end of that paint.
class ListShownWatch : public QObject {
public:
    // Resets the state of the previous call, so one watch serves every run. If the list never
    // painted with rows, it returns -1 and rowsShown stays -1.
    double clickToShown(frmRecords& window, int& rowsShown)
    {
        shownAt_.reset();
        rows_ = -1;
        // The filter is installed on the application because the list window and its view only
        // come into being inside the click.
        qApp->installEventFilter(this);
        const auto start = Clock::now();
        window.cmdAll[1]->click(); // returns when the modal list window is closed
        qApp->removeEventFilter(this);
        rowsShown = rows_;
        // shownAt_ is stamped by the deferred callback after the paint finished, not when the
        // filter first saw the paint event.
        return shownAt_ ? Milliseconds(*shownAt_ - start) : -1;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // closing_ skips repaints that arrive before the queued stop runs. shownAt_ skips any
        // paints after it.
        if (event->type() != QEvent::Paint || shownAt_ || closing_)
            return false;
        // Only a paint of a QListView's viewport inside a frmDisplay window counts. A paint while
        // the model still has no rows is passed over, so the time covers the filled list.
        auto* list = qobject_cast<QListView*>(watched->parent());
        auto* display = list ? qobject_cast<frmDisplay*>(list->window()) : nullptr;
        if (!display || watched != list->viewport() || list->model()->rowCount() == 0)
            return false;
        // The paint runs after this filter; the stop comes at the next pass of the event loop.
        closing_ = true;
        // With display as the context object, the callback is dropped if that window is destroyed
        // first. reject() closes the modal window, which lets click() return.
        QTimer::singleShot(0, display, [this, display, list] {
            shownAt_ = Clock::now();
            rows_ = list->model()->rowCount();
            closing_ = false;
            display->reject();
        });
        return false;
    }

private:
    // Empty until a qualifying paint has finished in this call.
    std::optional<Clock::time_point> shownAt_;
    bool closing_ = false;
    // Row count of the shown list, or -1 when none was shown.
    int rows_ = -1;
};

// The medians and the best times come from runs 1 to R. firstWindow comes from run 0 alone.
// allShown covers every run, run 0 included.
struct Figures {
    double window = 0, plain = 0, sort = 0, stdSort = 0; // medians
    double bestWindow = 0, bestPlain = 0, firstWindow = 0;
    bool allShown = true;
};

Figures Measure(long count, int runs, frmRecords& window)
{
    // Seeding with the count makes the file for a given count the same on every invocation.
    std::mt19937 engine(static_cast<unsigned>(count));
    WriteBytes(RecordsFilePath(), MakeRecords(count, engine));

    // The Name keys in file order, for the sort alone.
    std::vector<std::string> lines(1), keys(1);
    for (const std::string& record :
         records::ReadFixedRecords(RecordsFilePath(), kProgressRecordLength).records) {
        // Reads the student number that MakeRecords wrote at offsets 4-5: a record beginning
        // "P40107" gives student 7.
        const int student = std::atoi(record.substr(4, 2).c_str());
        lines.push_back(RecordListLine(record, StudentNameOf(student)));
        keys.push_back(RecordSortKey(lines.back(), 1));
    }

    Figures f;
    std::vector<double> windowTimes, plainTimes, sortTimes, stdSortTimes;
    ListShownWatch watch;
    // Makes R + 1 passes. Pass 0 warms up and is kept only as firstWindow.
    for (int run = 0; run <= runs; ++run) {
        int rows = 0;
        const double shown = watch.clickToShown(window, rows);
        size_t read = 0;
        const double plain = PlainReadAndSort(RecordsFilePath(), read);

        // Each run sorts fresh copies, because both sorts work in place and already sorted keys
        // would time differently.
        auto sortKeys = keys, sortLines = lines;
        auto start = Clock::now();
        SortRecordList(sortKeys, sortLines, 1, static_cast<int>(count));
        const double sort = Milliseconds(Clock::now() - start);
        auto stdKeys = keys;
        start = Clock::now();
        std::sort(stdKeys.begin() + 1, stdKeys.end());
        const double stdSort = Milliseconds(Clock::now() - start);

        // Checked on every run, warm-up included. The window must show count rows, the plain read
        // must find count records, and SortRecordList must order the keys exactly as std::sort
        // does.
        if (rows != count || static_cast<long>(read) != count || sortKeys != stdKeys)
            f.allShown = false;
        if (run == 0) {
            f.firstWindow = shown; // fonts are loaded and caches filled here
            continue;
        }
        windowTimes.push_back(shown);
        plainTimes.push_back(plain);
        sortTimes.push_back(sort);
        stdSortTimes.push_back(stdSort);
    }
    f.window = Median(windowTimes);
    f.plain = Median(plainTimes);
    f.sort = Median(sortTimes);
    f.stdSort = Median(stdSortTimes);
    // windowTimes holds R entries, and R is at least 1, so min_element never returns the end
    // iterator here.
    f.bestWindow = *std::min_element(windowTimes.begin(), windowTimes.end());
    f.bestPlain = *std::min_element(plainTimes.begin(), plainTimes.end());
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<long> counts;
    long runs = 5;
    // Arguments are read left to right. Each --records adds a count, and a later --runs replaces
    // an earlier one.
    for (int i = 1; i < argc; ++i) {
        long value = 0;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        // A missing or out-of-range value falls to the refusal below, under the option's own name.
        if (std::strcmp(argv[i], "--records") == 0 && i + 1 < argc &&
            ParseCount(argv[i + 1], 1, 1000000, value)) {
            counts.push_back(value);
            ++i;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc &&
                   ParseCount(argv[i + 1], 1, 100, value)) {
            runs = value;
            ++i;
        } else {
            const std::string arg = argv[i];
            // Text starting with "-" and longer than one character is reported as an unknown
            // option, anything else as a bad argument. So "--runs 0" reports "unknown option:
            // --runs", and a lone "-" is a bad argument.
            RefuseArguments(kHelp, (arg.size() > 1 && arg[0] == '-' ? "unknown option: "
                                                                      : "bad argument: ") +
                                       arg);
        }
    }
    if (counts.empty())
        counts = {10000, 100000};

    PrepareHeadlessRun();
    QApplication app(argc, argv);
    const RunFolder folder(TemporaryFolder() + "/bench-record-list-XXXXXX");
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench-record-list: no temporary folder\n");
        return 1;
    }
    // The data path ends with a slash and is set before the roster and any record file are
    // written.
    gDataPath = folder.path() + "/";
    std::string roster;
    for (int number = 1; number <= kStudents; ++number)
        roster += MakeStudentRecord(StudentNameOf(number), static_cast<std::int16_t>(number));
    WriteBytes(StudentsFilePath(), roster);

    // One records window serves every count, while Measure rewrites the record file under it.
    frmRecords window;
    window.Form_Load();
    window.show();
    // Lets the show and its pending events run before the first timed click.
    QApplication::processEvents();

    bool allShown = true;
    // The two header lines use the same column widths as the data row format below.
    std::printf("%8s | %9s %9s %6s | %9s %9s %6s | %9s | %8s %9s %6s\n", "", "window", "plain",
                "", "best", "best", "", "first", "sort", "std::sort", "");
    std::printf("%8s | %9s %9s %6s | %9s %9s %6s | %9s | %8s %9s %6s\n", "records", "ms", "ms",
                "ratio", "window ms", "plain ms", "ratio", "window ms", "ms", "ms", "ratio");
    for (long count : counts) {
        const Figures f = Measure(count, static_cast<int>(runs), window);
        // A single count that fails its checks makes the exit status 1.
        allShown = allShown && f.allShown;
        // The three ratios divide window by plain, best window by best plain, and SortRecordList
        // by std::sort.
        std::printf("%8ld | %9.1f %9.2f %6.2f | %9.1f %9.2f %6.2f | %9.1f | %8.2f %9.2f %6.2f%s\n",
                    count, f.window, f.plain, f.window / f.plain, f.bestWindow, f.bestPlain,
                    f.bestWindow / f.bestPlain, f.firstWindow, f.sort, f.stdSort,
                    f.sort / f.stdSort, f.allShown ? "" : "  (a list was not shown in full)");
        // Flushes after each count, so rows appear as they finish even when output goes to a pipe.
        std::fflush(stdout);
    }
    return allShown ? 0 : 1;
}
