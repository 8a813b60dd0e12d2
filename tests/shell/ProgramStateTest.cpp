// Every test starts from the program's start-up state: what one test leaves in the program-wide
// globals of any area is set back before the next one runs.

#include "display/AnswerBoxes.h"
#include "display/DisplayState.h"
#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "recordfiles/RecordFile.h"
#include "records/LessonNames.h"
#include "records/LoginWindow.h"
#include "records/NetworkLists.h"
#include "records/RecordList.h"
#include "records/StudentRoster.h"
#include "session/SessionState.h"
#include "shell/Catalogue.h"
#include "support/Seams.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A global, a value a test may leave in it, and its value at start-up.
struct Leftover {
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

#define LEFTOVER(global, changed, start)                                                       \
    Leftover { #global, [] { global = changed; }, [] { return global == start; } }

using Strings = std::vector<std::string>;

class ProgramStateTest : public testing_support::SeamsTest {};

TEST_F(ProgramStateTest, WhatOneTestLeavesInAnyAreasGlobalsIsGoneForTheNext)
{
    const std::vector<Leftover> leftovers = {
        // The lesson panel.
        LEFTOVER(gCharWidth, 9, 16),
        LEFTOVER(gTopMargin, 40, 5),
        LEFTOVER(gCurX, 300, 0),
        LEFTOVER(gCursorRow, 7.5f, 0),
        LEFTOVER(gWrapWidth, 30, 0),
        LEFTOVER(gTextColor, 0x0000FFu, 0xFFFFFFu),
        LEFTOVER(gMeasureOnly, 1, 0),
        LEFTOVER(gMarkupGlued, -1, 0),
        LEFTOVER(gMarkupSegment, "x^2", ""),
        // The explanation window.
        LEFTOVER(gExpCurY, 129, 0),
        LEFTOVER(gExpLineWidth, 36, 0),
        LEFTOVER(gExpLeftMargin, 20, 8),
        LEFTOVER(gExpTextColor, 0xFF0000u, 0u),
        LEFTOVER(gExpHangingIndentCol, 4.5f, 0),
        LEFTOVER(gExpMarkupSegment, "y", ""),
        // The answer boxes.
        LEFTOVER(gAnswerLayout, 3, 0),
        LEFTOVER(gAnswerRow, 11.5, 0),
        LEFTOVER(gAnswerFontName, "Times New Roman", ""),
        LEFTOVER(gAnswerTextYOffset, 4, 0),
        LEFTOVER(gAnswerCurX[5], 48, 0),
        // The helpers.
        LEFTOVER(gRandomPicks[1], 17, 0),
        LEFTOVER(gLineBuffer[2], "line", ""),
        LEFTOVER(gWindowsVersion, "7", ""),
        // The session.
        LEFTOVER(gProblemType, 21, 0),
        LEFTOVER(gResponse, "B", ""),
        LEFTOVER(gTestMode, -1, 0),
        LEFTOVER(gTestGivenAnswers[3], "C", ""),
        LEFTOVER(gSessionRecords, Strings{"P49901120699040003002001"}, Strings{}),
        LEFTOVER(gRecordMode, 3, 0),
        LEFTOVER(gScrambleAmount, 17, 40),
        LEFTOVER(gStudentName, "Ann", ""),
        // The catalogue.
        LEFTOVER(gTypeNames[4], "Determinants", ""),
        LEFTOVER(gAreaTypes[2][3], 15, 0),
        // The student records.
        LEFTOVER(gRecordLines, Strings({"", "line"}), Strings{}),
        LEFTOVER(gSortField, 3, 1),
        LEFTOVER(gSortDirection, 2, 1),
        LEFTOVER(gProgressRecord, "P4", ""),
        LEFTOVER(gStudentRecord, "Ann", ""),
        LEFTOVER(gStudentList, Strings({"", "Ann"}), Strings{}),
        LEFTOVER(gClassList, Strings({"", "Algebra II"}), Strings{}),
        LEFTOVER(gPassword, "secret", ""),
        LEFTOVER(gPracticeLessonNames[1][2], "lesson", ""),
        LEFTOVER(gCourseLessonNames[1][2][3], "lesson", ""),
        LEFTOVER(records::gLockPatience, std::chrono::milliseconds(5),
                 std::chrono::milliseconds(3000)),
    };
    for (const Leftover& leftover : leftovers) {
        leftover.change();
        ASSERT_FALSE(leftover.atStart()) << leftover.name << ": the change is no change";
    }

    SeamsTest::SetUp(); // what the next test starts with

    for (const Leftover& leftover : leftovers)
        EXPECT_TRUE(leftover.atStart()) << leftover.name << " keeps what a test left in it";
}

// The rule that keeps the test above true for globals added later: a header keeps all its
// globals in one struct whose members carry their start values; the struct's one instance has
// no initializer of its own and is set back by `= {}` in a reset of the header, which
// ResetProgramState calls. A global defined beside the struct would be missed by the reset.
TEST(ProgramStateRule, EveryGlobalIsSetBackByItsHeadersReset)
{
    const fs::path root(CALVERO_SOURCE_DIR);
    std::ifstream seamsFile(root / "tests/support/Seams.cpp");
    ASSERT_TRUE(seamsFile) << "tests/support/Seams.cpp not found";
    const std::string seams{std::istreambuf_iterator<char>(seamsFile), {}};

    // A variable, not a constant, a reference or a function: `inline <type> <name>` followed by
    // an initializer or the end of the definition.
    static const std::regex variable(
        R"(^inline\s+(?!constexpr\b|const\b)([^=;{(&]*?)\b(\w+)\s*(=|\{|;))");
    int globals = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h")
            continue;
        const std::string header = fs::relative(entry.path(), root / "src").generic_string();
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, variable))
                continue;
            ++globals;
            const std::string name = match[2];
            if (match[3] != ";") {
                ADD_FAILURE() << header << ": " << name
                              << " has a start value of its own: it belongs in its header's struct";
                continue;
            }
            const std::regex resetOf("inline void (\\w+)\\(\\)\\s*\\{\\s*" + name +
                                     " = \\{\\};\\s*\\}");
            std::smatch reset;
            if (!std::regex_search(text, reset, resetOf)) {
                ADD_FAILURE() << header << ": " << name << " is set back by no reset of its header";
                continue;
            }
            EXPECT_NE(seams.find(reset[1].str() + "()"), std::string::npos)
                << header << ": ResetProgramState does not call " << reset[1];
        }
    }
    EXPECT_GT(globals, 5) << "the headers' globals were not found";
}

} // namespace
