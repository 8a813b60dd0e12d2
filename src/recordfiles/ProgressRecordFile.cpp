#include "recordfiles/ProgressRecordFile.h"

#include "recordfiles/RecordFile.h"
#include "session/SessionState.h"

#include <chrono>
#include <thread>

std::string FormatProgressRecord(const ProgressRecordFields& fields)
{
    std::string record;
    record.reserve(kProgressRecordLength);
    for (std::string_view field : {fields.code, fields.classNumber, fields.student, fields.date,
                                   fields.kind, fields.type, fields.attempted, fields.correct,
                                   fields.minutes})
        record += field;
    return record;
}

std::string RecordsFilePath() { return gDataPath + "RECORDS.DAT"; }
std::string RecordsTempPath() { return gDataPath + "RECORDS.TMP"; }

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
