/*
 * Builds a definitions problem for area types 1, 13 and 25. SelectPairRange picks the area's block
 * of term and definition pairs in kDefinitionTable. Construct draws five distinct pairs, makes the
 * first four terms the choices and draws a listing order. Statement lists the definitions of the
 * five except the correct choice's, so the answer is the term whose definition is missing, and the
 * fifth pair's definition fills the list in its place. CheckChoices measures that list and
 * replaces a problem too tall for its room, and ExplanationBody prints the area's whole glossary
 * four pairs a page, walking the table through tableOffset.
 */
#include "generators/definitions/MODPR33.h"

#include "display/AnswerBoxes.h"
#include "display/DisplayState.h"
#include "display/ExplanationWindow.h"
#include "display/LessonPanel.h"
#include "display/Markup.h"
#include "display/ProblemWindowModel.h"
#include "display/WordWrap.h"
#include "session/SessionState.h"

using generators::Step;

namespace MODPR33 {

// Byte codes in the texts: \xFF a hard space (never a wrap point), \x91 a raised 2, \x9A a
// raised n, \xF8 the multiplication dot. A literal is split after a code that a hex digit
// follows.
const std::array<std::string_view, 119> Generator::kDefinitionTable = {
    "",
    // Systems of equations and determinants (type 1).
    "column matrix", "a matrix with one column",
    "consistent system of equations", "a system having at least one solution",
    "determinant", "a real number associated with a square matrix",
    "equivalent equations", "equations with the same solutions",
    "equivalent systems of equations", "systems with the same solution set",
    "linear equation in 2 variables", "an equation of the form ax\xFF+\xFF" "by\xFF=\xFF" "c",
    "linear equation in 3 variables",
    "an equation of the form ax\xFF+\xFF" "by\xFF+\xFF" "cz\xFF=\xFF" "d",
    "matrix", "a rectangular array of numbers",
    "minor", "the determinant obtained by deleting a row and a column from a determinant",
    "row matrix", "a matrix with one row",
    "singular matrix", "a matrix whose determinant is zero",
    "square matrix", "a matrix with the same number of rows and columns",
    "system of linear equations", "a set of linear equations to be solved simultaneously",
    "transpose of a matrix", "a matrix obtained by interchanging rows and columns",
    "zero matrix", "a matrix all of whose elements are zero",
    "to solve by elimination", "to remove a variable from the system",
    "graph of a linear equation in two variables", "a straight line",
    "graph of a linear equation in three variables", "a plane in three dimensional space",
    "inconsistent system of equations", "a system with no solutions",
    "number of solutions of a system of linear equations", "zero, one, or infinite",
    // Polynomials and rational functions (type 13).
    "abscissa", "the first coordinate or x-coordinate",
    "ordinate", "the second coordinate or y-coordinate",
    "axes in a plane", "two reference lines in a plane",
    "a complex number", "a number of the form A + Bi",
    "complex conjugate", "the complex number whose imaginary part is of the opposite sign",
    "the number i", "the imaginary number whose square is -1",
    "n in the monomial ax raised to n", "the degree (if \"a\" is non-zero)",
    "degree of a polynomial",
    "the degree of the non-zero term with the highest degree in the polynomial",
    "absolute value of a", "a if a>=0 and -a if a<0",
    "polynomial function", "a function whose values are given by a polynomial expression",
    "union of set A and set B", "the set containing the elements which are in either A or B",
    "intersection of set A and set B",
    "the set containing the elements which are in both A and B",
    "reducible polynomial", "a polynomial which is the product of nontrivial polynomials",
    "irreducible polynomial", "a polynomial which is not the product of nontrivial polynomials",
    "monomial", "an expression of the form ax\x9A",
    "rational expression", "the quotient of two polynomials",
    "the quadratic formula", "displays the solutions of a second degree polynomial",
    "fundamental theorem of algebra", "an nth degree polynomial has n roots",
    "proportion", "an expression of the form a/b=c/d",
    // Advanced functions and conics (type 25).
    "antilog of a", "x in the expression log x = a",
    "arithmetic sequence", "a sequence with a common difference between consecutive terms",
    "conic sections", "a circle, ellipse, parabola, or hyperbola",
    "discriminant",
    "in the quadratic formula, the expression b\x91\xFF-\xFF" "4ac under the radical sign",
    "function f: A -> B", "the assignment, to each member of A, of a single member of B",
    "geometric sequence", "a sequence with a common ratio between consecutive terms",
    "inverse function G: B -> A",
    "obtained by reversing the assignments of the function F:\xFF" "A\xFF->\xFF" "B",
    "zeroes of a function f: A -> B", "the elements in A which are assigned the zero value in B",
    "sum of first n terms of an arithmetic sequence a1,a2,a3,...", "(a1+an)n/2",
    "exponential function f: A -> B",
    "for x in A, y = r^x^ where y is in B and r is a positive real",
    "logarithmic function f : A -> B", "the inverse function of the exponential function",
    "product property of logs", "log a\xF8" "b = log a + log b",
    "quotient property of logs", "log a/b = log a - log b",
    "power property of logs", "log(m\x9A) = n log m",
    "circle", "set of points equidistant from a given point",
    "ellipse",
    "set of points for which the sum of the distances from two given points is constant",
    "parabola",
    "set of points for which its distance from a given point is equal to its distance from a "
    "given line",
    "hyperbola",
    "set of points for which the difference of the distances from two given points is constant",
    "asymptote", "a bounding line for a hyperbola",
    "Pythagorean theorem",
    "c\x91 = a\x91 + b\x91, where a,b,and c are the lengths of the sides of a right triangle",
};

// Copied into the member table at the start of each Construct, which then reads its pairs from
// definitionTable.
void Generator::FillDefinitionTable() { definitionTable = kDefinitionTable; }

void Generator::SelectPairRange()
{
    // Each area is a block after entry 0, with pair j's term at tableOffset + 2j - 1 and its
    // definition at tableOffset + 2j. Type 1 holds entries 1-40 (20 pairs), type 13 holds entries
    // 41-78 (19 pairs) and type 25 holds entries 79-118 (20 pairs).
    pairCount = 20;
    if (typeText == "1") {
        tableOffset = 0;
    } else if (typeText == "13") {
        pairCount = 19;
        tableOffset = 40;
    } else if (typeText == "25") {
        tableOffset = 78;
    }
}

// Both the height measure and the printed list build their lines through this.
std::string Generator::BulletLine(std::string_view definition)
{
    return GlyphText(GlyphBullet) + " " + std::string(definition);
}

generators::ExplanationSettings Generator::NewProblemSettings()
{
    return {1, 38, 4, 38};
}

Step Generator::Construct()
{
    FillDefinitionTable();
    InitProblem();
    RandomDistinct(1, 4);
    // correctIndex is 1-4, so the fifth pick is never the answer.
    correctIndex = distinctPicks[1];
    SelectPairRange();
    // Five distinct pair numbers from 1 to pairCount: picks 1-4 supply the choices, and pick 5
    // supplies only its definition.
    RandomDistinct(5, pairCount);
    for (size_t i = 1; i <= 5; ++i)
        pick[i] = distinctPicks[i];
    // One pass over the area's pairs moves tableOffset two entries each time and copies pair j
    // into every slot i whose pick is j. E.g. for type 13, j = 1 reads entries 41 and 42,
    // "abscissa" and its definition. tableOffset ends past the area, and the next SelectPairRange
    // resets it.
    for (int j = 1; j <= pairCount; ++j) {
        const auto term = definitionTable[static_cast<size_t>(tableOffset + 1)];
        const auto definition = definitionTable[static_cast<size_t>(tableOffset + 2)];
        tableOffset += 2;
        for (size_t i = 1; i <= 5; ++i)
            if (pick[i] == j) {
                pickTerm[i] = term;
                pickDefinition[i] = definition;
            }
    }
    // The order in which the definitions are listed; it stays in distinctPicks.
    RandomDistinct(5, 5);
    for (size_t i = 1; i <= 4; ++i)
        choiceTexts[i] = std::string(pickTerm[i]);
    // Boxes A-D show choices 1-4 in order, every time.
    correctLetter = kLetterInOrder;
    return Step::ShowProblem;
}

// The height guard, before anything of the problem is drawn: a list taller than the room above
// the answer boxes draws the whole problem again.
std::optional<Step> Generator::CheckChoices()
{
    // Measured from the same start as Statement's list.
    LocateCursor(6.5, 1);
    listRows = 0;
    // Four of the five definitions, skipping the correct choice's, in the listing order Construct
    // left in distinctPicks.
    for (size_t i = 1; i <= 5; ++i) {
        const int shown = distinctPicks[i];
        if (shown == correctIndex)
            continue;
        listRows += MeasureMarkupRows(BulletLine(pickDefinition[static_cast<size_t>(shown)]));
    }
    // The 1.5 rows are added for the half-row gaps that Statement puts between the items; a total
    // above 9.51 rows is too tall.
    listRows += 1.5f;
    if (listRows > 9.51f)
        return Step::NewProblem;
    return std::nullopt;
}

void Generator::Statement()
{
    LocateCursor(3.7, 1);
    std::string question =
        "Which of the answer choices (A,B,C,D) does not match any item in the following list?";
    WordWrapPrint(display::lessonSurface(), question, -1, -1, 16, 16, 25, 0, 0, 0xFFFFFF, "Arial",
                  1, 18);
    LocateCursor(6.5, 1);
    // distinctPicks still holds Construct's listing order, and CheckChoices reads it too, so the
    // measured and printed lists agree.
    for (size_t i = 1; i <= 5; ++i) {
        const int shown = distinctPicks[i];
        if (shown == correctIndex)
            continue;
        // Superscript codes are converted to markup only for printing, and wrapped lines are
        // indented.
        PrintMarkupIndentedWrapAt(
            SuperscriptCodesToMarkup(BulletLine(pickDefinition[static_cast<size_t>(shown)])), 3,
            38);
        NewLines(0.5);
    }
}

generators::AnswerBoxSettings Generator::AnswerBoxes()
{
    return {.choiceCount = 4, .layout = 1, .row = 17.8, .col1 = 1, .col2 = 21, .col3 = 0,
            .width = 40, .height = 38, .gap = 9,
            .fontName = kTimesNewRomanShortName, .fontSize = 15,
            .textYOffset = -4, .textY = 11, .textX = 55};
}

// Terms are plain text.
void Generator::PrintBoxChoice(int box, int choice)
{
    picAnswerPrint(static_cast<std::int16_t>(box), choiceTexts[static_cast<size_t>(choice)]);
}

// The area's glossary, four pairs a page, "See More" and "Stop" between the pages.
Step Generator::ExplanationBody()
{
    // tableOffset starts at the area's first pair and PrintGlossaryPage advances it, so each page
    // continues where the last one stopped.
    SelectPairRange();
    pageFirst = 1;
    // Pages cover pairs 1-4, 5-8 and so on, and the last page ends at pairCount. E.g. 19 pairs
    // make five pages, the last one 17-19. An area of five pairs or fewer fits on one page.
    pageLast = pairCount <= 5 ? pairCount : 4;
    for (bool firstPage = true;; firstPage = false) {
        // The template's Explanation step has drawn the first page's header.
        if (!firstPage)
            ShowExplanationHeader();
        PrintGlossaryPage();
        // The last page finishes the explanation without waiting for a page button.
        if (pageLast == pairCount)
            return FinishExplanation();
        // A failed wait ends the whole procedure, not just the glossary.
        if (!WaitForPageButton())
            return Step::ProcedureEnd;
        // Only "See More" pages on; anything else ends the glossary like "Stop".
        if (gResponse != "E1")
            return Step::AfterExplanation;
        pageFirst += 4;
        pageLast += 4;
        // The last page is clamped to the area's end.
        if (pageLast > pairCount)
            pageLast = pairCount;
    }
}

void Generator::PrintGlossaryPage()
{
    ExpLocateCursor(1, 1);
    gExpLineWidth = 38;
    ExpPrintMarkup("The following definitions are contained in this problem area:");
    ExpPrintLine("");
    ExpDrawBar(3, 1, 38, 255, 3);
    for (int pair = pageFirst; pair <= pageLast; ++pair) {
        // The pair is read at tableOffset rather than at pair, which works because pages are
        // printed in order from SelectPairRange's start.
        const auto term = definitionTable[static_cast<size_t>(tableOffset + 1)];
        const auto definition = definitionTable[static_cast<size_t>(tableOffset + 2)];
        tableOffset += 2;
        ExpPrintMarkupIndentedWrapAt(SuperscriptCodesToMarkup("TERM: " + std::string(term)), 7,
                                     38);
        ExpPrintMarkupIndentedWrapAt(
            SuperscriptCodesToMarkup("DEFN: " + std::string(definition)), 7, 38);
        // A fixed gap below each pair before the next term.
        gExpCurY = static_cast<std::int16_t>(gExpCurY + 15);
    }
}

// The tally shows again with the options (the page waits hid it).
void Generator::BeforePostExplanationOptions()
{
    display::problemWindow().lblPracticeResultsVisible = true;
    display::problemWindowChanged();
}

} // namespace MODPR33
