#pragma once

class QAbstractItemView;

namespace platform {

// Leaves the list with no row chosen: nothing selected and no current row. The list then also
// stays so when it takes the keyboard focus (Qt would otherwise make the first row current and
// draw it as if chosen although nothing is selected). Call after filling the list.
void ShowNoChoice(QAbstractItemView& list);

} // namespace platform
