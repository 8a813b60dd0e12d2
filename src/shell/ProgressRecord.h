#pragma once

// The session's progress record: built from the login identity, the counters and the clock when
// a practice session or a test ends, kept in the session list and, when a student is logged in,
// appended to RECORDS.DAT. The record's layout and the append are the record files' own
// (recordfiles/ProgressRecordFile.h).

#include "recordfiles/ProgressRecordFile.h"

#include <string>

// Whole minutes worked from the start to now (seconds since midnight): 0-59 seconds give 1
// minute. Work that crosses midnight counts the seconds it really took.
int SessionMinutes(int startSeconds, int nowSeconds);

// The record of the current session from the login identity, today's date, gProblemsAttempted,
// gProblemsCorrect and the minutes since gStartTime. Counts and minutes above 999 are stored as
// 999 so the record keeps its fields.
std::string BuildProgressRecord(const char* kind, int problemType);

// Whether a progress record goes to the record file: someone is logged in.
bool StudentLoggedIn();

// Builds the record of the current session, adds it to the session list and, when a student is
// logged in, appends it to the record file. A record file that cannot be written is reported;
// the record stays in the session list and the program goes on. The practice and test roads
// call it.
void KeepProgressRecord(const char* kind, int problemType);
