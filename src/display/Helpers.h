#pragma once

#include <array>
#include <cstdint>
#include <string>

class QWidget;

// Small helpers shared by the windows, the display engines, the test driver and the generators.

namespace display {

// Every global of the helpers, with its start value; they are used by the names below. A new
// global goes in here, so that ResetHelperState sets it back with the rest.
struct HelperState {
    // Output of RandRoutine: entries 1 to n hold the picks; entry 0 is never used.
    std::array<std::int16_t, 51> randomPicks{};
    // Output of SplitAtLineBreaks: entries 1 to the count; entry 0 is never used.
    std::array<std::string, 31> lineBuffer{};
    // "XP", "VISTA", "7" or "NOTA", set by GetWindowsVersionName.
    std::string windowsVersion;
};

inline HelperState gHelperState;

// Sets every global of the helpers back to its start value, for the tests.
inline void ResetHelperState() { gHelperState = {}; }

} // namespace display

// The helpers' globals by their program-wide names.
inline auto& gRandomPicks = display::gHelperState.randomPicks;
inline auto& gLineBuffer = display::gHelperState.lineBuffer;
inline auto& gWindowsVersion = display::gHelperState.windowsVersion;

// n distinct whole numbers from 1 to m in random order into gRandomPicks(1 to n); the rest of
// 1 to 50 become 0. Arguments outside 1 <= n <= m <= 50 show the program's consistency message
// and end the program.
void RandRoutine(int n, int m);

// x rounded to 2, 4 or 5 decimals: floor(x / p + 0.5000001) * p.
double Round2(double x);
double Round4(double x);
double Round5(double x);

// Places text in the field between the template's two backslashes (both included): a longer
// text is cut, a shorter one right-aligned; blanks stand for the rest of the template.
std::string FormatStringField(const std::string& templ, const std::string& text);

// Centres a window on the screen, computed in twips as the original did.
void CenterForm(QWidget& window);
// The same rule on bare numbers (twips): the top-left corner for a window of that size.
struct TwipPoint {
    int left;
    int top;
};
TwipPoint CenteredPosition(double windowWidth, double windowHeight, double screenWidth,
                           double screenHeight);

int GetScreenDPI();
void GetWindowsVersionName();

std::string StripChars(const std::string& text, const std::string& chars);
// The text without the blanks at its ends (only blanks: other characters are glyph codes).
std::string Trim(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string TrimRight(std::string text);
int CountChar(const std::string& text, const std::string& ch);
std::string CollapseSpaces(std::string text);
std::string RemoveSpaces(const std::string& text);
std::string SpaceAroundEquals(std::string text);

template <class T>
void SwapValues(T& a, T& b)
{
    T temporary = a;
    a = b;
    b = temporary;
}
inline void SwapStrings(std::string& a, std::string& b) { SwapValues(a, b); }
inline void SwapVariants(double& a, double& b) { SwapValues(a, b); }

// Cuts lines(1 to n) at carriage returns into gLineBuffer and sets count. More than 30 pieces
// show the program's consistency message and end the program.
void SplitAtLineBreaks(const std::string* lines, int& count, int n);

// The network student list's password: blanks trimmed, each code lowered by gScrambleAmount
// (session/SessionState.h).
std::string UnscrambleText(const std::string& text);
