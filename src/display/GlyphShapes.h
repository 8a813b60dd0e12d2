#pragma once

// The shapes of the glyph codes, as tables of drawing steps relative to the top-left corner of
// the glyph's 16 x 25 cell, and the code that draws them on any surface. The lesson panel has
// its table; the explanation window and the answer boxes share a smaller one.

#include "display/Surface.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace display {

struct GlyphStep {
    enum class Op : std::uint8_t {
        Pen,       // a: pen width for the lines that follow (back to 1 after the glyph)
        Line,      // (a, b) to (c, d), both ends drawn
        Box,       // outline between the corners (a, b) and (c, d)
        FilledBox, // filled, corners included
        Text,      // the font's character ch with its top-left at (a, b)
        FontSize,  // a: the surface's font size in points
        Point,     // a point at (a, b) in the pen width
        Circle,    // centre (a, b), radius c
        Atlas,     // the glyph atlas's cell of the code
    };
    Op op;
    std::int8_t a = 0;
    std::int8_t b = 0;
    std::int8_t c = 0;
    std::int8_t d = 0;
    char ch = 0;
};

namespace glyph_steps {
constexpr GlyphStep pen(int width) { return {GlyphStep::Op::Pen, static_cast<std::int8_t>(width)}; }
constexpr GlyphStep line(int x1, int y1, int x2, int y2)
{
    return {GlyphStep::Op::Line, static_cast<std::int8_t>(x1), static_cast<std::int8_t>(y1),
            static_cast<std::int8_t>(x2), static_cast<std::int8_t>(y2)};
}
constexpr GlyphStep box(int x1, int y1, int x2, int y2)
{
    return {GlyphStep::Op::Box, static_cast<std::int8_t>(x1), static_cast<std::int8_t>(y1),
            static_cast<std::int8_t>(x2), static_cast<std::int8_t>(y2)};
}
constexpr GlyphStep filledBox(int x1, int y1, int x2, int y2)
{
    return {GlyphStep::Op::FilledBox, static_cast<std::int8_t>(x1), static_cast<std::int8_t>(y1),
            static_cast<std::int8_t>(x2), static_cast<std::int8_t>(y2)};
}
constexpr GlyphStep text(char ch, int x, int y)
{
    return {GlyphStep::Op::Text, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0, 0, ch};
}
constexpr GlyphStep fontSize(int points)
{
    return {GlyphStep::Op::FontSize, static_cast<std::int8_t>(points)};
}
constexpr GlyphStep point(int x, int y)
{
    return {GlyphStep::Op::Point, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}
constexpr GlyphStep circle(int x, int y, int radius)
{
    return {GlyphStep::Op::Circle, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y),
            static_cast<std::int8_t>(radius)};
}
constexpr GlyphStep atlas() { return {GlyphStep::Op::Atlas}; }
} // namespace glyph_steps

struct GlyphShape {
    unsigned char code;
    std::span<const GlyphStep> steps;
};

// The glyph codes one printer draws itself, with their shapes.
class GlyphTable {
public:
    template <size_t N>
    constexpr explicit GlyphTable(const std::array<GlyphShape, N>& shapes) : shapes_(shapes)
    {
        index_.fill(-1);
        for (size_t i = 0; i < N; ++i)
            index_[shapes[i].code] = static_cast<std::int16_t>(i);
    }

    // nullptr for a code the printer draws as the font's character.
    const GlyphShape* find(unsigned char code) const
    {
        return index_[code] < 0 ? nullptr : &shapes_[static_cast<size_t>(index_[code])];
    }
    bool holdsGlyph(const std::string& text) const;
    size_t size() const { return shapes_.size(); }
    std::span<const GlyphShape> shapes() const { return shapes_; }

private:
    std::span<const GlyphShape> shapes_;
    std::array<std::int16_t, 256> index_{};
};

// The 39 glyph codes of the lesson panel.
const GlyphTable& LessonGlyphTable();
// The 20 glyph codes of the explanation window and the answer boxes.
const GlyphTable& ExplanationGlyphTable();

// A piece of a text: a stretch of ordinary characters (code 0) or one glyph code.
struct GlyphRunPiece {
    size_t first;
    size_t length;
    unsigned char code;
};
// A text without glyph codes is one ordinary run; otherwise each glyph code is a run of its
// own and the characters between them form ordinary runs.
std::vector<GlyphRunPiece> CutIntoRuns(const std::string& text, const GlyphTable& table);

// Draws one glyph in the cell whose top-left corner is `cell`, in the surface's foreground
// colour; the pen is back at width 1 afterwards.
void DrawGlyphShape(Surface& surface, QPoint cell, const GlyphShape& shape);

// Draws a text from the cell at `origin`, one character per cell of `pitch` pixels, glyph
// codes of the table by their shapes; the surface is refreshed after each run. Used by the
// character-cell engines, which erase the cells themselves first.
void DrawCellText(Surface& surface, QPoint origin, const std::string& text,
                  const GlyphTable& table, int pitch);

} // namespace display
