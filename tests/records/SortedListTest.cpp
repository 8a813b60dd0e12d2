// The order of the student and class lists: alphabetical as a reader means it, the same on
// every machine whatever its locale setting.

#include "platform/ByteText.h"
#include "recordfiles/RecordText.h"
#include "records/SortedList.h"
#include "records/StudentRoster.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

namespace {

// Names in the order the lists must show them (UTF-8 here; the lists hold Windows-1252).
// Accented and special letters go with their base letter (Ð as D, Æ as AE, ß as SS, Þ as TH,
// Ø as O), small and capital letters alike; names alike so go unaccented first, then capital
// before small.
const char* const kInOrder[] = {
    "Aaron",
    "Adam",
    "adam",
    "Adams",
    "\xC3\x86r\xC3\xB8 Holm", // Ærø Holm
    "Ahmed",
    "Al",
    "Al Smith",
    "Alan",
    "\xC3\x90uro", // Ðuro
    "Elodie",
    "elodie",
    "\xC3\x89lodie", // Élodie
    "\xC3\xA9lodie", // élodie
    "Emma",
    "\xC3\x91" "and\xC3\xBA P\xC3\xA9rez", // Ñandú Pérez
    "Nora",
    "\xC3\x98yvind",         // Øyvind
    "\xC3\x96zil",           // Özil
    "\xC5\xA0\xC3\xA1rka",   // Šárka
    "Stra\xC3\x9F" "e",      // Straße
    "Stratton",
    "Strauss",
    "Thomas",
    "\xC3\x9E\xC3\xB3ra",    // Þóra
    "Tina",
    "Zoe Adams",
    "zoe adams",
    "Zo\xC3\xAB" " Adams",   // Zoë Adams
};

std::vector<std::string> entriesInOrder()
{
    std::vector<std::string> entries;
    int number = 1;
    for (const char* name : kInOrder)
        entries.push_back(StudentListItem(MakeStudentRecord(
            platform::toBytes(QString::fromUtf8(name)), static_cast<std::int16_t>(number++))));
    return entries;
}

std::vector<std::string> namesOf(const std::vector<std::string>& entries)
{
    std::vector<std::string> names;
    for (const std::string& entry : entries) {
        std::string name = NameField(entry);
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(platform::toQString(name).toStdString());
    }
    return names;
}

// Sets the C library's and Qt's default locale for the life of the object.
class LocaleSetting {
public:
    LocaleSetting(const char* cLocale, const QLocale& qtLocale)
        : oldC_(std::setlocale(LC_ALL, nullptr)), oldQt_(QLocale())
    {
        std::setlocale(LC_ALL, cLocale);
        QLocale::setDefault(qtLocale);
    }
    ~LocaleSetting()
    {
        std::setlocale(LC_ALL, oldC_.c_str());
        QLocale::setDefault(oldQt_);
    }

private:
    std::string oldC_;
    QLocale oldQt_;
};

} // namespace

TEST(ListOrder, AccentedLettersGoWithTheirBaseLetterWhateverTheLocale)
{
    const std::vector<std::string> expected = entriesInOrder();
    const size_t n = expected.size();
    // The same entries in other orders: reversed, and stepped through by 7 (no common factor
    // with the count, so every entry is taken once).
    ASSERT_NE(n % 7, 0u);
    std::vector<std::string> reversed(expected.rbegin(), expected.rend());
    std::vector<std::string> stepped;
    for (size_t i = 0; i < n; ++i)
        stepped.push_back(expected[(i * 7) % n]);

    struct Setting {
        const char* what;
        const char* cLocale;
        QLocale qtLocale;
    };
    // A school machine may run in the C locale; a Swedish one would put Ö after Z, a Turkish
    // one pairs other small and capital i's.
    const Setting settings[] = {
        {"C", "C", QLocale::c()},
        {"C.UTF-8, Swedish", "C.UTF-8", QLocale(QLocale::Swedish, QLocale::Sweden)},
        {"POSIX, Turkish", "POSIX", QLocale(QLocale::Turkish, QLocale::Turkey)},
        {"C, German", "C", QLocale(QLocale::German, QLocale::Germany)},
    };
    const std::vector<std::string>* const orders[] = {&expected, &reversed, &stepped};
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.what);
        LocaleSetting locale(setting.cLocale, setting.qtLocale);
        for (const std::vector<std::string>* from : orders) {
            std::vector<std::string> sorted = *from;
            SortListEntries(sorted);
            EXPECT_EQ(namesOf(sorted), namesOf(expected));
            EXPECT_EQ(sorted, expected);
        }
    }
}

// Class entries are wider than roster entries; the names decide their order just the same, and
// entries that differ only in their number go by the number's characters.
TEST(ListOrder, ClassEntriesByNameThenNumber)
{
    const std::string blanks(100, ' ');
    std::vector<std::string> classes = {
        FixWidth("Zoology", 25) + blanks + "3 ",
        FixWidth(platform::toBytes(QString::fromUtf8("\xC3\x89" "conomie")), 25) + blanks + "12",
        FixWidth("Algebra II", 25) + blanks + "7 ",
        FixWidth("Dance", 25) + blanks + "5 ",
        FixWidth("Algebra II", 25) + blanks + "1 ",
    };
    SortListEntries(classes);
    std::vector<std::string> numbers;
    for (const std::string& entry : classes)
        numbers.push_back(entry.substr(125));
    EXPECT_EQ(numbers, (std::vector<std::string>{"1 ", "7 ", "5 ", "12", "3 "}));
}
