/*
 * Prints markup through a MarkupEngine, whose references and function pointers tie the code to one
 * engine's print head, settings and routines. An outer call (colorPass 0) cuts the text into
 * colour runs, sets colorPass to 1 and hands each run to the engine's printNested. It resets
 * colorPass, glued and the foreground afterwards. A nested call handles line breaks first, then
 * splits caret markup into level and raised segments passed on again through printNested, and lays
 * plain text out with word wrap at blanks. glued, runGlued and raised carry a piece's neighbours
 * and mode from one nested call into the next.
 */
#include "display/MarkupPrinter.h"

#include "display/Markup.h"
#include "platform/Geometry.h"
#include "platform/ProgramExit.h"

#include <cmath>
#include <vector>

namespace display {
namespace {

// Colour runs use color and segments use raised; the other field stays at its default.
struct Piece {
    std::string text;
    std::uint32_t color = 0; // colour runs
    bool raised = false;     // caret segments
};

// With hangingIndentOn at 1, a line starts (hangingIndentCol − 1) cells right of the margin:
// margin 10, column 5 and cell width 8 give 42. At 0 it starts at the margin.
int LineStartX(const MarkupEngine& e)
{
    return platform::roundPixel(e.leftMargin + e.hangingIndentOn * (e.hangingIndentCol - 1.0) *
                                                   e.charWidth);
}

// Both head coordinates are narrowed back to int16 after the arithmetic.
void NewLine(const MarkupEngine& e)
{
    e.curX = static_cast<std::int16_t>(LineStartX(e));
    e.curY = static_cast<std::int16_t>(e.curY + e.lineHeight);
}

// Called only with the character that follows a colour escape, so an unknown letter there ends the
// print with the consistency message.
std::uint32_t LetterColor(const MarkupEngine& e, char letter)
{
    const auto color = ColorOfLetter(letter, e.textColor);
    if (!color)
        platform::failConsistency("Internal error: unknown colour letter.");
    return *color;
}

// "\rAB\gC" gives two runs, "AB" in the colour of r and "C" in the colour of g. A leading escape
// recolours the first run instead of pushing an empty one, and a text without any escape is one
// run in the default colour.
std::vector<Piece> CutIntoColorRuns(const MarkupEngine& e, const std::string& text)
{
    if (text.find(MarkupColorEscape) == std::string::npos)
        return {Piece{text, e.textColor}};
    std::vector<Piece> runs;
    Piece current{"", e.textColor};
    size_t i = 0;
    if (text[0] == MarkupColorEscape) {
        if (text.size() > 1)
            current.color = LetterColor(e, text[1]);
        i = 2;
    }
    for (; i < text.size(); ++i) {
        if (text[i] != MarkupColorEscape) {
            current.text.push_back(text[i]);
            continue;
        }
        if (i + 1 >= text.size())
            break; // a lone "\" at the very end changes nothing
        const std::uint32_t color = LetterColor(e, text[i + 1]);
        ++i;
        if (i + 1 >= text.size())
            break; // the letter ends the text: no run follows
        runs.push_back(current);
        current = Piece{"", color};
    }
    runs.push_back(current);
    return runs;
}

void PrintColorRuns(const MarkupEngine& e, const std::string& text)
{
    const std::vector<Piece> runs = CutIntoColorRuns(e, text);
    // Set before the runs are handed on, so each nested call skips colour cutting and goes on to
    // line breaks, carets and layout.
    e.colorPass = 1;
    // Read once before the runs are printed, so the closing line break follows the setting as it
    // was on entry.
    const std::int16_t noNewline = e.noNewline;
    for (size_t k = 0; k < runs.size(); ++k) {
        e.setForeground(runs[k].color);
        // A run is glued (−1) to the next one when that run exists and does not start with a
        // blank. LayOut uses this to keep the two pieces on one line.
        const bool followedByText =
            k + 1 < runs.size() && (runs[k + 1].text.empty() || runs[k + 1].text[0] != ' ');
        e.glued = followedByText ? -1 : 0;
        // Kept so that PrintSegments can give the last segment of this run the run's own glued
        // value.
        e.runGlued = e.glued;
        e.printNested(runs[k].text);
    }
    if (noNewline == 0)
        NewLine(e);
    e.colorPass = 0;
    e.glued = 0;
    e.setForeground(e.textColor);
}

// Each raised character is a segment of its own, while consecutive level characters share one. So
// "x^2^ y" gives "x" (glued), "2" raised (not glued, since " y" starts with a blank) and " y".
// Segments are never empty, so text[0] of the next one is always there.
void PrintSegments(const MarkupEngine& e, const std::string& text)
{
    std::vector<Piece> segments;
    bool raised = false;
    for (char c : text) {
        if (c == MarkupSuperscript) {
            raised = !raised;
        } else if (raised) {
            segments.push_back(Piece{std::string(1, c), 0, true});
        } else if (!segments.empty() && !segments.back().raised) {
            segments.back().text.push_back(c);
        } else {
            segments.push_back(Piece{std::string(1, c), 0, false});
        }
    }
    for (size_t k = 0; k < segments.size(); ++k) {
        // Exposes the segment being printed to the engine's routines during the nested call.
        e.segment = segments[k].text;
        e.raised = segments[k].raised ? 1 : 0;
        if (k + 1 < segments.size())
            e.glued = segments[k + 1].text[0] == ' ' ? 0 : -1;
        else
            e.glued = e.runGlued;
        e.printNested(segments[k].text);
    }
    // Reset so that later prints start level.
    e.raised = 0;
}

// Lays a text without line breaks and carets out on the grid, breaking only at blanks.
void LayOut(const MarkupEngine& e, std::string text)
{
    // Columns are 1-based. end is the column of the piece's last character, and the piece fits
    // whole when end is at most width.
    const double width = e.wrapWidth();
    for (;;) {
        const double col = e.cursorColumn();
        const double length = static_cast<double>(text.size());
        const double end = col + length - 1;
        std::string part;
        std::string rest;
        bool cutAtBlank = false;
        double limit = width;
        bool search = true;
        // Pulling the limit in one column keeps the glued follower from starting beyond the wrap
        // column.
        if (e.glued == -1 && end == width) {
            // The piece would end on the last column with the next piece glued to it.
            limit = width - 1;
        } else if (end <= width) {
            part = text;
            search = false;
        }
        if (search) {
            // A blank at 1-based position i leaves i − 1 characters before it, ending at column
            // col + i − 2. The search therefore starts at limit − col + 2. With col 1, width 10
            // and "hello world foo", it starts at 11 and finds the blank at 6, giving "hello" and
            // rest "world foo".
            long from = platform::roundPixel(limit - col + 2);
            if (from > static_cast<long>(text.size()))
                from = static_cast<long>(text.size());
            bool found = false;
            for (long i = from; i >= 1; --i) {
                if (text[static_cast<size_t>(i - 1)] == ' ') {
                    part = text.substr(0, static_cast<size_t>(i - 1));
                    const size_t next = text.find_first_not_of(' ', static_cast<size_t>(i));
                    rest = next == std::string::npos ? std::string() : text.substr(next);
                    cutAtBlank = true;
                    found = true;
                    break;
                }
            }
            // Continuing the trace, "world foo" at column 7 has no blank within reach, so the head
            // moves to a new line and the whole text is tried again, where it fits.
            if (!found) {
                if (e.curX > LineStartX(e)) {
                    NewLine(e);
                    continue;
                }
                // At the start of a line a new line would not help (the text would be tried
                // again without end): a word longer than the line is broken at the wrap
                // width, and a glued piece that fills the line exactly stays whole.
                long fits = static_cast<long>(std::floor(width - col + 1 + 1e-6));
                if (fits < 1)
                    fits = 1;
                if (fits >= static_cast<long>(text.size())) {
                    part = text;
                } else {
                    part = text.substr(0, static_cast<size_t>(fits));
                    rest = text.substr(static_cast<size_t>(fits));
                }
            }
        }
        // The blank at which the text was cut is not drawn but still takes a cell, and the blanks
        // that follow it are dropped from rest.
        const int advance = static_cast<int>(part.size()) + (cutAtBlank ? 1 : 0);
        if (e.raised == 1) {
            e.printRaised(part);
            // Only the dropped blank is added here; how far the raised characters move the head is
            // left to printRaised.
            if (cutAtBlank)
                e.curX = static_cast<std::int16_t>(e.curX + e.charWidth);
        } else {
            e.drawGlyphRun(part);
            e.curX = static_cast<std::int16_t>(e.curX + advance * e.charWidth);
        }
        if (rest.empty())
            return;
        text = rest;
    }
}

} // namespace

void RunMarkupPrinter(const MarkupEngine& e, std::string text)
{
    // Runs on every call, outer and nested, so the quote marker never reaches the colour, caret or
    // layout stages.
    text = ReplaceMarkupQuotes(std::move(text));
    if (e.colorPass == 0) {
        PrintColorRuns(e, text);
        return;
    }
    size_t lineBreak;
    // The text before each break is printed nested and the head then moves to a new line. A break
    // at the very end ends the call after that line break.
    while ((lineBreak = text.find(MarkupLineBreak)) != std::string::npos) {
        const std::string before = text.substr(0, lineBreak);
        if (!before.empty())
            e.printNested(before);
        NewLine(e);
        text = text.substr(lineBreak + 1);
        if (text.empty())
            return;
    }
    // Segments go back through printNested one by one, so LayOut only ever receives text without
    // carets.
    if (text.find(MarkupSuperscript) != std::string::npos) {
        PrintSegments(e, text);
        return;
    }
    LayOut(e, text);
}

} // namespace display
