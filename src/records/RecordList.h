#pragma once

// The progress records of RECORDS.DAT as the record windows and the printed report show them:
// selected for one student or all, turned into list lines with sort keys, sorted, and formatted
// as rows. Also the removal of records.
//
// A progress record is read through ParseProgressRecord (recordfiles/ProgressRecordFile.h). A
// record with the code "S4" is listed as "P7"; the file keeps "S4".

#include "recordfiles/ProgressRecordFile.h"
#include "recordfiles/RecordFile.h"
#include "records/StudentRoster.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr int kRecordLineLength = 42;
inline constexpr int kRecordRowLength = 71;

// A list line (42 characters): the student's roster name field, the record's date as yy then
// mmdd (so that lines sort by date), the product code as listed, and the record's kind, type and
// three counts unchanged.
namespace record_line {
inline constexpr FieldSpan kName{0, kStudentNameWidth};
inline constexpr FieldSpan kYear{kName.end(), 2};
inline constexpr FieldSpan kMonthDay{kYear.end(), 4};
inline constexpr FieldSpan kCode{kMonthDay.end(), 2};
inline constexpr FieldSpan kKind{kCode.end(), 2};
inline constexpr FieldSpan kType{kKind.end(), 2};
inline constexpr FieldSpan kAttempted{kType.end(), 3};
inline constexpr FieldSpan kCorrect{kAttempted.end(), 3};
inline constexpr FieldSpan kMinutes{kCorrect.end(), 3};
static_assert(kMinutes.end() == kRecordLineLength);
} // namespace record_line

namespace records {

// Every global of the record list, with its start value; the program uses them by the names
// below. A new global goes in here, so that ResetRecordListState sets it back with the rest.
struct RecordListState {
    // The last list built: entries 1 to gRecordCount (entry 0 is not used). No fixed size.
    std::vector<std::string> recordLines;
    std::vector<std::string> recordKeys;
    int recordCount = 0;
    // 1 Name, 2 Percent, 3 Date, 4 Lesson; 1 increasing, 2 decreasing.
    std::int16_t sortField = 1;
    std::int16_t sortDirection = 1;
    // The student argument of the last list built, after resolution; kept for the whole run.
    std::int16_t previousRecordSelection = 0;
    // The last progress record read.
    std::string progressRecord;
};

inline RecordListState gRecordListState;

// Sets every global of the record list back to its start value, for the tests.
inline void ResetRecordListState() { gRecordListState = {}; }

} // namespace records

// The record list's globals by their program-wide names.
inline auto& gRecordLines = records::gRecordListState.recordLines;
inline auto& gRecordKeys = records::gRecordListState.recordKeys;
inline auto& gRecordCount = records::gRecordListState.recordCount;
inline auto& gSortField = records::gRecordListState.sortField;
inline auto& gSortDirection = records::gRecordListState.sortDirection;
inline auto& gPreviousRecordSelection = records::gRecordListState.previousRecordSelection;
inline auto& gProgressRecord = records::gRecordListState.progressRecord;

// The list line of a progress record; name is the student's roster name field, "" for a
// student not on the roster (the line then gets a blank name of full width).
std::string RecordListLine(const std::string& progressRecord, const std::string& name);

// The percent field of a Percent key: the integer part of correct / attempted x 100, right-
// aligned in three characters.
std::string PercentKey(int correct, int attempted);

// The sort key of a list line by sort field.
std::string RecordSortKey(const std::string& line, int sortField);

// Builds the list of one student's records (1-99), of all (-1) or of the same selection as the
// last call (-99) into gRecordLines and gRecordKeys by gSortField, sets gRecordCount and sorts
// by gSortDirection. Telling the student that nothing matched and filling the list window are
// the record list window's part. A file that cannot be read gives its failure; a roster that
// cannot be read leaves the names blank and gives its failure too.
records::FileResult BuildRecordList(std::int16_t student);
// The same with the names of a reading of the roster already made (its records, `roster`): the
// one that was checked to name a student chosen from a list. Only RECORDS.DAT is read.
records::FileResult BuildRecordList(std::int16_t student, const std::vector<std::string>& roster);

// The printed report's list: the records of one student (1-99) or of all (-1) as list lines in
// gRecordLines, each line its own key (so by name, then date), sorted by gSortDirection.
// Leaves gRecordCount and the previous selection alone. Returns the number of lines; status
// says whether the record file or the roster could not be read.
int BuildReportList(std::int16_t student, records::FileResult& status);
// The same with the names of a reading of the roster already made (its records, `roster`).
int BuildReportList(std::int16_t student, const std::vector<std::string>& roster,
                    records::FileResult& status);

// Sorts entries 1 to count by key into the order of the exchange sort: for each i, each later j
// whose key is smaller (direction 1) or greater (direction 2) by byte comparison is exchanged
// with i. Equal keys are never exchanged, yet they move as others pass them; the order they end
// in is part of the behaviour and is kept exactly, in n log n time rather than the loop's n^2.
// Other directions leave the order alone.
void SortRecordList(std::vector<std::string>& keys, std::vector<std::string>& lines,
                    std::int16_t direction, int count);

// The fields of a list line as the rows show them: the 21-character name field, the date as
// mmddyy, the lesson text, the three counts, the percent (100 when nothing was attempted, else
// rounded half up) and the grade letter (blank below 5 attempted, else A from 90, B from 80,
// C from 70, D below).
struct RecordRow {
    std::string name;
    std::string date;
    std::string lesson;
    int attempted = 0;
    int correct = 0;
    int percent = 0;
    char grade = ' ';
    int minutes = 0;
};
RecordRow RecordRowFields(const std::string& line);

// The columns of a row, left to right: each shows its field of RecordRow padded with blanks on
// the right or cut to the column's width (Blanks shows blanks). A row is its table of columns.
enum class RowField { Name, Date, Lesson, Attempted, Correct, Percent, Grade, Minutes, Blanks };
struct RowColumn {
    RowField field;
    int width;
};

constexpr int RowLength(std::span<const RowColumn> columns)
{
    int length = 0;
    for (const RowColumn& column : columns)
        length += column.width;
    return length;
}

// Where the field's (first) column lies in the row; width 0 when the row has none.
constexpr FieldSpan RowColumnOf(std::span<const RowColumn> columns, RowField field)
{
    std::size_t start = 0;
    for (const RowColumn& column : columns) {
        if (column.field == field)
            return {start, static_cast<std::size_t>(column.width)};
        start += static_cast<std::size_t>(column.width);
    }
    return {start, 0};
}

// The record list's row (71 characters), which the list window's column labels stand over.
inline constexpr RowColumn kRecordRowColumns[] = {
    {RowField::Name, 18},    {RowField::Date, 7},      {RowField::Lesson, 22},
    {RowField::Blanks, 1},   {RowField::Attempted, 5}, {RowField::Correct, 5},
    {RowField::Percent, 5},  {RowField::Grade, 3},     {RowField::Minutes, 5},
};
static_assert(RowLength(kRecordRowColumns) == kRecordRowLength);

// The row of a list line by a table of columns.
std::string FormatRecordRow(const std::string& line, std::span<const RowColumn> columns);

// The record list's row of a list line (kRecordRowColumns).
std::string FormatRecordLine(const std::string& line);

// Mode 1 removes every record of the student from RECORDS.DAT, keeping the others in file
// order; mode 2 empties the file; any other mode does nothing. removed, when given, is set to
// the number of records removed (0 when the change failed).
records::FileResult DeleteRecords(std::int16_t student, std::int16_t mode,
                                  int* removed = nullptr);
