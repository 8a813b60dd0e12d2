#pragma once

class QAbstractItemView;

namespace testing_support {

// A list that shows no row chosen: no current row, no selection, and, once it has the keyboard
// focus as Tab would give it, its first row shows the list's own background at the right edge,
// where no text stands (no highlight and no focus frame). The list's window must be showing.
void ExpectNoRowChosen(QAbstractItemView& list);

} // namespace testing_support
