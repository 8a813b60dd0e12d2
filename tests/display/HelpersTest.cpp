/*
 * Checks the helper routines: random draws, rounding, number text, string fields, form centring,
 * version names, blank handling, line splitting and unscrambling. SeamsTest supplies fakes for the
 * random source, the screen and the student's messages. Routines that end the program throw
 * ProgramEnded, after leaving their message in student.messages.
 */
#include "display/Helpers.h"
#include "display/NumberText.h"
#include "session/SessionState.h"
#include "support/Seams.h"

#include <algorithm>
#include <cmath>
#include <set>

using testing_support::ProgramEnded;
using testing_support::SeamsTest;

class HelpersTest : public SeamsTest {};

TEST_F(HelpersTest, RandRoutineDrawsAPermutationAndClearsTheRest)
{
    // Filling with 9 first shows which entries RandRoutine overwrites and which it clears.
    gRandomPicks.fill(9);
    // Asking for 33 picks out of 33 gives every value from 1 to 33 once, in slots 1 to 33, and
    // zeroes slots 34 to 50.
    RandRoutine(33, 33);
    std::set<int> seen(gRandomPicks.begin() + 1, gRandomPicks.begin() + 34);
    EXPECT_EQ(seen.size(), 33u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 33);
    for (int i = 34; i <= 50; ++i)
        EXPECT_EQ(gRandomPicks[i], 0) << i;

    RandRoutine(1, 1);
    EXPECT_EQ(gRandomPicks[1], 1);
    EXPECT_EQ(gRandomPicks[2], 0);
}

TEST_F(HelpersTest, RandRoutineTakesThePositionAmongTheValuesLeft)
{
    // First draw: position int(5 * .5) + 1 = 3 of 1..5 -> 3; then 1,2,4,5: int(4 * 0) + 1 -> 1;
    // then 2,4,5: int(3 * .99) + 1 = 3 -> 5.
    random.values = {0.5f, 0.0f, 0.99f};
    RandRoutine(3, 5);
    EXPECT_EQ(gRandomPicks[1], 3);
    EXPECT_EQ(gRandomPicks[2], 1);
    EXPECT_EQ(gRandomPicks[3], 5);
    // One random draw is used for each pick.
    EXPECT_EQ(random.draws, 3);
}

TEST_F(HelpersTest, RandRoutineRefusesBadArguments)
{
    struct Case {
        int n, m;
    };
    // The refused cases are more picks than values, zero or negative picks, 51 of 51, and 60
    // values. Each gives exactly one message, with an empty title.
    for (Case c : {Case{5, 3}, Case{0, 5}, Case{-1, 5}, Case{51, 51}, Case{3, 60}}) {
        student.messages.clear();
        EXPECT_THROW(RandRoutine(c.n, c.m), ProgramEnded) << c.n << "," << c.m;
        ASSERT_EQ(student.messages.size(), 1u);
        EXPECT_EQ(student.messages[0].text, "A call to SUB RandRoutine has invalid parameters");
        EXPECT_TRUE(student.messages[0].title.isEmpty()); // the program's title
    }
}

TEST(Rounding, FollowsTheFloorRuleWithItsBias)
{
    struct Case {
        double (*round)(double);
        double x;
        double expected;
    };
    // Halves go up, toward positive values: 2.345 gives 2.35, but -2.345 gives -2.34. Values a
    // hair below a half still round up, as 0.0049999995 does, while 0.004999 rounds down. 1.005
    // rounds to 1.01 even though its binary value is slightly below it.
    const Case cases[] = {
        {Round2, 2.345, 2.35},          {Round2, -2.345, -2.34},   {Round2, 1.005, 1.01},
        {Round2, 0.0049999995, 0.01},   {Round2, 0.004999, 0.0},   {Round2, -2.5, -2.5},
        {Round5, 1.0 / 3.0, 0.33333},   {Round4, 2.00005, 2.0001}, {Round4, -0.00005, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.round(c.x), c.expected, 1e-12) << c.x;
}

TEST(NumberText, PrintsNumbersAsTheOriginalDid)
{
    struct Case {
        double value;
        const char* numToStr;
        const char* signSlot;
        const char* plain;
    };
    // NumToStr drops the leading zero, SignSlotText puts a blank where a minus sign would go, and
    // PlainText keeps the zero. Digits stop at fifteen significant places, 0.00001 and 1e15 switch
    // to exponent form while 123456789012345 does not, and -0 prints as 0.
    const Case cases[] = {
        {0, "0", " 0", "0"},
        {5, "5", " 5", "5"},
        {-12, "-12", "-12", "-12"},
        {-3, "-3", "-3", "-3"},
        {0.125, ".125", " .125", "0.125"},
        {-0.5, "-.5", "-.5", "-0.5"},
        {47.775, "47.775", " 47.775", "47.775"},
        {0.1 + 0.2, ".3", " .3", "0.3"},
        {1.0 / 3.0, ".333333333333333", " .333333333333333", "0.333333333333333"},
        {7.0 / 3.0, "2.33333333333333", " 2.33333333333333", "2.33333333333333"},
        {0.0001, ".0001", " .0001", "0.0001"},
        {0.000152415790275873, ".000152415790275873", " .000152415790275873",
         "0.000152415790275873"},
        {0.00001, "1E-05", " 1E-05", "1E-05"},
        {1e15, "1E+15", " 1E+15", "1E+15"},
        {123456789012345, "123456789012345", " 123456789012345", "123456789012345"},
        {-0.0, "0", " 0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumToStr(c.value), c.numToStr) << c.value;
        EXPECT_EQ(SignSlotText(c.value), c.signSlot) << c.value;
        EXPECT_EQ(PlainText(c.value), c.plain) << c.value;
    }
}

TEST(FormatStringField, PlacesTheTextInTheField)
{
    struct Case {
        const char* templ;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"\\ \\", "7", "  7"},
        {"\\ \\", "1234", "123"},
        {"  \\\\", "5", "   5"},
        {"    \\\\    ", "12", "    12    "},
        {"    \\\\ ", "3", "     3 "},
        {"\\ \\", "", "   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatStringField(c.templ, c.text), c.expected) << c.templ << "|" << c.text;
}

TEST(CenterForm, ComputesInTwips)
{
    // Left is (15360 - 13380) / 2 = 990 and top is (11520 - 10635) / 2 = 442.5, given as 443. The
    // second call's 1177.5 is given as 1178. A form larger than the screen gets a negative left.
    TwipPoint at = CenteredPosition(13380, 10635, 15360, 11520);
    EXPECT_EQ(at.left, 990);
    EXPECT_EQ(at.top, 443);
    EXPECT_EQ(CenteredPosition(13005, 10635, 15360, 11520).left, 1178);
    EXPECT_LT(CenteredPosition(20000, 20000, 15360, 11520).left, 0);
}

TEST_F(HelpersTest, WindowsVersionNames)
{
    struct Case {
        int major, minor;
        const char* name;
    };
    // Only 5.1, 6.0 and 6.1 have names; every other major.minor pair gives "NOTA".
    for (Case c : {Case{5, 1, "XP"}, Case{6, 0, "VISTA"}, Case{6, 1, "7"}, Case{6, 2, "NOTA"},
                   Case{10, 0, "NOTA"}, Case{0, 0, "NOTA"}}) {
        screen.version = {c.major, c.minor};
        GetWindowsVersionName();
        EXPECT_EQ(gWindowsVersion, c.name) << c.major << "." << c.minor;
    }
    screen.dpi = -1;
    // The DPI comes straight from the screen, even when it is negative.
    EXPECT_EQ(GetScreenDPI(), -1);
}

TEST(StringHelpers, BlankAndMarkerHandling)
{
    // Byte 0xFF counts as a hard blank. CollapseSpaces and RemoveSpaces affect only ordinary
    // blanks and keep the hard ones.
    const std::string hard(1, '\xFF');
    EXPECT_EQ(CollapseSpaces("a    b"), "a b");
    EXPECT_EQ(CollapseSpaces("a" + hard + hard + "b"), "a" + hard + hard + "b");
    EXPECT_EQ(RemoveSpaces(" a b" + hard + " "), "ab" + hard);
    EXPECT_EQ(SpaceAroundEquals("x=2"), "x = 2");
    EXPECT_EQ(SpaceAroundEquals("x  =   2"), "x = 2");
    // A text with two equals signs, or with none, is returned unchanged.
    EXPECT_EQ(SpaceAroundEquals("x=y=2"), "x=y=2");
    EXPECT_EQ(SpaceAroundEquals("x+2"), "x+2");
    EXPECT_EQ(StripChars("x^2^+1", "^"), "x2+1");
    EXPECT_EQ(CountChar("^2^", "^"), 2);
    // A pattern of more than one character counts nothing, and matching is case-sensitive.
    EXPECT_EQ(CountChar("^2^", "^^"), 0);
    EXPECT_EQ(CountChar("aA", "a"), 1);

    std::string a = "one", b = "two";
    SwapStrings(a, b);
    EXPECT_EQ(a, "two");
    EXPECT_EQ(b, "one");
}

TEST_F(HelpersTest, SplitAtLineBreaks)
{
    std::string lines[3] = {"", "ab\rcd\r", ""};
    int count = -1;
    // Pieces are stored in gLineBuffer from index 1. A trailing break still adds a last piece,
    // here a single blank.
    SplitAtLineBreaks(lines, count, 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(gLineBuffer[1], "ab");
    EXPECT_EQ(gLineBuffer[2], "cd");
    EXPECT_EQ(gLineBuffer[3], " ");

    std::string two[3] = {"", "x\r\ny", ""};
    SplitAtLineBreaks(two, count, 2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(gLineBuffer[1], "x");
    EXPECT_EQ(gLineBuffer[2], "\ny"); // a line feed stays with the next piece
    EXPECT_EQ(gLineBuffer[3], "");
    EXPECT_EQ(gLineBuffer[4], "");

    std::string none[2] = {"", ""};
    // Text without breaks gives a count of 1 and one empty piece.
    SplitAtLineBreaks(none, count, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(gLineBuffer[1], "");
}

TEST_F(HelpersTest, SplitAtLineBreaksStopsPastThirtyPieces)
{
    // 31 breaks would make 32 pieces; the split ends the program with one message and stops
    // counting at 30.
    std::string many[2] = {"", std::string(31, '\r') + "x"};
    int count = 0;
    EXPECT_THROW(SplitAtLineBreaks(many, count, 1), ProgramEnded);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(count, 30);
}

TEST_F(HelpersTest, UnscrambleTextUsesTheInstalledAmount)
{
    gScrambleAmount = 40;
    std::string scrambled;
    for (char c : std::string("pass1"))
        scrambled.push_back(static_cast<char>(c + 40));
    // Surrounding blanks are trimmed and the amount is subtracted from each code. A string of only
    // blanks gives an empty result.
    EXPECT_EQ(UnscrambleText("  " + scrambled + "   "), "pass1");
    EXPECT_EQ(UnscrambleText("      "), "");
    gScrambleAmount = 3;
    EXPECT_EQ(UnscrambleText("dEf"), "aBc");
    // A damaged list (a code below the amount) does not stop the program.
    EXPECT_EQ(UnscrambleText("\x01").size(), 1u);
}
