/*
 * Builds problem types 2 and 3: two linear equations in x and y that share a drawn whole-number
 * solution. Construct draws the solution and the coefficients and derives each constant from them.
 * It then fills the choices: sign-flipped pairs for type 3, or a combination of the two equations
 * and perturbed copies of it for type 2. Statement prints the equations and the question's
 * wording. ExplanationBody either prints the multiply-and-add page, or gets elimination steps from
 * Elimination and prints them or hands them to the template.
 */
#include "generators/systems/MODPR01.h"

#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "generators/systems/EquationText.h"
#include "generators/template/AnswerBoxPresets.h"

#include <cmath>
#include <cstdlib>

using generators::Step;

namespace MODPR01 {
namespace {

constexpr char kHardSpace = '\xFF';

int Sign(int v) { return (v > 0) - (v < 0); }

// Uses floor, so -0.4 becomes -1 rather than the 0 a plain cast would give.
int Int(double v) { return static_cast<int>(std::floor(v)); }

// The coefficient in front of a variable in "The result is ...": none for 1, "-" for -1.
std::string CoefficientText(int s)
{
    if (s == 1)
        return "";
    if (s == -1)
        return "-";
    return SignSlotText(s);
}

// Multipliers that remove the variable whose coefficients are p and q.
void EliminatingMultipliers(int p, int q, int& M, int& N)
{
    // The multipliers satisfy M·p + N·q = 0. For p = 2, q = 4: d = 2 gives M = 2, N = 1, and the
    // equal signs make M = -2, so -4 + 4 = 0. With p = 0, q = 3, d is 1, M = 3 and N = 0. With p =
    // q = 0, both multipliers are 0.
    const int P = std::abs(p);
    const int Q = std::abs(q);
    const int d = Generator::CommonDivisor(P, Q);
    M = Q / d;
    N = P / d;
    if (Sign(p) == Sign(q))
        M = -M;
}

} // namespace

std::pair<int, int> Generator::PickPair()
{
    // Each value is a draw less 5. A (0, 0) pair keeps p and takes q from a fresh draw plus one,
    // without the shift.
    RandomInts(2, 11);
    const int p = randomInts[1] - 5;
    int q = randomInts[2] - 5;
    if (p == 0 && q == 0) {
        RandomInts(2, 11);
        q = randomInts[1] + 1;
    }
    return {p, q};
}

std::string Generator::FormatEquation(int a, int b, int c)
{
    return generators::FormatEquation({a, b}, c);
}

void Generator::BuildPairChoice(int position, int x, int y)
{
    choiceTexts[static_cast<size_t>(position)] =
        "(" + SignSlotText(x) + "," + SignSlotText(y) + ")";
}

// This is zero when one equation's x and y coefficients are a multiple of the other's, or when a
// variable is missing from both.
int Generator::SystemDeterminant() const { return std::abs(a[1] * b[2] - a[2] * b[1]); }

std::string Generator::BuildMultiplyAddSentence(int M, int N)
{
    return "Multiply the first equation by " + NumToStr(M) + ", the second by " + NumToStr(N) +
           ", and add.";
}

void Generator::PerturbEquation(int& a, int& b, int& c)
{
    // Each round builds on the previous values. The loop ends only when (x0, y0) fails the
    // equation and both coefficients are non-zero, so no wrong choice passes through the solution.
    do {
        b = b + DrawBelow(10) - 5;
        c = DrawBelow(10) + 5 - c;
        a = DrawBelow(2 * a) - a - Int(b / 5.0);
    } while (a * x0 + b * y0 == c || a == 0 || b == 0);
}

int Generator::CommonDivisor(int P, int Q)
{
    // Counts down from the smaller value to the first common divisor. When either value is 0 the
    // loop never runs and the result is 1.
    for (int d = std::min(P, Q); d >= 1; --d)
        if (P % d == 0 && Q % d == 0)
            return d;
    return 1;
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {2, 35, 4, 37};
}

Step Generator::Construct()
{
    RandomInts(1, 8);
    shift = randomInts[1] + 1;
    RandomDistinct(1, 4);
    correctIndex = distinctPicks[1];
    std::tie(x0, y0) = PickPair();
    for (size_t k = 1; k <= 2; ++k) {
        std::tie(a[k], b[k]) = PickPair();
        // Because the constant is derived from the drawn solution, (x0, y0) satisfies both
        // equations whatever the coefficients are.
        c[k] = a[k] * x0 + b[k] * y0;
        equationTexts[k] = FormatEquation(a[k], b[k], c[k]);
    }
    choiceTexts[5] = "There are many solutions.";
    if (problemType == 3)
        MakePairChoices();
    else
        MakeEquationChoices();
    return Step::ShowProblem;
}

void Generator::MakePairChoices()
{
    BuildPairChoice(correctIndex, x0, y0);
    int x = x0;
    int y = y0;
    // A zero coordinate would make the sign flips repeat each other or the right pair. So the pair
    // moves along x + shift, y - shift until both are non-zero: (0, 3) with shift 3 becomes (3,
    // 0), then (6, -3).
    while (x * y == 0) {
        x += shift;
        y -= shift;
    }
    const std::pair<int, int> wrong[] = {{-x, y}, {-x, -y}, {x, -y}};
    int position = 1;
    for (const auto& [wx, wy] : wrong) {
        // The three wrong pairs fill positions 1-4 in order, skipping the right pair's position.
        if (position == correctIndex)
            ++position;
        BuildPairChoice(position, wx, wy);
        ++position;
    }
    // A zero determinant means the equations share more than one point, so box E is right and the
    // drawn pair stays only as a distractor.
    if (SystemDeterminant() == 0)
        correctIndex = 5;
}

void Generator::MakeEquationChoices()
{
    // Rejecting pick 3 leaves wording 1 or 2.
    do
        RandomDistinct(1, 3);
    while (distinctPicks[1] == 3);
    wording = distinctPicks[1];

    // Type 2's right choice is always the first: m times equation 1 plus n times equation 2, which
    // (x0, y0) also satisfies.
    correctIndex = 1;
    std::tie(m, n) = PickPair();
    int ca = m * a[1] + n * a[2];
    int cb = m * b[1] + n * b[2];
    int cc = m * c[1] + n * c[2];
    choiceTexts[1] = FormatEquation(ca, cb, cc);
    // Each wrong choice perturbs the values the one before it left.
    for (size_t choice = 2; choice <= 4; ++choice) {
        // A perturbation whose text equals an earlier choice is perturbed again from where it
        // stopped.
        bool repeats = true;
        while (repeats) {
            PerturbEquation(ca, cb, cc);
            choiceTexts[choice] = FormatEquation(ca, cb, cc);
            repeats = false;
            for (size_t earlier = 1; earlier < choice; ++earlier)
                repeats = repeats || choiceTexts[choice] == choiceTexts[earlier];
        }
    }
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintText("You are given the equations");
    PrintText();
    PrintText(equationTexts[1]);
    PrintText(equationTexts[2]);
    PrintText();
    if (problemType == 3) {
        correctLetter = kLetterInOrder;
        PrintText("Solve for x and y.");
        return;
    }
    correctLetter = "";
    if (wording == 1) {
        PrintMarkupWrap38(
            "Which of the equations below can replace either of the equations above?");
    } else {
        PrintMarkupWrap38(BuildMultiplyAddSentence(m, n));
        PrintText("");
        PrintMarkupWrap38("Which equation below is thereby obtained?");
    }
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    if (problemType == 2)
        return {.choiceCount = 4, .layout = 2, .row = 19, .col1 = 1, .col2 = 21, .col3 = 0,
                .width = 19.7, .height = 45, .gap = 18, .fontName = {}, .fontSize = {},
                .textYOffset = -4, .textY = 12, .textX = 40};
    // type 3
    return generators::kSystemSolutionBoxes;
}

Generator::WorkedLines Generator::Elimination() const
{
    std::vector<std::string> line(9); // 1 to 8
    int M = 0;
    int N = 0;
    // The first step removes y: the b coefficients give multipliers with M·b1 + N·b2 = 0, leaving
    // sx·x = sx·x0. Example: for x + 2y = 5 and 3x - y = 1 (solution 1, 2), b = 2, -1 gives M = 1,
    // N = 2 and sx = 7, so 7x = 7.
    EliminatingMultipliers(b[1], b[2], M, N);
    line[4] = "First: " + BuildMultiplyAddSentence(M, N);
    const int sx = M * a[1] + N * a[2];
    line[5] = "The result is " + CoefficientText(sx) + "x =" + SignSlotText(sx * x0) +
              ", so x =" + SignSlotText(x0) + ".";
    // The a coefficients then give the multipliers that remove x. In the example M = -3, N = 1 and
    // sy = -7, so -7y = -14.
    EliminatingMultipliers(a[1], a[2], M, N);

    const bool variableMissing = (a[1] == 0 && a[2] == 0) || (b[1] == 0 && b[2] == 0);
    // Proportional coefficients mean one equation is a multiple of the other, because both
    // constants come from the same solution.
    const bool oneLine = a[1] * b[2] == b[1] * a[2];
    if (variableMissing || oneLine) {
        if (variableMissing && problemType == 3) {
            const std::string v = b[1] == 0 && b[2] == 0 ? "y" : "x";
            line[4] = "Since there are no " + v + "'s in the equation, " + v +
                      " can take on any value, and, therefore, there is an infinite number of "
                      "solutions.";
        } else {
            // With x missing, the a coefficients gave M = N = 0, so the multipliers come from the
            // b coefficients instead.
            if (variableMissing && M == 0)
                EliminatingMultipliers(b[1], b[2], M, N);
            // Negating M turns M·p + N·q = 0 into (-M)·p = N·q. So multiplying the first equation
            // by -M and the second by N gives the same equation.
            M = -M;
            line[4] = "Since multiplying the first by " + SignSlotText(M) + " and the second by " +
                      SignSlotText(N) +
                      " gives the same equation, these are the same line, and, therefore, ";
            if (problemType == 3)
                line[4] += "there is an infinite number of solutions.";
            else
                line[4] += choiceTexts[static_cast<size_t>(correctIndex)] +
                           " which is also the same line can replace either of the two "
                           "equations.";
        }
        // The one-line page holds both equations, a blank line and the reason.
        return {WorkedLines::Page::OneLine,
                {equationTexts[1], equationTexts[2], "", line[4]}};
    }

    line[6] = "Next:  " + BuildMultiplyAddSentence(M, N);
    const int sy = N * b[2] + M * b[1];
    line[7] = "The result is " + CoefficientText(sy) + "y =" + SignSlotText(sy * y0) +
              ", so y =" + SignSlotText(y0) + ".";
    line[1] = equationTexts[1];
    line[2] = equationTexts[2];
    line[3] = "To solve these simultaneous equations, we would use the following steps:";
    line[8] = "Therefore, the solution to the above system of two equations is x =" +
              SignSlotText(x0) + ", y" + kHardSpace + "=" + kHardSpace + NumToStr(y0) + ".";
    return {WorkedLines::Page::Elimination, {line.begin() + 1, line.end()}};
}

std::vector<std::string> Generator::MultiplyAddPage() const
{
    // One more blank in front of a negative multiplier.
    auto spaced = [](int v) { return v < 0 ? " " + SignSlotText(v) : SignSlotText(v); };
    // A zero multiplier makes a row of zeros. It is written out in full because FormatEquation
    // would leave the zero columns blank.
    auto product = [](int k, int ak, int bk, int ck) {
        if (k * ak == 0 && k * bk == 0)
            return std::string("  0x +  0y =  0");
        return FormatEquation(k * ak, k * bk, k * ck);
    };
    return {equationTexts[1],
            equationTexts[2],
            "Multiplying the first by" + spaced(m) + " and the second by" + spaced(n) + " gives",
            product(m, a[1], b[1], c[1]),
            product(n, a[2], b[2], c[2]),
            "Adding these two together gives ",
            choiceTexts[static_cast<size_t>(correctIndex)]};
}

Step Generator::ExplanationBody()
{
    ExpPrintMarkup("Consider the following system of two equations:");
    // Only type 2 with the multiply-and-add wording shows the combination; every other case
    // explains by elimination.
    if (problemType == 2 && wording == 2) {
        for (const std::string& text : MultiplyAddPage()) {
            ExpPrintLine("");
            ExpPrintMarkup(text);
        }
        ExpPrintLine("");
        return FinishExplanation();
    }
    const WorkedLines worked = Elimination();
    // The worked lines are copied into workLines from index 1 and counted, for the template's
    // printing step.
    explanationLineCount = static_cast<int>(worked.lines.size());
    for (size_t i = 1; i <= worked.lines.size(); ++i)
        workLines[i] = worked.lines[i - 1];
    // Type 3 and the one-line case leave the printing to the template. Type 2's elimination page
    // prints its eight lines here and then adds that the right choice also holds.
    if (problemType == 3 || worked.page == WorkedLines::Page::OneLine)
        return Step::PrintExplanationLines;
    for (size_t i = 1; i <= 8; ++i) {
        ExpPrintLine("");
        ExpPrintMarkup(workLines[i]);
    }
    ExpPrintLine("");
    ExpPrintMarkup("Since these numbers also hold true for  " +
                   choiceTexts[static_cast<size_t>(correctIndex)] + "," +
                   " this is the correct answer.");
    return FinishExplanation();
}

} // namespace MODPR01
