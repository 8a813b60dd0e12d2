/*
 * Answers a comparison of two of eight fixed functions at one of four places by looking it up in a
 * table. Construct rebuilds the 112-entry comparisonKey from kKeyTable on every call. It then
 * draws the two functions and a place, reads the relation of the lower-numbered function to the
 * higher one, and flips > and < when Q1 is the higher-numbered function. Statement prints Q1 and
 * Q2, and boxes A-D show the four fixed choices in order.
 */
#include "generators/functions/SATPR15.h"

#include "display/LessonPanel.h"
#include "display/Markup.h"

#include <algorithm>
#include <string>

using generators::PageLine;
using generators::Step;

namespace SATPR15 {

// Three worked comparisons; \xDB is the absolute-value bar, \x91 a raised 2.
const std::array<PageLine, 8> Generator::kExplanationPage = {
    PageLine::SuperscriptMarkup(
        "You may need to graph the functions to see the exact situation."),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("Let Q1=x\x91-x and Q2=x.  "
                                "Q1<0 in (0,1) and Q1>=0 elsewhere.  "
                                "Q2>0 for x>0 and Q2<0 for x<0.  "
                                "Q1<Q2 in (0,2) and Q1>Q2 elsewhere."),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("Let Q1=\xDBx\x91-x\xDB and Q2=1/x.  "
                                "Q1>=0 everywhere.  Q2>0 for x>0 and Q2<0 for x<0.  "
                                "Q1<Q2 in (0,1.466) and Q1>=Q2 elsewhere (other than x=0)."),
    PageLine::Empty(),
    PageLine::SuperscriptMarkup("Let Q1=1/\xDBx\x91-x\xDB and Q2=1/\xDBx\xDB.  "
                                "Q1>0 and Q2>0 for all values of x for which they are defined.  "
                                "Q1>Q2 in (0,2) and Q1<=Q2 elsewhere (where both are defined)."),
    PageLine::Empty(),
};

// Counts the pairs that come before a, since row k holds the 8 - k pairs (k, k+1) .. (k, 8), then
// adds b's place in row a. For (2,5): 7 + 3 = 10; for (7,8): 7+6+5+4+3+2 + 1 = 28. Needs 1 <= a <
// b <= 8.
int Generator::PairNumber(int a, int b)
{
    int pair = 0;
    for (int k = 1; k <= a - 1; ++k)
        pair += 8 - k;
    return pair + (b - a);
}

// Each place owns a block of 28 entries: place 3 and pair (2,5) give 28 * 2 + 10 = 66.
int Generator::KeyEntry(int placeNumber, int a, int b)
{
    return 28 * (placeNumber - 1) + PairNumber(a, b);
}

void Generator::FillComparisonKey()
{
    // Each row writes its entry at each of the four places; entry 0 of comparisonKey is never
    // written, as KeyEntry starts at 1.
    for (const KeyRow& row : kKeyTable)
        for (int p = 1; p <= 4; ++p)
            comparisonKey[static_cast<size_t>(KeyEntry(p, row.a, row.b))] =
                row.codes[static_cast<size_t>(p)];
}

// No type check: the generator runs whatever type it is called for.
generators::ExplanationSettings Generator::NewProblemSettings() { return {3, 24, 4, 37}; }

Step Generator::Construct()
{
    // The key comes from the constant table, so refilling it on every problem gives the same
    // entries.
    FillComparisonKey();
    InitProblem();
    RandomDistinct(2, 8);
    function1 = distinctPicks[1];
    function2 = distinctPicks[2];
    // Only the first of the two picks names the place.
    RandomDistinct(2, 4);
    place = distinctPicks[1];

    // The key holds only pairs with a < b, so the pair is looked up in ascending order whichever
    // function is Q1.
    const int a = std::min(function1, function2);
    const int b = std::max(function1, function2);
    // Example: functions 3 and 1 at place 1. Pair (1,3) has code 2 there (function 1 below
    // function 3), so with Q1 = function 3 the answer becomes 3 - 2 = 1, Q1>Q2. Codes 3 and 4 hold
    // either way round.
    correctIndex = comparisonKey[static_cast<size_t>(KeyEntry(place, a, b))];
    // The key tells a against b; with Q1 the higher-numbered function > and < trade places.
    if (function1 > function2 && (correctIndex == kGreater || correctIndex == kLess))
        correctIndex = 3 - correctIndex;

    // Places 1-2 are intervals and read "For all x in (0,1)"; places 3-4 are points and read "For
    // x=-1/2".
    const std::string introduction = place <= 2 ? "For all x in " : "For x=";
    const std::string at = introduction + std::string(kPlaceTexts[static_cast<size_t>(place)]);
    // The choices follow the answer codes 1-4, so correctIndex names the right box directly.
    choiceTexts[1] = at + ", Q1>Q2";
    choiceTexts[2] = at + ", Q1<Q2";
    choiceTexts[3] = at + ", Q1=Q2";
    choiceTexts[4] = "None of the above.";
    return Step::ShowProblem;
}

void Generator::Statement()
{
    // Boxes A-D show choices 1-4 in order, every time.
    correctLetter = kLetterInOrder;
    LocateCursor(4, 1);
    PrintMarkup(SuperscriptCodesToMarkup(
        "Let Q1 be the function " +
        std::string(kFunctionTexts[static_cast<size_t>(function1)]) + "."));
    PrintText("");
    PrintMarkup(SuperscriptCodesToMarkup(
        "Let Q2 be the function " +
        std::string(kFunctionTexts[static_cast<size_t>(function2)]) + "."));
    PrintText("");
    PrintMarkupWrap38("Which of the following statements is correct?");
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 4, .layout = 1, .row = 15, .col1 = 3, .col2 = 21, .col3 = 0,
            .width = 35, .height = 50, .gap = 15, .fontName = {}, .fontSize = {},
            .textYOffset = 0, .textY = 12, .textX = 55};
}

} // namespace SATPR15
