/*
 * Builds type 15 problems about two similar figures. Construct draws a shape, a ratio (a ratio of
 * 1 is rejected by CheckChoices) and two distinct measures of that shape: one given, one asked.
 * The four choices are the ratio of each other measure and its reciprocal, and orderFlag decides
 * which figure's measure is on top and so which of each pair is right. The template prints the
 * statement and the boxes, with OrderBoxes shuffling A-D in one pool draw. For the explanation,
 * BuildExplanationLines runs before the header and ExplanationBody prints those lines after the
 * fixed introduction.
 */
#include "generators/word_problems/MODGE29.h"

#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "generators/template/AnswerBoxPresets.h"
#include "platform/ProgramExit.h"

#include <cmath>

using generators::Step;

namespace MODGE29 {
namespace {

// The explanation's numbers: rounded to four places, with the sign slot's blank in front
// (" 5", " 1.2599", " .008"); they are never negative.
std::string N(double x) { return SignSlotText(Round4(x)); }

constexpr const char* kIntroduction =
    "In the explanation below, the length, area, and volume of the first figure are "
    "represented as LENGTH1, AREA1, and VOLUME1.  The length, area, and volume of the second "
    "figure are represented as LENGTH2, AREA2, and VOLUME2.";

} // namespace

void Generator::FillFigureTable()
{
    // Index 0 stays empty, as in kFigureTexts.
    for (size_t i = 1; i < kFigureTexts.size(); ++i)
        figureTable[i] = std::string(kFigureTexts[i]);
}

// Each pick takes one draw: a position p in 1 to left is taken from the pool and the entries above
// it move down one. For example, with range 5, draws giving p 2 and then p 4 pick 2 (leaving pool
// 1,3,4,5) and then 5. range may not exceed kDrawSlots, the pool's size.
void Generator::RandomDistinctFromPool(int count, int range)
{
    if (count < 1 || count > range || range > kDrawSlots)
        platform::failConsistency("Internal error: random draw arguments out of range.");
    drawCount = count;
    drawRange = range;
    std::array<int, kDrawSlots + 1> pool{};
    for (int i = 1; i <= range; ++i)
        pool[static_cast<size_t>(i)] = i;
    int left = range;
    for (int i = 1; i <= count; ++i) {
        const int p = DrawBelow(left) + 1;
        distinctPicks[static_cast<size_t>(i)] = pool[static_cast<size_t>(p)];
        for (int j = p; j < left; ++j)
            pool[static_cast<size_t>(j)] = pool[static_cast<size_t>(j + 1)];
        --left;
    }
}

// Unlike the template's RandomInts, no raw value is drawn between the whole numbers and the coins.
void Generator::RandomIntsThenCoins(int count, int range)
{
    if (count < 1 || count > kDrawSlots || range < 1)
        platform::failConsistency("Internal error: random draw arguments out of range.");
    drawCount = count;
    drawRange = range;
    for (int i = 1; i <= count; ++i)
        randomInts[static_cast<size_t>(i)] = DrawBelow(range);
    randomFlip1 = DrawBelow(2);
    randomFlip2 = DrawBelow(2);
    randomFlip3 = DrawBelow(2);
    orderFlag = randomFlip1;
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {2, 30, 0, 38};
}

Step Generator::Construct()
{
    FillFigureTable();
    InitProblem();
    bumpStep = 1;

    RandomDistinctFromPool(1, 5);
    shapeNo = distinctPicks[1];
    RandomIntsThenCoins(1, 9);
    // randomInts holds 0 to 8 here, so the ratio is 1 to 9.
    givenRatio = randomInts[1] + 1;

    // Each shape has two table entries from index 8 on: the sphere's 8-9 read "1","3" and the
    // square's 12-13 read "7","2". The names sit at 18 + first + d - 1, so the square's d 1 and 2
    // read 25 "SIDE" and 26 "AREA".
    const auto entry = static_cast<size_t>(8 + 2 * (shapeNo - 1));
    const int firstMeasure = std::stoi(figureTable[entry]);
    measureCount = std::stoi(figureTable[entry + 1]);
    for (int d = 1; d <= measureCount; ++d)
        measureName[static_cast<size_t>(d)] =
            figureTable[static_cast<size_t>(18 + firstMeasure + d - 1)];

    // Shapes with two measures can only yield length and area here.
    RandomDistinctFromPool(2, measureCount);
    givenDim = distinctPicks[1];
    askedDim = distinctPicks[2];

    const double k = givenRatio;
    auto choice = [this](int i) -> double& { return choiceValues[static_cast<size_t>(i)]; };
    // Choices 1 and 3 are the ratios of the two measures other than the given one. A given length
    // k gives k² and k³; a given area gives √k and k√k; a given volume gives its cube root and
    // that root squared. correctIndex points at the asked one.
    switch (givenDim) {
    case 1:
        choice(1) = k * k;
        choice(3) = k * k * k;
        correctIndex = askedDim == 2 ? 1 : 3;
        break;
    case 2:
        choice(1) = std::sqrt(k);
        choice(3) = std::sqrt(k) * k;
        correctIndex = askedDim == 1 ? 1 : 3;
        break;
    default:
        choice(1) = std::exp(std::log(k) / 3);
        choice(3) = choice(1) * choice(1);
        correctIndex = askedDim == 1 ? 1 : 3;
        break;
    }
    // Choices 2 and 4 are the reciprocals. For example, with a given area of 4 and volume asked,
    // the choices are 2, 0.5, 8 and 0.125; correctIndex is 3, or 4 (0.125) when orderFlag is 1.
    choice(2) = 1 / choice(1);
    choice(4) = 1 / choice(3);
    if (orderFlag == 1)
        ++correctIndex;
    return Step::ShowProblem;
}

// A ratio of 1 is no problem to show: draw again before anything is printed.
std::optional<Step> Generator::CheckChoices()
{
    if (givenRatio == 1)
        return Step::NewProblem;
    return std::nullopt;
}

void Generator::Statement()
{
    const std::string& shape = figureTable[static_cast<size_t>(shapeNo)];
    const std::string& given = measureName[static_cast<size_t>(givenDim)];
    // orderFlag 1 swaps FIRST and SECOND, so the question asks for the second figure over the
    // first, matching the reciprocal choice.
    const std::string& first = figureTable[orderFlag == 0 ? 6 : 7];
    const std::string& second = figureTable[orderFlag == 0 ? 7 : 6];
    LocateCursor(4, 1);
    PrintText("The " + given + " of a " + shape + " is " + NumToStr(givenRatio) + " times");
    PrintText("the " + given + " of another " + shape + ".");
    PrintText("");
    PrintMarkupWrap38("The " + measureName[static_cast<size_t>(askedDim)] + " of the " + first +
                      " is how many times that of the " + second + "?");
}

void Generator::OrderBoxes()
{
    // This is one pool draw giving a permutation of 1-4, so no box keeps its choice by default.
    RandomDistinctFromPool(4, 4);
    for (size_t box = 1; box <= 4; ++box)
        boxChoice[box] = distinctPicks[box];
    boxChoice[5] = 5;
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return generators::kTwoColumnsWidth18;
}

// The boxes show the plain form ("0.008", "1.2599"), unlike the explanation.
std::string Generator::ChoiceText(int choice) const
{
    return PlainText(Round4(choiceValues[static_cast<size_t>(choice)]));
}

void Generator::BuildExplanationLines()
{
    const std::string& g = measureName[static_cast<size_t>(givenDim)];
    const std::string& a = measureName[static_cast<size_t>(askedDim)];
    const std::string& l = measureName[1];
    const std::string d = std::to_string(givenDim);
    const std::string e = std::to_string(askedDim);
    const double k = givenRatio;
    // power is asked over given. For example, area given and volume asked gives 1.5, so k = 4
    // yields 8, and -power yields 0.125.
    const double power = static_cast<double>(askedDim) / givenDim;

    int n = 0;
    auto add = [this, &n](const std::string& line) { workLines[static_cast<size_t>(++n)] = line; };
    add("In general, (AREA1/AREA2) = (LENGTH1/LENGTH2)^2^,");
    add("and (VOLUME1/VOLUME2) = (LENGTH1/LENGTH2)^3^.\r");
    add("To solve this problem, set up the proportions that are given:\r");
    std::string given = "(" + g + "1/" + g + "2) =" + N(k);
    // The length step appears only when the given measure is not length. For example, an area of 4
    // adds "^2^," here and "so (SIDE1/SIDE2) = 2." next.
    if (givenDim != 1)
        given += " = (" + l + "1/" + l + "2)^" + d + "^,";
    add(given);
    if (givenDim != 1)
        add("so (" + l + "1/" + l + "2) =" + N(std::pow(k, 1.0 / givenDim)) + ".");
    if (askedDim != 1)
        add("\rTherefore, (" + a + "1/" + a + "2) = (" + l + "1/" + l + "2)^" + e + "^ =" +
            N(std::pow(k, power)) + ".");
    // The reciprocal line is the one the question asks for when the second figure is on top.
    if (orderFlag == 1)
        add("\rTherefore, (" + a + "2/" + a + "1) =" + N(std::pow(k, -power)) + ".");
    explanationLineCount = n;
}

Step Generator::ExplanationBody()
{
    gExpLineWidth = 37;
    ExpPrintMarkup(kIntroduction);
    ExpPrintLine("");
    int count = 0;
    // The work lines are split at their carriage returns into gLineBuffer 1 to count. Each piece
    // is printed without its leading blanks, and an all-blank piece prints as empty text.
    SplitAtLineBreaks(workLines.data(), count, explanationLineCount);
    for (size_t i = 1; i <= static_cast<size_t>(count); ++i) {
        const std::string& piece = gLineBuffer[i];
        const size_t first = piece.find_first_not_of(' ');
        ExpPrintMarkup(first == std::string::npos ? "" : piece.substr(first));
    }
    return FinishExplanation();
}

} // namespace MODGE29
