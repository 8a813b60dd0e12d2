// Types 16 and 17 worked out from what the student is shown. Type 16: the degree is read from
// the shown P(x), the given coefficients, roots and the question from the statement, and the
// asked value is found with the relations between roots and coefficients in exact fractions;
// the marked box must show it (box E when none of A-D does) and no other box may. Type 17: the
// signed coefficients are read back and each box's statement is decided on its own.

#include "Fraction.h"
#include "ProblemCheckers.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using checkers::Fraction;
using checkers::Letter;

// What the statement says of P(x): its degree and the coefficients it names.
struct Polynomial {
    // Set by ReadPolynomial to 2, 3 or 4 from the terms the statement shows.
    int degree = 0;
    std::map<char, long long> given; // 'a' to 'e'
    std::string rest;                // the statement after P(x)

    // The letter of the highest coefficient: degree 2 gives 'c' and degree 4 gives 'e'.
    char Lead() const { return static_cast<char>('a' + degree); }
    // The coefficient one below the leading one, used in the root sum: 'b' for degree 2, 'd' for
    // degree 4.
    char Next() const { return static_cast<char>('a' + degree - 1); }
    bool Has(char name) const { return given.count(name) != 0; }
    // Callers check Has first, because std::map::at throws for a coefficient that was not given.
    Fraction Coefficient(char name) const { return Fraction(given.at(name)); }
    // The sum of the roots is -next/lead, their product (-1)^degree a/lead.
    Fraction RootSum() const
    {
        // Needs both coefficients given; the division is defined because ReadPolynomial turns away
        // a coefficient of 0.
        return Fraction(0) - Coefficient(Next()) / Coefficient(Lead());
    }
    Fraction RootProduct() const
    {
        // For degree 3 this is -a/d; for degrees 2 and 4 the sign stays positive.
        return Fraction(degree % 2 == 0 ? 1 : -1) * Coefficient('a') / Coefficient(Lead());
    }
};

// Returns the degree, the stated coefficients and the text after P(x), or sets failure and returns
// nothing.
std::optional<Polynomial> ReadPolynomial(const std::string& text, std::string& failure)
{
    static const std::regex shown(
        R"(^Consider the polynomial: P\(x\) = a \+ bx \+ c\(x2\)( \+ d\(x3\)( \+ e\(x4\))?)?\. ?)");
    std::smatch m;
    if (!std::regex_search(text, m, shown)) {
        failure = "no polynomial P(x) is shown";
        return std::nullopt;
    }
    Polynomial poly;
    poly.degree = m[2].matched ? 4 : m[1].matched ? 3 : 2;
    poly.rest = m.suffix();
    // The name must open the text or follow a space or comma, so a letter inside a longer word is
    // not read as a coefficient.
    static const std::regex assignment(R"((?:^|[ ,])([a-e]) = (-?\d+))");
    for (auto it = std::sregex_iterator(poly.rest.begin(), poly.rest.end(), assignment);
         it != std::sregex_iterator(); ++it) {
        const char name = (*it)[1].str()[0];
        // For example, with degree 2, "d = 1" is refused because 'd' comes after Lead() 'c'.
        if (name > poly.Lead() || poly.Has(name)) {
            failure = std::string("coefficient ") + name + " is given twice or is not in P(x)";
            return std::nullopt;
        }
        poly.given[name] = std::stoll((*it)[2].str());
        // A zero is refused so that every later division by a coefficient, the leading one
        // included, is defined.
        if (poly.given[name] == 0) {
            failure = std::string("coefficient ") + name + " is 0";
            return std::nullopt;
        }
    }
    return poly;
}

// The value a type-16 statement asks for; nothing, and why, when it cannot be found.
std::optional<Fraction> AskedValue(const Polynomial& poly, std::string& failure)
{
    std::smatch m;
    // For example, with degree 3, c = 4 and a stated sum of 2, the answer is d = -4/2 = -2, and
    // then -c/d gives 2 back.
    static const std::regex leadFrom(
        R"(If the (sum|product) of all the roots is (-?\d+), what is ([a-e])\?$)");
    static const std::regex rootValue(R"(What is the (sum|product) of all the roots\?$)");
    static const std::regex remaining(
        R"((\d+) of the roots (is|are) (-?\d+(?:, -?\d+)*)\. What is the remaining root\?$)");
    if (std::regex_search(poly.rest, m, leadFrom)) {
        const bool sum = m[1] == "sum";
        // The leading coefficient is unknown: lead = -next / sum, or (-1)^n a / product.
        if (m[3].str()[0] != poly.Lead() || poly.Has(poly.Lead())) {
            failure = "the question does not ask for the unknown leading coefficient";
            return std::nullopt;
        }
        const Fraction stated = Fraction(std::stoll(m[2].str()));
        const char needed = sum ? poly.Next() : 'a';
        // The stated sum or product becomes the divisor, so 0 is refused along with a missing
        // coefficient.
        if (!poly.Has(needed) || stated.Num() == 0) {
            failure = "the leading coefficient cannot be found from what is given";
            return std::nullopt;
        }
        if (sum)
            return Fraction(0) - poly.Coefficient(needed) / stated;
        return Fraction(poly.degree % 2 == 0 ? 1 : -1) * poly.Coefficient('a') / stated;
    }
    if (std::regex_search(poly.rest, m, rootValue)) {
        const bool sum = m[1] == "sum";
        // The sum and the product both divide by the leading coefficient, so every coefficient up
        // to it must be given.
        for (char name = 'a'; name <= poly.Lead(); ++name)
            if (!poly.Has(name)) {
                failure = std::string("coefficient ") + name + " is not given";
                return std::nullopt;
            }
        return sum ? poly.RootSum() : poly.RootProduct();
    }
    if (std::regex_search(poly.rest, m, remaining)) {
        std::vector<long long> roots;
        // The matched list is copied into its own string, and the number iterator walks that copy.
        const std::string list = m[3];
        static const std::regex number(R"(-?\d+)");
        for (auto it = std::sregex_iterator(list.begin(), list.end(), number);
             it != std::sregex_iterator(); ++it)
            roots.push_back(std::stoll(it->str()));
        const auto count = static_cast<long long>(roots.size());
        // The count in words must match the roots listed and be one less than the degree; "is"
        // goes only with a single root.
        if (std::stoll(m[1].str()) != count || count != poly.degree - 1 ||
            (m[2] == "is") != (count == 1)) {
            failure = "the statement does not give all roots but one";
            return std::nullopt;
        }
        if (!poly.Has(poly.Lead())) {
            failure = "the leading coefficient is not given";
            return std::nullopt;
        }
        const bool fromSum = poly.Has(poly.Next());
        const bool fromProduct = poly.Has('a');
        // Exactly one of the next coefficient and 'a' may be given, so the question has a single
        // route to its answer.
        if (fromSum == fromProduct) {
            failure = "the remaining root is not found by one relation alone";
            return std::nullopt;
        }
        // With degree 2, b = -5 and c = 1, the sum is 5 and a given root 2 leaves 3. With a = 6
        // and c = 1 instead, the product 6 divided by 2 also leaves 3.
        Fraction root = fromSum ? poly.RootSum() : poly.RootProduct();
        for (long long r : roots) {
            // A zero root is refused in both cases, although only the product route divides by it.
            if (r == 0) {
                failure = "a given root is 0";
                return std::nullopt;
            }
            root = fromSum ? root - Fraction(r) : root / Fraction(r);
        }
        return root;
    }
    failure = "the question cannot be read";
    return std::nullopt;
}

// Returns an empty string when the boxes agree with the worked-out answer, otherwise the first
// failure found.
std::string CheckRoots(const generators::ShownProblem& shown)
{
    const std::string text = checkers::StatementText(shown);
    std::string failure;
    const auto poly = ReadPolynomial(text, failure);
    if (!poly)
        return failure;
    const auto asked = AskedValue(*poly, failure);
    if (!asked)
        return failure;
    const double exact = asked->ToDouble();

    // 'A' becomes 1, so box numbers match the boxes array, in which index 0 is unused and index 5
    // is E.
    const int marked = shown.correctLetter[0] - 'A' + 1;
    std::array<double, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const auto v = checkers::BoxNumber(shown.boxes[static_cast<size_t>(box)]);
        if (!v)
            return "box " + Letter(box) + " shows no number";
        values[static_cast<size_t>(box)] = *v;
        // Two boxes with the same value are refused even when neither of them is the answer.
        for (int other = 1; other < box; ++other)
            if (values[static_cast<size_t>(other)] == *v)
                return "boxes " + Letter(other) + " and " + Letter(box) + " show one value";
        // The boxes show four decimals.
        const bool shows = std::abs(*v - exact) <= 0.00005 + 1e-9;
        // A marked box must show the answer and every other box must not, so when E is marked none
        // of A-D may show it.
        if (shows != (box == marked))
            return "box " + Letter(box) +
                   (box == marked ? " is marked but does not show the answer"
                                  : " shows the answer too");
    }
    // Box E is checked only after A-D pass.
    if (shown.choiceCount != 5 || shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";
    return "";
}

// ---- Type 17 ----

enum class Claim { LargeX, AtZero, SumNegative, AllAbove, NoneAbove };

// Returns nothing for a box whose text, with outer spaces removed, is not exactly one of the five
// known statements.
std::optional<Claim> ReadClaim(const std::string& boxText)
{
    static const std::map<std::string, Claim> claims = {
        {"P(x) is positive for large positive x.", Claim::LargeX},
        {"P(x) is positive at x = 0.", Claim::AtZero},
        {"The sum of the roots of P(x) is negative.", Claim::SumNegative},
        {"All of the above are true.", Claim::AllAbove},
        {"None of the above are correct.", Claim::NoneAbove},
    };
    const size_t first = boxText.find_first_not_of(' ');
    const size_t last = boxText.find_last_not_of(' ');
    // A box that is empty or holds only spaces has no statement.
    if (first == std::string::npos)
        return std::nullopt;
    const auto it = claims.find(boxText.substr(first, last - first + 1));
    return it == claims.end() ? std::nullopt : std::optional<Claim>(it->second);
}

std::string CheckQualitative(const generators::ShownProblem& shown)
{
    const std::string text = checkers::StatementText(shown);
    std::string failure;
    const auto poly = ReadPolynomial(text, failure);
    if (!poly)
        return failure;
    static const std::regex question(R"(Which of the following statements is most appropriate\?$)");
    if (!std::regex_search(poly->rest, question))
        return "the question cannot be read";
    for (char name = 'a'; name <= poly->Lead(); ++name)
        if (!poly->Has(name))
            return std::string("coefficient ") + name + " is not given";

    // The facts, from the signs: the leading term rules for large x, P(0) is a, and the sum of
    // the roots is -next/lead.
    const long long lead = poly->given.at(poly->Lead());
    const bool largeX = lead > 0;
    const bool atZero = poly->given.at('a') > 0;
    const bool sumNegative = poly->RootSum().ToDouble() < 0;

    if (shown.choiceCount != 5)
        return "not five boxes";
    // Indexed by box number, 1 to 5; each entry is filled before later boxes read it.
    std::array<bool, 6> holds{};
    int allAbove = 0;
    for (int box = 1; box <= 5; ++box) {
        const auto claim = ReadClaim(shown.boxes[static_cast<size_t>(box)]);
        if (!claim)
            return "box " + Letter(box) + " holds no known statement";
        bool anyAbove = false;
        // Box A has nothing above it, so "all of the above" fails there and "none of the above"
        // holds there.
        bool everyAbove = box > 1;
        for (int above = 1; above < box; ++above) {
            anyAbove = anyAbove || holds[static_cast<size_t>(above)];
            everyAbove = everyAbove && holds[static_cast<size_t>(above)];
        }
        bool h = false;
        switch (*claim) {
        case Claim::LargeX: h = largeX; break;
        case Claim::AtZero: h = atZero; break;
        case Claim::SumNegative: h = sumNegative; break;
        case Claim::AllAbove: h = everyAbove; break;
        case Claim::NoneAbove: h = !anyAbove; break;
        }
        holds[static_cast<size_t>(box)] = h;
        // If several boxes say "all of the above" and hold, the last of them is kept.
        if (h && *claim == Claim::AllAbove)
            allAbove = box;
    }
    // "All of the above" says more than each statement it sums up: when it holds it is the one
    // answer. Otherwise exactly one statement may hold.
    int answer = allAbove;
    if (answer == 0)
        for (int box = 1; box <= 5; ++box)
            if (holds[static_cast<size_t>(box)]) {
                if (answer != 0)
                    return "boxes " + Letter(answer) + " and " + Letter(box) + " both hold";
                answer = box;
            }
    // This is reached only when no box holds.
    if (answer == 0)
        return "no statement holds";
    const int marked = shown.correctLetter[0] - 'A' + 1;
    if (marked != answer)
        return "box " + Letter(marked) + " is marked but box " + Letter(answer) +
               " is the most appropriate statement";
    return "";
}

// Both checks are registered during static initialisation, when this file's objects are set up;
// the bool only gives the calls an initializer to run in.
const bool registered = checkers::RegisterCheck({16}, CheckRoots) &&
                        checkers::RegisterCheck({17}, CheckQualitative);

} // namespace
