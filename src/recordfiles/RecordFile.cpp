#include "recordfiles/RecordFile.h"

#include "platform/TrustedPath.h"
#include "recordfiles/RecordFileAccess.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <utility>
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

// Refused by the program for the reason `why` names: trying again cannot help.
FileResult refusedFor(int error, const std::string& path, bool FileResult::*why)
{
    FileResult result = failure(error, path);
    result.*why = true;
    result.mayRetry = false;
    return result;
}

FileResult refusedAsNoFile(const std::string& path)
{
    return refusedFor(EINVAL, path, &FileResult::notAFile);
}

// Refused at the kind's bound: a file already larger (tooLarge), or a write that would make it
// so (full).
FileResult refusedAtBound(const std::string& path, std::uint64_t maxBytes, bool FileResult::*why)
{
    FileResult result = refusedFor(EFBIG, path, why);
    result.maxBytes = maxBytes;
    return result;
}

FileResult refusedAsTooLarge(const std::string& path, std::uint64_t maxBytes)
{
    return refusedAtBound(path, maxBytes, &FileResult::tooLarge);
}

FileResult refusedAsFull(const std::string& path, std::uint64_t maxBytes)
{
    return refusedAtBound(path, maxBytes, &FileResult::full);
}

FileResult refusedAsReplaced(const std::string& path)
{
    FileResult result = failure(ESTALE, path);
    result.replaced = true;
    return result;
}

// Refused for its several names: `named` (the file, or a link on the way to it) has more than
// one, where any user may give another's file a second name.
FileResult refusedForNames(const std::string& path, const std::string& named)
{
    FileResult result = refusedFor(EPERM, path, &FileResult::severalNames);
    result.link = named;
    return result;
}

FileResult refusedAsAppendOnly(const std::string& path)
{
    return refusedFor(EPERM, path, &FileResult::appendOnly);
}

FileResult refusedBy(int error, const std::string& path, FileResult::Obstacle obstacle,
                     const std::string& folder = {})
{
    FileResult result = failure(error, path);
    result.obstacle = obstacle;
    result.folder = folder;
    return result;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file's attributes that the system keeps apart from its permissions (chattr +a, +i).
struct FileAttributes {
    bool appendOnly = false;
    bool immutable = false;
};

FileAttributes attributesOf(int folder, const char* name, int flags)
{
    struct statx info {};
    if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW, 0, &info) != 0)
        return {};
    return {(info.stx_attributes & STATX_ATTR_APPEND) != 0,
            (info.stx_attributes & STATX_ATTR_IMMUTABLE) != 0};
}

FileAttributes attributesOf(int fd) { return attributesOf(fd, "", AT_EMPTY_PATH); }

// A record file is an ordinary file within its kind's bound. A pipe would block the program
// and a device read without end, so they are refused before anything is read or written; so is
// a file whose owner vouches for nothing (several names where anyone may make one). `at` is
// where the file stands, as a path.
FileResult checkRecordFile(const struct stat& info, const std::string& path,
                           const std::string& at, std::uint64_t maxBytes)
{
    if (S_ISDIR(info.st_mode))
        return failure(EISDIR, path);
    if (!S_ISREG(info.st_mode))
        return refusedAsNoFile(path);
    if (platform::hasUnvouchedNames(info))
        return refusedForNames(path, at);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return refusedAsTooLarge(path, maxBytes);
    return {};
}

// Why the system refused to open (or make) the file `name` of the place: the folder only when
// a file was to be made there.
FileResult refusedOpening(int error, const std::string& path, const platform::TrustedPlace& place,
                          int flags)
{
    using Obstacle = FileResult::Obstacle;
    if (error == EROFS)
        return refusedBy(error, path, Obstacle::ReadOnlySystem);
    if (error != EACCES && error != EPERM)
        return failure(error, path);
    if (flags & O_CREAT)
        return refusedBy(error, path, Obstacle::FolderNotWritable, place.folderPath);
    if (error == EACCES)
        return refusedBy(error, path,
                         (flags & O_ACCMODE) == O_RDONLY ? Obstacle::FileNotReadable
                                                         : Obstacle::FileNotWritable);
    // Every open for writing appends, which a file that may only be added to allows.
    if (attributesOf(place.folder, place.name.c_str(), 0).immutable)
        return refusedBy(error, path, Obstacle::Immutable);
    return failure(error, path);
}

// Opens the place's file without waiting (a pipe's open would wait for a writer) and checks it
// before and after: a device is better not opened at all. Then the descriptor is made blocking
// again for the reads and writes that follow. A missing file passes the first check. A link is
// not followed (ELOOP); path names the file in messages.
FileResult openRecordFileAt(const platform::TrustedPlace& place, const std::string& path,
                            int flags, std::uint64_t maxBytes, int& fdOut)
{
    const char* name = place.name.c_str();
    const std::string at = place.pathOf(place.name);
    struct stat info {};
    if (::fstatat(place.folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode))
            return failure(ELOOP, path);
        FileResult named = checkRecordFile(info, path, at, maxBytes);
        if (!named.ok)
            return named;
    }
    int fd = ::openat(place.folder, name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW,
                      0666);
    if (fd < 0)
        return refusedOpening(errno, path, place, flags);
    FileResult result = ::fstat(fd, &info) != 0 ? failure(errno, path)
                                                 : checkRecordFile(info, path, at, maxBytes);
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

// How often a look at the record file's name is taken again when the name changes between
// the look and the open (another program's rewrite renaming a new file into place, a link
// changed), before the operation is given up.
constexpr int kSearches = 100;

// Where a record file's name leads: the folder that holds the file, held open so that no later
// change of a link or a folder's name can move a change elsewhere, and the file's name in it.
using RecordPlace = platform::TrustedPlace;

// A path's last name, by its bytes.
std::string lastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

FileResult refusedLink(const std::string& path, const RecordPlace& place)
{
    if (place.severalNames)
        return refusedForNames(path, place.refusedLink);
    FileResult result = refusedFor(EPERM, path, &FileResult::refusedLink);
    result.link = place.refusedLink;
    result.linkOwner = place.refusedOwner;
    return result;
}

// Finds the file that the record file's path leads to, walked one name at a time: a link at
// the name or at any folder of the path is followed only when it belongs to the running user
// or to root. In a data folder that every student may write, a link another user planted must
// not make the program read, change or create a file of its choice; such a link is refused and
// named with its owner. A missing file is no failure here: place.exists tells.
FileResult findRecordPlace(const std::string& path, RecordPlace& place)
{
    const int error = platform::findTrustedPlace(path, place);
    if (place.refused)
        return refusedLink(path, place);
    if (error == EACCES) // the folder where the walk stopped may not be searched
        return refusedBy(error, path, FileResult::Obstacle::FolderNotSearchable,
                         place.folderPath);
    return error == 0 ? FileResult{} : failure(error, path);
}

// Opens the record file that path names (see findRecordPlace). With create, a missing file is
// created, but only at its own name: never where a link leads. A missing file is ENOENT.
FileResult openRecordPlace(const std::string& path, int flags, bool create, std::uint64_t maxBytes,
                           RecordPlace& place, int& fdOut)
{
    for (int search = 0; search < kSearches; ++search) {
        FileResult result = findRecordPlace(path, place);
        if (!result.ok)
            return result;
        if (!place.exists && (!create || place.throughLink))
            return failure(ENOENT, path);
        result = openRecordFileAt(place, path, place.exists ? flags : flags | O_CREAT, maxBytes,
                                  fdOut);
        if (result.ok || (result.error != ENOENT && result.error != ELOOP))
            return result;
        // Removed, made, or made a link since it was looked at: look again.
    }
    return refusedAsReplaced(path);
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

// How a file is held: for a change (a write lock, which waits for every other holder), or only
// for reading while something else is done (a shared lock, which keeps out every change).
enum class Hold { ToChange, ToRead };

// A lock on the whole file. Open-file-description locks belong to this descriptor rather
// than to the process, so closing another descriptor of the same file cannot drop them; where
// they are missing the classic process lock is used. A file system without locks is written
// without one, in the ways that stay safe without it.
LockState lockWhole(int fd, Hold hold)
{
    if (foldersWithoutLocks()) {
        errno = ENOLCK;
        return LockState::Unsupported;
    }
    struct flock lock {};
    lock.l_type = hold == Hold::ToRead ? F_RDLCK : F_WRLCK;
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

// Takes the file's lock. While another program holds it, waits a moment (true) and the caller
// opens the file again, which a rewrite may have replaced meanwhile; past the deadline the
// result is busy. On failure, and before waiting, the descriptor is closed.
FileResult takeLock(int fd, Hold hold, Clock::time_point deadline, const std::string& path,
                    bool& locked, bool& waited)
{
    waited = false;
    const LockState state = lockWhole(fd, hold);
    if (state == LockState::Locked || state == LockState::Unsupported) {
        locked = state == LockState::Locked;
        return {};
    }
    const int error = errno;
    ::close(fd);
    if (state == LockState::Failed)
        return failure(error, path);
    const auto now = Clock::now();
    if (now >= deadline) {
        FileResult busy = failure(EAGAIN, path);
        busy.busy = true;
        return busy;
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(kRetryPause, deadline - now));
    waited = true;
    return {};
}

// Takes the file's lock as takeLock does, then judges the locked file again: it must still be a
// record file within its bound. On failure the descriptor is closed.
FileResult lockAndCheck(int fd, Hold hold, Clock::time_point deadline, const std::string& path,
                        const std::string& at, std::uint64_t maxBytes, struct stat& info,
                        bool& locked, bool& waited)
{
    FileResult result = takeLock(fd, hold, deadline, path, locked, waited);
    if (!result.ok || waited)
        return result;
    result = ::fstat(fd, &info) != 0 ? failure(errno, path)
                                      : checkRecordFile(info, path, at, maxBytes);
    if (!result.ok)
        ::close(fd);
    return result;
}

// Whether path, walked again by the link rule, and the name in the held folder both lead to
// the file whose identity is locked. The entries are looked at without following a link: a
// rewrite's rename replaces the held folder's entry.
bool stillLeadsTo(const std::string& path, const RecordPlace& place, const struct stat& locked)
{
    RecordPlace now;
    struct stat named {};
    struct stat entry {};
    return platform::findTrustedPlace(path, now) == 0 && now.exists &&
           ::fstatat(now.folder, now.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           sameFile(named, locked) &&
           ::fstatat(place.folder, place.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(entry.st_mode) && sameFile(entry, locked);
}

// Opens the record file for writing (creating it at its own name when missing) and takes its
// lock, or, to hold it for reading, opens it for reading only (a missing file is ENOENT) and
// takes a shared lock; it must be an ordinary file of at most maxBytes, judged again under the
// lock. Another program's rewrite may rename a new file into place while we wait, and a link
// may be changed: the lock then guards a file that is no longer the record file, so the search
// starts again, a number of times, before the change is given up.
struct LockedFile {
    RecordPlace place;  // where the file stands
    // Open for reading and appending (a file that may only be added to opens so, and a rewrite
    // never writes the old file), or for reading only; closing it releases the lock.
    int fd = -1;
    struct stat info {}; // the file as judged under the lock
    bool locked = false; // false where the file system has no locks
};

FileResult openLocked(const std::string& path, std::chrono::milliseconds patience,
                      std::uint64_t maxBytes, LockedFile& file, Hold hold = Hold::ToChange)
{
    RecordPlace& place = file.place;
    const auto deadline = Clock::now() + patience;
    const bool change = hold == Hold::ToChange;
    for (int search = 0; search < kSearches;) {
        int fd = -1;
        bool waited = false;
        FileResult result = openRecordPlace(path, change ? O_RDWR | O_APPEND : O_RDONLY, change,
                                            maxBytes, place, fd);
        if (result.ok)
            result = lockAndCheck(fd, hold, deadline, path, place.pathOf(place.name), maxBytes,
                                  file.info, file.locked, waited);
        if (!result.ok)
            return result;
        if (waited)
            continue;
        if (stillLeadsTo(path, place, file.info)) {
            file.fd = fd;
            return {};
        }
        ::close(fd); // replaced while we waited, or a link changed
        ++search;
    }
    return refusedAsReplaced(path);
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

// Removes the folder's entry name when it is the file expected: a rewrite removes only a file
// it made or the one it locked, never one another program put at a name meanwhile.
void removeIfIs(int folder, const std::string& name, const struct stat& expected)
{
    struct stat entry {};
    if (::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(entry, expected))
        ::unlinkat(folder, name.c_str(), 0);
}

// Why the new file could not be made, or not put in the record file's place (replacing
// `locked`): the record file itself when it may not be replaced (append-only or immutable, as
// it may have become meanwhile), else the folder, unless the folder is sticky and the file
// another user's that only its owner may replace.
FileResult refusedInFolder(int error, const std::string& path, const RecordPlace& place,
                           const struct stat* locked = nullptr)
{
    using Obstacle = FileResult::Obstacle;
    if (error == EROFS)
        return refusedBy(error, path, Obstacle::ReadOnlySystem);
    if (error != EACCES && error != EPERM)
        return failure(error, path);
    if (locked) {
        const FileAttributes attributes = attributesOf(place.folder, place.name.c_str(), 0);
        if (attributes.appendOnly)
            return refusedAsAppendOnly(path);
        if (attributes.immutable)
            return refusedBy(error, path, Obstacle::Immutable);
    }
    struct stat folder {};
    if (error == EPERM && locked && ::fstat(place.folder, &folder) == 0 &&
        !stickyFolderAllows(folder, *locked)) {
        FileResult result = refusedBy(error, path, Obstacle::StickyFolder, place.folderPath);
        result.fileOwner = locked->st_uid;
        return result;
    }
    return refusedBy(error, path, Obstacle::FolderNotWritable, place.folderPath);
}

// Writes the records in full to a new file beside the record file (createNewFile), with the old
// file's access (takeAccessOf), and flushes them; madeName is its name and made its identity.
// On failure the partial file is removed, so that nobody takes it for a copy of the records.
FileResult writeTemp(const RecordPlace& place, const std::string& tmpName,
                     const std::string& bytes, int old, const struct stat& oldInfo,
                     std::string& madeName, struct stat& made)
{
    const int fd = createNewFile(place.folder, tmpName, madeName);
    if (fd < 0)
        return refusedInFolder(errno, place.pathOf(tmpName), place);
    const std::string tmpPath = place.pathOf(madeName);
    if (::fstat(fd, &made) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlinkat(place.folder, madeName.c_str(), 0); // made a moment ago, and empty
        return failure(error, tmpPath);
    }
    injectedFault(RewriteStep::NewFileMade);
    if (const int error = takeAccessOf(fd, made, old, oldInfo)) {
        ::close(fd);
        removeIfIs(place.folder, madeName, made);
        return failure(error, tmpPath);
    }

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
        removeIfIs(place.folder, madeName, made);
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
    RecordPlace place;
    int fd = -1;
    result.status = openRecordPlace(path, O_RDONLY, false, maxBytes, place, fd);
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

// Writes the record at the file's end with one write to the file opened for appending: where no
// lock keeps other programs out, the system still puts each such write after whatever is
// there, so no record overwrites another. A file that does not end on a record boundary (a
// write cut short, or another program's write still under way) is not appended to: a record
// written there would put every later record off its place.
FileResult appendWithoutLock(int fd, const std::string& path, const std::string& record,
                             int recordLength, std::uint64_t maxBytes)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failure(errno, path);
    if (info.st_size % recordLength != 0) {
        FileResult ragged = failure(EAGAIN, path);
        ragged.partialEnd = true;
        return ragged;
    }
    if (static_cast<std::uint64_t>(info.st_size) + record.size() > maxBytes)
        return refusedAsFull(path, maxBytes);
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
// (read under the lock) when given, else the record is the one passed. A file already larger
// than maxBytes is refused as too large, whether it is read or not: the program could not read
// it back, so no removal of records can make room in it. A record that would take the file past
// maxBytes is not written.
FileResult appendRecord(const std::string& path, int recordLength,
                        const std::string* given, const RecordMaker* make,
                        std::chrono::milliseconds patience, std::uint64_t maxBytes)
{
    if (recordLength <= 0 || (given && given->size() != static_cast<size_t>(recordLength)))
        return failure(EINVAL, path);
    LockedFile file;
    FileResult opened = openLocked(path, patience, maxBytes, file);
    if (!opened.ok)
        return opened;
    const int fd = file.fd;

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
        if (::fstat(fd, &file.info) != 0) {
            FileResult result = failure(errno, path);
            ::close(fd);
            return result;
        }
    }
    const std::string& record = make ? made : *given;

    FileResult result;
    if (!file.locked) {
        result = appendWithoutLock(fd, path, record, recordLength, maxBytes);
    } else {
        // The size is read under the lock, so two appends never take the same place.
        const off_t end = file.info.st_size / recordLength * recordLength;
        if (static_cast<std::uint64_t>(end) + record.size() > maxBytes) {
            ::close(fd);
            return refusedAsFull(path, maxBytes);
        }
        // The file is open for appending, so the record goes to its end. A part of a record
        // there (a write cut short) is written over instead, which a file that may only be
        // added to does not allow.
        if (end != file.info.st_size) {
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_APPEND) != 0) {
                if (errno == EPERM) {
                    result = refusedAsAppendOnly(path);
                    result.partialEnd = true;
                } else {
                    result = failure(errno, path);
                }
                ::close(fd);
                return result;
            }
        }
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
                             std::chrono::milliseconds patience, std::uint64_t maxBytes)
{
    return appendRecord(path, recordLength, &record, nullptr, patience, maxBytes);
}

FileResult AppendMadeRecord(const std::string& path, int recordLength, const RecordMaker& make,
                            std::chrono::milliseconds patience, std::uint64_t maxBytes)
{
    return appendRecord(path, recordLength, nullptr, &make, patience, maxBytes);
}

namespace {

// Puts the new file (madeName, identity made) in the record file's place. Where the file
// system can swap two names at once, it does so and then looks at what it took out: when that
// is not the locked file (the name was changed after the last look), the swap is undone. Else
// the last look comes just before an ordinary rename. Afterwards the file the new one replaced
// is removed, and after a refusal the new file: each only while it is still the one expected.
FileResult replaceRecordFile(const std::string& path, const RecordPlace& place,
                             const std::string& madeName, const struct stat& made,
                             const struct stat& locked)
{
    if (!stillLeadsTo(path, place, locked)) {
        removeIfIs(place.folder, madeName, made);
        return refusedAsReplaced(path);
    }
    const char* name = place.name.c_str();
    const char* tmp = madeName.c_str();
    if (::renameat2(place.folder, tmp, place.folder, name, RENAME_EXCHANGE) == 0) {
        injectedFault(RewriteStep::NewFileInPlace);
        struct stat taken {};
        if (::fstatat(place.folder, tmp, &taken, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(taken, locked)) {
            removeIfIs(place.folder, madeName, locked);
            return {};
        }
        if (::renameat2(place.folder, tmp, place.folder, name, RENAME_EXCHANGE) != 0) {
            // What the swap took out stays under the new file's name; say what happened.
            FileResult stuck = failure(errno, path);
            stuck.mayRetry = false;
            return stuck;
        }
        removeIfIs(place.folder, madeName, made);
        return refusedAsReplaced(path);
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        const int error = errno;
        removeIfIs(place.folder, madeName, made);
        return refusedInFolder(error, path, place, &locked);
    }
    if (::renameat(place.folder, tmp, place.folder, name) != 0) {
        const int error = errno;
        removeIfIs(place.folder, madeName, made);
        return refusedInFolder(error, path, place, &locked);
    }
    injectedFault(RewriteStep::NewFileInPlace);
    return {};
}

// Flushes a folder's entries (a rename) to disk; the folder is held by an O_PATH descriptor.
void syncFolder(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

namespace {

// The rewrite of the locked file: its records read, changed, written to a new file that then
// takes its place, with the change first() asks for made just before, when it is given.
FileResult rewriteLocked(const std::string& path, const std::string& tmpPath, int recordLength,
                         const RecordChange& change, std::uint64_t maxBytes,
                         const FirstChange& first, const LockedFile& file)
{
    if (injectedFault(RewriteStep::Locked))
        return failure(EIO, path);
    std::string bytes;
    FileResult result = readAll(file.fd, path, maxBytes, bytes);
    if (!result.ok)
        return result;
    bool partial = false;
    const std::optional<std::vector<std::string>> changed =
        change(splitRecords(bytes, recordLength, partial));
    if (!changed)
        return ChangedMeanwhile(path);
    std::string kept;
    for (const std::string& record : *changed) {
        if (record.size() != static_cast<size_t>(recordLength))
            return failure(EINVAL, path);
        kept += record;
    }
    // A change that leaves every byte as it was writes nothing, so it needs nothing a write
    // needs (a file that may only be added to takes it).
    if (kept == bytes)
        return first ? first() : FileResult{};
    // Its records may not be changed or removed, and no other file may take its name.
    if (attributesOf(file.fd).appendOnly)
        return refusedAsAppendOnly(path);
    if (kept.size() > maxBytes)
        return refusedAsFull(path, maxBytes);
    // A sticky folder that would refuse the new file the record file's name refuses it before
    // anything is written, or first() changed.
    const RecordPlace& place = file.place;
    struct stat folder {};
    if (::fstat(place.folder, &folder) == 0 && !stickyFolderAllows(folder, file.info))
        return refusedInFolder(EPERM, path, place, &file.info);

    // The new file is written beside the file it replaces; through a link, that is where the
    // link leads.
    std::string madeName;
    struct stat made {};
    result = writeTemp(place, lastName(tmpPath), kept, file.fd, file.info, madeName, made);
    if (!result.ok)
        return result;
    if (first) {
        result = first();
        if (!result.ok) {
            removeIfIs(place.folder, madeName, made);
            return result;
        }
    }
    result = replaceRecordFile(path, place, madeName, made, file.info);
    if (result.ok) {
        injectedFault(RewriteStep::Renamed);
        syncFolder(place.folder);
    }
    return result;
}

} // namespace

FileResult RewriteFixedRecords(const std::string& path, const std::string& tmpPath,
                               int recordLength, const RecordChange& change,
                               std::chrono::milliseconds patience, std::uint64_t maxBytes,
                               const FirstChange& first)
{
    if (recordLength <= 0)
        return failure(EINVAL, path);
    LockedFile file;
    FileResult result = openLocked(path, patience, maxBytes, file);
    if (!result.ok)
        return result;
    result = rewriteLocked(path, tmpPath, recordLength, change, maxBytes, first, file);
    ::close(file.fd); // releases the lock; waiting appends find the new file
    return result;
}

FileResult RemoveFixedRecords(const std::string& path, const std::string& tmpPath,
                              int recordLength,
                              const std::function<bool(const std::string&)>& removed,
                              std::chrono::milliseconds patience, std::uint64_t maxBytes,
                              const FirstChange& first)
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
        patience, maxBytes, first);
}

FileResult HoldFixedRecords(const std::string& path, int recordLength, const HeldWork& work,
                            std::chrono::milliseconds patience, std::uint64_t maxBytes)
{
    if (recordLength <= 0)
        return failure(EINVAL, path);
    LockedFile file;
    FileResult result = openLocked(path, patience, maxBytes, file, Hold::ToRead);
    if (!result.ok)
        return result.error == ENOENT ? work({}) : result;
    std::string bytes;
    result = readAll(file.fd, path, maxBytes, bytes);
    if (result.ok) {
        bool partial = false;
        result = work(splitRecords(bytes, recordLength, partial));
    }
    ::close(file.fd); // releases the lock
    return result;
}

FileResult ChangedMeanwhile(const std::string& path)
{
    return refusedFor(ESTALE, path, &FileResult::changedMeanwhile);
}

void SetRewriteFaultHook(std::function<bool(RewriteStep)> hook) { faultHook() = std::move(hook); }

void SimulateFoldersWithoutLocks(bool without) { foldersWithoutLocks() = without; }

void SetAppendHook(std::function<void()> hook) { appendHook() = std::move(hook); }

} // namespace records
