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

// Whether the student number names the student `name` in the roster's records: the first
// record with that number (the one whose name the record list and the report show) holds that
// whole name field (name padded or cut to the field's width).
bool RosterNames(const std::vector<std::string>& roster, int number, std::string_view name);
// The same in students.dat's records, among the students of the class classNumber, but by any
// record with that number: the program does not keep that list, which may give one number twice.
bool NetworkListNames(const std::vector<std::string>& students, int classNumber, int number,
                      std::string_view name);

// Holds the installed set-up's list of students for reading (the roster; in the network set-up
// students.dat) and, while the student number still names the student `name` there (in the
// network set-up, in the class classNumber), calls work(): no change of the list by another
// computer or window comes between the check and the work. Otherwise nothing is done, and the
// result is changedMeanwhile, for the list.
records::FileResult WhileStudentIsNamed(int classNumber, int number, std::string_view name,
                                        const std::function<records::FileResult()>& work,
                                        std::chrono::milliseconds patience);
