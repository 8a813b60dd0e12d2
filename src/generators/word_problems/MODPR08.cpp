/*
 * Builds doughnut-shop profit problems: type 9 with two owners and type 10 with three. Construct
 * draws the owner roles p, q and r, the relation kinds and the amounts, and derives the amounts
 * with ApplyRelation. Outcome then decides whether an owner's amount, "no solution" or "many
 * solutions" is right, and Distractors moves the wrong amounts apart. CheckChoices composes and
 * measures the statement before anything is drawn, and Statement prints that same text, so
 * Statement needs CheckChoices to have run first. When command is kCommandExplanation,
 * StatementParagraph writes straight into the explanation window, which is how ExplanationBody
 * repeats the statement.
 */
#include "generators/word_problems/MODPR08.h"

#include "display/AnswerBoxes.h"
#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/NumberText.h"
#include "display/WordWrap.h"

#include <string_view>

using generators::Step;

namespace MODPR08 {
namespace {

// The sentence and the equation of each relation kind. In sentences "{P}", "{Q}", "{R}" stand
// for the owners' words in roles p, q, r, "{A}" for " amount received by the", "{c}" for the
// kind's constant and "{pre}" for the text before the sentence; in equations "{p}", "{q}",
// "{r}" stand for the owners' variables.
struct RelationText {
    // The sentence pattern, filled by RelationSentence.
    std::string_view sentence;
    // The equation pattern, filled by BuildRelationEquation.
    std::string_view equation;
};

// Slot 0 is empty so that kinds 1-9 index directly. Kinds 1-6 relate p and q; kinds 7-9 bring in r
// and are drawn only for three owners.
constexpr std::array<RelationText, 10> kRelations = {{
    {},
    {"The{P} receives ${c} more than the{Q}.", "{p} = {q} + {c}"},
    {"The{P} receives ${c} less than the{Q}.", "{p} = {q} - {c}"},
    {"The{P} receives the same amount as the{Q}.", "{p} = {q}"},
    {"The sum of the{A}{P} and the{A}{Q} is ${c}.", "{p} + {q} = {c}"},
    {"The{A}{P} plus the{A}{Q} is ${c}.", "{p} + {q} = {c}"},
    {"The{A}{P} minus the{A}{Q} is ${c}.", "{p} - {q} = {c}"},
    {"{pre}the{A}{P} equals the{A}{Q} plus the{A}{R}.", "{p} = {q} + {r}"},
    {"{pre}the{A}{P} plus the{A}{Q} equals the{A}{R}.", "{r} = {p} + {q}"},
    {"{pre}the{A}{P} equals the{A}{Q} minus the{A}{R}.", "{p} = {q} - {r}"},
}};

// Owners 1-3 map to x, y and z; p, q and r hold owner numbers that index this table.
constexpr std::array<std::string_view, 4> kVariable = {"", "x", "y", "z"};

// A paragraph break of the word-wrap printer: an empty line between paragraphs.
constexpr std::string_view kParagraphBreak = " \r \r ";

// Replaces every "{name}" of the pattern by what `value` gives for the name.
template <class Value>
std::string Fill(std::string_view pattern, Value value)
{
    // Text is copied one character at a time. At a '{' the name up to the next '}' is replaced by
    // what value gives, and i jumps to the '}', which the loop's ++ then steps past. Every '{'
    // needs its '}'. For example, "{p} = {q}" with p 2 and q 1 becomes "y = x".
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        const size_t close = pattern.find('}', i);
        out += value(pattern.substr(i + 1, close - i - 1));
        i = close;
    }
    return out;
}

} // namespace

// p's amount is the base. Kinds 1-6 derive q's amount from it, and kinds 7-9 derive r's from p's
// and q's. Since d and e are at most base and s and t at least base, kinds 1-6 never give a
// negative amount.
void Generator::ApplyRelation(int& kind)
{
    int& ap = amount[static_cast<size_t>(p)];
    int& aq = amount[static_cast<size_t>(q)];
    int& ar = amount[static_cast<size_t>(r)];
    switch (kind) {
    case 1: aq = ap - d; break;
    case 2: aq = ap + e; break;
    case 3: aq = ap; break;
    case 4: aq = s - ap; break;
    case 5: aq = t - ap; break;
    case 6: aq = ap - e; break;
    // Kind 7 needs p's amount to be at least q's. Otherwise kind switches to 9 through the
    // reference, so the sentence and equation follow: p 50 and q 80 give kind 9 with r 30, i.e. 50
    // = 80 - 30. Kind 9 switches the other way, and equal amounts stay kind 7 with r 0.
    case 7:
        if (ap < aq) {
            kind = 9;
            ApplyRelation(kind);
            return;
        }
        ar = ap - aq;
        break;
    case 8: ar = ap + aq; break;
    case 9:
        if (ap > aq) {
            kind = 7;
            ApplyRelation(kind);
            return;
        }
        ar = aq - ap;
        break;
    default: UnknownKind("relation");
    }
}

std::string Generator::RelationSentence(int kind, const std::string& preceding) const
{
    // Kind 1 uses d, kinds 2 and 6 use e, kind 4 uses s, and any other kind uses t. Kind 5 is the
    // only other kind whose sentence has "{c}".
    const int constant = kind == 1 ? d : kind == 2 || kind == 6 ? e : kind == 4 ? s : t;
    return Fill(kRelations[static_cast<size_t>(kind)].sentence, [&](std::string_view name) {
        if (name == "P")
            return ownerWord[static_cast<size_t>(p)];
        if (name == "Q")
            return ownerWord[static_cast<size_t>(q)];
        if (name == "R")
            return ownerWord[static_cast<size_t>(r)];
        if (name == "A")
            return amountWords;
        if (name == "pre")
            return preceding;
        // Any name not matched above, which in these patterns is only "{c}", gets the constant.
        return PlainText(constant);
    });
}

void Generator::PrintRelationSentence(int kind, const std::string& preceding)
{
    StatementParagraph(RelationSentence(kind, preceding));
}

std::string Generator::BuildRelationEquation(int kind) const
{
    const int constant = kind == 1 ? d : kind == 2 || kind == 6 ? e : kind == 4 ? s : t;
    return Fill(kRelations[static_cast<size_t>(kind)].equation, [&](std::string_view name) {
        if (name == "p")
            return std::string(kVariable[static_cast<size_t>(p)]);
        if (name == "q")
            return std::string(kVariable[static_cast<size_t>(q)]);
        if (name == "r")
            return std::string(kVariable[static_cast<size_t>(r)]);
        return PlainText(constant);
    });
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    if (problemType == 9)
        return {2, 33, 4, 37};
    // type 10
    return {2, 38, 4, 37};
}

Step Generator::Construct()
{
    const bool two = problemType == 9;
    ownerCount = two ? 2 : 3;

    // selector3, shift and selector2 are drawn before the owners, and changing this order changes
    // the problem a seed gives.
    selector3 = UniformInt(0, 2);
    shift = UniformInt(1, 20);
    selector2 = UniformInt(0, 1);
    // The roles are a permutation of the owners. In type 9, r is 0 and slot 0 of amount is unused.
    RandomDistinct(ownerCount, ownerCount);
    p = distinctPicks[1];
    q = distinctPicks[2];
    r = two ? 0 : distinctPicks[3];
    RandomDistinct(ownerCount, ownerCount);
    askedOwner = distinctPicks[1];
    // By default the right choice is the asked owner's amount, since choice i is owner i; Outcome
    // may change this.
    correctIndex = askedOwner;
    InitProblem();
    askedAmountOnly = false;

    firstKind = UniformInt(1, 6);
    // A sum kind is drawn again only once, so a two-owner sum problem is less likely but still
    // possible; Outcome handles that case.
    if (two && (firstKind == 4 || firstKind == 5))
        firstKind = UniformInt(1, 6);
    secondKind = 0;
    // Draws are repeated until the kind is 7, 8 or 9.
    if (!two)
        do
            secondKind = UniformInt(1, 9);
        while (secondKind < 7);

    amount = {};
    int& base = amount[static_cast<size_t>(p)];
    base = UniformInt(2, 400);
    d = UniformInt(1, base);
    e = UniformInt(1, base);
    // s and t lie in base to 599. For example, base 250 gives 250 + UniformInt(0, 349).
    s = base + UniformInt(0, 599 - base);
    t = base + UniformInt(0, 599 - base);
    donation = UniformInt(1, 199);
    // There is a one-in-three chance of no donation.
    if (UniformInt(0, 2) == 0)
        donation = 0;

    // Each owner word starts with a blank because the sentences write "The{P}".
    ownerWord = {"", " first", " second", " third"};
    amountWords = " amount received by the";

    ApplyRelation(firstKind);
    if (two)
        amount[3] = 0;
    else
        ApplyRelation(secondKind);
    profit = donation + amount[1] + amount[2] + amount[3];
    // The solved amounts are kept here for the explanation before Outcome and Distractors change
    // amount.
    trueAmount = amount;

    Outcome();
    Distractors();

    for (size_t i = 1; i <= 3; ++i)
        choiceTexts[i] = PlainText(amount[i]);
    choiceTexts[4] = "A solution does not exist.";
    choiceTexts[5] = "Many solutions exist.";
    return Step::ShowProblem;
}

void Generator::Outcome()
{
    const bool sumKind = firstKind == 4 || firstKind == 5;
    if (problemType == 9) {
        // selector3 0, a one-in-three chance, puts the asked owner's amount into choice 3 (the
        // absent third owner's slot) and makes it right.
        if (selector3 == 0) {
            amount[3] = amount[static_cast<size_t>(askedOwner)];
            correctIndex = 3;
        }
        if (sumKind) {
            // Both equations read x + y = ...: the raised profit contradicts the relation,
            // otherwise the two say the same.
            if (selector2 == 0)
                profit += shift;
            correctIndex = 4;
            // Without the raise, profit - donation equals the sum constant, so selector2 1 gives
            // many solutions (5) and 0 gives none (4). This overrides the choice 3 case above.
            if (profit - donation == (firstKind == 4 ? s : t))
                correctIndex = 5;
        }
    } else if (sumKind && secondKind == 8) {
        // x_p + x_q is the constant and x_r = x_p + x_q: only the r owner's amount is fixed.
        if (askedOwner != r)
            correctIndex = 5;
        else
            askedAmountOnly = true;
    }
}

void Generator::Distractors()
{
    const bool sumKind = firstKind == 4 || firstKind == 5;
    const bool keepsFirstStep =
        !(problemType == 10 && sumKind && (secondKind == 7 || secondKind == 9));
    // When an amount is right, one other amount first moves by shift (choice 1, or 2 when 1 is
    // right), then every wrong amount moves by 2*shift. For example, shift 5 with amounts 100, 40,
    // 0 and choice 2 right gives 115, 40, 10.
    if (correctIndex <= 3 && keepsFirstStep)
        amount[correctIndex == 1 ? 2 : 1] += shift;
    for (int i = 1; i <= 3; ++i)
        if (i != correctIndex)
            amount[static_cast<size_t>(i)] += 2 * shift;
    // Equal amounts apart: the right one never moves.
    for (int pass = 1; pass <= 3; ++pass)
        for (int i = 1; i <= 2; ++i)
            for (int j = i + 1; j <= 3; ++j) {
                int& ai = amount[static_cast<size_t>(i)];
                int& aj = amount[static_cast<size_t>(j)];
                if (ai != aj)
                    continue;
                // Whichever of the equal pair is not right moves; when neither is right, the first
                // one moves.
                if (j == correctIndex)
                    ai += shift;
                else if (i == correctIndex)
                    aj += shift;
                else
                    ai += shift;
            }
}

void Generator::StatementParagraph(const std::string& text)
{
    // In the explanation, paragraphs go straight to the window, separated by an empty line.
    // Otherwise they are appended to statementText with kParagraphBreak.
    if (command == kCommandExplanation) {
        if (!firstParagraph_)
            ExpPrintLine("");
        ExpPrintMarkup(text);
    } else {
        if (!firstParagraph_)
            statementText += kParagraphBreak;
        statementText += text;
    }
    firstParagraph_ = false;
}

void Generator::ComposeStatement()
{
    statementText.clear();
    // The flag is reset so the first paragraph gets no break in front.
    firstParagraph_ = true;
    const std::string countWord = ownerCount == 2 ? "two" : "three";
    StatementParagraph("The " + countWord + " owners of a doughnut shop have a net weekly " +
                       "profit of $" + PlainText(profit) + ".");
    PrintRelationSentence(firstKind, "");
    // The second relation's sentence fills "{pre}" with "Also, ".
    if (ownerCount == 3)
        PrintRelationSentence(secondKind, "Also, ");
    if (donation > 0)
        StatementParagraph("Also, $" + PlainText(donation) +
                           " of the profit is donated to the United Way.");
    StatementParagraph("How much is received by the" +
                       ownerWord[static_cast<size_t>(askedOwner)] + " owner?");
}

// The statement is measured before anything of the problem is drawn; one that takes too many
// lines of the panel is replaced by a new problem. A retry measures the same text again.
std::optional<Step> Generator::CheckChoices()
{
    ComposeStatement();
    // A copy is measured, which leaves statementText as composed for Statement.
    std::string measured = statementText;
    const float lines = WordWrapMeasure(display::lessonSurface(), measured, 16, 44, 16, 28,
                                        "Arial", 1, 20);
    // A statement that is too long drops the problem, and NewProblem draws everything again.
    if (lines > kMaxStatementLines)
        return Step::NewProblem;
    return std::nullopt;
}

void Generator::Statement()
{
    LocateCursor(4, 1);
    // This prints, from row 4, the text that CheckChoices composed and measured.
    WordWrapPrint(display::lessonSurface(), statementText, -1, -1, 44, 16, 28, 0, 0, 0xFFFFFF,
                  "Arial", 1, 20);
}

void Generator::OrderBoxes()
{
    RandomDistinct(2, 3);
    boxChoice[1] = distinctPicks[1];
    boxChoice[2] = distinctPicks[2];
    // Boxes A-C get a permutation of owners 1-3, which sum to 6: picks 2 and 3 leave 1. Box D is
    // always "no solution" and box E "many solutions".
    boxChoice[3] = 6 - boxChoice[1] - boxChoice[2];
    boxChoice[4] = 4;
    boxChoice[5] = 5;
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    const bool two = problemType == 9;
    // Only the row and gap differ between the two-owner and three-owner types.
    return {.choiceCount = 5, .layout = 2, .row = two ? 19 : 19.4, .col1 = 1, .col2 = 21,
            .col3 = 0, .width = 19, .height = 43, .gap = two ? 10.0 : 5.0, .fontName = {},
            .fontSize = {}, .textYOffset = -4, .textY = 12, .textX = 55, .boxEY = 12,
            .boxEX = 45};
}

void Generator::PrintBoxChoice(int box, int choice)
{
    // Choice 4, the no-solution sentence, always sits in box 4 and is printed in box E's font,
    // after which the default font is restored.
    if (choice != 4) {
        GeneratorTemplate::PrintBoxChoice(box, choice);
        return;
    }
    const auto index = static_cast<std::int16_t>(box);
    picAnswerSetFont(index, kBoxEFontName, true, kBoxEFontSize);
    picAnswerisPrintExponentExpression(index, choiceTexts[4], kAnswerBoxRaisedSize);
    picAnswerSetDefaultFont(index);
}

std::string Generator::Legend() const
{
    if (ownerCount == 2)
        return "Let x and y refer to the amounts received by the first and second owners.";
    return "Let x, y, and z refer to the amounts received by the first, second, and third "
           "owners respectively.";
}

void Generator::BuildExplanationLines()
{
    int n = 0;
    auto add = [&](const std::string& line) { workLines[static_cast<size_t>(++n)] = line; };
    add("Using the given information, we can set up the following system of equations:");
    // The total equation subtracts the donation. For example, profit 300 with donation 20 gives "
    // x + y = 300 - 20".
    std::string first = std::string("  x + y") + (ownerCount == 2 ? " =" : " + z =") + " " +
                        PlainText(profit);
    if (donation > 0)
        first += " - " + PlainText(donation);
    add(first);
    add("  " + BuildRelationEquation(firstKind));
    if (ownerCount == 3)
        add("  " + BuildRelationEquation(secondKind));
    add("The solution is:");
    if (correctIndex <= 3) {
        std::string result;
        // The amounts come from trueAmount, before any shifting. With askedAmountOnly only the
        // asked owner is listed, e.g. "z = 240  ".
        for (int o = 1; o <= ownerCount; ++o)
            if (!askedAmountOnly || o == askedOwner)
                result += std::string(kVariable[static_cast<size_t>(o)]) + " = " +
                          PlainText(trueAmount[static_cast<size_t>(o)]) + "  ";
        add(result);
    } else if (correctIndex == 4) {
        add("A solution does not exist because of inconsistent equations.");
    } else {
        add("Many solutions exist because of redundant equations.");
    }
    explanationLineCount = n;
}

Step Generator::ExplanationBody()
{
    ComposeStatement(); // command is kCommandExplanation: into the explanation window
    // The cursor row is brought up to date after the statement so the bar is drawn right below it.
    ExpUpdateCursorRowCol();
    ExpDrawBar(gExpCursorRow, 1, 37, 0, 2);
    BuildExplanationLines();
    ExpPrintLine("");
    ExpPrintMarkup(Legend());
    // Each work line is preceded by an empty line, after the legend.
    for (size_t i = 1; i <= static_cast<size_t>(explanationLineCount); ++i) {
        ExpPrintLine("");
        ExpPrintMarkup(workLines[i]);
    }
    return FinishExplanation();
}

} // namespace MODPR08
