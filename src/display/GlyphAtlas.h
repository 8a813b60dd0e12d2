#pragma once

// The glyph atlas: a stored picture of glyph cells from which the lesson panel copies the
// seven glyphs it does not draw with lines (arrows, infinity, approximately equal, alpha, beta
// and pi). It is drawn by our own code into the picture store.

#include "display/Surface.h"

#include <QImage>
#include <QPoint>

namespace platform {
class PictureStore;
}

namespace display {

// 921 x 455 pixels. Three bands of glyph cells (16 x 25), each of three rows of 43 cells from
// x = 20: white on blue from y = 200 (the band that is read), black on white from y = 285 and
// black on light blue from y = 370. Row 0 holds codes 127-169, row 1 170-212, row 2 213-255.
inline constexpr int kGlyphAtlasWidth = 921;
inline constexpr int kGlyphAtlasHeight = 455;

// Puts the atlas painter into the program's picture store, or the given one (once).
void ProvideGlyphAtlas();
void ProvideGlyphAtlas(platform::PictureStore& store);
const QImage& GlyphAtlasPicture();

// Top-left of the 16 x 25 block read for a code (the pi cell is read one pixel lower).
QPoint AtlasSourceOrigin(unsigned char code);

// Copies the code's atlas block to the surface with its top-left at (cell.x, cell.y + 4),
// replacing the pixels.
void BlitAtlasCell(Surface& surface, unsigned char code, QPoint cell);

} // namespace display
