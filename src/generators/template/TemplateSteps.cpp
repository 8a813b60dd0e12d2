// The template's steps that draw nothing: random draws, InitProblem, the box order, the
// duplicate checks, the correct letter and the test log entry.

#include "generators/template/GeneratorTemplate.h"

#include "display/NumberText.h"
#include "platform/ProgramExit.h"
#include "platform/RandomSource.h"
#include "session/SessionState.h"

#include <algorithm>
#include <cmath>

namespace generators {
namespace {

// This is the shared argument check of the template's draws. count must fit slots 1 to kDrawSlots
// and range must be at least 1; otherwise failConsistency is called.
void CheckDrawArguments(int count, int range)
{
    if (count < 1 || count > GeneratorTemplate::kDrawSlots || range < 1)
        platform::failConsistency("Internal error: random draw arguments out of range.");
}

} // namespace

// The result is floor(range * r) for one uniform draw r. For example, range 4 with r 0.62 gives 2.
int GeneratorTemplate::DrawBelow(int range)
{
    return static_cast<int>(std::floor(range * static_cast<double>(platform::nextRandom())));
}

// The order of draws is fixed: drawCount whole numbers 0 to drawRange-1 into randomInts 1 onward,
// then one raw value, then three coins of 0 or 1. A given seed gives the same problem only while
// this order holds.
void GeneratorTemplate::RandomInts()
{
    CheckDrawArguments(drawCount, drawRange);
    for (int i = 1; i <= drawCount; ++i)
        randomInts[static_cast<size_t>(i)] = DrawBelow(drawRange);
    randomExtra = platform::nextRandom();
    randomFlip1 = DrawBelow(2);
    randomFlip2 = DrawBelow(2);
    randomFlip3 = DrawBelow(2);
}

// Each pick in 1 to drawRange is drawn again until it differs from all earlier picks, so the
// number of draws used varies.
void GeneratorTemplate::RandomDistinct()
{
    CheckDrawArguments(drawCount, drawRange);
    // More picks than values would never end.
    if (drawCount > drawRange)
        platform::failConsistency("Internal error: random draw arguments out of range.");
    for (int i = 1; i <= drawCount; ++i) {
        int v = 0;
        bool repeated = true;
        while (repeated) {
            v = DrawBelow(drawRange) + 1;
            repeated = false;
            for (int j = 1; j < i; ++j)
                repeated = repeated || distinctPicks[static_cast<size_t>(j)] == v;
        }
        distinctPicks[static_cast<size_t>(i)] = v;
    }
}

void GeneratorTemplate::RandomInts(int count, int range)
{
    drawCount = count;
    drawRange = range;
    RandomInts();
}

void GeneratorTemplate::RandomDistinct(int count, int range)
{
    drawCount = count;
    drawRange = range;
    RandomDistinct();
}

// Both ends are included: UniformInt(2, 400) is 2 + DrawBelow(399), which lies in 2 to 400.
int GeneratorTemplate::UniformInt(int low, int high)
{
    if (high < low)
        platform::failConsistency("Internal error: random draw arguments out of range.");
    return low + DrawBelow(high - low + 1);
}

void GeneratorTemplate::InitProblem()
{
    command = kCommandShowing;
    correctLetter = kLetterPending;
    for (size_t i = 1; i <= 4; ++i)
        workLines[i] = " ";
    workLines[5] = "+";
    workLines[6] = "+";
    for (size_t i = 1; i <= 10; ++i)
        problemValues[i] = 5;
    // Slot 0 is unused. letterTexts 1-7 become "A"-"F" and "O", lowercased when lowerCaseLetters
    // is 1.
    static constexpr std::array<char, 8> kLetters = {' ', 'A', 'B', 'C', 'D', 'E', 'F', 'O'};
    for (size_t i = 1; i <= 7; ++i) {
        char letter = kLetters[i];
        if (lowerCaseLetters == 1)
            letter = static_cast<char>(letter - 'A' + 'a');
        letterTexts[i] = std::string(1, letter);
    }
}

void GeneratorTemplate::OrderBoxes()
{
    // The identity order comes first, so kLetterInOrder and kLetterNoChoices leave choice i in box
    // i, and box 5 always holds choice 5.
    for (size_t box = 1; box <= 5; ++box)
        boxChoice[box] = static_cast<int>(box);
    if (correctLetter == kLetterInOrder || correctLetter == kLetterNoChoices)
        return;
    RandomDistinct(3, 4);
    boxChoice[1] = distinctPicks[1];
    boxChoice[2] = distinctPicks[2];
    boxChoice[3] = distinctPicks[3];
    // Box 4 gets the value that is left over, since 1+2+3+4 = 10. For example, picks 3, 1, 4 leave
    // choice 2 for box 4.
    boxChoice[4] = 10 - boxChoice[1] - boxChoice[2] - boxChoice[3];
}

bool GeneratorTemplate::TextChoicesRepeat() const
{
    for (size_t i = 1; i <= 4; ++i)
        for (size_t j = i + 1; j <= 4; ++j)
            if (choiceTexts[i] == choiceTexts[j])
                return true;
    return false;
}

// Each wrong choice moves by bumpStep whenever it lies within 0.01 of another choice or of the
// right value, over three rounds of all pairs. The right choice itself stays in place here.
void GeneratorTemplate::SeparateNumericChoices()
{
    auto v = [this](int i) -> double& { return choiceValues[static_cast<size_t>(i)]; };
    const double rightValue = v(correctIndex);
    auto threeRounds = [&] {
        for (int round = 1; round <= 3; ++round)
            for (int i = 1; i <= 4; ++i) {
                if (i == correctIndex)
                    continue;
                for (int j = 1; j <= 4; ++j) {
                    if (j == i)
                        continue;
                    if (std::fabs(v(i) - v(j)) < 0.01 || std::fabs(v(i) - rightValue) < 0.01)
                        v(i) += bumpStep;
                }
            }
    };
    threeRounds();
    // With "E" the right value itself moves, so no box A-D shows it. Wrong choices are then kept
    // away from both the original value (rightValue) and the moved one.
    if (correctLetter == "E") {
        v(correctIndex) += bumpStep;
        threeRounds();
    }
}

std::string GeneratorTemplate::LetterOfCorrectChoice() const
{
    // A true comparison counts -1.
    auto truth = [this](size_t box) { return boxChoice[box] == correctIndex ? -1 : 0; };
    // 69 is 'E', and the box holding correctIndex subtracts its weight: box 1 gives 65 'A', box 2
    // 'B', box 3 'C', box 4 'D', and none gives 'E'. The boxes must hold distinct choices, or more
    // than one term counts.
    const int code = 69 + 4 * truth(1) + 3 * truth(2) + 2 * truth(3) + truth(4);
    return std::string(1, static_cast<char>(code));
}

Step GeneratorTemplate::RecordTestAnswer()
{
    ++gTestAnswerCount;
    // Slot 0 is unused, so entries run from 1 to size-1.
    if (gTestAnswerCount < 1 || gTestAnswerCount >= static_cast<int>(gTestGivenAnswers.size()))
        platform::failConsistency("Internal error: the test log is full.");
    const auto n = static_cast<size_t>(gTestAnswerCount);
    gTestGivenAnswers[n] = responseLetter;
    gTestCorrectAnswers[n] = correctLetter;
    gTestProblemTypes[n] = typeText;
    gSeed = -2;
    return Step::ProcedureEnd;
}

std::string GeneratorTemplate::ChoiceText(int choice) const
{
    const auto i = static_cast<size_t>(choice);
    // Numeric choices show NumToStr of their value; text choices show choiceTexts unchanged. A
    // generator can override this, as MODGE29 does.
    return Choices() == ChoiceKind::Numeric ? NumToStr(choiceValues[i]) : choiceTexts[i];
}

bool GeneratorTemplate::Serves(int type) const
{
    const std::span<const int> types = ServedTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

void GeneratorTemplate::UnservedType()
{
    platform::failConsistency("Internal error: unknown problem type.");
}

void GeneratorTemplate::UnknownKind(std::string_view what)
{
    const std::string text = "Internal error: unknown " + std::string(what) + " kind.";
    platform::failConsistency(text.c_str());
}

// This clears everything a generator's call can set, before Prologue reads gProblemType.
void GeneratorTemplate::ResetCallState()
{
    problemType = 0;
    typeText.clear();
    typeNumber = 0;
    testFlag = 0;
    command = kCommandShowing;
    correctLetter.clear();
    correctIndex = 0;
    boxChoice.fill(0);
    responseLetter.clear();
    explanationLineCount = 0;
    drawCount = 0;
    drawRange = 0;
    randomExtra = 0;
    randomFlip1 = randomFlip2 = randomFlip3 = 0;
    bumpStep = 0;
    explanationSettings = {};
}

} // namespace generators
