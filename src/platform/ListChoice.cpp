#include "platform/ListChoice.h"

#include <QListWidget>

namespace platform {

void ShowNoChoice(QAbstractItemView& list)
{
    list.clearSelection();
    // Setting the view's current index, even to none, tells the view that the program chose
    // it, so that the focus does not pick the first row instead.
    list.setCurrentIndex(QModelIndex());
}

} // namespace platform
