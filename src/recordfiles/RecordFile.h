#pragma once

// Files of fixed-length single-byte records with no header (RECORDS.DAT, STUDENTS.DAT): record n
// lies at byte (n - 1) x length. Several computers may share the data folder, so every change
// takes an advisory fcntl lock on the file, and a change that shortens a file is written in full
// to a new .TMP file beside it, flushed and renamed over the original: a crash at any moment
// leaves the old file or the new one, whole.
//
// In the network set-up every student may write the data folder. A record file's path is
// therefore walked one name at a time, and a link met anywhere on it (at the file's name or at
// a folder of the path) is followed only when it belongs to the running user or to root; the
// link whose owner is checked is the link that is read. Another user's link is refused
// (refusedLink) and named with its owner, so that nobody can make the program read, change or
// create a file of their choosing. A missing record file is created only at its own name, never
// where a link leads. Where the system lets any user give another user's file a second name
// (a hard link), an owner vouches for nothing: a record file or a link on the way to it with
// more than one name is refused (severalNames).

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace records {

// Every global of the record files, with its start value; the program uses it by the name
// below. A new global goes in here, so that ResetRecordFileState sets it back with the rest.
struct RecordFileState {
    // How long the roster and record windows' changes wait for another program's lock.
    std::chrono::milliseconds lockPatience{3000};
};

inline RecordFileState gRecordFileState;

// Sets every global of the record files back to its start value, for the tests.
inline void ResetRecordFileState() { gRecordFileState = {}; }

// The record files' global by its program-wide name.
inline auto& gLockPatience = gRecordFileState.lockPatience;

// A record file is read whole into memory, so each kind has a bound on its size: a file larger
// than its records could ever make is damaged, sparse or not a record file at all, and it is
// refused unread. Each reader passes its kind's bound (the roster and the class lists have
// their own, far smaller ones); this one, RECORDS.DAT's, is the largest and the default.
// 4,000,000 progress records (100 MB): the file is read only in the single-computer set-up,
// and one computer making a record every minute for eight hours on every day of the year
// takes twenty years to make 3,504,000. The records window's list of them all takes about
// 2 GB, which a school computer still holds.
inline constexpr std::uint64_t kRecordFileMaxBytes = 4'000'000ull * 25;

// The outcome of a file operation. A failure carries the errno value and the file concerned so
// that a window can say clearly what went wrong.
struct FileResult {
    bool ok = true;
    bool busy = false; // another program held the file's lock for the whole of the patience
    int error = 0;     // errno of the failing call
    std::string path;
    // False when trying again cannot help or could do harm: the change may already have reached
    // the file (a flush that failed), or the file was refused (below).
    bool mayRetry = true;
    // A folder without locks and a file that does not end on a record boundary: nothing was
    // written (another program's write may still be under way; trying again may succeed).
    bool partialEnd = false;
    // Refused unread and untouched: the file is no ordinary file (a pipe or a device, which
    // would block or read without end), or it is larger than its records could ever make.
    bool notAFile = false;
    bool tooLarge = false;
    // Refused, nothing written: the change would make the file larger than maxBytes, which the
    // program would then refuse to read.
    bool full = false;
    std::uint64_t maxBytes = 0; // the bound a too large file passed, or a full one would pass
    // A rewrite found the name leading to another file than the one it had opened and locked
    // (a link changed, or the file was replaced): nothing was written.
    bool replaced = false;
    // Refused unread and untouched: the way to the file passes through a link that belongs to
    // neither the running user nor root (link, as a path, owned by linkOwner).
    bool refusedLink = false;
    std::string link{};
    unsigned linkOwner = 0;
    // Refused unread and untouched: where any user may give another's file a second name, the
    // file or a link on the way to it (link, as a path) has more than one name, so its owner
    // says nothing of who put it there.
    bool severalNames = false;
    // Nothing written: the records no longer hold what the change was asked for (a student
    // chosen from a list was renamed or removed meanwhile, on another computer or in another
    // window), so the change returned none. Each caller says so in the words of its own action.
    bool changedMeanwhile = false;
    // Refused, nothing written: the file may only be added to (append-only), and the change would
    // change or remove records in it, or complete the part of a record it ends in (partialEnd).
    bool appendOnly = false;
    // What stopped the work where the system refused it (EACCES, EPERM, EROFS), so that the
    // message points at it: the folder only when the folder is what stops the work.
    enum class Obstacle {
        Unknown,
        FolderNotWritable,   // a file could not be made (or replaced) in `folder`
        FolderNotSearchable, // a name could not be looked up in `folder`
        StickyFolder,        // `folder` lets only the file's owner (`fileOwner`) replace it
        FileNotReadable,     // the file's permissions
        FileNotWritable,
        Immutable,           // the file may not be changed at all
        ReadOnlySystem,      // the file system is mounted read-only
    };
    Obstacle obstacle = Obstacle::Unknown;
    std::string folder{};
    unsigned fileOwner = 0;
};

struct ReadResult {
    std::vector<std::string> records; // whole records only, in file order
    bool partialTail = false;         // the file ends in part of a record, which is left out
    FileResult status;                // a missing file is an empty one, not a failure
};

// Reads every whole record of the file. A file that is no ordinary file or holds more than
// maxBytes is refused, and so is a path through a link that may not be followed (a link that
// may be followed, to an ordinary file, is read as that file).
ReadResult ReadFixedRecords(const std::string& path, int recordLength,
                            std::uint64_t maxBytes = kRecordFileMaxBytes);

// The same in one block: the whole records back to back, for readers of large files that look
// at each record in place.
struct BlockReadResult {
    std::string bytes;        // whole records only: a multiple of the record length
    bool partialTail = false; // the file ends in part of a record, which is left out
    FileResult status;        // a missing file is an empty one, not a failure
};
BlockReadResult ReadFixedRecordBlock(const std::string& path, int recordLength,
                                     std::uint64_t maxBytes = kRecordFileMaxBytes);

// Appends one record (exactly recordLength bytes) after the last whole record, overwriting a
// trailing partial one, and flushes it to disk. The file is opened for appending, so a file
// that may only be added to takes the record (but its partial record is not overwritten:
// appendOnly with partialEnd). Creates the file when it is missing. Waits for
// another program's lock, trying again until the patience is used up; then the result is busy.
// On a file system without locks the record goes to the end in one append-mode write, which
// never writes over a record another program appended; a file that then ends in part of a
// record is not appended to (partialEnd). A file that is no ordinary file or already holds more
// than maxBytes is refused (tooLarge), and so is a record that would take the file past
// maxBytes (full): the program never makes a file it would refuse to read.
FileResult AppendFixedRecord(const std::string& path, const std::string& record, int recordLength,
                             std::chrono::milliseconds patience = std::chrono::milliseconds(0),
                             std::uint64_t maxBytes = kRecordFileMaxBytes);

// Appends the record that make() builds from the file's whole records, read under the same
// lock as the append: what make() chose from them (a free number) still holds when the record
// is written. make() returning nothing appends nothing. Otherwise as AppendFixedRecord (without
// locks the choice cannot be guarded; the append itself still overwrites nothing). A file that
// is no ordinary file or holds more than maxBytes is refused, and so is a record that would take
// it past maxBytes (full).
using RecordMaker =
    std::function<std::optional<std::string>(const std::vector<std::string>& records)>;
FileResult AppendMadeRecord(const std::string& path, int recordLength, const RecordMaker& make,
                            std::chrono::milliseconds patience = std::chrono::milliseconds(0),
                            std::uint64_t maxBytes = kRecordFileMaxBytes);

// Another file's change that must come before a rewrite's and only when the rewrite can be made
// too (a student's progress records, then the student): the rewrite calls it once its own checks
// have passed and its new file is written and flushed, with the old file still locked and
// unchanged, just before the new one takes its place (or, when the change leaves the file as it
// was, at once). A failure it returns ends the rewrite, with the file as it was, and is the
// rewrite's result.
using FirstChange = std::function<FileResult()>;

// Replaces the file's records by change(records), read under the file's lock: the new records go to
// a new file, are flushed, and that file is renamed over the record file. A change that leaves
// every byte of the file as it was writes nothing. A change that returns none finds the records no
// longer as the caller saw them (the student it was asked for is gone or renamed): nothing is
// written, first is not called, and the result is changedMeanwhile. The new file is created
// exclusively beside the record file, named as tmpPath's file when that name is free, else with a
// tail of its own ("RECORDS-k3J9aQ.TMP"): no other file is ever written, replaced or removed as the
// new one. Until it holds the old file's access it is open to nobody but the running user (it is
// made without rights for its group and others, which a folder's default ACL cannot widen), and it
// takes that access before it holds a byte: the old file's read and write bits, and no other, for
// the new file belongs to the running user, who must not inherit a set-user-ID or execute bit that
// the old file's owner chose. It keeps the old file's group where the running user may give it;
// else the group it gets has only what the old file gave its group, the others and every group its
// access ACL names, all of them. It keeps the old file's access ACL without execute (the
// owning-group entry likewise). So nobody gains a right by a rewrite. Where the group is kept,
// whoever could write the old file still can, its owner aside. Where it is not, a member of the old
// group keeps only what the others or the ACL give, and a member of the new group only what all of
// them gave and what the ACL's other entries give them: one who could write as one of the others,
// but is in the new group, may lose that right. The old file's owner, when another user, keeps only
// what the group, the others or the ACL give. A file that may only be added to is refused
// (appendOnly), and so is a change the sticky folder would not let this user make. On failure the
// old file is left as it was. A missing file counts as empty and is created. When path is a link
// that may be followed, the file it leads to is replaced (the new file written beside it), and the
// link stays. Exactly the file that was opened, checked and locked is replaced: the links are
// followed once, the folder they lead to is held open, and when path or that folder's entry no
// longer leads to the locked file at the moment of the rename, nothing is written (replaced). A
// file that is no ordinary file or holds more than maxBytes is refused, and so are new records that
// would pass maxBytes (full).
using RecordChange =
    std::function<std::optional<std::vector<std::string>>(std::vector<std::string>)>;
FileResult RewriteFixedRecords(const std::string& path, const std::string& tmpPath,
                               int recordLength, const RecordChange& change,
                               std::chrono::milliseconds patience = std::chrono::milliseconds(0),
                               std::uint64_t maxBytes = kRecordFileMaxBytes,
                               const FirstChange& first = {});

// Reads the file's whole records under a shared lock and calls work(records) while it holds it:
// a change of the file by another program (which takes the lock for writing: a rewrite, an
// append) waits until work() is done, so what work() saw still holds when it acts. The file is
// only read, never created: a missing file holds no records (work() is called at once), and a
// file this user may not write is held all the same. The result is work()'s, unless the file
// could not be held or read. Where the file system has no locks, work() runs without one.
using HeldWork = std::function<FileResult(const std::vector<std::string>& records)>;
FileResult HoldFixedRecords(const std::string& path, int recordLength, const HeldWork& work,
                            std::chrono::milliseconds patience = std::chrono::milliseconds(0),
                            std::uint64_t maxBytes = kRecordFileMaxBytes);

// The result of a change refused because the file's records no longer hold what it was asked
// for (changedMeanwhile), with nothing written.
FileResult ChangedMeanwhile(const std::string& path);

// A sentence or two for a message box: what could not be done (what: "The student list could
// not be changed."), the file and the system's reason.
QString DescribeFailure(const FileResult& result, const QString& what);
// When the operation failed, says so in a warning box (DescribeFailure's text); true if it did.
bool ReportFailure(const FileResult& result, const QString& what);

// Removes the records for which removed(record) is true, as RewriteFixedRecords changes a file.
FileResult RemoveFixedRecords(const std::string& path, const std::string& tmpPath,
                              int recordLength,
                              const std::function<bool(const std::string&)>& removed,
                              std::chrono::milliseconds patience = std::chrono::milliseconds(0),
                              std::uint64_t maxBytes = kRecordFileMaxBytes,
                              const FirstChange& first = {});

// Test seam: called at each step of a rewrite; returning true makes that step fail as a disk
// error would. Tests also use it to end a child process in the middle of a rewrite, or to hold
// it there. NewFileMade comes right after the new file is made, before it takes the old file's
// access; NewFileInPlace right after the new file has taken the record file's name, before the
// rewrite looks at what it took out. These two and Renamed cannot be made to fail.
enum class RewriteStep {
    Locked,
    NewFileMade,
    TempHalfWritten,
    TempWritten,
    TempFlushed,
    NewFileInPlace,
    Renamed
};
void SetRewriteFaultHook(std::function<bool(RewriteStep)> hook); // empty: no faults

// Test seams: every lock attempt reports that the file system has no locks (as some network
// and FUSE file systems do); and a call made just before an append writes its record (after
// it has read where the file ends), where a test can play another computer's append.
void SimulateFoldersWithoutLocks(bool without);
void SetAppendHook(std::function<void()> hook); // empty: none

} // namespace records
