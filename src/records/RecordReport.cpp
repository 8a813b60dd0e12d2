#include "records/RecordReport.h"

#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/Printer.h"
#include "recordfiles/RecordText.h"
#include "recordfiles/StudentLists.h"
#include "records/RecordList.h"
#include "records/StudentRoster.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string_view>

namespace {

// The three heading lines stand over the row's columns (kReportRowColumns), one heading to a
// column: a mark on the first line one in from the heading's start ("#" over a count, "%" over
// the percent), the label on the second, and on the third a rule of dashes up to one blank
// before the next heading (the last rule stops one short of the row's end). The count, percent
// and grade headings start one column left of their fields, as the report has always printed
// them.
struct ReportHeading {
    RowField field;
    int shift;         // the heading's start against its column's
    const char* mark;  // "" for none
    const char* label;
    int labelAt;       // the label's place from the heading's start
};
constexpr ReportHeading kReportHeadings[] = {
    {RowField::Name, 0, "", "Name", 7},     {RowField::Date, 0, "", "Date", 1},
    {RowField::Lesson, 0, "", "Lesson", 7}, {RowField::Attempted, -1, "#", "Att", 0},
    {RowField::Correct, -1, "#", "Cor", 0}, {RowField::Percent, -1, "%", "Cor", 0},
    {RowField::Grade, -1, "", "Grd", 0},    {RowField::Minutes, 0, "#", "Min", 0},
};

constexpr bool HeadingsFollowTheColumns()
{
    if (std::size(kReportHeadings) != std::size(kReportRowColumns))
        return false;
    for (size_t i = 0; i < std::size(kReportHeadings); ++i)
        if (kReportHeadings[i].field != kReportRowColumns[i].field)
            return false;
    return true;
}
static_assert(HeadingsFollowTheColumns());

size_t headingStart(const ReportHeading& heading)
{
    return static_cast<size_t>(
        static_cast<int>(RowColumnOf(kReportRowColumns, heading.field).from) + heading.shift);
}

std::array<std::string, 3> makeHeadingLines()
{
    const size_t length = kReportRowLength - 1;
    std::array<std::string, 3> lines;
    lines.fill(std::string(length, ' '));
    const size_t count = std::size(kReportHeadings);
    for (size_t i = 0; i < count; ++i) {
        const ReportHeading& heading = kReportHeadings[i];
        const size_t start = headingStart(heading);
        const size_t ruleEnd = i + 1 < count ? headingStart(kReportHeadings[i + 1]) - 1 : length;
        const std::string_view mark = heading.mark;
        const std::string_view label = heading.label;
        lines[0].replace(start + 1, mark.size(), mark);
        lines[1].replace(start + static_cast<size_t>(heading.labelAt), label.size(), label);
        lines[2].replace(start, ruleEnd - start, ruleEnd - start, '-');
    }
    return lines;
}

const std::array<std::string, 3>& headingLines()
{
    static const std::array<std::string, 3> lines = makeHeadingLines();
    return lines;
}

const QString kPrintingTitle = QStringLiteral("Printing Student Records");

std::string titleLine(const std::string& name, int page)
{
    return "STUDENT RECORDS: " + name + std::string(20, ' ') + "Page " + std::to_string(page);
}

void reportFailure(const QString& why)
{
    platform::showMessage(QStringLiteral("The student records could not be printed.\n\n") + why, {},
                          platform::MessageIcon::Warning);
}

// Opens the printer. When it cannot be opened the student may put it right and try again, or
// cancel the report. Returns nullptr when cancelled.
std::unique_ptr<platform::PrintJob> openPrinter()
{
    for (;;) {
        std::unique_ptr<platform::PrintJob> job = platform::printer().startJob();
        if (job->begin(QStringLiteral("Student Records")))
            return job;
        const QString why = job->error();
        job->abort();
        QApplication::beep();
        if (!platform::askOkCancel(QStringLiteral("Turn printer on, then click OK continue.") +
                                   (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why)))
            return nullptr;
    }
}

// The report being printed: its job, the page number and the line the next text goes on.
struct ReportPrint {
    platform::PrintJob* job = nullptr;
    int page = 0;
    int line = 0;
    bool failed = false;
};
ReportPrint gReport;

// Prints the text on the next line of the page (an empty line prints nothing).
void PrintReportText(const std::string& text)
{
    if (!gReport.job || gReport.failed)
        return;
    if (text.find_first_not_of(' ') != std::string::npos)
        gReport.job->drawText(QPointF(kReportLeftPoints,
                                      kReportTopPoints + gReport.line * kReportLinePitchPoints),
                              platform::toQString(text));
    ++gReport.line;
}

// The title line, an empty line and the three heading lines at the top of the next page. A page
// break stands for the form-feed line that ends each page but the last; a printer that fails
// to start a page abandons the job, so that no half report comes out.
void PrintReportHeading(const std::string& name)
{
    if (++gReport.page > 1) {
        gReport.job->newPage();
        if (!gReport.job->error().isEmpty()) {
            gReport.failed = true;
            return;
        }
    }
    gReport.line = 0;
    PrintReportText(titleLine(name, gReport.page));
    PrintReportText({});
    for (const std::string& heading : headingLines())
        PrintReportText(heading);
}

// Prints the report of the list lines 1 to count, fifty rows a page.
void printReport(const std::string& name, const std::vector<std::string>& lines, int count)
{
    std::unique_ptr<platform::PrintJob> job = openPrinter();
    if (!job)
        return;
    job->setFont(platform::resolveFont("Courier New", 12));
    gReport = ReportPrint{job.get()};
    count = std::min(count, static_cast<int>(lines.size()) - 1);
    int rows = 0;
    PrintReportHeading(name);
    for (int i = 1; i <= count && !gReport.failed; ++i) {
        if (rows == kReportRowsPerPage) {
            PrintReportHeading(name);
            rows = 0;
        }
        PrintRecordLine(lines[static_cast<size_t>(i)]);
        ++rows;
    }
    const bool failed = gReport.failed;
    gReport = {};
    if (failed) {
        const QString why = job->error();
        job->abort();
        reportFailure(why);
        return;
    }
    if (!job->end()) {
        reportFailure(job->error());
        return;
    }
    if (job->destination().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        platform::showMessage(QStringLiteral("There is no printer. The student records were "
                                             "saved in the file\n") +
                                  job->destination(),
                              kPrintingTitle, platform::MessageIcon::Information);
}

} // namespace

std::string RecordReportRow(const std::string& line)
{
    return FormatRecordRow(line, kReportRowColumns);
}

void PrintRecordLine(const std::string& line) { PrintReportText(RecordReportRow(line)); }

namespace {

// Prints the report that BuildReportList built (count lines) under the title name.
void printBuiltReport(const std::string& name, int count)
{
    if (count == 0) {
        platform::showMessage(QStringLiteral("No records found."));
        return;
    }
    platform::showMessage(QStringLiteral("Turn printer on and align to top of page."),
                          kPrintingTitle);
    printReport(name, gRecordLines, count);
}

} // namespace

void PrintRecordReport(std::int16_t student)
{
    const std::string name = student == -1 ? std::string("All Students")
                                           : FixWidth(StudentName(student), kStudentNameWidth);
    records::FileResult built;
    const int count = BuildReportList(student, built);
    // Without the roster the names would be blank: better no report than a wrong one.
    if (records::ReportFailure(built, built.path == StudentsFilePath()
                                          ? QStringLiteral("The class roster could not be read, "
                                                           "so nothing was printed.")
                                          : QStringLiteral("The student records could not be "
                                                           "read, so nothing was printed.")))
        return;
    printBuiltReport(name, count);
}

records::FileResult PrintChosenStudentsReport(std::int16_t student, const std::string& nameField)
{
    int count = 0;
    std::string name;
    const records::FileResult built = WhileStudentIsNamed(
        0, student, nameField,
        [&](const std::vector<std::string>& roster) {
            name = FixWidth(StudentName(roster, student), kStudentNameWidth);
            records::FileResult read;
            count = BuildReportList(student, roster, read);
            return read;
        },
        records::gLockPatience);
    if (built.ok)
        printBuiltReport(name, count);
    return built;
}
