/*
 * Generates an inequality in one of eight forms (a moved-term quadratic, a quotient of factors, a
 * reciprocal quadratic, or a product over a factor) and asks for its solution set among five
 * boxes. Construct draws the roots, form, lead and sign flips, and BuildInequality writes the
 * shown text. BuildSolutionSets writes the candidate answers as texts paired with SolutionSet
 * values, and BuildChoices, PickSolutionDistractors and AnswerStep then fill the choices in that
 * order. A SolutionSet holds up to two intervals and one excluded point, so SameSet can find boxes
 * that name one set in different words. NewProblemSettings must fill signText before Construct
 * runs.
 */
#include "generators/polynomials/MODPR13.h"

#include "display/AnswerBoxes.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"

#include <algorithm>
#include <cstdlib>

using generators::PageLine;
using generators::Step;

namespace MODPR13 {

// ---- Solution sets ----

SolutionSet SolutionSet::Everything()
{
    // One piece on which no bound is set, so Contains accepts every x.
    SolutionSet s;
    s.pieceCount = 1;
    return s;
}

SolutionSet SolutionSet::Point(int v) { return Between(v, v, true); }

SolutionSet SolutionSet::Below(int v, bool closed)
{
    SolutionSet s;
    s.pieceCount = 1;
    s.pieces[0].hasHigh = true;
    s.pieces[0].high = v;
    s.pieces[0].highClosed = closed;
    return s;
}

SolutionSet SolutionSet::Above(int v, bool closed)
{
    SolutionSet s;
    s.pieceCount = 1;
    s.pieces[0].hasLow = true;
    s.pieces[0].low = v;
    s.pieces[0].lowClosed = closed;
    return s;
}

SolutionSet SolutionSet::Between(int low, int high, bool closed)
{
    SolutionSet s;
    s.pieceCount = 1;
    s.pieces[0] = {true, true, low, high, closed, closed};
    return s;
}

SolutionSet SolutionSet::Or(const SolutionSet& other) const
{
    SolutionSet s = *this;
    // Appends pieces only while fewer than two are held, so any piece past the second is dropped.
    // The excluded point of other is not carried over.
    for (int i = 0; i < other.pieceCount && s.pieceCount < 2; ++i)
        s.pieces[static_cast<size_t>(s.pieceCount++)] = other.pieces[static_cast<size_t>(i)];
    return s;
}

SolutionSet SolutionSet::Except(int v) const
{
    SolutionSet s = *this;
    // Only one excluded point is kept; a second Except replaces the first.
    s.hasExcluded = true;
    s.excluded = v;
    return s;
}

bool SolutionSet::Contains(double x) const
{
    // The excluded point overrides every piece. A bound admits its own value only when closed:
    // Below(2, false) rejects 2, while Below(2, true) accepts it.
    if (hasExcluded && x == excluded)
        return false;
    for (int i = 0; i < pieceCount; ++i) {
        const Piece& p = pieces[static_cast<size_t>(i)];
        const bool aboveLow = !p.hasLow || x > p.low || (p.lowClosed && x == p.low);
        const bool belowHigh = !p.hasHigh || x < p.high || (p.highClosed && x == p.high);
        if (aboveLow && belowHigh)
            return true;
    }
    return false;
}

bool SameSet(const SolutionSet& a, const SolutionSet& b)
{
    // Both sets change only at their whole-number endpoints: comparing them at every endpoint
    // and half a unit either side of it decides.
    std::array<int, 10> ends{};
    size_t count = 0;
    for (const SolutionSet* s : {&a, &b}) {
        for (int i = 0; i < s->pieceCount; ++i) {
            const SolutionSet::Piece& p = s->pieces[static_cast<size_t>(i)];
            if (p.hasLow)
                ends[count++] = p.low;
            if (p.hasHigh)
                ends[count++] = p.high;
        }
        if (s->hasExcluded)
            ends[count++] = s->excluded;
    }
    if (count == 0)
        return a.Contains(0) == b.Contains(0);
    for (size_t i = 0; i < count; ++i)
        for (double x : {ends[i] - 0.5, double(ends[i]), ends[i] + 0.5})
            if (a.Contains(x) != b.Contains(x))
                return false;
    return true;
}

std::string ShownChoice(const std::string& stored)
{
    // An all-space text shows as empty. Otherwise the outer spaces are trimmed, inner runs are
    // collapsed, and each "=-" is spaced to "= -"; the search resumes three characters on, past
    // the inserted text.
    const size_t first = stored.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    const size_t last = stored.find_last_not_of(' ');
    std::string text = CollapseSpaces(stored.substr(first, last + 1 - first));
    for (size_t at = text.find("=-"); at != std::string::npos; at = text.find("=-", at + 3))
        text.replace(at, 2, "= -");
    return text;
}

// ---- The explanation: typical inequalities and their solution sets ----

const std::array<PageLine, 29> Generator::kExplanationPage = {
    PageLine::Markup("Solution sets for typical inequalities are given below."),
    PageLine::Empty(),
    PageLine::Markup("1 < x < 2 is the solution set for these inequalities:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("   x\x91-3x+2 < 0"),
    PageLine::SuperscriptMarkup("   -(x\x91-3x+2) > 0"),
    PageLine::SuperscriptMarkup("   (x-2) \xF8 (x-1) < 0"),
    PageLine::SuperscriptMarkup("   1 / (x\x91-3x+2) < 0"),
    PageLine::Markup("   (x-2) / (x-1) < 0"),
    PageLine::Empty(),
    PageLine::Markup("x < 1 and x > 2 is the solution set for these inequalities:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("   x\x91-3x+2 > 0"),
    PageLine::SuperscriptMarkup("   -(x\x91-3x+2) < 0"),
    PageLine::SuperscriptMarkup("   (x-2) \xF8 (x-1) > 0"),
    PageLine::SuperscriptMarkup("   1 / (x\x91-3x+2) > 0"),
    PageLine::Markup("   (x-2) / (x-1) > 0"),
    PageLine::Empty(),
    PageLine::Markup("x > 3 and 1 < x < 2 is the solution set for:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("   (x-1) \xF8 (x-2) / (x-3) > 0"),
    PageLine::Empty(),
    PageLine::Markup("x < 1 and 2 < x < 3 is the solution set for:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("   (x-1) \xF8 (x-2) / (x-3) < 0"),
    PageLine::Empty(),
    PageLine::Markup("All real x except x=1 is the solution set for:"),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("   (x-1) \xF8 (x-1) > 0"),
};

// ---- Construction ----

void Generator::InitComparisonSigns()
{
    // Signs come in pairs chosen by signPair: index 2 * signPair - 1 holds a pair's less sign and
    // 2 * signPair its greater sign, with the strict pair at 1 and 2 and the non-strict pair at 3
    // and 4.
    signText[1] = " < ";
    signText[2] = " > ";
    signText[3] = " " + GlyphText(GlyphLessEqual) + " ";
    signText[4] = " " + GlyphText(GlyphGreaterEqual) + " ";
}

void Generator::SignedNumberText()
{
    // Expects signedText to open with a sign position. A minus keeps the text unchanged in both
    // outputs; any other first character is dropped for unsignedText and replaced by "+" in
    // signedText. So "+3x" gives the unsigned "3x", while "-3x" stays "-3x".
    unsignedText = signedText;
    // A number text or a term is negative when it starts with its minus sign ("-4", "-2x").
    if (!signedText.empty() && signedText[0] == '-')
        return;
    unsignedText = signedText.empty() ? "" : signedText.substr(1);
    signedText = "+" + unsignedText;
}

namespace {

// SignedNumberText of a signed-form number: "+5", "-5", "+0".
std::string WithSign(Generator& g, int v)
{
    g.signedText = SignSlotText(v);
    g.SignedNumberText();
    return g.signedText;
}

} // namespace

void Generator::BuildInequality()
{
    // Expands leadCoef * (x - root1) * (x - root2). With a = 2 and roots 1 and 3, b = -8 and c =
    // 6, which gives 2x² - 8x + 6.
    const int a = leadCoef;
    const int b = -a * (root[1] + root[2]);
    const int c = a * root[1] * root[2];

    coefText[1] = WithSign(*this, b);
    coefText[2] = WithSign(*this, c);
    // A lead of 1 is left unwritten. For b of ±1 only the sign character is kept, so the x term
    // reads "+x" or "-x".
    coefText[3] = a == 1 ? "" : SignSlotText(a);
    if (b == 1 || b == -1)
        coefText[1] = coefText[1].substr(0, 1);
    termText[1] = coefText[3] + "x" + GlyphText(GlyphSup2);
    termText[2] = coefText[1] + "x";
    termText[3] = coefText[2];
    termText[4] = "";
    termText[5] = "0";
    // In integer division, (9 - form) / 7 is 1 for forms 1 and 2 and 0 for forms 3 to 8. So only
    // the two polynomial forms can take the non-strict pair, and only when pairCoin is 1.
    signPair = 1 + pairCoin * ((9 - form) / 7);
    shownSign = signText[static_cast<size_t>(2 * signPair - 1)];
    oppositeSign = signText[static_cast<size_t>(2 * signPair)];
    if (swapSigns == 1)
        SwapStrings(shownSign, oppositeSign);
    if (b == 0)
        termText[2] = "";
    if (c == 0)
        termText[3] = "";

    auto factor = [this](int r) { return "(x" + WithSign(*this, -r) + ")"; };
    const std::string dot = " " + GlyphText(GlyphTimesDot) + " ";
    switch (form) {
    case 1:
    case 2: {
        // keptTerms of the three terms stay on the left and the rest move to the right, where
        // termText[4 - j] is prepended so they keep their order. With keptTerms = 1, the right
        // side is the x term followed by the constant.
        for (size_t k = 1; k <= static_cast<size_t>(keptTerms); ++k)
            termText[4] += termText[k];
        if (keptTerms != 3) {
            // The moved terms keep their order; the first loses a "+".
            const auto first = static_cast<size_t>(keptTerms + 1);
            signedText = termText[first];
            SignedNumberText();
            termText[first] = unsignedText;
            termText[5] = "";
            for (size_t j = 1; j <= static_cast<size_t>(3 - keptTerms); ++j)
                termText[5] = termText[4 - j] + termText[5];
            if (termText[5].empty())
                termText[5] = "0";
        }
        // The moved terms are not negated, so a minus wraps one side instead. Form 1 wraps the
        // right side, which keeps the shown direction; form 2 wraps the left side, which reverses
        // it, and that reversal is what negatedForm counts.
        if (form == 1)
            termText[5] = "-(" + termText[5] + ")";
        else
            termText[4] = "-(" + termText[4] + ")";
        termText[7] = termText[4] + shownSign + termText[5];
        break;
    }
    case 3:
    case 4:
        termText[1] = factor(root[1]);
        termText[2] = factor(root[2]);
        termText[7] = termText[1] + " / " + termText[2] + shownSign + " 0";
        break;
    case 5:
    case 6:
        termText[7] = "1 / (" + termText[1] + termText[2] + termText[3] + ")" + shownSign + "0";
        break;
    default:
        termText[1] = factor(root[1]);
        termText[2] = factor(root[2]);
        termText[3] = factor(root[3]);
        termText[7] = termText[1] + dot + termText[2] + " / " + termText[3] + shownSign + "0";
        break;
    }
    // Form 2 has its minus sign before the left side already.
    if (form == 4 || form == 6 || form == 8)
        termText[7] = "-" + termText[7];
}

void Generator::BuildSolutionSets(int first, int second, int third)
{
    std::array<int, 3> v = {first, second, third};
    // The endpoints are sorted so that p <= q <= r. numberText 1 to 3 hold them and 4 to 6 hold
    // their negatives, which candidates 3 to 5 use.
    std::sort(v.begin(), v.end());
    const int p = v[0];
    const int q = v[1];
    const int r = v[2];
    const std::string& lessSign = signText[static_cast<size_t>(2 * signPair - 1)];
    const std::string& greaterSign = signText[static_cast<size_t>(2 * signPair)];
    const bool closed = signPair == 2;

    numberText[1] = SignSlotText(p);
    numberText[2] = SignSlotText(q);
    numberText[3] = SignSlotText(r);
    numberText[4] = SignSlotText(-p);
    numberText[5] = SignSlotText(-q);
    numberText[6] = SignSlotText(-r);
    numberText[7] = " x" + lessSign;
    numberText[8] = " x" + greaterSign;

    using S = SolutionSet;
    auto between = [&](const std::string& low, const std::string& high) {
        return low + lessSign + "x" + lessSign + high;
    };
    // Candidates 1 and 2 are the outside and between answers for two roots. Candidates 3 to 5 use
    // the negated endpoints, and 6 to 8 pair other bounds with the third endpoint. Candidates 9
    // and 10 are the point root[1] and everything except it, the answers when the two roots meet.
    // A comma in a text joins two pieces through Or.
    candidateText[1] = numberText[7] + numberText[1] + ", " + numberText[8] + numberText[2];
    candidateSet[1] = S::Below(p, closed).Or(S::Above(q, closed));
    candidateText[2] = between(numberText[1], numberText[2]);
    candidateSet[2] = S::Between(p, q, closed);
    candidateText[3] = " x" + lessSign + numberText[4];
    candidateSet[3] = S::Below(-p, closed);
    candidateText[4] = " x" + greaterSign + numberText[5];
    candidateSet[4] = S::Above(-q, closed);
    candidateText[5] = between(numberText[5], numberText[4]);
    candidateSet[5] = S::Between(-q, -p, closed);
    candidateText[6] = numberText[7] + numberText[1] + ", " + numberText[7] + numberText[2];
    candidateSet[6] = S::Below(p, closed).Or(S::Below(q, closed));
    candidateText[7] = between(numberText[1], numberText[3]);
    candidateSet[7] = S::Between(p, r, closed);
    candidateText[8] = " x" + lessSign + numberText[2] + ", x" + greaterSign + numberText[3];
    candidateSet[8] = S::Below(q, closed).Or(S::Above(r, closed));
    candidateText[9] = " x =" + SignSlotText(root[1]);
    candidateSet[9] = S::Point(root[1]);
    candidateText[10] = "all real x except" + candidateText[9];
    candidateSet[10] = S::Everything().Except(root[1]);

    // The two three-root answers: the product over a factor changes sign at each endpoint, giving
    // (p, q) together with beyond r for one direction, and below p together with (q, r) for the
    // other.
    threeRootText[1] = candidateText[2] + ", x" + greaterSign + numberText[3];
    threeRootSet[1] = S::Between(p, q, closed).Or(S::Above(r, closed));
    threeRootText[2] =
        " x" + lessSign + numberText[1] + ", " + between(numberText[2], numberText[3]);
    threeRootSet[2] = S::Below(p, closed).Or(S::Between(q, r, closed));

    fixedSetText[1] = " all real x";
    fixedSet[1] = S::Everything();
    fixedSetText[2] = "the null set";
    fixedSet[2] = S::Nothing();
}

void Generator::SetChoice(int choice, const std::string& text, const SolutionSet& set)
{
    choiceTexts[static_cast<size_t>(choice)] = text;
    choiceSet[static_cast<size_t>(choice)] = set;
}

void Generator::SetChoiceToCandidate(int choice, int candidate)
{
    const auto c = static_cast<size_t>(candidate);
    SetChoice(choice, candidateText[c], candidateSet[c]);
}

void Generator::PickSolutionDistractors()
{
    // Two different picks, each raised by 2, fill choices 3 and 4 from candidates past the first
    // two. A third pick, raised by 8, fills choice 5.
    RandomDistinct(2, 6);
    const int third = distinctPicks[1] + 2;
    const int fourth = distinctPicks[2] + 2;
    RandomDistinct(2, 2);
    SetDistractors(third, fourth, distinctPicks[1] + 8);
}

void Generator::SetDistractors(int third, int fourth, int fifth)
{
    SetChoiceToCandidate(3, third);
    SetChoiceToCandidate(4, fourth);
    SetChoiceToCandidate(5, fifth);
    // DoubleRootStep may overwrite choice 4 with the answer. Its candidate is kept so it can
    // replace a built choice that turns out to equal that answer.
    displacedCandidate = fourth;
}

void Generator::AnswerStep()
{
    if (TwoRootForm())
        EqualRootsStep();
    else
        DoubleRootStep();
}

void Generator::EqualRootsStep()
{
    if (root[1] != root[2])
        return;
    // Equal roots turn the quadratic into its lead times a square. A flipCount of 1 selects
    // everything except the root (strict pair) or all real x (non-strict pair). Otherwise the
    // answer is the null set or the single root.
    correctIndex = 5;
    if (signPair == 1) {
        if (flipCount == 1)
            SetChoiceToCandidate(5, 10);
        else
            SetChoice(5, fixedSetText[2], fixedSet[2]);
    } else {
        if (flipCount == 1)
            SetChoice(5, fixedSetText[1], fixedSet[1]);
        else
            SetChoiceToCandidate(5, 9);
    }
    // The quotient of equal factors is 1 wherever it is defined.
    if (form == 3 || form == 4) {
        if (flipCount != 1) {
            SetChoiceToCandidate(4, 10);
            SetChoice(5, fixedSetText[2], fixedSet[2]);
        } else {
            SetChoice(4, fixedSetText[2], fixedSet[2]);
            SetChoiceToCandidate(5, 10);
        }
    }
}

void Generator::DoubleRootStep()
{
    // Choices 1 and 2 as built, in case an earlier round replaced one of them.
    SetChoice(1, threeRootText[1], threeRootSet[1]);
    SetChoice(2, threeRootText[2], threeRootSet[2]);
    exceptText = "";
    int other = 0;
    int excluded = 0;
    // A repeated root cancels or squares one factor. With roots 2, 2 and 5 in form 7 under " < ",
    // other is 5 and excluded is 2, and (x - 2)² / (x - 5) < 0 gives "x < 5 and x <> 2". With no
    // repeated root, the choices and correctIndex stay as BuildChoices set them.
    if (root[1] == root[3]) {
        other = root[2];
        excluded = root[3];
    } else if (root[2] == root[3]) {
        other = root[1];
        excluded = root[3];
    } else if (root[1] == root[2]) {
        other = root[3];
        excluded = root[1];
    } else {
        return;
    }
    // Form 8's leading minus reverses the direction, so the other sign of its pair is used.
    termText[10] = form == 8 ? oppositeSign : shownSign;
    const bool allEqual = root[1] == root[2] && root[2] == root[3];
    const bool less = termText[10] == signText[1] || termText[10] == signText[3];
    const bool closed = termText[10] == signText[3] || termText[10] == signText[4];
    // The excluded root needs no mention when the strict answer already leaves it out, as x < 2
    // does for an excluded 5. Nor does it when all three roots are equal, since the expression
    // then reduces to x minus the root.
    const bool outside = (termText[10] == " < " && other < excluded) ||
                         (termText[10] == " > " && other > excluded);
    SolutionSet answer =
        less ? SolutionSet::Below(other, closed) : SolutionSet::Above(other, closed);
    if (!allEqual && !outside) {
        exceptText = " and x <>" + SignSlotText(excluded);
        answer = answer.Except(excluded);
    }
    correctIndex = 4;
    SetChoice(4, " x" + termText[10] + SignSlotText(other) + exceptText, answer);
    // The built choice for the product's sign now names the same set as the answer: an unused
    // candidate, the one the answer displaced, takes its place.
    for (int k = 1; k <= 2; ++k)
        if (SameSet(choiceSet[static_cast<size_t>(k)], answer))
            SetChoiceToCandidate(k, displacedCandidate);
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    InitComparisonSigns();
    return {3, 37, 4, 37};
}

Step Generator::Construct()
{
    RandomInts(3, 10);
    for (size_t i = 1; i <= 3; ++i)
        root[i] = randomInts[i];
    RandomDistinct(1, 8);
    form = distinctPicks[1];
    correctIndex = 1;
    RandomDistinct(2, 3);
    leadCoef = distinctPicks[1];
    keptTerms = distinctPicks[2];
    RandomInts(4, 2);
    swapSigns = randomInts[4];
    // The signs come from randomInts as left by the second RandomInts call, through 2v - 1; its
    // fourth value sets swapSigns.
    for (size_t i = 1; i <= 3; ++i)
        root[i] *= 2 * randomInts[i] - 1;
    pairCoin = randomFlip1;

    BuildInequality();
    RandomDistinct(2, 3);
    d1 = distinctPicks[1];
    d2 = distinctPicks[2];

    BuildChoices();
    PickSolutionDistractors();
    AnswerStep();
    repairRounds = 0;
    return Step::ShowProblem;
}

void Generator::BuildChoices()
{
    // flipCount adds the sign swap to the even-form minus. A value of 1 means the less sign chosen
    // first is reversed once, while 0 or 2 leaves it in effect.
    negatedForm = form % 2 == 0 ? 1 : 0;
    flipCount = swapSigns + negatedForm;
    correctIndex = 1;
    if (TwoRootForm()) {
        // Equal roots would repeat an endpoint, so the second endpoint is moved by d1. The third
        // endpoint weights the absolute endpoints by d1 and d2: with -2 and 3 and d1 = 2, d2 = 1,
        // it is 4 + 3 = 7.
        const int second = root[2] == root[1] ? root[1] + d1 : root[2];
        extraEndpoint = d1 * std::abs(root[1]) + d2 * std::abs(second);
        BuildSolutionSets(root[1], second, extraEndpoint);
        // Choice 1 starts as the between answer and choice 2 as the outside one. One reversal
        // swaps them, so choice 1 stays right unless EqualRootsStep moves the answer to box 5.
        SetChoiceToCandidate(1, 2);
        SetChoiceToCandidate(2, 1);
        if (flipCount == 1) {
            SwapStrings(choiceTexts[1], choiceTexts[2]);
            std::swap(choiceSet[1], choiceSet[2]);
        }
    } else {
        BuildSolutionSets(root[1], root[2], root[3]);
        SetChoice(1, threeRootText[1], threeRootSet[1]);
        SetChoice(2, threeRootText[2], threeRootSet[2]);
        correctIndex = flipCount == 1 ? 1 : 2;
    }
}

std::optional<Step> Generator::CheckChoices()
{
    auto equalTexts = [this] {
        for (size_t i = 2; i <= 5; ++i)
            for (size_t j = 1; j < i; ++j)
                if (choiceTexts[i] == choiceTexts[j])
                    return true;
        return false;
    };
    // Identical texts are repaired by redrawing the distractors and rerunning AnswerStep. After
    // kRepairLimit rounds, the whole problem is redrawn instead.
    while (equalTexts()) {
        if (++repairRounds > kRepairLimit)
            return Step::NewProblem;
        PickSolutionDistractors();
        AnswerStep();
    }
    // Two boxes that name one set in other words would both be right or both wrong.
    for (size_t i = 2; i <= 5; ++i)
        for (size_t j = 1; j < i; ++j)
            if (SameSet(choiceSet[i], choiceSet[j]))
                return Step::NewProblem;
    // The student only ever sees the strict signs.
    const std::string nonStrict = GlyphText(GlyphGreaterEqual) + GlyphText(GlyphLessEqual);
    // find_first_of matches any single character of the two glyph texts, so any choice built from
    // the non-strict pair is rejected here.
    for (size_t i = 1; i <= 5; ++i)
        if (choiceTexts[i].find_first_of(nonStrict) != std::string::npos)
            return Step::NewProblem;
    return std::nullopt;
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    PrintText("You are given the inequality:");
    PrintText("");
    PrintMarkup(SuperscriptCodesToMarkup("   " + termText[7]));
    PrintText("");
    PrintText("What is the solution set?");
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 5, .layout = 2, .row = 17.5, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 19, .height = 45, .gap = 18,
            .fontName = kTimesNewRomanShortName, .fontSize = 18,
            .textYOffset = -4, .textY = 12, .textX = 50, .boxEY = 12, .boxEX = 50};
}

void Generator::PrintBoxChoice(int box, int choice)
{
    picAnswerPrint(static_cast<std::int16_t>(box),
                   ShownChoice(choiceTexts[static_cast<size_t>(choice)]));
}

// Box E shows choice 5 like the other boxes: their font, their text position.
void Generator::PrintBoxE(const generators::AnswerBoxSettings& boxes)
{
    picAnswerLocate(5, static_cast<std::int16_t>(boxes.boxEY),
                    static_cast<std::int16_t>(boxes.boxEX));
    PrintBoxChoice(5, 5);
}

} // namespace MODPR13
