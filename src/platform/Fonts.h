#pragma once

#include <QFont>
#include <string_view>

namespace platform {

// The program's fonts by the names the windows were designed with, in points at 96 pixels per
// inch. Times New Roman, Arial and Courier New resolve to their metric twins; MS Sans Serif to
// the sans twin. Sizes are set in pixels (points x 96 / 72, rounded) and kerning is off, so
// text measures the same on every screen.
QFont resolveFont(std::string_view name, double points, bool bold = false, bool italic = false);

// The installed family that a design name resolves to.
QString fontFamilyFor(std::string_view name);

// Whether the font resolves to a fixed-pitch one (QFontInfo::fixedPitch), remembered per font:
// the answer never changes in a run, and asking the font database costs more than drawing.
bool isFixedPitch(const QFont& font);

// Pixel size of a point size at 96 pixels per inch.
int pointsToPixels(double points);

} // namespace platform
