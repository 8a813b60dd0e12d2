/*
 * Tests how progress records become the record list. RecordListLine builds a 42-character line of
 * roster name and record fields, RecordSortKey derives its key for sort fields 1 to 4,
 * SortRecordList orders keys and lines together, and FormatRecordLine turns a line into a
 * 71-character row. BuildRecordList reads the files and fills the shared globals gRecordCount,
 * gRecordLines and gRecordKeys, all indexed from 1, using gSortField and gSortDirection, which
 * tests set before the call. SortRecordList must match referenceSort's exchange loop exactly,
 * equal keys included, so several tests compare the two on many inputs.
 */
#include "RecordsFixture.h"

#include "recordfiles/RecordText.h"
#include "shell/ProblemTypes.h"

#include <chrono>
#include <random>
#include <set>

using namespace records_test;

namespace {

class RecordListTest : public RecordsTest {
protected:
    // Formats every listed line from index 1 to gRecordCount in list order, so it reflects the
    // most recent BuildRecordList.
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (int i = 1; i <= gRecordCount; ++i)
            out.push_back(FormatRecordLine(gRecordLines[static_cast<size_t>(i)]));
        return out;
    }
    // The first characters of each listed line: name or part of it, enough to tell them apart.
    std::vector<std::string> listed(size_t from, size_t width)
    {
        std::vector<std::string> out;
        for (int i = 1; i <= gRecordCount; ++i)
            out.push_back(gRecordLines[static_cast<size_t>(i)].substr(from, width));
        return out;
    }
};

// The sort as the record list has always done it, comparison for comparison.
void referenceSort(std::vector<std::string>& keys, std::vector<std::string>& lines, int direction,
                   int count)
{
    // Index 0 is never read or moved, so callers keep a blank slot there. Each position i is
    // compared with every later j and swapped whenever out of order, so equal keys can change
    // places: keys B,A,B,A ascending swap at (1,2) and (2,4), giving lines A1,A2,B2,B1. A
    // direction other than 1 or 2 never swaps.
    for (int i = 1; i <= count - 1; ++i)
        for (int j = i + 1; j <= count; ++j) {
            auto& a = keys[static_cast<size_t>(i)];
            auto& b = keys[static_cast<size_t>(j)];
            if ((direction == 1 && a > b) || (direction == 2 && a < b)) {
                std::swap(a, b);
                std::swap(lines[static_cast<size_t>(i)], lines[static_cast<size_t>(j)]);
            }
        }
}

// Takes the name first, the reverse of RecordListLine's argument order.
std::string line(const std::string& name, const std::string& record)
{
    return RecordListLine(record, name);
}

} // namespace

TEST_F(RecordListTest, ListLineLayout)
{
    // The name is padded to 21 characters, and the date 031409 is listed as 090314, year first;
    // the record's other fields fill the line to 42 characters.
    EXPECT_EQ(line("Ann", progress(7, "031409", "99", 4, 12, 9, 18)),
              "Ann                  090314P49904012009018");
    EXPECT_EQ(line("", progress(7, "031409", "98", 0, 12, 9, 18)),
              std::string(21, ' ') + "090314P49800012009018")
        << "a student not on the roster keeps the columns";
    // Column 27, just after name and date, holds the product code, where an S4 record is listed as
    // P7.
    EXPECT_EQ(line("X", progress(1, "010100", "99", 5, 1, 1, 1, "S4")).substr(27, 2), "P7");
    EXPECT_EQ(line("Ann", progress(7, "031409", "99", 4, 12, 9, 18)).size(), 42u);
}

TEST_F(RecordListTest, RowsShowPercentGradeAndLesson)
{
    struct Case {
        int attempted, correct;
        std::string percent;
        char grade;
        std::string key;
    };
    // Row columns are attempted at 48, correct at 53 and percent at 58, each five wide, with the
    // grade at 63. In these cases 90 gives A, 80 and 88 give B, 70 gives C, 67 and lower give D,
    // and fewer than 5 attempted give no grade. The key right-aligns the truncated percent in
    // three characters and is blank when nothing is correct.
    const Case cases[] = {
        {100, 29, "29", 'D', " 28"}, // the key truncates 28.999..., the row rounds
        {3, 2, "67", ' ', " 66"},    // fewer than 5 attempted: no grade
        {6, 4, "67", 'D', " 66"},      {10, 9, "90", 'A', " 90"}, {8, 7, "88", 'B', " 87"},
        {5, 4, "80", 'B', " 80"},      {10, 7, "70", 'C', " 70"}, {20, 1, "5", 'D', "  5"},
        {4, 4, "100", ' ', "100"},     {0, 0, "100", ' ', "   "}, // nothing attempted
        {12, 0, "0", 'D', "   "},                                 // nothing correct: three blanks
        {1, 999, "99900", ' ', "999"},
    };
    for (const Case& c : cases) {
        const std::string l =
            line("Ann", progress(7, "031409", "99", 26, c.attempted, c.correct, 5));
        const std::string row = FormatRecordLine(l);
        ASSERT_EQ(row.size(), 71u);
        EXPECT_EQ(row.substr(48, 5), FixWidth(std::to_string(c.attempted), 5));
        EXPECT_EQ(row.substr(53, 5), FixWidth(std::to_string(c.correct), 5));
        EXPECT_EQ(row.substr(58, 5), FixWidth(c.percent, 5)) << c.correct << '/' << c.attempted;
        EXPECT_EQ(row[63], c.grade) << c.correct << '/' << c.attempted;
        EXPECT_EQ(RecordSortKey(l, 2).substr(0, 3), c.key) << c.correct << '/' << c.attempted;
    }
    // PercentKey takes correct, then attempted: 29 of 100 truncates to 28, 5 of 100 is
    // right-aligned, and 1 of 1 gives 100.
    EXPECT_EQ(PercentKey(29, 100), " 28");
    EXPECT_EQ(PercentKey(5, 100), "  5");
    EXPECT_EQ(PercentKey(1, 1), "100");
}

TEST_F(RecordListTest, WholeRows)
{
    // Rows cut the name to 18 characters, show the date in its file order, and cut the lesson name
    // to 22 characters from column 25. For example, Maximilian Alexander becomes Maximilian
    // Alexand.
    EXPECT_EQ(FormatRecordLine(line("Ann", progress(7, "031409", "99", 4, 12, 9, 18))),
              "Ann               031409 Systems of 3 eqns: equ 12   9    75   C  18   ");
    EXPECT_EQ(
        FormatRecordLine(line("Maximilian Alexander", progress(2, "123199", "98", 0, 20, 19, 45))),
        "Maximilian Alexand123199 Test...various prob ty 20   19   95   A  45   ");
    // A record whose student is not on the roster keeps 18 blanks where the name goes.
    EXPECT_EQ(FormatRecordLine(line("", progress(5, "010203", "99", 26, 1, 1, 1))),
              std::string(18, ' ') + "010203 Logarithms             1    1    100     1    ");
}

TEST_F(RecordListTest, KeysBySortField)
{
    // Field 1 is the name, then the year-first date; field 2 puts the three-character percent key
    // first; field 3 puts the date first; field 4 puts the unpadded lesson name first. Field 0
    // gives an empty key.
    const std::string l = line("Ann", progress(7, "031409", "99", 26, 10, 9, 5));
    const std::string name = FixWidth("Ann", 21);
    EXPECT_EQ(RecordSortKey(l, 1), name + "09" + "0314");
    EXPECT_EQ(RecordSortKey(l, 2), " 90" + name + "09" + "0314");
    EXPECT_EQ(RecordSortKey(l, 3), "09"
                                   "0314" +
                                       name);
    EXPECT_EQ(RecordSortKey(l, 4), "Logarithms" + name + "09" + "0314");
    EXPECT_EQ(RecordSortKey(l, 0), "");
}

TEST_F(RecordListTest, EqualKeysKeepTheOrderTheExchangesGiveThem)
{
    // Keys B, A, B, A in file order (lines tell the records apart).
    std::vector<std::string> keys = {"", "B", "A", "B", "A"};
    // Only the lines show how equal keys end up ordered, since the equal keys themselves look the
    // same.
    std::vector<std::string> lines = {"", "B1", "A1", "B2", "A2"};
    auto up = keys, upLines = lines;
    // Ascending trace: (1,2) B>A swaps, giving A,B,B,A; (2,4) B>A swaps, which carries B1 behind
    // B2.
    SortRecordList(up, upLines, 1, 4);
    EXPECT_EQ(upLines, (std::vector<std::string>{"", "A1", "A2", "B2", "B1"}));
    EXPECT_EQ(up, (std::vector<std::string>{"", "A", "A", "B", "B"}));
    auto down = keys, downLines = lines;
    // Descending trace: only (2,3) A<B swaps, turning B1,A1,B2,A2 into B1,B2,A1,A2.
    SortRecordList(down, downLines, 2, 4);
    EXPECT_EQ(downLines, (std::vector<std::string>{"", "B1", "B2", "A1", "A2"}));
    auto none = keys, noneLines = lines;
    // Direction 3 is neither up nor down, so nothing moves.
    SortRecordList(none, noneLines, 3, 4);
    EXPECT_EQ(noneLines, lines);
    SortRecordList(none, noneLines, 1, 2); // only the first two entries
    EXPECT_EQ(noneLines, (std::vector<std::string>{"", "A1", "B1", "B2", "A2"}));

    // Keys that are all empty are all equal: nothing moves, either way.
    for (std::int16_t direction : {1, 2}) {
        // Five default-constructed strings, all empty, one of them the unused slot 0.
        std::vector<std::string> empty(5), emptyLines = lines;
        SortRecordList(empty, emptyLines, direction, 4);
        EXPECT_EQ(emptyLines, lines) << "direction " << direction;
        EXPECT_EQ(empty, std::vector<std::string>(5));
    }
}

TEST_F(RecordListTest, SortMatchesTheExchangeLoopOnManyFixtures)
{
    std::mt19937 engine(11);
    for (int round = 0; round < 300; ++round) {
        // count runs from 0 to 39, so empty and one-entry lists occur; distinct limits keys to the
        // first 1 to 6 pool characters, which gives many ties.
        const int count = static_cast<int>(engine() % 40);
        const int distinct = 1 + static_cast<int>(engine() % 6); // many equal keys
        std::vector<std::string> keys(1), lines(1);
        for (int i = 1; i <= count; ++i) {
            std::string key(1 + engine() % 2, ' ');
            for (char& c : key)
                c = static_cast<char>(" AZaz\x80\xff"[engine() % static_cast<unsigned>(distinct)]);
            keys.push_back(key);
            lines.push_back(std::to_string(i));
        }
        for (std::int16_t direction : {1, 2}) {
            auto k = keys, l = lines, refK = keys, refL = lines;
            SortRecordList(k, l, direction, count);
            referenceSort(refK, refL, direction, count);
            ASSERT_EQ(l, refL) << "round " << round << " direction " << direction;
            ASSERT_EQ(k, refK);
        }
    }
}

TEST_F(RecordListTest, SortMatchesTheExchangeLoopOnLargeListsWithManyEqualKeys)
{
    // Few students, days, scores and lessons, so that every field has large groups of equal
    // keys: the same student on the same day, the same percent, the same lesson. A number after
    // each line tells equal lines apart; the keys only read the first 42 characters.
    const std::vector<std::string> names = {"Ann", "Bob", "ann", "", "Zed"};
    const std::vector<std::string> dates = {"031409", "031409", "120108", "010110"};
    struct Score {
        int attempted, correct;
    };
    const std::vector<Score> scores = {{10, 9}, {20, 18}, {10, 0}, {4, 4}, {3, 2}, {0, 0}};
    std::mt19937 engine(23);
    const auto pick = [&engine](size_t size) { return engine() % size; };
    constexpr int kCount = 900;
    std::vector<std::string> file(kCount);
    for (int i = 0; i < kCount; ++i) {
        const Score score = scores[pick(scores.size())];
        const bool test = pick(5) == 0;
        // About one record in five is a 98 test with lesson 0; the rest are 99 practice records
        // with lessons 26 to 28.
        file[static_cast<size_t>(i)] =
            line(names[pick(names.size())],
                 progress(1, dates[pick(dates.size())], test ? "98" : "99",
                          test ? 0 : 26 + static_cast<int>(pick(3)), score.attempted,
                          score.correct, 1)) +
            "#" + std::to_string(i);
    }

    for (std::int16_t field = 1; field <= 4; ++field) {
        const auto withKeys = [field](const std::vector<std::string>& lines) {
            // Both vectors start with one blank slot, so entries are indexed from 1 as
            // SortRecordList expects.
            std::vector<std::string> keys(1), numbered(1);
            for (const std::string& l : lines) {
                keys.push_back(RecordSortKey(l, field));
                numbered.push_back(l);
            }
            return std::pair(keys, numbered);
        };
        // The file order, that order sorted by the field, and the sorted order reversed.
        auto [sortedKeys, sorted] = withKeys(file);
        // The reference sort builds the ascending arrangement, and reversing it gives the third
        // input.
        referenceSort(sortedKeys, sorted, 1, kCount);
        std::vector<std::string> ascending(sorted.begin() + 1, sorted.end());
        std::vector<std::string> descending(ascending.rbegin(), ascending.rend());
        const std::pair<const char*, const std::vector<std::string>*> arrangements[] = {
            {"file order", &file}, {"sorted", &ascending}, {"reversed", &descending}};
        std::set<std::string> distinctKeys(sortedKeys.begin() + 1, sortedKeys.end());
        // Fewer than 225 distinct keys among 900 lines shows that the groups of equal keys are
        // large.
        ASSERT_LT(distinctKeys.size(), static_cast<size_t>(kCount / 4)) << "field " << field;

        for (const auto& [arrangement, order] : arrangements)
            for (std::int16_t direction : {1, 2}) {
                auto [keys, lines] = withKeys(*order);
                auto refKeys = keys, refLines = lines;
                SortRecordList(keys, lines, direction, kCount);
                referenceSort(refKeys, refLines, direction, kCount);
                ASSERT_EQ(lines, refLines) << "field " << field << ", " << arrangement
                                           << ", direction " << direction;
                ASSERT_EQ(keys, refKeys);
            }
    }
}

TEST_F(RecordListTest, SortMatchesTheExchangeLoopOnPatternsOfEqualKeys)
{
    // Shapes that take equal keys far from where they started: runs and alternations of two or
    // three keys, one key everywhere, a lone early key before a long equal stretch, counts
    // that stop short of the end.
    const auto patterns = [] {
        std::vector<std::string> out;
        out.push_back(std::string(300, 'B'));
        std::string alternate, runs, threes, lone, sawtooth;
        for (int i = 0; i < 300; ++i) {
            alternate += i % 2 ? 'A' : 'B';
            runs += (i / 7) % 2 ? 'A' : 'C';
            // Mixes three keys in an irregular order driven by i * i and i / 5.
            threes += "CBA"[(i * i + i / 5) % 3];
            lone += i == 150 ? 'A' : 'B';
            sawtooth += static_cast<char>('A' + (299 - i) % 11);
        }
        for (const std::string& p : {alternate, runs, threes, lone, sawtooth})
            out.push_back(p);
        return out;
    }();
    // Counts of 299, 157 and 2 stop short of the end, and both sorts must leave the entries past
    // count where they were.
    for (const std::string& pattern : patterns)
        for (int count : {300, 299, 157, 2})
            for (std::int16_t direction : {1, 2}) {
                std::vector<std::string> keys(1), lines(1);
                for (size_t i = 0; i < pattern.size(); ++i) {
                    keys.emplace_back(1, pattern[i]);
                    lines.push_back(std::to_string(i));
                }
                auto refKeys = keys, refLines = lines;
                SortRecordList(keys, lines, direction, count);
                referenceSort(refKeys, refLines, direction, count);
                ASSERT_EQ(lines, refLines)
                    << pattern.substr(0, 20) << "... count " << count << " direction " << direction;
                ASSERT_EQ(keys, refKeys);
            }
}

TEST_F(RecordListTest, NoRecordsGiveAnEmptyList)
{
    // A missing record file, an empty one, and a file holding only another student's record each
    // give an empty list with a successful result.
    EXPECT_TRUE(BuildRecordList(-1).ok);
    EXPECT_EQ(gRecordCount, 0);
    writeFile("RECORDS.DAT", "");
    EXPECT_TRUE(BuildRecordList(-1).ok);
    EXPECT_EQ(gRecordCount, 0);
    writeFile("RECORDS.DAT", progress(3, "010101", "99", 1, 1, 1, 1));
    EXPECT_TRUE(BuildRecordList(4).ok);
    EXPECT_EQ(gRecordCount, 0);
}

TEST_F(RecordListTest, SelectionOfOneStudentAllOrTheSameAgain)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}));
    writeFile("RECORDS.DAT", progress(1, "010101", "99", 1, 1, 1, 1) +
                                 progress(2, "010101", "99", 2, 1, 1, 1) +
                                 progress(1, "010201", "98", 0, 1, 1, 1) + "P4990");
    // Selecting student 1 lists both of that student's records and remembers 1 as the previous
    // selection.
    ASSERT_TRUE(BuildRecordList(1).ok);
    EXPECT_EQ(gRecordCount, 2);
    EXPECT_EQ(gPreviousRecordSelection, 1);
    ASSERT_TRUE(BuildRecordList(-1).ok);
    EXPECT_EQ(gRecordCount, 3) << "the partial record is left out";
    ASSERT_TRUE(BuildRecordList(2).ok);
    // -99 repeats the previous selection: after choosing 2 it lists Bob's single record and keeps
    // 2.
    ASSERT_TRUE(BuildRecordList(-99).ok);
    EXPECT_EQ(gRecordCount, 1);
    EXPECT_EQ(gPreviousRecordSelection, 2);
    EXPECT_EQ(gRecordLines[1].substr(0, 3), "Bob");
}

TEST_F(RecordListTest, SortsByNameDatePercentAndLessonBothWays)
{
    writeFile("STUDENTS.DAT", roster({{"abe", 1}, {"Zed", 2}, {"Ann", 3}}));
    writeFile("RECORDS.DAT", progress(1, "050500", "99", 26, 10, 5, 1) +     // abe, 2000
                                 progress(2, "010199", "99", 1, 10, 0, 1) +  // Zed, 1999
                                 progress(3, "020200", "98", 0, 10, 9, 1) +  // Ann, 2000
                                 progress(9, "030301", "99", 33, 10, 7, 1)); // not on the roster
    // Takes the first three characters of each listed name and shows a blank name as -.
    auto names = [&] {
        std::vector<std::string> out;
        for (const std::string& l : listed(0, 3))
            out.push_back(l == "   " ? "-" : l);
        return out;
    };
    using Names = std::vector<std::string>;

    gSortField = 1;
    ASSERT_TRUE(BuildRecordList(-1).ok);
    EXPECT_EQ(names(), (Names{"-", "Ann", "Zed", "abe"})) << "by character codes";
    gSortDirection = 2;
    ASSERT_TRUE(BuildRecordList(-1).ok);
    EXPECT_EQ(names(), (Names{"abe", "Zed", "Ann", "-"}));

    gSortField = 3;
    gSortDirection = 1;
    ASSERT_TRUE(BuildRecordList(-1).ok);
    // The date key begins with the two-digit year, so year 00 comes before 01 and 99.
    EXPECT_EQ(names(), (Names{"Ann", "abe", "-", "Zed"})) << "year 99 after year 00";

    // Percent keys are compared here: Zed's 0 correct is three blanks, which sorts below abe's 50,
    // the unlisted student's 70 and Ann's 90.
    gSortField = 2;
    ASSERT_TRUE(BuildRecordList(-1).ok);
    EXPECT_EQ(names(), (Names{"Zed", "abe", "-", "Ann"})) << "0 correct first";
    gSortDirection = 2;
    ASSERT_TRUE(BuildRecordList(-1).ok);
    EXPECT_EQ(names(), (Names{"Ann", "-", "abe", "Zed"})) << "0 correct last";

    gSortField = 4;
    gSortDirection = 1;
    ASSERT_TRUE(BuildRecordList(-1).ok);
    // "Conics: graphs" < "Definitions and Concepts" < "Logarithms" < "Test...".
    EXPECT_EQ(names(), (Names{"-", "Zed", "abe", "Ann"}));
    // The key is the unpadded lesson name, the unlisted student's 21 blank name characters, then
    // year 01 and 0303.
    EXPECT_EQ(gRecordKeys[1], "Conics: graphs" + std::string(21, ' ') + "010303");
}

TEST_F(RecordListTest, ProductCodeS4IsListedAsP7AndTheFileKeepsIt)
{
    // Sets the lesson name that a converted S4 record of type 5 should show, taken from row 7.
    gPracticeLessonNames[7][5] = "Row seven, type five";
    const std::string file = progress(1, "010101", "99", 5, 1, 1, 1, "S4");
    writeFile("RECORDS.DAT", file);
    ASSERT_TRUE(BuildRecordList(-1).ok);
    ASSERT_EQ(gRecordCount, 1);
    EXPECT_EQ(gRecordLines[1].substr(27, 2), "P7");
    // gProgressRecord also starts with P7 after the build, while the file on disk keeps S4.
    EXPECT_EQ(gProgressRecord.substr(0, 2), "P7");
    EXPECT_EQ(FormatRecordLine(gRecordLines[1]).substr(25, 22), "Row seven, type five  ");
    EXPECT_EQ(readFile("RECORDS.DAT"), file);
}

TEST_F(RecordListTest, AnUnreadableRosterLeavesNamesBlankAndSaysSo)
{
    // Making STUDENTS.DAT a directory leaves the roster unreadable while the records stay
    // readable.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("STUDENTS.DAT"))));
    writeFile("RECORDS.DAT", progress(1, "010101", "99", 5, 1, 1, 1));
    records::FileResult result = BuildRecordList(-1);
    // The result names the roster's path as the failure, yet the list is still built, with a blank
    // name.
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.path, path("STUDENTS.DAT"));
    ASSERT_EQ(gRecordCount, 1);
    EXPECT_EQ(gRecordLines[1].substr(0, 21), std::string(21, ' '));
}

TEST_F(RecordListTest, DeletingRecordsOfOneStudentOrAll)
{
    const std::string a1 = progress(1, "010101", "99", 1, 1, 1, 1);
    const std::string b = progress(2, "010101", "99", 2, 1, 1, 1);
    const std::string a2 = progress(1, "020101", "98", 0, 3, 2, 1);
    const std::string c = progress(3, "030101", "99", 3, 1, 1, 1);
    writeFile("RECORDS.DAT", a1 + b + a2 + c);
    // (1, 1) drops both of student 1's records and keeps b and c in order; (2, 3) leaves the file
    // as it was; (0, 2) removes every record.
    ASSERT_TRUE(DeleteRecords(1, 1).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), b + c);
    EXPECT_FALSE(exists("RECORDS.TMP")) << "the scratch file became the record file";
    ASSERT_TRUE(DeleteRecords(2, 3).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), b + c);
    ASSERT_TRUE(DeleteRecords(0, 2).ok);
    EXPECT_EQ(readFile("RECORDS.DAT"), "");
}

TEST_F(RecordListTest, AppendedProgressRecordsAreListed)
{
    // Adds one record of kProgressRecordLength bytes at the record file path, which
    // BuildRecordList must then read.
    ASSERT_TRUE(records::AppendFixedRecord(RecordsFilePath(), progress(4, "121226", "99", 3, 5, 4, 2),
                                           kProgressRecordLength)
                    .ok);
    ASSERT_TRUE(BuildRecordList(4).ok);
    EXPECT_EQ(gRecordCount, 1);
}

// Building, sorting and formatting a large list; run it in an optimised build with
// --gtest_also_run_disabled_tests to see the time.
TEST_F(RecordListTest, DISABLED_TenThousandRecordsBenchmark)
{
    std::vector<std::pair<std::string, int>> students;
    for (int n = 1; n <= 99; ++n)
        students.emplace_back("Student " + std::to_string(n % 37), n);
    writeFile("STUDENTS.DAT", roster(students));
    std::mt19937 engine(5);
    std::string file;
    for (int i = 0; i < 10000; ++i) {
        char date[8];
        // Six digits and the terminating NUL fit the eight-byte buffer; years run from 00 to 29.
        std::snprintf(date, sizeof date, "%02u%02u%02u", static_cast<unsigned>(1 + engine() % 12),
                      static_cast<unsigned>(1 + engine() % 28),
                      static_cast<unsigned>(engine() % 30));
        int attempted = static_cast<int>(engine() % 30);
        file += progress(
            1 + static_cast<int>(engine() % 99), date, engine() % 4 ? "99" : "98",
            1 + static_cast<int>(engine() % static_cast<unsigned>(kProblemTypeCount)), attempted,
            attempted ? static_cast<int>(engine() % static_cast<unsigned>(attempted + 1)) : 0, 10);
    }
    writeFile("RECORDS.DAT", file);
    for (std::int16_t field = 1; field <= 4; ++field) {
        gSortField = field;
        // The timing covers reading, sorting and formatting all 10000 rows for each sort field.
        auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(BuildRecordList(-1).ok);
        std::vector<std::string> shown = rows();
        auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        ASSERT_EQ(shown.size(), 10000u);
        std::printf("sort field %d: %.3f s\n", field, took.count());
    }
}
