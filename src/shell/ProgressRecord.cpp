#include "shell/ProgressRecord.h"

#include "platform/Clock.h"
#include "platform/Interaction.h"
#include "platform/ProgramExit.h"
#include "shell/SessionState.h"

#include <QApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kLargestCount = 999;

std::string Digits(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

std::string Count(int value) { return Digits(std::min(value, kLargestCount), 3); }

std::string SystemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// Holds the file open and locked for one attempt; closing the file releases the lock.
class LockedFile {
public:
    ~LockedFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    bool open(const std::string& path, std::string& error)
    {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            error = SystemError("cannot open the file");
            return false;
        }
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET; // whole file
        if (::fcntl(fd_, F_SETLK, &lock) != 0) {
            error = (errno == EACCES || errno == EAGAIN)
                        ? std::string("the file is in use on another computer")
                        : SystemError("cannot lock the file");
            return false;
        }
        return true;
    }

    // Writes after the last whole record, as measured now that the file is locked.
    bool append(const std::string& record, std::string& error)
    {
        struct stat status {};
        if (::fstat(fd_, &status) != 0) {
            error = SystemError("cannot read the file's size");
            return false;
        }
        off_t at = status.st_size / kProgressRecordLength * kProgressRecordLength;
        size_t written = 0;
        while (written < record.size()) {
            ssize_t n = ::pwrite(fd_, record.data() + written, record.size() - written,
                                 at + static_cast<off_t>(written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = SystemError("cannot write to the file");
                return false;
            }
            written += static_cast<size_t>(n);
        }
        if (::fsync(fd_) != 0) {
            // The record may already stand in the file: writing it again could double it.
            error = SystemError("cannot save the file");
            final_ = true;
            return false;
        }
        return true;
    }

    // A failure that another attempt must not repeat.
    bool final() const { return final_; }

private:
    int fd_ = -1;
    bool final_ = false;
};

} // namespace

int SessionMinutes(int startSeconds, int nowSeconds)
{
    int elapsed = ((nowSeconds - startSeconds) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    return elapsed / 60 + 1;
}

std::string BuildProgressRecord(const char* kind, int problemType)
{
    QDate today = platform::clock().today();
    int minutes = SessionMinutes(gStartTime, platform::clock().secondsSinceMidnight());
    return std::string("P4") + Digits(gClassNumber, 2) + Digits(gStudentNumber, 2) +
           Digits(today.month(), 2) + Digits(today.day(), 2) + Digits(today.year() % 100, 2) +
           kind + Digits(problemType, 2) + Count(gProblemsAttempted) + Count(gProblemsCorrect) +
           Count(minutes);
}

bool StudentLoggedIn()
{
    if (gRecordMode == 3)
        return !gClassName.empty() && !gStudentName.empty();
    return !gStudentName.empty();
}

void KeepProgressRecord(const char* kind, int problemType)
{
    std::string record = BuildProgressRecord(kind, problemType);
    if (record.size() != kProgressRecordLength) {
        QApplication::beep();
        platform::failConsistency("Incorrect Record Length.");
    }
    gSessionRecords.push_back(record);
    if (!StudentLoggedIn())
        return;
    QString error;
    if (!AppendProgressRecord(record, error))
        platform::showMessage(
            QStringLiteral("The progress record could not be saved in the record file "
                           "RECORDS.DAT (%1).\n\nIt is kept in this session's records.")
                .arg(error),
            {}, platform::MessageIcon::Warning);
}

AppendRetry& progressRecordRetry()
{
    static AppendRetry retry;
    return retry;
}

bool AppendProgressRecord(const std::string& record, QString& error)
{
    std::string reason;
    if (AppendRecordToFile(gDataPath + "RECORDS.DAT", record, reason, progressRecordRetry()))
        return true;
    error = QString::fromLocal8Bit(reason.c_str());
    return false;
}

bool AppendRecordToFile(const std::string& path, const std::string& record, std::string& error,
                        const AppendRetry& retry)
{
    for (int attempt = 1;; ++attempt) {
        LockedFile file;
        if (file.open(path, error) && file.append(record, error))
            return true;
        if (file.final() || attempt >= retry.attempts)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(retry.pauseMilliseconds));
    }
}
