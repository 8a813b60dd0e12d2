#include "platform/ListChoice.h"

#include <QAbstractItemView>

namespace platform {

void ShowNoChoice(QAbstractItemView& list)
{
    list.clearSelection();
    // Setting the view's current index, even to none, tells the view that the program chose
    // it, so that the focus does not pick the first row instead.
    list.setCurrentIndex(QModelIndex());
}

QItemSelectionModel::SelectionFlags KeptChoiceCommand(const QModelIndex& index,
                                                      const QEvent* event,
                                                      QItemSelectionModel::SelectionFlags asked)
{
    if (event == nullptr)
        return asked; // the program's own choice (setCurrentIndex)
    // In a list of one choice the view asks to deselect only to unchoose the row under the
    // click or the current row, and asks to clear and select with no row (a click below the
    // last row) only to clear; choosing another row clears and selects that row.
    if (!index.isValid() || asked.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return asked;
}

} // namespace platform
