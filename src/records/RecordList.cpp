#include "records/RecordList.h"

#include "recordfiles/RecordText.h"
#include "records/LessonNames.h"
#include "records/StudentRoster.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string_view>

namespace {

int studentOf(std::string_view progressRecord)
{
    return FieldValue(ParseProgressRecord(progressRecord).student);
}

// The product code as the list shows it: "S4" is listed as "P7".
std::string_view ListedCode(std::string_view code)
{
    return code == "S4" ? std::string_view("P7") : code;
}

// Name fields by student number, from one reading of the roster: the first record of a number
// names it, as a look-up would. A number on no roster line gets a blank name field.
class NamesByNumber {
public:
    explicit NamesByNumber(const std::vector<std::string>& roster)
    {
        std::array<bool, kMaxStudentNumber + 1> named{};
        for (const std::string& record : roster) {
            int number = FieldValue(FieldAt(record, {kStudentNameWidth, 2}));
            if (number <= kMaxStudentNumber && !named[static_cast<size_t>(number)]) {
                named[static_cast<size_t>(number)] = true;
                names_[static_cast<size_t>(number)] =
                    FixWidth(NameField(record), kStudentNameWidth);
            }
        }
        for (size_t number = 0; number < names_.size(); ++number)
            if (!named[number])
                names_[number] = std::string(kStudentNameWidth, ' ');
    }

    const std::string& of(int number) const
    {
        static const std::string blank(kStudentNameWidth, ' ');
        if (number < 0 || number > kMaxStudentNumber)
            return blank;
        return names_[static_cast<size_t>(number)];
    }

private:
    std::array<std::string, kMaxStudentNumber + 1> names_;
};

// Puts the field into its span of the line, padded with blanks (a whole record's fields and
// a whole name field fill their spans).
void put(char* line, FieldSpan span, std::string_view field)
{
    const size_t length = std::min(field.size(), span.width);
    std::memcpy(line + span.from, field.data(), length);
    std::fill(line + span.from + length, line + span.end(), ' ');
}

// The list line of a whole 25-character record and a name field of 21 characters.
void makeListLine(std::string& line, std::string_view record, std::string_view name)
{
    using namespace record_line;
    const ProgressRecordFields fields = ParseProgressRecord(record);
    char text[kRecordLineLength];
    put(text, kName, name);
    put(text, kYear, fields.date.substr(4, 2));     // the record's date is mmddyy
    put(text, kMonthDay, fields.date.substr(0, 4));
    put(text, kCode, ListedCode(fields.code));
    put(text, kKind, fields.kind);
    put(text, kType, fields.type);
    put(text, kAttempted, fields.attempted);
    put(text, kCorrect, fields.correct);
    put(text, kMinutes, fields.minutes);
    line.assign(text, kRecordLineLength);
}

// The percent field of a Percent key into three characters.
void percentKeyInto(char* out, int correct, int attempted)
{
    // A record with nothing attempted cannot be divided; it counts as 100 as its row does.
    const int percent =
        attempted == 0 ? 100 : static_cast<int>(static_cast<double>(correct) / attempted * 100.0);
    const std::string text = std::to_string(percent);
    // A fixed three characters, so that the name after it stays in its columns.
    if (text.size() >= 3) {
        text.copy(out, 3);
    } else {
        std::fill(out, out + 3 - text.size(), ' ');
        text.copy(out + 3 - text.size(), text.size());
    }
}

// The sort key of a line of exactly 42 characters: the name field and the date (yy, then
// mmdd), after the percent for a Percent key, before the name for a Date key, after the lesson
// text for a Lesson key.
void sortKeyOf(std::string& key, std::string_view l, int sortField)
{
    using namespace record_line;
    static_assert(kMonthDay.from == kYear.end(), "the date is yy and mmdd side by side");
    constexpr size_t kNameWidth = kName.width;
    constexpr size_t kDateWidth = kYear.width + kMonthDay.width;
    constexpr size_t kPercentWidth = 3;
    const char* name = l.data() + kName.from;
    const char* date = l.data() + kYear.from;
    char text[kPercentWidth + kNameWidth + kDateWidth];
    switch (sortField) {
    case 1:
        std::memcpy(text, name, kNameWidth);
        std::memcpy(text + kNameWidth, date, kDateWidth);
        key.assign(text, kNameWidth + kDateWidth);
        break;
    case 2: {
        std::fill(text, text + kPercentWidth, ' ');
        const int correct = FieldValue(FieldAt(l, kCorrect));
        if (correct != 0)
            percentKeyInto(text, correct, FieldValue(FieldAt(l, kAttempted)));
        std::memcpy(text + kPercentWidth, name, kNameWidth);
        std::memcpy(text + kPercentWidth + kNameWidth, date, kDateWidth);
        key.assign(text, kPercentWidth + kNameWidth + kDateWidth);
        break;
    }
    case 3:
        std::memcpy(text, date, kDateWidth);
        std::memcpy(text + kDateWidth, name, kNameWidth);
        key.assign(text, kDateWidth + kNameWidth);
        break;
    case 4:
        key = LessonDescription(std::string(FieldAt(l, kCode)), std::string(FieldAt(l, kKind)),
                                std::string(FieldAt(l, kType)));
        key.append(name, kNameWidth).append(date, kDateWidth);
        break;
    default: key.clear(); break;
    }
}

} // namespace

std::string RecordListLine(const std::string& progressRecord, const std::string& name)
{
    const std::string record = FixWidth(progressRecord, kProgressRecordLength);
    std::string line;
    makeListLine(line, record, FixWidth(name, kStudentNameWidth));
    return line;
}

std::string PercentKey(int correct, int attempted)
{
    std::string key(3, ' ');
    percentKeyInto(key.data(), correct, attempted);
    return key;
}

std::string RecordSortKey(const std::string& line, int sortField)
{
    std::string key;
    if (line.size() == kRecordLineLength)
        sortKeyOf(key, line, sortField);
    else
        sortKeyOf(key, FixWidth(line, kRecordLineLength), sortField);
    return key;
}

namespace {

// Reads RECORDS.DAT and keeps the records of the student (1-99) or of all (-1) as list lines in
// gRecordLines, each with its key by the sort field in gRecordKeys (kLineIsKey: the line itself),
// in file order, named from the roster's records `roster`. Returns the number kept. Each record
// is looked at in place in one block read; gProgressRecord ends holding the last record read.
constexpr int kLineIsKey = -1;

int selectRecords(std::int16_t student, int keyField, const std::vector<std::string>& roster,
                  records::FileResult& status)
{
    // The strings of the last list are written over rather than freed and made anew: a list
    // of a hundred thousand lines is rebuilt at each change of the sort.
    size_t used = 1;
    const auto finish = [&used] {
        gRecordLines.resize(used);
        gRecordKeys.resize(used);
        gRecordLines[0].clear();
        gRecordKeys[0].clear();
        return static_cast<int>(used) - 1;
    };
    const records::BlockReadResult file =
        records::ReadFixedRecordBlock(RecordsFilePath(), kProgressRecordLength,
                                      records::kRecordFileMaxBytes);
    if (!file.status.ok) {
        status = file.status;
        return finish();
    }
    const NamesByNumber names(roster);
    status = {};
    const std::string_view bytes(file.bytes);
    const size_t count = bytes.size() / kProgressRecordLength;
    if (student == -1) {
        gRecordLines.reserve(count + 1);
        gRecordKeys.reserve(count + 1);
    }
    for (size_t at = 0; at < bytes.size(); at += kProgressRecordLength) {
        const std::string_view record = bytes.substr(at, kProgressRecordLength);
        const int number = studentOf(record);
        if (student != -1 && number != student)
            continue;
        if (gRecordLines.size() <= used)
            gRecordLines.resize(used + 1);
        if (gRecordKeys.size() <= used)
            gRecordKeys.resize(used + 1);
        std::string& line = gRecordLines[used];
        std::string& key = gRecordKeys[used];
        ++used;
        makeListLine(line, record, names.of(number));
        if (keyField == kLineIsKey)
            key.assign(line);
        else
            sortKeyOf(key, line, keyField);
    }
    if (count > 0) {
        const std::string_view last = bytes.substr(bytes.size() - kProgressRecordLength);
        const FieldSpan code = progress_record::kCode;
        gProgressRecord = std::string(last);
        gProgressRecord.replace(code.from, code.width,
                                std::string(ListedCode(ParseProgressRecord(last).code)));
    }
    return finish();
}

} // namespace

records::FileResult BuildRecordList(std::int16_t student, const std::vector<std::string>& roster)
{
    if (student == -99)
        student = gPreviousRecordSelection;
    gPreviousRecordSelection = student;

    records::FileResult status;
    gRecordCount = selectRecords(student, gSortField, roster, status);
    SortRecordList(gRecordKeys, gRecordLines, gSortDirection, gRecordCount);
    return status;
}

records::FileResult BuildRecordList(std::int16_t student)
{
    const records::ReadResult roster = ReadStudentRecords();
    const records::FileResult built = BuildRecordList(student, roster.records);
    return built.ok ? roster.status : built;
}

int BuildReportList(std::int16_t student, const std::vector<std::string>& roster,
                    records::FileResult& status)
{
    int count = selectRecords(student, kLineIsKey, roster, status);
    SortRecordList(gRecordKeys, gRecordLines, gSortDirection, count);
    return count;
}

int BuildReportList(std::int16_t student, records::FileResult& status)
{
    const records::ReadResult roster = ReadStudentRecords();
    const int count = BuildReportList(student, roster.records, status);
    if (status.ok)
        status = roster.status;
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

// Entries 1 to n by key (increasing or decreasing by byte comparison), equal keys in file
// order; rank[x] is the first place (from 0) of entry x's group of equal keys, which is also the
// number of entries whose keys come before it.
void OrderByKey(const std::vector<std::string>& keys, size_t n, bool increasing,
                std::vector<size_t>& byKey, std::vector<size_t>& rank)
{
    byKey.resize(n);
    rank.assign(n + 1, 0);
    const std::string& first = keys[1];
    bool sameLength = true;
    for (size_t i = 2; i <= n && sameLength; ++i)
        sameLength = keys[i].size() == first.size();

    if (!sameLength) {
        // Keys of several lengths (lesson names): byte comparison after their common start.
        size_t common = first.size();
        for (size_t i = 2; i <= n; ++i) {
            const std::string& key = keys[i];
            size_t at = 0;
            const size_t limit = std::min(common, key.size());
            while (at < limit && key[at] == first[at])
                ++at;
            common = at;
        }
        const auto rest = [&](size_t i) { return std::string_view(keys[i]).substr(common); };
        std::iota(byKey.begin(), byKey.end(), 1);
        std::sort(byKey.begin(), byKey.end(), [&](size_t a, size_t b) {
            const int order = rest(a).compare(rest(b));
            if (order != 0)
                return increasing ? order < 0 : order > 0;
            return a < b;
        });
        for (size_t k = 1; k < n; ++k)
            rank[byKey[k]] = rest(byKey[k]) == rest(byKey[k - 1]) ? rank[byKey[k - 1]] : k;
        return;
    }

    // Keys of one length (name, percent and date keys): a column in which every key holds the
    // same byte decides nothing. The others are sorted on one at a time, the last first, each
    // pass a stable counting sort, so that entries end in key order and, within equal keys, in
    // file order. Decreasing order sorts on inverted bytes.
    const size_t length = first.size();
    if (length == 0) { // every key empty, so all equal: file order, one group
        std::iota(byKey.begin(), byKey.end(), 1);
        return;
    }
    // The keys side by side (one pass over the strings, wherever they lie), each padded to
    // whole words, then their differences from the first key OR-ed together a word at a time.
    const size_t wordCount = (length + 7) / 8;
    const size_t stride = wordCount * 8;
    std::vector<unsigned char> flat(n * stride, 0);
    for (size_t i = 0; i < n; ++i)
        std::memcpy(flat.data() + i * stride, keys[i + 1].data(), length);
    std::vector<std::uint64_t> differs(wordCount, 0);
    for (size_t i = 1; i < n; ++i)
        for (size_t w = 0; w < wordCount; ++w) {
            std::uint64_t a, b;
            std::memcpy(&a, flat.data() + i * stride + w * 8, 8);
            std::memcpy(&b, flat.data() + w * 8, 8);
            differs[w] |= a ^ b;
        }
    std::vector<size_t> columns;
    for (size_t c = 0; c < length; ++c) {
        unsigned char bits[8];
        std::memcpy(bits, &differs[c / 8], 8);
        if (bits[c % 8] != 0)
            columns.push_back(c);
    }
    const size_t width = columns.size();
    // The deciding bytes of each entry, entry by entry.
    std::vector<unsigned char> bytes(n * width);
    const unsigned char flip = increasing ? 0 : 0xFF;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char* key = flat.data() + i * stride;
        for (size_t k = 0; k < width; ++k)
            bytes[i * width + k] = static_cast<unsigned char>(key[columns[k]] ^ flip);
    }
    std::vector<std::uint32_t> order(n), spare(n);
    std::iota(order.begin(), order.end(), 0u);
    for (size_t k = width; k-- > 0;) {
        std::array<std::uint32_t, 257> start{};
        for (std::uint32_t e : order)
            ++start[bytes[e * width + k] + 1u];
        for (size_t b = 1; b < start.size(); ++b)
            start[b] += start[b - 1];
        for (std::uint32_t e : order)
            spare[start[bytes[e * width + k]]++] = e;
        order.swap(spare);
    }
    const auto row = [&](std::uint32_t e) { return bytes.data() + e * width; };
    for (size_t k = 0; k < n; ++k) {
        byKey[k] = order[k] + 1u;
        if (k > 0)
            rank[byKey[k]] = std::equal(row(order[k]), row(order[k]) + width, row(order[k - 1]))
                                 ? rank[byKey[k - 1]]
                                 : k;
    }
}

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
    std::vector<size_t> byKey;
    std::vector<size_t> rank;
    OrderByKey(keys, n, increasing, byKey, rank);

    // before[x], for an entry that shares its key: how many entries whose keys come first stand
    // ahead of it in file order. The groups are taken in key order, each counted against the
    // file places of all entries of the groups before it.
    std::vector<size_t> before(n + 1, 0);
    bool shared = false;
    for (size_t k = 1; k < n && !shared; ++k)
        shared = rank[byKey[k]] != k;
    if (shared) {
        PositionCounts ahead; // file places 0 to n - 1 of entries 1 to n
        ahead.reset(n, 0);
        for (size_t first = 0; first < n;) {
            size_t end = first + 1;
            while (end < n && rank[byKey[end]] == first)
                ++end;
            if (end - first > 1)
                for (size_t k = first; k < end; ++k)
                    before[byKey[k]] = static_cast<size_t>(ahead.before(byKey[k] - 1));
            for (size_t k = first; k < end; ++k)
                ahead.add(byKey[k] - 1, 1);
            first = end;
        }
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
        for (size_t t = 1; t < size; ++t) {
            head = (head + before[byKey[first + t]] - before[byKey[first + t - 1]]) % t;
            insertAt[t] = head;
            head = head + 1;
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
    // Each entry moves to its place along the cycles of the order, keys and lines together.
    std::vector<bool> placed(n + 1, false);
    for (size_t start = 1; start <= n; ++start) {
        if (placed[start] || from[start] == start)
            continue;
        std::string key = std::move(keys[start]);
        std::string line = std::move(lines[start]);
        size_t at = start;
        for (;;) {
            placed[at] = true;
            const size_t next = from[at];
            if (next == start) {
                keys[at] = std::move(key);
                lines[at] = std::move(line);
                break;
            }
            keys[at] = std::move(keys[next]);
            lines[at] = std::move(lines[next]);
            at = next;
        }
    }
}

RecordRow RecordRowFields(const std::string& line)
{
    using namespace record_line;
    const std::string l = FixWidth(line, kRecordLineLength);
    const auto text = [&l](FieldSpan span) { return std::string(FieldAt(l, span)); };
    RecordRow row;
    row.name = text(kName);
    row.date = text(kMonthDay) + text(kYear);
    row.lesson = LessonDescription(text(kCode), text(kKind), text(kType));
    row.attempted = FieldValue(FieldAt(l, kAttempted));
    row.correct = FieldValue(FieldAt(l, kCorrect));
    row.minutes = FieldValue(FieldAt(l, kMinutes));
    row.percent =
        row.attempted == 0 ? 100 : static_cast<int>(100.0 * row.correct / row.attempted + 0.5);
    if (row.attempted >= 5)
        row.grade = row.percent >= 90   ? 'A'
                    : row.percent >= 80 ? 'B'
                    : row.percent >= 70 ? 'C'
                                        : 'D';
    return row;
}

std::string FormatRecordRow(const std::string& line, std::span<const RowColumn> columns)
{
    const RecordRow fields = RecordRowFields(line);
    const auto text = [&fields](RowField field) -> std::string {
        switch (field) {
        case RowField::Name: return fields.name;
        case RowField::Date: return fields.date;
        case RowField::Lesson: return fields.lesson;
        case RowField::Attempted: return std::to_string(fields.attempted);
        case RowField::Correct: return std::to_string(fields.correct);
        case RowField::Percent: return std::to_string(fields.percent);
        case RowField::Grade: return std::string(1, fields.grade);
        case RowField::Minutes: return std::to_string(fields.minutes);
        case RowField::Blanks: break;
        }
        return {};
    };
    std::string row;
    row.reserve(static_cast<size_t>(RowLength(columns)));
    for (const RowColumn& column : columns)
        row += FixWidth(text(column.field), column.width);
    return row;
}

std::string FormatRecordLine(const std::string& line)
{
    return FormatRecordRow(line, kRecordRowColumns);
}

records::FileResult DeleteRecords(std::int16_t student, std::int16_t mode, int* removed)
{
    int count = 0;
    records::FileResult result;
    if (mode == 1 || mode == 2)
        result = records::RemoveFixedRecords(
            RecordsFilePath(), RecordsTempPath(), kProgressRecordLength,
            [&](const std::string& record) {
                const bool goes = mode == 2 || studentOf(record) == student;
                count += goes;
                return goes;
            },
            records::gLockPatience, records::kRecordFileMaxBytes);
    if (removed)
        *removed = result.ok ? count : 0;
    return result;
}
