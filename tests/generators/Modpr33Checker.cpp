// Types 1, 13 and 25: an independent check of the definitions problem. It reads the bulleted
// definitions and the four terms the student sees and decides, from its own glossary, which
// term has no definition in the list.
//
// The glossary below is typed here again as a reader sees the texts (blanks for the hard
// spaces, "^" around raised characters, "*" for the multiplication dot), not taken from the
// generator's table: a term paired with the wrong definition, or a definition changed in the
// table, then shows up as a definition this check cannot place.

#include "ProblemCheckers.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// One glossary pair in its AsRead form. Both strings go through AsRead again when the maps are
// built, so doubled blanks or "^" marks in them do no harm.
struct Entry {
    const char* term;
    const char* definition;
};

// Type 1's pairs. A shown definition must equal one of these definitions after AsRead, and each
// box must equal one of these terms.
const std::vector<Entry> kSystemsGlossary = {
    {"column matrix", "a matrix with one column"},
    {"consistent system of equations", "a system having at least one solution"},
    {"determinant", "a real number associated with a square matrix"},
    {"equivalent equations", "equations with the same solutions"},
    {"equivalent systems of equations", "systems with the same solution set"},
    {"linear equation in 2 variables", "an equation of the form ax + by = c"},
    {"linear equation in 3 variables", "an equation of the form ax + by + cz = d"},
    {"matrix", "a rectangular array of numbers"},
    {"minor", "the determinant obtained by deleting a row and a column from a determinant"},
    {"row matrix", "a matrix with one row"},
    {"singular matrix", "a matrix whose determinant is zero"},
    {"square matrix", "a matrix with the same number of rows and columns"},
    {"system of linear equations", "a set of linear equations to be solved simultaneously"},
    {"transpose of a matrix", "a matrix obtained by interchanging rows and columns"},
    {"zero matrix", "a matrix all of whose elements are zero"},
    {"to solve by elimination", "to remove a variable from the system"},
    {"graph of a linear equation in two variables", "a straight line"},
    {"graph of a linear equation in three variables", "a plane in three dimensional space"},
    {"inconsistent system of equations", "a system with no solutions"},
    {"number of solutions of a system of linear equations", "zero, one, or infinite"},
};

// Type 13's pairs. Text between "^" marks is printed raised, and AsRead drops the marks, so
// "ax^n^" reads as "axn".
const std::vector<Entry> kPolynomialsGlossary = {
    {"abscissa", "the first coordinate or x-coordinate"},
    {"ordinate", "the second coordinate or y-coordinate"},
    {"axes in a plane", "two reference lines in a plane"},
    {"a complex number", "a number of the form A + Bi"},
    {"complex conjugate", "the complex number whose imaginary part is of the opposite sign"},
    {"the number i", "the imaginary number whose square is -1"},
    {"n in the monomial ax raised to n", "the degree (if \"a\" is non-zero)"},
    {"degree of a polynomial",
     "the degree of the non-zero term with the highest degree in the polynomial"},
    {"absolute value of a", "a if a>=0 and -a if a<0"},
    {"polynomial function", "a function whose values are given by a polynomial expression"},
    {"union of set A and set B", "the set containing the elements which are in either A or B"},
    {"intersection of set A and set B",
     "the set containing the elements which are in both A and B"},
    {"reducible polynomial", "a polynomial which is the product of nontrivial polynomials"},
    {"irreducible polynomial", "a polynomial which is not the product of nontrivial polynomials"},
    {"monomial", "an expression of the form ax^n^"},
    {"rational expression", "the quotient of two polynomials"},
    {"the quadratic formula", "displays the solutions of a second degree polynomial"},
    {"fundamental theorem of algebra", "an nth degree polynomial has n roots"},
    {"proportion", "an expression of the form a/b=c/d"},
};

// Type 25's pairs. "b^2^ - 4ac" reads as "b2 - 4ac", and the "*" in "log a*b" is what AsRead makes
// of the multiplication dot in the shown text.
const std::vector<Entry> kFunctionsGlossary = {
    {"antilog of a", "x in the expression log x = a"},
    {"arithmetic sequence", "a sequence with a common difference between consecutive terms"},
    {"conic sections", "a circle, ellipse, parabola, or hyperbola"},
    {"discriminant", "in the quadratic formula, the expression b^2^ - 4ac under the radical sign"},
    {"function f: A -> B", "the assignment, to each member of A, of a single member of B"},
    {"geometric sequence", "a sequence with a common ratio between consecutive terms"},
    {"inverse function G: B -> A",
     "obtained by reversing the assignments of the function F: A -> B"},
    {"zeroes of a function f: A -> B", "the elements in A which are assigned the zero value in B"},
    {"sum of first n terms of an arithmetic sequence a1,a2,a3,...", "(a1+an)n/2"},
    {"exponential function f: A -> B",
     "for x in A, y = r^x^ where y is in B and r is a positive real"},
    {"logarithmic function f : A -> B", "the inverse function of the exponential function"},
    {"product property of logs", "log a*b = log a + log b"},
    {"quotient property of logs", "log a/b = log a - log b"},
    {"power property of logs", "log(m^n^) = n log m"},
    {"circle", "set of points equidistant from a given point"},
    {"ellipse",
     "set of points for which the sum of the distances from two given points is constant"},
    {"parabola", "set of points for which its distance from a given point is equal to its "
                 "distance from a given line"},
    {"hyperbola",
     "set of points for which the difference of the distances from two given points is constant"},
    {"asymptote", "a bounding line for a hyperbola"},
    {"Pythagorean theorem",
     "c^2^ = a^2^ + b^2^, where a,b,and c are the lengths of the sides of a right triangle"},
};

// Picks the glossary for a type. Only 1, 13 and 25 have one; any other type gives nullptr, and
// CheckDefinitions then fails without reading the problem.
const std::vector<Entry>* GlossaryOf(int type)
{
    switch (type) {
    case 1: return &kSystemsGlossary;
    case 13: return &kPolynomialsGlossary;
    case 25: return &kFunctionsGlossary;
    default: return nullptr;
    }
}

// This byte opens each listed definition on a lesson line. ListedDefinitions starts a new item on
// it, and the question loop in CheckDefinitions stops at it.
constexpr char kBullet = '\xFD';
// The hard space and the multiplication dot as they appear in shown text. AsRead turns them into a
// blank and "*".
constexpr char kHardSpace = '\xFF';
constexpr char kTimesDot = '\xF8';

// A text as read: hard spaces are blanks, the dot is "*", raised marks dropped, blanks single.
std::string AsRead(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        // Raised marks are removed without leaving a blank, so "r^x^" becomes "rx", the same as
        // the shown line where the x is raised.
        if (ch == '^')
            continue;
        // The dot and the hard space are converted before the blank test below. That way a hard
        // space next to an ordinary blank still collapses into one blank.
        if (ch == kTimesDot)
            ch = '*';
        if (ch == kHardSpace)
            ch = ' ';
        // Leading blanks are dropped and runs of blanks collapse. For example "  ax" + hard + hard
        // + "+ b" becomes "ax + b".
        if (ch == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += ch;
    }
    // Collapsing can still leave one trailing blank, and it is removed here so texts compare equal
    // whatever followed them.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The bulleted definitions, each with its continuation lines, which stand under its text.
std::optional<std::vector<std::string>> ListedDefinitions(const generators::ShownProblem& shown)
{
    // Lines before the first bullet (the heading and the question) are skipped because no item
    // exists yet.
    std::vector<std::string> items;
    for (const std::string& line : shown.lesson) {
        if (!line.empty() && line[0] == kBullet) {
            // A bullet line must be the bullet, exactly one blank, then text. Bullet + " a matrix"
            // passes; bullet + "  a matrix" or a bare bullet makes the whole list unreadable.
            if (line.size() < 3 || line[1] != ' ' || line[2] == ' ')
                return std::nullopt;
            items.push_back(line.substr(2));
        } else if (!items.empty()) {
            // After the first bullet, every other line must continue the item, indented by exactly
            // two blanks. An empty line, or a line indented by one blank or three, rejects the
            // whole list.
            if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ')
                return std::nullopt;
            // Continuations are joined with one blank: "the second coordinate or" and "
            // y-coordinate" give "the second coordinate or y-coordinate".
            items.back() += " " + line.substr(2);
        }
    }
    // With no bullet line at all, the vector is empty, and the caller reports a list of 0
    // definitions.
    return items;
}

std::string CheckDefinitions(const generators::ShownProblem& shown)
{
    const std::vector<Entry>* glossary = GlossaryOf(shown.type);
    if (!glossary)
        return "no glossary for this type";
    // Both maps are keyed by AsRead forms. If two terms shared a definition, termOf would keep
    // only the later term.
    std::map<std::string, std::string> definitionOf; // by term
    std::map<std::string, std::string> termOf;       // by definition
    for (const Entry& e : *glossary) {
        definitionOf[AsRead(e.term)] = AsRead(e.definition);
        termOf[AsRead(e.definition)] = AsRead(e.term);
    }

    // The question, between the heading and the list.
    std::string question;
    // Collects lesson lines from index 1 (index 0 is the heading) up to the first line that starts
    // with the bullet, joined by single blanks. rfind(kBullet, 0) only tests the first character.
    for (size_t i = 1; i < shown.lesson.size() && shown.lesson[i].rfind(kBullet, 0) != 0; ++i)
        question += (question.empty() ? "" : " ") + shown.lesson[i];
    // The comparison is made after AsRead, so the question may wrap at any blank and still pass.
    if (AsRead(question) != "Which of the answer choices (A,B,C,D) does not match any item in "
                            "the following list?")
        return "the question is not asked";

    const auto listed = ListedDefinitions(shown);
    if (!listed)
        return "a definition's continuation line does not stand under its text";
    // Four is the number of definitions a shown list has: four boxes, one of them unlisted, and
    // one drawn pair never shown at all.
    if (listed->size() != 4)
        return "the list holds " + std::to_string(listed->size()) + " definitions, not four";
    std::set<std::string> listedTerms;
    // Each item must read exactly as a definition of this area. The term it belongs to goes into
    // listedTerms; a second item naming the same term fails.
    for (const std::string& item : *listed) {
        const auto found = termOf.find(AsRead(item));
        if (found == termOf.end())
            return "\"" + item + "\" is no definition of this area";
        if (!listedTerms.insert(found->second).second)
            return "\"" + item + "\" is listed twice";
    }

    // Turns the marked letter into a box number: "A" gives 1 and "D" gives 4.
    const int marked = shown.correctLetter[0] - 'A' + 1;
    if (shown.choiceCount != 4 || marked > 4)
        return "the problem does not show four boxes A-D";
    std::set<std::string> boxDefinitions;
    // Boxes are read from index 1 to 4; index 0 of shown.boxes is never looked at.
    for (int box = 1; box <= 4; ++box) {
        const std::string term = AsRead(shown.boxes[static_cast<size_t>(box)]);
        const auto found = definitionOf.find(term);
        if (found == definitionOf.end())
            return "box " + checkers::Letter(box) + " shows \"" + term +
                   "\", no term of this area";
        // Two boxes whose terms share one definition are rejected, since both would match or miss
        // the same item.
        if (!boxDefinitions.insert(found->second).second)
            return "box " + checkers::Letter(box) + " means the same as another box";
        // Exactly the marked box must be unlisted. With "A" marked, box 1 must have no listed
        // definition and boxes 2-4 must each have one; an unlisted unmarked box would be a second
        // right answer.
        const bool isUnlisted = listedTerms.count(term) == 0;
        if (isUnlisted != (box == marked))
            return "box " + checkers::Letter(box) +
                   (box == marked ? " is marked but its definition is listed"
                                  : " has no listed definition either");
    }
    // An empty string means the problem passed every check.
    return "";
}

// The registration runs during static initialisation. The bool exists only so that the call is
// made.
const bool registered = checkers::RegisterCheck({1, 13, 25}, CheckDefinitions);

} // namespace
