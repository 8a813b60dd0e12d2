/*
 * Builds type 6 problems: two verbal statements about two numbers, and four answer choices that
 * each pair two equations. Construct draws eight distinct numbers and four distinct statement
 * kinds. For each statement, BuildStatement fills the shared piece array that BuildEquation then
 * reads, so the two calls must come in that order. BuildEquation picks one of five equivalent
 * forms at random. Choice 1 pairs the equations of statements 2 and 4, which are the statements
 * shown. The other choices pair other kinds, the same kinds with other numbers, or a mixed pair.
 */
#include "generators/systems/MODPR05.h"

#include "display/AnswerBoxes.h"
#include "display/Helpers.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/NumberText.h"

#include <string_view>

using generators::PageLine;
using generators::Step;

namespace MODPR05 {
namespace {

// The nine statement kinds; "#a", "#b" and "#c" stand for the statement's three numbers.
struct StatementKind {
    // first and second are the two printed lines of the statement, and second is empty when one
    // line is enough.
    std::string_view first;
    std::string_view second;
    std::array<std::string_view, 9> pieces; // 1-8
};

// Index 0 is unused. In pieces, entry 0 is always empty and entries 1 to 8 default to empty when
// not listed. For example, kind 1 has pieces 1 = "x", 3 = "y" and 5 = "#a", so form 1 gives
// "x+y=#a".
constexpr std::array<StatementKind, 10> kKinds = {{
    {},
    {"The sum of two numbers is #a", "", {"", "x", "", "y", "", "#a"}},
    {"#c times one number plus #b times the other number is #a",
     "",
     {"", "#c", "x", "#b", "y", "#a"}},
    {"One number is #a bigger than #b times the product of the two numbers",
     "",
     {"", "x", "", "", "", "#a", "", "#b", "xy"}},
    {"#c times the square of one number plus #b times the",
     "  cube of the other number is #a",
     {"", "#c", "x^2", "#b", "y^3", "#a"}},
    {"#c divided by one number added to #b divided by the other number is",
     "  #a times as big as the sum of the two numbers",
     {"", "#c", "/x", "#b", "/y", "#a", "(x+y)"}},
    {"The product of two numbers is #a", "", {"", "xy", "", "#a"}},
    {"One number is #a times as big as the other number", "", {"", "x", "", "#a", "y"}},
    {"One number is #a times the square of the other number", "", {"", "x", "", "#a", "y^2"}},
    {"#a times the quotient of two numbers has the same value as",
     "  their difference squared",
     {"", "(x-y)^2", "", "#a", "x/y"}},
}};

// The five equivalent forms of an equation; "{n}" stands for piece n, "{u}", "{v}", "{w}" for
// the form constants.
constexpr std::array<std::string_view, 6> kFormsSumKinds = {
    "", // kinds 1, 2, 4 and 5
    "{1}{2}+{3}{4}={5}{6}",
    "{1}{2}/{5}+{3}{4}/{5}=1",
    "{1}{2}-{5}{6}=-{3}{4}",
    "{1}{2}+{3}{4}-{5}{6}=0",
    "{1}{2}-({5}{6}+{u})={w}-({3}{4}+{v})",
};
constexpr std::string_view kForm2Kind5 = "{1}/({5}x)+{3}/({5}y)=(x+y)";
constexpr std::array<std::string_view, 6> kFormsKind3 = {
    "",
    "{1}{2}={5}{6}+{7}{8}",
    "{1}/{5}=1+{7}{8}/{5}",
    "{1}{2}-{5}{6}={7}{8}",
    "{1}{2}-{5}{6}-{7}{8}=0",
    "{1}{2}+{u}={v}+{5}{6}+{7}{8}-{w}",
};
constexpr std::array<std::string_view, 6> kFormsProductKinds = {
    "", // kinds 6 to 9
    "{1}{2}={3}{4}",
    "{1}{2}/{3}={4}",
    "0={3}{4}-{1}{2}",
    "{u}-{3}{4}={v}-({2}{1}+{w})",
    "-({1}{2})=-{3}{4}",
};

std::string Substitute(std::string_view text, const std::string& a, const std::string& b,
                       const std::string& c)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // '#' followed by 'a' or 'b' selects that argument, and any other character after '#'
        // selects c. A '#' at the very end is copied unchanged.
        if (text[i] == '#' && i + 1 < text.size()) {
            const char which = text[++i];
            out += which == 'a' ? a : which == 'b' ? b : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string CloseExponentCarets(const std::string& text)
{
    std::string s = text;
    size_t start = 0;
    // Each caret gets a closing caret two characters on, clamped to the end of the string. start =
    // p + 3 skips past the caret just inserted. For example, "x^2+y^3" gives "x^2^+y^3", and the
    // search then resumes at index 4.
    for (size_t p = s.find('^', start); p != std::string::npos; p = s.find('^', start)) {
        s.insert(std::min(p + 2, s.size()), 1, '^');
        start = p + 3;
    }
    return s;
}

// The explanation: two examples of statements written algebraically. Code 248 is the
// multiplication dot, 145 a raised 2.
const std::array<PageLine, 21> Generator::kExplanationPage = {
    PageLine::Markup("The following two examples show ways in which statements can be "
                     "expressed algebraically."),
    PageLine::Empty(),
    PageLine::MarkupIndented("EXAMPLE #1: 30 divided by one number added to 20 divided by the "
                             "other number is 10 times as big as the sum of the two numbers.",
                             12),
    PageLine::Empty(),
    PageLine::Markup("This can be expressed algebraically as follows:"),
    PageLine::Empty(),
    PageLine::Markup("  (30/x) + (20/y) = 10 \xF8 (x + y)"),
    PageLine::Markup("  (30/x) + (20/y) = 10 \xF8 x + 10 \xF8 y"),
    PageLine::Markup("  (30/x) - 10 \xF8 x = 10 \xF8 y - (20/y)"),
    PageLine::SuperscriptMarkup("  10 \xF8 (3 - x\x91)/x = 10 \xF8 (y\x91 - 2)/y"),
    PageLine::SuperscriptMarkup("  (3 - x\x91)/(y\x91 - 2) = x/y"),
    PageLine::Empty(),
    PageLine::MarkupIndented("EXAMPLE #2: One number is 5 bigger than 20 times the product of "
                             "the two numbers.",
                             12),
    PageLine::Empty(),
    PageLine::Markup("This can be expressed algebraically as follows:"),
    PageLine::Empty(),
    PageLine::Markup("  x = 5 + 20 \xF8 (xy)"),
    PageLine::Markup("  x - 5 = 20 \xF8 (xy)"),
    PageLine::Markup("  1 - 5/x = 20 \xF8 y"),
    PageLine::Markup("  (1 - 5/x)/y = 20"),
    PageLine::Markup("  (1 - 5/x)/y - 20 = 0"),
};

Generator::Statement2 Generator::BuildStatement(int k, const std::string& a, const std::string& b,
                                                const std::string& c)
{
    const StatementKind& sk = kKinds[static_cast<size_t>(k)];
    // The pieces are stored in the member piece, where the following BuildEquation call reads
    // them.
    for (size_t i = 1; i <= 8; ++i)
        piece[i] = Substitute(sk.pieces[i], a, b, c);
    return {Substitute(sk.first, a, b, c), Substitute(sk.second, a, b, c)};
}

std::string Generator::BuildEquation(int k)
{
    RandomDistinct(2, 20);
    // v = u + w keeps form 5 equivalent. For kind 1 it reads x-(a+u)=w-(y+v), which reduces to
    // x+y=a. u is offset by 30, so it never equals w.
    const int u0 = distinctPicks[1] + 30;
    const int w0 = distinctPicks[2];
    u = NumToStr(u0);
    w = NumToStr(w0);
    v = NumToStr(u0 + w0);
    RandomDistinct(1, 5);
    form = distinctPicks[1];

    std::string_view pattern;
    // The pieces are copied so that the patch below leaves piece untouched.
    std::array<std::string, 9> parts = piece;
    if (k == 3) {
        pattern = kFormsKind3[static_cast<size_t>(form)];
    } else if (k >= 6) {
        pattern = kFormsProductKinds[static_cast<size_t>(form)];
        // Kind 6 has no piece 4, so form 2 would end in "="; setting piece 4 to "1" gives
        // "xy/#a=1".
        if (k == 6 && form == 2)
            parts[4] = "1";
    } else {
        // Kind 5 uses its own form 2, which divides both fractions by piece 5 (its #a) instead of
        // dividing by piece 5 across the whole equation.
        pattern = k == 5 && form == 2 ? kForm2Kind5 : kFormsSumKinds[static_cast<size_t>(form)];
    }
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            text += pattern[i];
            continue;
        }
        // Each placeholder is exactly "{", one character, "}". Adding 2 lands on "}", and the
        // loop's increment steps past it. A digit picks part 1 to 8.
        const char which = pattern[i + 1];
        i += 2;
        if (which == 'u')
            text += u;
        else if (which == 'v')
            text += v;
        else if (which == 'w')
            text += w;
        else
            text += parts[static_cast<size_t>(which - '0')];
    }
    return text;
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {3, 34, 4, 37};
}

Step Generator::Construct()
{
    // Each coin decides the order of the two equations within choices 1 to 3, so the right pair is
    // not always written in the same order.
    RandomInts(3, 2);
    for (size_t i = 1; i <= 3; ++i)
        coin[i] = randomInts[i];
    RandomDistinct(8, 30);
    for (size_t i = 1; i <= 8; ++i)
        number[i] = NumToStr(distinctPicks[i]);
    RandomDistinct(4, 9);
    for (size_t i = 1; i <= 4; ++i)
        kind[i] = distinctPicks[i];
    // Statements 5 and 6 repeat the kinds of statements 2 and 4. kNumbers gives them numbers 7 and
    // 8 as #a in place of numbers 1 and 4, so choice 2 looks like the right pair but with other
    // values.
    kind[5] = kind[2];
    kind[6] = kind[4];
    correctIndex = 1;

    // The numbers a, b, c of statements 1 to 6.
    static constexpr std::array<std::array<int, 3>, 7> kNumbers = {
        {{}, {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {4, 5, 6}, {7, 2, 3}, {8, 5, 6}}};
    // BuildStatement runs for all six statements because BuildEquation needs its pieces. Only the
    // texts of statements 1 to 4 are kept.
    for (size_t k = 1; k <= 6; ++k) {
        const auto& nk = kNumbers[k];
        Statement2 lines = BuildStatement(kind[k], number[static_cast<size_t>(nk[0])],
                                          number[static_cast<size_t>(nk[1])],
                                          number[static_cast<size_t>(nk[2])]);
        equation[k] = BuildEquation(kind[k]);
        if (k <= 4)
            statementText[k] = lines;
    }
    // A new problem needs its periods added again in Statement.
    periodsAdded = false;

    auto join = [this](int first, int second) {
        return equation[static_cast<size_t>(first)] + " and " +
               equation[static_cast<size_t>(second)];
    };
    // Choice 1 pairs equations 2 and 4, the two statements shown, which matches correctIndex = 1.
    choiceTexts[1] = coin[1] == 1 ? join(2, 4) : join(4, 2);
    choiceTexts[2] = coin[2] == 1 ? join(5, 6) : join(6, 5);
    choiceTexts[3] = coin[3] == 1 ? join(1, 3) : join(3, 1);

    // Two positions of this order that add up to 7 are the pair of choice 1, 2 or 3.
    static constexpr std::array<int, 7> kOrder = {0, 4, 6, 3, 1, 5, 2};
    // Position pairs summing to 7 are (1,6), (2,5) and (3,4), which map to equation pairs {4,2},
    // {6,5} and {3,1}. Rejecting them keeps choice 4 from repeating choices 1 to 3 as a pair.
    do
        RandomDistinct(2, 6);
    while (distinctPicks[1] + distinctPicks[2] == 7);
    choiceTexts[4] = join(kOrder[static_cast<size_t>(distinctPicks[1])],
                          kOrder[static_cast<size_t>(distinctPicks[2])]);
    return Step::ShowProblem;
}

std::optional<Step> Generator::CheckChoices()
{
    // If any choice exceeds 34 characters, not counting the carets, a whole new problem is drawn.
    for (size_t i = 1; i <= 4; ++i)
        if (LengthWithoutCarets(choiceTexts[i]) > 34)
            return Step::NewProblem;
    return std::nullopt;
}

void Generator::Statement()
{
    LocateCursor(3.5, 1);
    PrintMarkupWrap38("Which answer choice below best represents the relationship between "
                      "two numbers that is described by the following statements:");
    PrintText("");
    // Statement can run more than once for the same problem. The flag keeps the period from being
    // added twice; it goes on the second line, or on the first when the second is empty.
    if (!periodsAdded) {
        for (size_t k : {2u, 4u}) {
            Statement2& s = statementText[k];
            (s.second.empty() ? s.first : s.second) += ".";
        }
        periodsAdded = true;
    }
    for (size_t k : {2u, 4u}) {
        const Statement2& s = statementText[k];
        const std::string label = k == 2 ? "1) " : "2) ";
        // Statements 2 and 4 are printed as 1) and 2), each joined into one text with a single
        // space and wrapped with an indent of 4.
        PrintMarkupIndentedWrapAt(label + TrimRight(s.first) + " " + TrimLeft(s.second), 4, 38);
    }
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 4, .layout = 1, .row = 16.5, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 39, .height = 42, .gap = 12, .fontName = {}, .fontSize = {},
            .textYOffset = 0, .textY = 5, .textX = 55};
}

void Generator::PrintBoxChoice(int box, int choice)
{
    // The exponents are closed first so that the exponent printer knows where each raised
    // character ends.
    picAnswerisPrintExponentExpression(
        static_cast<std::int16_t>(box),
        CloseExponentCarets(choiceTexts[static_cast<size_t>(choice)]), kAnswerBoxRaisedSize);
}

} // namespace MODPR05
