#include "records/RecordList.h"

#include "records/LessonNames.h"
#include "records/RecordText.h"
#include "records/StudentRoster.h"
#include "session/SessionState.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>

namespace {

std::string_view field(const std::string& text, size_t from, size_t width)
{
    return from >= text.size() ? std::string_view() : std::string_view(text).substr(from, width);
}

int studentOf(const std::string& progressRecord) { return FieldValue(field(progressRecord, 4, 2)); }

// Name fields by student number, from one reading of the roster: the first record of a number
// names it, as a look-up would.
struct RosterNames {
    std::array<std::optional<std::string>, kMaxStudentNumber + 1> names;
    records::FileResult status;

    RosterNames()
    {
        records::ReadResult roster = ReadStudentRecords();
        status = roster.status;
        for (const std::string& record : roster.records) {
            int number = FieldValue(field(record, kStudentNameWidth, 2));
            if (number <= kMaxStudentNumber && !names[static_cast<size_t>(number)])
                names[static_cast<size_t>(number)] = NameField(record);
        }
    }

    std::string of(int number) const
    {
        if (number < 0 || number > kMaxStudentNumber || !names[static_cast<size_t>(number)])
            return {};
        return *names[static_cast<size_t>(number)];
    }
};

} // namespace

std::string RecordsFilePath() { return gDataPath + "RECORDS.DAT"; }
std::string RecordsTempPath() { return gDataPath + "RECORDS.TMP"; }

std::string RecordListLine(const std::string& progressRecord, const std::string& name)
{
    const std::string record = FixWidth(progressRecord, kProgressRecordLength);
    std::string code = record.substr(0, 2);
    if (code == "S4")
        code = "P7";
    return FixWidth(name, kStudentNameWidth) + record.substr(10, 2) + record.substr(6, 4) + code +
           record.substr(12, 13);
}

std::string PercentKey(int correct, int attempted)
{
    // A record with nothing attempted cannot be divided; it counts as 100 as its row does.
    const int percent =
        attempted == 0 ? 100 : static_cast<int>(static_cast<double>(correct) / attempted * 100.0);
    std::string text = std::to_string(percent);
    // A fixed three characters, so that the name after it stays in its columns.
    return text.size() >= 3 ? text.substr(0, 3) : std::string(3 - text.size(), ' ') + text;
}

std::string RecordSortKey(const std::string& line, int sortField)
{
    const std::string l = FixWidth(line, kRecordLineLength);
    const std::string name = l.substr(0, 21);
    const std::string yy = l.substr(21, 2);
    const std::string mmdd = l.substr(23, 4);
    switch (sortField) {
    case 1: return name + yy + mmdd;
    case 2: {
        int correct = FieldValue(field(l, 36, 3));
        std::string percent =
            correct == 0 ? std::string(3, ' ') : PercentKey(correct, FieldValue(field(l, 33, 3)));
        return percent + name + yy + mmdd;
    }
    case 3: return yy + mmdd + name;
    case 4:
        return LessonDescription(l.substr(27, 2), l.substr(29, 2), l.substr(31, 2)) + name + yy +
               mmdd;
    default: return {};
    }
}

namespace {

// Reads RECORDS.DAT and keeps the records of the student (1-99) or of all (-1) as list lines in
// gRecordLines, each with its key in gRecordKeys, in file order. Returns the number kept.
int selectRecords(std::int16_t student, const std::function<std::string(const std::string&)>& keyOf,
                  records::FileResult& status)
{
    gRecordLines.assign(1, {});
    gRecordKeys.assign(1, {});
    records::ReadResult file = records::ReadFixedRecords(RecordsFilePath(), kProgressRecordLength);
    if (!file.status.ok) {
        status = file.status;
        return 0;
    }
    RosterNames roster;
    status = roster.status;
    for (std::string& record : file.records) {
        gProgressRecord = std::move(record);
        if (gProgressRecord.compare(0, 2, "S4") == 0)
            gProgressRecord.replace(0, 2, "P7");
        if (student != -1 && studentOf(gProgressRecord) != student)
            continue;
        std::string line = RecordListLine(gProgressRecord, roster.of(studentOf(gProgressRecord)));
        gRecordKeys.push_back(keyOf(line));
        gRecordLines.push_back(std::move(line));
    }
    return static_cast<int>(gRecordLines.size()) - 1;
}

} // namespace

records::FileResult BuildRecordList(std::int16_t student)
{
    if (student == -99)
        student = gPreviousRecordSelection;
    gPreviousRecordSelection = student;

    records::FileResult status;
    gRecordCount = selectRecords(
        student, [](const std::string& line) { return RecordSortKey(line, gSortField); }, status);
    SortRecordList(gRecordKeys, gRecordLines, gSortDirection, gRecordCount);
    return status;
}

int BuildReportList(std::int16_t student, records::FileResult& status)
{
    int count = selectRecords(
        student, [](const std::string& line) { return line; }, status);
    SortRecordList(gRecordKeys, gRecordLines, gSortDirection, count);
    return count;
}

void SortRecordList(std::vector<std::string>& keys, std::vector<std::string>& lines,
                    std::int16_t direction, int count)
{
    count =
        std::min({count, static_cast<int>(keys.size()) - 1, static_cast<int>(lines.size()) - 1});
    if (count < 2 || (direction != 1 && direction != 2))
        return;

    // The exchange sort is quadratic; it runs on the keys' ranks (equal keys, equal ranks; the
    // ranks ordered as the keys' bytes) so that each comparison is one of two integers.
    const size_t n = static_cast<size_t>(count);
    std::vector<size_t> byKey(n);
    std::iota(byKey.begin(), byKey.end(), 1);
    std::sort(byKey.begin(), byKey.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<int> rank(n + 1);
    for (size_t k = 0; k < n; ++k)
        rank[byKey[k]] = (k > 0 && keys[byKey[k]] == keys[byKey[k - 1]]) ? rank[byKey[k - 1]]
                                                                         : static_cast<int>(k);
    if (direction == 2)
        for (int& r : rank)
            r = -r;

    std::vector<size_t> from(n + 1); // from[i]: the entry that ends at position i
    std::iota(from.begin(), from.end(), 0);
    for (size_t i = 1; i < n; ++i) {
        int at = rank[i];
        for (size_t j = i + 1; j <= n; ++j) {
            if (at > rank[j]) {
                std::swap(rank[i], rank[j]);
                std::swap(from[i], from[j]);
                at = rank[i];
            }
        }
    }

    std::vector<std::string> sortedKeys(n + 1), sortedLines(n + 1);
    for (size_t i = 1; i <= n; ++i) {
        sortedKeys[i] = std::move(keys[from[i]]);
        sortedLines[i] = std::move(lines[from[i]]);
    }
    for (size_t i = 1; i <= n; ++i) {
        keys[i] = std::move(sortedKeys[i]);
        lines[i] = std::move(sortedLines[i]);
    }
}

RecordRow RecordRowFields(const std::string& line)
{
    const std::string l = FixWidth(line, kRecordLineLength);
    RecordRow row;
    row.name = l.substr(0, 21);
    row.date = l.substr(23, 4) + l.substr(21, 2);
    row.lesson = LessonDescription(l.substr(27, 2), l.substr(29, 2), l.substr(31, 2));
    row.attempted = FieldValue(l.substr(33, 3));
    row.correct = FieldValue(l.substr(36, 3));
    row.minutes = FieldValue(l.substr(39, 3));
    row.percent =
        row.attempted == 0 ? 100 : static_cast<int>(100.0 * row.correct / row.attempted + 0.5);
    if (row.attempted >= 5)
        row.grade = row.percent >= 90   ? 'A'
                    : row.percent >= 80 ? 'B'
                    : row.percent >= 70 ? 'C'
                                        : 'D';
    return row;
}

std::string FormatRecordLine(const std::string& line)
{
    const RecordRow fields = RecordRowFields(line);
    std::string row;
    row.reserve(kRecordRowLength);
    row += FixWidth(fields.name, 18);
    row += FixWidth(fields.date, 7);
    row += FixWidth(fields.lesson, 22);
    row += ' ';
    row += FixWidth(std::to_string(fields.attempted), 5);
    row += FixWidth(std::to_string(fields.correct), 5);
    row += FixWidth(std::to_string(fields.percent), 5);
    row += fields.grade;
    row += "  ";
    row += FixWidth(std::to_string(fields.minutes), 5);
    return row;
}

records::FileResult DeleteRecords(std::int16_t student, std::int16_t mode)
{
    if (mode != 1 && mode != 2)
        return {};
    return records::RemoveFixedRecords(
        RecordsFilePath(), RecordsTempPath(), kProgressRecordLength,
        [&](const std::string& record) { return mode == 2 || studentOf(record) == student; },
        records::gLockPatience);
}
