#pragma once

#include <QFont>
#include <QString>
#include <string>

// What the screen-DPI advice says and prints for each version of the old desktop system that
// the advice knows: 1 XP, 2 Vista, 3 Windows 7. One text table serves the printed page and the
// instruction pictures.

constexpr int kDpiVersionCount = 3;

struct DpiInstructionPage {
    const char* versionName; // the instruction picture's heading
    int lineCount;           // 14, or 13 for Windows 7
    const char* lines[14];   // line 1 is the heading of the printed page
};

// The page of version 1-3.
const DpiInstructionPage& DpiPage(int version);

// The option that matches the running system's name (compared in capitals): 1 "XP",
// 2 "VISTA", 3 "7"; 0 for any other name, "NOTA" included.
int PreselectedDpiVersion(const std::string& windowsVersion);

// The three paragraphs of the explanation for version 1-3, joined by two CR LF pairs.
std::string DpiExplanation(int version);
// The explanation while no version is chosen: it asks the student to choose one.
std::string DpiOpeningText();

// The printed page: Courier New bold, 14 points for the heading and 12 for the rest; every line
// starts half an inch from the left, the first one inch from the top, and each line moves down
// by one line of its font.
constexpr double kPointsPerInch = 72;
constexpr double kDpiPageLeftInches = 0.5;
constexpr double kDpiPageTopInches = 1.0;
QFont DpiPrintFont(double points);
// The height of one line of the font on paper, in points.
double LineHeightPoints(const QFont& font);

// Prints the page of version 1-3 through the printer seam. Returns an empty text when the page
// was printed, otherwise why not. `destination` receives where the document went.
QString PrintDpiInstructions(int version, QString* destination = nullptr);
