/*
 * Checks how LessonDescription turns a lesson code, kind and type into text from the global tables
 * gPracticeLessonNames and gCourseLessonNames, and that practice row 4 matches the catalogue's
 * gTypeNames except for a few spelled-out types. Tests write into these shared tables, so the last
 * test reloads them with LoadLessonNames and checks that earlier edits are gone.
 */
#include "RecordsFixture.h"

#include "shell/Catalogue.h"
#include "shell/ProblemTypes.h"

using namespace records_test;

namespace {
class LessonNamesTest : public RecordsTest {};
} // namespace

TEST_F(LessonNamesTest, CodeKindAndTypeGiveTheLessonText)
{
    // These plant known texts, so the cases show which entry a code reaches: course 4, chapter 3,
    // lesson 2, and practice row 6, type 32.
    gCourseLessonNames[4][3][2] = "Course four, chapter three, lesson two";
    gPracticeLessonNames[6][32] = "Last of row six";
    struct Case {
        const char* code;
        const char* kind;
        const char* type;
        std::string text;
    };
    // Kind 98 on a P code gives the test text whatever the type. Any index outside a table's range
    // gives an empty string.
    const Case cases[] = {
        {"P4", "99", "06", "Translating statements to equations"},
        {"P4", "99", "26", "Logarithms"},
        {"P4", "98", "00", "Test...various prob types"},
        {"P4", "99", "00", ""},
        {"P4", "99", "34", ""},
        {"P6", "98", "12", "Test...various prob types"},
        {"P6", "99", "32", "Last of row six"},
        {"P6", "99", "33", ""}, // past the row's last filled entry
        {"C4", "03", "02", "Course four, chapter three, lesson two"},
        {"C4", "98", "02", ""}, // a course code has no test text
        {"P9", "99", "01", ""}, // product digits 8 and 9 lie outside the tables
        {"P9", "98", "00", "Test...various prob types"},
        {"C4", "15", "02", ""},
        {"C4", "03", "15", ""},
        {"P4", "99", "47", ""},
        {"P0", "99", "01", ""},
        {"Px", "99", "01", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LessonDescription(c.code, c.kind, c.type), c.text)
            << c.code << ' ' << c.kind << ' ' << c.type;
}

TEST_F(LessonNamesTest, OwnRowSpellsOutWhatTheCatalogueAbbreviates)
{
    LoadPackageData();
    // Only these types have own-row text that differs from gTypeNames.
    const std::vector<int> spelledOut = {6, 9, 10, 11, 12, 21, 23};
    for (int type = 1; type <= kProblemTypeCount; ++type) {
        const std::string& own = gPracticeLessonNames[4][static_cast<size_t>(type)];
        ASSERT_FALSE(own.empty()) << type;
        bool differs = std::find(spelledOut.begin(), spelledOut.end(), type) != spelledOut.end();
        EXPECT_EQ(own != gTypeNames[static_cast<size_t>(type)], differs)
            << type << ": " << own << " / " << gTypeNames[static_cast<size_t>(type)];
    }
    EXPECT_EQ(gPracticeLessonNames[4][9], "Systems of 2 eqns: word problems");
    EXPECT_EQ(gPracticeLessonNames[4][23], "Word problems: animals on a farm");
    // The entry just past the last problem type is empty.
    EXPECT_EQ(gPracticeLessonNames[4][kProblemTypeCount + 1], "");
}

TEST_F(LessonNamesTest, LoadingAgainGivesTheSameTexts)
{
    gPracticeLessonNames[4][26] = "changed";
    gCourseLessonNames[1][1][1] = "changed";
    // Reloading must overwrite both edited entries.
    LoadLessonNames();
    EXPECT_EQ(gPracticeLessonNames[4][26], "Logarithms");
    EXPECT_EQ(gCourseLessonNames[1][1][1], "");
    // Index 0 of all eight practice rows stays empty.
    for (size_t digit = 0; digit < 8; ++digit)
        EXPECT_EQ(gPracticeLessonNames[digit][0], "");
}
