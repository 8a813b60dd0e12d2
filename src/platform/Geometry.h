#pragma once

class QWidget;

namespace platform {

// Rounds a fractional pixel, row or column value to a whole pixel: nearest, halves to the even
// neighbour; values within 1e-6 of a half count as the half (so 42.4999999 gives 42).
int roundPixel(double value);

// Window geometry is designed in twips: 15 twips to the pixel at 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;
int twipsToPixels(double twips);

// Sizes the window so that its outer size, frame and menu bar included, is the given size in
// twips, taking off the frame Qt knows at the call. Called again when the window is shown,
// where the frame is known offscreen; an X11 window manager frames the window only after it
// is shown, so there the window itself, menu bar included, gets the given size and the frame
// lies outside it. A fixed window cannot be resized by the student.
void setOuterSizeTwips(QWidget& window, int widthTwips, int heightTwips, bool fixed = true);

// Places a child control at a position and size given in twips.
void placeTwips(QWidget& control, int left, int top, int width, int height);

} // namespace platform
