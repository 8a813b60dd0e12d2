#include "records/SortedList.h"

#include "platform/ByteText.h"
#include "platform/ListChoice.h"

#include <QListWidget>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// What one Windows-1252 character counts as when entries are put in order: its base letter,
// small, without accents. Letters that are no accented form of another are spelled as they
// are alphabetised; a no-break space counts as a blank. Qt's normalisation and case mapping
// come from the Unicode tables, not from the locale.
QString letterKey(char byte)
{
    const QString character = platform::toQString(std::string(1, byte));
    switch (character.front().unicode()) {
    case 0x00A0: return QStringLiteral(" ");
    case 0x00DF: return QStringLiteral("ss");
    case 0x00C6: case 0x00E6: return QStringLiteral("ae");
    case 0x0152: case 0x0153: return QStringLiteral("oe");
    case 0x00D8: case 0x00F8: return QStringLiteral("o");
    case 0x00DE: case 0x00FE: return QStringLiteral("th");
    case 0x00D0: case 0x00F0: return QStringLiteral("d");
    case 0x0192: return QStringLiteral("f");
    default: break;
    }
    QString base;
    for (QChar c : character.normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            base.append(c);
    return base.toLower();
}

QString orderKey(std::string_view name)
{
    static const std::array<QString, 256> keys = [] {
        std::array<QString, 256> table;
        for (int code = 0; code < 256; ++code)
            table[static_cast<size_t>(code)] = letterKey(static_cast<char>(code));
        return table;
    }();
    QString key;
    for (char c : name)
        key += keys[static_cast<unsigned char>(c)];
    return key;
}

// An entry's name: its text before the blanks that push the hidden fields out of sight. The
// name field's own padding joins those blanks, so it is left out too; an entry without them
// is all name.
std::string_view nameOf(const std::string& entry)
{
    static const std::string kGap(kHiddenFieldsGap, ' ');
    return std::string_view(entry).substr(0, entry.find(kGap));
}

} // namespace

void SortListEntries(std::vector<std::string>& entries)
{
    // Each entry's key is worked out once, not at every comparison.
    struct Keyed {
        QString key;
        std::string entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (std::string& entry : entries)
        keyed.push_back({orderKey(nameOf(entry)), std::move(entry)});
    // string_view and string compare their bytes unsigned, so Windows-1252 codes keep their order.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (const int byKey = a.key.compare(b.key); byKey != 0)
            return byKey < 0;
        if (const int byName = nameOf(a.entry).compare(nameOf(b.entry)); byName != 0)
            return byName < 0;
        return a.entry < b.entry;
    });
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = std::move(keyed[i].entry);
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
