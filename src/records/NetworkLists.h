#pragma once

// The class and student lists of the network set-up, classes.dat and students.dat in the data
// folder (the program folder's parent). Another program prepares them; this one only reads
// them: they are never created or written, and a missing one is an empty list.
//
// classes.dat: 32-byte records of the class name (25), five unused characters and the class
// number (2). students.dat: 31-byte records of the student name (21), the student number (2),
// the class number (2) and the password (6, each character stored with its code raised by the
// installed scramble amount; six blanks for none). Numbers are decimal text.

#include "recordfiles/RecordFile.h"
#include "recordfiles/StudentLists.h"

#include <cstdint>
#include <string>
#include <vector>

// students.dat's layout, shared with the progress records' check of the student, is in
// recordfiles/StudentLists.h.
inline constexpr int kClassRecordLength = 32;
inline constexpr int kClassNameWidth = 25;
inline constexpr int kClassNumberAt = 30;
// The class list's bound: numbers give at most 99 classes; ten times what those make leaves
// room for records that name no class and refuses anything else.
inline constexpr std::uint64_t kClassesFileMaxBytes = 10ull * 99 * kClassRecordLength;

namespace records {

// Every global of the network lists, with its start value; the program uses them by the names
// below. A new global goes in here, so that ResetNetworkListsState sets it back with the rest.
struct NetworkListsState {
    // The class entries between reading and listing (entries 1 to ClassCount; entry 0 is not
    // used).
    std::vector<std::string> classList;
    // The unscrambled password of the student logging in, held only while the password window
    // asks for it.
    std::string password;
};

inline NetworkListsState gNetworkListsState;

// Sets every global of the network lists back to its start value, for the tests.
inline void ResetNetworkListsState() { gNetworkListsState = {}; }

} // namespace records

// The network lists' globals by their program-wide names.
inline auto& gClassList = records::gNetworkListsState.classList;
inline auto& gPassword = records::gNetworkListsState.password;

std::string ClassesFilePath(); // the data folder's classes.dat

// A class entry (127 characters): the class name (25), 100 blanks, the class number field.
// The number is read back from the last two characters (ListItemNumber).
std::string ClassListItem(const std::string& record);

// A student entry (129 characters): the name (21), 100 blanks, the student number field, then
// the scrambled password field.
std::string NetworkStudentItem(const std::string& record);
int NetworkStudentNumber(const std::string& item);      // characters 122-123
std::string NetworkStudentName(const std::string& item); // the name field (first characters)
std::string ScrambledPassword(const std::string& item); // the last six characters
// What a list shows of an entry: control characters as blanks, and of a student entry all but
// the password.
std::string ClassShownText(const std::string& item);
std::string NetworkStudentShownText(const std::string& item);

struct ListRead {
    std::vector<std::string> items; // in file order
    records::FileResult status;
};

// The classes, and the students of one class. Whole records only; a record whose number is
// not 1-99 (two characters of garbage or blanks) names no class or student and is left out.
ListRead ReadClassItems();
ListRead ReadNetworkStudentItems(int classNumber);

// What became of a class and a student chosen from the lists, judged on the lists as they stand
// now: whoever prepares them may have changed them since they were shown. The class must still
// be listed under its number by its whole name field, and among that class's students one must
// still have the student's number, whole name field and password (the password by what it is,
// not by the blanks around it). Records are looked for wherever they stand: a hand-made list
// may give one number to two classes or to two students of a class.
enum class ListChange {
    none,            // both as shown
    classList,       // the class is no longer on the class list under the name shown
    studentList,     // the student is no longer on the class's students under the name shown
    // The student's name and number are still listed, but only with another password:
    passwordSet,     // the student had no password and now has one
    passwordChanged, // the student's password is another now
    passwordRemoved, // the student had a password and now has none
    unreadable,      // a list could not be read: status says why
};
ListChange ChangeSinceListed(const std::string& classEntry, const std::string& studentEntry,
                             records::FileResult& status);

// Wipes a secret's characters before the text is emptied.
void WipeText(std::string& text);
