#include "recordfiles/StudentLists.h"

#include "platform/InstalledSetup.h"
#include "recordfiles/RecordText.h"
#include "session/SessionState.h"

#include <algorithm>

namespace {

int numberAt(std::string_view record, int at)
{
    return FieldValue(FieldAt(record, {static_cast<size_t>(at), 2}));
}

bool namesAt(std::string_view record, std::string_view name, int width)
{
    return FieldAt(record, {0, static_cast<size_t>(width)}) == FixWidth(name, width);
}

} // namespace

std::string StudentsFilePath() { return gDataPath + "STUDENTS.DAT"; }
std::string NetworkStudentsFilePath() { return gDataPath + "students.dat"; }

bool RosterNames(const std::vector<std::string>& roster, int number, std::string_view name)
{
    for (const std::string& record : roster)
        if (numberAt(record, kStudentNameWidth) == number)
            return namesAt(record, name, kStudentNameWidth);
    return false;
}

bool NetworkListNames(const std::vector<std::string>& students, int classNumber, int number,
                      std::string_view name)
{
    // The list is made by hand elsewhere and may give one number to two students of a class:
    // any of its records will do.
    return std::any_of(students.begin(), students.end(), [&](const std::string& record) {
        return numberAt(record, kNetworkStudentClassAt) == classNumber &&
               numberAt(record, kNetworkStudentNumberAt) == number &&
               namesAt(record, name, kNetworkStudentNameWidth);
    });
}

records::FileResult WhileStudentIsNamed(int classNumber, int number, std::string_view name,
                                        const std::function<records::FileResult()>& work,
                                        std::chrono::milliseconds patience)
{
    const bool network = gRecordMode == platform::InstalledSetup::kNetwork;
    const std::string path = network ? NetworkStudentsFilePath() : StudentsFilePath();
    return records::HoldFixedRecords(
        path, network ? kNetworkStudentRecordLength : kStudentRecordLength,
        [&](const std::vector<std::string>& students) {
            if (network ? NetworkListNames(students, classNumber, number, name)
                        : RosterNames(students, number, name))
                return work();
            return records::ChangedMeanwhile(path);
        },
        patience, network ? kNetworkStudentsFileMaxBytes : kStudentsFileMaxBytes);
}
