/*
 * Builds progress records and appends them to the data folder's RECORDS.DAT. FormatProgressRecord
 * only concatenates the fields. AppendRecord hands the append to WhileStudentIsNamed and retries
 * failures that may be retried, pausing between attempts by the shared progressRecordRetry
 * settings.
 */
#include "recordfiles/ProgressRecordFile.h"

#include "platform/ByteText.h"
#include "platform/InstalledSetup.h"
#include "recordfiles/RecordFile.h"
#include "recordfiles/StudentLists.h"
#include "session/SessionState.h"

#include <chrono>
#include <thread>

std::string FormatProgressRecord(const ProgressRecordFields& fields)
{
    std::string record;
    // Fields are joined as given and never checked; the reserve only sizes for a well-formed
    // 25-character record.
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
    // One shared instance, so a change made through the returned reference affects every later
    // AppendRecord.
    static AppendRetry retry;
    return retry;
}

namespace {

// Why a record was not appended: its number no longer names the student who logged in.
QString noLongerNamedText()
{
    std::string name = gStudentName;
    // Trailing blanks are cut, so "ANN   " becomes "ANN". An all-blank name yields npos, and npos
    // + 1 wraps to 0, which clears it.
    name.erase(name.find_last_not_of(' ') + 1);
    const QString list = gRecordMode == platform::InstalledSetup::kNetwork
                             ? QStringLiteral("the class's student list")
                             : QStringLiteral("the class roster");
    return QStringLiteral("The progress record was not saved in the record file: %1 was changed "
                          "meanwhile, on another computer or in another window, and student "
                          "number %2 is no longer %3, who logged in. No record is saved under a "
                          "number that names another student.")
        .arg(list)
        .arg(gStudentNumber)
        .arg(platform::toQString(name));
}

} // namespace

bool AppendRecord(const std::string& record, QString& error)
{
    const AppendRetry& retry = progressRecordRetry();
    for (int attempt = 1;; ++attempt) {
        records::FileResult result = WhileStudentIsNamed(
            gClassNumber, gStudentNumber, gStudentName,
            [&](const std::vector<std::string>&) {
                return records::AppendFixedRecord(RecordsFilePath(), record,
                                                  kProgressRecordLength);
            },
            std::chrono::milliseconds(0));
        if (result.ok)
            return true;
        // A name that changed is returned at once and never retried.
        if (result.changedMeanwhile) {
            error = noLongerNamedText();
            return false;
        }
        // With the defaults of 10 attempts and 300 ms, a failure that may be retried sleeps at
        // most 9 times, about 2.7 seconds, before its reason is returned.
        if (!result.mayRetry || attempt >= retry.attempts) {
            error = records::DescribeFailure(
                result, QStringLiteral("The progress record could not be saved in the record "
                                       "file."));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(retry.pauseMilliseconds));
    }
}
