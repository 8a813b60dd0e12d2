#pragma once

// The progress record of a practice session or a test, and RECORDS.DAT, the file of them in the
// data folder: 25 characters a record, no header.
//
//   P4 cc ss mmddyy kk tt aaa rrr mmm
//   product, class, student, date, kind ("99" practice, "98" test), type ("00" for a test),
//   attempted, correct, minutes; numbers zero-padded.
//
// The layout is named here once: whatever makes or reads a record (the shell's session records
// and session results, the record list in records/) goes through ProgressRecordFields and these
// spans.

#include "recordfiles/RecordText.h"

#include <QString>

#include <string>
#include <string_view>

inline constexpr int kProgressRecordLength = 25;
inline constexpr const char* kPracticeRecordKind = "99";
inline constexpr const char* kTestRecordKind = "98";

namespace progress_record {
inline constexpr FieldSpan kCode{0, 2};
inline constexpr FieldSpan kClass{kCode.end(), 2};
inline constexpr FieldSpan kStudent{kClass.end(), 2};
inline constexpr FieldSpan kDate{kStudent.end(), 6}; // mmddyy
inline constexpr FieldSpan kKind{kDate.end(), 2};
inline constexpr FieldSpan kType{kKind.end(), 2};
inline constexpr FieldSpan kAttempted{kType.end(), 3};
inline constexpr FieldSpan kCorrect{kAttempted.end(), 3};
inline constexpr FieldSpan kMinutes{kCorrect.end(), 3};
static_assert(kMinutes.end() == kProgressRecordLength);
} // namespace progress_record

// The fields of a progress record as the record holds them (text, not values), in file order.
// Parsed, they view the record's own characters.
struct ProgressRecordFields {
    std::string_view code;
    std::string_view classNumber;
    std::string_view student;
    std::string_view date; // mmddyy
    std::string_view kind;
    std::string_view type;
    std::string_view attempted;
    std::string_view correct;
    std::string_view minutes;
};

// The fields of a record; those past the end of a short record are empty (or cut).
inline ProgressRecordFields ParseProgressRecord(std::string_view record)
{
    using namespace progress_record;
    return {FieldAt(record, kCode),      FieldAt(record, kClass),   FieldAt(record, kStudent),
            FieldAt(record, kDate),      FieldAt(record, kKind),    FieldAt(record, kType),
            FieldAt(record, kAttempted), FieldAt(record, kCorrect), FieldAt(record, kMinutes)};
}

// The record of the fields, one after another as they are: a field wider than its span makes
// a record of the wrong length, which KeepProgressRecord (shell/ProgressRecord.h) refuses.
std::string FormatProgressRecord(const ProgressRecordFields& fields);

std::string RecordsFilePath(); // the data folder's RECORDS.DAT
std::string RecordsTempPath(); // the data folder's RECORDS.TMP

// Appends the logged-in student's record to RECORDS.DAT in gDataPath, after its last whole
// record (a trailing partial record is overwritten), under an advisory lock so that several
// computers can append to one shared file; where the folder has no locks, in one append-mode
// write that never overwrites another computer's record. The record goes in only while
// gStudentNumber still names gStudentName, by its whole name field, in the installed set-up's
// list of students (the roster; in the network set-up the class gClassNumber's students), which
// is held while the record is appended: a student deleted or renamed meanwhile, on another
// computer or in another window, gets no record under a number that now names someone else.
// Retries for a few seconds while a file cannot be opened, locked or written; false with the
// reason in error when it still fails or the number no longer names the student.
// KeepProgressRecord (shell/ProgressRecord.h) appends through it.
bool AppendRecord(const std::string& record, QString& error);

// How often and how long apart AppendRecord tries.
struct AppendRetry {
    int attempts = 10;
    int pauseMilliseconds = 300;
};

// How long AppendRecord keeps trying (tests shorten it).
AppendRetry& progressRecordRetry();
