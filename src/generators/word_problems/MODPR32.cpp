/*
 * Generates a salesman's sales-average problem from two or three sales periods, each with an
 * average per day and a day count. The four questions ask for the overall average, the last
 * period's average, the number of days, or the average when the last period exceeds the previous
 * one by a stated amount. Construct draws the periods and the rounded overall average.
 * CheckChoices then sets the question's own values, computes the choices, and draws a new problem
 * when the question has no positive answer. Statement prints the facts from the same arrays, and
 * the explanation page is one fixed worked example.
 */
#include "generators/word_problems/MODPR32.h"

#include "display/AnswerBoxes.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"

#include <cmath>
#include <cstdlib>

using generators::PageLine;
using generators::Step;

namespace MODPR32 {
namespace {

std::string Whole(int value) { return NumToStr(value); }

// The bullet and its blank that open every fact.
std::string Bullet() { return GlyphText(GlyphBullet) + " "; }

// Facts are printed with a hanging indent, wrapped at 38 columns.
void PrintFact(const std::string& text) { PrintMarkupIndentedWrapAt(text, 3, 38); }

} // namespace

// The same worked example for every problem.
const std::array<PageLine, 15> Generator::kExplanationPage = {
    PageLine::Markup("Suppose the salesman averages $200 per week for the first 5 weeks."),
    PageLine::Empty(),
    PageLine::Markup("Suppose he averages $250 per week for the next 3 weeks."),
    PageLine::Empty(),
    PageLine::Markup("Suppose he averages $260 per week for the first 15 weeks."),
    PageLine::Empty(),
    PageLine::Markup("Then what did he average during the final 7 weeks of the period?"),
    PageLine::Empty(),
    PageLine::Markup("(15)(260) = (5)(200) + (3)(250) + 7x"),
    PageLine::Empty(),
    PageLine::Markup("   x = (3900-1000-750) / 7"),
    PageLine::Markup("     = 2150 / 7"),
    PageLine::Markup("     = 307.14"),
    PageLine::Empty(),
    PageLine::Markup("The salesman averaged $307.14 during the final 7 weeks of the period."),
};

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {3, 24, 4, 37};
}

Step Generator::Construct()
{
    // Index 0 of both arrays is unused. Indices 1-3 are the periods, 4 is the whole stretch, and
    // average 5 is the increase used by question 4.
    auto a = [this](int i) -> int& { return periodAverage[static_cast<size_t>(i)]; };
    auto d = [this](int i) -> int& { return periodDays[static_cast<size_t>(i)]; };

    bumpStep = 10;
    RandomDistinct(1, 4);
    questionKind = distinctPicks[1];
    // Three different averages from 20 to 100 in steps of 10.
    RandomDistinct(3, 9);
    for (int i = 1; i <= 3; ++i)
        a(i) = 10 * (distinctPicks[static_cast<size_t>(i)] + 1);
    threePeriods = UniformInt(0, 1);
    // The first and last averages differ by at least 10 because the picks are distinct. A gap of
    // exactly 10 is widened by raising the last average by 50, so 60 and 70 become 60 and 120.
    if (std::abs(a(1) - a(3)) < 20)
        a(3) += 50;
    RandomInts(4, 4);
    for (int i = 1; i <= 3; ++i)
        d(i) = randomInts[static_cast<size_t>(i)] + 2;
    a(5) = 10 * (randomInts[4] + 1);
    previousAverage = a(2);
    // With two periods the middle one is zeroed. Every sum over periods 1-3 below then reduces to
    // periods 1 and 3, and question 4's increase is taken on the first period.
    if (threePeriods == 0) {
        d(2) = 0;
        a(2) = 0;
        previousAverage = a(1);
    }
    d(4) = d(1) + d(2) + d(3);
    RandomDistinct(1, 7);
    noneDraw = distinctPicks[1];
    // The average over all days, to the nearest 10, halves up.
    const double sales = a(1) * d(1) + a(2) * d(2) + a(3) * d(3);
    a(4) = 10 * static_cast<int>(std::floor(sales / d(4) / 10 + 0.5));

    phrase = {"", "sales per day during the ", "days on the job", "His average was",
              "first", "next", "remaining "};
    return Step::ShowProblem;
}

void Generator::QuestionValues()
{
    auto a = [this](int i) -> int& { return periodAverage[static_cast<size_t>(i)]; };
    // The days question replaces the overall average with the plain mean of the period averages,
    // cut down to a multiple of 10. For example, 40 and 90 over two periods give 130 / 20 = 6.5,
    // so 60.
    if (questionKind == 3) {
        const double mean = static_cast<double>(a(1) + a(2) + a(3)) / (10 * (2 + threePeriods));
        a(4) = 10 * static_cast<int>(std::floor(mean));
    }
    // Question 4 states only the increase, so the last period's average is rebuilt from it. Both
    // assignments read only drawn values, so repeating them gives the same result.
    if (questionKind == 4)
        a(3) = previousAverage + a(5);
}

void Generator::ComputeChoices()
{
    const auto a = [this](int i) { return static_cast<double>(periodAverage[static_cast<size_t>(i)]); };
    const auto d = [this](int i) { return static_cast<double>(periodDays[static_cast<size_t>(i)]); };
    auto choice = [this](int i) -> double& { return choiceValues[static_cast<size_t>(i)]; };

    // Choices 1-3 hold the answers to questions 1-3, so the question number is the correct index.
    // The exception is question 4, whose answer is the overall average in choice 1.
    correctIndex = questionKind;
    totalDays = periodDays[1] + periodDays[2] + periodDays[3];
    averageSum = periodAverage[1] + periodAverage[2] + periodAverage[3];
    // The overall average over all drawn days, which answers questions 1 and 4.
    choice(1) = (a(1) * d(1) + a(2) * d(2) + a(3) * d(3)) / totalDays;
    // The last period's average that yields the stated whole-stretch average, which answers
    // question 2. Choice 3 then holds the day count N for question 3; when a4 equals a3 the
    // division is avoided and QuestionHasAnswer rejects the problem.
    choice(2) = (a(4) * d(4) - a(1) * d(1) - a(2) * d(2)) / d(3);
    // The number of days N with a4 N = a1 d1 + a2 d2 + a3 (N - d1 - d2).
    if (a(4) != a(3))
        choice(3) = ((a(4) - a(1)) * d(1) + (a(4) - a(2)) * d(2)) / (a(3) - a(4)) + d(1) + d(2);
    else
        choice(3) = totalDays / 3.0;
    // Outside the days question, the day-count choices give way to averages: the plain mean of the
    // three averages and of the first two.
    if (questionKind != 3) {
        choice(3) = averageSum / 3.0;
        choice(4) = (a(1) + a(2)) / 2;
        if (questionKind == 4)
            correctIndex = 1;
    } else {
        // The days question's distractors are day counts, and choice 1 rescales the overall
        // average by the total days over the summed averages.
        choice(2) = totalDays / 3.0;
        choice(4) = (d(1) + d(2)) / 2;
        choice(1) = choice(1) * totalDays / averageSum;
    }
    // noneDraw runs from 1 to 7, so box E is right for one draw in seven.
    if (noneDraw == 1)
        correctLetter = "E";
    // rightValue is read after box E is decided, so it holds the true answer even when box E is
    // right.
    rightValue = choice(correctIndex);
}

bool Generator::QuestionHasAnswer() const
{
    const auto a = [this](int i) { return periodAverage[static_cast<size_t>(i)]; };
    const auto d = [this](int i) { return periodDays[static_cast<size_t>(i)]; };
    // Example: a1 40, d1 3, a3 90, a4 60, with two periods, give (20 * 3) / 30 = 2 remaining days,
    // or 5 days in all. An a4 above both a1 and a3 makes the signs differ and rejects the draw.
    if (questionKind == 3) {
        // The remaining days: ((a4 - a1) d1 + (a4 - a2) d2) / (a3 - a4), more than none.
        const int numerator = (a(4) - a(1)) * d(1) + (a(4) - a(2)) * d(2);
        const int denominator = a(3) - a(4);
        return denominator != 0 && numerator != 0 && (numerator > 0) == (denominator > 0);
    }
    if (questionKind == 2)
        return a(4) * d(4) - a(1) * d(1) - a(2) * d(2) > 0;
    return true;
}

// The question's values are set before anything is printed, so a question without an answer
// is replaced before the student sees it.
std::optional<Step> Generator::CheckChoices()
{
    // QuestionValues also runs for a retry. It only rewrites values from the draws, so repeating
    // it changes nothing.
    QuestionValues();
    if (command == kCommandTryAgain)
        return std::nullopt;
    ComputeChoices();
    if (!QuestionHasAnswer())
        return Step::NewProblem;
    return std::nullopt;
}

void Generator::PrintPeriodLine(int periodIndex, int wordIndex)
{
    // Example: period 1 with word 4 prints "His average was 40 sales per day during the first 3
    // days on the job.".
    const auto p = static_cast<size_t>(periodIndex);
    PrintFact(Bullet() + phrase[3] + " " + Whole(periodAverage[p]) + " " + phrase[1] +
              phrase[static_cast<size_t>(wordIndex)] + " " + Whole(periodDays[p]) + " " +
              phrase[2] + ".");
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintMarkupWrap38("A magazine salesman had the following sales:");
    PrintText("");
    PrintPeriodLine(1, 4);
    // The middle period is stated only when it was drawn; with two periods, question 1's last
    // period still reads "next".
    if (threePeriods == 1)
        PrintPeriodLine(2, 5);
    std::string question;
    switch (questionKind) {
    case 1:
        PrintPeriodLine(3, 5);
        question = "What was his average sales per day for the entire period?";
        break;
    case 2:
        // The whole period, stated with its rounded average.
        PrintPeriodLine(4, 4);
        question = "What was his average sales for the last " + Whole(periodDays[3]) + " " +
                   phrase[2] + "?";
        break;
    // Question 3 states the remaining period's average without its day count, which the student
    // must find.
    case 3:
        PrintFact(Bullet() + phrase[3] + " " + Whole(periodAverage[3]) + " " + phrase[1] +
                  phrase[6] + phrase[2] + ".");
        question = "How many days did he work if he averaged " + Whole(periodAverage[4]) + " " +
                   phrase[1] + "entire period?";
        break;
    default:
        // Question 4 gives no average for the last period, only its increase over the previous
        // one. The last period's day count follows from the whole stretch of periodDays[4] days.
        PrintFact(Bullet() + "From then on he averaged " + Whole(periodAverage[5]) +
                  " sales more than that per day.");
        question = "What was his average sales during the first " + Whole(periodDays[4]) + " " +
                   phrase[2] + "?";
        break;
    }
    PrintText("");
    PrintMarkupWrap38(question);
}

// Boxes that show one value, or a wrong box that shows the answer to two places, draw a new
// problem: the duplicate rounds compare the values before they are rounded for the boxes.
bool Generator::ChoicesStandAfterRounds() const
{
    // Boxes are compared through boxChoice, so each box is judged by the choice it displays. The
    // 1e-9 lets a value exactly half a cent off still count as the answer.
    auto shown = [this](size_t box) {
        return Round2(choiceValues[static_cast<size_t>(boxChoice[box])]);
    };
    for (size_t box = 1; box <= 4; ++box) {
        for (size_t other = box + 1; other <= 4; ++other)
            if (std::fabs(shown(box) - shown(other)) < 0.001)
                return false;
        const bool right = correctLetter != "E" && boxChoice[box] == correctIndex;
        if (!right && std::fabs(shown(box) - rightValue) <= 0.005 + 1e-9)
            return false;
    }
    return true;
}

std::string Generator::ChoiceText(int choice) const
{
    // Two decimals, the same rounding ChoicesStandAfterRounds judges.
    return PlainText(Round2(choiceValues[static_cast<size_t>(choice)]));
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 5, .layout = 2, .row = 19, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 19, .height = 40, .gap = 12,
            .fontName = kTimesNewRomanShortName, .fontSize = 18,
            .textYOffset = -5, .textY = 12, .textX = 55};
}

} // namespace MODPR32
