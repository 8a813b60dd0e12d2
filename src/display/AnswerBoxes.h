#pragma once

// The answer boxes picAnswer 1-5 of the problem window (boxes A to E): their layout over the
// lesson grid, the circled letters, text positions and printers. Positions inside a box are
// pixels from the top-left of its drawing area; every character advances 16 pixels whatever
// the font.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The boxes' own font, bold: what picAnswerSetParameters takes when no font or size is named,
// and what picAnswerSetDefaultFont sets whatever font was named. Its size is also the size a
// box is left at after each raised character of picAnswerisPrintExponentExpression and after
// a degree sign, whatever size the box had before.
inline constexpr const char* kAnswerBoxFontName = "Courier New";
inline constexpr std::int16_t kAnswerBoxFontSize = 20;
// The sentence the template prints in box E ("None of the above" and the like), bold; the
// boxes' own font is set again after it.
inline constexpr const char* kBoxEFontName = "Times New Roman";
inline constexpr std::int16_t kBoxEFontSize = 16;
// The size the answer step raises a choice's exponents in (picAnswerisPrintExponentExpression).
inline constexpr std::int16_t kAnswerBoxRaisedSize = 14;
// The short name by which box settings and picAnswerSetFont name Times New Roman, in any case.
inline constexpr const char* kTimesNewRomanShortName = "TNR";

namespace display {

// Every answer-box global, with its start value; the boxes' routines use them by the names
// below. A new global goes in here, so that ResetAnswerBoxState sets it back with the rest.
struct AnswerBoxState {
    // Settings of picAnswerSetParameters; never reset between problems.
    std::int16_t answerLayout = 0; // 1-4
    double answerRow = 0;          // lesson-grid row of the first row of boxes
    double answerCol1 = 0;
    double answerCol2 = 0;
    double answerCol3 = 0;
    double answerWidth = 0;  // text columns of 16 pixels
    double answerHeight = 0; // pixels
    double answerGap = 0;    // pixels between rows of boxes
    std::string answerFontName;
    double answerFontSize = 0;
    double answerTextYOffset = 0; // pixels added by every picAnswerLocate
    // Text positions (pixels) in boxes 1-5.
    std::array<std::int16_t, 6> answerCurX{};
    std::array<std::int16_t, 6> answerCurY{};
};

inline AnswerBoxState gAnswerBoxState;

// Sets every answer-box global back to its start value, for the tests.
inline void ResetAnswerBoxState() { gAnswerBoxState = {}; }

} // namespace display

// The answer-box globals by their program-wide names.
inline auto& gAnswerLayout = display::gAnswerBoxState.answerLayout;
inline auto& gAnswerRow = display::gAnswerBoxState.answerRow;
inline auto& gAnswerCol1 = display::gAnswerBoxState.answerCol1;
inline auto& gAnswerCol2 = display::gAnswerBoxState.answerCol2;
inline auto& gAnswerCol3 = display::gAnswerBoxState.answerCol3;
inline auto& gAnswerWidth = display::gAnswerBoxState.answerWidth;
inline auto& gAnswerHeight = display::gAnswerBoxState.answerHeight;
inline auto& gAnswerGap = display::gAnswerBoxState.answerGap;
inline auto& gAnswerFontName = display::gAnswerBoxState.answerFontName;
inline auto& gAnswerFontSize = display::gAnswerBoxState.answerFontSize;
inline auto& gAnswerTextYOffset = display::gAnswerBoxState.answerTextYOffset;
inline auto& gAnswerCurX = display::gAnswerBoxState.answerCurX;
inline auto& gAnswerCurY = display::gAnswerBoxState.answerCurY;

// Missing fontName: kAnswerBoxFontName ("TNR" in any case: Times New Roman); missing fontSize:
// kAnswerBoxFontSize; missing textYOffset: 0. The font and size are what picAnswerShowBoxes
// sets in each shown box before anything is printed in it. They do not change the 16-pixel
// step of the text position, the size a raised character leaves the box at, or the font
// picAnswerSetDefaultFont goes back to.
void picAnswerSetParameters(std::int16_t layout, double row, double col1, double col2,
                            double col3, double width, double height, double gap,
                            std::optional<std::string> fontName = std::nullopt,
                            std::optional<double> fontSize = std::nullopt,
                            std::optional<double> textYOffset = std::nullopt);
// Places the five boxes, prepares and shows boxes 1 to gChoiceCount and the prompt.
void picAnswerShowBoxes();
// The window coordinate in twips of lesson-grid row ("R") or column ("C") value.
double RowOrColumnInTwips(const std::string& what, double value);

void picAnswerLocate(std::int16_t index, std::int16_t y, std::int16_t x);
void picAnswerPrint(std::int16_t index, const std::string& text);
void picAnswerPrintNoNewline(std::int16_t index, const std::string& text);
// Stretches between two "^" raised in font size `size`, each character on the 16-pixel pitch.
void picAnswerisPrintExponentExpression(std::int16_t index, const std::string& text,
                                        std::int16_t size);
void picAnswerPrintSmallText(std::int16_t index, const std::string& text, std::int16_t size);

void picAnswerSetFont(std::int16_t index, const std::string& fontName, bool bold,
                      std::int16_t size);
void picAnswerSetDefaultFont(std::int16_t index);
// The size alone, in points; name and weight stay. Reset: back to kAnswerBoxFontSize.
void picAnswerSetFontSize(std::int16_t index, std::int16_t size);
void picAnswerResetFontSize(std::int16_t index);

// Characters and glyph codes at the box's text position, which moves 16 pixels a character;
// characters of a fixed-pitch font are drawn one to each 16-pixel cell.
void picAnswerDrawGlyphRun(std::int16_t index, const std::string& text);

// The first box (1-5) in which what `print` draws with the printers above would put ink at or
// past the box's inner edge; 0 when every text stays inside. Nothing is drawn: each piece is
// judged as the box's own drawing would put it down, and the boxes keep their pictures, fonts
// and text positions.
std::int16_t picAnswerInkPastEdge(const std::function<void()>& print);
