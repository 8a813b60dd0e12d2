/*
 * Builds problems of types 4 and 5 from a random system of three linear equations in x, y and z.
 * Construct picks a whole-number solution, then fills the coefficient tables A, B, C and computes
 * D from that solution. Type 5 then gets solution triples as choices. Type 4 gets four equations,
 * and choice 1 is the right combination of two of the given equations. Statement reads variant, p,
 * q, m and n, so it must run after Construct. ExplanationBody loads a fixed worked example into
 * workLines, and PrintWorkLine prints each one as markup.
 */
#include "generators/systems/MODPR03.h"

#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "generators/systems/EquationText.h"
#include "generators/template/AnswerBoxPresets.h"

#include <cstdlib>

using generators::Step;

namespace MODPR03 {

// The hard blank keeps "x = 1" and the like on one line.
const std::array<std::string_view, 7> Generator::kExampleLines = {
    "First: Multiply the first equation by 1, the third equation by 5, and add.",
    "This gives us  7x + 7z = -7, or"
    "\xFF"
    "x"
    "\xFF"
    "+"
    "\xFF"
    "z"
    "\xFF"
    "="
    "\xFF"
    "-1.",
    "Then:  Multiply this equation by 3, the second by 1 and add.",
    "This gives us  7x = 7, so we have x"
    "\xFF"
    "="
    "\xFF"
    "1.",
    "Substituting x = 1 into x + z = -1, we find that z = -1 - x = -1-1 = -2.",
    "Substituting x = 1 and z = -2 into"
    "\xFF"
    "x"
    "\xFF"
    "- y + z = -4, we get y = 3.",
    "Therefore, the solution to our system is (x,y,z) = (1, 3,-2).",
};

void Generator::FillOrdinalWords()
{
    ordinalWord[1] = "first";
    ordinalWord[2] = "second";
    ordinalWord[3] = "third";
}

Generator::Triple Generator::PickTriple()
{
    // Each entry is a draw minus 5, so the three values are centred on zero.
    RandomInts(3, 11);
    Triple t = {randomInts[1] - 5, randomInts[2] - 5, randomInts[3] - 5};
    // If both of the first two entries are zero, the second is replaced by a fresh draw plus one,
    // so the pair is not left as drawn with both zero.
    if (t[0] == 0 && t[1] == 0) {
        RandomInts(3, 11);
        t[1] = randomInts[1] + 1;
    }
    return t;
}

std::string Generator::FormatEquation(int a, int b, int c, int d)
{
    return generators::FormatEquation({a, b, c}, d);
}

void Generator::BuildTripleChoice(int k, const Triple& t)
{
    choiceTexts[static_cast<size_t>(k)] = "(" + SignSlotText(t[0]) + "," + SignSlotText(t[1]) +
                                          "," + SignSlotText(t[2]) + ")";
}

// Expands along the first column using cyclic indices: i = 1 gives (j, k) = (2, 3), i = 2 gives
// (3, 1) and i = 3 gives (1, 2).
int Generator::SystemDeterminant() const
{
    int sum = 0;
    for (int i = 1; i <= 3; ++i) {
        const auto ii = static_cast<size_t>(i);
        const auto j = static_cast<size_t>(i % 3 + 1);
        const auto k = static_cast<size_t>((i + 1) % 3 + 1);
        sum += A[ii] * (B[j] * C[k] - B[k] * C[j]);
    }
    // Callers only test this against zero. D is built from the chosen solution, so the system is
    // always consistent, and a zero determinant therefore means it has many solutions.
    return std::abs(sum);
}

std::string Generator::BuildMultiplyAddSentence(int p, int q, int m, int n) const
{
    return "Multiply the " + ordinalWord[static_cast<size_t>(p)] + " equation by " +
           SignSlotText(m) + ", the " + ordinalWord[static_cast<size_t>(q)] + " by " +
           SignSlotText(n) + ", and add both.";
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    FillOrdinalWords();
    return {3, 30, 4, 37};
}

Step Generator::Construct()
{
    // shift moves the wrong triples away from any zero component. correctIndex is the slot, from 1
    // to 4, that holds the right triple.
    RandomInts(1, 8);
    shift = 1 + randomInts[1];
    RandomDistinct(1, 4);
    correctIndex = distinctPicks[1];
    const Triple solution = PickTriple();
    x0 = solution[0];
    y0 = solution[1];
    z0 = solution[2];
    for (size_t i = 1; i <= 3; ++i) {
        const Triple t = PickTriple();
        A[i] = t[0];
        B[i] = t[1];
        C[i] = t[2];
        // Computing D from (x0, y0, z0) makes that triple satisfy every equation.
        D[i] = A[i] * x0 + B[i] * y0 + C[i] * z0;
        equationTexts[i] = FormatEquation(A[i], B[i], C[i], D[i]);
    }
    // Choice 5 is filled for both types, but only type 5 offers it as an answer.
    choiceTexts[5] = "There are many solutions.";
    if (problemType == 5) {
        MakeTripleChoices();
        return Step::ShowProblem;
    }
    return MakeEquationChoices();
}

void Generator::MakeTripleChoices()
{
    // The right triple goes in first, and the three wrong triples fill the other three of slots 1
    // to 4.
    BuildTripleChoice(correctIndex, {x0, y0, z0});
    int x = x0;
    int y = y0;
    int z = z0;
    // All three components must be nonzero so that each sign flip below gives a triple that
    // differs from (x, y, z).
    while (x * y * z == 0) {
        x += shift;
        y -= shift;
        z += shift;
    }
    // The signs accumulate: (-x, y, z), (-x, -y, -z), (x, -y, -z).
    int k = 1;
    for (int j = 2; j <= 4; ++j) {
        x = j % 2 == 0 ? -x : x;
        y = j % 2 == 0 ? y : -y;
        z = j % 2 == 0 ? z : -z;
        // Skips the right triple's slot. For example, correctIndex = 2 puts the wrong triples in
        // slots 1, 3 and 4.
        if (k == correctIndex)
            ++k;
        BuildTripleChoice(k, {x, y, z});
        ++k;
    }
    // A singular system has infinitely many solutions, so choice 5 becomes the right answer.
    if (SystemDeterminant() == 0)
        correctIndex = 5;
}

void Generator::SetEquationChoice(int k, int a, int b, int c, int d)
{
    const auto i = static_cast<size_t>(k);
    choiceEquations[i] = {a, b, c, d};
    choiceTexts[i] = FormatEquation(a, b, c, d);
}

Step Generator::MakeEquationChoices()
{
    // A first pick of 3 is rejected, which leaves variant as 1 or 2.
    do
        RandomDistinct(3, 3);
    while (distinctPicks[1] == 3);
    variant = distinctPicks[1];
    RandomDistinct(3, 3);
    p = distinctPicks[1];
    q = distinctPicks[2];
    r = distinctPicks[3];

    // Choice 1 is always the right combination, and choices 2 to 4 are sign-altered copies of it.
    correctIndex = 1;
    const Triple factors = PickTriple();
    m = factors[0];
    n = factors[1];
    multiplier[static_cast<size_t>(p)] = m;
    multiplier[static_cast<size_t>(q)] = n;
    // Equation r gets factor 0, so the sums below combine only equations p and q.
    multiplier[static_cast<size_t>(r)] = 0;

    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    for (size_t i = 1; i <= 3; ++i) {
        a += multiplier[i] * A[i];
        b += multiplier[i] * B[i];
        c += multiplier[i] * C[i];
        d += multiplier[i] * D[i];
    }
    SetEquationChoice(1, a, b, c, d);

    // Choice 2 is (a, -b, c, -d). A zero, which negation would leave unchanged, becomes 1 so that
    // the term still differs from choice 1.
    b = -b;
    d = -d;
    d = d == 0 ? 1 : d;
    c = c == 0 ? 1 : c;
    b = b == 0 ? 1 : b;
    SetEquationChoice(2, a, b, c, d);

    // The flips build on each other. For example, 2x + 3y - z = 4 gives 2x - 3y - z = -4 (choice
    // 2), then -2x + 3y + z = -4 (choice 3), then -2x - 3y - z = 4 (choice 4).
    a = -a;
    c = -c;
    b = -b;
    a = a == 0 ? 1 : a;
    SetEquationChoice(3, a, b, c, d);

    b = -b;
    c = -c;
    d = -d;
    SetEquationChoice(4, a, b, c, d);

    // Asked which equation can replace one of the two, a wrong choice that the solution also
    // satisfies would be a second right answer: draw another problem.
    if (variant == 1)
        for (size_t k = 2; k <= 4; ++k) {
            const auto& e = choiceEquations[k];
            if (e[0] * x0 + e[1] * y0 + e[2] * z0 == e[3])
                return Step::RedrawProblem;
        }
    return Step::ShowProblem;
}

std::optional<Step> Generator::CheckChoices()
{
    // Sign flips together with the zero-to-1 replacement can make two choice texts equal, and in
    // that case a new problem is drawn.
    if (TextChoicesRepeat())
        return Step::RedrawProblem;
    return std::nullopt;
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintMarkupWrap38("You are given the equations,");
    PrintText();
    for (size_t k = 1; k <= 3; ++k)
        PrintText(SignSlotText(static_cast<double>(k)) + ":   " + equationTexts[k]);
    if (problemType == 5) {
        // Only type 5 sets a letter here; type 4 clears it.
        correctLetter = kLetterInOrder;
        PrintText();
        PrintText("Solve for x, y, and z.");
        return;
    }
    correctLetter = "";
    PrintText();
    if (variant == 1) {
        PrintMarkupWrap38("Which of the equations below can replace equation " + NumToStr(p) +
                          " or " + NumToStr(q) + " above?");
        PrintText();
    } else {
        PrintMarkupWrap38(BuildMultiplyAddSentence(p, q, m, n));
        PrintText();
        PrintMarkupWrap38("Which equation below is thereby obtained?");
    }
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    if (problemType == 4)
        return {.choiceCount = 4, .layout = 1, .row = 16.5, .col1 = 1, .col2 = 21, .col3 = 0,
                .width = 30, .height = 42, .gap = 12, .fontName = {}, .fontSize = {},
                .textYOffset = -6, .textY = 12, .textX = 50};
    // type 5
    return generators::kSystemSolutionBoxes;
}

Step Generator::ExplanationBody()
{
    ExpPrintMarkup("Suppose you wish to solve this system of three equations:");
    ExpPrintLine("");
    for (std::string_view line : kExampleSystem)
        ExpPrintLine(std::string(line));
    // workLines is 1-based while kExampleLines is 0-based, and explanationLineCount tells the
    // PrintExplanationLines step how many lines to print.
    for (size_t i = 1; i <= kExampleLines.size(); ++i)
        workLines[i] = std::string(kExampleLines[i - 1]);
    explanationLineCount = static_cast<int>(kExampleLines.size());
    return Step::PrintExplanationLines;
}

void Generator::PrintWorkLine(const std::string& text) { ExpPrintMarkup(text); }

} // namespace MODPR03
