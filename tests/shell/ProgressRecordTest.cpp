/*
 * Tests how a session's progress record is built as a fixed 25-character string, parsed back into
 * fields, kept in the session list and appended to RECORDS.DAT. The fixture points the data folder
 * at the test's own folder, replaces the append retry setting with {3, 0}, sets record mode 2 and
 * fixes the clock's date. logIn() and session() fill the globals that BuildProgressRecord and
 * KeepProgressRecord read, so a test sets them before it builds a record. Table tests call
 * startAfresh() between cases so that no case sees the globals of the one before. LockHolder forks
 * a child that holds the file's lock, and one test forks writers that append at the same time.
 */
#include "recordfiles/ProgressRecordFile.h"
#include "recordfiles/RecordFile.h"
#include "session/SessionState.h"
#include "shell/ProblemTypes.h"
#include "shell/ProgressRecord.h"
#include "support/Enrolment.h"
#include "support/Seams.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::ProgramEnded;

namespace {

class ProgressRecordTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        // The base SetUp resets the program globals and empties the data folder, so it runs before
        // useOwnFolder() sets the folder.
        SeamsTest::SetUp();
        useOwnFolder();
        // The retry setting is saved here because every test in this fixture changes it, and
        // TearDown puts it back.
        savedRetry = progressRecordRetry();
        progressRecordRetry() = {3, 0};
        gRecordMode = 2;
        // This date appears in each record as "031409": month, day, two-digit year.
        clock.date = QDate(2009, 3, 14);
    }
    void TearDown() override
    {
        progressRecordRetry() = savedRetry;
        SeamsTest::TearDown();
    }

    // The program's globals set back for the next case of a table, with the data folder, which
    // the reset empties, in the test's own folder again.
    void startAfresh()
    {
        testing_support::ResetProgramState();
        useOwnFolder();
    }
    // The trailing "/" is needed because recordsPath() appends "RECORDS.DAT" directly to
    // gDataPath.
    void useOwnFolder() { gDataPath = (programFolder() + "/").toStdString(); }

    std::string recordsPath() const { return gDataPath + "RECORDS.DAT"; }
    QByteArray recordFile() const
    {
        QFile file(QString::fromStdString(recordsPath()));
        // A missing file reads as an empty array, so "nothing appended" and "no file at all"
        // compare the same.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeRecordFile(const QByteArray& content) const
    {
        QFile file(QString::fromStdString(recordsPath()));
        // A failing ASSERT here returns only from this helper, not from the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Single-computer login of student 7, who is on the roster.
    void logIn()
    {
        // A single-computer login: class 99 and student 7 appear in records as "99" and "07".
        gClassName = "Non-Network";
        gClassNumber = 99;
        gStudentName = "Ann Example";
        gStudentNumber = 7;
        testing_support::EnrolLoggedInStudent(programFolder());
    }

    void session(int attempted, int correct, int startSeconds, int endSeconds)
    {
        // The casts match the 16-bit globals; clock.seconds is the time read as the session's end
        // when the record is built.
        gProblemsAttempted = static_cast<std::int16_t>(attempted);
        gProblemsCorrect = static_cast<std::int16_t>(correct);
        gStartTime = startSeconds;
        clock.seconds = endSeconds;
    }

    AppendRetry savedRetry;
};

// A process that holds the record file's lock until told to let go.
class LockHolder {
public:
    explicit LockHolder(const std::string& path)
    {
        // Two pipes: "ready" carries the child's report on whether it got the lock, and "release"
        // tells it when to let go. If either pipe fails, locked_ stays false and letGo() does
        // nothing.
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0666);
            // The zeroed l_start and l_len make this a write lock on the whole file; F_SETLKW
            // waits until the lock can be taken.
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            char byte = ::fcntl(fd, F_SETLKW, &lock) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &byte, 1);
            (void)!::read(release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char byte = 'n';
        // If the child dies before it reports, read returns 0 and locked_ stays false.
        locked_ = ::read(ready[0], &byte, 1) == 1 && byte == 'y';
        ::close(ready[0]);
        releaseFd_ = release[1];
    }
    ~LockHolder() { letGo(); }
    bool locked() const { return locked_; }
    void letGo()
    {
        if (releaseFd_ < 0)
            return;
        (void)!::write(releaseFd_, "x", 1);
        ::close(releaseFd_);
        // Setting -1 here makes a second call, such as the one in the destructor, do nothing.
        // waitpid waits for the child to exit, which releases its lock before letGo returns.
        releaseFd_ = -1;
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
    int releaseFd_ = -1;
    bool locked_ = false;
};

} // namespace

TEST_F(ProgressRecordTest, MinutesAreWholeMinutesStartedAndCrossMidnightSoundly)
{
    struct Case {
        int start, now, minutes;
    };
    // A started minute counts as a whole one: 36000 to 37050 is 1050 s, or 17.5 minutes, which
    // gives 18. An end before the start wraps past midnight, so 1 to 0 is 86399 s, which gives
    // 1440.
    for (Case c : {Case{36000, 36000, 1}, Case{36000, 36059, 1}, Case{36000, 36060, 2},
                   Case{36000, 36119, 2}, Case{36000, 37050, 18},
                   // 23:59:30 to 00:01:10 is 100 seconds: 2 minutes, as at any other hour.
                   Case{86370, 70, 2}, Case{86399, 0, 1}, Case{0, 86400, 1},
                   Case{1, 0, 1440}})
        EXPECT_EQ(SessionMinutes(c.start, c.now), c.minutes) << c.start << " to " << c.now;
}

TEST_F(ProgressRecordTest, RecordsOfTheDesignedExamplesAndEdges)
{
    struct Case {
        const char* what;
        bool loggedIn;
        const char* kind;
        int type, attempted, correct, start, end;
        const char* record;
    };
    // The worked example splits as P4|99|07|031409|99|04|012|009|018. With nobody logged in, class
    // and student are "00". 25 minutes exactly gives 26. The 1200 and 1000 counts and the 1440
    // minutes are each held at 999.
    const Case cases[] = {
        {"the worked example", true, "99", 4, 12, 9, 36000, 37050, "P499070314099904012009018"},
        {"one answer in 30 seconds", true, "99", 2, 1, 1, 36000, 36030,
         "P499070314099902001001001"},
        {"nobody logged in", false, "99", 33, 3, 0, 36000, 36100, "P400000314099933003000002"},
        {"a test", true, "98", 0, 10, 7, 36000, 36000 + 25 * 60, "P499070314099800010007026"},
        {"across midnight", true, "99", 7, 2, 2, 86370, 70, "P499070314099907002002002"},
        {"counts and minutes above 999", true, "99", 5, 1200, 1000, 0, 86399,
         "P499070314099905999999999"},
    };
    for (const Case& c : cases) {
        // Without this reset, the "nobody logged in" case would inherit the previous case's login.
        startAfresh();
        if (c.loggedIn)
            logIn();
        session(c.attempted, c.correct, c.start, c.end);
        std::string record = BuildProgressRecord(c.kind, c.type);
        EXPECT_EQ(record, c.record) << c.what;
        EXPECT_EQ(record.size(), 25u) << c.what;
    }
}

TEST_F(ProgressRecordTest, ParsedFieldsAreTheBuiltRecordsFields)
{
    logIn();
    session(12, 9, 36000, 37050);
    const std::string record = BuildProgressRecord(kPracticeRecordKind, 4);
    const ProgressRecordFields fields = ParseProgressRecord(record);
    const std::vector<std::string_view> parsed = {
        fields.code, fields.classNumber, fields.student,   fields.date,   fields.kind,
        fields.type, fields.attempted,   fields.correct,   fields.minutes};
    EXPECT_EQ(parsed, (std::vector<std::string_view>{"P4", "99", "07", "031409", "99", "04",
                                                      "012", "009", "018"}));
    EXPECT_EQ(FormatProgressRecord(fields), record);

    // A short record: the fields past its end are empty, the one it ends in is cut.
    const ProgressRecordFields shortOne = ParseProgressRecord("P4990703140999040");
    EXPECT_EQ(shortOne.type, "04");
    EXPECT_EQ(shortOne.attempted, "0");
    EXPECT_EQ(shortOne.correct, "");
    EXPECT_EQ(shortOne.minutes, "");
}

TEST_F(ProgressRecordTest, KeptInTheSessionListAndAppendedOnlyWhenSomeoneIsLoggedIn)
{
    struct Case {
        int recordMode;
        const char* className;
        const char* studentName;
        bool appended;
    };
    // Every case keeps the record in the session list. The file gets it only when both a class
    // name and a student name are set.
    for (Case c : {Case{2, "Non-Network", "Ann", true}, Case{2, "", "", false},
                   Case{3, "Algebra 2", "Ann", true}, Case{3, "", "Ann", false},
                   Case{3, "Algebra 2", "", false}}) {
        startAfresh();
        // Removing the file keeps an earlier case's append from counting as this case's.
        QFile::remove(QString::fromStdString(recordsPath()));
        gRecordMode = static_cast<std::int16_t>(c.recordMode);
        gClassName = c.className;
        gStudentName = c.studentName;
        testing_support::EnrolLoggedInStudent(programFolder());
        session(1, 1, 36000, 36030);
        KeepProgressRecord(kPracticeRecordKind, 3);
        ASSERT_EQ(gSessionRecords.size(), 1u);
        EXPECT_EQ(recordFile(), c.appended ? QByteArray::fromStdString(gSessionRecords[0])
                                           : QByteArray())
            << c.recordMode << " " << c.className << "/" << c.studentName;
    }
    // Not appending because nobody is logged in is not reported to the student.
    EXPECT_TRUE(student.messages.empty());
}

TEST_F(ProgressRecordTest, AppendGoesAfterTheLastWholeRecord)
{
    // The append starts at 25, the file size rounded down to a whole record, so "xxxxx" is
    // overwritten.
    const std::string first(25, 'a');
    // A 30-byte file: one record and a broken tail, which the new record overwrites.
    writeRecordFile(QByteArray::fromStdString(first) + "xxxxx");
    logIn();
    QString error;
    ASSERT_TRUE(AppendRecord(std::string(25, 'b'), error)) << error.toStdString();
    EXPECT_EQ(recordFile(), QByteArray::fromStdString(first + std::string(25, 'b')));

    ASSERT_TRUE(AppendRecord(std::string(25, 'c'), error));
    EXPECT_EQ(recordFile().size(), 75);
    EXPECT_TRUE(recordFile().endsWith(QByteArray(25, 'c')));
}

TEST_F(ProgressRecordTest, MissingFileIsCreated)
{
    logIn();
    QString error;
    ASSERT_TRUE(AppendRecord(std::string(25, 'z'), error));
    EXPECT_EQ(recordFile(), QByteArray(25, 'z'));
}

TEST_F(ProgressRecordTest, SeveralProcessesAppendingAtOnceLeaveEveryRecordWhole)
{
    constexpr int kProcesses = 4;
    constexpr int kEach = 60;
    auto recordOf = [](int process, int n) {
        char text[32];
        // Each record names its process in the student field and its number in the attempted
        // field, so all 240 differ, and a set comparison finds any lost or torn record.
        std::snprintf(text, sizeof text, "P499%02d0314099904%03d000001", process, n);
        return std::string(text);
    };
    std::vector<pid_t> children;
    for (int p = 1; p <= kProcesses; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            for (int n = 1; n <= kEach; ++n) {
                failures += !records::AppendFixedRecord(recordsPath(), recordOf(p, n), 25,
                                                        std::chrono::seconds(5))
                                  .ok;
            }
            ::_exit(failures);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = -1;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QByteArray content = recordFile();
    // 4 processes × 60 records × 25 bytes is 6000 bytes; any overlap or gap changes this.
    ASSERT_EQ(content.size(), 25 * kProcesses * kEach);
    std::set<std::string> found;
    for (int at = 0; at < content.size(); at += 25)
        found.insert(content.mid(at, 25).toStdString());
    std::set<std::string> expected;
    for (int p = 1; p <= kProcesses; ++p)
        for (int n = 1; n <= kEach; ++n)
            expected.insert(recordOf(p, n));
    EXPECT_EQ(found, expected);
}

TEST_F(ProgressRecordTest, LockedFileIsRetriedThenReportedAndTheRecordKept)
{
    writeRecordFile(QByteArray(25, 'a'));
    // The child holds the lock before logIn, so every append attempt in this test meets a locked
    // file until letGo().
    LockHolder other(recordsPath());
    ASSERT_TRUE(other.locked());
    logIn();

    QString error;
    EXPECT_FALSE(AppendRecord(std::string(25, 'b'), error));
    EXPECT_TRUE(error.contains("is in use on another computer")) << error.toStdString();

    session(2, 1, 36000, 36100);
    KeepProgressRecord(kPracticeRecordKind, 6);
    ASSERT_EQ(gSessionRecords.size(), 1u);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.startsWith(
        "The progress record could not be saved in the record file."));
    EXPECT_TRUE(student.messages[0].text.contains("RECORDS.DAT"));
    EXPECT_TRUE(
        student.messages[0].text.contains("The record is kept in this session's records."));
    EXPECT_EQ(recordFile(), QByteArray(25, 'a'));

    other.letGo();
    QString qerror;
    // The record kept in the session list can still be appended once the lock is gone.
    EXPECT_TRUE(AppendRecord(gSessionRecords[0], qerror));
    EXPECT_EQ(recordFile(), QByteArray(25, 'a') + QByteArray::fromStdString(gSessionRecords[0]));
}

TEST_F(ProgressRecordTest, RecordFileThatCannotBeOpenedIsReported)
{
    // A folder named RECORDS.DAT makes opening the file fail with EISDIR, and the message carries
    // that error's text.
    ASSERT_TRUE(QDir(programFolder()).mkdir("RECORDS.DAT"));
    logIn();
    session(1, 0, 36000, 36010);
    KeepProgressRecord(kPracticeRecordKind, 1);
    EXPECT_EQ(gSessionRecords.size(), 1u);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_TRUE(student.messages[0].text.contains("RECORDS.DAT"));
    EXPECT_TRUE(student.messages[0].text.contains(QString::fromLocal8Bit(std::strerror(EISDIR))));
}

TEST_F(ProgressRecordTest, SessionListHasNoLimit)
{
    for (int i = 0; i < 150; ++i) {
        session(1, 1, 36000, 36030);
        // i % kProblemTypeCount + 1 cycles through types 1 to kProblemTypeCount.
        KeepProgressRecord(kPracticeRecordKind, i % kProblemTypeCount + 1); // each type in turn
    }
    ASSERT_EQ(gSessionRecords.size(), 150u);
    char lastType[3];
    std::snprintf(lastType, sizeof lastType, "%02d", 149 % kProblemTypeCount + 1);
    // The type field starts at offset 14, after code, class, student, date and kind (2+2+2+6+2).
    EXPECT_EQ(gSessionRecords[149].substr(14, 2), lastType);
}

TEST_F(ProgressRecordTest, RecordOfTheWrongLengthEndsTheProgram)
{
    gStudentName = "Ann";
    // Class 100 takes three digits, so the record is 26 characters long. KeepProgressRecord then
    // reports, throws ProgramEnded, and keeps the record in neither the list nor the file.
    gClassNumber = 100; // cannot come from a login; the check guards the record file
    session(1, 1, 36000, 36030);
    EXPECT_THROW(KeepProgressRecord(kPracticeRecordKind, 1), ProgramEnded);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text, "Incorrect Record Length.");
    EXPECT_TRUE(gSessionRecords.empty());
    EXPECT_TRUE(recordFile().isEmpty());
}
