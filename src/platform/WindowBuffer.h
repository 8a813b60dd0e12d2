#pragma once

class QWidget;

namespace platform {

// Hides a top-level window and gives back its window buffer. A hidden window keeps a whole
// window of pixels (the platform's backing store, a few megabytes) until it shows again; the
// menus stay hidden for a whole session. The store shrinks to one pixel, and the next showing
// paints the whole window into a store of the window's size, as the first showing does.
void hideWindow(QWidget& window);

} // namespace platform
