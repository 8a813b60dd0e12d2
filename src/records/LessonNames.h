#pragma once

// The lesson texts of progress records. The record file may hold records of the family's
// other drill and course programs, each with its own product code (a letter and a digit; this
// program writes "P4"); a record's code, kind and problem-type fields pick its lesson text.

#include <array>
#include <string>

namespace records {

// Every global of the lesson names, with its start value (empty until LoadLessonNames); the
// program uses them by the names below. A new global goes in here, so that
// ResetLessonNamesState sets it back with the rest.
struct LessonNamesState {
    // Drill programs, by product digit (0-7) and problem type (0-46); used for every product
    // letter but "C".
    std::array<std::array<std::string, 47>, 8> practiceLessonNames{};
    // Course programs, by product digit (0-7), chapter (0-14) and lesson (0-14).
    std::array<std::array<std::array<std::string, 15>, 15>, 8> courseLessonNames{};
};

inline LessonNamesState gLessonNamesState;

// Empties both tables, as before LoadLessonNames, for the tests.
inline void ResetLessonNamesState() { gLessonNamesState = {}; }

} // namespace records

// The lesson names' globals by their program-wide names.
inline auto& gPracticeLessonNames = records::gLessonNamesState.practiceLessonNames;
inline auto& gCourseLessonNames = records::gLessonNamesState.courseLessonNames;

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
