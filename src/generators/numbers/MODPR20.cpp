/*
 * Builds problem type 20 as five candidate texts; the first is the right answer and the first four
 * become the boxes. Construct draws coefficients, four problem flags, a relation kind and a
 * variant. One of the two candidate loops then builds each candidate from the relation strings and
 * numberValue that the one before left, swapping and negating them in place. A candidate that says
 * what one of the two before it says is rebuilt, ReplaceDuplicateChoice trades a remaining
 * duplicate for candidate 5, and CheckChoices rewrites the case texts and rejects any choice
 * longer than kLongestChoice.
 */
#include "generators/numbers/MODPR20.h"

#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

using generators::PageLine;
using generators::Step;

namespace MODPR20 {
namespace {

// Holds and ShownStatement recognise a relation only by its text being equal to one of these or to
// "<", ">" or "=".
const std::string kBar = GlyphText(GlyphVerticalBar);
const std::string kGreaterEqual = GlyphText(GlyphGreaterEqual);
const std::string kLessEqual = GlyphText(GlyphLessEqual);

// x compared with v by one of the relation texts.
bool Holds(double x, const std::string& relation, double v)
{
    if (relation == "<")
        return x < v;
    if (relation == ">")
        return x > v;
    if (relation == kLessEqual)
        return x <= v;
    if (relation == kGreaterEqual)
        return x >= v;
    // Any other relation text, "=" included, counts as equality.
    return x == v;
}

// The value a number text shows ("-1.4444", ".5556", " 4").
double Shown(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

} // namespace

// ---- What a variant-1 choice says ----

bool SolutionSet::Contains(double x) const
{
    // The between form reads first, relation, x, relation, second, as in -4 < x < .6667. The or
    // form reads x relation first, or x relation second.
    if (between)
        return Holds(first, firstRelation, x) && Holds(x, secondRelation, second);
    return Holds(x, firstRelation, first) || Holds(x, secondRelation, second);
}

bool SameSet(const SolutionSet& a, const SolutionSet& b)
{
    // Both sets change only at their endpoints: the endpoints, the numbers between them and
    // one on either side decide.
    std::vector<double> ends = {a.first, a.second, b.first, b.second};
    std::sort(ends.begin(), ends.end());
    // Midpoints of equal neighbours just repeat an endpoint. For example, x>2 or x<1 against x<1
    // or x>2 gives ends 1,1,2,2 and test points 0, 3, 1, 1.5 and 2, and every one agrees.
    std::vector<double> points = {ends.front() - 1, ends.back() + 1};
    for (size_t i = 0; i < ends.size(); ++i) {
        points.push_back(ends[i]);
        if (i + 1 < ends.size())
            points.push_back((ends[i] + ends[i + 1]) / 2);
    }
    return std::all_of(points.begin(), points.end(),
                       [&](double x) { return a.Contains(x) == b.Contains(x); });
}

// ---- The explanation: the two cases of |x-5| <= 3 ----

const std::array<PageLine, 8> Generator::kExplanationPage = {
    PageLine::Markup("In general, equations with absolute values are solved by considering two "
                     "cases: the positive case and the negative case."),
    PageLine::Empty(),
    PageLine::Markup("For example, \xDBx-5\xDB\x84"
                     "3 can be studied as two cases:"),
    PageLine::Empty(),
    PageLine::Markup(" i)  x-5\x84"
                     "3 and x-5\x83"
                     "0"),
    PageLine::Markup("ii) -x+5\x84"
                     "3 and -x+5\x83"
                     "0"),
    PageLine::Empty(),
    PageLine::Markup("In the first case x\x84"
                     "8 and x\x83"
                     "5 produce the interval 5\x84x\x84"
                     "8, while in the second case x\x83"
                     "2 and x\x84"
                     "5 produce the interval 2\x84x\x84"
                     "5."),
};

// ---- Numbers and relations ----

void Generator::ResetCallValues()
{
    // Only the per-call values are cleared; the module arrays, the formatted cache included, keep
    // their contents.
    comparisonKind = drawnKind = problemVariant = barKind = 0;
    afterFirst = variationDraw = kindDraw = keepKind = 0;
    variableName.clear();
    savedBreakpointText.clear();
    for (std::string* r : {&relStatement, &relPartner, &relFirst, &relSecond, &relCase,
                           &relCondition, &relBetween})
        r->clear();
}

const std::string& Generator::NumberText(size_t slot, double value)
{
    FormattedNumber& number = formatted[slot];
    // The cached text is reused only for an exactly equal double in the same slot. The returned
    // reference points into formatted, not into a copy.
    if (!number.known || number.value != value) {
        number.known = true;
        number.value = value;
        number.text = NumToStr(value);
    }
    return number.text;
}

void Generator::FormatNumbers()
{
    for (size_t i = 1; i <= 5; ++i) {
        numberText[i] = NumberText(i, numberValue[i]);
        // "+" goes before a zero or positive number and nothing before a negative one, so
        // signText[2] + numberText[2] reads +5 or -4.
        signText[i] = numberValue[i] >= 0 ? "+" : "";
    }
}

void Generator::DrawCoefficients()
{
    RandomInts(3, 19);
    for (size_t i = 1; i <= 3; ++i) {
        numberValue[i] = randomInts[i] - 9;
        // A zero draw becomes the slot number, so a, b and c are never 0. This keeps the division
        // by numberValue[3] in PrepareEquation and by numberValue[1] in PrepareBars defined.
        if (numberValue[i] == 0)
            numberValue[i] = static_cast<double>(i);
    }
    numberValue[1] = std::fabs(numberValue[1]);
    FormatNumbers();
}

void Generator::SetStrictRelation()
{
    comparisonKind = 2;
    relPartner = ">";
    relStatement = "<";
    CopyRelations();
}

void Generator::SetInclusiveRelation()
{
    comparisonKind = 3;
    relPartner = kGreaterEqual;
    // With variant 2 and bars around ax, relStatement keeps whatever it held before, and
    // CopyRelations sets relSecond to "<".
    if (!(problemVariant == 2 && barKind == 3))
        relStatement = kLessEqual;
    CopyRelations();
}

void Generator::SetEqualityRelation()
{
    // No CopyRelations here: relBetween keeps its old text, and relSecond and relCondition change
    // only in variant 1.
    comparisonKind = 4;
    relPartner = "=";
    relStatement = "=";
    relFirst = relCase = "=";
    if (problemVariant == 1)
        relSecond = relCondition = "=";
}

void Generator::CopyRelations()
{
    relFirst = relCondition = relPartner;
    relCase = relBetween = relStatement;
    relSecond = problemVariant == 2 && barKind == 3 ? "<" : relStatement;
}

void Generator::DrawCandidateVariation()
{
    // From here on, BuildEquationCandidate no longer reorders the endpoint texts.
    afterFirst = 1;
    // New R(1) and R(2); R(3) and R(4) keep the problem's draws.
    RandomInts(2, 2);
    variationDraw = UniformInt(0, 7);
    kindDraw = UniformInt(1, 3);
    keepKind = randomInts[2];
}

void Generator::PickNextRelation()
{
    // keepKind 1 returns to the problem's own family: drawnKind 2, 3 or 4 maps to kindDraw 1, 2 or
    // 3, that is strict, inclusive or equality.
    if (keepKind == 1)
        kindDraw = drawnKind - 1;
    switch (kindDraw) {
    case 1: SetStrictRelation(); break;
    case 2: SetInclusiveRelation(); break;
    case 3: SetEqualityRelation(); break;
    default: break;
    }
}

void Generator::MakeDistractors()
{
    const double v = choiceValues[1];
    RandomDistinct(3, 19);
    for (size_t s = 2; s <= 4; ++s) {
        // A zero offset becomes the slot number 2, 3 or 4.
        distractorOffset[s] = 10 - distinctPicks[s - 1];
        if (distractorOffset[s] == 0)
            distractorOffset[s] = static_cast<int>(s);
    }
    // Small values stay small: the offsets shrink with them.
    double scale = 1;
    // scale is set by the largest n with |v| < 10^-n, and it multiplies v and the offset alike.
    // For example, v = .05 passes only n = 1, so scale is .01, and offset 3 gives Round4(.01 *
    // 3.05) = .0305.
    if (v != 0)
        for (int n = 1; n <= 7; ++n)
            if (std::fabs(v) < std::pow(10.0, -n))
                scale = std::pow(10.0, -(n + 1));
    // v has at most four decimals; "100 v is whole" is meant in decimals, not in binary.
    const double hundredfold = 100 * v;
    // fractionFlag is 1 when v has a digit past the hundredths; only then does each distractor get
    // the extra s * (0.5 - r).
    const int fractionFlag = std::fabs(hundredfold - std::round(hundredfold)) < 1e-6 ? 0 : 1;
    for (size_t s = 2; s <= 4; ++s) {
        const double r = platform::nextRandom();
        choiceValues[s] = Round4(scale * (v + distractorOffset[s] +
                                          fractionFlag * static_cast<double>(s) * (0.5 - r)));
    }
    // Overwrites the relation kind, so the next candidate's comparisonKind != 4 test sees 5.
    comparisonKind = 5;
}

// ---- Variant 1: an equation or inequality in x ----

void Generator::PrepareEquation()
{
    SwapStrings(relStatement, relPartner);
    const double c = numberValue[1];
    const double b = numberValue[2];
    const double a = numberValue[3];
    // The endpoints solve ax+b = c and ax+b = -c. For example, |3x+5| > 7 gives (7-5)/3 = .6667
    // and (-7-5)/3 = -4.
    numberValue[4] = Round4((c - b) / a);
    numberValue[5] = Round4((-c - b) / a);
    FormatNumbers();
}

void Generator::BuildEquationCandidates()
{
    PrepareEquation();
    int k = 1;
    // k advances only when candidate k differs from the two before it; otherwise slot k is built
    // again from the state the variation just changed.
    while (k <= 5) {
        BuildEquationCandidate(k);
        DrawCandidateVariation();
        PickNextRelation();
        // A zero draw toggles the next candidate between the between form and the or form.
        if (randomInts[1] == 0)
            problemFlags[2] = 1 - problemFlags[2];
        if (randomInts[2] == 0) {
            // The endpoint is replaced by its first distractor, so later candidates show a wrong
            // endpoint.
            choiceValues[1] = numberValue[4];
            MakeDistractors();
            numberValue[4] = choiceValues[2];
        }
        // randomInts[3] is still the problem's own draw.
        if (randomInts[3] == 0) {
            choiceValues[1] = numberValue[5];
            MakeDistractors();
            numberValue[5] = choiceValues[2];
        }
        FormatNumbers();
        if (!RepeatsEarlierCandidate(k))
            ++k;
    }
}

void Generator::BuildEquationCandidate(int k)
{
    const auto i = static_cast<size_t>(k);
    bool built = false;
    if (comparisonKind != 4) {
        // The first candidate names the greater endpoint first.
        if (afterFirst == 0 && numberValue[4] < numberValue[5])
            SwapStrings(numberText[4], numberText[5]);
        if (problemFlags[2] == 0) {
            // This swap also changes the relation the statement below uses, and it carries over
            // into the next candidate.
            SwapStrings(relStatement, relPartner);
            choiceTexts[i] = numberText[5] + " " + relBetween + " x " + relBetween + " " +
                             numberText[4];
            choiceSet[i] = {true, relBetween, Shown(numberText[5]), relBetween,
                            Shown(numberText[4])};
            built = true;
        }
    }
    if (!built) {
        // When both endpoints round to the same text, the second one shows SignSlotText of
        // numberValue[5] + 1 instead.
        if (numberText[5] == numberText[4])
            numberText[5] = SignSlotText(numberValue[5] + 1);
        choiceTexts[i] = variableName + relFirst + numberText[4] + " or " + "x" + relSecond +
                         numberText[5];
        choiceSet[i] = {false, relFirst, Shown(numberText[4]), relSecond, Shown(numberText[5])};
    }
    std::string left = kBar + numberText[3] + "x" + signText[2] + numberText[2] + kBar;
    std::string right = numberText[1];
    // Flag 0 puts c on the left and swaps the two relations, so 7 > |3x+5| says what |3x+5| < 7
    // says. The swap carries over into the next candidate.
    if (problemFlags[4] == 0) {
        SwapStrings(left, right);
        SwapStrings(relStatement, relPartner);
    }
    candidateStatement[i] = left + relStatement + right;
}

// ---- Variant 2: y and an absolute value, in two cases ----

void Generator::PrepareBars()
{
    // The breakpoint goes into numberValue[3]: 0 for bars around y or around ax, and -b/a for bars
    // around ax+b. For example, y > |4x-4| gives -(-4)/4 = 1.
    switch (barKind) {
    case 1:
        variableName = "y";
        numberValue[3] = 0;
        SwapStrings(relCase, relFirst);
        break;
    case 2:
        variableName = "x";
        numberValue[3] = Round4(-numberValue[2] / numberValue[1]);
        break;
    default:
        variableName = "x";
        numberValue[3] = 0;
        break;
    }
}

void Generator::BuildAbsoluteValueText(std::string& left, std::string& right) const
{
    // At most one barSlot holds a bar. While the case texts are built all three are empty, so
    // right is the bare expression, such as -4x+4.
    left = barSlot[1] + "y" + barSlot[1];
    right = barSlot[2] + barSlot[3] + numberText[1] + "x" + barSlot[3] + signText[2] +
            numberText[2] + barSlot[2];
}

void Generator::BuildCaseTexts(int k)
{
    SwapStrings(relCondition, relSecond);
    // Each call toggles these pairs again, so with flag 0 they alternate from one candidate to the
    // next.
    if (problemFlags[1] == 0) {
        SwapStrings(relFirst, relCase);
        SwapStrings(relPartner, relStatement);
    }
    for (size_t h = 1; h <= 2; ++h) {
        // The coefficient always changes sign, and the constant does too unless the bars sit
        // around ax. Case 1 therefore shows the negative case (-4x+4 for |4x-4>|), case 2 the
        // expression itself, and the two negations restore both values.
        if (barKind != 3)
            numberValue[2] = -numberValue[2];
        if (h == 2 && k == 1) {
            relCondition = kGreaterEqual;
            relSecond = "<";
        }
        if (h == 1 && barKind != 3) {
            relCondition = "<";
            relSecond = kGreaterEqual;
        }
        numberValue[1] = -numberValue[1];
        // Candidate 1 records its breakpoint text, and later candidates with variationDraw below 5
        // show it even after DrawCoefficients has changed the numbers.
        if (k == 1)
            savedBreakpointText = numberText[3];
        FormatNumbers();
        // Most candidates show the problem's own breakpoint.
        if (k > 1 && variationDraw < 5)
            numberText[3] = savedBreakpointText;
        std::string left, right;
        BuildAbsoluteValueText(left, right);
        caseText[h] = "when " + variableName + relCondition + numberText[3] + ", y" + relCase +
                      right;
        // The condition and its opposite trade places, so case 2 gets x≥1 after case 1's x<1.
        SwapStrings(relCondition, relSecond);
        if (barKind == 1)
            SwapStrings(relCase, relFirst);
    }
}

void Generator::BuildPiecewiseCandidate(int k)
{
    const auto i = static_cast<size_t>(k);
    // Clearing the slots before BuildCaseTexts keeps bars out of the case texts; the bar goes in
    // only for the statement.
    barSlot[1] = barSlot[2] = barSlot[3] = "";
    PrepareBars();
    FormatNumbers();
    BuildCaseTexts(k);
    barSlot[static_cast<size_t>(barKind)] = kBar;
    std::string left, right;
    BuildAbsoluteValueText(left, right);
    candidateStatement[i] = left + relStatement + right;
    choiceTexts[i] = caseText[1] + " and " + caseText[2];
}

void Generator::BuildPiecewiseCandidates()
{
    int k = 1;
    while (k <= 5) {
        BuildPiecewiseCandidate(k);
        DrawCandidateVariation();
        // A zero draw moves the bars to the position kindDraw names. From candidate 2 on,
        // variationDraw below 3 also draws new coefficients for the next candidate.
        if (randomInts[1] == 0)
            barKind = kindDraw;
        if (k > 1 && variationDraw < 3)
            DrawCoefficients();
        PickNextRelation();
        if (!RepeatsEarlierCandidate(k))
            ++k;
    }
}

// ---- Equal choices ----

bool Generator::SameChoice(int i, int j) const
{
    const auto a = static_cast<size_t>(i);
    const auto b = static_cast<size_t>(j);
    if (choiceTexts[a] == choiceTexts[b])
        return true;
    // Two texts of one set: "x=2 or x=1" and "x=1 or x=2".
    return problemVariant == 1 && SameSet(choiceSet[a], choiceSet[b]);
}

bool Generator::RepeatsEarlierCandidate(int k) const
{
    if (k == 1)
        return false;
    // Only the two previous candidates are checked; a match further back, such as candidate 4 with
    // candidate 1, is left to ReplaceDuplicateChoice.
    return SameChoice(k, k - 1) || (k > 2 && SameChoice(k, k - 2));
}

void Generator::ReplaceDuplicateChoice()
{
    // Choice 1 is never replaced, so the right answer stays. Only the first duplicate found
    // becomes candidate 5, and ChoicesStandAfterRounds checks every pair again.
    for (int i = 2; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            if (j != i && SameChoice(i, j)) {
                choiceTexts[static_cast<size_t>(i)] = choiceTexts[5];
                choiceSet[static_cast<size_t>(i)] = choiceSet[5];
                return;
            }
}

// ---- The problem ----

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {3, 20, 4, 37};
}

Step Generator::Construct()
{
    barKind = UniformInt(1, 3);
    variableName = "x";
    SetStrictRelation();
    correctIndex = 1;
    afterFirst = 0;
    DrawCoefficients();
    // The flags are read as follows: flag 1 orders the case relations, flag 2 picks the between
    // form or the or form, and flag 4 picks the side of c. randomInts[3] stays for
    // BuildEquationCandidates, because DrawCandidateVariation redraws only the first two.
    RandomInts(4, 2);
    for (size_t i = 1; i <= 4; ++i)
        problemFlags[i] = randomInts[i];
    barSlot[1] = barSlot[2] = barSlot[3] = "";
    comparisonKind = UniformInt(2, 4);
    problemVariant = UniformInt(1, 2);
    // drawnKind keeps the problem's own relation family for PickNextRelation's keepKind branch.
    drawnKind = comparisonKind;
    if (comparisonKind == 4)
        SetEqualityRelation();
    else if (comparisonKind == 3)
        SetInclusiveRelation();

    if (problemVariant == 1)
        BuildEquationCandidates();
    else
        BuildPiecewiseCandidates();
    ReplaceDuplicateChoice();
    return Step::ShowProblem;
}

std::string Generator::ShownChoice(const std::string& built)
{
    // Variant 1 texts pass unchanged. A rewritten text starts with "For ", so the rewrite happens
    // only once.
    if (built.rfind("when ", 0) != 0)
        return built;
    std::string text = "For " + built.substr(5);
    const std::string joint = " and when ";
    // Searching on from at is enough, because the "; for " just written holds no " and when ".
    for (size_t at = text.find(joint); at != std::string::npos; at = text.find(joint, at))
        text.replace(at, joint.size(), "; for ");
    return text;
}

std::optional<Step> Generator::CheckChoices()
{
    // Rewritten once; a retry finds them rewritten already.
    for (size_t i = 1; i <= 4; ++i) {
        choiceTexts[i] = ShownChoice(choiceTexts[i]);
        // Each glyph is one character of the text.
        if (choiceTexts[i].size() > static_cast<size_t>(kLongestChoice))
            return Step::NewProblem;
    }
    return std::nullopt;
}

bool Generator::ChoicesStandAfterRounds() const
{
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (SameChoice(i, j))
                return false;
    return true;
}

std::string Generator::ShownStatement() const
{
    std::string shown;
    for (char ch : candidateStatement[1]) {
        // Each char becomes a one-character string so it can be compared with the glyph texts; for
        // example, |3x+5|<7 is shown as |3x+5| < 7.
        const std::string c(1, ch);
        if (c == "=" || c == "<" || c == ">" || c == kGreaterEqual || c == kLessEqual)
            shown += " " + c + " ";
        else
            shown += c;
    }
    return shown;
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintMarkupWrap38("Find the solution set for the following:");
    PrintText("");
    PrintText("   " + ShownStatement());
    // Candidate 1, built first in either loop, is the right answer.
    correctIndex = 1;
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 4, .layout = 1, .row = 16.2, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 40, .height = 42, .gap = 15, .fontName = std::nullopt,
            .fontSize = std::nullopt, .textYOffset = -6, .textY = 12, .textX = 50};
}

} // namespace MODPR20
