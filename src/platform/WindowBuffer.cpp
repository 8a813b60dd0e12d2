/*
 * Hides a window, then shrinks its backing store to one pixel while it stays hidden.
 */
#include "platform/WindowBuffer.h"

#include <QBackingStore>
#include <QWidget>

namespace platform {

void hideWindow(QWidget& window)
{
    window.hide();
    if (QBackingStore* store = window.backingStore())
        store->resize(QSize(1, 1));
}

} // namespace platform
