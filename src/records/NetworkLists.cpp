#include "records/NetworkLists.h"

#include "display/Helpers.h"
#include "recordfiles/RecordText.h"
#include "records/SortedList.h"
#include "records/StudentRoster.h"
#include "session/SessionState.h"

#include <algorithm>

namespace {

constexpr int kPasswordAt = 25;
constexpr int kPasswordWidth = 6;
// A student entry: the name field, the blanks that hide the number, the number field.
constexpr size_t kStudentNumberInItem = kNetworkStudentNameWidth + kHiddenFieldsGap;

int numberAt(const std::string& record, int at)
{
    return FieldValue(std::string_view(record).substr(static_cast<size_t>(at), 2));
}

bool isStudentOrClassNumber(int number) { return number >= 1 && number <= kMaxStudentNumber; }

} // namespace

std::string ClassesFilePath() { return gDataPath + "classes.dat"; }

std::string ClassListItem(const std::string& record)
{
    const std::string r = FixWidth(record, kClassRecordLength);
    return r.substr(0, kClassNameWidth) + std::string(kHiddenFieldsGap, ' ') +
           r.substr(kClassNumberAt, 2);
}

std::string NetworkStudentItem(const std::string& record)
{
    const std::string r = FixWidth(record, kNetworkStudentRecordLength);
    return r.substr(0, kNetworkStudentNameWidth) + std::string(kHiddenFieldsGap, ' ') +
           r.substr(kNetworkStudentNumberAt, 2) + r.substr(kPasswordAt, kPasswordWidth);
}

int NetworkStudentNumber(const std::string& item)
{
    return item.size() < kStudentNumberInItem
               ? 0
               : FieldValue(std::string_view(item).substr(kStudentNumberInItem, 2));
}

std::string NetworkStudentName(const std::string& item)
{
    return item.substr(0, kNetworkStudentNameWidth);
}

std::string ScrambledPassword(const std::string& item)
{
    return item.size() < kPasswordWidth ? std::string() : item.substr(item.size() - kPasswordWidth);
}

std::string ClassShownText(const std::string& item)
{
    std::string shown = item;
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, ' ');
    return shown;
}

std::string NetworkStudentShownText(const std::string& item)
{
    return ClassShownText(item.substr(0, std::min(item.size(), kStudentNumberInItem + 2)));
}

ListRead ReadClassItems()
{
    ListRead list;
    records::ReadResult file =
        records::ReadFixedRecords(ClassesFilePath(), kClassRecordLength, kClassesFileMaxBytes);
    list.status = file.status;
    for (const std::string& record : file.records)
        if (isStudentOrClassNumber(numberAt(record, kClassNumberAt)))
            list.items.push_back(ClassListItem(record));
    return list;
}

ListRead ReadNetworkStudentItems(int classNumber)
{
    ListRead list;
    records::ReadResult file =
        records::ReadFixedRecords(NetworkStudentsFilePath(), kNetworkStudentRecordLength,
                                  kNetworkStudentsFileMaxBytes);
    list.status = file.status;
    for (const std::string& record : file.records)
        if (numberAt(record, kNetworkStudentClassAt) == classNumber &&
            isStudentOrClassNumber(numberAt(record, kNetworkStudentNumberAt)))
            list.items.push_back(NetworkStudentItem(record));
    return list;
}

namespace {

// The scrambled password without the blanks around it. UnscrambleText cuts those blanks and
// then moves each character on its own, so two fields give one password exactly when these
// texts are equal; the password itself is never unscrambled here.
std::string passwordText(const std::string& item) { return Trim(ScrambledPassword(item)); }

// Whether the list item holds the entry's number (read by numberOf) and its whole name field
// (its first nameWidth characters).
bool sameNumberAndName(const std::string& item, const std::string& entry,
                       int (*numberOf)(const std::string&), size_t nameWidth)
{
    return numberOf(item) == numberOf(entry) &&
           item.compare(0, nameWidth, entry, 0, nameWidth) == 0;
}

} // namespace

ListChange ChangeSinceListed(const std::string& classEntry, const std::string& studentEntry,
                             records::FileResult& status)
{
    // The lists are made by hand elsewhere and may give one number twice: the entries shown are
    // looked for wherever they stand, not only at the first record of their number.
    const ListRead classes = ReadClassItems();
    status = classes.status;
    if (!status.ok)
        return ListChange::unreadable;
    const bool classListed = std::any_of(
        classes.items.begin(), classes.items.end(), [&](const std::string& item) {
            return sameNumberAndName(item, classEntry, ListItemNumber, kClassNameWidth);
        });
    if (!classListed)
        return ListChange::classList;

    const ListRead students = ReadNetworkStudentItems(ListItemNumber(classEntry));
    status = students.status;
    if (!status.ok)
        return ListChange::unreadable;
    const std::string before = passwordText(studentEntry);
    const std::string* samePersonNow = nullptr; // listed still, but with another password
    for (const std::string& item : students.items) {
        if (!sameNumberAndName(item, studentEntry, NetworkStudentNumber, kNetworkStudentNameWidth))
            continue;
        if (passwordText(item) == before)
            return ListChange::none;
        if (samePersonNow == nullptr)
            samePersonNow = &item;
    }
    if (samePersonNow == nullptr)
        return ListChange::studentList;
    if (before.empty())
        return ListChange::passwordSet;
    return passwordText(*samePersonNow).empty() ? ListChange::passwordRemoved
                                                : ListChange::passwordChanged;
}

void WipeText(std::string& text)
{
    // Through a volatile pointer, so that the stores are not dropped as dead.
    volatile char* bytes = text.data();
    for (size_t i = 0; i < text.size(); ++i)
        bytes[i] = '\0';
    text.clear();
}
