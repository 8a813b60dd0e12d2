/*
 * Reads, looks up and changes the single-computer roster, whose records are a name field, a
 * two-character number field and the constant "99". Lookups read the whole file afresh each time,
 * and most of them leave the last record they looked at in gStudentRecord. Adding goes through
 * records::AppendMadeRecord, and renaming and deleting through records::RewriteFixedRecords. In
 * both, the new content is worked out in a callback from the roster as read under the file's lock.
 * A change for an entry chosen from a list first checks stillShown, and makes no change when the
 * entry is gone.
 */
#include "records/StudentRoster.h"

#include "platform/ByteText.h"
#include "recordfiles/RecordText.h"
#include "records/SortedList.h"
#include "session/SessionState.h"

#include <algorithm>

namespace {

int recordNumber(const std::string& record)
{
    // The number field is the two characters right after the name field.
    return FieldValue(std::string_view(record).substr(kStudentNameWidth, 2));
}

} // namespace

std::string StudentsTempPath() { return gDataPath + "STUDENTS.TMP"; }

std::string MakeStudentRecord(const std::string& name, std::int16_t number)
{
    // A negative number is stored as its absolute value, so -7 and 7 make the same number field.
    return FixWidth(name, kStudentNameWidth) +
           FixWidth(std::to_string(number < 0 ? -number : number), 2) + "99";
}

std::string NameField(std::string_view text)
{
    return std::string(text.substr(0, kStudentNameWidth));
}

std::string TrimmedName(std::string_view text)
{
    std::string name = NameField(text);
    // An all-blank name gives npos, and npos + 1 wraps to 0, so the whole field is erased and ""
    // comes back.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string StudentListItem(const std::string& record)
{
    // The number field goes last, so ListItemNumber can read it back from the entry's final two
    // characters.
    return NameField(record) + std::string(kHiddenFieldsGap, ' ') +
           record.substr(kStudentNameWidth, 2);
}

int ListItemNumber(const std::string& item)
{
    // An entry shorter than two characters is read whole instead of being cut.
    return FieldValue(std::string_view(item).substr(item.size() < 2 ? 0 : item.size() - 2));
}

records::ReadResult ReadStudentRecords()
{
    return records::ReadFixedRecords(StudentsFilePath(), kStudentRecordLength,
                                     kStudentsFileMaxBytes);
}

records::ReadResult ReadStudentRecordsReported()
{
    records::ReadResult roster = ReadStudentRecords();
    records::ReportFailure(roster.status, QStringLiteral("The student list could not be read."));
    return roster;
}

std::vector<std::string> SortedStudentListItems()
{
    std::vector<std::string> items;
    for (const std::string& record : ReadStudentRecordsReported().records) {
        // After the loop gStudentRecord holds the roster's last record; an empty roster leaves it
        // as it was.
        gStudentRecord = record;
        items.push_back(StudentListItem(record));
    }
    SortListEntries(items);
    return items;
}

bool StudentNumberInUse(std::int16_t number)
{
    for (const std::string& record : ReadStudentRecords().records) {
        gStudentRecord = record;
        // The loop returns at the first match, so gStudentRecord then holds the matching record;
        // with no match it holds the last one read.
        if (recordNumber(record) == number)
            return true;
    }
    return false;
}

std::string StudentName(std::int16_t number)
{
    for (const std::string& record : ReadStudentRecords().records) {
        gStudentRecord = record;
        if (recordNumber(record) == number)
            return NameField(record);
    }
    return {};
}

std::string StudentName(const std::vector<std::string>& roster, std::int16_t number)
{
    // Unlike the file-reading overload, this one leaves gStudentRecord alone.
    const auto found = std::find_if(roster.begin(), roster.end(), [number](const std::string& r) {
        return recordNumber(r) == number;
    });
    return found == roster.end() ? std::string() : NameField(*found);
}

int FreeStudentNumber(const std::vector<std::string>& roster)
{
    // Slot 0 and numbers outside 1 to kMaxStudentNumber are never marked. For example, a roster
    // holding 1, 2 and 4 gives 3.
    std::vector<bool> taken(kMaxStudentNumber + 1, false);
    for (const std::string& record : roster) {
        int n = recordNumber(record);
        if (n >= 1 && n <= kMaxStudentNumber)
            taken[static_cast<size_t>(n)] = true;
    }
    for (int n = 1; n <= kMaxStudentNumber; ++n)
        if (!taken[static_cast<size_t>(n)])
            return n;
    return 0;
}

AddResult FileAddStudent(const std::string& studentnam)
{
    // The free number is chosen from the roster as it stands under the append's own lock, so
    // two programs adding at the same moment cannot both take it.
    AddResult result;
    result.file = records::AppendMadeRecord(
        StudentsFilePath(), kStudentRecordLength,
        [&](const std::vector<std::string>& roster) -> std::optional<std::string> {
            // The number is stored from inside the callback, because the callback runs under the
            // append's lock.
            result.number = FreeStudentNumber(roster);
            if (result.number == 0) {
                result.rosterFull = true;
                // Returning nullopt makes nothing get appended, with rosterFull telling why.
                return std::nullopt;
            }
            gStudentRecord =
                MakeStudentRecord(studentnam, static_cast<std::int16_t>(result.number));
            return gStudentRecord;
        },
        records::gLockPatience, kStudentsFileMaxBytes);
    if (!result.file.ok)
        result.number = 0;
    return result;
}

namespace {

// Whether a change for a student chosen from a list may act: the roster as read under the
// change's lock still lists the entry shown (when a list showed one).
bool stillShown(const std::vector<std::string>& roster, int number,
                const std::optional<std::string>& shownName)
{
    return !shownName || RosterNames(roster, number, *shownName);
}

// Whether a change for the number touches the record: any record with the number, or with
// shownName only the entry shown's (its name field too).
bool touches(const std::string& record, int number, const std::optional<std::string>& shownName)
{
    return recordNumber(record) == number &&
           (!shownName || NameField(record) == FixWidth(*shownName, kStudentNameWidth));
}

} // namespace

records::FileResult FileEditStudent(std::int16_t studentnum, const std::string& Newstudentnam,
                                    const std::optional<std::string>& shownName)
{
    const std::string name = FixWidth(Newstudentnam, kStudentNameWidth);
    return records::RewriteFixedRecords(
        StudentsFilePath(), StudentsTempPath(), kStudentRecordLength,
        [&](std::vector<std::string> roster) -> std::optional<std::vector<std::string>> {
            // Without the shown entry the roster is left untouched, and the callback returns
            // nullopt.
            if (!stillShown(roster, studentnum, shownName))
                return std::nullopt;
            for (std::string& record : roster)
                if (touches(record, studentnum, shownName))
                    record.replace(0, kStudentNameWidth, name);
            return roster;
        },
        records::gLockPatience, kStudentsFileMaxBytes);
}

records::FileResult FileDeleteStudent(std::int16_t studentnum, std::int16_t deletecase,
                                      const records::FirstChange& first,
                                      const std::optional<std::string>& shownName,
                                      std::string* sharedWith)
{
    if (sharedWith)
        sharedWith->clear();
    if (deletecase != 1 && deletecase != 2)
        return {};
    // Emptying the roster ignores shownName, so case 2 never checks it and never looks for a
    // shared number.
    const std::optional<std::string> shown = deletecase == 1 ? shownName : std::nullopt;
    // Read under the roster's lock by the change, which comes before first.
    std::string shared;
    records::FirstChange firstUnlessShared;
    if (first)
        firstUnlessShared = [&] { return shared.empty() ? first() : records::FileResult{}; };
    records::FileResult result = records::RewriteFixedRecords(
        StudentsFilePath(), StudentsTempPath(), kStudentRecordLength,
        [&](std::vector<std::string> roster) -> std::optional<std::vector<std::string>> {
            if (!stillShown(roster, studentnum, shown))
                return std::nullopt;
            if (shown)
                shared = NumberSharedWith(roster, studentnum, *shown);
            std::erase_if(roster, [&](const std::string& record) {
                // In case 2 every record matches, which leaves an empty roster.
                return deletecase == 2 || touches(record, studentnum, shown);
            });
            return roster;
        },
        records::gLockPatience, kStudentsFileMaxBytes, firstUnlessShared);
    if (sharedWith && result.ok)
        *sharedWith = shared;
    return result;
}

QString RosterChangedText(const QString& notDone)
{
    return QStringLiteral("The class roster was changed meanwhile, on another computer or in "
                          "another window: the student chosen is no longer on it under the name "
                          "shown.\n\n%1 The list now shows the roster as it is.")
        .arg(notDone);
}

QString NumberSharedText(int number, const std::string& name, const std::string& other)
{
    // arg(number) fills %1, the lowest marker; the two-string arg then fills %2 with name and %3
    // with other.
    return QStringLiteral("%3 has number %1 too, and a progress record carries only its "
                          "student's number, so %2's records cannot be told apart from %3's.")
        .arg(number)
        .arg(platform::toQString(name), platform::toQString(other));
}
