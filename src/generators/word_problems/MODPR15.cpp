/*
 * Builds and explains the grass-seed mixture problem. Construct draws the percentages and prices,
 * the question kind and a role for each seed, and fills the four numeric choices. CheckChoices
 * then composes the statement text and rejects the problem if the text measures too tall, and
 * Statement prints that text. ComposeStatement and PrintMixtureFacts serve both windows and pick
 * their target from command, so the explanation repeats the same facts. ExplanationBody composes
 * the statement first, because BuildExplanationLines reads the resultText it sets, and then prints
 * the ten explanation lines built from equationTerm.
 */
#include "generators/word_problems/MODPR15.h"

#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"
#include "display/WordWrap.h"
#include "generators/template/AnswerBoxPresets.h"

#include <cmath>

using generators::Step;

namespace MODPR15 {
namespace {

// The lesson panel's word-wrapped statement: bold Arial 20 in white, lines 28 pixels apart,
// continuation lines from x = 16, 44 pixels kept free at the right.
constexpr double kStartX = 16;
constexpr double kRightMargin = 44;
constexpr double kLeftMargin = 16;
constexpr double kLineHeight = 28;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::int16_t kBold = -1;
constexpr std::int16_t kFontSize = 20;

// The word-wrap printer breaks the line at a carriage return standing alone between blanks.
constexpr std::string_view kLineBreak = " \r ";

constexpr std::string_view kOpening =
    "A mixture of grass seed is made up of rye grass, blue grass, and fescue.";

// Facts 1-3, the prices, as the problem window and the explanation word them.
constexpr std::array<std::string_view, 4> kPriceFact = {
    "", "* The cost of rye grass is", "* The cost of bluegrass is", "* The cost of fescue is"};
constexpr std::array<std::string_view, 4> kPriceFactExplained = {
    "", "* Rye grass costs", "* Bluegrass costs", "* Fescue costs"};

std::string Digits(double v) { return NumToStr(v); }

// The seed after this one, 3 wrapping to 1.
int NextSeed(int seed) { return seed == 3 ? 1 : seed + 1; }

} // namespace

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {2, 45, 4, 37};
}

Step Generator::Construct()
{
    RandomInts(1, 8);
    // a and b are each at least 1 and c is 10 - a - b, so the three percentages are tens that
    // always add to 100; a = 3, b = 4 gives 30, 40, 30.
    const int a = randomInts[1] + 1;
    RandomInts(1, 9 - a);
    const int b = randomInts[1] + 1;
    const int c = 10 - a - b;
    percent = {0, 10 * a, 10 * b, 10 * c};
    RandomInts(3, 16);
    for (size_t s = 1; s <= 3; ++s)
        price[s] = 5 * randomInts[s] + 5;
    // Choice 1 holds the right value in every question kind, as the table below shows.
    correctIndex = 1;
    RandomDistinct(1, 4);
    questionKind = distinctPicks[1];
    // Three distinct picks from 1-3 give each seed one role: askedSeed is the seed asked about in
    // kinds 3 and 4, hiddenSeed's percentage is never stated, and knownSeed's percentage is
    // stated.
    RandomDistinct(3, 3);
    askedSeed = distinctPicks[1];
    hiddenSeed = distinctPicks[2];
    knownSeed = distinctPicks[3];
    InitProblem();
    RandomInts(1, 9);
    noneDraw = randomInts[1];
    RandomInts(1, 15);
    bumpStep = randomInts[1] + 1;
    RandomInts(1, 15);
    profitPercent = 5 * randomInts[1] + 5;
    // Example: prices 20, 35 and 50 cents with 30, 40 and 30 percent give (600 + 1400 + 1500) /
    // 100 = 35 cents a pound; the division is done in double, so a sum that is not a multiple of
    // 100 keeps its fraction.
    mixtureCost = (price[1] * percent[1] + price[2] * percent[2] + price[3] * percent[3]) / 100.0;

    // hiddenFact is the hidden seed's percentage fact (4-6). askedFact is fact 7, the mixture's
    // cost, when the cost or the selling price is asked; it is the asked seed's percentage fact
    // for kind 3 and its price fact for kind 4. The two never coincide and PrintMixtureFacts skips
    // both, so exactly five facts are stated.
    hiddenFact = 3 + hiddenSeed;
    askedFact = questionKind <= 2 ? 7 : questionKind == 3 ? 3 + askedSeed : askedSeed;

    const auto u = static_cast<size_t>(askedSeed);
    const auto next = static_cast<size_t>(NextSeed(askedSeed));
    const double Y = mixtureCost;
    std::array<double, 5> v{};
    // Choice 1 is the answer and choices 2-4 are distractors; for kind 2 with Y = 35 and a 20
    // percent profit they are 42, 35 × price[3] / 100, 35 and 70.
    switch (questionKind) {
    case 1: v = {0, Y, Y + 5, Y - 5, 2 * Y}; break;
    case 2: v = {0, Y * (1 + profitPercent / 100.0), Y * price[3] / 100.0, Y, 2 * Y}; break;
    case 3:
        // Kind 3 offers the next seed's percentage, fescue's price and twice the right percentage;
        // kind 4 does the same with prices and fescue's percentage.
        v = {0, double(percent[u]), double(percent[next]), double(price[3]), 2.0 * percent[u]};
        break;
    default:
        v = {0, double(price[u]), double(price[next]), double(percent[3]), 2.0 * price[u]};
        break;
    }
    for (size_t i = 1; i <= 4; ++i)
        choiceValues[i] = v[i];

    // With the asked seed and the hidden one at one price, only the sum of their percentages
    // follows from the facts: the asked percentage could be anything.
    if (questionKind == 3 && price[u] == price[static_cast<size_t>(hiddenSeed)])
        return Step::NewProblem;
    return Step::ShowProblem;
}

void Generator::ComposeStatement()
{
    // One text goes to one of two targets: in the explanation the opening is followed by a blank
    // line, in statementText by two line breaks.
    const bool explaining = command == kCommandExplanation;
    if (explaining) {
        ExpPrintMarkup(std::string(kOpening));
        ExpPrintLine("");
    } else {
        statementText = std::string(kOpening) + " \r \r ";
    }
    PrintMixtureFacts();
    if (explaining)
        ExpPrintLine("");
    else
        statementText += kLineBreak;

    // questionText and resultText are kept in members because BuildExplanationLines puts
    // resultText into expLine[9], so this method must run before it.
    const std::string name(seedName[static_cast<size_t>(askedSeed)]);
    switch (questionKind) {
    case 1:
        questionText = "What is the cost (in cents) of a pound of the mixture?";
        resultText =
            "Solving the equation, we find the cost (in cents) of a pound of the mixture:";
        break;
    case 2:
        questionText = "If the mixture is to be sold at a" + SignSlotText(profitPercent) +
                       " percent profit, what should the selling price be (in cents) per pound?";
        resultText =
            "Solving the equation, we find the selling price in cents per pound should be:";
        break;
    case 3:
        questionText = "What percentage of the mixture is " + name + "?";
        resultText =
            "Solving the equation, we find the percentage of " + name + " in the mixture is:";
        break;
    default:
        questionText = "What is the cost of a pound of " + name + " (in cents)?";
        resultText =
            "Solving the equation, we find the cost of a pound of " + name + " (in cents) is:";
        break;
    }
    if (explaining)
        ExpPrintMarkup(questionText);
    else
        statementText += questionText;
}

void Generator::PrintMixtureFacts()
{
    const bool explaining = command == kCommandExplanation;
    // Facts go out in a fixed order (prices, percentages, then the mixture's cost), skipping the
    // hidden and asked facts; k 1-3 index the price wordings directly and k 4-6 map to seeds 1-3.
    for (int k = 1; k <= 7; ++k) {
        if (k == hiddenFact || k == askedFact)
            continue;
        std::string fact;
        if (k <= 3) {
            const auto s = static_cast<size_t>(k);
            fact = std::string(explaining ? kPriceFactExplained[s] : kPriceFact[s]) +
                   SignSlotText(price[s]) + " cents/pound.";
        } else if (k <= 6) {
            const auto s = static_cast<size_t>(k - 3);
            fact = "* " + Digits(percent[s]) + "% of the mixture is " + std::string(seedName[s]) +
                   ".";
        } else {
            fact = "* One pound of the mixture costs" + SignSlotText(mixtureCost) + " cents.";
        }
        if (explaining)
            ExpPrintMarkup(fact);
        else
            statementText += fact + std::string(kLineBreak);
    }
}

float Generator::MeasureStatement()
{
    return WordWrapMeasure(display::lessonSurface(), statementText, kStartX, kRightMargin,
                           kLeftMargin, kLineHeight, "Arial", kBold, kFontSize);
}

std::optional<Step> Generator::CheckChoices()
{
    // A zero draw marks E, "None of the above", as the right letter.
    if (noneDraw == 0)
        correctLetter = "E";
    ComposeStatement();
    // The student never sees a statement that would run past the answer boxes.
    if (MeasureStatement() > kMaxStatementLines)
        return Step::NewProblem;
    return std::nullopt;
}

void Generator::Statement()
{
    // Prints with the right margin, left margin, line height and font that MeasureStatement
    // measured with.
    LocateCursor(4, 1);
    WordWrapPrint(display::lessonSurface(), statementText, -1, -1, kRightMargin, kLeftMargin,
                  kLineHeight, 0, 0, kWhite, "Arial", kBold, kFontSize);
}

// The boxes show plain numbers, unrounded: 27.5, 31.625, 0.25.
std::string Generator::ChoiceText(int choice) const
{
    return PlainText(choiceValues[static_cast<size_t>(choice)]);
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return generators::kTwoColumnsBelowWordProblem;
}

void Generator::SetPercentageSymbol(int seed)
{
    const auto s = static_cast<size_t>(seed);
    // The symbol replaces seed s's percentage term, number 2 × s + 1, and resultValue takes that
    // seed's percentage. BuildExplanationLines calls this for the hidden seed and then for the
    // asked one, so the asked seed's percentage is what remains in resultValue.
    equationTerm[2 * s + 1] = "p" + Digits(seed);
    resultValue = percent[s];
}

void Generator::BuildExplanationLines()
{
    const std::string dot = GlyphText(GlyphTimesDot);
    // Term 1 is the left side: the symbol Y when the mixture's cost is unknown (kinds 1 and 2),
    // otherwise the stated cost. Terms 2 × s and 2 × s + 1 are seed s's price and its percentage
    // as a decimal, so 30 shows as .30.
    equationTerm[1] = questionKind <= 2 ? "Y" : Digits(mixtureCost);
    for (size_t s = 1; s <= 3; ++s) {
        equationTerm[2 * s] = Digits(price[s]);
        equationTerm[2 * s + 1] = "." + Digits(percent[s]);
    }
    const auto u = static_cast<size_t>(askedSeed);
    switch (questionKind) {
    case 1: resultValue = mixtureCost; break;
    case 2: resultValue = mixtureCost * (1 + profitPercent / 100.0); break;
    case 3:
        SetPercentageSymbol(hiddenSeed);
        SetPercentageSymbol(askedSeed);
        break;
    default:
        // Kind 4 puts the symbol x1, x2 or x3 in place of the asked seed's price.
        equationTerm[2 * u] = "x" + Digits(askedSeed);
        resultValue = price[u];
        break;
    }

    expLine[1] = "Let's represent the cost and percentage of ingredients as follows:";
    expLine[2] = "Rye grass: cost=x1, percentage=p1.";
    expLine[3] = "Bluegrass: cost=x2, percentage=p2.";
    expLine[4] = "Fescue:    cost=x3, percentage=p3.\r";
    expLine[5] = "The cost of the mixture is:\rY = (x1" + dot + "p1 + x2" + dot + "p2 + x3" + dot +
                 "p3) / 100";
    expLine[6] = "With the information given, the equation becomes,";
    // Example: with prices 20, 35 and 50 and percentages 30, 40 and 30, kind 1 gives the line Y =
    // 20 · .30 + 35 · .40 + 50 · .30.
    expLine[7] = equationTerm[1] + " = " + equationTerm[2] + " " + dot + " " + equationTerm[3] +
                 " + " + equationTerm[4] + " " + dot + " " + equationTerm[5] + " + " +
                 equationTerm[6] + " " + dot + " " + equationTerm[7];
    switch (questionKind) {
    case 2:
        // Dropping the first digit of 100 + profit gives the multiplier's decimals: a 25 percent
        // profit makes 125, then 25, so the line says 1.25 · Y; a 5 percent profit gives 1.05.
        expLine[8] = " and SELLING PRICE = 1." + Digits(100 + profitPercent).substr(1) + " " + dot +
                     " Y.";
        break;
    case 3: {
        // The two percentages that are not stated, and what they add up to.
        static constexpr std::array<std::string_view, 4> kSumOfOthers = {
            "", "p2 + p3 = .", "p1 + p3 = .", "p1 + p2 = ."};
        const auto k = static_cast<size_t>(knownSeed);
        // With known seed 2 at 40 percent the line reads p1 + p3 = .60, the sum the two unknown
        // percentages must reach.
        expLine[8] = std::string(kSumOfOthers[k]) + Digits(100 - percent[k]);
        break;
    }
    default: expLine[8] = " "; break;
    }
    // A percentage answer is written as a decimal fraction like the equation's terms, so 30 shows
    // as .30.
    expLine[9] = questionKind == 3 ? resultText + " ." + Digits(resultValue)
                                   : resultText + SignSlotText(resultValue);
    expLine[10] = "";
}

Step Generator::ExplanationBody()
{
    ComposeStatement();
    ExpUpdateCursorRowCol();
    ExpDrawBar(gExpCursorRow, 1, 37, 0, 2);
    ExpPrintLine("");
    BuildExplanationLines();
    // Each of the ten lines is preceded by a blank line.
    for (size_t i = 1; i <= 10; ++i) {
        ExpPrintLine("");
        ExpPrintMarkup(expLine[i]);
    }
    return FinishExplanation();
}

} // namespace MODPR15
