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

namespace {

// Counts over positions 0 to size - 1 (a Fenwick tree).
class PositionCounts {
public:
    void reset(size_t size, int initial)
    {
        tree_.assign(size + 1, 0);
        if (initial != 0)
            for (size_t i = 1; i <= size; ++i) {
                tree_[i] += initial;
                const size_t parent = i + (i & (~i + 1));
                if (parent <= size)
                    tree_[parent] += tree_[i];
            }
    }
    void add(size_t position, int amount)
    {
        for (size_t i = position + 1; i < tree_.size(); i += i & (~i + 1))
            tree_[i] += amount;
    }
    // The total over positions 0 to end - 1.
    int before(size_t end) const
    {
        int total = 0;
        for (size_t i = end; i > 0; i -= i & (~i + 1))
            total += tree_[i];
        return total;
    }
    // The position at which the running total first exceeds k (the counts are 0 or 1).
    size_t nth(int k) const
    {
        size_t at = 0;
        size_t step = 1;
        while (step * 2 < tree_.size())
            step *= 2;
        for (; step > 0; step /= 2)
            if (at + step < tree_.size() && tree_[at + step] <= k) {
                at += step;
                k -= tree_[at];
            }
        return at;
    }

private:
    std::vector<int> tree_;
};

// The order in which the exchange loop (for each i, every later j whose key comes first is
// exchanged with i) leaves entries 1 to n; the result holds at each place the entry that ends
// there. The loop is quadratic; this gives the same order in n log n.
//
// Pass i brings the first of the least keys of i..n to place i; on its way the entries it
// passes that were each the least so far move one step along that chain: each to the place of
// the next one. So keys come out in order, and only the order within a group of equal keys
// needs working out. Restricted to the entries whose keys come no later than a group's key,
// every pass acts as the loop acts on that shorter list, so the group's order depends only on
// where its entries stand among the entries with keys that come before it. Call those
// "earlier". While earlier entries remain, a group entry moves only when it stands first in
// the rest of the list, and then it goes to the place of the first earlier entry: the group's
// entries ahead of that place move up by one and it takes the last place of that block, which
// then joins the group's entries standing behind the earlier entry. So the group's order is
// that of a ring walked in file order: each group entry joins the ring just before the ring's
// head, and each earlier entry met once the ring holds something turns the ring by one.
std::vector<size_t> ExchangeLoopOrder(const std::vector<std::string>& keys, size_t n,
                                      bool increasing)
{
    // Entries by key, equal keys in file order.
    std::vector<size_t> byKey(n);
    std::iota(byKey.begin(), byKey.end(), 1);
    if (increasing)
        std::stable_sort(byKey.begin(), byKey.end(),
                         [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(byKey.begin(), byKey.end(),
                         [&](size_t a, size_t b) { return keys[b] < keys[a]; });

    // rank: the first place of the entry's group, which is also the number of earlier entries.
    std::vector<size_t> rank(n + 1);
    for (size_t k = 0; k < n; ++k)
        rank[byKey[k]] = (k > 0 && keys[byKey[k]] == keys[byKey[k - 1]]) ? rank[byKey[k - 1]] : k;

    // before[x]: how many earlier entries stand ahead of entry x in file order.
    std::vector<size_t> before(n + 1);
    PositionCounts seen;
    seen.reset(n, 0);
    for (size_t x = 1; x <= n; ++x) {
        before[x] = static_cast<size_t>(seen.before(rank[x]));
        seen.add(rank[x], 1);
    }

    std::vector<size_t> order(n + 1);
    std::vector<size_t> insertAt;
    std::vector<size_t> ring;
    PositionCounts free;
    for (size_t first = 0; first < n;) {
        size_t end = first + 1;
        while (end < n && rank[byKey[end]] == first)
            ++end;
        const size_t size = end - first;
        if (size == 1) {
            order[first + 1] = byKey[first];
            first = end;
            continue;
        }
        // Walk the group in file order. The ring is kept as a row whose head is at `head`;
        // an entry joining the ring is inserted at the head's index, which moves the head on.
        insertAt.assign(size, 0);
        size_t head = 0;
        for (size_t t = 0; t < size; ++t) {
            if (t > 0) {
                head = (head + before[byKey[first + t]] - before[byKey[first + t - 1]]) % t;
                insertAt[t] = head;
                head = head + 1;
            }
        }
        head = (head + first - before[byKey[end - 1]]) % size;
        // Where each inserted entry ends in the row: the last inserted takes its index; going
        // back, each earlier one takes the free index its insertion index counts to.
        ring.assign(size, 0);
        free.reset(size, 1);
        for (size_t t = size; t-- > 0;) {
            const size_t slot = free.nth(static_cast<int>(insertAt[t]));
            ring[slot] = byKey[first + t];
            free.add(slot, -1);
        }
        for (size_t k = 0; k < size; ++k)
            order[first + 1 + k] = ring[(head + k) % size];
        first = end;
    }
    return order;
}

} // namespace

void SortRecordList(std::vector<std::string>& keys, std::vector<std::string>& lines,
                    std::int16_t direction, int count)
{
    count =
        std::min({count, static_cast<int>(keys.size()) - 1, static_cast<int>(lines.size()) - 1});
    if (count < 2 || (direction != 1 && direction != 2))
        return;

    const size_t n = static_cast<size_t>(count);
    const std::vector<size_t> from = ExchangeLoopOrder(keys, n, direction == 1);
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
