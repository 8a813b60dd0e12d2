#include "records/SortedList.h"

#include "platform/ByteText.h"
#include "platform/ListChoice.h"

#include <QListWidget>

#include <algorithm>

void SortListEntries(std::vector<std::string>& entries)
{
    std::stable_sort(
        entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
            int byLetters =
                platform::toQString(a).compare(platform::toQString(b), Qt::CaseInsensitive);
            return byLetters != 0 ? byLetters < 0 : a < b;
        });
}

void ShowListEntries(QListWidget& list, const std::vector<std::string>& entries)
{
    list.clear();
    list.setTextElideMode(Qt::ElideNone);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const std::string& entry : entries)
        list.addItem(platform::toQString(entry));
    platform::ShowNoChoice(list);
}

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}
