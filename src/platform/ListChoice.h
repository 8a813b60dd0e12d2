#pragma once

#include <QItemSelectionModel>

class QAbstractItemView;
class QEvent;
class QModelIndex;

namespace platform {

// Leaves the list with no row chosen: nothing selected and no current row. The list then also
// stays so when it takes the keyboard focus (Qt would otherwise make the first row current and
// draw it as if chosen although nothing is selected). Call after filling the list.
void ShowNoChoice(QAbstractItemView& list);

// What a click or key of the user (event) at the row `index` does to the choice of a list where
// one row is chosen: what the view asks, except unchoose the chosen row (Qt lets Ctrl+click and
// Ctrl+Space do so, and a Ctrl+click below the last row, which would leave a window's buttons
// for the chosen row enabled with nothing chosen). Without an event the program itself sets the
// current row, and what the view asks stands.
QItemSelectionModel::SelectionFlags KeptChoiceCommand(const QModelIndex& index,
                                                      const QEvent* event,
                                                      QItemSelectionModel::SelectionFlags asked);

// A list view (QListWidget, QListView) in which the user chooses one row and may choose another,
// but never unchooses it: only the program clears a choice (ShowNoChoice, or filling the list
// afresh).
template <class View> class KeepsChoice : public View {
public:
    using View::View;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        return KeptChoiceCommand(index, event, View::selectionCommand(index, event));
    }
};

} // namespace platform
