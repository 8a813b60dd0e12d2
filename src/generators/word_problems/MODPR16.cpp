/*
 * Builds and explains the money-collection problem: a total is split into dollar bills and coins,
 * and the coins into quarters and dimes. Construct derives all four quantities from small whole
 * draws so that every split comes out exact, fills the choices with them and picks the quantity to
 * ask. PrintCollectionStatement states the other facts and the question, either into statementText
 * for Statement or straight into the explanation window. ExplanationBody prints that statement,
 * then builds the equations with BuildEquationParts from the factPart texts the statement left
 * behind, and prints them among fixed lines.
 */
#include "generators/word_problems/MODPR16.h"

#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "display/WordWrap.h"
#include "generators/template/AnswerBoxPresets.h"

using generators::Step;

namespace MODPR16 {
namespace {

constexpr char kReturn = '\r';

// How the question begins for each asked quantity; the fact's ending completes it.
constexpr std::array<const char*, 5> kQuestionStart = {"", "What ", "What quantity", "What",
                                                       "What "};

constexpr const char* kOpening = "A money collection consists of dollar bills, quarters, and "
                                 "dimes.  You are given the following additional information:";

// A line break the proportional printer takes as a word of its own.
std::string LineBreak() { return std::string(" ") + kReturn + " "; }

} // namespace

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {2, 38, 4, 37};
}

Step Generator::Construct()
{
    RandomInts(1, 9);
    noneDraw = randomInts[1];
    bumpStep = 5;
    RandomDistinct(1, 2);
    statementVariant = distinctPicks[1];
    RandomDistinct(2, 3);
    // i and j are distinct picks, m and n are distinct picks raised by 3, and k is one pick;
    // together they fix every amount below.
    i = distinctPicks[1];
    j = distinctPicks[2];
    RandomDistinct(2, 2);
    m = distinctPicks[1] + 3;
    n = distinctPicks[2] + 3;
    RandomDistinct(2, 6); // the second pick is not used
    k = distinctPicks[1];

    // With the total V = k·m·n, bills are j/m of it and dimes are i/n of the coins, so quarters
    // come to k·(n−i)·(m−j). Example: i = 2, j = 1, m = 4, n = 5, k = 3 give 25 percent in bills,
    // $27 in quarters, $60 in all and 40 percent dimes, that is bills $15, coins $45 and dimes
    // $18.
    quantities[1] = 100.0 * j / m;
    quantities[2] = static_cast<double>(k * (n - i) * (m - j));
    quantities[3] = static_cast<double>(k * m * n);
    quantities[4] = 100.0 * i / n;
    if (noneDraw == 0)
        correctLetter = "E";
    // Choices 1 and 2 are set before the coins wording changes the total and choices 3 and 4 after
    // it, so choice 3 holds the total the statement uses.
    choiceValues[1] = quantities[1];
    choiceValues[2] = quantities[2];
    // In the coins wording the second amount is the coins, (m - j) / m of the total.
    if (statementVariant == 2)
        quantities[3] = m * quantities[2] / (m - j);
    // The coins wording asks only quantities 1-3; the right choice is the asked quantity's own
    // value.
    RandomDistinct(2, statementVariant == 1 ? 4 : 3);
    askedQuantity = distinctPicks[1];
    choiceValues[3] = quantities[3];
    choiceValues[4] = quantities[4];
    correctIndex = askedQuantity;
    return Step::ShowProblem;
}

void Generator::PrintCollectionStatement(int mode)
{
    const bool explaining = mode == kCommandExplanation;
    if (explaining) {
        ExpPrintMarkup(kOpening);
        ExpPrintMarkup("");
    } else {
        // The opening is followed by a line break and a second carriage return, which leaves a
        // blank line.
        statementText = kOpening + LineBreak() + kReturn + " ";
    }

    // Parts 1-4 are the four numbers and parts 5-8 their endings, so fact f is part f plus part f
    // + 4, as in "* 25% of the total amount is in dollar bills."; BuildEquationParts reads parts
    // 1-4 later.
    factPart[1] = NumToStr(quantities[1]);
    factPart[2] = "$" + NumToStr(quantities[2]);
    factPart[3] = "$" + NumToStr(quantities[3]);
    factPart[4] = NumToStr(quantities[4]);
    factPart[5] = "% of the total amount is in dollar bills";
    factPart[6] = statementVariant == 2 ? " of the total amount is in coins"
                                        : " of the total amount is in quarters";
    factPart[7] = " is the total value of the collection";
    factPart[8] = "% of the amount in coins is in dimes";

    // The coins wording knows no dime share.
    const int facts = statementVariant == 2 ? 3 : 4;
    for (int f = 1; f <= facts; ++f) {
        if (f == askedQuantity)
            continue;
        const auto at = static_cast<size_t>(f);
        const std::string fact = "* " + factPart[at] + factPart[at + 4] + ".";
        if (explaining)
            ExpPrintMarkup(fact);
        else
            statementText += fact + LineBreak();
    }
    if (explaining)
        ExpPrintMarkup("");
    else
        statementText += LineBreak();

    const auto asked = static_cast<size_t>(askedQuantity);
    // The question joins a start to the asked fact's ending: quantity 3 gives "What is the total
    // value of the collection?" and quantity 4 gives "What % of the amount in coins is in dimes?";
    // the quantity-2 question is replaced by a value question in both wordings.
    std::string question = kQuestionStart[asked] + factPart[asked + 4] + "?";
    if (question == "What quantity of the total amount is in quarters?")
        question = "What is the value of the quarters?";
    else if (question == "What quantity of the total amount is in coins?")
        question = "What is the value of the coins?";
    if (explaining)
        ExpPrintMarkup(question);
    else
        statementText += question;
}

void Generator::Statement()
{
    // command picks the target; outside the explanation this rebuilds statementText just before it
    // is printed.
    PrintCollectionStatement(command);
    LocateCursor(4, 1);
    WordWrapPrint(display::lessonSurface(), statementText, -1, -1, 44, 16, 28, 0, 0, 0xFFFFFF,
                  "Arial", -1, 20);
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return generators::kTwoColumnsBelowWordProblem;
}

// Bare numbers: no "$", no "%".
std::string Generator::ChoiceText(int choice) const
{
    return PlainText(choiceValues[static_cast<size_t>(choice)]);
}

void Generator::BuildEquationParts()
{
    // The defaults spell the general equations V = B + C and C = Q + D. Each case puts the stated
    // numbers in place of the known letters and sets part 6, the left side of the answer. In the
    // example, quantity 1 gives $60 = B + C and C = $27 + .40C, answered by B / V = .25.
    equationPart = {"", "V = ", "B + ", "C", "Q + ", "D", ""};
    const std::string p1 = factPart[1];
    const std::string p4 = factPart[4];
    const std::string a2 = factPart[2];
    const std::string a3 = factPart[3];
    switch (askedQuantity) {
    case 1:
        equationPart[1] = a3 + " = ";
        equationPart[4] = a2 + " + ";
        equationPart[5] = "." + p4 + "C";
        equationPart[6] = "B / V = .";
        break;
    case 2:
        equationPart[1] = a3 + " = ";
        equationPart[2] = "." + p1 + " * (" + a3 + ") + ";
        equationPart[5] = "." + p4 + "C";
        equationPart[6] = "Q = ";
        break;
    case 3:
        equationPart[2] = "." + p1 + "V + ";
        equationPart[4] = a2 + " + ";
        equationPart[5] = "." + p4 + "C";
        equationPart[6] = "V = ";
        break;
    default:
        equationPart[1] = a3 + " = ";
        // No blank after the plus sign: the line shows "+C".
        equationPart[2] = "." + p1 + " * (" + a3 + ") +";
        equationPart[4] = a2 + " + ";
        equationPart[6] = "D / C = .";
        break;
    }
    // The coins wording states the coins' value directly, so the second equation drops the dime
    // share: for quantities 1 and 3 it becomes C = $27, and for quantity 2 the answer is the
    // coins' value, C = $27.
    if (statementVariant == 2) {
        equationPart[5] = "";
        if (askedQuantity == 1 || askedQuantity == 3)
            equationPart[4] = a2;
        if (askedQuantity == 2) {
            equationPart[6] = "C = ";
            equationPart[5] = "D";
        }
    }
}

Step Generator::ExplanationBody()
{
    PrintCollectionStatement(kCommandExplanation);
    ExpUpdateCursorRowCol();
    ExpDrawBar(gExpCursorRow, 1, 37, 0, 2);
    BuildEquationParts();
    const auto& e = equationPart;
    const std::array<const char*, 19> fixed = {
        nullptr,
        "",
        "Let V = the total Value of the collection,",
        "    B = the amount in Dollar bills,",
        "    C = the amount in Coins,",
        "    Q = the amount in Quarters,",
        "    D = the amount in Dimes.",
        "",
        "The general equations are:",
        "",
        "   V = B + C and C = Q + D.",
        "",
        "With the information given, the equations become,",
        "",
        nullptr,
        nullptr,
        "",
        "Solving, we find the answer",
        nullptr,
    };
    for (size_t line = 1; line <= 18; ++line) {
        std::string text;
        if (line == 14)
            text = "  " + e[1] + e[2] + e[3] + ", and ";
        else if (line == 15)
            text = "  C = " + e[4] + e[5];
        else if (line == 18)
            text = "to be: " + e[6] + factPart[static_cast<size_t>(askedQuantity)] + ".";
        else
            text = fixed[line];
        if (text.empty())
            ExpPrintLine("");
        else
            ExpPrintMarkup(text);
    }
    return FinishExplanation();
}

} // namespace MODPR16
