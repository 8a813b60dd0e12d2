/*
 * Tests the printed student-record report, drawn on a RecordingPrinter that SetUp installs through
 * platform::setPrinter and TearDown removes. PrintRecordReport reads both data files for a
 * selection and prompts the student. It then prints a title, an empty line, three headings and up
 * to 50 rows a page, each row from RecordReportRow; PrintRecordLine prints only while a report is
 * under way. The tests cover columns, paging, titles, order, the retry-or-cancel prompt when a job
 * cannot begin, failures while printing, and, with no printer installed, the PDF saved instead,
 * read back with pdftotext.
 */
#include "RecordsFixture.h"

#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Printer.h"
#include "recordfiles/RecordText.h"
#include "records/RecordReport.h"
#include "support/RecordingPrinter.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

using namespace records_test;
using platform::Confirmation;
using testing_support::PrintJobLog;
using testing_support::RecordingPrinter;

namespace {

// The three heading lines printed under the title of every page, in this order.
const std::string kHeading1 =
    "                                                   #   #   %       # ";
const std::string kHeading2 =
    "       Name            Date         Lesson        Att Cor Cor Grd Min";
const std::string kHeading3 =
    "--------------------- ------ -------------------- --- --- --- --- ---";

class RecordReportTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        platform::setPrinter(&printer);
    }
    void TearDown() override
    {
        platform::setPrinter(nullptr);
        RecordsTest::TearDown();
    }

    // n practice records of the student, on consecutive days of 2009.
    static std::string records(int student, int n, int firstDay = 1)
    {
        std::string bytes;
        for (int i = 0; i < n; ++i) {
            char date[16];
            // With d = firstDay + i - 1, the month is 1 + d / 28 and the day is 1 + d % 28, so day
            // 51 (d = 50) is 022309. Every record has 10 attempted and 9 correct, which gives 90
            // percent.
            std::snprintf(date, sizeof date, "%02d%02d09", 1 + (firstDay + i - 1) / 28,
                          1 + (firstDay + i - 1) % 28);
            bytes += progress(student, date, "99", 26, 10, 9, 12);
        }
        return bytes;
    }

    // The printed lines of a page, in order, as text.
    static std::vector<std::string> pageTexts(const PrintJobLog& job, int page)
    {
        std::vector<std::string> texts;
        // Keeps print order, since the log lists texts in the order they were drawn.
        for (const auto& printed : job.texts)
            if (printed.page == page)
                texts.push_back(platform::toBytes(printed.text));
        return texts;
    }

    // Logs every job with its pages and drawn texts; tests read its jobs and set failBegin and
    // failEnd.
    RecordingPrinter printer;
};

} // namespace

TEST_F(RecordReportTest, RowsHaveTheReportColumns)
{
    struct Case {
        std::string record;
        std::string row;
    };
    const std::string name = "Bartholomew Q. Zander"; // the whole 21-character field
    // The lesson takes 22 characters from column 29, so a lesson cut to that width runs straight
    // into the attempted count.
    const Case cases[] = {
        {progress(7, "031409", "99", 26, 12, 9, 18),
         name + " 031409 Logarithms            12  9   75  C  18  "},
        // 4 of 4: percent 100, no grade below 5 attempted.
        {progress(7, "123199", "98", 0, 4, 4, 3),
         name + " 123199 Test...various prob ty4   4   100    3   "}, // the lesson is cut
        {progress(7, "010100", "99", 26, 0, 0, 1),
         name + " 010100 Logarithms            0   0   100    1   "},
    };
    for (const Case& c : cases) {
        // RecordReportRow takes a list line built by RecordListLine, not the raw record.
        const std::string row = RecordReportRow(RecordListLine(c.record, name));
        EXPECT_EQ(row.size(), 70u);
        // The first 51 characters, name through lesson, are checked on their own before the whole
        // row padded to 70.
        EXPECT_EQ(row.substr(0, 51), c.row.substr(0, 51)) << row;
        EXPECT_EQ(row, FixWidth(c.row, 70));
    }
}

TEST_F(RecordReportTest, PrintRecordLinePrintsTheRowOfEachListLineInTheReport)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    writeFile("RECORDS.DAT", progress(1, "031409", "99", 26, 12, 9, 18));
    PrintRecordLine(RecordListLine(progress(1, "031409", "99", 26, 12, 9, 18), "Ann"));
    // Called before any report has started, PrintRecordLine sends nothing to the printer.
    EXPECT_TRUE(printer.jobs.empty()) << "no report under way: nothing is printed";
    PrintRecordReport(-1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const std::vector<std::string> lines = pageTexts(printer.jobs[0], 1);
    ASSERT_EQ(lines.size(), 5u);
    // Index 4 is the first row, after the title and the three headings; the empty line draws no
    // text.
    EXPECT_EQ(lines[4], RecordReportRow(gRecordLines[1]));
    EXPECT_EQ(lines[4].substr(0, 28), FixWidth("Ann", 22) + "031409");
}

TEST_F(RecordReportTest, FiftyRowsAPageUnderTheTitleAndHeadings)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    writeFile("RECORDS.DAT", records(1, 51));
    // Checking later that gRecordCount is still 7 shows that the report leaves the list's count
    // alone.
    gRecordCount = 7; // the list window's count stays as it was
    PrintRecordReport(-1);

    ASSERT_EQ(student.messages.size(), 1u) << "nothing but the printer prompt";
    EXPECT_EQ(student.messages[0].text, "Turn printer on and align to top of page.");
    EXPECT_EQ(student.messages[0].title, "Printing Student Records");
    ASSERT_EQ(printer.jobs.size(), 1u);
    const PrintJobLog& job = printer.jobs[0];
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    EXPECT_EQ(job.pages, 2);

    const std::string title = "STUDENT RECORDS: All Students" + std::string(20, ' ') + "Page ";
    std::vector<std::string> first = pageTexts(job, 1);
    ASSERT_EQ(first.size(), 54u)
        << "title, three headings, 50 rows (the empty line prints nothing)";
    EXPECT_EQ(first[0], title + "1");
    EXPECT_EQ(first[1], kHeading1);
    EXPECT_EQ(first[2], kHeading2);
    EXPECT_EQ(first[3], kHeading3);
    EXPECT_EQ(first[4].substr(0, 28), FixWidth("Ann", 22) + "010109");
    std::vector<std::string> second = pageTexts(job, 2);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0], title + "2");
    EXPECT_EQ(second[3], kHeading3);
    // Day 51 gives 1 + 50 / 28 = 2 and 1 + 50 % 28 = 23, so the date is 022309.
    EXPECT_EQ(second[4].substr(22, 6), "022309") << "the 51st record";
    EXPECT_EQ(gRecordCount, 7);

    // 55 lines at the chosen pitch, all on the Letter page, in 12-point Courier New.
    for (const auto& printed : job.texts) {
        EXPECT_EQ(printed.family, platform::fontFamilyFor("Courier New"));
        EXPECT_DOUBLE_EQ(printed.points, 12);
        EXPECT_DOUBLE_EQ(printed.at.x(), kReportLeftPoints);
    }
    EXPECT_DOUBLE_EQ(job.texts[0].at.y(), kReportTopPoints);
    EXPECT_DOUBLE_EQ(job.texts[1].at.y(), kReportTopPoints + 2 * kReportLinePitchPoints);
    EXPECT_DOUBLE_EQ(job.texts[53].at.y(), kReportTopPoints + 54 * kReportLinePitchPoints);
    // A Letter page is 792 points tall, and 36 points is half an inch.
    EXPECT_LE(job.texts[53].at.y() + kReportLinePitchPoints + 36, 792) << "half an inch to spare";
    // Seventy Courier characters at 0.6 of 12 points each take 504 points, which must end half an
    // inch from the 612-point right edge.
    EXPECT_LE(kReportLeftPoints + 70 * 0.6 * 12, 612 - 36);
}

TEST_F(RecordReportTest, FiftyRecordsFillOnePage)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    // Exactly 50 rows fill page 1 without starting a second page.
    writeFile("RECORDS.DAT", records(1, 50));
    PrintRecordReport(-1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].pages, 1);
    EXPECT_EQ(pageTexts(printer.jobs[0], 1).size(), 54u);
}

TEST_F(RecordReportTest, OneStudentsTitleKeepsTheNameField)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}));
    writeFile("RECORDS.DAT", records(1, 2) + records(2, 3));
    PrintRecordReport(2);
    ASSERT_EQ(printer.jobs.size(), 1u);
    std::vector<std::string> lines = pageTexts(printer.jobs[0], 1);
    ASSERT_EQ(lines.size(), 7u);
    // A one-student title pads the name to 21 characters (18 blanks after Bob), then adds the same
    // 20 blanks before Page.
    EXPECT_EQ(lines[0], "STUDENT RECORDS: Bob" + std::string(18 + 20, ' ') + "Page 1");
    for (size_t i = 4; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, 22), FixWidth("Bob", 22));
}

TEST_F(RecordReportTest, NoRecordsPrintNothing)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}));
    // The first pass has no record file at all. The second pass comes after writing only student
    // 1's records and selects student 2, who still has none.
    for (std::int16_t selection : {std::int16_t{-1}, std::int16_t{2}}) {
        student.messages.clear();
        PrintRecordReport(selection); // no file at all
        writeFile("RECORDS.DAT", records(1, 3));
        ASSERT_EQ(student.messages.size(), 1u);
        EXPECT_EQ(student.messages[0].text, "No records found.");
    }
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_FALSE(exists("RECORDS.TMP"));
}

TEST_F(RecordReportTest, AlwaysByNameAndDateInTheListsDirection)
{
    writeFile("STUDENTS.DAT", roster({{"Zed", 1}, {"Amy", 2}}));
    // Zed's lower percent and earlier date would lead a percent or date order.
    writeFile("RECORDS.DAT", progress(1, "010100", "99", 26, 10, 1, 5) +
                                 progress(2, "020200", "99", 26, 10, 9, 5) +
                                 progress(2, "010100", "99", 26, 10, 9, 5) +
                                 progress(1, "123199", "99", 26, 10, 1, 5));
    auto printedOrder = [&] {
        std::vector<std::string> order;
        const std::vector<std::string> lines = pageTexts(printer.jobs.back(), 1);
        for (size_t i = 4; i < lines.size(); ++i)
            order.push_back(lines[i].substr(0, 3) + " " + lines[i].substr(22, 6));
        return order;
    };
    // Field 3 would sort the list by date, but the report sorts by name and then by the year-first
    // date, following only the list's direction.
    gSortField = 3;
    gSortDirection = 1;
    PrintRecordReport(-1);
    EXPECT_EQ(printedOrder(),
              (std::vector<std::string>{"Amy 010100", "Amy 020200", "Zed 010100", "Zed 123199"}))
        << "two-digit years: 00 comes before 99";
    gSortDirection = 2;
    PrintRecordReport(-1);
    EXPECT_EQ(printedOrder(),
              (std::vector<std::string>{"Zed 123199", "Zed 010100", "Amy 020200", "Amy 010100"}));
}

TEST_F(RecordReportTest, APrinterThatCannotBeOpenedCanBeTriedAgainOrCancelled)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    writeFile("RECORDS.DAT", records(1, 3));
    // Fails to open the first `failures` times, then works: the student has put it right.
    struct MendedPrinter final : platform::Printer {
        RecordingPrinter& inner;
        int failures;
        MendedPrinter(RecordingPrinter& p, int n) : inner(p), failures(n) {}
        std::unique_ptr<platform::PrintJob> startJob() override
        {
            // failures-- > 0 compares before it decrements, so with n = 2 the first two jobs fail
            // to begin and the third begins.
            inner.failBegin = failures-- > 0;
            return inner.startJob();
        }
    };

    MendedPrinter mended(printer, 2);
    platform::setPrinter(&mended);
    // Two Yes answers cover the two failed starts, and each failed job is aborted before the next
    // try.
    student.answerConfirm(Confirmation::Yes); // OK
    student.answerConfirm(Confirmation::Yes);
    PrintRecordReport(-1);
    ASSERT_EQ(student.confirmsAsked.size(), 2u);
    EXPECT_EQ(student.confirmsAsked[0].text,
              "Turn printer on, then click OK continue.\n\n" + printer.failure);
    EXPECT_EQ(student.confirmsAsked[0].title, "");
    ASSERT_EQ(printer.jobs.size(), 3u);
    EXPECT_TRUE(printer.jobs[0].aborted);
    EXPECT_TRUE(printer.jobs[1].aborted);
    EXPECT_TRUE(printer.jobs[2].ended);
    EXPECT_EQ(pageTexts(printer.jobs[2], 1).size(), 7u);

    // Cancel: the report ends there, with nothing sent and nothing more said.
    printer.jobs.clear();
    student.messages.clear();
    student.confirmsAsked.clear();
    // 1000 failures keep every begin failing, so the single Cancel ends the report after one
    // aborted job.
    MendedPrinter broken(printer, 1000);
    platform::setPrinter(&broken);
    student.answerConfirm(Confirmation::Cancel);
    PrintRecordReport(-1);
    EXPECT_EQ(student.confirmsAsked.size(), 1u);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].aborted);
    EXPECT_FALSE(printer.jobs[0].ended);
    ASSERT_EQ(student.messages.size(), 1u) << "only the prompt before printing";
    // Points printing back at the fixture's printer before the local wrapper goes out of scope.
    platform::setPrinter(&printer);
}

TEST_F(RecordReportTest, AFailureWhilePrintingIsReportedAndTheProgramGoesOn)
{
    writeFile("STUDENTS.DAT", roster({{"Ann", 1}}));
    writeFile("RECORDS.DAT", records(1, 60));

    // The document cannot be finished.
    printer.failEnd = true;
    // With failEnd set, end fails; the second message, after the printer prompt, carries the
    // printer's failure text.
    PrintRecordReport(-1);
    ASSERT_EQ(student.messages.size(), 2u);
    EXPECT_EQ(student.messages[1].text,
              "The student records could not be printed.\n\n" + printer.failure);

    // A page that cannot be started: the half-made document is abandoned, not sent.
    struct PageFailingJob final : platform::PrintJob {
        std::unique_ptr<platform::PrintJob> inner;
        QString failure;
        bool begin(const QString& name) override { return inner->begin(name); }
        void setFont(const QFont& font) override { inner->setFont(font); }
        void drawText(QPointF at, const QString& text) override { inner->drawText(at, text); }
        // Every call but newPage is forwarded; newPage only records a failure, which error() then
        // returns. Sixty records need a second page, so the report meets this failure after page
        // 1.
        void newPage() override { failure = QStringLiteral("The printer refused a new page."); }
        bool end() override { return inner->end(); }
        void abort() override { inner->abort(); }
        QString error() const override { return failure; }
        QString destination() const override { return inner->destination(); }
    };
    struct PageFailingPrinter final : platform::Printer {
        RecordingPrinter& inner;
        explicit PageFailingPrinter(RecordingPrinter& p) : inner(p) {}
        std::unique_ptr<platform::PrintJob> startJob() override
        {
            auto job = std::make_unique<PageFailingJob>();
            job->inner = inner.startJob();
            return job;
        }
    };
    printer.failEnd = false;
    printer.jobs.clear();
    student.messages.clear();
    PageFailingPrinter pageFailing(printer);
    platform::setPrinter(&pageFailing);
    PrintRecordReport(-1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].aborted);
    // The job is aborted and never ended, so the half-made document is not sent.
    EXPECT_FALSE(printer.jobs[0].ended);
    ASSERT_EQ(student.messages.size(), 2u);
    EXPECT_EQ(student.messages[1].text,
              "The student records could not be printed.\n\nThe printer refused a new page.");
    platform::setPrinter(&printer);
}

TEST_F(RecordReportTest, WithoutAPrinterTheReportIsAPdfOfTwoPages)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the test would print on paper";
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";

    writeFile("STUDENTS.DAT", roster({{"Ann", 1}, {"Bob", 2}}));
    // Ann's 25 records sort before Bob's 26, so page 1 holds all of Ann's and 25 of Bob's, and
    // page 2 starts with Bob's last record.
    writeFile("RECORDS.DAT", records(2, 26) + records(1, 25));
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // HOME and XDG_CONFIG_HOME point into the program folder during printing, where the test
    // expects the PDF to be saved. Both are restored afterwards, and a variable that was unset is
    // unset again.
    qputenv("HOME", programFolder().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(programFolder()).filePath("config").toLocal8Bit());
    platform::setPrinter(nullptr);
    PrintRecordReport(-1);
    qputenv("HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);

    ASSERT_EQ(student.messages.size(), 2u);
    EXPECT_TRUE(student.messages[1].text.startsWith("There is no printer."));
    // The last line of the message is the saved file's path.
    const QString saved = student.messages[1].text.section('\n', -1);
    EXPECT_TRUE(saved.startsWith(programFolder())) << saved.toStdString();
    ASSERT_TRUE(QFile::exists(saved)) << saved.toStdString();

    QProcess reader;
    reader.start(pdftotext, {"-layout", saved, "-"});
    ASSERT_TRUE(reader.waitForFinished(30000));
    // pdftotext separates pages with form feeds, and a chunk after page 2 may hold only blanks.
    const QStringList pages = QString::fromUtf8(reader.readAllStandardOutput())
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    ASSERT_TRUE(pages.size() == 2 || pages[2].trimmed().isEmpty());
    for (int page = 0; page < 2; ++page) {
        QStringList lines;
        for (const QString& line : pages[page].split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        // With blank lines dropped, page 1 has 54 lines and page 2 has five: the title, three
        // headings and Bob's last row.
        ASSERT_EQ(lines.size(), page == 0 ? 54 : 5) << pages[page].toStdString();
        // simplified() folds the runs of blanks in the title and headings into single spaces.
        EXPECT_EQ(lines[0].simplified(),
                  QStringLiteral("STUDENT RECORDS: All Students Page %1").arg(page + 1));
        EXPECT_EQ(lines[2].simplified(), QString::fromStdString(kHeading2).simplified());
        EXPECT_EQ(lines[3], QString::fromStdString(kHeading3));
        EXPECT_TRUE(lines[4].startsWith(page == 0 ? "Ann" : "Bob")) << lines[4].toStdString();
    }
    // Every word on the Letter page, the last row above the bottom margin.
    QProcess boxes;
    boxes.start(pdftotext, {"-bbox", saved, "-"});
    ASSERT_TRUE(boxes.waitForFinished(30000));
    const QString layout = QString::fromUtf8(boxes.readAllStandardOutput());
    // With -bbox, pdftotext gives each word's box, and the page box must be Letter, 612 by 792
    // points.
    EXPECT_TRUE(layout.contains("<page width=\"612.000000\" height=\"792.000000\">"));
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>");
    struct Word {
        double x, top, bottom;
        QString text;
    };
    std::vector<Word> words; // of the first page
    // Only the text before the first </page> is searched, so these words all come from page 1.
    for (const QRegularExpressionMatch& m : word.globalMatch(layout.section("</page>", 0, 0)))
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4)});
    ASSERT_FALSE(words.empty());
    double lowest = 0;
    for (const Word& w : words)
        lowest = std::max(lowest, w.bottom);
    // The lowest word must reach below the 55th line's position and stay above the bottom
    // half-inch margin.
    EXPECT_GT(lowest, kReportTopPoints + 54 * kReportLinePitchPoints) << "the 55th line";
    EXPECT_LT(lowest, 792 - 36);

    // The first row's fields start in their columns (7.2 points a column from the margin).
    auto first = std::find_if(words.begin(), words.end(),
                              [](const Word& w) { return w.text == "Logarithms"; });
    // The first row is found by its lesson, Logarithms, since every record has that lesson.
    ASSERT_NE(first, words.end());
    std::vector<std::pair<QString, int>> row;
    // Words within a point of that word's top share its row, and each left edge becomes a 1-based
    // column at 7.2 points a character from the left margin.
    for (const Word& w : words)
        if (std::abs(w.top - first->top) < 1)
            row.emplace_back(w.text,
                             static_cast<int>(std::lround((w.x - kReportLeftPoints) / 7.2)) + 1);
    // Ann starts at column 1, the date at 23 and the lesson at 30, followed by attempted 10,
    // correct 9, percent 90, grade A and minutes 12.
    EXPECT_EQ(row, (std::vector<std::pair<QString, int>>{{"Ann", 1},
                                                         {"010109", 23},
                                                         {"Logarithms", 30},
                                                         {"10", 52},
                                                         {"9", 56},
                                                         {"90", 60},
                                                         {"A", 64},
                                                         {"12", 67}}));
    EXPECT_NEAR(words[0].top, kReportTopPoints, 3) << "the title on the first line";
}
