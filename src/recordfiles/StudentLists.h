#pragma once

// The lists of students that a progress record's student number refers to: the single-computer
// roster, STUDENTS.DAT, and the network set-up's student list, students.dat (both in the data
// folder). Their layouts are named here, below the shell and the records area, because both use
// them: the records area lists and changes them, and a progress record is appended only while
// its number still names the student who logged in.
//
// STUDENTS.DAT: 25-byte records of the name (21 characters, blank-padded), the student number
// (two characters, left-justified: "7 ", "12") and the constant "99". students.dat: 31-byte
// records of the name (21), the student number (2), the class number (2) and the scrambled
// password (6). Numbers are decimal text.

#include "recordfiles/RecordFile.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kStudentRecordLength = 25;
inline constexpr int kStudentNameWidth = 21;
// Numbers are two characters in the lists and two digits in progress records.
inline constexpr int kMaxStudentNumber = 99;
// The roster file's bound: 99 students make 2,475 bytes; ten times as much leaves room for
// records the numbers do not count (a damaged or hand-made file) and refuses anything else.
inline constexpr std::uint64_t kStudentsFileMaxBytes =
    10ull * kMaxStudentNumber * kStudentRecordLength;

inline constexpr int kNetworkStudentRecordLength = 31;
// students.dat's name field is as wide as the roster's (kStudentNameWidth), but it is a layout
// of its own, of a file another program prepares, and so has a name of its own.
inline constexpr int kNetworkStudentNameWidth = 21;
inline constexpr int kNetworkStudentNumberAt = kNetworkStudentNameWidth;
inline constexpr int kNetworkStudentClassAt = kNetworkStudentNumberAt + 2;
// Numbers give at most 99 classes, and 99 students in each; ten times what those make leaves
// room for records that name nobody and refuses anything else.
inline constexpr std::uint64_t kNetworkStudentsFileMaxBytes =
    10ull * 99 * 99 * kNetworkStudentRecordLength;

std::string StudentsFilePath();        // the data folder's STUDENTS.DAT
std::string NetworkStudentsFilePath(); // the data folder's students.dat

// Whether the roster's records list the student `name` under the number: some record holds
// that number and that whole name field (name padded or cut to the field's width). The roster
// may be mended by hand or damaged, and so give one number twice: any of its records will do.
bool RosterNames(const std::vector<std::string>& roster, int number, std::string_view name);
// The name field of another student the roster gives the number to (a record with that number
// and another name field), or "" when it gives the number to `name` alone. A progress record
// carries only the number, so then the number's records are the other student's as much.
std::string NumberSharedWith(const std::vector<std::string>& roster, int number,
                             std::string_view name);
// The same as RosterNames in students.dat's records, among the students of the class
// classNumber: the program does not keep that list, which may give one number twice either.
bool NetworkListNames(const std::vector<std::string>& students, int classNumber, int number,
                      std::string_view name);

// Holds the installed set-up's list of students for reading (the roster; in the network set-up
// students.dat) and, while the student number still names the student `name` there (in the
// network set-up, in the class classNumber), calls work() with the very records checked: no
// change of the list by another computer or window comes between the check and the work, and
// whatever the work takes from the list (the students' names) is what was checked. Otherwise
// nothing is done, and the result is changedMeanwhile, for the list.
records::FileResult WhileStudentIsNamed(int classNumber, int number, std::string_view name,
                                        const records::HeldWork& work,
                                        std::chrono::milliseconds patience);

// Test seam: called when WhileStudentIsNamed has found the student named, just before the work,
// where a test plays what may still happen to the list's file then (a copy put in its place).
void SetStudentNamedHook(std::function<void()> hook); // empty: none
