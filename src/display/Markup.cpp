/*
 * Turns the in-band markup of problem text into what the printers need: colour letters become
 * 0xBBGGRR colours, single-byte superscript codes become caret markup, the quote marker becomes a
 * double quote, and carets are either left out of a length or used to switch an exponent
 * expression between level and raised printing. SuperscriptCodesToMarkup relies on the local
 * ReplaceAll, which scans left to right over a by-value copy and returns the edited text.
 */
#include "display/Markup.h"

#include "display/Helpers.h"
#include "platform/ProgramExit.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct ColorLetter {
    char letter;
    std::uint32_t color;
};

constexpr std::array<ColorLetter, 8> kColorLetters = {{
    {'b', 0xFF0000}, // blue
    {'c', 0xFFFF00}, // cyan
    {'g', 0x00FF00}, // green
    {'k', 0x000000}, // black
    {'m', 0xFF00FF}, // magenta
    {'r', 0x0000FF}, // red
    {'w', 0xFFFFFF}, // white
    {'y', 0x00FFFF}, // yellow
}};

// In the order in which they are replaced.
constexpr std::array<std::pair<unsigned char, const char*>, 18> kSuperscripts = {{
    {GlyphSup0, "^0^"},         {GlyphSup1, "^1^"},          {GlyphSup2, "^2^"},
    {GlyphSup3, "^3^"},         {GlyphSup4, "^4^"},          {GlyphSup5, "^5^"},
    {GlyphSup6, "^6^"},         {GlyphSup7, "^7^"},          {GlyphSup8, "^8^"},
    {GlyphSup9, "^9^"},         {GlyphSupM, "^m^"},          {GlyphSupN, "^n^"},
    {GlyphSupP, "^p^"},         {GlyphSupDot, "^.^"},        {GlyphSupPlus, "^+^"},
    {GlyphSupMinus, "^-^"},     {GlyphSupOpenParen, "^(^"},  {GlyphSupCloseParen, "^)^"},
}};

// The search resumes just past the inserted text, so a replacement that contains `what` is not
// matched again. With an empty replacement it resumes at the same spot, so ReplaceAll("a^^^^b",
// "^^", "") removes both pairs and gives "ab".
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
    return text;
}

} // namespace

std::optional<std::uint32_t> ColorOfLetter(char letter, std::uint32_t defaultColor)
{
    // Only ASCII capitals are folded, by arithmetic and without a locale, so 'R' and 'r' give the
    // same colour.
    const char lower = (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a')
                                                        : letter;
    // 'z' is not in the table and is checked first, so it yields whatever default the caller
    // passes.
    if (lower == 'z')
        return defaultColor;
    for (const ColorLetter& entry : kColorLetters)
        if (entry.letter == lower)
            return entry.color;
    return std::nullopt;
}

std::string SuperscriptCodesToMarkup(const std::string& text)
{
    std::string result = text;
    // Each code is one byte and its markup is plain ASCII, so a replacement never creates another
    // code for a later pass to find.
    for (const auto& [code, markup] : kSuperscripts)
        result = ReplaceAll(result, std::string(1, static_cast<char>(code)), markup);
    // Merges neighbouring raised characters: GlyphSup2 followed by GlyphSup3 gives "^2^^3^" and
    // then "^23^", one raised stretch.
    return ReplaceAll(result, "^^", "");
}

std::string ReplaceMarkupQuotes(std::string text)
{
    for (char& c : text)
        if (c == MarkupQuote)
            c = '"';
    return text;
}

int LengthWithoutCarets(const std::string& text)
{
    // Counts bytes, so every glyph or superscript code counts as one printed character.
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char c) { return c != MarkupSuperscript; }));
}

void PrintExponentChars(const std::string& text, const char* procedure,
                        const std::function<void(const std::string&)>& printLevel,
                        const std::function<void(const std::string&)>& printRaised)
{
    // The parity check runs before the loop, so unbalanced carets stop the call before either
    // printer sees a character.
    if (CountChar(text, "^") % 2 != 0) {
        const std::string message =
            std::string("An incorrect number of ^ characters appears in the string \n"
                        "supplied to SUB ") +
            procedure;
        platform::failConsistency(message.c_str());
    }
    bool raised = false;
    for (char c : text) {
        if (c == '^') {
            // For "x^2^y", x goes to printLevel, 2 to printRaised and y to printLevel; the carets
            // themselves are never printed.
            raised = !raised;
            continue;
        }
        (raised ? printRaised : printLevel)(std::string(1, c));
    }
}
