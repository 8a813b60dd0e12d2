/*
 * Feeds random bytes to the roster reader, the roster window, the record list and record deletion
 * for 300 rounds from a fixed seed, so any failure repeats. Each round writes both data files,
 * then checks four things: only whole 25-byte records count, every student number stays in 0..99,
 * list lines and formatted rows keep their widths, and deletion leaves a record file of whole
 * records no longer than before. No message may reach the student in any round.
 */
#include "RecordsFixture.h"

#include "records/RosterWindow.h"

#include <QListWidget>

#include <random>

using namespace records_test;

namespace {

class RecordFuzzTest : public RecordsTest {
protected:
    // Bytes that mean something to the readers (digits, blanks, product letters) mixed with
    // any byte at all.
    std::string randomFile(std::mt19937& engine)
    {
        static constexpr char kTelling[] = "0123456789 99P4S4C98";
        // 0 to 399 bytes, so empty files and files ending in a partial record both occur; 399
        // bytes give 15 records with 24 bytes left over.
        size_t size = engine() % 400;
        std::string bytes(size, ' ');
        // Two draws in three (engine() % 3 non-zero) take a byte from kTelling, whose last index
        // leaves out the terminating NUL; the third draw takes any byte.
        for (char& c : bytes)
            c = engine() % 3 ? kTelling[engine() % (sizeof kTelling - 1)]
                             : static_cast<char>(engine() % 256);
        return bytes;
    }
};

} // namespace

TEST_F(RecordFuzzTest, AnyBytesAreReadAsFarAsTheyAreWhole)
{
    std::mt19937 engine(2024);
    for (int round = 0; round < 300; ++round) {
        const std::string students = randomFile(engine);
        const std::string progressRecords = randomFile(engine);
        writeFile("STUDENTS.DAT", students);
        writeFile("RECORDS.DAT", progressRecords);

        records::ReadResult roster = ReadStudentRecords();
        ASSERT_TRUE(roster.status.ok);
        ASSERT_EQ(roster.records.size(), students.size() / 25);
        int free = FreeStudentNumber(roster.records);
        ASSERT_TRUE(free >= 0 && free <= 99);

        frmStudents window;
        window.Form_Load();
        ASSERT_EQ(window.lstStudents->count(), static_cast<int>(students.size() / 25));
        for (const std::string& entry : window.entries()) {
            ASSERT_EQ(entry.size(), 123u);
            int number = ListItemNumber(entry);
            ASSERT_TRUE(number >= 0 && number <= 99);
        }

        // Both sort field 1..4 and direction 1..2 are drawn, so every sort path meets the random
        // records.
        gSortField = static_cast<std::int16_t>(1 + engine() % 4);
        gSortDirection = static_cast<std::int16_t>(1 + engine() % 2);
        ASSERT_TRUE(BuildRecordList(-1).ok);
        ASSERT_EQ(gRecordCount, static_cast<int>(progressRecords.size() / 25));
        for (int i = 1; i <= gRecordCount; ++i) {
            ASSERT_EQ(gRecordLines[static_cast<size_t>(i)].size(), 42u);
            ASSERT_EQ(FormatRecordLine(gRecordLines[static_cast<size_t>(i)]).size(), 71u);
        }

        ASSERT_TRUE(DeleteRecords(static_cast<std::int16_t>(engine() % 100), 1).ok);
        ASSERT_EQ(readFile("RECORDS.DAT").size() % 25, 0u);
        ASSERT_LE(readFile("RECORDS.DAT").size(), progressRecords.size());
    }
    EXPECT_TRUE(student.messages.empty());
}
