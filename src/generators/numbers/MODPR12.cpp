/*
 * Generates simplification problems with complex numbers: a power of i, a product (a+bi)(c+di), or
 * a quotient (a+bi)/(c+di). For a power, the choices are written forms of powers of i. For the
 * others, Construct computes the true real, imaginary and denominator parts and builds distractors
 * around each part. Choices are compared as exact fractions through ChoiceValue and SameNumber and
 * rebuilt until they stand apart; otherwise the problem is drawn again. When noneDraw is 0 the
 * answer is kept out of boxes A-D and box E is right.
 */
#include "generators/numbers/MODPR12.h"

#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <utility>

using generators::Step;

namespace MODPR12 {

namespace {

// The value of each written form of a power of i (index as powerForm's): i, -1, -i, 1, -i, i.
constexpr std::array<ComplexValue, 7> kFormValue = {{
    {0, 0, 1}, {0, 1, 1}, {-1, 0, 1}, {0, -1, 1}, {1, 0, 1}, {0, -1, 1}, {0, 1, 1},
}};

// A run of spaces as wide as text, so that a base line leaves room under an exponent printed on
// the line above.
std::string Blanks(const std::string& text) { return std::string(text.size(), ' '); }

} // namespace

// Compares re/den + (im/den)i by cross-multiplying, so 2/4 + (1/2)i equals 1/2 + (1/2)i without
// reducing. A zero denominator never equals anything, not even another zero denominator.
bool SameNumber(const ComplexValue& a, const ComplexValue& b)
{
    if (a.den == 0 || b.den == 0)
        return false;
    return a.re * b.den == b.re * a.den && a.im * b.den == b.im * a.den;
}

// ---- Construction ----

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {2, 35, 4, 37};
}

void Generator::FormatNumbers()
{
    // signText is the "+" written before a non-negative part; a negative part carries its own "-"
    // in numberText, so 3 and -4 join as "3-4i".
    for (size_t k = 1; k <= 7; ++k) {
        numberText[k] = NumToStr(numberValue[k]);
        signText[k] = numberValue[k] >= 0 ? "+" : "";
    }
}

void Generator::MakeDistractors()
{
    // Offsets are picks minus 10, and a zero offset becomes the choice's number (2-4), so no
    // distractor starts at the right value.
    RandomDistinct(3, 19);
    for (size_t k = 2; k <= 4; ++k) {
        int offset = distinctPicks[k - 1] - 10;
        if (offset == 0)
            offset = static_cast<int>(k);
        distractorOffset[k] = offset;
    }
    auto v = [this](int i) -> double& { return choiceValues[static_cast<size_t>(i)]; };
    for (int k = 2; k <= 4; ++k)
        v(k) = v(1) + distractorOffset[static_cast<size_t>(k)];
    // A distractor equal to another choice or to the right value moves by bumpStep, which
    // Construct keeps nonzero. After three passes the values stand even if a clash remains, and
    // ChoicesCollide catches it later. Choice 1 is never moved.
    const double correctValue = v(1);
    // Three rounds, and the values stand as they are after them.
    for (int round = 1; round <= 3; ++round)
        for (int i = 2; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                if (j != i &&
                    (std::fabs(v(j) - v(i)) < 0.01 || std::fabs(v(i) - correctValue) < 0.01))
                    v(i) += bumpStep;
}

void Generator::BuildChoices(const std::array<int, 8>& centre)
{
    // Parts 5, 6 and 7 are the real part, the imaginary part and the denominator, and each gets
    // its own distractors. A part that is 0 in the centre stays 0 in every choice, so a real
    // answer has only real choices.
    for (size_t p = 5; p <= 7; ++p) {
        choiceValues[1] = centre[p];
        MakeDistractors();
        for (size_t i = 1; i <= 4; ++i)
            choicePart[i][p] = centre[p] == 0 ? 0 : static_cast<int>(choiceValues[i]);
    }
    ChoiceTexts();
}

void Generator::ChoiceTexts()
{
    for (size_t i = 1; i <= 4; ++i) {
        // With alterSecond or alterFourth above 4, choice 2 or 4 becomes the conjugate of the
        // choice before it, over the same denominator. Choice i - 1 is already final here, and the
        // change is written into choicePart so that ChoiceValue sees it too.
        if ((i == 2 && alterSecond > 4) || (i == 4 && alterFourth > 4)) {
            choicePart[i][7] = choicePart[i - 1][7];
            choicePart[i][6] = -choicePart[i - 1][6];
        }
        for (size_t p = 5; p <= 7; ++p)
            numberValue[p] = choicePart[i][p];
        // FormatNumbers also reformats parts 1-4, which is why BuildComplexChoices writes its work
        // lines first. numberValue 5-7 are left holding the last choice's parts.
        FormatNumbers();
        std::string real = numberText[5];
        std::string sign = signText[6];
        std::string imaginary = numberText[6] + "i";
        // A zero part drops its own text and the sign between the parts: 0 and -3 give "-3i", 4
        // and 0 give "4". Both zero leave an empty text, which ChoicesNameNumbers rejects.
        if (numberValue[5] == 0) {
            real.clear();
            sign.clear();
        }
        if (numberValue[6] == 0) {
            imaginary.clear();
            sign.clear();
        }
        choiceTexts[i] = real + sign + imaginary;
        if (problemKind == kQuotient)
            choiceTexts[i] = "(" + choiceTexts[i] + ") / (" + numberText[7] + ")";
    }
}

ComplexValue Generator::ChoiceValue(int choice) const
{
    const auto i = static_cast<size_t>(choice);
    // A power choice is valued by its written form, so "1/i" and "-i" compare equal.
    if (problemKind == kPower)
        return kFormValue[static_cast<size_t>(choiceForm[i])];
    return {choicePart[i][5], choicePart[i][6], problemKind == kQuotient ? choicePart[i][7] : 1};
}

ComplexValue Generator::TrueValue() const
{
    if (problemKind == kPower)
        return kFormValue[static_cast<size_t>(reducedIndex)];
    // numberValue 5 and 6 are working values by now; a, b, c and d are not.
    const long long a = numberValue[1], b = numberValue[2], c = numberValue[3],
                    d = numberValue[4];
    // Multiplies by (c-di)/(c-di): 1+2i over 3+4i gives 3+8 and 6-4 over 9+16, that is (11+2i)/25.
    if (problemKind == kQuotient)
        return {a * c + b * d, b * c - a * d, c * c + d * d};
    // (1+2i)(3+4i) gives 3-8 and 4+6, that is -5+10i.
    return {a * c - b * d, a * d + b * c, 1};
}

// Two choices that read alike or name the same number, or, once box E is the answer, a choice
// that names the right number.
bool Generator::ChoicesCollide() const
{
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (choiceTexts[static_cast<size_t>(i)] == choiceTexts[static_cast<size_t>(j)] ||
                SameNumber(ChoiceValue(i), ChoiceValue(j)))
                return true;
    // Only when box E is right must every shown choice differ from the true value; otherwise
    // choice 1 is that value.
    if (correctLetter == "E")
        for (int i = 1; i <= 4; ++i)
            if (SameNumber(ChoiceValue(i), TrueValue()))
                return true;
    return false;
}

bool Generator::SeparateChoices()
{
    while (ChoicesCollide()) {
        // rebuildRounds is reset only in Construct, so both SeparateChoices calls of one problem
        // share the limit.
        if (++rebuildRounds > kRebuildLimit)
            return false;
        // Choice 1 is never bumped or altered, so its parts are the centre. They are copied
        // because BuildChoices overwrites choicePart while reading the centre.
        const std::array<int, 8> centre = choicePart[1];
        BuildChoices(centre);
    }
    return true;
}

Step Generator::Construct()
{
    correctLetter = "";
    command = kCommandShowing;
    correctIndex = 1;
    rebuildRounds = 0;

    // Parts 1-5 are nonzero, because a zero draw becomes the part's number. So bumpStep, taken
    // from part 5 before part 5 is redrawn, is never 0.
    RandomInts(5, 19);
    for (size_t k = 1; k <= 5; ++k) {
        numberValue[k] = randomInts[k] - 9;
        if (numberValue[k] == 0)
            numberValue[k] = static_cast<int>(k);
    }
    bumpStep = numberValue[5];
    RandomInts(2, 3);
    firstForm = randomInts[1];
    problemKind = randomInts[2] + 1;
    RandomDistinct(5, 6);
    int sum = 0;
    for (size_t j = 1; j <= 5; ++j) {
        formOrder[j] = distinctPicks[j];
        sum += formOrder[j];
    }
    // 1 + ... + 6 = 21, so the sixth entry is the form the five picks missed: picks 3, 1, 6, 2, 5
    // sum to 17 and leave 4.
    formOrder[6] = 21 - sum;
    powerForm = {"", "i", "-1", "-i", "1", "1/i", "-1/i"};
    RandomInts(1, 1999);
    // Part 5 is redrawn as the power of i; BuildPowerChoices turns down values beyond 99 in size.
    numberValue[5] = randomInts[1] - 999;
    RandomInts(3, 2);
    minusIForm = randomInts[2];
    RandomInts(3, 9);
    noneDraw = randomInts[1];
    alterSecond = randomInts[2];
    alterFourth = randomInts[3];

    FormatNumbers();
    return problemKind == kPower ? BuildPowerChoices() : BuildComplexChoices();
}

Step Generator::BuildPowerChoices()
{
    const int n = numberValue[5];
    if (std::abs(n) > 99)
        return Step::NewProblem;
    int k = 250;
    // k ends as the largest whole number with 4k < |n|, or -1 for n = 0, so e = |n| - 4k lies in
    // 1-4. |n| = 8 gives k = 1 and e = 4 (the form "1"); |n| = 10 gives e = 2.
    while (k > -1 && 4 * k >= std::abs(n))
        --k;
    int e = std::abs(n) - 4 * k;
    // For negative n, i^-1 = -i and i^-3 = i, so odd remainders trade places: n = -5 gives e = 1,
    // then 3.
    if (n < 0 && (e == 1 || e == 3))
        e = 4 - e;
    reducedIndex = e;
    // Forms 5 and 6 ("1/i" and "-1/i") name the values of forms 3 and 1, so whichever matches the
    // true value is kept out of the wrong choices.
    const int otherForm = e == 3 ? 5 : e == 1 ? 6 : 0;
    // Each swap exchanges two texts of one value, so kFormValue stays right at either index.
    if (minusIForm == 1)
        std::swap(powerForm[3], powerForm[5]);
    if (alterFourth == 1)
        std::swap(powerForm[1], powerForm[6]);

    choiceTexts[1] = powerForm[static_cast<size_t>(e)];
    choiceForm[1] = e;
    size_t next = 2;
    // Wrong forms follow formOrder, skipping the true form and its twin. Four or five remain, so
    // choiceTexts[5] is always filled and boxes 2-4 get the first three.
    for (size_t j = 1; j <= 6; ++j) {
        const int f = formOrder[j];
        if (f == e || f == otherForm)
            continue;
        choiceTexts[next] = powerForm[static_cast<size_t>(f)];
        choiceForm[next] = f;
        ++next;
    }
    if (noneDraw == 0) {
        correctLetter = "E";
        choiceTexts[1] = choiceTexts[5];
        choiceForm[1] = choiceForm[5];
    }
    // Two wrong forms of one value ("-i" and "1/i") would show two boxes of one number; with box
    // E right that is always so, as only three wrong values exist.
    if (ChoicesCollide())
        return Step::NewProblem;
    return Step::ShowProblem;
}

Step Generator::BuildComplexChoices()
{
    // a, b and c are references, so zeroing them changes the numbers that TrueValue and the
    // explanation use; their texts are cleared by hand.
    int& a = numberValue[1];
    int& b = numberValue[2];
    int& c = numberValue[3];
    const int d = numberValue[4];
    // Form 1 leaves a purely imaginary numerator "bi" with no leading "+"; form 2 leaves a real
    // one, "a", with no i.
    if (firstForm == 1) {
        a = 0;
        numberText[1].clear();
        signText[2].clear();
    } else if (firstForm == 2) {
        b = 0;
        signText[2].clear();
        numberText[2].clear();
    }
    // When box E is right, c is 0 and the denominator reads "di".
    if (noneDraw == 0) {
        c = 0;
        numberText[3].clear();
        signText[4].clear();
    }
    // The work lines are built now, before BuildChoices calls FormatNumbers and refills the
    // cleared texts.
    workLines[1] = numberText[1] + signText[2] + numberText[2] + (firstForm == 2 ? "" : "i");
    workLines[3] = numberText[3] + signText[4] + numberText[4] + "i";
    // s selects the formula: ac + bd and bc - ad over c^2 + d^2 for a quotient, or ac - bd and bc
    // + ad for a product.
    const int s = problemKind == kQuotient ? 1 : -1;
    numberValue[5] = a * c + s * b * d;
    numberValue[6] = b * c - s * a * d;
    numberValue[7] = c * c + d * d;
    // ChoiceTexts overwrites numberValue 5-7, so the true denominator is kept here for
    // QuotientWorking.
    numberValue[8] = numberValue[7];
    if (problemKind == kProduct) {
        workLines[1] = "(" + workLines[1] + ")(" + workLines[3] + ")";
        workLines[3].clear();
    }
    // The "/" marks a quotient for PrintComplexExpression; a product leaves it empty.
    workLines[2] = problemKind == kQuotient ? "/" : "";

    std::array<int, 8> centre{};
    centre[5] = numberValue[5];
    centre[6] = numberValue[6];
    centre[7] = numberValue[7];
    BuildChoices(centre);
    if (!SeparateChoices())
        return Step::NewProblem;
    if (noneDraw == 0 && correctLetter != "E") {
        correctLetter = "E";
        // The true answer's text is kept in slot 9 for AnswerText before the choices move to a
        // wrong centre.
        choiceTexts[9] = choiceTexts[1];
        // The four choices move round the fourth one, a wrong value; a centre of 0 would give
        // four choices of 0.
        centre = choicePart[4];
        if (centre[5] == 0 && centre[6] == 0)
            return Step::NewProblem;
        BuildChoices(centre);
        if (!SeparateChoices())
            return Step::NewProblem;
    }
    if (!ChoicesNameNumbers())
        return Step::NewProblem;
    return Step::ShowProblem;
}

// A quotient over 0 names no number, and a choice of 0 + 0i shows an empty box (or "()" over
// its denominator).
bool Generator::ChoicesNameNumbers() const
{
    for (int i = 1; i <= 4; ++i) {
        const ComplexValue value = ChoiceValue(i);
        if (value.den == 0 || (value.re == 0 && value.im == 0))
            return false;
    }
    return true;
}

// ---- The statement ----

void Generator::Statement() { PrintStatement(command); }

void Generator::PrintStatement(int mode)
{
    LocateCursor(4, 1);
    PrintSimplifyHeading(mode);
    if (problemKind != kPower) {
        PrintComplexExpression(mode);
        return;
    }
    const std::string power = "   i^" + NumToStr(numberValue[5]) + "^";
    if (mode == kCommandExplanation) {
        ExpPrintMarkup(power);
        ExpPrintMarkup("");
    } else {
        PrintText("");
        isPrintExponentExpression(power, 14, -0.3);
    }
}

void Generator::PrintSimplifyHeading(int mode)
{
    if (mode == kCommandExplanation) {
        ExpPrintMarkup("Simplify the following:");
        ExpPrintMarkup("");
    } else {
        PrintMarkupWrap38("Simplify the following:");
        PrintText("");
    }
}

void Generator::PrintComplexExpression(int mode)
{
    // A quotient is recognised by its "/" work line, set in BuildComplexChoices.
    const bool quotient = !workLines[2].empty();
    if (mode == kCommandExplanation) {
        ExpPrintLine("");
        ExpPrintLineNoNewline("   ");
        if (quotient) {
            ExpPrintFraction(workLines[1], workLines[3]);
            ExpPrintLine("");
            ExpPrintLine("");
        } else {
            ExpPrintLine(workLines[1]);
        }
        return;
    }
    PrintText("");
    PrintTextNoNewline("   ");
    if (quotient)
        PrintFraction(workLines[1], workLines[3]);
    else
        PrintText(workLines[1]);
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 5, .layout = 2, .row = 17.5, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 19, .height = 45, .gap = 18, .fontName = {}, .fontSize = {},
            .textYOffset = -4, .textY = 12, .textX = 55};
}

void Generator::PrintBoxChoice(int box, int choice)
{
    // Spaces are removed, so a quotient choice shows as "(11+2i)/(25)".
    picAnswerisPrintExponentExpression(
        static_cast<std::int16_t>(box), RemoveSpaces(choiceTexts[static_cast<size_t>(choice)]),
        kAnswerBoxRaisedSize);
}

// ---- The explanation ----

std::string Generator::ConjugateText() const
{
    const int c = numberValue[3];
    const int d = numberValue[4];
    // The conjugate flips d's sign: c = 3 and d = 4 give "3-4i"; d = -4 gives "3+4i".
    const std::string opposite = d >= 0 ? "-" + NumToStr(d) : "+" + NumToStr(-d);
    return NumToStr(c) + opposite + "i";
}

const std::string& Generator::AnswerText() const
{
    // When box E is right, choice 1 holds a wrong value, so the answer comes from slot 9.
    return correctLetter == "E" ? choiceTexts[9] : choiceTexts[1];
}

Step Generator::ExplanationBody()
{
    PrintStatement(kCommandExplanation);
    if (problemKind == kPower)
        PowerWorking();
    else if (problemKind == kQuotient)
        QuotientWorking();
    else
        ProductWorking();
    return FinishExplanation();
}

// Each exponent line stands over its base line with every exponent in the column right after
// the i or bracket it belongs to.
void Generator::PowerWorking()
{
    const int n = numberValue[5];
    // m is the multiple of 4 at or below n, so the remainder n - m is 0-3 even for negative n: n =
    // -7 gives m = -8, remainder 1 and quotient -2.
    const int m = 4 * static_cast<int>(std::floor(n / 4.0));
    const std::string nT = NumToStr(n);
    const std::string mT = NumToStr(m);
    const std::string rT = NumToStr(n - m);
    const std::string qT = NumToStr(m / 4);
    auto spaces = [](int count) { return std::string(static_cast<size_t>(count), ' '); };

    // Each exponent line is printed above its base line, with Blanks leaving room under each
    // exponent. For n = 10 the steps read i^10 = (i^8)(i^2), then [(i^4)^2](i^2), (1^2)(i^2) and
    // (1)(i^2).
    ExpPrintMarkup(spaces(7) + "4" + spaces(9) + nT + spaces(5) + mT + spaces(3) + rT);
    ExpPrintMarkup("Since i =1 then i" + Blanks(nT) + " = (i" + Blanks(mT) + ")(i" + Blanks(rT) +
                   ")");
    ExpPrintMarkup("");
    ExpPrintMarkup(spaces(26) + "4 " + qT + spaces(3) + rT);
    ExpPrintMarkup(spaces(21) + "= [(i )" + Blanks(qT) + "](i" + Blanks(rT) + ")");
    ExpPrintMarkup("");
    ExpPrintMarkup(spaces(25) + qT + spaces(3) + rT);
    ExpPrintMarkup(spaces(21) + "= (1" + Blanks(qT) + ")(i" + Blanks(rT) + ")");
    ExpPrintMarkup("");
    ExpPrintMarkup(spaces(28) + rT);
    ExpPrintMarkup(spaces(21) + "= (1)(i" + Blanks(rT) + ")");
    ExpPrintMarkup("");
    ExpPrintMarkup("These formulas are then used:");
    ExpPrintMarkup("");
    ExpPrintMarkup("    0         4");
    ExpPrintMarkup("   i  =  1 = i");
    ExpPrintMarkup("");
    ExpPrintMarkup("    1         -3      3");
    ExpPrintMarkup("   i  =  i = i   = 1/i ");
    ExpPrintMarkup("");
    ExpPrintMarkup("    2         -2      2");
    ExpPrintMarkup("   i  = -1 = i   = 1/i");
    ExpPrintMarkup("");
    ExpPrintMarkup("    3         -1");
    ExpPrintMarkup("   i  = -i = i   = 1/i");
}

void Generator::QuotientWorking()
{
    ExpPrintMarkup("");
    // numberValue[8] is the true denominator c^2 + d^2, saved before ChoiceTexts overwrote part 7.
    ExpPrintMarkup("Multiplying the numerator and denominator by the complex conjugate "
                   "of the denominator, " +
                   ConjugateText() + ", gives a denominator of" + SignSlotText(numberValue[8]) +
                   ", and the answer we obtain is:");
    ExpPrintMarkup("");
    ExpPrintMarkup(AnswerText());
}

void Generator::ProductWorking()
{
    // These are the parts after BuildComplexChoices has zeroed any of them.
    const int a = numberValue[1], b = numberValue[2], c = numberValue[3], d = numberValue[4];
    auto t = [](int v) { return SignSlotText(v); };
    ExpPrintMarkup("");
    ExpPrintMarkup("       2");
    ExpPrintMarkup("Since i  = -1, the real part of the answer is ");
    ExpPrintMarkup("");
    ExpPrintMarkup("      (" + t(a) + ")(" + t(c) + ") - (" + t(b) + ")(" + t(d) + ") =" +
                   t(a * c - b * d) + ",");
    ExpPrintMarkup("");
    ExpPrintMarkup("and the imaginary part of the answer is ");
    ExpPrintMarkup("");
    ExpPrintMarkup("      (" + t(a) + ")(" + t(d) + ") + (" + t(b) + ")(" + t(c) + ") =" +
                   t(a * d + b * c) + ".");
    ExpPrintMarkup("");
    ExpPrintMarkup("Combining these gives a result of " + AnswerText() + ".");
}

} // namespace MODPR12
