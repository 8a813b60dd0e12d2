#include "records/RecordReport.h"

#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/Printer.h"
#include "records/RecordList.h"
#include "records/RecordText.h"
#include "records/StudentRoster.h"

#include <QApplication>

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kHeadingLines[3] = {
    "                                                   #   #   %       # ",
    "       Name            Date         Lesson        Att Cor Cor Grd Min",
    "--------------------- ------ -------------------- --- --- --- --- ---",
};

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

// Prints the pages; a page break stands for the form-feed line that ends each page but the
// last. A failure part-way abandons the job, so that no half report comes out.
void printPages(const std::vector<std::vector<std::string>>& pages)
{
    std::unique_ptr<platform::PrintJob> job = openPrinter();
    if (!job)
        return;
    job->setFont(platform::resolveFont("Courier New", 12));
    for (size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            job->newPage();
            if (!job->error().isEmpty()) {
                const QString why = job->error();
                job->abort();
                reportFailure(why);
                return;
            }
        }
        for (size_t i = 0; i < pages[page].size(); ++i) {
            const std::string& line = pages[page][i];
            if (line.find_first_not_of(' ') == std::string::npos)
                continue;
            job->drawText(QPointF(kReportLeftPoints, kReportTopPoints + static_cast<double>(i) *
                                                                            kReportLinePitchPoints),
                          platform::toQString(line));
        }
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
    const RecordRow fields = RecordRowFields(line);
    std::string row;
    row.reserve(kReportRowLength);
    row += FixWidth(fields.name + ' ', 22);
    row += FixWidth(fields.date, 7);
    row += FixWidth(fields.lesson, 22);
    row += FixWidth(std::to_string(fields.attempted), 4);
    row += FixWidth(std::to_string(fields.correct), 4);
    row += FixWidth(std::to_string(fields.percent), 4);
    row += fields.grade;
    row += "  ";
    row += FixWidth(std::to_string(fields.minutes), 4);
    return row;
}

std::vector<std::vector<std::string>>
RecordReportPages(const std::string& name, const std::vector<std::string>& lines, int count)
{
    count = std::min(count, static_cast<int>(lines.size()) - 1);
    std::vector<std::vector<std::string>> pages;
    for (int i = 1; i <= count; ++i) {
        if ((i - 1) % kReportRowsPerPage == 0) {
            pages.emplace_back();
            std::vector<std::string>& page = pages.back();
            page.push_back(titleLine(name, static_cast<int>(pages.size())));
            page.emplace_back();
            page.insert(page.end(), std::begin(kHeadingLines), std::end(kHeadingLines));
        }
        pages.back().push_back(RecordReportRow(lines[static_cast<size_t>(i)]));
    }
    return pages;
}

void PrintRecordReport(std::int16_t student)
{
    const std::string name =
        student == -1 ? std::string("All Students") : FixWidth(StudentName(student), 21);
    records::FileResult status;
    const int count = BuildReportList(student, status);
    // Without the roster the names would be blank: better no report than a wrong one.
    if (records::ReportFailure(status, QStringLiteral("The student records could not be read, "
                                                      "so nothing was printed.")))
        return;
    if (count == 0) {
        platform::showMessage(QStringLiteral("No records found."));
        return;
    }
    platform::showMessage(QStringLiteral("Turn printer on and align to top of page."),
                          kPrintingTitle);
    printPages(RecordReportPages(name, gRecordLines, count));
}
