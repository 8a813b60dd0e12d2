/*
 * Builds problem types 16 and 17 on the general polynomial of degree 2 to 4. Construct draws the
 * degree, the question, the coefficient sizes, the "None of the above" draw and the given roots.
 * Statement then prints P(x) and, by type, does one of two things: it fixes the coefficient signs
 * with SetSigns and offers the five fixed statements, or it asks its question and fills four
 * numeric choices with ComputeChoices. The box routines show type 16's choices as numbers and type
 * 17's as statement text, box E included.
 */
#include "generators/polynomials/MODPR26.h"

#include "display/AnswerBoxes.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "generators/template/AnswerBoxPresets.h"

#include <cmath>
#include <cstdlib>

using generators::PageLine;
using generators::Step;

namespace MODPR26 {

// The same page for both types and every problem: the facts for the quartic.
const std::array<PageLine, 13> Generator::kExplanationPage = {
    PageLine::Line("Consider the polynomial:"),
    PageLine::Empty(),
    PageLine::Markup("P(x) = a + bx + c(x^2^) + d(x^3^) + e(x^4^)"),
    PageLine::Empty(),
    PageLine::Empty(),
    PageLine::Markup("P(x) at large x is approximately e(x^4^)."),
    PageLine::Empty(),
    PageLine::Markup("P(0) = a."),
    PageLine::Empty(),
    PageLine::Markup("The sum of the roots is -d/e."),
    PageLine::Empty(),
    PageLine::Markup("The product of the roots"),
    PageLine::Markup("is [(-1)^4^](a/e)."),
};

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {5, 24, 4, 39};
}

Step Generator::Construct()
{
    // The degree is one more than the first pick, so pick 1 gives a quadratic. Type 16 picks from
    // six questions and type 17 from five statements.
    RandomDistinct(1, 3);
    degree = distinctPicks[1] + 1;
    if (problemType == 16) {
        bumpStep = 1;
        RandomDistinct(1, 6);
    } else {
        RandomDistinct(1, 5);
    }
    questionKind = distinctPicks[1];
    // InitProblem runs here, after the letter case is set, because UsesInitProblem is false for
    // this generator.
    lowerCaseLetters = 1;
    InitProblem();
    RandomInts(5, 5);
    for (size_t i = 1; i <= 5; ++i)
        coefValue[i] = randomInts[i] + 1;
    RandomInts(5, 8);
    noneDraw = randomInts[1];
    RandomInts(5, 5);
    for (size_t i = 1; i <= 5; ++i)
        knownRoot[i] = randomInts[i] + 1;
    return Step::ShowProblem;
}

void Generator::Statement()
{
    pxText = "P(x) = a + bx + c(x^2^)";
    if (degree == 2)
        pxText += ". ";
    else if (degree == 3)
        pxText += " + d(x^3^).";
    else
        pxText += " + d(x^3^) + e(x^4^).";
    LocateCursor(4, 1);
    PrintText("Consider the polynomial:");
    PrintText("");
    PrintMarkupWrap38(pxText);
    PrintText("");

    // lead is the index of the leading coefficient: 3 (c) for a quadratic, 5 (e) for a quartic.
    const int lead = degree + 1;
    auto value = [this](int i) { return PlainText(coefValue[static_cast<size_t>(i)]); };

    if (problemType == 17) {
        correctLetter = kLetterInOrder;
        correctIndex = questionKind;
        for (size_t i = 1; i <= 5; ++i)
            choiceTexts[i] = std::string(kStatements[i]);
        SetSigns();
        PrintCoefficientList();
        PrintMarkupWrap38("Which of the following statements is most appropriate?");
        return;
    }

    // Questions 2 and 4 concern the product, 1 and 3 the sum.
    sumOrProduct = questionKind == 2 || questionKind == 4 ? "product" : "sum";
    switch (questionKind) {
    case 1:
    case 2:
        // Questions 1 and 2 print a and the next-to-leading coefficient, and they reuse
        // coefValue[3] as the stated sum or product. The leading coefficient is the unknown.
        PrintText(" a = " + value(1) + " and " + CoefName(degree) + " = " + value(degree));
        PrintText("");
        PrintMarkupWrap38("If the " + sumOrProduct + " of all the roots is" +
                          SignSlotText(coefValue[3]) + ", " + "what is " + CoefName(lead) + "?");
        PrintText("");
        break;
    case 3:
    case 4:
        PrintCoefficientList();
        PrintText("What is the " + sumOrProduct + " of all the roots?");
        break;
    default: {
        // Question 5 gives the constant a, which with the leading coefficient fixes the product.
        // Question 6 gives the next-to-leading coefficient, which fixes the sum. In both, degree -
        // 1 roots are listed and one remains.
        const int given = questionKind == 5 ? 1 : degree;
        PrintText(" " + CoefName(given) + " = " + value(given) + " and " + CoefName(lead) +
                  " = " + value(lead));
        PrintText("");
        std::string roots = SignSlotText(degree - 1) + " of the roots " +
                            (degree == 2 ? "is " : "are ") + SignSlotText(knownRoot[1]);
        for (size_t i = 2; i <= static_cast<size_t>(degree - 1); ++i)
            roots += "," + SignSlotText(knownRoot[i]);
        PrintText(roots + ".");
        PrintText("");
        PrintText("What is the remaining root?");
        PrintText("");
        break;
    }
    }
    // A retry shows the choices as they were.
    if (command != kCommandTryAgain)
        ComputeChoices();
}

void Generator::PrintCoefficientList()
{
    for (int i = 1; i <= degree + 1; ++i)
        PrintTextNoNewline(CoefName(i) + " = " + PlainText(coefValue[static_cast<size_t>(i)]) +
                           (i <= degree ? ", " : ""));
    NewLines();
    NewLines();
}

void Generator::ComputeChoices()
{
    auto v = [this](int i) -> double { return coefValue[static_cast<size_t>(i)]; };
    auto choice = [this](int i) -> double& { return choiceValues[static_cast<size_t>(i)]; };
    const int lead = degree + 1;
    // The product of the roots is (-1)^degree times the constant over the leading coefficient.
    const double s = degree == 3 ? -1 : 1;
    // Choice 1 solves sum = -next/lead for lead, using the stated value v(3). Choice 2 solves
    // product = s·a/lead the same way. Choices 3 and 4 are the sum and product themselves.
    // Example: degree 2 with a = 3, b = 2, c = 4 gives a sum of -0.5 and a product of 0.75.
    choice(1) = -v(degree) / v(3);
    choice(2) = s * v(1) / v(3);
    choice(3) = -v(degree) / v(lead);
    choice(4) = s * v(1) / v(lead);
    correctIndex = questionKind;
    // For questions 5 and 6, the remaining root comes from the sum less each given root, or from
    // the product divided by each given root. The sum and product of all roots stay as choices 3
    // and 4. Example: degree 3 with a = 2, d = 4 and given roots 1 and 2 has product -0.5, so the
    // remaining root is -0.25 (choice 2, question 5).
    if (questionKind >= 5) {
        choice(1) = choice(3);
        choice(2) = choice(4);
        for (size_t i = 1; i <= static_cast<size_t>(degree - 1); ++i) {
            choice(1) -= knownRoot[i];
            choice(2) /= knownRoot[i];
        }
        correctIndex = questionKind == 5 ? 2 : 1;
    }
    // A zero draw overrides the answer letter with E; correctIndex still names the computed
    // choice.
    if (noneDraw == 0)
        correctLetter = "E";
}

void Generator::SetSigns()
{
    // Signs of the leading coefficient, the constant a and the next-to-leading coefficient.
    static constexpr std::array<std::array<int, 3>, 6> kSigns = {{
        {0, 0, 0},
        {1, -1, -1},  // 1: positive for large x; the sum -next/lead is positive
        {-1, 1, 1},   // 2: positive at 0
        {-1, -1, -1}, // 3: the sum is negative
        {1, 1, 1},    // 4: all three hold
        {-1, -1, 1},  // 5: none holds
    }};
    const auto& signs = kSigns[static_cast<size_t>(questionKind)];
    auto setSign = [this](int i, int sign) {
        int& c = coefValue[static_cast<size_t>(i)];
        c = sign * std::abs(c);
    };
    // Coefficients other than these three keep their positive draws, e.g. b of a cubic.
    setSign(degree + 1, signs[0]);
    setSign(1, signs[1]);
    setSign(degree, signs[2]);
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    // Type 16 uses the shared two-column preset. Type 17 needs five wide text boxes for the
    // statements.
    if (problemType == 16)
        return generators::kTwoColumnsWidth18;
    // type 17
    return {.choiceCount = 5, .layout = 1, .row = 14.4, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 38, .height = 42, .gap = 12,
            .fontName = kTimesNewRomanShortName, .fontSize = 18,
            .textYOffset = 0, .textY = 8, .textX = 55, .boxEY = 8, .boxEX = 55};
}

generators::ChoiceKind Generator::Choices() const
{
    return problemType == 16 ? generators::ChoiceKind::Numeric : generators::ChoiceKind::Text;
}

std::string Generator::ChoiceText(int choice) const
{
    // This reads the values ComputeChoices left in choiceValues, rounded before they become text.
    if (problemType == 16)
        return PlainText(Round4(choiceValues[static_cast<size_t>(choice)]));
    return choiceTexts[static_cast<size_t>(choice)];
}

void Generator::PrintBoxChoice(int box, int choice)
{
    const auto index = static_cast<std::int16_t>(box);
    // Type 16's numbers go through the exponent printer at the raised size, while type 17's
    // statements print as plain text.
    if (problemType == 16)
        picAnswerisPrintExponentExpression(index, ChoiceText(choice), kAnswerBoxRaisedSize);
    else
        picAnswerPrint(index, ChoiceText(choice));
}

// Type 17's box E shows statement 5 like the other statements: their font, their place.
void Generator::PrintBoxE(const generators::AnswerBoxSettings& boxes)
{
    // Type 16 keeps the template's box E. Type 17 places box 5 at boxEY/boxEX and prints it
    // through PrintBoxChoice, the same path as boxes A-D.
    if (problemType == 16) {
        GeneratorTemplate::PrintBoxE(boxes);
        return;
    }
    picAnswerLocate(5, static_cast<std::int16_t>(boxes.boxEY),
                    static_cast<std::int16_t>(boxes.boxEX));
    PrintBoxChoice(5, 5);
}

} // namespace MODPR26
