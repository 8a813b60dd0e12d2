#pragma once

// The printed student-records report: the progress records of one student or of all, by name
// and date, fifty rows a page under a title line with the page number and a three-line column
// heading, in 12-point Courier New.

#include "records/RecordList.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kReportRowsPerPage = 50;
inline constexpr int kReportRowLength = 70;

// The page is US Letter (612 x 792 points). A page holds 55 lines (title, empty line, three
// heading lines, 50 rows); at 12 points apart (6 lines to the inch, the pitch of 12-point
// Courier on a typewriter or line printer) they take 660 points: one inch above, 60 points
// below. The 70 columns of 7.2 points take 504 points, centred with 0.75 inch each side.
inline constexpr double kReportLinePitchPoints = 12;
inline constexpr double kReportTopPoints = 72;
inline constexpr double kReportLeftPoints = 54;

// The report's row (70 characters): the record list's fields (RecordRowFields gives the rules
// of percent, grade and lesson) in narrower columns, the name field followed by a blank.
inline constexpr RowColumn kReportRowColumns[] = {
    {RowField::Name, kStudentNameWidth + 1}, {RowField::Date, 7},    {RowField::Lesson, 22},
    {RowField::Attempted, 4},                {RowField::Correct, 4}, {RowField::Percent, 4},
    {RowField::Grade, 3},                    {RowField::Minutes, 4},
};
static_assert(RowLength(kReportRowColumns) == kReportRowLength);

// The report's row of a list line (kReportRowColumns).
std::string RecordReportRow(const std::string& line);

// Formats the list line as its report row and prints it on the next line of the report that
// PrintRecordReport is printing (nothing while none is).
void PrintRecordLine(const std::string& line);

// Prints the records of the student (1-99), or of all (-1). Says "No records found." and prints
// nothing when none match. Printer trouble is reported and the program goes on.
void PrintRecordReport(std::int16_t student);

// Prints the records of a student (1-99) chosen from a list, as PrintRecordReport does, but read
// only while the roster still lists the student shown (its whole name field) under the number,
// and held so meanwhile (WhileStudentIsNamed); the title's and the rows' names come from that
// very reading of the roster. When it does not (changedMeanwhile), or the roster or the records
// cannot be held or read, nothing is printed and the result says why, for the caller to report;
// otherwise the result is ok, whatever the report then met.
records::FileResult PrintChosenStudentsReport(std::int16_t student, const std::string& nameField);
