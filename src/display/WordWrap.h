#pragma once

// The proportional-font word-wrap printer: plain text (no markup) placed word by word by its
// measured width in the given font, on any surface, in the surface's pixel units.

#include "display/Surface.h"

#include <cstdint>
#include <string>

// Prints text word-wrapped. The caller's text is left normalised: every carriage return
// stands between blanks and runs of blanks are one blank. x and y both -1 start at the lesson
// panel's print position (gCurX, gCurY), which then receives the end position. centreMode -1
// centres the block vertically in the surface instead. bold: 0 off, any other value on.
void WordWrapPrint(display::Surface& pic, std::string& text, double x, double y, double rightMargin,
                   double leftMargin, double lineHeight, std::int16_t centreMode,
                   double centreOffset, std::uint32_t foreColor, const std::string& fontName,
                   std::int16_t bold, std::int16_t fontSize);

// The number of lines WordWrapPrint would take from x = startX on line 0, drawing nothing; a
// carriage return breaks the line only when it is a word of its own. The caller's text is left
// with its runs of blanks collapsed.
float WordWrapMeasure(display::Surface& pic, std::string& text, double startX, double rightMargin,
                      double leftMargin, double lineHeight, const std::string& fontName,
                      std::int16_t bold, std::int16_t fontSize);
