#include "records/RecordFile.h"

#include "platform/Interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace records {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRetryPause = std::chrono::milliseconds(100);

std::function<bool(RewriteStep)>& faultHook()
{
    static std::function<bool(RewriteStep)> hook;
    return hook;
}

bool injectedFault(RewriteStep step) { return faultHook() && faultHook()(step); }

FileResult failure(int error, const std::string& path)
{
    FileResult result;
    result.ok = false;
    result.error = error;
    result.path = path;
    return result;
}

constexpr std::uint64_t kNoSizeBound = ~std::uint64_t{0};

FileResult refusedAsNoFile(const std::string& path)
{
    FileResult result = failure(EINVAL, path);
    result.notAFile = true;
    result.mayRetry = false;
    return result;
}

FileResult refusedAsTooLarge(const std::string& path, std::uint64_t maxBytes)
{
    FileResult result = failure(EFBIG, path);
    result.tooLarge = true;
    result.maxBytes = maxBytes;
    result.mayRetry = false;
    return result;
}

// A record file is an ordinary file within its kind's bound. A pipe would block the program
// and a device read without end, so they are refused before anything is read or written.
FileResult checkRecordFile(const struct stat& info, const std::string& path,
                           std::uint64_t maxBytes)
{
    if (S_ISDIR(info.st_mode))
        return failure(EISDIR, path);
    if (!S_ISREG(info.st_mode))
        return refusedAsNoFile(path);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return refusedAsTooLarge(path, maxBytes);
    return {};
}

// The same for the file a path names now (through any links), before it is opened: a device
// is better not opened at all. A missing file passes.
FileResult checkNamedFile(const std::string& path, std::uint64_t maxBytes)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return checkRecordFile(info, path, maxBytes);
}

// Opens without waiting (a pipe's open would wait for a writer), checks what was opened, then
// makes the descriptor blocking again for the reads and writes that follow.
FileResult openRecordFile(const std::string& path, int flags, std::uint64_t maxBytes, int& fdOut)
{
    FileResult named = checkNamedFile(path, maxBytes);
    if (!named.ok)
        return named;
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return failure(errno, path);
    struct stat info {};
    FileResult result = ::fstat(fd, &info) != 0 ? failure(errno, path)
                                                 : checkRecordFile(info, path, maxBytes);
    const int status = ::fcntl(fd, F_GETFL);
    if (result.ok && (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0))
        result = failure(errno, path);
    if (!result.ok) {
        ::close(fd);
        return result;
    }
    fdOut = fd;
    return {};
}

enum class LockState { Locked, Unsupported, Busy, Failed };

bool& foldersWithoutLocks()
{
    static bool without = false;
    return without;
}

std::function<void()>& appendHook()
{
    static std::function<void()> hook;
    return hook;
}

bool locksUnsupported(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

// A write lock on the whole file. Open-file-description locks belong to this descriptor rather
// than to the process, so closing another descriptor of the same file cannot drop them; where
// they are missing the classic process lock is used. A file system without locks is written
// without one, in the ways that stay safe without it.
LockState lockWhole(int fd)
{
    if (foldersWithoutLocks()) {
        errno = ENOLCK;
        return LockState::Unsupported;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return LockState::Locked;
    if (errno != EINVAL)
        return (errno == EAGAIN || errno == EACCES) ? LockState::Busy
               : locksUnsupported(errno)            ? LockState::Unsupported
                                                    : LockState::Failed;
#endif
    if (::fcntl(fd, F_SETLK, &lock) == 0)
        return LockState::Locked;
    if (errno == EAGAIN || errno == EACCES)
        return LockState::Busy;
    return locksUnsupported(errno) ? LockState::Unsupported : LockState::Failed;
}

// Opens the file for writing (creating it when missing) and takes its lock; it must be an
// ordinary file of at most maxBytes, judged again under the lock. A rewrite by another program
// may rename a new file into place while we wait: the lock then guards a file that is no longer
// the record file, so we start again on the new one.
FileResult openLocked(const std::string& path, std::chrono::milliseconds patience,
                      std::uint64_t maxBytes, int& fdOut, struct stat& info, bool& locked)
{
    const auto deadline = Clock::now() + patience;
    for (;;) {
        int fd = -1;
        FileResult opened = openRecordFile(path, O_RDWR | O_CREAT, maxBytes, fd);
        if (!opened.ok)
            return opened;
        LockState state = lockWhole(fd);
        if (state == LockState::Failed) {
            int error = errno;
            ::close(fd);
            return failure(error, path);
        }
        if (state == LockState::Busy) {
            ::close(fd);
            auto now = Clock::now();
            if (now >= deadline) {
                FileResult busy = failure(EAGAIN, path);
                busy.busy = true;
                return busy;
            }
            std::this_thread::sleep_for(std::min<Clock::duration>(kRetryPause, deadline - now));
            continue;
        }
        locked = state == LockState::Locked;
        struct stat named {};
        if (::fstat(fd, &info) != 0) {
            int error = errno;
            ::close(fd);
            return failure(error, path);
        }
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == info.st_dev &&
            named.st_ino == info.st_ino) {
            FileResult checked = checkRecordFile(info, path, maxBytes);
            if (!checked.ok) {
                ::close(fd);
                return checked;
            }
            fdOut = fd;
            return {};
        }
        ::close(fd); // replaced while we waited
    }
}

// Reads to the end of the file, but never past maxBytes: a file that grows beyond its bound
// while it is read is refused like one that was too large from the start.
FileResult readAll(int fd, const std::string& path, std::uint64_t maxBytes, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno, path);
        }
        if (got == 0)
            return {};
        if (static_cast<std::uint64_t>(got) > maxBytes - bytes.size())
            return refusedAsTooLarge(path, maxBytes);
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

bool writeAll(int fd, const char* data, size_t size, off_t offset)
{
    while (size > 0) {
        ssize_t put = ::pwrite(fd, data, size, offset);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += put;
        size -= static_cast<size_t>(put);
        offset += put;
    }
    return true;
}

std::vector<std::string> splitRecords(const std::string& bytes, int recordLength, bool& partial)
{
    const size_t length = static_cast<size_t>(recordLength);
    std::vector<std::string> records;
    records.reserve(bytes.size() / length);
    for (size_t at = 0; at + length <= bytes.size(); at += length)
        records.push_back(bytes.substr(at, length));
    partial = bytes.size() % length != 0;
    return records;
}

void syncFolderOf(const std::string& path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the records to tmpPath in full and flushes them. On failure the partial file is
// removed, so that nobody takes it for a copy of the records.
FileResult writeTemp(const std::string& tmpPath, const std::string& bytes, mode_t mode)
{
    if (::unlink(tmpPath.c_str()) != 0 && errno != ENOENT)
        return failure(errno, tmpPath);
    int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return failure(errno, tmpPath);
    ::fchmod(fd, mode & 07777); // keep the shared file's permissions

    const size_t half = bytes.size() / 2;
    bool ok = writeAll(fd, bytes.data(), half, 0);
    if (ok && injectedFault(RewriteStep::TempHalfWritten)) {
        errno = EIO;
        ok = false;
    }
    ok = ok && writeAll(fd, bytes.data() + half, bytes.size() - half, static_cast<off_t>(half));
    if (ok && injectedFault(RewriteStep::TempWritten)) {
        errno = ENOSPC;
        ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    if (ok && injectedFault(RewriteStep::TempFlushed)) {
        errno = EIO;
        ok = false;
    }
    int error = errno;
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tmpPath.c_str());
        return failure(error, tmpPath);
    }
    return {};
}

} // namespace

BlockReadResult ReadFixedRecordBlock(const std::string& path, int recordLength,
                                     std::uint64_t maxBytes)
{
    BlockReadResult result;
    if (recordLength <= 0) {
        result.status = failure(EINVAL, path);
        return result;
    }
    int fd = -1;
    result.status = openRecordFile(path, O_RDONLY, maxBytes, fd);
    if (!result.status.ok) {
        if (result.status.error == ENOENT)
            result.status = {};
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.status = failure(errno, path);
    } else {
        result.bytes.reserve(static_cast<size_t>(info.st_size) + 1);
        result.status = readAll(fd, path, maxBytes, result.bytes);
    }
    ::close(fd);
    if (!result.status.ok) {
        result.bytes.clear();
        return result;
    }
    const size_t length = static_cast<size_t>(recordLength);
    result.partialTail = result.bytes.size() % length != 0;
    result.bytes.resize(result.bytes.size() / length * length);
    return result;
}

ReadResult ReadFixedRecords(const std::string& path, int recordLength, std::uint64_t maxBytes)
{
    BlockReadResult block = ReadFixedRecordBlock(path, recordLength, maxBytes);
    ReadResult result;
    result.status = block.status;
    if (result.status.ok)
        result.records = splitRecords(block.bytes, recordLength, result.partialTail);
    result.partialTail = block.partialTail;
    return result;
}

namespace {

// Writes the record at the file's end with one append-mode write: where no lock keeps other
// programs out, the system still puts each such write after whatever is there, so no record
// overwrites another. A file that does not end on a record boundary (a write cut short, or
// another program's write still under way) is not appended to: a record written there would
// put every later record off its place.
FileResult appendWithoutLock(int fd, const std::string& path, const std::string& record,
                             int recordLength)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_APPEND) != 0)
        return failure(errno, path);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failure(errno, path);
    if (info.st_size % recordLength != 0) {
        FileResult ragged = failure(EAGAIN, path);
        ragged.partialEnd = true;
        return ragged;
    }
    if (appendHook())
        appendHook()();
    const char* data = record.data();
    size_t left = record.size();
    while (left > 0) {
        ssize_t put = ::write(fd, data, left);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno, path);
        }
        data += put;
        left -= static_cast<size_t>(put);
    }
    return {};
}

// The append of AppendFixedRecord and AppendMadeRecord: make() sees the file's whole records
// (read under the lock) when given, else the record is the one passed.
FileResult appendRecord(const std::string& path, int recordLength,
                        const std::string* given, const RecordMaker* make,
                        std::chrono::milliseconds patience, std::uint64_t maxBytes)
{
    if (recordLength <= 0 || (given && given->size() != static_cast<size_t>(recordLength)))
        return failure(EINVAL, path);
    int fd = -1;
    struct stat info {};
    bool locked = false;
    FileResult opened = openLocked(path, patience, maxBytes, fd, info, locked);
    if (!opened.ok)
        return opened;

    std::string made;
    if (make) {
        std::string bytes;
        FileResult read = readAll(fd, path, maxBytes, bytes);
        if (!read.ok) {
            ::close(fd);
            return read;
        }
        bool partial = false;
        std::optional<std::string> record = (*make)(splitRecords(bytes, recordLength, partial));
        if (!record) {
            ::close(fd);
            return {};
        }
        if (record->size() != static_cast<size_t>(recordLength)) {
            ::close(fd);
            return failure(EINVAL, path);
        }
        made = std::move(*record);
        if (::fstat(fd, &info) != 0) {
            FileResult result = failure(errno, path);
            ::close(fd);
            return result;
        }
    }
    const std::string& record = make ? made : *given;

    FileResult result;
    if (!locked) {
        result = appendWithoutLock(fd, path, record, recordLength);
    } else {
        // The size is read under the lock, so two appends never take the same place.
        const off_t end = info.st_size / recordLength * recordLength;
        if (appendHook())
            appendHook()();
        // A failed or short write is overwritten by a later attempt (it starts again at the
        // last whole record).
        if (!writeAll(fd, record.data(), record.size(), end))
            result = failure(errno, path);
    }
    // A failed flush may leave the record written.
    if (result.ok && ::fdatasync(fd) != 0) {
        result = failure(errno, path);
        result.mayRetry = false;
    }
    if (::close(fd) != 0 && result.ok) {
        result = failure(errno, path);
        result.mayRetry = false;
    }
    return result;
}

} // namespace

FileResult AppendFixedRecord(const std::string& path, const std::string& record, int recordLength,
                             std::chrono::milliseconds patience)
{
    return appendRecord(path, recordLength, &record, nullptr, patience, kNoSizeBound);
}

FileResult AppendMadeRecord(const std::string& path, int recordLength, const RecordMaker& make,
                            std::chrono::milliseconds patience, std::uint64_t maxBytes)
{
    return appendRecord(path, recordLength, nullptr, &make, patience, maxBytes);
}

FileResult RewriteFixedRecords(const std::string& path, const std::string& tmpPath,
                               int recordLength, const RecordChange& change,
                               std::chrono::milliseconds patience, std::uint64_t maxBytes)
{
    if (recordLength <= 0)
        return failure(EINVAL, path);
    int fd = -1;
    struct stat info {};
    bool locked = false;
    FileResult opened = openLocked(path, patience, maxBytes, fd, info, locked);
    if (!opened.ok)
        return opened;

    // A record file that is a symbolic link is rewritten where the link leads: the new file is
    // written beside that file and renamed over it, so the link stays and names the changed
    // records.
    std::string target = path;
    std::string tmp = tmpPath;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved) {
            FileResult result = failure(errno, path);
            ::close(fd);
            return result;
        }
        target = resolved;
        std::free(resolved);
        tmp = (std::filesystem::path(target).parent_path() /
               std::filesystem::path(tmpPath).filename())
                  .string();
    }

    std::string bytes;
    FileResult result = readAll(fd, path, maxBytes, bytes);
    if (result.ok) {
        bool partial = false;
        std::string kept;
        for (const std::string& record : change(splitRecords(bytes, recordLength, partial))) {
            if (record.size() != static_cast<size_t>(recordLength)) {
                ::close(fd);
                return failure(EINVAL, path);
            }
            kept += record;
        }
        result = writeTemp(tmp, kept, info.st_mode);
        if (result.ok) {
            if (::rename(tmp.c_str(), target.c_str()) != 0) {
                result = failure(errno, target);
                ::unlink(tmp.c_str());
            } else {
                injectedFault(RewriteStep::Renamed);
                syncFolderOf(target);
            }
        }
    }
    ::close(fd); // releases the lock; waiting appends find the new file
    return result;
}

QString DescribeFailure(const FileResult& result, const QString& what)
{
    QString file = QDir::toNativeSeparators(QString::fromLocal8Bit(result.path));
    if (result.notAFile)
        return QStringLiteral("%1\n\nThe file %2 is not an ordinary file but a pipe, a device or "
                              "the like. The program does not read or change it.")
            .arg(what, file);
    if (result.tooLarge)
        return QStringLiteral("%1\n\nThe file %2 is larger than its records could ever make "
                              "(more than %3 bytes): it is damaged or is not a record file. The "
                              "program does not read or change it.")
            .arg(what, file,
                 QLocale(QLocale::English).toString(static_cast<qulonglong>(result.maxBytes)));
    if (result.partialEnd)
        return QStringLiteral("%1\n\nThe file %2 ends in part of a record, and its folder offers "
                              "no file locks with which to complete it safely. Please try "
                              "again in a moment.")
            .arg(what, file);
    if (result.busy)
        return QStringLiteral("%1\n\nThe file %2 is in use on another computer. Please try again "
                              "in a moment.")
            .arg(what, file);
    QString text = QStringLiteral("%1\n\n%2:\n%3.")
                       .arg(what, file, QString::fromLocal8Bit(std::strerror(result.error)));
    if (result.error == EACCES || result.error == EPERM || result.error == EROFS)
        text += QStringLiteral("\n\nCheck that the folder %1 may be written to.")
                    .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    return text;
}

bool ReportFailure(const FileResult& result, const QString& what)
{
    if (result.ok)
        return false;
    platform::showMessage(DescribeFailure(result, what), {}, platform::MessageIcon::Warning);
    return true;
}

FileResult RemoveFixedRecords(const std::string& path, const std::string& tmpPath,
                              int recordLength,
                              const std::function<bool(const std::string&)>& removed,
                              std::chrono::milliseconds patience, std::uint64_t maxBytes)
{
    return RewriteFixedRecords(
        path, tmpPath, recordLength,
        [&](std::vector<std::string> all) {
            std::vector<std::string> kept;
            for (std::string& record : all)
                if (!removed(record))
                    kept.push_back(std::move(record));
            return kept;
        },
        patience, maxBytes);
}

void SetRewriteFaultHook(std::function<bool(RewriteStep)> hook) { faultHook() = std::move(hook); }

void SimulateFoldersWithoutLocks(bool without) { foldersWithoutLocks() = without; }

void SetAppendHook(std::function<void()> hook) { appendHook() = std::move(hook); }

} // namespace records
