#pragma once

// The printed student-records report: the progress records of one student or of all, by name
// and date, fifty rows a page under a title line with the page number and a three-line column
// heading, in 12-point Courier New.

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

// The 70-character row of a list line: name field and a blank (22), date mmddyy (7), lesson
// text (22), attempted, correct and percent (4 each), grade letter, two blanks, minutes (4).
std::string RecordReportRow(const std::string& line);

// The lines of each page: title, an empty line, the three heading lines, then up to 50 rows
// (FormatRecordLine's rules for percent, grade and lesson). name is "All Students" or the
// student's 21-character name field. lines are entries 1 to count (entry 0 is not used).
std::vector<std::vector<std::string>>
RecordReportPages(const std::string& name, const std::vector<std::string>& lines, int count);

// Prints the records of the student (1-99), or of all (-1). Says "No records found." and prints
// nothing when none match. Printer trouble is reported and the program goes on.
void PrintRecordReport(std::int16_t student);
