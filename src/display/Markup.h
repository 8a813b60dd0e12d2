#pragma once

// The in-band markup of problem text and its single-byte glyph codes. Problem text is bytes:
// codes 127-255 are glyph or superscript codes here, never UTF-8.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Markup characters.
inline constexpr char MarkupQuote = '~';       // prints as a double quote
inline constexpr char MarkupLineBreak = '\r';  // character 13 alone ends the line
inline constexpr char MarkupSuperscript = '^'; // each one switches raised mode
inline constexpr char MarkupColorEscape = '\\'; // followed by one colour letter

// Codes that a printer draws itself in one 16 x 25 cell (which printer draws which is in the
// glyph tables); any other code is the font's character.
enum GlyphCode : unsigned char {
    GlyphTriangle = 127,
    GlyphTheta = 129,
    GlyphSupMinus = 130,
    GlyphGreaterEqual = 131,
    GlyphLessEqual = 132,
    GlyphRadical = 133,
    GlyphDivide = 134,
    GlyphArrowLeft = 135,
    GlyphArrowRight = 136,
    GlyphTimesCross = 141,
    GlyphSupPlus = 157,
    GlyphSmallCircle = 161,
    GlyphOverbarA = 162,
    GlyphOverbarB = 163,
    GlyphOverbarC = 164,
    GlyphOverbarD = 165,
    GlyphOverbarE = 166,
    GlyphOverbarO = 167,
    GlyphCongruent = 168,
    GlyphParallel = 169,
    GlyphPerpendicular = 170,
    GlyphParallelogram = 171,
    GlyphRectangle = 173,
    GlyphTrapezoid = 174,
    GlyphOverbarP = 176,
    GlyphTilde = 177,
    GlyphPlusMinus = 191,
    GlyphDegree = 216,
    GlyphAngle = 217,
    GlyphInfinity = 218,
    GlyphVerticalBar = 219,
    GlyphNotEqual = 221,
    GlyphApprox = 226,
    GlyphAlpha = 230,
    GlyphBeta = 231,
    GlyphTimesDot = 248,
    GlyphPi = 249,
    GlyphBullet = 253,
    GlyphHardSpace = 255,
};

// Codes that stand for one raised character; SuperscriptCodesToMarkup turns them into caret
// markup before printing. 130 and 157 are glyph codes as well (GlyphSupMinus, GlyphSupPlus).
enum SuperscriptCode : unsigned char {
    GlyphSup0 = 143,
    GlyphSup1 = 144,
    GlyphSup2 = 145,
    GlyphSup3 = 146,
    GlyphSup4 = 147,
    GlyphSup5 = 148,
    GlyphSup6 = 149,
    GlyphSup7 = 150,
    GlyphSup8 = 151,
    GlyphSup9 = 152,
    GlyphSupM = 153,
    GlyphSupN = 154,
    GlyphSupP = 155,
    GlyphSupDot = 156,
    GlyphSupOpenParen = 179,
    GlyphSupCloseParen = 180,
};

// A one-character text of a code, for building problem text.
inline std::string GlyphText(unsigned char code) { return std::string(1, static_cast<char>(code)); }

// The colour (0xBBGGRR) of a colour letter in either case; z is the printer's default colour.
// nullopt for any other character.
std::optional<std::uint32_t> ColorOfLetter(char letter, std::uint32_t defaultColor);

// Every superscript code replaced by its caret markup, then neighbouring raised stretches
// merged (every "^^" removed once over the whole text).
std::string SuperscriptCodesToMarkup(const std::string& text);

// Every "~" replaced by a double quote.
std::string ReplaceMarkupQuotes(std::string text);

// The number of characters a text prints: every caret left out.
int LengthWithoutCarets(const std::string& text);

// Prints an exponent expression one character at a time: each caret switches raised mode, the
// other characters go to printLevel or printRaised. An odd number of carets shows the program's
// consistency message naming `procedure` and ends the program, before anything is printed.
void PrintExponentChars(const std::string& text, const char* procedure,
                        const std::function<void(const std::string&)>& printLevel,
                        const std::function<void(const std::string&)>& printRaised);
