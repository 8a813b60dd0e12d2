/*
 * Holds the instruction text for each version and builds both the on-screen advice and the printed
 * page from it. DpiPage turns any version number into one of the three pages.
 * PreselectedDpiVersion maps a system name to an option number. DpiExplanation and DpiOpeningText
 * join three paragraphs with blank-line breaks. PrintDpiInstructions draws the page line by line
 * through a platform print job, placing each line by the height of its font.
 */
#include "shell/DpiInstructions.h"

#include "platform/Fonts.h"
#include "platform/Printer.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Each page holds up to 14 lines, of which lineCount are used. Windows 7 lists 14 strings but
// counts 13, so its trailing empty line is neither printed nor read.
constexpr DpiInstructionPage kPages[kDpiVersionCount] = {
    {"Windows XP",
     14,
     {"Windows XP - Steps to Change DPI Setting",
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
      "       Quillot program again.  It should run successfully."}},
    {"Windows Vista",
     14,
     {"Windows Vista - Steps to Change DPI Setting",
      "",
      "You don't want to be running one of the Quillot programs when you",
      "perform these steps.  You should be looking at the Windows Desktop.",
      "",
      "1. Right click on the Desktop, and select \"Personalize\" from the",
      "   choices shown.",
      "2. In the Personalization window, go to the left pane and",
      "   click on \"Adjust font size (DPI)\"",
      "3. Click \"Default size (96 DPI)\"",
      "4. Click \"OK\".  You should then re-start your PC.",
      "",
      "NOTE - After you have re-started your PC,  please try running the",
      "       Quillot program again.  It should run successfully."}},
    {"Windows 7",
     13,
     {"Windows 7 - Steps to Change DPI Setting",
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
      ""}},
};

// The running system's name that preselects each option.
constexpr std::array<const char*, kDpiVersionCount> kSystemNames = {"XP", "VISTA", "7"};

// These are indexed by version minus 1. Each sentence ends in "selecting ", and DpiExplanation
// completes it.
constexpr const char* kVersionSentences[kDpiVersionCount] = {
    "are shown for Windows XP.  You can view the steps for Windows Vista or Windows 7 by "
    "selecting ",
    "are shown for Windows Vista.  You can view the steps for Windows XP or Windows 7 by "
    "selecting ",
    "are shown for Windows 7.  You can view the steps for Windows XP or Windows Vista by "
    "selecting ",
};

const std::string kParagraphBreak = "\r\n\r\n";

std::string FirstParagraph()
{
    return std::string("It appears that your screen's DPI setting may cause the overlapping of "
                       "characters in ") +
           "the lessons of this program.  This problem can be corrected quite easily by "
           "changing " +
           "your screen's DPI setting.  NOTE - The DPI setting is different from the screen's "
           "resolution.  " +
           "The DPI setting is a number such as 96, while screen resolution is something like "
           "1024 x 768.";
}

std::string PrintParagraph()
{
    return std::string("Click the button ") + '"' + "Print These Instructions" + '"' +
           " to obtain a printed copy of " +
           "the instructions that you can refer to when changing the DPI setting.";
}

} // namespace

const DpiInstructionPage& DpiPage(int version)
{
    // Out-of-range versions are clamped instead of rejected. For example, 0 gives page 1 (XP), and
    // 5 gives page 3 (Windows 7), at array index 2.
    return kPages[std::clamp(version, 1, kDpiVersionCount) - 1];
}

int PreselectedDpiVersion(const std::string& windowsVersion)
{
    std::string upper = windowsVersion;
    // The character goes through unsigned char because std::toupper needs a non-negative value.
    // For example, "Vista" becomes "VISTA", which matches entry 1 and returns 2.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < kDpiVersionCount; ++i)
        if (upper == kSystemNames[static_cast<size_t>(i)])
            return i + 1;
    return 0;
}

std::string DpiExplanation(int version)
{
    // Any version outside 1-3, including 0 for no choice, gets the text that asks for a choice.
    if (version < 1 || version > kDpiVersionCount)
        return DpiOpeningText();
    return FirstParagraph() + kParagraphBreak +
           "Please follow the instructions below to change your screen's DPI setting.  The "
           "instructions " +
           kVersionSentences[version - 1] + "one of the choices in the box to the left." +
           kParagraphBreak + PrintParagraph();
}

std::string DpiOpeningText()
{
    return FirstParagraph() + kParagraphBreak +
           "Please choose your version of Windows in the box to the left to see the steps that "
           "change your screen's DPI setting." +
           kParagraphBreak + PrintParagraph();
}

QFont DpiPrintFont(double points)
{
    QFont font = platform::resolveFont("Courier New", points, true);
    // The point size is set again so the font carries exactly the requested size, even if the
    // resolved font's size differs.
    font.setPointSizeF(points);
    return font;
}

double LineHeightPoints(const QFont& font)
{
    // Measured at a large size, so that no rounding to whole screen pixels creeps in.
    constexpr double kProbePixels = 1000;
    QFont probe(font);
    probe.setPixelSize(static_cast<int>(kProbePixels));
    QFontMetricsF metrics(probe);
    // The probe height is scaled back to the font's points. For example, if a probe height of 1150
    // pixels is measured for a 12-point font, the result is 1150 / 1000 * 12 = 13.8 points.
    return metrics.height() / kProbePixels * font.pointSizeF();
}

QString PrintDpiInstructions(int version, QString* destination)
{
    const DpiInstructionPage& page = DpiPage(version);
    std::unique_ptr<platform::PrintJob> job = platform::printer().startJob();
    // The error text is read before the job is aborted and then returned. In this case destination
    // is left unchanged.
    if (!job->begin(QStringLiteral("DPI Instructions"))) {
        QString why = job->error();
        job->abort();
        return why;
    }
    if (destination)
        *destination = job->destination();

    // The first baseline starts at 72 points, one inch down the page.
    double y = kDpiPageTopInches * kPointsPerInch;
    for (int i = 0; i < page.lineCount; ++i) {
        QFont font = DpiPrintFont(i == 0 ? 14 : 12);
        if (i <= 1)
            job->setFont(font);
        const char* line = page.lines[i];
        // An empty line draws nothing but still moves y down by one line.
        if (*line != '\0')
            job->drawText(QPointF(kDpiPageLeftInches * kPointsPerInch, y),
                          QString::fromLatin1(line));
        y += LineHeightPoints(font);
    }
    // The page ends with the document: a further page command would add a blank sheet.
    if (!job->end())
        return job->error();
    return {};
}
