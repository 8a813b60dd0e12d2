/*
 * Builds the fixed-length progress record of a session event and keeps it. Each field is
 * zero-padded to its width, counts are capped at 999, the date is month, day and two-digit year,
 * and the time spent is in whole minutes counted from gStartTime. KeepProgressRecord checks the
 * record's length and adds it to the session's records. It also appends it to the record store
 * when a student is logged in, warning if that fails.
 */
#include "shell/ProgressRecord.h"

#include "platform/Clock.h"
#include "platform/Interaction.h"
#include "platform/ProgramExit.h"
#include "session/SessionState.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kLargestCount = 999;

std::string Digits(int value, std::size_t width)
{
    char text[16];
    // "%0*d" pads to the width but never truncates: 7 at width 3 gives "007", while a wider value
    // would lengthen the record.
    std::snprintf(text, sizeof text, "%0*d", static_cast<int>(width), value);
    return text;
}

std::string Count(int value, FieldSpan span)
{
    // Counts above 999 are stored as 999: 1234 attempts are written as "999".
    return Digits(std::min(value, kLargestCount), span.width);
}

} // namespace

int SessionMinutes(int startSeconds, int nowSeconds)
{
    // The difference is wrapped into one day, so a session across midnight still counts forward. A
    // start of 86000 and a now of 400 give 800 seconds, which is 13 whole minutes plus 1, or 14. A
    // started minute counts, so 0 seconds gives 1.
    int elapsed = ((nowSeconds - startSeconds) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    return elapsed / 60 + 1;
}

std::string BuildProgressRecord(const char* kind, int problemType)
{
    using namespace progress_record;
    const QDate today = platform::clock().today();
    const int minutes = SessionMinutes(gStartTime, platform::clock().secondsSinceMidnight());
    const std::string classNumber = Digits(gClassNumber, kClass.width);
    const std::string student = Digits(gStudentNumber, kStudent.width);
    const std::string date =
        Digits(today.month(), 2) + Digits(today.day(), 2) + Digits(today.year() % 100, 2);
    const std::string type = Digits(problemType, kType.width);
    const std::string attempted = Count(gProblemsAttempted, kAttempted);
    const std::string correct = Count(gProblemsCorrect, kCorrect);
    const std::string spent = Count(minutes, kMinutes);
    return FormatProgressRecord(
        {"P4", classNumber, student, date, kind, type, attempted, correct, spent});
}

bool StudentLoggedIn()
{
    // In record mode 3 both the class name and the student name are needed; otherwise the student
    // name alone decides.
    if (gRecordMode == 3)
        return !gClassName.empty() && !gStudentName.empty();
    return !gStudentName.empty();
}

void KeepProgressRecord(const char* kind, int problemType)
{
    std::string record = BuildProgressRecord(kind, problemType);
    // Any field wider than its span changes the length, which is reported with a beep as a
    // consistency failure.
    if (record.size() != kProgressRecordLength) {
        QApplication::beep();
        platform::failConsistency("Incorrect Record Length.");
    }
    // The record stays in the session's records even when no student is logged in or the append
    // fails.
    gSessionRecords.push_back(record);
    if (!StudentLoggedIn())
        return;
    QString error;
    if (!AppendRecord(record, error))
        platform::showMessage(error + QStringLiteral("\n\nThe record is kept in this "
                                                     "session's records."),
                              {}, platform::MessageIcon::Warning);
}
