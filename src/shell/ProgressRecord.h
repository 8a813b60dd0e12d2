#pragma once

#include <QString>
#include <string>

// The progress record of a practice session or a test: 25 characters, kept in the session list
// and, when a student is logged in, appended to RECORDS.DAT in the data folder.
//
//   P4 cc ss mmddyy kk tt aaa rrr mmm
//   product, class, student, date, kind ("99" practice, "98" test), type ("00" for a test),
//   attempted, correct, minutes; numbers zero-padded.

inline constexpr int kProgressRecordLength = 25;
inline constexpr const char* kPracticeRecordKind = "99";
inline constexpr const char* kTestRecordKind = "98";

// Whole minutes worked from the start to now (seconds since midnight): 0-59 seconds give 1
// minute. Work that crosses midnight counts the seconds it really took.
int SessionMinutes(int startSeconds, int nowSeconds);

// The record of the current session from the login identity, today's date, gProblemsAttempted,
// gProblemsCorrect and the minutes since gStartTime. Counts and minutes above 999 are stored as
// 999 so the record keeps its fields.
std::string BuildProgressRecord(const char* kind, int problemType);

// Builds the record of the current session, adds it to the session list and, when a student is
// logged in, appends it to the record file. A record file that cannot be written is reported;
// the record stays in the session list and the program goes on.
void KeepProgressRecord(const char* kind, int problemType);

// Whether a progress record goes to the record file: someone is logged in.
bool StudentLoggedIn();

// Appends one record to RECORDS.DAT in gDataPath, after its last whole record (a trailing
// partial record is overwritten), under an advisory lock so that several computers can append
// to one shared file; where the folder has no locks, in one append-mode write that never
// overwrites another computer's record. Retries for a few seconds while the file cannot be
// opened, locked or written; false with the reason in error when it still fails.
bool AppendRecord(const std::string& record, QString& error);

// How often and how long apart AppendRecord tries.
struct AppendRetry {
    int attempts = 10;
    int pauseMilliseconds = 300;
};

// How long AppendRecord keeps trying (tests shorten it).
AppendRetry& progressRecordRetry();
