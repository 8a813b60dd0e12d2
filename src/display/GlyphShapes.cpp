/*
 * Holds the two glyph tables as compile-time lists of drawing steps, and draws text with them. One
 * table is for the lesson panel; a smaller one is shared by the explanation window and the answer
 * boxes. CutIntoRuns uses a table's 256-entry index to split a string into stretches of ordinary
 * characters and single glyph codes. DrawCellText walks those runs, handing ordinary stretches to
 * the surface's cell-text drawing and each glyph code to DrawGlyphShape, which plays its steps
 * relative to the cell's corner. Atlas steps copy the code's cell from the glyph atlas instead,
 * and the pen width goes back to 1 after every glyph.
 */
#include "display/GlyphShapes.h"

#include "display/GlyphAtlas.h"
#include "display/Markup.h"
#include "platform/Fonts.h"

namespace display {
namespace {

using namespace glyph_steps;

// The lesson panel's glyphs, in points relative to the cell's top-left corner. The explanation
// window and the answer boxes draw the ones they have alike, except for those further down.
constexpr GlyphStep kTriangle[] = {pen(2), line(2, 22, 8, 7), line(8, 7, 14, 22),
                                   line(14, 22, 2, 22)};
constexpr GlyphStep kTheta[] = {text('0', 0, 0), pen(3), line(4, 14, 12, 14)};
// Lists with no pen step draw at width 1, which DrawGlyphShape restores after every glyph; the two
// adjacent one-pixel lines make a bar two rows thick.
constexpr GlyphStep kSupMinus[] = {line(5, 10, 13, 10), line(5, 11, 13, 11)};
constexpr GlyphStep kGreaterEqual[] = {pen(3), line(1, 5, 13, 11), line(1, 17, 13, 11),
                                       line(1, 21, 13, 21)};
constexpr GlyphStep kLessEqual[] = {pen(3), line(1, 11, 13, 5), line(1, 11, 13, 17),
                                    line(1, 21, 13, 21)};
constexpr GlyphStep kRadical[] = {pen(3), line(1, 10, 4, 8), line(4, 8, 9, 22), line(9, 22, 15, 0)};
// Thickness comes from adjacent one-pixel lines, not a pen width: the bar fills rows 14 to 16 and
// each dot is a 4 by 3 block from x 7 to 10.
constexpr GlyphStep kDivide[] = {line(2, 14, 14, 14), line(2, 15, 14, 15), line(2, 16, 14, 16),
                                 line(7, 8, 10, 8),   line(7, 9, 10, 9),   line(7, 10, 10, 10),
                                 line(7, 21, 10, 21), line(7, 22, 10, 22), line(7, 23, 10, 23)};
// One step list serves all seven atlas glyphs: the step carries no code, and DrawGlyphShape passes
// the shape's own code to BlitAtlasCell.
constexpr GlyphStep kFromAtlas[] = {atlas()};
constexpr GlyphStep kTimesCross[] = {pen(3), line(3, 11, 12, 19), line(3, 19, 12, 11)};
constexpr GlyphStep kSupPlus[] = {line(5, 10, 13, 10), line(5, 11, 13, 11), line(8, 6, 8, 15),
                                  line(9, 6, 9, 15)};
// The 2-pixel point marks the centre inside a ring of radius 6.
constexpr GlyphStep kSmallCircle[] = {pen(2), point(8, 15), circle(8, 15, 6)};
constexpr GlyphStep kOverbarA[] = {text('a', 0, 0), pen(3), line(0, 3, 15, 3)};
constexpr GlyphStep kOverbarB[] = {text('b', 0, 0), pen(3), line(0, 3, 15, 3)};
constexpr GlyphStep kOverbarC[] = {text('c', 0, 0), pen(3), line(0, 3, 15, 3)};
constexpr GlyphStep kOverbarD[] = {text('d', 0, 0), pen(3), line(0, 3, 15, 3)};
constexpr GlyphStep kOverbarE[] = {text('e', 0, 0), pen(3), line(0, 3, 15, 3)};
constexpr GlyphStep kOverbarO[] = {text('o', 0, 0), pen(3), line(0, 3, 15, 3)};
// The tilde is drawn 6 pixels above the cell's top, leaving room for the two bars at rows 16 and
// 20.
constexpr GlyphStep kCongruent[] = {text('~', 0, -6), pen(2), line(1, 16, 13, 16),
                                    line(1, 20, 13, 20)};
constexpr GlyphStep kParallel[] = {pen(3), line(5, 4, 5, 24), line(10, 4, 10, 24)};
constexpr GlyphStep kPerpendicular[] = {pen(3), line(7, 7, 7, 21), line(1, 21, 13, 21)};
// The 2-pixel outline is followed by 1-pixel lines along the top and bottom edges, the top one a
// row higher.
constexpr GlyphStep kParallelogram[] = {pen(2),           line(7, 8, 14, 8), line(14, 8, 9, 22),
                                        line(9, 22, 2, 22), line(2, 22, 7, 8), pen(1),
                                        line(6, 7, 14, 7),  line(2, 22, 11, 22)};
constexpr GlyphStep kRectangle[] = {pen(2), box(4, 8, 12, 22)};
constexpr GlyphStep kTrapezoid[] = {pen(2),           line(5, 11, 11, 11), line(11, 11, 14, 22),
                                    line(14, 22, 2, 22), line(2, 22, 5, 11), pen(1),
                                    line(5, 10, 11, 10)};
constexpr GlyphStep kOverbarP[] = {text('p', 0, 0), pen(3), line(0, 3, 15, 3)};
constexpr GlyphStep kTilde[] = {text('~', 0, 0)};
constexpr GlyphStep kPlusMinus[] = {pen(3), line(1, 12, 13, 12), line(7, 5, 7, 21),
                                    line(1, 21, 13, 21)};
// DrawGlyphShape restores the pen but not the font, so the list itself sets the size back to 20
// points; whatever size the surface had before, text after a degree sign is drawn at 20 points.
constexpr GlyphStep kDegree[] = {fontSize(14), text('o', 2, -3), fontSize(20)};
constexpr GlyphStep kAngle[] = {pen(3), line(1, 21, 12, 5), line(1, 21, 12, 21)};
constexpr GlyphStep kVerticalBar[] = {line(7, 5, 7, 26), line(8, 5, 8, 26), line(9, 5, 9, 26)};
constexpr GlyphStep kNotEqual[] = {pen(3), line(11, 5, 3, 22), line(1, 11, 13, 11),
                                   line(1, 16, 13, 16)};
constexpr GlyphStep kTimesDot[] = {line(5, 14, 9, 14), line(5, 15, 9, 15), line(5, 16, 9, 16),
                                   line(5, 17, 9, 17)};
constexpr GlyphStep kBullet[] = {filledBox(4, 12, 11, 19)};
// The space is a glyph here, so it takes a cell of its own through DrawGlyphShape instead of
// joining an ordinary run.
constexpr GlyphStep kHardSpace[] = {text(' ', 0, 0)};

// Lookup goes through the index the table builds by code, so the order here does not matter, and a
// duplicated code would resolve to its later entry. The array size must equal the number of
// entries: extra value-initialised entries would carry code 0, which CutIntoRuns uses to mark
// ordinary runs.
constexpr std::array<GlyphShape, 39> kLessonShapes = {{
    {GlyphTriangle, kTriangle},
    {GlyphTheta, kTheta},
    {GlyphSupMinus, kSupMinus},
    {GlyphGreaterEqual, kGreaterEqual},
    {GlyphLessEqual, kLessEqual},
    {GlyphRadical, kRadical},
    {GlyphDivide, kDivide},
    {GlyphArrowLeft, kFromAtlas},
    {GlyphArrowRight, kFromAtlas},
    {GlyphTimesCross, kTimesCross},
    {GlyphSupPlus, kSupPlus},
    {GlyphSmallCircle, kSmallCircle},
    {GlyphOverbarA, kOverbarA},
    {GlyphOverbarB, kOverbarB},
    {GlyphOverbarC, kOverbarC},
    {GlyphOverbarD, kOverbarD},
    {GlyphOverbarE, kOverbarE},
    {GlyphOverbarO, kOverbarO},
    {GlyphCongruent, kCongruent},
    {GlyphParallel, kParallel},
    {GlyphPerpendicular, kPerpendicular},
    {GlyphParallelogram, kParallelogram},
    {GlyphRectangle, kRectangle},
    {GlyphTrapezoid, kTrapezoid},
    {GlyphOverbarP, kOverbarP},
    {GlyphTilde, kTilde},
    {GlyphPlusMinus, kPlusMinus},
    {GlyphDegree, kDegree},
    {GlyphAngle, kAngle},
    {GlyphInfinity, kFromAtlas},
    {GlyphVerticalBar, kVerticalBar},
    {GlyphNotEqual, kNotEqual},
    {GlyphApprox, kFromAtlas},
    {GlyphAlpha, kFromAtlas},
    {GlyphBeta, kFromAtlas},
    {GlyphTimesDot, kTimesDot},
    {GlyphPi, kFromAtlas},
    {GlyphBullet, kBullet},
    {GlyphHardSpace, kHardSpace},
}};

// The constexpr constructor fills the index at compile time; the table keeps a span over
// kLessonShapes, whose static storage keeps that span valid.
constexpr GlyphTable kLessonTable(kLessonShapes);

// Where the explanation window's and answer boxes' glyphs differ from the lesson panel's: this
// set is the one those two printers were made with.
constexpr GlyphStep kExpTriangle[] = {pen(2), line(1, 22, 8, 6), line(8, 6, 15, 22),
                                      line(15, 22, 1, 22)};
// Capital O, with the bar one row lower than the lesson panel's.
constexpr GlyphStep kExpTheta[] = {text('O', 0, 0), pen(3), line(4, 15, 12, 15)};
constexpr GlyphStep kExpDegree[] = {fontSize(12), text('O', 2, -3), fontSize(20)};
constexpr GlyphStep kExpVerticalBar[] = {line(7, 6, 7, 25), line(8, 6, 8, 25), line(9, 6, 9, 25)};
constexpr GlyphStep kExpNotEqual[] = {pen(3), line(12, 5, 2, 22), line(1, 11, 13, 11),
                                      line(1, 16, 13, 16)};
// This table has no atlas entry, so pi is built from one-pixel lines: a top bar three rows thick,
// two legs three columns wide, and feet on rows 20 to 22.
constexpr GlyphStep kExpPi[] = {line(1, 8, 15, 8),   line(1, 9, 15, 9),   line(1, 10, 15, 10),
                                line(3, 10, 3, 22),  line(4, 10, 4, 22),  line(5, 10, 5, 22),
                                line(10, 10, 10, 22), line(11, 10, 11, 22), line(12, 10, 12, 22),
                                line(2, 20, 7, 20),  line(9, 20, 14, 20), line(2, 21, 7, 21),
                                line(9, 21, 14, 21), line(2, 22, 7, 22),  line(9, 22, 14, 22)};

// In the order the printers test them.
constexpr std::array<GlyphShape, 20> kExplanationShapes = {{
    {GlyphTriangle, kExpTriangle},
    {GlyphTheta, kExpTheta},
    {GlyphSupMinus, kSupMinus},
    {GlyphGreaterEqual, kGreaterEqual},
    {GlyphLessEqual, kLessEqual},
    {GlyphRadical, kRadical},
    {GlyphDivide, kDivide},
    {GlyphTimesCross, kTimesCross},
    {GlyphSupPlus, kSupPlus},
    {GlyphParallel, kParallel},
    {GlyphPerpendicular, kPerpendicular},
    {GlyphPlusMinus, kPlusMinus},
    {GlyphDegree, kExpDegree},
    {GlyphAngle, kAngle},
    {GlyphVerticalBar, kExpVerticalBar},
    {GlyphNotEqual, kExpNotEqual},
    {GlyphTimesDot, kTimesDot},
    {GlyphPi, kExpPi},
    {GlyphBullet, kBullet},
    {GlyphHardSpace, kHardSpace},
}};

constexpr GlyphTable kExplanationTable(kExplanationShapes);

} // namespace

// Both return references to the static tables, valid for the whole run of the program.
const GlyphTable& LessonGlyphTable() { return kLessonTable; }
const GlyphTable& ExplanationGlyphTable() { return kExplanationTable; }

// Stops at the first character whose index entry is set; an empty text gives false. The cast to
// unsigned char lets characters above 127 reach entries 128 to 255.
bool GlyphTable::holdsGlyph(const std::string& text) const
{
    for (char c : text)
        if (index_[static_cast<unsigned char>(c)] >= 0)
            return true;
    return false;
}

// A text with no glyph code becomes one run of code 0, or no run at all when it is empty.
// Otherwise, with G a code of the table, "xGyz" gives {0,1,0}, {1,1,G}, {2,2,0}. Two adjacent
// glyph codes give two runs, and an ordinary character extends the last run only when that run has
// code 0.
std::vector<GlyphRunPiece> CutIntoRuns(const std::string& text, const GlyphTable& table)
{
    std::vector<GlyphRunPiece> runs;
    if (!table.holdsGlyph(text)) {
        if (!text.empty())
            runs.push_back({0, text.size(), 0});
        return runs;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (table.find(code)) {
            runs.push_back({i, 1, code});
        } else if (!runs.empty() && runs.back().code == 0) {
            ++runs.back().length;
        } else {
            runs.push_back({i, 1, 0});
        }
    }
    return runs;
}

void DrawGlyphShape(Surface& surface, QPoint cell, const GlyphShape& shape)
{
    const auto at = [cell](int dx, int dy) { return QPointF(cell.x() + dx, cell.y() + dy); };
    for (const GlyphStep& step : shape.steps) {
        switch (step.op) {
        case GlyphStep::Op::Pen: surface.setPenWidth(step.a); break;
        case GlyphStep::Op::Line: surface.drawLine(at(step.a, step.b), at(step.c, step.d)); break;
        case GlyphStep::Op::Box:
        case GlyphStep::Op::FilledBox:
            // Box and FilledBox share the rectangle built from the two corners; only the fill flag
            // differs.
            surface.drawRect(QRectF(at(step.a, step.b), at(step.c, step.d)),
                             step.op == GlyphStep::Op::FilledBox);
            break;
        case GlyphStep::Op::Text: surface.drawText(at(step.a, step.b), std::string(1, step.ch)); break;
        case GlyphStep::Op::FontSize: {
            QFont font = surface.font();
            // FontSize steps hold points, while the font is sized in pixels, hence the conversion.
            font.setPixelSize(platform::pointsToPixels(step.a));
            surface.setFont(font);
            break;
        }
        case GlyphStep::Op::Point: surface.setPixel(at(step.a, step.b)); break;
        case GlyphStep::Op::Circle: surface.drawEllipse(at(step.a, step.b), step.c, step.c); break;
        // The step's fields are unused here; the atlas cell is chosen by the shape's code.
        case GlyphStep::Op::Atlas: BlitAtlasCell(surface, shape.code, cell); break;
        }
    }
    // Resetting here is what lets step lists without a pen step assume width 1.
    surface.setPenWidth(1);
    surface.noteGlyph(cell, shape.code);
}

// Each run moves x along. With a pitch of 16, a two-character ordinary run at x 0 leaves x at 32,
// and a glyph drawn there leaves it at 48. The surface is refreshed after each run, not once at
// the end.
void DrawCellText(Surface& surface, QPoint origin, const std::string& text,
                  const GlyphTable& table, int pitch)
{
    int x = origin.x();
    for (const GlyphRunPiece& run : CutIntoRuns(text, table)) {
        if (run.code == 0) {
            surface.drawTextCells(QPointF(x, origin.y()), text.substr(run.first, run.length),
                                  pitch);
            x += static_cast<int>(run.length) * pitch;
        } else {
            DrawGlyphShape(surface, QPoint(x, origin.y()), *table.find(run.code));
            x += pitch;
        }
        surface.refresh();
    }
}

} // namespace display
