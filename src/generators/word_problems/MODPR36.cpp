/*
 * Builds, states and explains the swimmer-in-a-stream problem. Construct draws the values, adjusts
 * them so the chosen direction gives positive answers, fills the four candidate values, marks the
 * right one and fills the question's text pieces. Question joins those pieces, and
 * PrintStreamStatement prints the full statement either on the panel or in the explanation window.
 * Before each showing, CheckChoices replaces every choice with its absolute value. ExplanationBody
 * works d = rt for the kind drawn.
 */
#include "generators/word_problems/MODPR36.h"

#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"
#include "generators/template/AnswerBoxPresets.h"

#include <cmath>
#include <utility>

using generators::Step;

namespace MODPR36 {
namespace {

std::string R4(double value) { return PlainText(Round4(value)); }

} // namespace

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {2, 30, 4, 37};
}

Step Generator::Construct()
{
    // Returns a reference into choiceValues, so choice(i) = ... writes slot i directly; only slots
    // 1-4 are used.
    auto choice = [this](int i) -> double& { return choiceValues[static_cast<size_t>(i)]; };

    RandomInts(2, 9);
    noneDraw = randomInts[1];
    bumpStep = randomInts[2] + 1;
    RandomDistinct(1, 4);
    questionKind = distinctPicks[1];
    RandomDistinct(1, 2);
    direction = distinctPicks[1];
    // The pieces are members that persist from problem to problem, and kind 4 sets only three of
    // them, so all seven are emptied here first.
    questionStart.clear();
    directionWord.clear();
    givenText.clear();
    givenValue.clear();
    unitPhrase.clear();
    routeText.clear();
    questionEnd.clear();
    RandomInts(4, 8);
    distance = 100 * (randomInts[1] + 1);
    tripTime = 25 * randomInts[2] + 50;
    current = randomInts[3] + 1;
    availableTime = 25 * randomInts[4] + 50;
    RandomDistinct(1, 4);
    swimRate = distinctPicks[1] + 1;

    if (questionKind <= 2) {
        // Downstream the current outruns the swimmer; upstream the swimmer outruns the current.
        if (swimRate == current)
            swimRate -= 1;
        if (current < swimRate)
            current = swimRate + 1;
        // The swap makes s - c positive upstream; downstream it stays negative, which leaves
        // choices 2 and 4 negative until TakeSizes.
        if (direction == 2)
            std::swap(swimRate, current);
        const double d = distance;
        const double s = swimRate;
        const double c = current;
        const double t = tripTime;
        // Choices 1-2 are distances at rates s + c and s - c; choices 3-4 are times over distance
        // d at those rates.
        choice(1) = t * (s + c);
        choice(2) = t * (s - c);
        choice(3) = d / (s + c);
        choice(4) = d / (s - c);
    } else {
        // Making tripTime exceed availableTime makes c*t/availableTime greater than c, so choice 4
        // stays positive.
        if (tripTime <= availableTime)
            tripTime = availableTime + 10;
        // The adjustments leave distance - current*tripTime positive for direction 1 and negative
        // for direction 2. For example, distance 200, current 3 and tripTime 100 give lead -100,
        // so for direction 1 distance becomes 400 and choice 1 is 4 - 3 = 1.
        const double lead = distance - current * tripTime;
        if (direction == 1 && lead <= 0)
            distance = current * tripTime + 100;
        if (direction == 2 && lead >= 0)
            current = distance / tripTime + 1;
        const double c = current;
        const double t = tripTime;
        if (direction == 1) {
            choice(1) = distance / t - c;
            choice(2) = choice(1) + 10;
        } else {
            choice(2) = distance / t + c;
            choice(1) = choice(2) + 10;
        }
        choice(3) = c * t / availableTime;
        choice(4) = choice(3) - c;
    }

    // Rows are indexed by kind and columns by direction, with row 0 and column 0 unused. Kinds 1
    // and 3 take choice 1 or 2; kinds 2 and 4 take choice 3 or 4.
    static constexpr int kCorrect[5][3] = {{}, {0, 1, 2}, {0, 3, 4}, {0, 1, 2}, {0, 3, 4}};
    correctIndex = kCorrect[questionKind][direction];
    answer = std::fabs(choice(correctIndex));
    // With noneDraw 0, box E is marked right, and for kinds 1 and 2 bumpStep is set to 50 in place
    // of its drawn value.
    if (noneDraw == 0) {
        correctLetter = "E";
        if (questionKind <= 2)
            bumpStep = 50;
    }
    unitText = questionKind == 1 ? " meters" : questionKind == 2 ? " seconds" : " meters/second";

    if (questionKind <= 3) {
        questionStart = "If you swim ";
        directionWord = direction == 1 ? "downstream " : "upstream ";
        routeText = direction == 1 ? "A to B " : "B to A ";
        if (questionKind == 2) {
            givenText = "and the distance from A to B is";
            givenValue = PlainText(distance);
            unitPhrase = "meters how long does it take you to travel from ";
            questionEnd = "?";
        } else {
            givenText = "and it takes you";
            givenValue = PlainText(tripTime);
            unitPhrase = "seconds to travel from ";
            questionEnd = questionKind == 1 ? "how far is it from A to B?"
                                            : "how fast are you swimming?";
        }
    } else {
        questionStart = "How fast must you ";
        routeText = direction == 1 ? "run on the bank of the stream " : "swim with the current ";
        givenText = "in order to arrive at point B just in time?";
    }
    return Step::ShowProblem;
}

std::string Generator::Question() const
{
    std::string question =
        questionKind <= 3 ? questionStart + directionWord + givenText + " " + givenValue + " " +
                                unitPhrase + routeText + questionEnd
                          : questionStart + routeText + givenText;
    // Kind 2 ends with routeText "A to B " followed by "?", so each " ?" loses its space, giving
    // "A to B?". The search restarts from the front after every erase.
    for (size_t at = question.find(" ?"); at != std::string::npos; at = question.find(" ?"))
        question.erase(at, 1);
    return question;
}

void Generator::PrintStreamStatement(int mode)
{
    std::string third;
    if (questionKind <= 2)
        third = "You swim at a constant rate of " + PlainText(swimRate) + " meters per second";
    else if (questionKind == 3)
        third = "The distance from A to B is " + PlainText(distance) + " meters.";
    else
        third = "Floating with the current, the trip from A to B takes " + PlainText(tripTime) +
                " seconds." + "  You have only " + PlainText(availableTime) +
                " seconds to travel from A to B.";
    const std::string pieces[] = {
        "A and B are points on the side of a stream, with B downstream of A."
        "  The current of the stream is " +
            PlainText(current) + " meters per second.",
        "", third, "", Question()};
    for (const std::string& piece : pieces)
        PrintMarkupByMode(piece, mode);
}

// Runs before every showing, a retry's too.
std::optional<Step> Generator::CheckChoices()
{
    TakeSizes();
    return std::nullopt;
}

void Generator::TakeSizes()
{
    // The formulas that do not give the answer may come out negative; the boxes show sizes.
    for (size_t i = 1; i <= 4; ++i)
        choiceValues[i] = std::fabs(choiceValues[i]);
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintStreamStatement(command);
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return generators::kTwoColumnsTimes18;
}

std::string Generator::ChoiceText(int choice) const
{
    return R4(choiceValues[static_cast<size_t>(choice)]) + unitText;
}

void Generator::SetDownstreamRateText()
{
    // For example, swimRate 2 and current 4 give "r = 6"; the upstream form is positive because of
    // the swap in Construct.
    rateText = "    In this problem r = " + NumToStr(swimRate + current) + " and ";
}

void Generator::SetUpstreamRateText()
{
    rateText = "    In this problem r = " + NumToStr(swimRate - current) + " and ";
}

Step Generator::ExplanationBody()
{
    PrintStreamStatement(kCommandExplanation);
    ExpPrintLine("");
    ExpUpdateCursorRowCol();
    ExpDrawBar(gExpCursorRow, 1, 37, 0, 2);
    ExpPrintLine("");
    ExpPrintLine("The general formula is:");
    ExpPrintLine("");
    ExpPrintLine("distance = rate" + GlyphText(GlyphTimesDot) + "time, or: d = rt.");
    ExpPrintLine("");

    auto markup = [](const std::string& text) { ExpPrintMarkup(Trim(text)); };
    auto line = [](const std::string& text) { ExpPrintLine(Trim(text)); };
    switch (questionKind) {
    case 1:
    case 2:
        if (direction == 1)
            SetDownstreamRateText();
        else
            SetUpstreamRateText();
        if (questionKind == 1) {
            markup(rateText + "t = " + NumToStr(tripTime) + ",");
            ExpPrintLine("");
            line("    so d = " + R4(answer) + ".");
        } else {
            markup(rateText + "d = " + R4(distance) + ",");
            ExpPrintLine("");
            line("    so t = " + R4(answer) + ".");
        }
        break;
    case 3:
        markup("    In this problem, d = " + R4(distance) + " and " + "t = " + R4(tripTime) + ",");
        ExpPrintLine("");
        markup("    so r = " + R4(distance / tripTime) + ",");
        ExpPrintLine("");
        markup("    and your rate equals " + R4(answer) + ".");
        break;
    default:
        // The floating distance c*t over the required time gives the rate; answer holds that rate
        // or, for a swim with the current, that rate minus c.
        markup("    In this problem, r = " + R4(current) + " and " + "t = " + R4(tripTime) + ",");
        ExpPrintLine("");
        markup("    so d = " + R4(current * tripTime) + ".");
        ExpPrintLine("");
        markup("    The required time equals " + R4(availableTime));
        ExpPrintLine("");
        markup("    and your rate equals " + R4(answer) + ".");
        break;
    }
    return FinishExplanation();
}

} // namespace MODPR36
