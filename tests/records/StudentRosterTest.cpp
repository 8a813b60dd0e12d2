/*
 * Tests the student roster file through its public calls. Each student is one fixed 25-character
 * record: a 21-character name, a 2-character number written left-aligned, and the constant "99".
 * The tests cover the field helpers, then adding, renaming and deleting students. They also cover
 * concurrent adds from several processes, a roster reached through a symbolic link, stale scratch
 * files, a full roster, a partial trailing record and an unreadable roster. RecordsTest supplies
 * the folder the files are written in, with the writeFile, readFile, exists and roster helpers.
 */
#include "RecordsFixture.h"

#include "recordfiles/RecordText.h"

#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace records_test;

namespace {

class StudentRosterTest : public RecordsTest {
protected:
    // Only whole records count, so a partial record at the end of the file is not returned (see
    // APartialRecordAtTheEndIsNoStudent).
    std::vector<std::string> rosterRecords() { return ReadStudentRecords().records; }

    // The (name field, number field) of each record in file order.
    std::vector<std::string> names()
    {
        // Each entry joins the 21-character name and the 2-character number with "|", for example
        // "Ann" padded to 21 followed by "|1 ". This makes order and numbering visible in one
        // comparison.
        std::vector<std::string> out;
        for (const std::string& record : rosterRecords())
            out.push_back(record.substr(0, 21) + "|" + record.substr(21, 2));
        return out;
    }
};

// A name as the roster stores it: spaces are added up to 21 characters, and longer names are cut
// to 21.
std::string pad(const std::string& name) { return FixWidth(name, 21); }

} // namespace

// The expected cases show how FieldValue reads a number: spaces are skipped anywhere, reading
// stops at the first other character, and no digits at all gives 0. So "1 2" is 12, "12x" is 12,
// and "-5", "", and a field starting with a NUL are all 0.
TEST(RecordText, FieldsAreReadAndWrittenAsTheRecordsHoldThem)
{
    struct Case {
        std::string field;
        int value;
    };
    for (const Case& c :
         {Case{"07", 7}, Case{" 7", 7}, Case{"7 ", 7}, Case{"012", 12}, Case{"1 2", 12},
          Case{"12x", 12}, Case{"ab", 0}, Case{"-5", 0}, Case{"  ", 0}, Case{"", 0},
          Case{std::string("\0"
                           "5",
                           2),
               0},
          Case{"999", 999}})
        EXPECT_EQ(FieldValue(c.field), c.value) << '"' << c.field << '"';

    // FixWidth pads or truncates to exactly the width, while NameField only cuts to 21 and never
    // pads.
    EXPECT_EQ(FixWidth("Ann", 5), "Ann  ");
    EXPECT_EQ(FixWidth("Annabel", 5), "Annab");
    EXPECT_EQ(FixWidth("", 2), "  ");
    EXPECT_EQ(NameField(std::string(30, 'n')), std::string(21, 'n'));
    EXPECT_EQ(NameField("Bo"), "Bo");
}

TEST(StudentRecordLayout, NameNumberAndConstant)
{
    // A one-digit number leaves a trailing space in its 2-character field ("7 "), so the constant
    // starts at column 23 in both layouts.
    EXPECT_EQ(MakeStudentRecord("Ann", 7), "Ann                  7 99");
    EXPECT_EQ(MakeStudentRecord("Ann", 12), "Ann                  1299");
    EXPECT_EQ(MakeStudentRecord(std::string(30, 'x'), 1), std::string(21, 'x') + "1 99");
    // Leading spaces in a name are kept as typed.
    EXPECT_EQ(MakeStudentRecord("  Lee", 3), "  Lee                3 99");

    // A list item is the padded name, 100 spaces, then the 2-character number: 21 + 100 + 2 = 123
    // characters. ListItemNumber reads the number back from the end.
    std::string item = StudentListItem(MakeStudentRecord("Ann", 7));
    EXPECT_EQ(item.size(), 123u);
    EXPECT_EQ(item, pad("Ann") + std::string(100, ' ') + "7 ");
    EXPECT_EQ(ListItemNumber(item), 7);
    EXPECT_EQ(ListItemNumber(StudentListItem(MakeStudentRecord("Bo", 42))), 42);
    EXPECT_EQ(NameField(item), pad("Ann"));
}

TEST_F(StudentRosterTest, AnEmptyOrMissingRosterHasNobody)
{
    // The first pass runs with no STUDENTS.DAT at all and the second with an empty one; both must
    // behave as a roster with nobody in it.
    for (bool present : {false, true}) {
        if (present)
            writeFile("STUDENTS.DAT", "");
        EXPECT_FALSE(StudentNumberInUse(1));
        EXPECT_EQ(StudentName(5), "");
    }
    // The first add on an empty roster creates the file holding exactly one record, with number 1.
    AddResult added = FileAddStudent("Ann");
    ASSERT_TRUE(added.file.ok);
    EXPECT_EQ(added.number, 1);
    EXPECT_EQ(readFile("STUDENTS.DAT"), MakeStudentRecord("Ann", 1));
    EXPECT_TRUE(StudentNumberInUse(1));
    EXPECT_EQ(StudentName(1), pad("Ann"));
}

TEST_F(StudentRosterTest, AddTakesTheSmallestFreeNumberAndAppends)
{
    for (const char* name : {"Ann", "Bob", "Cy"})
        ASSERT_TRUE(FileAddStudent(name).file.ok);
    // Case 1 deletes by number, so this removes Bob and leaves numbers 1 and 3.
    ASSERT_TRUE(FileDeleteStudent(2, 1).ok);
    EXPECT_EQ(names(), (std::vector<std::string>{pad("Ann") + "|1 ", pad("Cy") + "|3 "}));

    // Dee gets the freed number 2 but is appended at the end, not placed in number order.
    // gStudentRecord holds the record just written.
    AddResult added = FileAddStudent("Dee");
    EXPECT_EQ(added.number, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{pad("Ann") + "|1 ", pad("Cy") + "|3 ",
                                                 pad("Dee") + "|2 "}));
    EXPECT_EQ(gStudentRecord, MakeStudentRecord("Dee", 2));
}

TEST_F(StudentRosterTest, ProgramsAddingStudentsAtOnceGiveEveryStudentANumberOfTheirOwn)
{
    constexpr int kPrograms = 4;
    constexpr int kEach = 12;
    // Set before forking so every child inherits it: each child may wait up to 20 seconds for the
    // roster lock while the others write.
    records::gLockPatience = std::chrono::seconds(20);
    // The pipe holds every child back until all are forked. Each child blocks reading one byte,
    // and the parent's four-byte write releases all four at once.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int p = 1; p <= kPrograms; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A child closes its write end so that, if the parent went away, the read would return
            // 0 and the child would exit with 100 instead of hanging.
            char go;
            ::close(start[1]);
            if (::read(start[0], &go, 1) != 1)
                ::_exit(100);
            // The exit status is the number of failed adds, so 0 means all twelve succeeded.
            int failures = 0;
            for (int n = 1; n <= kEach; ++n)
                failures += !FileAddStudent("P" + std::to_string(p) + " S" + std::to_string(n))
                                 .file.ok;
            ::_exit(failures);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ASSERT_EQ(::write(start[1], "go!!", kPrograms), kPrograms); // all start together
    ::close(start[1]);
    for (pid_t pid : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Four programs times twelve students is 48 records. Distinct numbers exactly covering 1 to 48
    // show that no two processes took the same free number.
    const std::vector<std::string> all = rosterRecords();
    ASSERT_EQ(all.size(), static_cast<size_t>(kPrograms * kEach));
    std::set<int> numbers;
    for (const std::string& record : all)
        numbers.insert(std::stoi(record.substr(kStudentNameWidth, 2)));
    EXPECT_EQ(numbers.size(), all.size()) << "no number given twice";
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), kPrograms * kEach);
}

TEST_F(StudentRosterTest, ChangesToALinkedRosterReachTheFileTheLinkNames)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("roster"))));
    writeFile("roster/class7.dat", roster({{"Ann", 1}, {"Bob", 2}, {"Cy", 3}}));
    // STUDENTS.DAT is a relative link to the roster in the subfolder, so every write must follow
    // the link and not replace it.
    ASSERT_EQ(::symlink("roster/class7.dat", path("STUDENTS.DAT").c_str()), 0);

    ASSERT_TRUE(FileDeleteStudent(2, 1).ok);
    ASSERT_TRUE(FileEditStudent(3, "Cyrus").ok);
    ASSERT_TRUE(FileAddStudent("Dee").file.ok);
    struct stat info {};
    ASSERT_EQ(::lstat(path("STUDENTS.DAT").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // The link must still be a link, and the target must hold the delete, the rename and the
    // appended add. No scratch file may be left beside either name.
    EXPECT_EQ(readFile("roster/class7.dat"), roster({{"Ann", 1}, {"Cyrus", 3}, {"Dee", 2}}));
    EXPECT_FALSE(exists("STUDENTS.TMP"));
    EXPECT_FALSE(exists("roster/STUDENTS.TMP"));
}

TEST_F(StudentRosterTest, NamesAreKeptAsTypedAndCutToTwentyOneCharacters)
{
    ASSERT_TRUE(FileAddStudent("Abcdefghijklmnopqrstuvwxyz1234").file.ok);
    ASSERT_TRUE(FileAddStudent("Al").file.ok);
    ASSERT_TRUE(FileAddStudent("  Lee").file.ok);
    EXPECT_EQ(StudentName(1), "Abcdefghijklmnopqrstu");
    // StudentName returns the stored, space-padded field, not a trimmed name.
    EXPECT_EQ(StudentName(2), "Al" + std::string(19, ' '));
    EXPECT_EQ(StudentName(3), "  Lee" + std::string(16, ' '));
    // Three records of 25 characters each make 75.
    EXPECT_EQ(readFile("STUDENTS.DAT").size(), 75u);
}

TEST_F(StudentRosterTest, RenameChangesOnlyTheNameField)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 12}, {"Cy", 3}}));
    ASSERT_TRUE(FileEditStudent(12, "Robert the Magnificent").ok);
    // The 22-character new name is cut to "Robert the Magnificen", and the "12" and "99" that
    // follow it stay as they were.
    EXPECT_EQ(readFile("STUDENTS.DAT"), MakeStudentRecord("Ann", 1) + "Robert the Magnificen1299" +
                                            MakeStudentRecord("Cy", 3));
}

TEST_F(StudentRosterTest, DeletingANumberNobodyHasKeepsTheRoster)
{
    const std::string before = roster({{"Ann", 1}, {"Bob", 2}});
    writeFile("STUDENTS.DAT", before);
    ASSERT_TRUE(FileDeleteStudent(9, 1).ok);
    EXPECT_EQ(readFile("STUDENTS.DAT"), before);
    // A delete whose case is neither 1 nor 2 still reports success and leaves the file unchanged.
    ASSERT_TRUE(FileDeleteStudent(1, 7).ok) << "any other case does nothing";
    EXPECT_EQ(readFile("STUDENTS.DAT"), before);
}

TEST_F(StudentRosterTest, AnOldLongerScratchFileDoesNotLeakIntoTheRoster)
{
    // The stale scratch file holds eight records (200 characters), more than the four-record
    // result (100 characters). The rewrite must truncate, or the old tail would follow the new
    // records.
    writeFile("STUDENTS.TMP", roster({{"Old1", 11},
                                      {"Old2", 12},
                                      {"Old3", 13},
                                      {"Old4", 14},
                                      {"Old5", 15},
                                      {"Old6", 16},
                                      {"Old7", 17},
                                      {"Old8", 18}}));
    writeFile("STUDENTS.DAT", roster({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}}));
    ASSERT_TRUE(FileDeleteStudent(3, 1).ok);
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"A", 1}, {"B", 2}, {"D", 4}, {"E", 5}}));
}

TEST_F(StudentRosterTest, EmptyingTheRosterLeavesAnEmptyFile)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}));
    // Case 2 empties the whole roster whatever number is passed, and the file is kept as an empty
    // file, not removed.
    ASSERT_TRUE(FileDeleteStudent(0, 2).ok);
    EXPECT_TRUE(exists("STUDENTS.DAT"));
    EXPECT_EQ(readFile("STUDENTS.DAT"), "");
}

TEST_F(StudentRosterTest, TheHundredthStudentIsRefused)
{
    std::vector<std::pair<std::string, int>> full;
    for (int n = 1; n <= 99; ++n)
        full.emplace_back(std::string("S").append(std::to_string(n)), n);
    writeFile("STUDENTS.DAT", roster(full));
    AddResult refused = FileAddStudent("One Too Many");
    // With numbers 1 to 99 all taken there is no two-digit number left. The add reports a full
    // roster with number 0 and leaves the file as it was.
    EXPECT_TRUE(refused.rosterFull);
    EXPECT_EQ(refused.number, 0);
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster(full));

    ASSERT_TRUE(FileDeleteStudent(40, 1).ok);
    AddResult added = FileAddStudent("Newcomer");
    EXPECT_FALSE(added.rosterFull);
    EXPECT_EQ(added.number, 40);
    EXPECT_EQ(StudentName(40), pad("Newcomer"));
}

TEST_F(StudentRosterTest, APartialRecordAtTheEndIsNoStudent)
{
    // The trailing "Bob" is 22 characters, short of a 25-character record. It is not a student,
    // and the next add rewrites the file without it.
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}) + "Bob                  2");
    EXPECT_EQ(rosterRecords().size(), 1u);
    EXPECT_FALSE(StudentNumberInUse(2));
    ASSERT_TRUE(FileAddStudent("Cy").file.ok);
    EXPECT_EQ(readFile("STUDENTS.DAT"), roster({{"Ann", 1}, {"Cy", 2}}));
}

TEST_F(StudentRosterTest, AnUnreadableRosterIsNotAddedTo)
{
    // A directory named STUDENTS.DAT cannot be read as a file, so the add fails with EISDIR and
    // the delete fails too.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("STUDENTS.DAT"))));
    AddResult added = FileAddStudent("Ann");
    EXPECT_FALSE(added.file.ok);
    EXPECT_EQ(added.file.error, EISDIR);
    EXPECT_FALSE(FileDeleteStudent(1, 1).ok);
}

TEST_F(StudentRosterTest, LookUpsTakeTheFirstRecordOfANumber)
{
    // The last record's 21-character name is followed by "ab", which reads as number 0.
    writeFile("STUDENTS.DAT", roster({{"Ann", 4}, {"Bob", 4}}) + "Garbage record here!!ab99");
    EXPECT_EQ(StudentName(4), pad("Ann"));
    EXPECT_TRUE(StudentNumberInUse(0)) << "a number field without digits reads as 0";
    // Numbers 4, 4 and 0 are in use, and the free-number search starts at 1, so it returns 1.
    // Number 0 is never offered.
    EXPECT_EQ(FreeStudentNumber(rosterRecords()), 1);
}
