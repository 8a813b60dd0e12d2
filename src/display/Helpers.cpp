/*
 * Small shared helpers: picking distinct random values, rounding, fixed-width fields, centring a
 * window, naming the OS version, and tidying strings. Several results go to globals instead of
 * return values: gRandomPicks, gWindowsVersion and gLineBuffer, each filled from index 1. Bad
 * arguments to RandRoutine and more than 30 lines in SplitAtLineBreaks end the program through
 * failConsistency.
 */
#include "display/Helpers.h"

#include "platform/Geometry.h"
#include "platform/ProgramExit.h"
#include "platform/RandomSource.h"
#include "platform/ScreenInfo.h"
#include "session/SessionState.h"

#include <QWidget>
#include <cmath>
#include <string_view>

// Puts n distinct values from 1 to m in gRandomPicks[1..n]. With m = 5 and a draw of 0.5, r =
// floor(2.5) + 1 = 3, so 3 is taken; compaction then leaves 1, 2, 4, 5 and size 4.
void RandRoutine(int n, int m)
{
    if (n < 1 || n > m || m > 50)
        platform::failConsistency("A call to SUB RandRoutine has invalid parameters");

    // The pool holds the values not yet drawn, in ascending order; each draw takes the value at
    // a uniformly random position among them.
    std::array<std::int16_t, 51> pool{};
    int size = m;
    for (int i = 1; i <= size; ++i)
        pool[static_cast<size_t>(i)] = static_cast<std::int16_t>(i);
    gRandomPicks.fill(0);
    int picked = 0;
    for (;;) {
        double u = platform::nextRandom();
        int r = static_cast<int>(std::floor(size * u)) + 1;
        ++picked;
        gRandomPicks[static_cast<size_t>(picked)] = pool[static_cast<size_t>(r)];
        // Zero marks the taken slot; compaction can rely on it because pool values start at 1.
        pool[static_cast<size_t>(r)] = 0;
        if (picked == n)
            return;
        int kept = 0;
        for (int i = 1; i <= size; ++i)
            if (pool[static_cast<size_t>(i)] != 0)
                pool[static_cast<size_t>(++kept)] = pool[static_cast<size_t>(i)];
        --size;
        for (int i = size + 1; i <= 50; ++i)
            pool[static_cast<size_t>(i)] = 0;
    }
}

namespace {
// Halves round up, and the bias above 0.5 also rounds up quotients a hair below a half: 2.675 /
// 0.01 comes out just under 267.5, yet Round2 gives 2.68.
double RoundTo(double x, double p) { return std::floor(x / p + 0.5000001) * p; }
} // namespace

double Round2(double x) { return RoundTo(x, 0.01); }
double Round4(double x) { return RoundTo(x, 0.0001); }
double Round5(double x) { return RoundTo(x, 0.00001); }

std::string FormatStringField(const std::string& templ, const std::string& text)
{
    size_t a = templ.find('\\');
    size_t b = a == std::string::npos ? std::string::npos : templ.find('\\', a + 1);
    if (b == std::string::npos)
        return std::string(templ.size(), ' ');
    size_t width = b - a + 1;
    std::string field = text.size() > width ? text.substr(0, width)
                                            : std::string(width - text.size(), ' ') + text;
    return std::string(a, ' ') + field + std::string(templ.size() - 1 - b, ' ');
}

TwipPoint CenteredPosition(double windowWidth, double windowHeight, double screenWidth,
                           double screenHeight)
{
    // Each size is rounded to whole twips and halved with integer division: a screen of 1920 and a
    // window of 801 give 960 - 400 = 560.
    auto half = [](double twips) { return static_cast<int>(std::lround(twips)) / 2; };
    return {half(screenWidth) - half(windowWidth), half(screenHeight) - half(windowHeight)};
}

void CenterForm(QWidget& window)
{
    // Pixel sizes go to twips for CenteredPosition and back; the frame geometry includes the
    // window's border.
    const int t = platform::kTwipsPerPixel;
    QSize screen = platform::screenInfo().screenSize();
    QRect frame = window.frameGeometry();
    TwipPoint at = CenteredPosition(frame.width() * t, frame.height() * t, screen.width() * t,
                                    screen.height() * t);
    window.move(platform::twipsToPixels(at.left), platform::twipsToPixels(at.top));
}

int GetScreenDPI() { return platform::screenInfo().logicalDpiX(); }

void GetWindowsVersionName()
{
    struct Known {
        int major, minor;
        std::string_view name;
    };
    static constexpr Known kKnown[] = {{5, 1, "XP"}, {6, 0, "VISTA"}, {6, 1, "7"}};
    platform::OsVersion v = platform::screenInfo().osVersion();
    // Any version not listed is named NOTA.
    std::string_view name = "NOTA";
    for (const Known& known : kKnown)
        if (known.major == v.major && known.minor == v.minor)
            name = known.name;
    gWindowsVersion.assign(name.begin(), name.end());
}

std::string StripChars(const std::string& text, const std::string& chars)
{
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (chars.find(c) == std::string::npos)
            kept.push_back(c);
    return kept;
}

int CountChar(const std::string& text, const std::string& ch)
{
    // Only a one-character ch is counted; anything else gives 0.
    if (ch.size() != 1)
        return 0;
    int count = 0;
    for (char c : text)
        if (c == ch[0])
            ++count;
    return count;
}

namespace {
// Replaces every occurrence of `from` (left to right) while the text still holds one.
void ReplaceWhilePresent(std::string& text, const std::string& from, const std::string& to)
{
    // A single pass can leave new matches, since three spaces become two, so the pass repeats
    // until none remain.
    while (text.find(from) != std::string::npos) {
        std::string result;
        size_t pos = 0;
        for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size())
            result.append(text, pos, hit - pos).append(to);
        result.append(text, pos, std::string::npos);
        text = std::move(result);
    }
}
} // namespace

std::string CollapseSpaces(std::string text)
{
    ReplaceWhilePresent(text, "  ", " ");
    return text;
}

std::string RemoveSpaces(const std::string& text) { return StripChars(text, " "); }

std::string Trim(const std::string& text) { return TrimLeft(TrimRight(text)); }

std::string TrimLeft(const std::string& text)
{
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string TrimRight(std::string text)
{
    // Only spaces are trimmed; an all-space text becomes empty.
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string SpaceAroundEquals(std::string text)
{
    // Only a text with exactly one equals sign is changed. "x=  3" becomes "x =   3" after the
    // replace and then "x = 3" once the extra spaces are squeezed out.
    if (CountChar(text, "=") != 1)
        return text;
    size_t at = text.find('=');
    text.replace(at, 1, " = ");
    ReplaceWhilePresent(text, "  =", " =");
    ReplaceWhilePresent(text, "=  ", "= ");
    return text;
}

// Reads lines[1..n]. Each carriage return starts a new entry and a trailing one adds an entry of
// one space, so "ab\rcd\r" gives "ab", "cd" and " ". Entry 0 of gLineBuffer is left as it was.
void SplitAtLineBreaks(const std::string* lines, int& count, int n)
{
    for (size_t i = 1; i < gLineBuffer.size(); ++i)
        gLineBuffer[i].clear();
    count = 0;
    auto add = [&count](std::string piece) {
        if (count >= 30)
            platform::failConsistency("A call to SUB SplitAtLineBreaks has too many lines");
        gLineBuffer[static_cast<size_t>(++count)] = std::move(piece);
    };
    for (int i = 1; i <= n; ++i) {
        std::string s = lines[i];
        for (;;) {
            size_t p = s.find('\r');
            if (p == std::string::npos) {
                add(s);
                break;
            }
            add(s.substr(0, p));
            if (p + 1 == s.size()) {
                add(" ");
                break;
            }
            s.erase(0, p + 1);
        }
    }
}

std::string UnscrambleText(const std::string& text)
{
    // Leading and trailing spaces are dropped before the shift, and an all-space text gives an
    // empty result; inner spaces are shifted like any other byte.
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(' ');
    std::string result;
    for (size_t i = first; i <= last; ++i) {
        int code = static_cast<unsigned char>(text[i]) - gScrambleAmount;
        // A code below the amount never occurs in a well-formed list; a damaged one wraps
        // within the byte instead of stopping the program.
        result.push_back(static_cast<char>((code + 256) % 256));
    }
    return result;
}
