#include "RecordsFixture.h"
#include "SharedFolder.h"

#include "recordfiles/ProgressRecordFile.h"
#include "records/NetworkLists.h"
#include "support/DeviceNode.h"
#include "support/Watchdog.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <set>
#include <utility>
#include <fcntl.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace records_test;
using records::RewriteStep;

namespace {

class RecordFileTest : public RecordsTest {
protected:
    std::string dat() const { return path("RECORDS.DAT"); }
    std::string tmp() const { return path("RECORDS.TMP"); }

    // A file of that many bytes that takes no room: a hole of zeros.
    void writeSparse(const std::string& name, std::uint64_t size) const
    {
        ::unlink(path(name).c_str());
        int fd = ::open(path(name).c_str(), O_WRONLY | O_CREAT, 0666);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0) << std::strerror(errno);
        ::close(fd);
    }

    std::uint64_t sizeOf(const std::string& name) const
    {
        struct stat info {};
        return ::stat(path(name).c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size)
                                                      : 0;
    }

    static std::vector<std::string> dropFirst(std::vector<std::string> records)
    {
        if (!records.empty())
            records.erase(records.begin());
        return records;
    }
};

// Holds a write lock on a file the way another program would.
struct OtherProgramsLock {
    int fd;
    explicit OtherProgramsLock(const std::string& path)
        : fd(::open(path.c_str(), O_RDWR | O_CREAT, 0666))
    {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0) << std::strerror(errno);
    }
    ~OtherProgramsLock() { ::close(fd); }
};

const std::string kOld = std::string(25, 'a') + std::string(25, 'b') + std::string(25, 'c');

} // namespace

TEST_F(RecordFileTest, MissingFileReadsAsEmptyAndIsNotCreated)
{
    records::ReadResult read = records::ReadFixedRecords(dat(), 25);
    EXPECT_TRUE(read.status.ok);
    EXPECT_TRUE(read.records.empty());
    EXPECT_FALSE(read.partialTail);
    EXPECT_FALSE(exists("RECORDS.DAT"));
}

TEST_F(RecordFileTest, ReadsWholeRecordsOnlyWhateverTheBytes)
{
    std::string garbage = std::string("\0\xff\x01 9z", 6) + std::string(19, '\x80');
    writeFile("RECORDS.DAT", garbage + std::string(25, 'x') + "partial");
    records::ReadResult read = records::ReadFixedRecords(dat(), 25);
    ASSERT_TRUE(read.status.ok);
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0], garbage);
    EXPECT_EQ(read.records[1], std::string(25, 'x'));
    EXPECT_TRUE(read.partialTail);
}

TEST_F(RecordFileTest, UnreadableFileIsAFailureWithItsReason)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dat())));
    records::ReadResult read = records::ReadFixedRecords(dat(), 25);
    EXPECT_FALSE(read.status.ok);
    EXPECT_EQ(read.status.error, EISDIR);
    QString text = records::DescribeFailure(read.status, "The records could not be read.");
    EXPECT_TRUE(text.startsWith("The records could not be read.\n\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(dat()))) << text.toStdString();
    EXPECT_TRUE(text.contains("Is a directory")) << text.toStdString();
}

TEST_F(RecordFileTest, FailureTextsNameTheFileAndTheReason)
{
    records::FileResult denied{false, false, EACCES, "/data/STUDENTS.DAT"};
    denied.obstacle = records::FileResult::Obstacle::FolderNotWritable;
    QString text = records::DescribeFailure(denied, "The student could not be added.");
    EXPECT_EQ(text, "The student could not be added.\n\n/data/STUDENTS.DAT:\nPermission denied.\n\n"
                    "Check that the folder /data may be written to.");
    records::FileResult readOnly{false, false, EROFS, "/data/RECORDS.DAT"};
    readOnly.obstacle = records::FileResult::Obstacle::ReadOnlySystem;
    EXPECT_EQ(records::DescribeFailure(readOnly, "x"),
              "x\n\n/data/RECORDS.DAT:\nRead-only file system.\n\nThe file system that holds "
              "the file may only be read.");
    records::FileResult busy{false, true, EAGAIN, "/data/RECORDS.DAT"};
    EXPECT_EQ(records::DescribeFailure(busy, "x"),
              "x\n\nThe file /data/RECORDS.DAT is in use on another computer. Please try again "
              "in a moment.");
    // A folder named in Latin-1 on an old file server shows as its bytes read as Windows-1252.
    for (const char* folder : {"/data/Sch\xFCler", "/data/Sch\xC3\xBCler"}) {
        records::FileResult named{false, false, EIO, std::string(folder) + "/RECORDS.DAT"};
        EXPECT_TRUE(records::DescribeFailure(named, "x")
                        .startsWith(QString::fromUtf8("x\n\n/data/Schüler/RECORDS.DAT:\n")))
            << records::DescribeFailure(named, "x").toStdString();
    }
}

TEST_F(RecordFileTest, AppendCreatesTheFileAndWritesAfterTheLastWholeRecord)
{
    const std::string one(25, '1'), two(25, '2'), three(25, '3');
    ASSERT_TRUE(records::AppendFixedRecord(dat(), one, 25).ok);
    ASSERT_TRUE(records::AppendFixedRecord(dat(), two, 25).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), one + two);

    // A file of 30 bytes: the new record takes bytes 25-49 over the partial one.
    writeFile("RECORDS.DAT", one + "12345");
    ASSERT_TRUE(records::AppendFixedRecord(dat(), three, 25).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), one + three);
}

TEST_F(RecordFileTest, WithoutLocksAnAppendNeverWritesOverAnotherComputersRecord)
{
    records::SimulateFoldersWithoutLocks(true);
    writeFile("RECORDS.DAT", kOld);
    const std::string theirs(25, 'o'), ours(25, 'n');
    // Another computer appends after we have learnt where the file ended.
    bool played = false;
    records::SetAppendHook([&] {
        if (std::exchange(played, true))
            return;
        int fd = ::open(dat().c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, theirs.data(), theirs.size()), 25);
        ::close(fd);
    });
    ASSERT_TRUE(records::AppendFixedRecord(dat(), ours, 25).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld + theirs + ours);

    // A file ending in part of a record (a write cut short, or one still under way) is not
    // appended to: the record would stand off its place, and every record after it.
    writeFile("RECORDS.DAT", kOld + "P499");
    records::FileResult ragged = records::AppendFixedRecord(dat(), ours, 25);
    EXPECT_FALSE(ragged.ok);
    EXPECT_TRUE(ragged.partialEnd);
    EXPECT_TRUE(ragged.mayRetry);
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld + "P499");
    EXPECT_TRUE(records::DescribeFailure(ragged, "x").contains("ends in part of a record"));
}

TEST_F(RecordFileTest, WithoutLocksSeveralProcessesAppendingAtOnceLoseNoRecord)
{
    records::SimulateFoldersWithoutLocks(true);
    constexpr int kProcesses = 4;
    constexpr int kEach = 100;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            char go;
            ::close(start[1]);
            if (::read(start[0], &go, 1) != 1)
                ::_exit(100);
            int failures = 0;
            for (int n = 0; n < kEach; ++n) {
                char record[32];
                std::snprintf(record, sizeof record, "%d-%03d%020d", p, n, 0);
                // Another process's write under way can show as a partial end: try again, as
                // the progress record does.
                int tries = 0;
                records::FileResult result;
                while (!(result = records::AppendFixedRecord(dat(), std::string(record, 25), 25))
                            .ok &&
                       result.partialEnd && ++tries < 1000)
                    ::usleep(1000);
                failures += !result.ok;
            }
            ::_exit(failures);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ASSERT_EQ(::write(start[1], "go!!", kProcesses), kProcesses); // all start together
    ::close(start[1]);
    for (pid_t pid : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    records::ReadResult read = records::ReadFixedRecords(dat(), 25);
    ASSERT_TRUE(read.status.ok);
    EXPECT_FALSE(read.partialTail);
    std::set<std::string> distinct(read.records.begin(), read.records.end());
    EXPECT_EQ(read.records.size(), static_cast<size_t>(kProcesses * kEach));
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kProcesses * kEach));
}

TEST_F(RecordFileTest, AMadeRecordIsChosenFromTheRecordsUnderTheAppendsLock)
{
    writeFile("RECORDS.DAT", kOld + "tail");
    std::vector<std::string> seen;
    records::FileResult made = records::AppendMadeRecord(
        dat(), 25, [&](const std::vector<std::string>& records) -> std::optional<std::string> {
            seen = records;
            return std::string(25, static_cast<char>('a' + records.size()));
        });
    ASSERT_TRUE(made.ok);
    EXPECT_EQ(seen.size(), 3u) << "whole records only";
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld + std::string(25, 'd'));

    // Nothing made, nothing written; a record of the wrong length is refused.
    EXPECT_TRUE(records::AppendMadeRecord(dat(), 25, [](const auto&) { return std::nullopt; }).ok);
    records::FileResult wrong = records::AppendMadeRecord(
        dat(), 25, [](const auto&) { return std::optional<std::string>("short"); });
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld + std::string(25, 'd'));

    // Another program's lock keeps the choice waiting.
    OtherProgramsLock lock(dat());
    bool asked = false;
    records::FileResult busy = records::AppendMadeRecord(dat(), 25, [&](const auto&) {
        asked = true;
        return std::optional<std::string>(std::string(25, 'x'));
    });
    EXPECT_TRUE(busy.busy);
    EXPECT_FALSE(asked);
}

TEST_F(RecordFileTest, ARewriteThroughASymbolicLinkChangesTheLinkedFileAndKeepsTheLink)
{
    const std::string elsewhere = path("shared");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(elsewhere)));
    const std::string target = elsewhere + "/records-2026.dat";
    writeFile("shared/records-2026.dat", kOld);
    for (const std::string& link : {target, std::string("shared/records-2026.dat")}) {
        SCOPED_TRACE(link);
        ::unlink(dat().c_str());
        ASSERT_EQ(::symlink(link.c_str(), dat().c_str()), 0) << std::strerror(errno);
        ASSERT_TRUE(records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst).ok);

        struct stat info {};
        ASSERT_EQ(::lstat(dat().c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
        char named[4096] = {};
        ASSERT_GT(::readlink(dat().c_str(), named, sizeof named - 1), 0);
        EXPECT_EQ(std::string(named), link);
        EXPECT_FALSE(exists("RECORDS.TMP"));
        EXPECT_FALSE(exists("shared/RECORDS.TMP"));
    }
    EXPECT_EQ(readFile("shared/records-2026.dat"), kOld.substr(50)) << "both rewrites reached it";
}

// What another user of the shared folder can put under the record file's name in the middle of
// a rewrite: a link to a file of their choosing, or a pipe.
enum class Swap { LinkElsewhere, Pipe };

TEST_F(RecordFileTest, ARewriteReplacesOnlyTheFileItLockedWhateverTheNameLeadsToMeanwhile)
{
    testing_support::Watchdog watchdog("rewrites whose record file's name is changed");
    const std::string real = path("records-real.dat");
    const std::string unrelated = path("unrelated.txt");
    const std::string unrelatedBytes(1000, 'u');
    struct Case {
        RewriteStep step;
        Swap swap;
    };
    for (Case c : {Case{RewriteStep::Locked, Swap::LinkElsewhere},
                   Case{RewriteStep::TempFlushed, Swap::LinkElsewhere},
                   Case{RewriteStep::Locked, Swap::Pipe}, Case{RewriteStep::TempFlushed, Swap::Pipe}}) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.step) << ", "
                                        << (c.swap == Swap::Pipe ? "a pipe" : "a link"));
        writeFile("records-real.dat", kOld);
        writeFile("unrelated.txt", unrelatedBytes);
        ::unlink(dat().c_str());
        ASSERT_EQ(::symlink(real.c_str(), dat().c_str()), 0) << std::strerror(errno);
        struct stat before {};
        ASSERT_EQ(::stat(unrelated.c_str(), &before), 0);

        records::SetRewriteFaultHook([&](RewriteStep step) {
            if (step != c.step)
                return false;
            const std::string swapped = path("swapped");
            if (c.swap == Swap::Pipe)
                EXPECT_EQ(::mkfifo(swapped.c_str(), 0666), 0) << std::strerror(errno);
            else
                EXPECT_EQ(::symlink(unrelated.c_str(), swapped.c_str()), 0);
            EXPECT_EQ(::rename(swapped.c_str(), dat().c_str()), 0) << std::strerror(errno);
            return false;
        });
        const records::FileResult result = records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst);
        records::SetRewriteFaultHook({});

        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.replaced);
        EXPECT_EQ(records::DescribeFailure(result, "x"),
                  QString("x\n\nThe file %1 was replaced by another file while the program was "
                          "changing it, so the program left it as it was. Please try again.")
                      .arg(QString::fromStdString(dat())));
        EXPECT_EQ(readFile("records-real.dat"), kOld) << "nothing written";
        EXPECT_EQ(readFile("unrelated.txt"), unrelatedBytes);
        struct stat after {};
        ASSERT_EQ(::stat(unrelated.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the unrelated file was replaced";
        ASSERT_EQ(::lstat(dat().c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, c.swap == Swap::Pipe ? S_IFIFO : S_IFLNK);
        EXPECT_FALSE(exists("RECORDS.TMP"));
        EXPECT_FALSE(exists("records-real.TMP"));
    }
}

// Another process turns the record file's name, as fast as it can, into a link to the real file,
// a link to an unrelated file, or a pipe, while the program's every rewrite runs again and again.
// Whatever each rewrite concludes, the unrelated file (larger than any record file, so never
// taken for one) stays as it was, and the name never becomes an ordinary file.
TEST_F(RecordFileTest, EveryRewriteLeavesOtherFilesAloneWhileTheNameIsChangedUnderIt)
{
    testing_support::Watchdog watchdog("rewrites racing a process that changes the file's name");
    records::gLockPatience = std::chrono::milliseconds(200);
    const std::string unrelated = path("unrelated.txt");
    writeSparse("unrelated.txt", records::kRecordFileMaxBytes + (1 << 20));
    struct stat before {};
    ASSERT_EQ(::stat(unrelated.c_str(), &before), 0);

    struct Rewrite {
        const char* name;
        std::string file;
        std::string bytes;
        std::function<records::FileResult(int)> run;
    };
    const std::string students = roster({{"Ann Lee", 1}, {"Bo Chan", 2}, {"Cy Diaz", 3}});
    const std::string progress = records_test::progress(1, "121326", "99", 7, 5, 4, 10) +
                                 records_test::progress(2, "121326", "88", 8, 5, 5, 12) +
                                 records_test::progress(1, "121426", "99", 9, 3, 1, 4);
    const Rewrite rewrites[] = {
        {"Edit Student Name", "STUDENTS.DAT", students,
         [](int n) { return FileEditStudent(2, n % 2 ? "Bea Chan" : "Bo Chan"); }},
        {"Delete Student", "STUDENTS.DAT", students,
         [](int) { return FileDeleteStudent(3, 1); }},
        {"Erase All Students", "STUDENTS.DAT", students,
         [](int) { return FileDeleteStudent(0, 2); }},
        {"erase a student's records", "RECORDS.DAT", progress,
         [](int) { return DeleteRecords(2, 1); }},
        {"erase all records", "RECORDS.DAT", progress, [](int) { return DeleteRecords(0, 2); }},
    };
    constexpr int kRuns = 150;
    for (const Rewrite& rewrite : rewrites) {
        SCOPED_TRACE(rewrite.name);
        const std::string name = path(rewrite.file);
        const std::string real = path("real-" + rewrite.file);
        writeFile("real-" + rewrite.file, rewrite.bytes);
        ::unlink(name.c_str());
        ASSERT_EQ(::symlink(real.c_str(), name.c_str()), 0);

        int stop[2];
        ASSERT_EQ(::pipe(stop), 0);
        pid_t changer = ::fork();
        ASSERT_GE(changer, 0);
        if (changer == 0) {
            ::close(stop[1]);
            ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
            const std::string swapped = name + ".swap";
            for (unsigned turn = 0;; ++turn) {
                char any;
                if (::read(stop[0], &any, 1) >= 0)
                    ::_exit(0);
                // What the name shows now must be one of ours: a rewrite that renamed over the
                // name itself made it an ordinary file.
                struct stat shown {};
                if (::lstat(name.c_str(), &shown) == 0 && S_ISREG(shown.st_mode))
                    ::_exit(3);
                ::unlink(swapped.c_str());
                const int made = turn % 3 == 0   ? ::symlink(real.c_str(), swapped.c_str())
                                 : turn % 3 == 1 ? ::symlink(unrelated.c_str(), swapped.c_str())
                                                 : ::mkfifo(swapped.c_str(), 0666);
                if (made != 0 || ::rename(swapped.c_str(), name.c_str()) != 0)
                    ::_exit(4);
            }
        }
        ::close(stop[0]);
        int succeeded = 0;
        for (int n = 0; n < kRuns; ++n)
            succeeded += rewrite.run(n).ok;
        ASSERT_EQ(::write(stop[1], "x", 1), 1);
        ::close(stop[1]);
        int status = -1;
        ASSERT_EQ(::waitpid(changer, &status, 0), changer);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the name became an ordinary file";

        struct stat after {};
        ASSERT_EQ(::stat(unrelated.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the unrelated file was replaced";
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << "the unrelated file changed";
        EXPECT_EQ(sizeOf("real-" + rewrite.file) % 25, 0u);
        std::cout << "[ INFO     ] " << rewrite.name << ": " << succeeded << " of " << kRuns
                  << " rewrites done\n";
    }
}

// The record file's name may lead, through a link of the teacher's, to a file whose name is the
// one a rewrite gives its new file (STUDENTS.DAT -> STUDENTS.TMP), beside it or in another
// folder. The rewrite changes that file like any other and says so; nothing is lost and
// nothing is left behind.
TEST_F(RecordFileTest, ALinkToTheTemporaryFilesNameIsChangedLikeAnyOtherFile)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("other"))));
    struct Case {
        const char* what;
        const char* file;
        const char* tmpName;
        const std::string& before;
        std::function<records::FileResult()> run;
        std::string after;
    };
    const Case cases[] = {
        {"Edit Student Name", "STUDENTS.DAT", "STUDENTS.TMP", kRoster,
         [] { return FileEditStudent(2, "Bea Chan"); },
         roster({{"Ann Lee", 1}, {"Bea Chan", 2}, {"Cy Diaz", 3}})},
        {"Delete a Student", "STUDENTS.DAT", "STUDENTS.TMP", kRoster,
         [] { return FileDeleteStudent(1, 1); }, roster({{"Bo Chan", 2}, {"Cy Diaz", 3}})},
        {"erase a student's records", "RECORDS.DAT", "RECORDS.TMP", kProgress,
         [] { return DeleteRecords(2, 1); }, kProgress.substr(0, 25) + kProgress.substr(50)},
    };
    for (const Case& c : cases) {
        for (const std::string folder : {"", "other/"}) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << c.file << " -> " << folder
                                            << c.tmpName);
            const std::string target = folder + c.tmpName;
            writeFile(target, c.before);
            ASSERT_EQ(::symlink(path(target).c_str(), path(c.file).c_str()), 0);

            const records::FileResult result = c.run();
            EXPECT_TRUE(result.ok) << records::DescribeFailure(result, "").toStdString();
            EXPECT_EQ(readFile(target), c.after);
            char named[4096] = {};
            ASSERT_GT(::readlink(path(c.file).c_str(), named, sizeof named - 1), 0);
            EXPECT_EQ(named, path(target)) << "the link stays";
            std::set<std::string> here = {c.file, "other"}, there;
            (folder.empty() ? here : there).insert(c.tmpName);
            EXPECT_EQ(namesIn(gDataPath), here) << "nothing left behind";
            EXPECT_EQ(namesIn(path("other")), there);
            ::unlink(path(c.file).c_str());
            ::unlink(path(target).c_str());
        }
    }
}

// Two programs change one file at once. The first is held just after its new file has taken
// the record file's name, before it looks at what it took out; meanwhile the second, which
// waited for the lock, makes its whole change on the new file. Each says what happened: both
// say done, and both changes are in the file.
TEST_F(RecordFileTest, TwoRewritesAtOnceEachSayWhatHappened)
{
    testing_support::Watchdog watchdog("two rewrites at once");
    writeFile("RECORDS.DAT", kOld);
    int held[2], resume[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(resume), 0);
    pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        records::SetRewriteFaultHook([&](RewriteStep step) {
            char any = 'h';
            if (step == RewriteStep::NewFileInPlace &&
                (::write(held[1], &any, 1) != 1 || ::read(resume[0], &any, 1) != 1))
                ::_exit(4);
            return false;
        });
        const records::FileResult result =
            records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst);
        ::_exit(result.ok ? 0 : result.replaced ? 1 : 2);
    }
    char any = 0;
    ASSERT_EQ(::read(held[0], &any, 1), 1);
    const auto dropLast = [](std::vector<std::string> records) {
        records.pop_back();
        return records;
    };
    const records::FileResult second =
        records::RewriteFixedRecords(dat(), tmp(), 25, dropLast, std::chrono::seconds(10));
    ASSERT_EQ(::write(resume[1], "r", 1), 1);
    int status = -1;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status));

    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the first said nothing was changed";
    EXPECT_TRUE(second.ok) << records::DescribeFailure(second, "").toStdString();
    EXPECT_EQ(readFile("RECORDS.DAT"), std::string(25, 'b'));
    EXPECT_EQ(namesIn(gDataPath), std::set<std::string>{"RECORDS.DAT"});
}

namespace {

// Where a student can put a link on the way to a record file, in a test's folder `base`: the
// link leads to victimFolder, where the program would read, change or make `file`.
struct Placement {
    const char* where;
    // Makes the folders and links and gives the link the student; returns the data folder (with
    // its slash) and sets refused to the student's link.
    std::function<std::string(const std::string& base, const std::string& file,
                              const std::string& victimFolder, std::string& refused)>
        plant;
};

// The student's link at the file's own name, in a data folder of folderOwner's.
std::string linkAtTheName(const std::string& base, const std::string& file,
                          const std::string& victim, std::string& refused, uid_t folderOwner)
{
    makeFolder(base + "/data");
    EXPECT_EQ(::chown((base + "/data").c_str(), folderOwner, folderOwner), 0);
    refused = base + "/data/" + file;
    makeLink(victim + "/" + file, refused, kStudent);
    return base + "/data/";
}

const Placement kPlacements[] = {
    {"at the file's name",
     [](const std::string& base, const std::string& file, const std::string& victim,
        std::string& refused) {
         return linkAtTheName(base, file, victim, refused, ::geteuid());
     }},
    {"at the file's name, in a data folder the student owns",
     [](const std::string& base, const std::string& file, const std::string& victim,
        std::string& refused) { return linkAtTheName(base, file, victim, refused, kStudent); }},
    // The teacher's own link leads through a folder whose name the student took.
    {"at a folder the teacher's link leads through",
     [](const std::string& base, const std::string& file, const std::string& victim,
        std::string& refused) {
         makeFolder(base + "/data");
         makeLink("store/" + file, base + "/data/" + file, ::geteuid());
         refused = base + "/data/store";
         makeLink(victim, refused, kStudent);
         return base + "/data/";
     }},
    {"in the teacher's chain of links",
     [](const std::string& base, const std::string& file, const std::string& victim,
        std::string& refused) {
         makeFolder(base + "/data");
         refused = base + "/theirs";
         makeLink(refused, base + "/data/" + file, ::geteuid());
         makeLink(victim + "/" + file, refused, kStudent);
         return base + "/data/";
     }},
    {"at a folder of the data folder's own path",
     [](const std::string& base, const std::string&, const std::string& victim,
        std::string& refused) {
         refused = base + "/shared";
         makeLink(victim, refused, kStudent);
         return base + "/shared/";
     }},
};

// The message of a refused link: the file, the link and its owner.
QString refusedLinkMessage(const std::string& file, const std::string& link, uid_t owner)
{
    struct passwd* user = ::getpwuid(owner);
    const QString whose = user ? QString("the user %1 (user number %2)").arg(user->pw_name).arg(owner)
                               : QString("the user number %1").arg(owner);
    const QString rule = "The program follows only links of the user running it or of root, so "
                         "it does not read or change the file. Whoever set up the folder can "
                         "replace the link with one of root's, or of the user who runs the "
                         "program.";
    if (link == file)
        return QString("x\n\nThe file %1 is a link that belongs to %2. %3")
            .arg(QString::fromStdString(file), whose, rule);
    return QString("x\n\nThe way to the file %1 passes through the link %2, which belongs to %3. "
                   "%4")
        .arg(QString::fromStdString(file), QString::fromStdString(link), whose, rule);
}

} // namespace

// A student who may write the shared folder puts a link where the teacher's program will pass:
// at a record file's name, at a folder the teacher's own link leads through, in a chain of the
// teacher's links, or at a folder of the data folder's own path, and also in a folder the
// student owns. The link leads to the teacher's notes, or where a new file would be made. The
// program follows no such link: it reads, changes and makes nothing through it, and names the
// link and its owner. Each link is followed once it is the teacher's own.
TEST_F(RecordFileTest, AnotherUsersLinkOnTheWayToARecordFileIsRefusedAndNamed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make another user's link here";
    const std::string notesBytes = kRoster; // would read as records, if it were read
    const std::string home = gDataPath;
    int number = 0;
    for (const Placement& placement : kPlacements) {
        for (const Operation& operation : everyOperation()) {
            for (const bool notesThere : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << operation.what << ", the student's link " << placement.where
                             << (notesThere ? ", to the notes" : ", to where nothing is"));
                const std::string base = home + "case" + std::to_string(++number);
                makeFolder(base);
                const std::string victim = base + "/notes";
                makeFolder(victim);
                const std::string notes = victim + "/" + operation.file;
                if (notesThere) {
                    gDataPath = victim + "/";
                    writeFile(operation.file, notesBytes);
                }
                std::string refused;
                const std::string data = placement.plant(base, operation.file, victim, refused);
                gDataPath = data;
                if (HasFatalFailure())
                    return;

                const records::FileResult result = operation.run();
                EXPECT_FALSE(result.ok);
                EXPECT_TRUE(result.refusedLink);
                EXPECT_EQ(result.link, refused);
                EXPECT_FALSE(result.mayRetry);
                EXPECT_EQ(records::DescribeFailure(result, "x"),
                          refusedLinkMessage(gDataPath + operation.file, refused, kStudent));
                const std::set<std::string> left =
                    notesThere ? std::set<std::string>{operation.file} : std::set<std::string>{};
                EXPECT_EQ(namesIn(victim), left) << "nothing made there";
                gDataPath = victim + "/";
                if (notesThere) {
                    EXPECT_EQ(readFile(operation.file), notesBytes);
                }

                // The same link, once it is the teacher's, is followed.
                ASSERT_EQ(::lchown(refused.c_str(), ::geteuid(), ::getegid()), 0);
                gDataPath = data;
                const records::FileResult own = operation.run();
                if (notesThere || std::string(operation.what) == "reading the roster") {
                    EXPECT_TRUE(own.ok) << records::DescribeFailure(own, "").toStdString();
                }
                gDataPath = home;
            }
        }
    }
}

// The rule holds for a program run by an ordinary user too: a link of that user or of root is
// followed, another user's is not, even where that other user owns the folder the link stands in.
TEST_F(RecordFileTest, OnlyTheUsersOwnLinksAndRootsAreFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make another user's link here";
    struct Case {
        const char* what;
        uid_t linkOwner;
        uid_t folderOwner;
        bool followed;
    };
    const Case cases[] = {
        {"the user's own link", kStudent, kStudent, true},
        {"root's link", 0, 0, true},
        {"root's link in the user's folder", 0, kStudent, true},
        {"another user's link", kOtherStudent, kStudent, false},
        {"another user's link in that user's folder", kOtherStudent, kOtherStudent, false},
    };
    const std::string home = gDataPath;
    ASSERT_EQ(::chmod(home.c_str(), 0777), 0);
    std::vector<std::string> rosters;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string folder = home + "case" + std::to_string(i);
        makeFolder(folder);
        ASSERT_EQ(::chown(folder.c_str(), cases[i].folderOwner, cases[i].folderOwner), 0);
        gDataPath = folder + "/";
        writeFile("roster.dat", kRoster);
        ASSERT_EQ(::chown(path("roster.dat").c_str(), kStudent, kStudent), 0);
        makeLink(path("roster.dat"), path("STUDENTS.DAT"), cases[i].linkOwner);
        rosters.push_back(gDataPath);
    }
    gDataPath = home;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(kStudent) != 0 || ::setuid(kStudent) != 0)
            ::_exit(255);
        int followed = 0;
        for (size_t i = 0; i < std::size(cases); ++i) {
            gDataPath = rosters[i];
            const records::FileResult result = FileEditStudent(2, "Bea Chan");
            if (result.ok)
                followed |= 1 << i;
            else if (!result.refusedLink) {
                followed |= 1 << 7; // refused for another reason
                std::fprintf(stderr, "%s\n",
                             records::DescribeFailure(result, cases[i].what).toLocal8Bit().data());
            }
        }
        ::_exit(followed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 255) << "the superuser could not become another user";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ((WEXITSTATUS(status) >> i) & 1, cases[i].followed ? 1 : 0);
        gDataPath = rosters[i];
        EXPECT_EQ(readFile("roster.dat"),
                  cases[i].followed ? roster({{"Ann Lee", 1}, {"Bea Chan", 2}, {"Cy Diaz", 3}})
                                    : kRoster);
    }
    EXPECT_EQ(WEXITSTATUS(status) & (1 << 7), 0) << "a refusal for another reason";
}

// A student swaps, as fast as they can, the name of the teacher's own link to the roster with
// their own link to a file only the teacher may read and write. Whatever moment the program
// looks, the link whose owner it checks is the link it follows: it never reads the student's
// choice or writes there, and what it reports done is done in the roster.
TEST_F(RecordFileTest, TheLinkWhoseOwnerIsCheckedIsTheLinkFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make another user's link here";
    testing_support::Watchdog watchdog("the program's operations racing a swap of two links");
    const std::string secret = MakeStudentRecord("Secret Notes", 9);
    writeFile("root-only.dat", secret);
    ASSERT_EQ(::chmod(path("root-only.dat").c_str(), 0600), 0);
    writeFile("roster.dat", kRoster);
    makeLink(path("roster.dat"), path("STUDENTS.DAT"), ::geteuid());
    makeLink(path("root-only.dat"), path("theirs"), kStudent);

    const std::string name = path("STUDENTS.DAT"), theirs = path("theirs");
    const pid_t parent = ::getpid();
    const pid_t swapper = ::fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        // Ends with the test, however the test ends.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(1);
        for (;;)
            ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, theirs.c_str(), RENAME_EXCHANGE);
    }
    struct Stop {
        pid_t child;
        ~Stop()
        {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    } stop{swapper};
    int reads = 0, adds = 0, edits = 0;
    for (int i = 0; i < 3000; ++i) {
        const records::ReadResult read = ReadStudentRecords();
        if (read.status.ok) {
            ++reads;
            for (const std::string& record : read.records)
                ASSERT_NE(record, secret) << "read the student's choice";
        }
        if (i % 40 == 0) { // at most 75 adds: the roster holds 99 students
            const AddResult add = FileAddStudent("Eve Ray");
            ASSERT_FALSE(add.rosterFull);
            adds += add.file.ok;
        }
        if (i % 10 == 5 && FileEditStudent(1, "Ann Lee").ok)
            ++edits;
    }
    EXPECT_EQ(readFile("root-only.dat"), secret) << "written through the student's link";
    EXPECT_GT(reads, 0);
    // Every add reported done is in the roster.
    const std::string now = readFile("roster.dat");
    EXPECT_EQ(now.size(), kRoster.size() + 25u * adds) << reads << " reads, " << edits << " edits";
}

// A record file that does not exist is made at its own name only. Even the running user's own
// link that leads nowhere (a disk not mounted) makes no file where it points: the program says
// the file is missing. Without a link, the file is made as always.
TEST_F(RecordFileTest, AMissingRecordFileIsMadeOnlyAtItsOwnName)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("unmounted"))));
    const std::string nowhere = path("unmounted/records.dat");
    const std::string record = kProgress.substr(0, 25);
    const std::function<records::FileResult()> changes[] = {
        [] { return FileAddStudent("Eve Ray").file; },
        [&] { return records::AppendFixedRecord(dat(), record, 25); },
        [&] { return records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst); },
    };
    for (const auto& change : changes) {
        for (const char* file : {"STUDENTS.DAT", "RECORDS.DAT"})
            ASSERT_EQ(::symlink(nowhere.c_str(), path(file).c_str()), 0);
        const records::FileResult result = change();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, ENOENT);
        EXPECT_EQ(namesIn(path("unmounted")), std::set<std::string>{});
        for (const char* file : {"STUDENTS.DAT", "RECORDS.DAT"})
            ::unlink(path(file).c_str());
    }
    EXPECT_TRUE(ReadStudentRecords().status.ok) << "a missing roster reads as empty";
    EXPECT_TRUE(FileAddStudent("Eve Ray").file.ok);
    EXPECT_TRUE(records::AppendFixedRecord(dat(), record, 25).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), record);
    EXPECT_EQ(namesIn(gDataPath),
              (std::set<std::string>{"RECORDS.DAT", "STUDENTS.DAT", "unmounted"}));
}

TEST_F(RecordFileTest, AppendRefusesARecordOfTheWrongLength)
{
    writeFile("RECORDS.DAT", kOld);
    records::FileResult result = records::AppendFixedRecord(dat(), std::string(26, 'x'), 25);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, EINVAL);
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld);
}

TEST_F(RecordFileTest, AnotherProgramsLockMakesTheAppendAndTheRewriteBusy)
{
    writeFile("RECORDS.DAT", kOld);
    {
        OtherProgramsLock lock(dat());
        records::FileResult append = records::AppendFixedRecord(dat(), std::string(25, 'x'), 25);
        EXPECT_FALSE(append.ok);
        EXPECT_TRUE(append.busy);
        records::FileResult rewrite = records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst,
                                                                   std::chrono::milliseconds(150));
        EXPECT_FALSE(rewrite.ok);
        EXPECT_TRUE(rewrite.busy);
        EXPECT_EQ(readFile("RECORDS.DAT"), kOld);
    }
    EXPECT_TRUE(records::AppendFixedRecord(dat(), std::string(25, 'x'), 25).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld + std::string(25, 'x'));
}

TEST_F(RecordFileTest, AnAppendWaitingWhileTheFileIsReplacedWritesIntoTheNewFile)
{
    writeFile("RECORDS.DAT", kOld);
    const std::string fresh(25, 'n'), appended(25, 'z');
    int lockFd = ::open(dat().c_str(), O_RDWR);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    ASSERT_EQ(::fcntl(lockFd, F_OFD_SETLK, &lock), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool ok = records::AppendFixedRecord(dat(), appended, 25, std::chrono::seconds(20)).ok;
        ::_exit(ok ? 0 : 1);
    }
    // Let the child start waiting on the lock, then replace the file as a rewrite does. The
    // outcome is the same if the child only opens the file afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    writeFile("RECORDS.TMP", fresh);
    ASSERT_EQ(::rename(tmp().c_str(), dat().c_str()), 0);
    ::close(lockFd);

    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile("RECORDS.DAT"), fresh + appended);
}

TEST_F(RecordFileTest, RewriteKeepsTheChangedRecordsAndTheFilesPermissions)
{
    writeFile("RECORDS.DAT", kOld + "tail");
    ASSERT_EQ(::chmod(dat().c_str(), 0664), 0);
    // Left by a rewrite that was cut short, or another program's rewrite under way: not ours.
    writeFile("RECORDS.TMP", std::string(200, 's'));
    ASSERT_TRUE(records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld.substr(25)) << "the partial record is no record";
    EXPECT_EQ(readFile("RECORDS.TMP"), std::string(200, 's'));
    EXPECT_EQ(QDir(QString::fromStdString(gDataPath)).entryList(QDir::Files).size(), 2)
        << "the rewrite's own new file is gone";
    struct stat info {};
    ASSERT_EQ(::stat(dat().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
}

// The shared file may be a student's, with whatever mode they gave it. The rewrite's new file is
// the running user's, and takes only the old file's read and write bits: never set-user-ID,
// set-group-ID, sticky or execute, which would make the student's bytes a program that runs as
// the teacher.
TEST_F(RecordFileTest, ARewritesNewFileTakesOnlyTheOldFilesReadAndWriteBits)
{
    struct Case {
        const char* what;
        const char* file;
        const std::string& before;
        std::function<records::FileResult()> run;
    };
    const Case cases[] = {
        {"Edit Student Name", "STUDENTS.DAT", kRoster,
         [] { return FileEditStudent(2, "Bea Chan"); }},
        {"Delete a Student", "STUDENTS.DAT", kRoster, [] { return FileDeleteStudent(1, 1); }},
        {"erase a student's records", "RECORDS.DAT", kProgress,
         [] { return DeleteRecords(2, 1); }},
    };
    for (const Case& c : cases) {
        for (const mode_t mode : {06777, 04755, 02775, 01666, 0777, 0640, 0600}) {
            SCOPED_TRACE(testing::Message() << c.what << ", mode " << std::oct << mode);
            writeFile(c.file, c.before);
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(path(c.file).c_str(), kStudent, kStudent), 0);
            }
            ASSERT_EQ(::chmod(path(c.file).c_str(), mode), 0);

            const records::FileResult result = c.run();
            ASSERT_TRUE(result.ok) << records::DescribeFailure(result, "").toStdString();
            struct stat info {};
            ASSERT_EQ(::lstat(path(c.file).c_str(), &info), 0);
            EXPECT_NE(readFile(c.file), c.before) << "changed";
            EXPECT_EQ(info.st_uid, ::geteuid());
            EXPECT_EQ(info.st_mode & 07777, mode & 0666);
        }
    }
}

TEST_F(RecordFileTest, RewriteOfAMissingFileCreatesIt)
{
    auto addOne = [](std::vector<std::string> r) {
        r.push_back(std::string(25, 'q'));
        return r;
    };
    ASSERT_TRUE(records::RewriteFixedRecords(dat(), tmp(), 25, addOne).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), std::string(25, 'q'));
}

TEST_F(RecordFileTest, RewriteRefusesRecordsOfTheWrongLength)
{
    writeFile("RECORDS.DAT", kOld);
    auto bad = [](std::vector<std::string>) { return std::vector<std::string>{"short"}; };
    EXPECT_FALSE(records::RewriteFixedRecords(dat(), tmp(), 25, bad).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld);
}

TEST_F(RecordFileTest, AFailedWriteLeavesTheOldFileWhole)
{
    for (RewriteStep step :
         {RewriteStep::TempHalfWritten, RewriteStep::TempWritten, RewriteStep::TempFlushed}) {
        writeFile("RECORDS.DAT", kOld);
        records::SetRewriteFaultHook([step](RewriteStep at) { return at == step; });
        records::FileResult result = records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst);
        EXPECT_FALSE(result.ok) << static_cast<int>(step);
        EXPECT_NE(result.error, 0);
        EXPECT_EQ(result.path, tmp());
        EXPECT_EQ(readFile("RECORDS.DAT"), kOld) << static_cast<int>(step);
        EXPECT_FALSE(exists("RECORDS.TMP")) << "a partial copy is not left behind";
    }
}

TEST_F(RecordFileTest, AKillDuringARewriteLeavesTheOldFileOrTheNewOneWhole)
{
    struct Case {
        RewriteStep step;
        bool renamed;
    };
    for (Case c : {Case{RewriteStep::TempHalfWritten, false}, Case{RewriteStep::TempWritten, false},
                   Case{RewriteStep::TempFlushed, false}, Case{RewriteStep::NewFileInPlace, true},
                   Case{RewriteStep::Renamed, true}}) {
        std::string old;
        for (int i = 0; i < 400; ++i)
            old += std::string(25, static_cast<char>('A' + i % 26));
        writeFile("RECORDS.DAT", old);

        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            records::SetRewriteFaultHook([step = c.step](RewriteStep at) {
                if (at == step)
                    ::raise(SIGKILL);
                return false;
            });
            records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst);
            ::_exit(3); // the kill did not come
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << static_cast<int>(c.step);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);

        std::string now = readFile("RECORDS.DAT");
        EXPECT_EQ(now, c.renamed ? old.substr(25) : old) << static_cast<int>(c.step);
        // The killed program's lock went with it.
        EXPECT_TRUE(records::AppendFixedRecord(dat(), std::string(25, '#'), 25).ok);
    }
}

TEST_F(RecordFileTest, AFolderThatIsNoFolderGivesAClearFailure)
{
    writeFile("not-a-folder", "x");
    const std::string inside = path("not-a-folder") + "/RECORDS.DAT";
    records::FileResult append = records::AppendFixedRecord(inside, std::string(25, 'x'), 25);
    EXPECT_FALSE(append.ok);
    EXPECT_EQ(append.error, ENOTDIR);
    EXPECT_EQ(append.path, inside);
    records::ReadResult read = records::ReadFixedRecords(inside, 25);
    EXPECT_FALSE(read.status.ok);
    EXPECT_EQ(read.status.error, ENOTDIR);
}

TEST_F(RecordFileTest, AReadOnlyFolderGivesAClearFailure)
{
    writeFile("RECORDS.DAT", kOld);
    ASSERT_EQ(::chmod(dat().c_str(), 0666), 0);
    // The folder is writable only by its owner; the rewrite runs as another user (the superuser
    // is not bound by permissions, so a child process gives them up).
    ASSERT_EQ(::chmod(gDataPath.c_str(), 0755), 0);
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(gDataPath.c_str(), 0555), 0);
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        records::FileResult result = records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst);
        bool clear = records::DescribeFailure(result, "x").contains("may be written to");
        ::_exit(!result.ok && result.error == EACCES && clear ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(gDataPath.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "the superuser could not become another user here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld);
    EXPECT_FALSE(exists("RECORDS.TMP"));
}

// What can stand under a record file's name without being a file of records: a pipe, whose
// reading waits for a writer for ever, and devices, whose reading never ends.
TEST_F(RecordFileTest, PipesAndDevicesAreRefusedUntouchedWithoutWaiting)
{
    testing_support::Watchdog watchdog("the record file operations on pipes and devices");
    struct Case {
        const char* what;
        const testing_support::CharacterDevice* linkTo; // nullptr: a pipe
        mode_t kind;
    };
    const Case cases[] = {
        {"a pipe", nullptr, S_IFIFO},
        {"a link to a zero device", &testing_support::kZeroDevice, S_IFCHR},
        {"a link to a full device", &testing_support::kFullDevice, S_IFCHR},
    };
    std::string notTried; // the devices this system does not let the test make
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(dat().c_str());
        if (c.linkTo) {
            // The device is the test's own, beside the record file: a fault reaches no other.
            const std::string why = testing_support::MakeDevice(path(c.linkTo->name), *c.linkTo);
            if (!why.empty()) {
                notTried += (notTried.empty() ? "" : "; ") + std::string(c.what) + " (" + why + ")";
                continue;
            }
            ASSERT_EQ(::symlink(c.linkTo->name, dat().c_str()), 0) << std::strerror(errno);
        } else {
            ASSERT_EQ(::mkfifo(dat().c_str(), 0666), 0) << std::strerror(errno);
        }

        bool changed = false;
        const records::FileResult results[] = {
            records::ReadFixedRecords(dat(), 25).status,
            records::ReadFixedRecordBlock(dat(), 25).status,
            records::AppendFixedRecord(dat(), std::string(25, 'x'), 25),
            records::AppendMadeRecord(dat(), 25,
                                      [&](const auto&) {
                                          changed = true;
                                          return std::optional<std::string>(std::string(25, 'x'));
                                      }),
            records::RewriteFixedRecords(dat(), tmp(), 25, [&](std::vector<std::string> all) {
                changed = true;
                return all;
            })};
        for (const records::FileResult& result : results) {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.notAFile);
            EXPECT_FALSE(result.mayRetry) << "trying again cannot help";
        }
        EXPECT_FALSE(changed);
        EXPECT_FALSE(exists("RECORDS.TMP"));
        struct stat info {};
        ASSERT_EQ(::lstat(dat().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.linkTo ? S_IFLNK : S_IFIFO);
        ASSERT_EQ(::stat(dat().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.kind);
        EXPECT_EQ(records::DescribeFailure(results[4], "The records could not be erased."),
                  QString("The records could not be erased.\n\nThe file %1 is not an ordinary "
                          "file but a pipe, a device or the like. The program does not read or "
                          "change it.")
                      .arg(QString::fromStdString(dat())));
    }
    if (!notTried.empty())
        GTEST_SKIP() << "the rest was tried, not " << notTried;
}

TEST_F(RecordFileTest, AFileLargerThanItsBoundIsRefusedUnread)
{
    constexpr std::uint64_t kBound = 10 * 25;
    writeFile("RECORDS.DAT", std::string(kBound, 'r'));
    EXPECT_EQ(records::ReadFixedRecords(dat(), 25, kBound).records.size(), 10u);
    EXPECT_TRUE(records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst, {}, kBound).ok);

    // Just past the bound, and a sparse file of gigabytes that a damaged disk can leave.
    for (std::uint64_t size : {kBound + 1, std::uint64_t{8} << 30}) {
        SCOPED_TRACE(size);
        writeSparse("RECORDS.DAT", size);
        bool changed = false;
        const auto change = [&](std::vector<std::string> all) {
            changed = true;
            return all;
        };
        const records::FileResult results[] = {
            records::ReadFixedRecords(dat(), 25, kBound).status,
            records::ReadFixedRecordBlock(dat(), 25, kBound).status,
            // Made elsewhere: no removal in this program could make room in it.
            records::AppendFixedRecord(dat(), std::string(25, 'x'), 25, {}, kBound),
            records::AppendMadeRecord(dat(), 25,
                                      [&](const auto&) {
                                          changed = true;
                                          return std::optional<std::string>(std::string(25, 'x'));
                                      },
                                      {}, kBound),
            records::RewriteFixedRecords(dat(), tmp(), 25, change, {}, kBound),
            records::RemoveFixedRecords(
                dat(), tmp(), 25, [](const std::string&) { return true; }, {}, kBound)};
        for (const records::FileResult& result : results) {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.tooLarge);
            EXPECT_EQ(result.maxBytes, kBound);
            EXPECT_FALSE(result.mayRetry);
        }
        EXPECT_FALSE(changed);
        EXPECT_EQ(sizeOf("RECORDS.DAT"), size);
        EXPECT_FALSE(exists("RECORDS.TMP"));
        EXPECT_EQ(records::DescribeFailure(results[2], "x"),
                  QString("x\n\nThe file %1 is larger than its records could ever make (more "
                          "than 250 bytes): it is damaged or is not a record file. The program "
                          "does not read or change it.")
                      .arg(QString::fromStdString(dat())));
    }

}

// The program never makes a file larger than it reads: a record that would pass the bound is
// refused with the file untouched, and the full file can still be read and emptied.
TEST_F(RecordFileTest, AWriteThatWouldPassTheBoundIsRefusedAndTheFileStaysReadable)
{
    constexpr std::uint64_t kBound = 10 * 25;
    const std::string record(25, 'x');
    const auto grow = [&](std::vector<std::string> all) {
        all.push_back(record);
        return all;
    };
    const auto makeOne = [&](const auto&) { return std::optional<std::string>(record); };
    for (bool withoutLocks : {false, true}) {
        SCOPED_TRACE(withoutLocks ? "a folder without locks" : "a folder with locks");
        records::SimulateFoldersWithoutLocks(withoutLocks);

        // One record below the bound: the append reaches it exactly.
        writeFile("RECORDS.DAT", std::string(kBound - 25, 'r'));
        ASSERT_TRUE(records::AppendFixedRecord(dat(), record, 25, {}, kBound).ok);
        ASSERT_EQ(sizeOf("RECORDS.DAT"), kBound);

        const records::FileResult refused[] = {
            records::AppendFixedRecord(dat(), record, 25, {}, kBound),
            records::AppendMadeRecord(dat(), 25, makeOne, {}, kBound),
            records::RewriteFixedRecords(dat(), tmp(), 25, grow, {}, kBound)};
        for (const records::FileResult& result : refused) {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.full);
            EXPECT_EQ(result.maxBytes, kBound);
            EXPECT_FALSE(result.mayRetry);
        }
        EXPECT_EQ(readFile("RECORDS.DAT"), std::string(kBound - 25, 'r') + record);
        EXPECT_FALSE(exists("RECORDS.TMP"));
        EXPECT_EQ(records::DescribeFailure(refused[0], "x"),
                  QString("x\n\nThe file %1 holds as many records as the program can read "
                          "(250 bytes), so it takes no more. Remove records that are no longer "
                          "needed, then try again.")
                      .arg(QString::fromStdString(dat())));

        EXPECT_EQ(records::ReadFixedRecords(dat(), 25, kBound).records.size(), 10u);
        ASSERT_TRUE(records::RemoveFixedRecords(
                        dat(), tmp(), 25, [](const std::string&) { return true; }, {}, kBound)
                        .ok);
        EXPECT_EQ(sizeOf("RECORDS.DAT"), 0u);
    }
}

// The roster, the two network lists and the progress records each have their own bound, which
// their readers and writers hold: a file at the bound is read, one byte more is refused.
TEST_F(RecordFileTest, EachKindOfRecordFileHasItsBound)
{
    struct Kind {
        const char* name;
        std::uint64_t bound;
        std::function<records::FileResult()> read;
        std::function<records::FileResult()> change; // empty: the program never changes it
        bool readAtBound;                             // cheap enough to try
    };
    const Kind kinds[] = {
        {"STUDENTS.DAT", kStudentsFileMaxBytes, [] { return ReadStudentRecords().status; },
         [] { return FileAddStudent("Ann").file; }, true},
        {"classes.dat", kClassesFileMaxBytes, [] { return ReadClassItems().status; }, {}, true},
        {"students.dat", kNetworkStudentsFileMaxBytes,
         [] { return ReadNetworkStudentItems(1).status; }, {}, true},
        {"RECORDS.DAT", records::kRecordFileMaxBytes, [] { return BuildRecordList(-1); },
         [] { return DeleteRecords(1, 1); }, false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        if (kind.readAtBound) {
            writeSparse(kind.name, kind.bound);
            EXPECT_TRUE(kind.read().ok);
        }
        writeSparse(kind.name, kind.bound + 1);
        const records::FileResult read = kind.read();
        EXPECT_TRUE(read.tooLarge);
        EXPECT_EQ(read.maxBytes, kind.bound);
        if (kind.change) {
            const records::FileResult change = kind.change();
            EXPECT_TRUE(change.tooLarge);
            EXPECT_EQ(change.maxBytes, kind.bound);
        }
        EXPECT_EQ(sizeOf(kind.name), kind.bound + 1);
        ::unlink(path(kind.name).c_str());
    }
}

// The roster and the progress records at their bounds take nothing more, so that the program
// can still read them and erase from them.
TEST_F(RecordFileTest, TheProgramsWritersStopAtTheirFilesBounds)
{
    struct Writer {
        const char* name;
        std::uint64_t bound;
        std::function<records::FileResult()> write;
    };
    const Writer writers[] = {
        {"STUDENTS.DAT", kStudentsFileMaxBytes, [] { return FileAddStudent("Ann").file; }},
        {"RECORDS.DAT", records::kRecordFileMaxBytes,
         [] {
             return records::AppendFixedRecord(RecordsFilePath(), std::string(25, 'x'), 25);
         }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        writeSparse(writer.name, writer.bound);
        const records::FileResult result = writer.write();
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.full);
        EXPECT_EQ(result.maxBytes, writer.bound);
        EXPECT_EQ(sizeOf(writer.name), writer.bound);
    }
    // The full roster is still listed and can be erased.
    EXPECT_TRUE(ReadStudentRecords().status.ok);
    EXPECT_TRUE(FileDeleteStudent(0, 2).ok);
    EXPECT_EQ(sizeOf("STUDENTS.DAT"), 0u);
}

// A file held for reading takes no change from another program until the work done under the
// hold is over: what the work saw still holds when it acts. Reading is all the hold needs, and a
// missing file is not made.
TEST_F(RecordFileTest, AHeldFileTakesNoChangeUntilTheWorkIsDone)
{
    writeFile("RECORDS.DAT", kOld);
    // Another program's changes, with no patience: busy while the file is held.
    const auto otherProgram = [this] {
        const pid_t child = ::fork();
        if (child == 0) {
            const records::FileResult rewrite = records::RewriteFixedRecords(dat(), tmp(), 25, dropFirst);
            const records::FileResult append =
                records::AppendFixedRecord(dat(), std::string(25, 'd'), 25);
            ::_exit((rewrite.busy ? 1 : 0) + (append.busy ? 2 : 0));
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    int whileHeld = -1;
    std::vector<std::string> seen;
    const records::FileResult held = records::HoldFixedRecords(
        dat(), 25, [&](const std::vector<std::string>& records) {
            seen = records;
            whileHeld = otherProgram();
            return records::FileResult{};
        });
    EXPECT_TRUE(held.ok);
    EXPECT_EQ(seen, (std::vector<std::string>{kOld.substr(0, 25), kOld.substr(25, 25),
                                               kOld.substr(50, 25)}));
    EXPECT_EQ(whileHeld, 3) << "both changes were busy while the file was held";
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld);
    EXPECT_EQ(otherProgram(), 0) << "both changes go through once the hold is over";
    EXPECT_EQ(readFile("RECORDS.DAT"), kOld.substr(25) + std::string(25, 'd'));

    // What the work returns is the result; a missing file holds no records and is not made.
    records::FileResult refused;
    refused.ok = false;
    refused.changedMeanwhile = true;
    bool called = false;
    const records::FileResult missing = records::HoldFixedRecords(
        path("STUDENTS.DAT"), 25, [&](const std::vector<std::string>& records) {
            called = true;
            EXPECT_TRUE(records.empty());
            return refused;
        });
    EXPECT_TRUE(called);
    EXPECT_TRUE(missing.changedMeanwhile);
    EXPECT_FALSE(exists("STUDENTS.DAT"));
}
