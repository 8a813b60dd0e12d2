#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The progress record of a practice session or a test: 25 characters, kept in the session list
// and, when a student is logged in, appended to RECORDS.DAT in the data folder.
//
//   P4 cc ss mmddyy kk tt aaa rrr mmm
//   product, class, student, date, kind ("99" practice, "98" test), type ("00" for a test),
//   attempted, correct, minutes; numbers zero-padded.
//
// The layout is named here once: whatever makes or reads a record (the session results, the
// record list in records/) goes through ProgressRecordFields and these spans.

inline constexpr int kProgressRecordLength = 25;
inline constexpr const char* kPracticeRecordKind = "99";
inline constexpr const char* kTestRecordKind = "98";

// Where a field of a fixed-width record lies: its first character (from 0) and its width.
struct FieldSpan {
    std::size_t from;
    std::size_t width;
    constexpr std::size_t end() const { return from + width; }
};

// The field of text at the span; empty or cut where the text is short.
inline std::string_view FieldAt(std::string_view text, FieldSpan span)
{
    return span.from >= text.size() ? std::string_view() : text.substr(span.from, span.width);
}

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
// a record of the wrong length, which KeepProgressRecord refuses.
std::string FormatProgressRecord(const ProgressRecordFields& fields);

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
// the record stays in the session list and the program goes on.
//
// The practice and test roads call it; it is defined with the record file's append in
// records/RecordList.cpp. The records area sits above the shell (its windows use the shell's
// look and window entry points), so the shell reaches it only through entry points declared in
// the shell's own headers, as shell/Windows.h does for the record windows.
void KeepProgressRecord(const char* kind, int problemType);
