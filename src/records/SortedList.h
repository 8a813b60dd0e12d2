#pragma once

// The list boxes of the record windows keep their entries in alphabetical order of their text,
// whatever the order of the file they come from.

#include <string>
#include <vector>

class QListWidget;

// Alphabetical order as a reader means it, the same on every machine whatever its locale
// setting: an accented letter goes with its base letter (É among the E's, ß as "ss", Æ as
// "AE"), small and capital letters alike. Entries alike so go unaccented before accented, then
// capital before small; only identical entries are equal.
void SortListEntries(std::vector<std::string>& entries);

// Shows the entries, in the given order, in the list; nothing is selected. The entries are wide
// (the number sits far to the right), so the list neither scrolls sideways nor elides them.
void ShowListEntries(QListWidget& list, const std::vector<std::string>& entries);

// The selected entry's row, or -1.
int SelectedRow(const QListWidget& list);
