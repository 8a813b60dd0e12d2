#include "shell/ProgressRecord.h"

#include "platform/Clock.h"
#include "platform/Interaction.h"
#include "platform/ProgramExit.h"
#include "records/RecordFile.h"
#include "records/RecordList.h"
#include "session/SessionState.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <thread>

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
    if (!AppendRecord(record, error))
        platform::showMessage(error + QStringLiteral("\n\nThe record is kept in this "
                                                     "session's records."),
                              {}, platform::MessageIcon::Warning);
}

AppendRetry& progressRecordRetry()
{
    static AppendRetry retry;
    return retry;
}

bool AppendRecord(const std::string& record, QString& error)
{
    const AppendRetry& retry = progressRecordRetry();
    for (int attempt = 1;; ++attempt) {
        records::FileResult result =
            records::AppendFixedRecord(RecordsFilePath(), record, kProgressRecordLength);
        if (result.ok)
            return true;
        if (!result.mayRetry || attempt >= retry.attempts) {
            error = records::DescribeFailure(
                result, QStringLiteral("The progress record could not be saved in the record "
                                       "file."));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(retry.pauseMilliseconds));
    }
}
