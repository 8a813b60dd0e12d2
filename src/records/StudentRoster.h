#pragma once

// The single-computer roster, STUDENTS.DAT in the data folder (its layout:
// recordfiles/StudentLists.h). Records stay in the order the students were added. The roster
// lives only in the file; every list is rebuilt from it.

#include "recordfiles/RecordFile.h"
#include "recordfiles/StudentLists.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// Every global of the roster, with its start value; the program uses it by the name below. A
// new global goes in here, so that ResetStudentRosterState sets it back with the rest.
struct StudentRosterState {
    // The last roster record read or built.
    std::string studentRecord;
};

inline StudentRosterState gStudentRosterState;

// Sets every global of the roster back to its start value, for the tests.
inline void ResetStudentRosterState() { gStudentRosterState = {}; }

} // namespace records

// The roster's global by its program-wide name.
inline auto& gStudentRecord = records::gStudentRosterState.studentRecord;

std::string StudentsTempPath(); // the data folder's STUDENTS.TMP

std::string MakeStudentRecord(const std::string& name, std::int16_t number);

// The name field of a roster record or list entry: its first kStudentNameWidth characters.
std::string NameField(std::string_view text);
// The name field without its trailing blanks, as titles and messages show a name.
std::string TrimmedName(std::string_view text);

// The text of a roster list entry: the name field, 100 blanks, the number field (123
// characters). The blanks push the number out of sight; it is read back from the last two
// characters (ListItemNumber) and the name from its name field (NameField).
std::string StudentListItem(const std::string& record);
int ListItemNumber(const std::string& item);

// The roster's records in file order.
records::ReadResult ReadStudentRecords();
// The same for the windows that list the roster: a roster that cannot be read is reported in a
// warning box.
records::ReadResult ReadStudentRecordsReported();
// Every record's list entry, in list order, from ReadStudentRecordsReported.
std::vector<std::string> SortedStudentListItems();

bool StudentNumberInUse(std::int16_t number);
// The name field (with its trailing blanks) of the first record with that number; "" if none.
std::string StudentName(std::int16_t number);
// The same in the records of a reading of the roster already made.
std::string StudentName(const std::vector<std::string>& roster, std::int16_t number);

// The smallest number that no record carries, or 0 when 1 to 99 are all taken.
int FreeStudentNumber(const std::vector<std::string>& roster);

struct AddResult {
    records::FileResult file;
    bool rosterFull = false; // refused: numbers 1 to 99 are all in use
    int number = 0;          // the new student's number
};

// Adds the student with the smallest free number at the end of the roster. The name is kept
// as typed (leading blanks too) and cut to 21 characters.
AddResult FileAddStudent(const std::string& studentnam);
// A student chosen from a list may have been renamed, or deleted and the number given to
// another, on another computer or in another window since the list was shown. So the changes
// below take shownName, the whole name field of the entry chosen, and act only while the roster
// as it stands under the change's own lock still lists that name under the number (RosterNames);
// else nothing changes and the result is changedMeanwhile. The roster may give one number to two
// students (mended by hand, or damaged): a change for the entry shown then touches only the
// records of that name field and number, never the other student's.

// Renames every record with that number; place, number and constant stay. With shownName, only
// the records of the entry shown (that name field and number), while the roster lists it.
records::FileResult FileEditStudent(std::int16_t studentnum, const std::string& Newstudentnam,
                                    const std::optional<std::string>& shownName = std::nullopt);
// deletecase 1 removes every record with that number, 2 empties the roster; others do nothing.
// first, when given, is a change that must come before the roster's and only when the roster can
// be changed too (records::FirstChange): the student's progress records. With shownName
// (deletecase 1), only while the roster lists the entry shown, and only its records go (that name
// field and number); else first is not called. A progress record carries only the number, so
// when the roster also gives the number to another student, the number's progress records are
// hers too: first is not called, and sharedWith, when given, is set to her name field ("" when
// nobody shares the number).
records::FileResult FileDeleteStudent(std::int16_t studentnum, std::int16_t deletecase,
                                      const records::FirstChange& first = {},
                                      const std::optional<std::string>& shownName = std::nullopt,
                                      std::string* sharedWith = nullptr);

// What a window says when the student chosen from its list is no longer on the roster as shown
// (changedMeanwhile): the roster changed, then what was not done (notDone), then that the list
// shows the roster afresh.
QString RosterChangedText(const QString& notDone);

// Why nothing was done for the number's progress records: the roster gives the number to the
// student `name` and to `other` as well (names as shown), and a record carries only the number.
QString NumberSharedText(int number, const std::string& name, const std::string& other);
