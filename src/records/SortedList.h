#pragma once

// The list boxes of the record windows keep their entries in alphabetical order of their names,
// whatever the order of the file they come from.

#include <cstddef>
#include <string>
#include <vector>

class QListWidget;

// The blanks between an entry's name and the fields it hides (a number): the list is far
// narrower, so only the name shows.
inline constexpr std::size_t kHiddenFieldsGap = 100;

// Alphabetical order of the names as a reader means it, the same on every machine whatever its
// locale setting: an accented letter goes with its base letter (É among the E's, ß as "ss", Æ
// as "AE"), small and capital letters alike. Names alike so go in the order of their bytes
// (Windows-1252 codes): at the first character in which they differ, capitals before small
// letters before accented ones, accented capitals before accented small letters ("ZOE", "Zoe",
// "Zoë"; "Elodie", "elodie", "Élodie", "élodie"). Only entries with identical names go by what
// the entry hides after its name (the number), so that the order is the same whatever the
// file's. An entry's name is its text before the kHiddenFieldsGap blanks that hide the rest
// (its padding aside); an entry without them is all name.
void SortListEntries(std::vector<std::string>& entries);

// Shows the entries, in the given order, in the list; nothing is selected. The entries are wide
// (the number sits far to the right), so the list neither scrolls sideways nor elides them.
void ShowListEntries(QListWidget& list, const std::vector<std::string>& entries);

// The selected entry's row, or -1.
int SelectedRow(const QListWidget& list);
