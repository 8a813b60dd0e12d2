// The glyph set that the explanation window and the answer boxes share, and the explanation
// window's glyph runs.

#include "display/ExplanationWindow.h"
#include "display/GlyphShapes.h"
#include "display/Markup.h"
#include "display/ProblemWindowModel.h"

namespace display {
namespace {

using namespace glyph_steps;

// In points relative to the cell's top-left corner; where a shape differs from the lesson
// panel's, this set is the one these two printers were made with.
constexpr GlyphStep kTriangle[] = {pen(2), line(1, 22, 8, 6), line(8, 6, 15, 22),
                                   line(15, 22, 1, 22)};
constexpr GlyphStep kTheta[] = {text('O', 0, 0), pen(3), line(4, 15, 12, 15)};
constexpr GlyphStep kSupMinus[] = {line(5, 10, 13, 10), line(5, 11, 13, 11)};
constexpr GlyphStep kGreaterEqual[] = {pen(3), line(1, 5, 13, 11), line(1, 17, 13, 11),
                                       line(1, 21, 13, 21)};
constexpr GlyphStep kLessEqual[] = {pen(3), line(1, 11, 13, 5), line(1, 11, 13, 17),
                                    line(1, 21, 13, 21)};
constexpr GlyphStep kRadical[] = {pen(3), line(1, 10, 4, 8), line(4, 8, 9, 22), line(9, 22, 15, 0)};
constexpr GlyphStep kDivide[] = {line(2, 14, 14, 14), line(2, 15, 14, 15), line(2, 16, 14, 16),
                                 line(7, 8, 10, 8),   line(7, 9, 10, 9),   line(7, 10, 10, 10),
                                 line(7, 21, 10, 21), line(7, 22, 10, 22), line(7, 23, 10, 23)};
constexpr GlyphStep kTimesCross[] = {pen(3), line(3, 11, 12, 19), line(3, 19, 12, 11)};
constexpr GlyphStep kSupPlus[] = {line(5, 10, 13, 10), line(5, 11, 13, 11), line(8, 6, 8, 15),
                                  line(9, 6, 9, 15)};
constexpr GlyphStep kParallel[] = {pen(3), line(5, 4, 5, 24), line(10, 4, 10, 24)};
constexpr GlyphStep kPerpendicular[] = {pen(3), line(7, 7, 7, 21), line(1, 21, 13, 21)};
constexpr GlyphStep kPlusMinus[] = {pen(3), line(1, 12, 13, 12), line(7, 5, 7, 21),
                                    line(1, 21, 13, 21)};
constexpr GlyphStep kDegree[] = {fontSize(12), text('O', 2, -3), fontSize(20)};
constexpr GlyphStep kAngle[] = {pen(3), line(1, 21, 12, 5), line(1, 21, 12, 21)};
constexpr GlyphStep kVerticalBar[] = {line(7, 6, 7, 25), line(8, 6, 8, 25), line(9, 6, 9, 25)};
constexpr GlyphStep kNotEqual[] = {pen(3), line(12, 5, 2, 22), line(1, 11, 13, 11),
                                   line(1, 16, 13, 16)};
constexpr GlyphStep kTimesDot[] = {line(5, 14, 9, 14), line(5, 15, 9, 15), line(5, 16, 9, 16),
                                   line(5, 17, 9, 17)};
constexpr GlyphStep kPi[] = {line(1, 8, 15, 8),   line(1, 9, 15, 9),   line(1, 10, 15, 10),
                             line(3, 10, 3, 22),  line(4, 10, 4, 22),  line(5, 10, 5, 22),
                             line(10, 10, 10, 22), line(11, 10, 11, 22), line(12, 10, 12, 22),
                             line(2, 20, 7, 20),  line(9, 20, 14, 20), line(2, 21, 7, 21),
                             line(9, 21, 14, 21), line(2, 22, 7, 22),  line(9, 22, 14, 22)};
constexpr GlyphStep kBullet[] = {filledBox(4, 12, 11, 19)};
constexpr GlyphStep kHardSpace[] = {text(' ', 0, 0)};

// In the order the printers test them.
constexpr std::array<GlyphShape, 20> kExplanationShapes = {{
    {GlyphTriangle, kTriangle},
    {GlyphTheta, kTheta},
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
    {GlyphDegree, kDegree},
    {GlyphAngle, kAngle},
    {GlyphVerticalBar, kVerticalBar},
    {GlyphNotEqual, kNotEqual},
    {GlyphTimesDot, kTimesDot},
    {GlyphPi, kPi},
    {GlyphBullet, kBullet},
    {GlyphHardSpace, kHardSpace},
}};

constexpr GlyphTable kExplanationTable(kExplanationShapes);

} // namespace

const GlyphTable& ExplanationGlyphTable() { return kExplanationTable; }

} // namespace display

void ExpDrawGlyphRun(const std::string& text)
{
    display::Surface& surface = display::problemWindow().picExpWindowScrolling.surface();
    // The erased band: the cells' width less one pixel, 25 pixels from 4 below the head.
    surface.fillRect(QRect(gExpCurX, gExpCurY + 4, 16 * static_cast<int>(text.size()) - 1, 25),
                     surface.background());
    display::DrawCellText(surface, QPoint(gExpCurX, gExpCurY), text,
                          display::ExplanationGlyphTable(), 16);
}
