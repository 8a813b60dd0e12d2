/*
 * Tests the screen DPI warning window. It preselects the version of the running system from
 * gWindowsVersion, swaps the instructions picture and text when an option is clicked, and prints
 * the chosen version's steps. Printing normally goes to the recording printer that SetUp installs
 * and TearDown removes. The last test clears that printer so the real printer path writes a PDF,
 * which is then read back. student records the messages shown and runs queued steps for modal
 * windows.
 */
#include "display/Helpers.h"
#include "platform/Geometry.h"
#include "platform/Printer.h"
#include "shell/DpiAlert.h"
#include "shell/DpiInstructions.h"
#include "shell/Windows.h"
#include "support/RecordingPrinter.h"
#include "support/Seams.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

using testing_support::PrintedText;
using testing_support::RecordingPrinter;

namespace {

class DpiAlertTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        // Every print in these tests is captured as text runs with place and font, instead of
        // reaching a real printer.
        platform::setPrinter(&printer);
    }
    void TearDown() override
    {
        // Cleared so no later test prints into a printer object that no longer exists.
        platform::setPrinter(nullptr);
        SeamsTest::TearDown();
    }
    RecordingPrinter printer;
};

// Courier New's line: ascent plus descent, 1.1328 of the point size (its twin has the same
// metrics).
constexpr double kLineEm = 2320.0 / 2048.0;

// The expected printed page for XP, line by line. Empty strings are blank lines that print nothing
// but still take up a line's height.
const char* const kXpPage[] = {
    "Windows XP - Steps to Change DPI Setting",
    "",
    "You don't want to be running one of the Quillot programs when you",
    "perform these steps.  You should be looking at the Windows Desktop.",
    "",
    "1. Right click on the Desktop, and select \"Properties\" from the",
    "   choices shown.",
    "2. In the window that appears, click the \"Settings\" tab.  Then",
    "   click \"Advanced\"",
    "3. Look for \"DPI Setting\".  Change the DPI setting to Normal size (96 DPI).",
    "4. Click \"OK\".  You should then re-start your PC.",
    "",
    "NOTE - After you have re-started your PC,  please try running the",
    "       Quillot program again.  It should run successfully.",
};

const char* const kSevenPage[] = {
    "Windows 7 - Steps to Change DPI Setting",
    "",
    "You don't want to be running one of the Quillot programs when you",
    "perform these steps.  You should be looking at the Windows Desktop.",
    "",
    "1. Right click on the Desktop, and select \"Screen Resolution\" from the",
    "   choices shown.",
    "2. In the window that appears, click the choice that says \"Make text",
    "   and other items larger or smaller\".  Then, click the choice \"Smaller\",",
    "   and then click \"Apply\".  You should then re-start your PC.",
    "",
    "NOTE - After you have re-started your PC,  please try running the",
    "       Quillot program again.  It should run successfully.",
};

// Checks a printed page line by line: text, place (half an inch in; the first line one inch
// down, each line one line of its font below the one before) and font.
template <size_t N>
void ExpectPage(const std::vector<PrintedText>& printed, const char* const (&page)[N])
{
    // Blank lines are left out of the expected list but keep their index, because the vertical
    // place is computed from the line index.
    std::vector<std::pair<size_t, const char*>> expected; // line number, text
    for (size_t i = 0; i < N; ++i)
        if (*page[i] != '\0')
            expected.push_back({i, page[i]});
    ASSERT_EQ(printed.size(), expected.size());
    for (size_t k = 0; k < printed.size(); ++k) {
        auto [line, text] = expected[k];
        const PrintedText& p = printed[k];
        SCOPED_TRACE(text);
        EXPECT_EQ(p.text, QString::fromLatin1(text));
        EXPECT_EQ(p.page, 1);
        EXPECT_DOUBLE_EQ(p.at.x(), 36.0);
        double y = line == 0 ? 72.0 : 72.0 + 14 * kLineEm + (line - 1) * 12 * kLineEm;
        EXPECT_NEAR(p.at.y(), y, 0.05);
        EXPECT_EQ(p.family, "Liberation Mono");
        EXPECT_TRUE(p.bold);
        EXPECT_DOUBLE_EQ(p.points, line == 0 ? 14.0 : 12.0);
    }
}

} // namespace

TEST_F(DpiAlertTest, RunningSystemPreselectsItsVersion)
{
    struct Case {
        const char* name;
        int option;
    };
    // Matching ignores case but must be exact: "Windows 7" and an empty name select nothing.
    for (Case c : {Case{"XP", 1}, Case{"xp", 1}, Case{"VISTA", 2}, Case{"vIsTa", 2},
                   Case{"7", 3}, Case{"NOTA", 0}, Case{"", 0}, Case{"Windows 7", 0}}) {
        SCOPED_TRACE(c.name);
        gWindowsVersion = c.name;
        frmDPIAlert window;
        window.Form_Load();
        EXPECT_EQ(window.SelectedVersion(), c.option);
        if (c.option == 0) {
            EXPECT_TRUE(window.picInstructions->pixmap().isNull());
            // With no version chosen, the label shows the general text asking for a choice. Its
            // paragraphs are separated by "\n\n", not the "\r\n\r\n" of DpiExplanation.
            EXPECT_EQ(window.lblTop->text().toStdString(),
                      "It appears that your screen's DPI setting may cause the overlapping of "
                      "characters in the lessons of this program.  This problem can be corrected "
                      "quite easily by changing your screen's DPI setting.  NOTE - The DPI "
                      "setting is different from the screen's resolution.  The DPI setting is a "
                      "number such as 96, while screen resolution is something like 1024 x 768."
                      "\n\nPlease choose your version of Windows in the box to the left to see "
                      "the steps that change your screen's DPI setting.\n\nClick the button "
                      "\"Print These Instructions\" to obtain a printed copy of the instructions "
                      "that you can refer to when changing the DPI setting.");
        } else {
            // The Vista picture is one pixel shorter than the other two.
            EXPECT_EQ(window.picInstructions->pixmap().size(),
                      QSize(616, c.option == 2 ? 249 : 250));
        }
    }
}

TEST_F(DpiAlertTest, ExplanationOfEachVersion)
{
    // The explanation for a chosen version is this shared opening, one sentence naming the shown
    // version and the other two, and the shared closing.
    const std::string first =
        "It appears that your screen's DPI setting may cause the overlapping of characters in "
        "the lessons of this program.  This problem can be corrected quite easily by changing "
        "your screen's DPI setting.  NOTE - The DPI setting is different from the screen's "
        "resolution.  The DPI setting is a number such as 96, while screen resolution is "
        "something like 1024 x 768.\r\n\r\n";
    const std::string last = "\r\n\r\nClick the button \"Print These Instructions\" to obtain a "
                             "printed copy of the instructions that you can refer to when "
                             "changing the DPI setting.";
    EXPECT_EQ(DpiExplanation(2),
              first +
                  "Please follow the instructions below to change your screen's DPI setting.  "
                  "The instructions are shown for Windows Vista.  You can view the steps for "
                  "Windows XP or Windows 7 by selecting one of the choices in the box to the "
                  "left." +
                  last);
    EXPECT_NE(DpiExplanation(1).find("are shown for Windows XP.  You can view the steps for "
                                     "Windows Vista or Windows 7 by selecting one"),
              std::string::npos);
    EXPECT_NE(DpiExplanation(3).find("are shown for Windows 7.  You can view the steps for "
                                     "Windows XP or Windows Vista by selecting one"),
              std::string::npos);
}

TEST_F(DpiAlertTest, SwitchingVersionsReplacesPictureAndText)
{
    gWindowsVersion = "NOTA";
    frmDPIAlert window;
    window.Form_Load();
    // Clicking an option replaces both the label text and the picture. The two images must differ,
    // so each version has its own picture.
    window.optWinVersion[3]->click();
    EXPECT_NE(window.lblTop->text().indexOf("are shown for Windows 7."), -1);
    QImage seven = window.picInstructions->pixmap().toImage();
    window.optWinVersion[1]->click();
    EXPECT_NE(window.lblTop->text().indexOf("are shown for Windows XP."), -1);
    QImage xp = window.picInstructions->pixmap().toImage();
    EXPECT_EQ(xp.size(), QSize(616, 250));
    EXPECT_NE(xp, seven);
    // Other indexes do nothing.
    window.optWinVersion_Click(0);
    window.optWinVersion_Click(4);
    EXPECT_EQ(window.picInstructions->pixmap().toImage(), xp);
}

TEST_F(DpiAlertTest, LayoutAndFrame)
{
    gWindowsVersion = "NOTA";
    frmDPIAlert window;
    window.Form_Load();
    EXPECT_EQ(window.windowTitle(), "Screen Display Warning");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    auto px = [](int t) { return platform::twipsToPixels(t); };
    // The window's size and controls are given in twips and converted with the same platform call
    // the window uses.
    EXPECT_EQ(window.size(), QSize(px(11820), px(9255)));
    EXPECT_EQ(window.cmdPrint->geometry(), QRect(px(3750), px(8100), px(1935), px(735)));
    EXPECT_EQ(window.optWinVersion[3]->text(), "Windows 7");
    // mapTo measures from the window's corner, so the option's place includes the offset of the
    // frame that holds it.
    EXPECT_EQ(window.optWinVersion[3]->mapTo(&window, QPoint(0, 0)),
              QPoint(px(120 + 120), px(4560 + 1560)));
    EXPECT_EQ(window.picInstructions->contentsRect().size(), QSize(616, 250));
    EXPECT_EQ(window.picAlert->pixmap().size(), QSize(60, 63));
    EXPECT_EQ(window.cmdClose->palette().color(QPalette::Button), QColor(255, 192, 192));
}

TEST_F(DpiAlertTest, PrintsTheSelectedVersionsPage)
{
    gWindowsVersion = "xp";
    frmDPIAlert window;
    window.Form_Load();
    // Printing first asks the student to turn the printer on, then prints one job of exactly one
    // page.
    window.cmdPrint->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text, "Turn printer on, then click OK");
    EXPECT_EQ(student.messages[0].title, "Change DPI Setting");
    EXPECT_TRUE(printer.jobs[0].ended);
    EXPECT_EQ(printer.jobs[0].pages, 1) << "no blank sheet after the page";
    ExpectPage(printer.jobs[0].texts, kXpPage);

    // The page follows the option chosen at the moment of printing.
    window.optWinVersion[3]->click();
    window.cmdPrint->click();
    ASSERT_EQ(printer.jobs.size(), 2u);
    ExpectPage(printer.jobs[1].texts, kSevenPage);
}

TEST_F(DpiAlertTest, NothingChosenPrintsNothing)
{
    gWindowsVersion = "NOTA";
    frmDPIAlert window;
    window.Form_Load();
    // With nothing chosen, printing only shows a message and starts no job.
    window.cmdPrint->click();
    EXPECT_TRUE(printer.jobs.empty());
    ASSERT_EQ(student.messages.size(), 1u);
    EXPECT_EQ(student.messages[0].text, "Please choose your version of Windows first.");
}

TEST_F(DpiAlertTest, PrinterFailuresAreReported)
{
    gWindowsVersion = "VISTA";
    frmDPIAlert window;
    window.Form_Load();
    // Both a failure at the start of the job and one at its end give a second message after the
    // printer prompt, and that message mentions the paper.
    for (bool atBegin : {true, false}) {
        student.messages.clear();
        printer.failBegin = atBegin;
        printer.failEnd = !atBegin;
        window.cmdPrint->click();
        ASSERT_EQ(student.messages.size(), 2u);
        EXPECT_TRUE(student.messages[1].text.startsWith("The instructions could not be printed."));
        EXPECT_TRUE(student.messages[1].text.contains("out of paper"));
    }
    // The first job, whose start failed, is recorded as aborted.
    EXPECT_TRUE(printer.jobs[0].aborted);
}

TEST_F(DpiAlertTest, WindowIsShownModallyAndClosedByItsButton)
{
    gWindowsVersion = "NOTA";
    // The step runs when ShowDpiAlert shows the window modally: the window opens with no choice,
    // and its close button accepts it.
    student.then([](QWidget* modal) {
        auto* window = qobject_cast<frmDPIAlert*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->SelectedVersion(), 0);
        window->cmdClose->click();
        EXPECT_EQ(window->result(), QDialog::Accepted);
    });
    ShowDpiAlert();
    // No step is left over, so the window was shown modally exactly once.
    EXPECT_TRUE(student.steps.empty());
}

// The real printer seam: with no printer on the system the page becomes a PDF file, and its
// text reads back as printed.
TEST_F(DpiAlertTest, WithoutAPrinterThePageIsSavedAsAPdf)
{
    // Skipped when a printer is installed, since clearing the printer seam would then send the
    // page to paper.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the test would print on paper";
    QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";

    // HOME and the config folder are pointed at the test's program folder so the PDF is saved
    // there. Both are restored right after printing, and a config variable that was unset is unset
    // again.
    QByteArray home = qgetenv("HOME");
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", programFolder().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(programFolder()).filePath("config").toLocal8Bit());
    platform::setPrinter(nullptr);

    gWindowsVersion = "7";
    frmDPIAlert window;
    window.Form_Load();
    window.cmdPrint->click();
    qputenv("HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);

    ASSERT_EQ(student.messages.size(), 2u);
    // The saved file's path is the last line of the second message.
    QString saved = student.messages[1].text.section('\n', -1);
    EXPECT_TRUE(saved.startsWith(programFolder())) << saved.toStdString();
    ASSERT_TRUE(QFile::exists(saved)) << saved.toStdString();

    // Word boxes in points from the page's top-left corner.
    QProcess reader;
    // The PDF text reader writes each word with its box in points from the top-left corner of the
    // page.
    reader.start(pdftotext, {"-bbox", saved, "-"});
    ASSERT_TRUE(reader.waitForFinished(30000));
    QString boxes = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_EQ(boxes.count("<page "), 1);
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>");
    struct Word {
        double x, y, height;
        QString text;
    };
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
        QString text = m.captured(4);
        // Entities are decoded with "&amp;" last, so text such as "&amp;quot;" comes out as
        // "&quot;" instead of being decoded twice.
        text.replace("&quot;", "\"").replace("&apos;", "'").replace("&lt;", "<");
        text.replace("&gt;", ">").replace("&amp;", "&");
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble() - m.captured(2).toDouble(), text});
    }
    QStringList texts;
    for (const Word& w : words)
        texts << w.text;
    // Words are joined with single spaces, so the page's double spaces after periods do not appear
    // here.
    EXPECT_EQ(texts.join(' ').toStdString(),
              "Windows 7 - Steps to Change DPI Setting "
              "You don't want to be running one of the Quillot programs when you "
              "perform these steps. You should be looking at the Windows Desktop. "
              "1. Right click on the Desktop, and select \"Screen Resolution\" from the "
              "choices shown. "
              "2. In the window that appears, click the choice that says \"Make text "
              "and other items larger or smaller\". Then, click the choice \"Smaller\", "
              "and then click \"Apply\". You should then re-start your PC. "
              "NOTE - After you have re-started your PC, please try running the "
              "Quillot program again. It should run successfully.");
    ASSERT_GE(words.size(), 9u);
    // The heading: half an inch in, an inch down, one 14-point line high.
    EXPECT_NEAR(words[0].x, 36, 0.1);
    EXPECT_NEAR(words[0].y, 72, 0.1);
    EXPECT_NEAR(words[0].height, 14 * kLineEm, 0.1);
    // "You" on line 3: below the heading and one empty 12-point line.
    EXPECT_EQ(words[8].text, "You");
    EXPECT_NEAR(words[8].x, 36, 0.1);
    EXPECT_NEAR(words[8].y, 72 + 14 * kLineEm + 12 * kLineEm, 0.1);
    EXPECT_NEAR(words[8].height, 12 * kLineEm, 0.1);
}
