/*
 * Draws a farm of pigs, sheep and cows, states three of the four facts that decide the total, and
 * asks for the count that the missing fact would give. Construct draws the relation numbers, the
 * pig count, the relation kinds and the asked count. It then derives sheep from pigs, cows from
 * sheep, and the total, and loads the choices. PrintFarmStatement serves both the lesson panel and
 * the explanation window. The explanation fills equationPiece through BuildEquationPieces, whose
 * helpers read pieces set earlier in it, and joins the pieces into the worked lines.
 */
#include "generators/word_problems/MODPR18.h"

#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"
#include "generators/template/AnswerBoxPresets.h"

#include <cstdlib>

using generators::Step;

namespace MODPR18 {
namespace {

// factText 1-7; 8 is the asked noun.
constexpr std::array<const char*, 8> kFactText = {
    "",
    "There are",
    "animals on the farm.",
    "times as many cows as sheep.",
    "more cows than sheep.",
    "times as many sheep as pigs.",
    "more sheep than pigs.",
    "pigs on the farm.",
};

// By questionKind.
constexpr std::array<const char*, 5> kAskedNoun = {"", "animals ", "cows ", "sheep ", "pigs "};

// By relationKind: the fact texts of the cows-to-sheep and the sheep-to-pigs relation.
struct RelationFacts {
    int cowFact;
    int sheepFact;
};
// Index 0 is a placeholder because relationKind is drawn from 1. Each pair names the kFactText
// entries used by the cow fact and the sheep fact, so cowFact is always 3 or 4 and sheepFact is
// always 5 or 6.
constexpr std::array<RelationFacts, 5> kRelationFacts = {{
    {0, 0},
    {3, 5}, // times, times
    {4, 6}, // more, more
    {3, 6}, // times, more
    {4, 5}, // more, times
}};

constexpr const char* kOpening =
    "A farmer raises 3 kinds of animals on his farm: cows, sheep, and pigs.";

// The explanation after the rule; nullptr marks the equation and the solution.
constexpr std::array<const char*, 15> kWorkedLines = {
    "",
    "Let A = the total number of Animals,",
    "    C = the number of Cows,",
    "    S = the number of Sheep,",
    "    P = the number of Pigs.",
    "",
    "The general equation is:",
    "",
    "     A = C + S + P",
    "",
    "With the information given, the equation becomes,",
    "",
    nullptr,
    "",
    nullptr,
};

std::string Digits(int n) { return NumToStr(n); }

} // namespace

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {2, 30, 4, 37};
}

Step Generator::Construct()
{
    RandomInts(2, 5);
    k1 = randomInts[1] + 2;
    k2 = randomInts[2] + 2;
    // Two different picks: 2 to 30, never 7, 13, 19 or 25.
    RandomDistinct(2, 6);
    // Example: picks 3 and 2 give 5 * 2 + 2 = 12 pigs. The counts 6, 11, 16, 21 and 26 can each
    // come from two different pairs of picks.
    pigs = 5 * (distinctPicks[1] - 1) + distinctPicks[2];
    RandomDistinct(1, 4);
    relationKind = distinctPicks[1];
    correctIndex = 1;
    RandomDistinct(1, 4);
    questionKind = distinctPicks[1];
    InitProblem();
    bumpStep = 4;
    RandomInts(1, 9);
    noneDraw = randomInts[1];

    const RelationFacts facts = kRelationFacts[static_cast<size_t>(relationKind)];
    cowFactIndex = facts.cowFact;
    sheepFactIndex = facts.sheepFact;
    // Sheep must be set before cows because each relation builds on the count below it. Example:
    // relationKind 3, pigs 12, k2 4 and k1 3 give 12 + 4 = 16 sheep, 3 * 16 = 48 cows and a total
    // of 76.
    sheep = sheepFactIndex == 5 ? k2 * pigs : pigs + k2;
    cows = cowFactIndex == 3 ? k1 * sheep : sheep + k1;
    total = cows + sheep + pigs;

    for (size_t f = 1; f <= 7; ++f)
        factText[f] = kFactText[f];
    // The asked noun keeps its trailing blank, so the question reads "How many cows are on the
    // farm?".
    factText[8] = kAskedNoun[static_cast<size_t>(questionKind)];

    // Index 0 pads the table so that questionKind 1-4 selects the total, cows, sheep or pigs
    // directly.
    const std::array<int, 5> asked = {0, total, cows, sheep, pigs};
    const double answer = asked[static_cast<size_t>(questionKind)];
    // Choice 1 holds the answer, matching correctIndex 1. The other choices sit 10 above, 10 below
    // and 50 above it; std::abs keeps the lower one non-negative when the answer is under 10.
    choiceValues[1] = answer;
    choiceValues[2] = answer + 10;
    choiceValues[3] = std::abs(answer - 10);
    choiceValues[4] = answer + 50;
    if (noneDraw == 0)
        correctLetter = "E";
    return Step::ShowProblem;
}

void Generator::PrintFarmStatement(int mode)
{
    PrintMarkupByMode(kOpening, mode);
    PrintMarkupByMode("", mode);
    // Facts 1-4 are the total, the cow relation, the sheep relation and the pig count. The fact
    // whose count questionKind asks for is left out, so exactly three facts are printed.
    for (int f = 1; f <= 4; ++f) {
        if (f == questionKind)
            continue;
        int number = 0;
        int fact = 0;
        switch (f) {
        case 1: number = total; fact = 2; break;
        case 2: number = k1; fact = cowFactIndex; break;
        case 3: number = k2; fact = sheepFactIndex; break;
        default: number = pigs; fact = 7; break;
        }
        // Example: with k1 3 and cowFactIndex 3, the cow fact reads "There are 3 times as many
        // cows as sheep." after the bullet.
        const std::string text = GlyphText(GlyphBullet) + " " + factText[1] + " " +
                                 Digits(number) + " " + factText[static_cast<size_t>(fact)];
        PrintMarkupAtByMode(text, 3, 37, mode);
    }
    PrintMarkupByMode("", mode);
    PrintMarkupByMode("How many " + factText[8] + "are on the farm?", mode);
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    // The current command is passed as the mode, so this call prints into the lesson panel, while
    // ExplanationBody prints into the explanation window.
    PrintFarmStatement(command);
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return generators::kTwoColumnsTimes18;
}

void Generator::BuildSheepTerm()
{
    // equationPiece[4] must already hold the pigs' digits when this runs; both cases that call
    // here set it first. Example: k2 4 as "more than" with 12 pigs gives "(4 + 12) + ".
    const std::string& pigDigits = equationPiece[4];
    equationPiece[3] = sheepFactIndex == 5 ? Digits(k2) + "(" + pigDigits + ") + "
                                           : "(" + Digits(k2) + " + " + pigDigits + ") + ";
}

// The cows term names the number of sheep, not the sheep term.
void Generator::BuildCowTerm()
{
    // Example: k1 3 as "times as many" with 16 sheep gives "3(16) + ".
    equationPiece[2] = cowFactIndex == 3 ? Digits(k1) + "(" + Digits(sheep) + ") + "
                                         : "(" + Digits(k1) + " + " + Digits(sheep) + ") + ";
}

void Generator::BuildEquationPieces()
{
    // Every case below sets pieces 1-5.
    equationPiece.fill("");
    const std::string totalSide = SignSlotText(total) + " = ";
    switch (questionKind) {
    // Total asked: the right side is all numbers, such as "3(16) + (4 + 12) + 12". The solution "A
    // = 76" drops the leading blank of piece 1.
    case 1:
        equationPiece[1] = " A = ";
        equationPiece[4] = Digits(pigs);
        BuildSheepTerm();
        BuildCowTerm();
        equationPiece[5] = equationPiece[1].substr(1) + Digits(total);
        break;
    // Cows asked: the cow relation is not stated, so C stays a letter, and the sheep term is built
    // from the stated relation and the pigs.
    case 2:
        equationPiece[1] = totalSide;
        equationPiece[2] = "C + ";
        equationPiece[4] = Digits(pigs);
        BuildSheepTerm();
        equationPiece[5] = "C =" + SignSlotText(cows);
        break;
    // Sheep asked: the sheep relation is not stated, so the cows term is written in S, and S
    // stands alone as the sheep term.
    case 3:
        equationPiece[1] = totalSide;
        equationPiece[2] = cowFactIndex == 3 ? Digits(k1) + "(S) + "
                                             : "(" + Digits(k1) + " + S) + ";
        equationPiece[3] = "S + ";
        equationPiece[4] = Digits(pigs);
        equationPiece[5] = "S =" + SignSlotText(sheep);
        break;
    default:
        equationPiece[1] = totalSide;
        // The sheep in terms of P, nested once more inside the cows.
        equationPiece[3] = sheepFactIndex == 5 ? "(" + Digits(k2) + "(P))"
                                               : "(" + Digits(k2) + " + P)";
        // Piece 2 is built after piece 3 because it nests piece 3. With relationKind 3 the right
        // side reads "3(4 + P) + (4 + P) + P", with piece 4 supplying the " + " that piece 3
        // lacks.
        equationPiece[2] = cowFactIndex == 3
                               ? Digits(k1) + equationPiece[3] + " + "
                               : "(" + Digits(k1) + " + " + equationPiece[3] + ") + ";
        equationPiece[4] = " + P";
        equationPiece[5] = "P =" + SignSlotText(pigs);
        break;
    }
}

Step Generator::ExplanationBody()
{
    // The statement is reprinted in the explanation window, then a bar is drawn at the cursor row
    // the window reports after the blank line.
    PrintFarmStatement(kCommandExplanation);
    ExpPrintLine("");
    ExpUpdateCursorRowCol();
    ExpDrawBar(gExpCursorRow, 1, 37, 0, 2);
    // The pieces are rebuilt from the current draws on every explanation.
    BuildEquationPieces();
    const auto& e = equationPiece;
    for (size_t line = 0; line < kWorkedLines.size(); ++line) {
        std::string text;
        if (line == 12)
            text = "    " + e[1] + e[2] + e[3] + e[4];
        else if (line == 14)
            text = "Solving, we obtain " + e[5] + ".";
        else if (kWorkedLines[line] != nullptr)
            text = kWorkedLines[line];
        if (text.empty())
            ExpPrintLine("");
        else
            ExpPrintMarkup(text);
    }
    return FinishExplanation();
}

} // namespace MODPR18
