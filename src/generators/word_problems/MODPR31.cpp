/*
 * Builds the problem of filling a cylindrical can with water. Construct draws the radius,
 * percentage, height, rate and asked quantity; Compute derives the whole-second fill time, its
 * minute-and-second texts, the choices for each question kind, the key and box E. Before the
 * problem is shown, CheckChoices asks ChoicesStand whether the boxes, as the duplicate rounds will
 * leave them, still single out the key against the value a student works back from the stated
 * whole-second time. If they do not, a new problem is drawn. Statement and the explanation read
 * the drawn values and the texts Compute built, so Compute must run before either.
 */
#include "generators/word_problems/MODPR31.h"

#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"

#include <algorithm>
#include <cmath>

using generators::Step;

namespace MODPR31 {
namespace {

// b lies within 1 % of a (of the larger of the two), allowing for the four decimals a box
// shows.
bool WithinOnePercent(double a, double b)
{
    // Example: a = 100 and b = 100.9 differ by 0.9, which is under 0.01 * 100.9 + 0.0001, so they
    // count as within 1 %.
    return std::fabs(a - b) <=
           kWorkedBackTolerance * std::max(std::fabs(a), std::fabs(b)) + 0.0001;
}

} // namespace

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {2, 24, 4, 37};
}

Step Generator::Construct()
{
    // Each draw is mapped onto its grid. For example, a radius draw of 3 gives 20 cm, and a rate
    // draw of 3 gives 10 cubic cm per second.
    RandomInts(1, 7);
    r = 5 * randomInts[1] + 5;
    RandomInts(1, 10);
    p = 10 * randomInts[1] + 10;
    RandomInts(1, 11);
    h = 2 * randomInts[1] + 20;
    RandomInts(1, 20);
    v = 2.5 * randomInts[1] + 2.5;
    RandomDistinct(1, 5);
    questionKind = distinctPicks[1];
    correctIndex = 1;
    // Reset here, then set by Compute from the question kind; AnswerBoxes and Choices both read
    // it.
    textMode = 0;
    InitProblem();
    RandomInts(1, 9);
    noneDraw = randomInts[1];
    bumpStep = 1;
    // Compute runs after every draw, noneDraw included, because it decides box E.
    Compute();
    return Step::ShowProblem;
}

void Generator::MakeUnitPlural(std::string& text, std::int32_t count)
{
    // A count of zero also takes the plural, although Compute prints neither a zero minute count
    // nor a zero second count.
    if (count != 1)
        text += "s";
}

void Generator::Compute()
{
    // Example: r 10, p 50, h 20, v 10. Half of 3.1415927 * 100 * 20 cubic cm is 3141.5927, which
    // takes 314.159 seconds at 10 per second. That is cut to s = 314, so m = 5, q = 14, q2 = 24
    // and q3 = 34.
    s = static_cast<std::int32_t>(std::floor(p / 100.0 * r * r * piValue * h / v));
    m = s / 60;
    q = s - 60 * m;
    // Mod 60 keeps the offset values in the seconds range: q = 55 gives q2 = 5 and q3 = 15, with
    // the minutes unchanged.
    q2 = (q + 10) % 60;
    q3 = (q + 20) % 60;

    std::string minuteWord = " minute";
    MakeUnitPlural(minuteWord, m);
    // A zero part becomes a single blank, so 120 seconds reads as minutes alone and 45 seconds as
    // seconds alone.
    minutesText = m == 0 ? " " : SignSlotText(m) + minuteWord;
    std::string secondWord = " second";
    MakeUnitPlural(secondWord, q);
    secondsNumber = q == 0 ? " " : SignSlotText(q);
    secondsUnit = q == 0 ? " " : secondWord;

    // The true time, two times off by 10 and 20 seconds that keep the true time's unit word,
    // and one a minute longer that always says "minutes".
    choiceTexts[1] = minutesText + secondsNumber + secondsUnit;
    choiceTexts[2] = minutesText + SignSlotText(q2) + secondsUnit;
    choiceTexts[3] = minutesText + SignSlotText(q3) + secondsUnit;
    choiceTexts[4] = SignSlotText(m + 1) + " minutes" + secondsNumber + secondsUnit;
    // Built from the true time before box E can replace choiceTexts[1], so the statement always
    // gives the true time.
    timeClause = "If" + SignSlotText(p) + " per cent of the can can be filled in" +
                 choiceTexts[1] + ",";

    auto choice = [this](int i) -> double& { return choiceValues[static_cast<size_t>(i)]; };
    // Only the time question uses text choices. The other four kinds put the key in choice 1
    // beside three distractors built from the same draws, such as the rate over 100 or twice the
    // key.
    textMode = questionKind == AskTime ? 1 : 0;
    switch (questionKind) {
    case AskRate:
        choice(1) = v;
        choice(2) = v / 100;
        choice(3) = v + 5;
        choice(4) = 2 * v;
        break;
    case AskBaseArea:
        choice(1) = r * r * piValue;
        choice(2) = r * r;
        choice(3) = piValue * r;
        choice(4) = 2 * choice(1);
        break;
    case AskHeight:
        choice(1) = h;
        choice(2) = h / 100.0;
        choice(3) = h + 5;
        choice(4) = 2 * h;
        break;
    case AskPercentage:
        choice(1) = p;
        choice(2) = h;
        choice(3) = r * r * piValue;
        choice(4) = 2 * p;
        break;
    case AskTime:
        break;
    default:
        UnknownKind("question");
    }
    // For the time question the key is the whole-second count s itself.
    answerValue = textMode == 1 ? s : choice(1);

    correctLetter = kLetterPending;
    if (noneDraw == 0) {
        correctLetter = "E";
        // Numeric choices: the duplicate rounds move the key off its value.
        if (textMode == 1)
            choiceTexts[1] = SignSlotText(m + 2) + " minutes" + SignSlotText(q) + " seconds";
    }
}

double Generator::WorkedBackValue() const
{
    // The statement shows the whole-second s, so each inverse uses s in place of the exact time.
    // In the example above, the rate worked back is 3141.5927 / 314, about 10.005, against a key
    // of 10.
    const double time = s;
    switch (questionKind) {
    case AskRate: return p / 100.0 * r * r * piValue * h / time;
    case AskBaseArea: return v * time / (p / 100.0 * h);
    case AskHeight: return v * time / (p / 100.0 * r * r * piValue);
    case AskPercentage: return 100.0 * v * time / (r * r * piValue * h);
    default: return p / 100.0 * r * r * piValue * h / v;
    }
}

double Generator::ShownValue(int choice) const
{
    return Round4(choiceValues[static_cast<size_t>(choice)]);
}

bool Generator::ChoicesStand()
{
    if (textMode == 1)
        return true;
    const double worked = WorkedBackValue();
    const double key = answerValue;
    // If the stated time alone moves the worked-back value more than 1 % off the key, the problem
    // is rejected before the boxes are examined.
    if (std::fabs(worked - key) > kWorkedBackTolerance * key)
        return false;

    // The boxes as the template's duplicate rounds will leave them (box E's raise included).
    const auto drawn = choiceValues;
    // SeparateNumericChoices changes choiceValues in place. The copy in drawn lets the shown
    // values be read and then restored, so this check leaves the choices as Compute set them.
    SeparateNumericChoices();
    std::array<double, 5> shown{};
    for (int i = 1; i <= 4; ++i)
        shown[static_cast<size_t>(i)] = ShownValue(i);
    choiceValues = drawn;

    const bool noneRight = correctLetter == "E";
    // When box E is right there is no correct box, so distances are measured from the true key;
    // otherwise they are measured from the rounded value the correct box shows.
    const double keyShown = noneRight ? key : shown[static_cast<size_t>(correctIndex)];
    const double keyDistance = std::fabs(worked - keyShown);
    for (int i = 1; i <= 4; ++i) {
        if (!noneRight && i == correctIndex)
            continue;
        const double b = shown[static_cast<size_t>(i)];
        // Nearer the worked-back value than the key, or as good an answer to it.
        if (std::fabs(worked - b) <= keyDistance || WithinOnePercent(b, worked))
            return false;
        // When box E is right, no box may pass for the true answer either, judged by the same 1 %
        // of the key.
        if (noneRight && std::fabs(b - key) <= kWorkedBackTolerance * key)
            return false;
    }
    return true;
}

// A retry shows the boxes as they are; anything else is judged before it is drawn.
std::optional<Step> Generator::CheckChoices()
{
    // A retry keeps the problem whatever the boxes hold; otherwise, a false ChoicesStand draws a
    // new problem.
    if (command == kCommandTryAgain || ChoicesStand())
        return std::nullopt;
    return Step::NewProblem;
}

void Generator::PrintRateSentence()
{
    PrintMarkupWrap38("Water is being added at a constant rate of" + SignSlotText(v) +
                      " cubic cm per second.");
    PrintText("");
}

void Generator::PrintRadiusSentence()
{
    PrintMarkupWrap38("The base of the can has radius" + SignSlotText(r) + " cm.");
    PrintText("");
}

void Generator::PrintHeightSentence()
{
    PrintMarkupWrap38("The height of the can is" + SignSlotText(h) + " cm.");
    PrintText("");
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintText("A cylindrical can is being filled.");
    PrintText("");
    // Each kind prints sentences only for the given values: the rate question omits the rate, the
    // base-area question the radius, and the height question the height. The percentage and time
    // questions print all three and carry the time or the percentage in the question itself.
    std::string question;
    switch (questionKind) {
    case AskRate:
        PrintRadiusSentence();
        PrintHeightSentence();
        question = timeClause +
                   " at what rate (cubic cm per second) is water being added to the can?";
        break;
    case AskBaseArea:
        PrintRateSentence();
        PrintHeightSentence();
        question = timeClause + " what is the area of the base of the can?";
        break;
    case AskHeight:
        PrintRateSentence();
        PrintRadiusSentence();
        question = timeClause + " what is the height of the can?";
        break;
    case AskPercentage:
        PrintRateSentence();
        PrintRadiusSentence();
        PrintHeightSentence();
        // choiceTexts[1] is still the true time here, because box E replaces it only in text mode,
        // which this kind never uses.
        question = "What per cent of the can can be filled in " + choiceTexts[1] + "?";
        break;
    default:
        PrintRateSentence();
        PrintRadiusSentence();
        PrintHeightSentence();
        question = "How long will it take to fill" + SignSlotText(p) + " per cent of the can?";
        break;
    }
    PrintMarkupWrap38(question);
}

std::string Generator::ChoiceText(int choice) const
{
    // Text boxes are trimmed. Numeric boxes show ShownValue, the same four-decimal value that
    // ChoicesStand judged.
    if (textMode == 1)
        return Trim(choiceTexts[static_cast<size_t>(choice)]);
    return PlainText(ShownValue(choice));
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    // The text offset depends on textMode, so Compute must have run before the boxes are laid out.
    return {.choiceCount = 5, .layout = 2, .row = 17.5, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 19, .height = 45, .gap = 18,
            .fontName = kTimesNewRomanShortName, .fontSize = 18,
            .textYOffset = textMode == 1 ? -6.0 : -5.0, .textY = 12, .textX = 55};
}

void Generator::BuildExplanationLines()
{
    // The explanation states the key rounded to four decimals, not the value worked back from s.
    const double answer = Round4(answerValue);
    const std::string pi = GlyphText(GlyphPi);
    const std::string squared = GlyphText(GlyphSup2);
    expLine[1] = "If the can can be filled at the constant rate of v cubic cm per second,";
    expLine[2] = "and if the base has radius r and a height h,";
    expLine[3] = "and if p percent of the can can be filled in s seconds,";
    expLine[4] = "then the general equation is:";
    expLine[5] = "(p/100)h" + pi + "r" + squared + " = vs";
    // Every kind except the time question lists s among the given values.
    const std::string given = ", and s=" + NumToStr(s) + ",";
    switch (questionKind) {
    case AskRate:
        expLine[6] = "If r=" + NumToStr(r) + ", h=" + NumToStr(h) + ",";
        expLine[7] = "p=" + NumToStr(p) + given;
        expLine[8] = "then v=" + NumToStr(answer) + ".";
        break;
    case AskBaseArea:
        expLine[6] = "If v=" + NumToStr(v) + ", h=" + NumToStr(h) + ",";
        expLine[7] = "p=" + NumToStr(p) + given;
        expLine[8] =
            "then the area of the base is " + pi + "r" + squared + "=" + NumToStr(answer) + ".";
        break;
    case AskHeight:
        expLine[6] = "If v=" + NumToStr(v) + ", r=" + NumToStr(r) + ",";
        expLine[7] = "p=" + NumToStr(p) + given;
        expLine[8] = "then h=" + NumToStr(answer) + ".";
        break;
    case AskPercentage:
        expLine[6] = "If v=" + NumToStr(v) + ", r=" + NumToStr(r) + ",";
        expLine[7] = "h=" + NumToStr(h) + given;
        expLine[8] = "then p=" + NumToStr(answer) + ".";
        break;
    default:
        expLine[6] = "If v=" + NumToStr(v) + ", r=" + NumToStr(r) + ",";
        expLine[7] = "h=" + NumToStr(h) + ", and p=" + NumToStr(p) + ",";
        // Here answerValue is s, already a whole number, so floor leaves it unchanged.
        expLine[8] = "then s=" + NumToStr(std::floor(answer)) + " seconds.";
        break;
    }
}

Step Generator::ExplanationBody()
{
    BuildExplanationLines();
    for (size_t i = 1; i <= 8; ++i) {
        if (i == 5)
            ExpPrintLine("");
        ExpPrintMarkup(SuperscriptCodesToMarkup(expLine[i]));
        if (i == 5)
            ExpPrintLine("");
    }
    return FinishExplanation();
}

} // namespace MODPR31
