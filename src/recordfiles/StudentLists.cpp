/*
 * Checks that a student stands in the current student file and runs work only while that holds. In
 * the network set-up the file is students.dat, matched by class, number and name; otherwise it is
 * the roster STUDENTS.DAT, matched by number and name. gRecordMode chooses the file, its record
 * length and its size bound, and HoldFixedRecords gives the same list to the check and to the
 * work. An optional hook, set by SetStudentNamedHook, runs between a successful check and the
 * work.
 */
#include "recordfiles/StudentLists.h"

#include "platform/InstalledSetup.h"
#include "recordfiles/RecordText.h"
#include "session/SessionState.h"

#include <algorithm>

namespace {

// Reads a two-character number, so " 7" and "7 " both give 7; a record too short to reach the
// field gives 0.
int numberAt(std::string_view record, int at)
{
    return FieldValue(FieldAt(record, {static_cast<size_t>(at), 2}));
}

// The name is padded or cut to width first, so "Ann" matches "Ann" followed by blanks, and a
// record shorter than width never matches.
bool namesAt(std::string_view record, std::string_view name, int width)
{
    return FieldAt(record, {0, static_cast<size_t>(width)}) == FixWidth(name, width);
}

// A function-local static holds the one hook that every call of WhileStudentIsNamed uses.
std::function<void()>& studentNamedHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

std::string StudentsFilePath() { return gDataPath + "STUDENTS.DAT"; }
std::string NetworkStudentsFilePath() { return gDataPath + "students.dat"; }

bool RosterNames(const std::vector<std::string>& roster, int number, std::string_view name)
{
    return std::any_of(roster.begin(), roster.end(), [&](const std::string& record) {
        return numberAt(record, kStudentNameWidth) == number &&
               namesAt(record, name, kStudentNameWidth);
    });
}

// Gives the name field, blanks included, of the first record that holds the number under another
// name; an empty result means no other name holds it.
std::string NumberSharedWith(const std::vector<std::string>& roster, int number,
                             std::string_view name)
{
    for (const std::string& record : roster)
        if (numberAt(record, kStudentNameWidth) == number &&
            !namesAt(record, name, kStudentNameWidth))
            return std::string(FieldAt(record, {0, kStudentNameWidth}));
    return {};
}

bool NetworkListNames(const std::vector<std::string>& students, int classNumber, int number,
                      std::string_view name)
{
    return std::any_of(students.begin(), students.end(), [&](const std::string& record) {
        return numberAt(record, kNetworkStudentClassAt) == classNumber &&
               numberAt(record, kNetworkStudentNumberAt) == number &&
               namesAt(record, name, kNetworkStudentNameWidth);
    });
}

void SetStudentNamedHook(std::function<void()> hook) { studentNamedHook() = std::move(hook); }

records::FileResult WhileStudentIsNamed(int classNumber, int number, std::string_view name,
                                        const records::HeldWork& work,
                                        std::chrono::milliseconds patience)
{
    const bool network = gRecordMode == platform::InstalledSetup::kNetwork;
    const std::string path = network ? NetworkStudentsFilePath() : StudentsFilePath();
    return records::HoldFixedRecords(
        path, network ? kNetworkStudentRecordLength : kStudentRecordLength,
        [&](const std::vector<std::string>& students) {
            if (network ? NetworkListNames(students, classNumber, number, name)
                        : RosterNames(students, number, name)) {
                // The hook runs only after a match, just before the work.
                if (studentNamedHook())
                    studentNamedHook()();
                return work(students);
            }
            // When the list no longer names the student, the work does not run and
            // ChangedMeanwhile(path) is returned instead.
            return records::ChangedMeanwhile(path);
        },
        patience, network ? kNetworkStudentsFileMaxBytes : kStudentsFileMaxBytes);
}
