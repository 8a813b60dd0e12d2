// The order of the student and class lists: alphabetical as a reader means it, the same on
// every machine whatever its locale setting.

#include "RecordsFixture.h"

#include "platform/ByteText.h"
#include "recordfiles/RecordText.h"
#include "records/LoginWindow.h"
#include "records/NetworkLists.h"
#include "records/NetworkLoginWindow.h"
#include "records/RosterWindow.h"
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
// Ø as O), small and capital letters alike; names alike so go by their Windows-1252 bytes.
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
    "Zo\xC3\xAB" " Adams",   // Zoë Adams
    "zoe adams",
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

namespace {

class ListOrderInTheWindows : public records_test::RecordsTest {};

// A student or class as the files give it, and as a list shows it: "name #number".
struct Listed {
    const char* name; // UTF-8
    int number;
};

std::string shown(const Listed& listed)
{
    return std::string(listed.name) + " #" + std::to_string(listed.number);
}

std::string shown(const std::string& name, int number)
{
    std::string trimmed = name;
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    return platform::toQString(trimmed).toStdString() + " #" + std::to_string(number);
}

std::string bytesOf(const char* utf8) { return platform::toBytes(QString::fromUtf8(utf8)); }

} // namespace

// Names alike but for case or accents go by their bytes, never by the number that each list
// entry hides far to the right of the name; only identical names go by the number. Each list
// builds its entries in its own way, so each is read as its window lists it.
TEST_F(ListOrderInTheWindows, NamesAlikeGoByTheirBytesWhateverTheirNumbers)
{
    struct Case {
        std::vector<Listed> inFile;
        std::vector<Listed> listed;
    };
    const Case cases[] = {
        {{{"Zo\xC3\xAB", 1}, {"ZOE", 2}, {"Zoe", 3}}, {{"ZOE", 2}, {"Zoe", 3}, {"Zo\xC3\xAB", 1}}},
        {{{"zoe", 1}, {"Zo\xC3\xAB", 2}}, {{"Zo\xC3\xAB", 2}, {"zoe", 1}}},
        {{{"\xC3\xA9lodie", 1}, {"\xC3\x89lodie", 2}, {"elodie", 3}, {"Elodie", 4}},
         {{"Elodie", 4}, {"elodie", 3}, {"\xC3\x89lodie", 2}, {"\xC3\xA9lodie", 1}}},
        // The letters decide before the bytes: Zoey after every Zoe.
        {{{"zoe", 1}, {"Zoey", 2}, {"ZOE", 3}}, {{"ZOE", 3}, {"zoe", 1}, {"Zoey", 2}}},
        // Identical names go by the number's characters.
        {{{"Ann", 3}, {"Ann", 12}, {"Ann", 2}}, {{"Ann", 12}, {"Ann", 2}, {"Ann", 3}}},
    };
    constexpr int kClass = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.inFile.front()));
        std::vector<std::string> expected;
        for (const Listed& listed : c.listed)
            expected.push_back(shown(listed));
        std::string roster, classes, students;
        for (const Listed& listed : c.inFile) {
            const std::string name = bytesOf(listed.name);
            const std::string number = std::to_string(listed.number);
            roster += MakeStudentRecord(name, static_cast<std::int16_t>(listed.number));
            classes += FixWidth(name, kClassNameWidth) + "     " + FixWidth(number, 2);
            students += FixWidth(name, kNetworkStudentNameWidth) + FixWidth(number, 2) +
                        std::to_string(kClass) + std::string(6, ' ');
        }
        writeFile("STUDENTS.DAT", roster);
        writeFile("classes.dat", classes);
        writeFile("students.dat", students);

        frmStudents rosterWindow;
        rosterWindow.Form_Load();
        frmLogin login;
        login.ReadStudents();
        login.FillStudentList();
        frmNetworkLogin networkLogin;
        networkLogin.ReadClasses();
        networkLogin.FillClassList();
        networkLogin.ReadStudents(kClass);
        networkLogin.FillStudentList();

        std::vector<std::string> inRoster, inLogin, networkClasses, networkStudents;
        for (const std::string& entry : rosterWindow.entries())
            inRoster.push_back(shown(NameField(entry), ListItemNumber(entry)));
        for (const std::string& entry : login.entries())
            inLogin.push_back(shown(NameField(entry), ListItemNumber(entry)));
        for (const std::string& entry : networkLogin.classEntries())
            networkClasses.push_back(
                shown(entry.substr(0, kClassNameWidth), ListItemNumber(entry)));
        for (const std::string& entry : networkLogin.studentEntries())
            networkStudents.push_back(
                shown(NetworkStudentName(entry), NetworkStudentNumber(entry)));
        EXPECT_EQ(inRoster, expected);
        EXPECT_EQ(inLogin, expected);
        EXPECT_EQ(networkClasses, expected);
        EXPECT_EQ(networkStudents, expected);
    }
}
