// The recording surface's map of cells: what each drawing call leaves in it, and the log of
// calls that a surface keeps unless told not to.

#include "display/RecordingSurface.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>

namespace {

using display::RecordingSurface;

// The cells as ((y, x), text) in the order cells() gives them.
std::vector<std::pair<std::pair<int, int>, std::string>> Listed(const RecordingSurface& surface)
{
    std::vector<std::pair<std::pair<int, int>, std::string>> cells;
    for (const auto& [at, cell] : surface.cells())
        cells.push_back({at, cell.text});
    return cells;
}

// Cells are keyed by their top-left pixel as (y, x), so the listing is sorted by y and then x,
// whatever order they were drawn in. drawTextCells puts one character per cell at the given pitch,
// so "ab" drawn at x = 16 lands at 16 and 32.
TEST(RecordingSurfaceCells, ReadRowByRowLeftToRightWhateverTheOrderDrawn)
{
    RecordingSurface surface(QSize(200, 200), Qt::blue);
    surface.setForeground(Qt::white);
    surface.drawText(QPointF(64, 55), "c");
    surface.drawTextCells(QPointF(16, 30), "ab", 16);
    surface.drawText(QPointF(32, 55), "b");
    surface.drawText(QPointF(16.5, 55), "a"); // the nearest pixel, halves to even: 16
    // A y of 4.5 rounds half to even, which gives row 4 in the listing.
    surface.drawText(QPointF(48, 4.5), "t");
    using Listing = std::vector<std::pair<std::pair<int, int>, std::string>>;
    EXPECT_EQ(Listed(surface), (Listing{{{4, 48}, "t"},
                                        {{30, 16}, "a"},
                                        {{30, 32}, "b"},
                                        {{55, 16}, "a"},
                                        {{55, 32}, "b"},
                                        {{55, 64}, "c"}}));
    // A blank drawn over a cell empties it; a row left without cells is no row.
    surface.drawText(QPointF(48, 4), " ");
    // Per the map model below, a fill erases a cell when it contains the point (x + 8, y + 16).
    // For the cells at y = 30 that point is at y = 46, inside 30 to 54, so they go. For y = 55 it
    // is at 71, so those cells stay.
    surface.fillRect(QRect(0, 30, 200, 25), Qt::blue); // the middles of row y = 30
    EXPECT_EQ(Listed(surface), (Listing{{{55, 16}, "a"}, {{55, 32}, "b"}, {{55, 64}, "c"}}));
    EXPECT_EQ(surface.cellRows().size(), 1u);
    EXPECT_EQ(surface.cellAtPixel(QPoint(32, 55))->text, "b");
    // A pixel whose cell was erased gives a null pointer, not an empty cell.
    EXPECT_EQ(surface.cellAtPixel(QPoint(32, 30)), nullptr);
    surface.clear();
    EXPECT_TRUE(surface.cells().empty());
    // Drawing works as before after a clear.
    surface.drawText(QPointF(16, 80), "z");
    EXPECT_EQ(Listed(surface), (Listing{{{80, 16}, "z"}}));
}

// The map of cells as a plain ordered map keeps it, each call's effect written out.
class MapOfCells {
public:
    // A blank that is not a glyph removes the cell instead of storing a space; a glyph is stored
    // whatever its text.
    void put(int y, int x, const std::string& text, bool glyph)
    {
        if (text == " " && !glyph)
            cells_.erase({y, x});
        else
            cells_[{y, x}] = text;
    }
    // The predicate gets the cell's y and then its x.
    template <typename Wiped>
    void eraseIf(Wiped wiped)
    {
        std::erase_if(cells_, [&](const auto& cell) {
            return wiped(cell.first.first, cell.first.second);
        });
    }
    void clear() { cells_.clear(); }
    std::vector<std::pair<std::pair<int, int>, std::string>> listed() const
    {
        return {cells_.begin(), cells_.end()};
    }

private:
    // Ordered by (y, x), the same order cells() lists them in.
    std::map<std::pair<int, int>, std::string> cells_;
};

TEST(RecordingSurfaceCells, AgreeWithAMapOverManyDrawingCalls)
{
    RecordingSurface surface(QSize(300, 300), Qt::blue);
    surface.setForeground(Qt::white);
    MapOfCells expected;
    // The fixed seed makes every run draw the same 3000 calls, so a failing step can be replayed.
    std::mt19937 random(11);
    const auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    for (int step = 0; step < 3000; ++step) {
        // Positions mostly fall on 25-pixel rows from y = 5 and 16-pixel columns. One time in four
        // they move off the grid, by up to 13 rows' pixels or 8 columns' pixels, to test rounding
        // to the nearest cell.
        const int y = 5 + 25 * pick(0, 8) + (pick(0, 3) == 0 ? pick(-13, 13) : 0);
        const int x = 16 * pick(0, 14) + (pick(0, 3) == 0 ? pick(-8, 8) : 0);
        // Of ten outcomes, three draw cell runs, two draw single text, one notes a glyph, one
        // fills, one may clear and two print a word.
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2: {
            // " a b" mixes in blanks, so cell runs also erase cells; each character is expected at
            // x + 16 * i.
            const std::string text = pick(0, 4) == 0 ? " a b" : "xy";
            surface.drawTextCells(QPointF(x, y), text, 16);
            for (size_t i = 0; i < text.size(); ++i)
                expected.put(y, x + 16 * static_cast<int>(i), text.substr(i, 1), false);
            break;
        }
        case 3:
        case 4: {
            const std::string text = pick(0, 2) == 0 ? " " : "w";
            surface.drawText(QPointF(x, y), text);
            expected.put(y, x, text, false);
            break;
        }
        case 5: {
            surface.noteGlyph(QPoint(x, y), 248);
            // The model erases every cell whose x is in [x, x + 16) and whose y is within 11
            // pixels, then stores the byte 248 as a glyph cell.
            expected.eraseIf([&](int cy, int cx) {
                return cx >= x && cx < x + 16 && cy > y - 12 && cy < y + 12;
            });
            expected.put(y, x, "\xF8", true);
            break;
        }
        case 6: {
            // Width and height may be 0, giving an empty rect; the model skips those. Example: the
            // cell at (55, 16) is tested with the point (24, 71).
            const QRect rect(x - pick(0, 40), y - pick(0, 40), pick(0, 60), pick(0, 60));
            surface.fillRect(rect, Qt::blue);
            if (!rect.isEmpty())
                expected.eraseIf(
                    [&](int cy, int cx) { return rect.contains(QPoint(cx + 8, cy + 16)); });
            break;
        }
        case 7:
            // Only one case-7 step in 21 clears, so the map usually keeps growing.
            if (pick(0, 20) == 0) {
                surface.clear();
                expected.clear();
            }
            break;
        default: {
            // A word of the word-wrap printer: one cell, unless it is blank.
            surface.noteWordWrap(true);
            const std::string word = pick(0, 3) == 0 ? "  " : "word ";
            // The quarter-pixel offset rounds back to x, so the expected cell keeps x.
            surface.drawText(QPointF(x + 0.25, y), word);
            surface.noteWordWrap(false);
            if (word != "  ")
                expected.put(y, x, word, false);
            break;
        }
        }
        // Stops at the first divergence and names the step, so later steps do not bury the cause.
        ASSERT_EQ(Listed(surface), expected.listed()) << "step " << step;
    }
}

TEST(RecordingSurfaceLog, KeptUnlessToldNotToWhileTheCellsAreKeptAlike)
{
    RecordingSurface logged(QSize(100, 100), Qt::blue);
    RecordingSurface quiet(QSize(100, 100), Qt::blue);
    quiet.setKeepsLog(false);
    for (RecordingSurface* surface : {&logged, &quiet}) {
        surface->setForeground(Qt::white);
        surface->clear();
        surface->drawTextCells(QPointF(16, 5), "ab", 16);
        surface->drawLine(QPointF(0, 0), QPointF(5, 5));
        surface->fillRect(QRect(0, 60, 10, 10), Qt::red);
        surface->noteGlyph(QPoint(48, 5), 248);
    }
    // The cell run at x = 16 with pitch 16 appears as one entry per character: entry 1 is "a" and
    // entry 2 starts at 16 + 16 = 32. textCalls() counts exactly these two.
    ASSERT_EQ(logged.log().size(), 5u);
    EXPECT_EQ(logged.log()[1].text, "a");
    EXPECT_EQ(logged.log()[2].from, QPointF(32, 5));
    EXPECT_EQ(logged.textCalls().size(), 2u);
    EXPECT_TRUE(quiet.log().empty());
    EXPECT_EQ(Listed(quiet), Listed(logged));
    // Row 2 is y = 5. Columns 1 and 2 hold "ab", and the glyph at x = 48 is column 3.
    EXPECT_EQ(quiet.rowText(2), "ab\xF8");
}

} // namespace
