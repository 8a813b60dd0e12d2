#include "generators/functions/MODPR21.h"

#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/ProblemWindowRoutines.h"

#include <cmath>
#include <limits>
#include <string_view>

using generators::Step;

namespace MODPR21 {
namespace {

// Glyphs as they stand in the texts below: the multiplication dot, the radical and the thin
// bar of an absolute value.
#define DOT "\xF8"
#define RAD "\x85"
#define BAR "\xDB"

constexpr std::array<std::string_view, 5> kLetters = {"", "a", "b", "c", "d"};

// Operations 1-4: the choice's words and the sign the explanation writes.
constexpr std::array<std::string_view, 5> kOperationWords = {"", "multiply by", "divide by",
                                                             "subtract", "add"};
constexpr std::array<std::string_view, 5> kOperationSigns = {"", DOT, "/", "-", "+"};

// Expression kinds 1-20, built from the multiplier's texts: byte 1 stands for K (the
// multiplier as stated), 2 for P (as the base of a power), 3 for K2 and 4 for K3. (Literals
// are split where a letter would otherwise run on into a hex escape.)
constexpr std::array<std::string_view, 21> kKindPatterns = {
    "",
    "\x01",                              // 1
    RAD "(\x01)",                        // 2
    "\x03",                              // 3
    "\x02^(1/3)",                        // 4
    "\x02^(2/3)",                        // 5
    "\x02^(3/2)",                        // 6
    "\x04",                              // 7
    "\x02^c",                            // 8
    "\x02^(1/c)",                        // 9
    "log\x02/log(b)",                    // 10
    "b^{\x02" "c-c}",                    // 11
    "log(\x01)",                         // 12
    BAR "\x01" BAR,                      // 13
    RAD "{" BAR "\x01" BAR "}",          // 14
    "10^{\x02" "d-d}",                   // 15
    "10^{-\x02" "d+d}",                  // 16
    BAR "\x01" BAR "^(3/2)",             // 17
    BAR "\x01" BAR "^3",                 // 18
    "1+log(\x01)/log(b)",                // 19
    "b^{1/(\x01)-1}",                    // 20
};

// The right operation and kind for each form (rows) and combination (columns); {0, 0} where no
// operation keeps the equality. Combinations are numbered by CombinationOf: the held pairs
// (1, 4), (1, 3), (1, 2), (2, 4), (2, 3), (3, 4) in turn, each first with the lower of the
// other two variables multiplied, then with the higher.
struct Cell {
    int operation, kind;
};
constexpr int M = 1, D = 2, S = 3, A = 4;
constexpr Cell kNone = {0, 0};
constexpr std::array<std::array<Cell, 12>, 6> kOperationCells = {{
    // form 1: d = a·√(b/c)
    {{{M, 1}, {M, 1}, {M, 2}, {M, 3}, {D, 2}, {D, 3}, {M, 3}, {M, 2}, {M, 1}, {M, 1}, {D, 3},
      {D, 2}}},
    // form 2: d = a·b^3/c^2
    {{{M, 6}, {M, 5}, {M, 7}, {M, 4}, {D, 3}, {D, 2}, {M, 2}, {M, 3}, {M, 1}, {M, 1}, {D, 4},
      {D, 7}}},
    // form 3: d = a/(b^c)
    {{{D, 19}, {M, 20}, {D, 8}, {D, 9}, kNone, {S, 10}, {A, 10}, {M, 11}, {M, 1}, {M, 1},
      {M, 9}, {M, 8}}},
    // form 4: d = log(ab/c)
    {{{M, 1}, {M, 1}, {A, 12}, {M, 15}, {S, 12}, {M, 16}, {M, 1}, {M, 1}, {A, 12}, {M, 15},
      {D, 1}, {D, 1}}},
    // form 5: d = a·|b^3/c^2|
    {{{M, 17}, {M, 5}, {M, 18}, kNone, {D, 3}, kNone, kNone, {M, 3}, {M, 1}, {M, 1}, kNone,
      {D, 18}}},
    // form 6: d^2 = (a^2)·b/|c|
    {{kNone, {M, 13}, kNone, {M, 3}, {D, 14}, {D, 3}, {M, 3}, {M, 14}, {M, 1}, {M, 1}, {D, 3},
      kNone}},
}};

// The changed equations: bytes 1-4 stand for the texts of a-d.
constexpr std::array<std::string_view, 7> kChangedPatterns = {
    "",
    "\x04 = \x01" DOT RAD "{(\x02)/(\x03)}",
    "\x04 = \x01" DOT "(\x02)^3/(\x03)^2",
    "\x04 = \x01/{(\x02)^(\x03)}",
    "\x04 = log{(\x01)" DOT "(\x02)/(\x03)}",
    "\x04 = \x01" DOT BAR "(\x02)^3/((\x03)^2)" BAR,
    "{\x04}^2 = (\x01)^2" DOT "(\x02)/" BAR "\x03" BAR,
};

constexpr std::array<std::string_view, 7> kEquations = {
    "",
    "d=a" DOT RAD "(b/c)",
    "d=a" DOT "b^3/c^2",
    "d=a/(b^c)",
    "d=log(ab/c)",
    "d=a" DOT BAR "b^3/c^2" BAR,
    "d^2=(a^2)" DOT "b/" BAR "c" BAR,
};

#undef DOT
#undef RAD
#undef BAR

// Replaces bytes 1 to 4 of a pattern by the four texts.
std::string Expand(std::string_view pattern, const std::array<const std::string*, 5>& pieces)
{
    std::string text;
    for (char ch : pattern) {
        if (ch >= 1 && ch <= 4)
            text += *pieces[static_cast<size_t>(ch)];
        else
            text += ch;
    }
    return text;
}

// ---- Effects ----

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// Sample values of a, b and c: positive, b not 1, none a power of another, all near 1 so
// that d stays small and powers such as 10^{9d} stay far inside the range of a number.
constexpr std::array<std::array<double, 3>, ChoiceEffect::kSamples> kSamples = {{
    {1.13, 1.37, 0.83},
    {0.71, 1.21, 1.29},
    {1.43, 0.77, 1.11},
}};

// Both sides of an equation form at the values v[1..4] of a to d. Form 4 is compared as
// 10^d = ab/c, so that sides are compared by ratio (its logs can cancel to 0).
std::pair<double, double> Sides(int form, const std::array<double, 5>& v)
{
    const double a = v[1], b = v[2], c = v[3], d = v[4];
    switch (form) {
    case 1: return {d, a * std::sqrt(b / c)};
    case 2: return {d, a * b * b * b / (c * c)};
    case 3: return {d, b > 0 ? a / std::pow(b, c) : kUndefined};
    case 4: return {std::pow(10.0, d), a * b / c > 0 ? a * b / c : kUndefined};
    case 5: return {d, a * std::fabs(b * b * b / (c * c))};
    default: return {d * d, a * a * b / std::fabs(c)};
    }
}

bool Close(double x, double y)
{
    return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
}

} // namespace

bool ChoiceEffect::KeepsEquality() const
{
    if (!defined)
        return false;
    for (int s = 0; s < kSamples; ++s)
        if (!Close(left[static_cast<size_t>(s)], right[static_cast<size_t>(s)]))
            return false;
    return true;
}

bool ChoiceEffect::Same(const ChoiceEffect& other) const
{
    // The same new value of the asked variable is the same change, also where the changed
    // equation has no value ("subtract 10^(3/2)" and "subtract |10|^(3/2)" taking b below 0
    // under a root, "add 512" and "add |8|^3" sending 10^d out of range).
    bool sameAsked = true;
    for (size_t s = 0; s < kSamples; ++s)
        if (!std::isfinite(asked[s]) || !std::isfinite(other.asked[s]) ||
            !Close(asked[s], other.asked[s]))
            sameAsked = false;
    if (sameAsked)
        return true;
    if (!defined || !other.defined)
        return false;
    for (size_t s = 0; s < kSamples; ++s)
        if (!Close(left[s], other.left[s]) || !Close(right[s], other.right[s]))
            return false;
    return true;
}

const std::array<std::string, 7> Generator::kEquationTexts = {
    std::string(kEquations[0]), std::string(kEquations[1]), std::string(kEquations[2]),
    std::string(kEquations[3]), std::string(kEquations[4]), std::string(kEquations[5]),
    std::string(kEquations[6])};

const std::array<std::string, 7> Generator::kChangedEquations = {
    std::string(kChangedPatterns[0]), std::string(kChangedPatterns[1]),
    std::string(kChangedPatterns[2]), std::string(kChangedPatterns[3]),
    std::string(kChangedPatterns[4]), std::string(kChangedPatterns[5]),
    std::string(kChangedPatterns[6])};

// ---- Construction ----

void Generator::FillOperationTable()
{
    for (size_t f = 0; f < 6; ++f)
        for (size_t c = 0; c < 12; ++c) {
            const size_t entry = 12 * f + c + 1;
            operationTable[entry] = kOperationCells[f][c].operation;
            operationTable[entry + 72] = kOperationCells[f][c].kind;
        }
}

int Generator::CombinationOf(int held1, int held2, int multiplied, int asked)
{
    auto sgn = [](int x) { return (x > 0) - (x < 0); };
    return held1 * (9 - held1) - 5 + sgn(asked - held2) + sgn(multiplied - held2) +
           (multiplied > asked ? 1 : 0);
}

void Generator::DrawRoles()
{
    RandomDistinct(1, 6);
    const int r = distinctPicks[1];
    held1 = r <= 3 ? 1 : r <= 5 ? 2 : 3;
    RandomDistinct(1, 4 - held1);
    held2 = held1 + distinctPicks[1];
    multiplied = 0;
    asked = 0;
    for (int v = 1; v <= 4; ++v) {
        if (v == held1 || v == held2)
            continue;
        (multiplied == 0 ? multiplied : asked) = v;
    }
    RandomDistinct(1, 2);
    if (distinctPicks[1] == 2)
        std::swap(multiplied, asked);
    combination = CombinationOf(held1, held2, multiplied, asked);
}

void Generator::BuildMultiplierTexts()
{
    const std::string digits = std::to_string(k);
    if (reciprocal) {
        textK = "1/" + digits;
        textP = "(" + textK + ")";
        textK2 = "1/" + std::to_string(k * k);
        textK3 = "1/" + std::to_string(k * k * k);
    } else {
        textK = digits;
        textP = textK;
        textK2 = std::to_string(k * k);
        textK3 = std::to_string(k * k * k);
    }
    if (negative) {
        textK = "-" + digits;
        textP = "(" + textK + ")";
    }
    // A multiplier that no operation can follow is shown negative; P, K2 and K3 stay as they
    // were (this reaches only reciprocals, the integers of forms 5 and 6 being negative).
    if (Impossible() && textK[0] != '-')
        textK = "-" + textK;
}

void Generator::BuildKindTexts()
{
    const std::array<const std::string*, 5> pieces = {nullptr, &textK, &textP, &textK2, &textK3};
    for (size_t kind = 1; kind <= 20; ++kind)
        kindTexts[kind] = Expand(kKindPatterns[kind], pieces);
}

int Generator::ShownKind(int kind, int choiceNumber) const
{
    return kind == 13 && choiceNumber > 1 && textK[0] != '-' ? 14 : kind;
}

std::string Generator::ChoiceTextOf(int operation, int kind, int choiceNumber) const
{
    return std::string(kOperationWords[static_cast<size_t>(operation)]) + " " +
           kindTexts[static_cast<size_t>(ShownKind(kind, choiceNumber))];
}

ChoiceEffect Generator::EffectOf(int operation, int shownKind) const
{
    const double magnitude = reciprocal ? 1.0 / k : k;
    const double valueK = textK[0] == '-' ? -magnitude : magnitude;
    const double valueP = textP.find('-') != std::string::npos ? -magnitude : magnitude;
    const double valueK2 = reciprocal ? 1.0 / (k * k) : k * k;
    const double valueK3 = reciprocal ? 1.0 / (k * k * k) : k * k * k;

    ChoiceEffect effect;
    effect.defined = true;
    for (size_t s = 0; s < ChoiceEffect::kSamples; ++s) {
        std::array<double, 5> v = {0, kSamples[s][0], kSamples[s][1], kSamples[s][2], 0};
        const double right = Sides(form, v).second;
        v[4] = form == 6 ? std::sqrt(right) : form == 4 ? std::log10(right) : right;
        const double b = v[2], c = v[3], d = v[4];
        double x = kUndefined;
        switch (shownKind) {
        case 1: x = valueK; break;
        case 2: x = valueK < 0 ? kUndefined : std::sqrt(valueK); break;
        case 3: x = valueK2; break;
        case 4: x = std::cbrt(valueP); break;
        case 5: x = std::cbrt(valueP) * std::cbrt(valueP); break;
        case 6: x = valueP < 0 ? kUndefined : std::pow(valueP, 1.5); break;
        case 7: x = valueK3; break;
        case 8: x = valueP < 0 ? kUndefined : std::pow(valueP, c); break;
        case 9: x = valueP < 0 ? kUndefined : std::pow(valueP, 1 / c); break;
        case 10: x = valueP <= 0 ? kUndefined : std::log10(valueP) / std::log10(b); break;
        case 11: x = std::pow(b, valueP * c - c); break;
        case 12: x = valueK <= 0 ? kUndefined : std::log10(valueK); break;
        case 13: x = std::fabs(valueK); break;
        case 14: x = std::sqrt(std::fabs(valueK)); break;
        case 15: x = std::pow(10.0, valueP * d - d); break;
        case 16: x = std::pow(10.0, -valueP * d + d); break;
        case 17: x = std::pow(std::fabs(valueK), 1.5); break;
        case 18: x = std::pow(std::fabs(valueK), 3); break;
        case 19: x = valueK <= 0 ? kUndefined : 1 + std::log10(valueK) / std::log10(b); break;
        case 20: x = std::pow(b, 1 / valueK - 1); break;
        default: break;
        }
        double& q = v[static_cast<size_t>(asked)];
        switch (operation) {
        case 1: q *= x; break;
        case 2: q = x == 0 ? kUndefined : q / x; break;
        case 3: q -= x; break;
        default: q += x; break;
        }
        effect.asked[s] = q;
        v[static_cast<size_t>(multiplied)] *= valueK;
        const auto [newLeft, newRight] = Sides(form, v);
        if (!std::isfinite(newLeft) || !std::isfinite(newRight))
            effect.defined = false;
        effect.left[s] = newLeft;
        effect.right[s] = newRight;
    }
    return effect;
}

bool Generator::CheckChoicePair(int i) const
{
    const auto c = static_cast<size_t>(i);
    const int shown = ShownKind(candidateKind[c], acceptedCount + 1);
    const std::string text = ChoiceTextOf(candidateOperation[c], candidateKind[c],
                                          acceptedCount + 1);
    const ChoiceEffect effect = EffectOf(candidateOperation[c], shown);
    // Only choice 1 may keep the equality, and only when box E is not the right one.
    if (effect.KeepsEquality())
        return true;
    for (size_t j = 1; j <= static_cast<size_t>(acceptedCount); ++j) {
        if (candidateOperation[c] == choiceOperation[j] && candidateKind[c] == choiceKind[j])
            return true;
        // The same words, or the same change to the equation in other words.
        if (text == choiceTexts[j] || effect.Same(choiceEffect[j]))
            return true;
    }
    return false;
}

void Generator::BuildChoiceText(int i)
{
    const auto c = static_cast<size_t>(i);
    const auto n = static_cast<size_t>(++acceptedCount);
    choiceOperation[n] = candidateOperation[c];
    choiceKind[n] = candidateKind[c];
    choiceTexts[n] = ChoiceTextOf(candidateOperation[c], candidateKind[c], acceptedCount);
    choiceEffect[n] = EffectOf(candidateOperation[c], ShownKind(candidateKind[c], acceptedCount));
    if (n == 1) {
        multipliedExpText = textK;
        askedExpText = kindTexts[static_cast<size_t>(candidateKind[c])];
    }
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {1, 24, 4, 37};
}

Step Generator::Construct()
{
    FillOperationTable();
    correctIndex = 1;
    RandomDistinct(1, 6);
    form = distinctPicks[1];
    RandomInts(1, 9);
    eDraw = randomInts[1];
    RandomDistinct(1, 9);
    k = distinctPicks[1] + 1;
    RandomDistinct(2, 2);
    reciprocal = distinctPicks[1] == 1;
    negative = !reciprocal && (form == 5 || form == 6);
    // Form 3 has no answer for c multiplied and d asked with a and b constant.
    do
        DrawRoles();
    while (form == 3 && combination == 5);

    const auto cell = static_cast<size_t>(12 * (form - 1) + combination);
    trueOperation = operationTable[cell];
    trueKind = operationTable[cell + 72];
    BuildMultiplierTexts();
    BuildKindTexts();

    RandomInts(5, 4);
    for (size_t i = 1; i <= 5; ++i)
        candidateOperation[i] = randomInts[i] + 1;
    RandomInts(5, 20);
    for (size_t i = 1; i <= 5; ++i)
        candidateKind[i] = randomInts[i] + 1;
    candidateOperation[1] = trueOperation;
    candidateKind[1] = trueKind;
    if (eDraw == 0 || Impossible()) {
        correctLetter = "E";
        candidateOperation[1] = trueOperation % 4 + 1;
        candidateKind[1] = trueKind % 20 + 1;
    }

    acceptedCount = 0;
    for (int i = 1; i <= 5; ++i) {
        if (i == 1) {
            // The shifted pair can do what the right one does ("multiply by 10^{3d-d}" and
            // "divide by 10^{-3d+d}"): box E would not be the only right box.
            if (correctLetter == "E" &&
                EffectOf(candidateOperation[1], ShownKind(candidateKind[1], 1)).KeepsEquality())
                return Step::NewProblem;
        } else if (CheckChoicePair(i)) {
            continue;
        }
        BuildChoiceText(i);
    }
    if (acceptedCount < 4)
        return Step::NewProblem;
    return Step::ShowProblem;
}

// ---- Statement and boxes ----

void Generator::StatementBlock(int mode)
{
    const bool lesson = mode != kCommandExplanation;
    LocateCursor(6.6, 1);
    PrintMarkupByMode("Consider the following equation:", mode);
    PrintMarkupByMode("", mode);

    const std::string equation = "   " + kEquationTexts[static_cast<size_t>(form)];
    const std::string supposition = "Suppose " +
                                    std::string(kLetters[static_cast<size_t>(multiplied)]) +
                                    " is multiplied by " + textK + ".";
    if (lesson) {
        LocateCursor(8.1, 1);
        PrintText(equation);
        LocateCursor(9.7, 1);
        PrintText(supposition);
    } else {
        ExpPrintLine(equation);
        ExpPrintLine();
        ExpPrintLine(supposition);
        ExpPrintLine();
    }

    const std::string question =
        "If " + std::string(kLetters[static_cast<size_t>(held1)]) + " and " +
        std::string(kLetters[static_cast<size_t>(held2)]) + " are to remain constant," +
        " what must be done to " + std::string(kLetters[static_cast<size_t>(asked)]) +
        " in order to maintain an equality?";
    if (lesson) {
        LocateCursor(11.3, 1);
        PrintMarkupWrap38(question);
    } else {
        ExpPrintMarkup(question);
    }
}

void Generator::Statement()
{
    LoadGalleryPicture(1, 27, 3.8f, 3.5f, 1);
    ShowGalleryPicture(1);
    StatementBlock(command);
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 5, .layout = 1, .row = 15.8, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 35, .height = 37, .gap = 10, .fontName = std::nullopt,
            .fontSize = std::nullopt, .textYOffset = 0, .textY = 2, .textX = 55, .boxEY = 3,
            .boxEX = 55};
}

void Generator::PrintBoxChoice(int box, int choice)
{
    picAnswerPrint(static_cast<std::int16_t>(box), choiceTexts[static_cast<size_t>(choice)]);
}

// ---- Explanation ----

std::string Generator::ChangedEquation() const
{
    std::array<std::string, 5> variable;
    for (size_t v = 1; v <= 4; ++v)
        variable[v] = std::string(kLetters[v]);
    const std::string dot = GlyphText(GlyphTimesDot);
    variable[static_cast<size_t>(multiplied)] += dot + "(" + multipliedExpText + ")";
    variable[static_cast<size_t>(asked)] +=
        std::string(kOperationSigns[static_cast<size_t>(trueOperation)]) + "(" + askedExpText +
        ")";
    const std::array<const std::string*, 5> pieces = {nullptr, &variable[1], &variable[2],
                                                      &variable[3], &variable[4]};
    return Expand(kChangedPatterns[static_cast<size_t>(form)], pieces);
}

Step Generator::ExplanationBody()
{
    StatementBlock(kCommandExplanation);
    ExpPrintLine();
    ExpUpdateCursorRowCol();
    ExpDrawBar(gExpCursorRow, 1, 37, 0, 2);
    ExpPrintLine();

    if (Impossible()) {
        ExpPrintMarkup(std::string("Because of the absolute value, ") +
                       (form == 6 ? "and squared terms, " : "") + "it is not always possible " +
                       "to multiply " + std::string(kLetters[static_cast<size_t>(multiplied)]) +
                       " and then adjust " + std::string(kLetters[static_cast<size_t>(asked)]) +
                       " to maintain an equality.");
        return FinishExplanation();
    }
    if (correctLetter == "E") {
        // Box E was right by the draw: choice 1 gets its true pair back.
        choiceOperation[1] = candidateOperation[1] = trueOperation;
        choiceKind[1] = candidateKind[1] = trueKind;
        choiceTexts[1] = ChoiceTextOf(trueOperation, trueKind, 1);
        askedExpText = kindTexts[static_cast<size_t>(trueKind)];
    }
    ExpPrintText("We must " + choiceTexts[1] + " to give us");
    ExpPrintLine();
    ExpPrintText(ChangedEquation());
    ExpPrintLine();
    ExpPrintMarkup("which will maintain an equality.");
    return FinishExplanation();
}

} // namespace MODPR21
