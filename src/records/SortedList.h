#pragma once

// The list boxes of the record windows keep their entries in alphabetical order of their text,
// whatever the order of the file they come from.

#include <string>
#include <vector>

class QListWidget;

// Alphabetical order, small and capital letters alike; entries equal but for case in byte order.
void SortListEntries(std::vector<std::string>& entries);

// Shows the entries, in the given order, in the list; nothing is selected. The entries are wide
// (the number sits far to the right), so the list neither scrolls sideways nor elides them.
void ShowListEntries(QListWidget& list, const std::vector<std::string>& entries);

// The selected entry's row, or -1.
int SelectedRow(const QListWidget& list);
