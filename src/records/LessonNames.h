#pragma once

// The lesson texts of progress records. The record file may hold records of the family's
// other drill and course programs, each with its own product code (a letter and a digit; this
// program writes "P4"); a record's code, kind and problem-type fields pick its lesson text.

#include <array>
#include <string>

// Drill programs, by product digit (0-7) and problem type (0-46); used for every product
// letter but "C".
inline std::array<std::array<std::string, 47>, 8> gPracticeLessonNames{};
// Course programs, by product digit (0-7), chapter (0-14) and lesson (0-14).
inline std::array<std::array<std::array<std::string, 15>, 15>, 8> gCourseLessonNames{};

// Fills both tables with their fixed texts (the same at every call). Entries without a text
// are empty.
void LoadLessonNames();

// The lesson text of a record's product code, kind ("99" practice, "98" test) and problem-type
// fields. For a "C" code the kind is the chapter and the type the lesson; other codes give the
// test text for kind 98. Indexes outside the tables give the empty text.
std::string LessonDescription(const std::string& productCode, const std::string& kind,
                              const std::string& type);

// Also the rule of the record rows, which read the fields from a list line.
inline constexpr const char* kTestLessonText = "Test...various prob types";
