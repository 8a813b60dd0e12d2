// Types 9 and 10 checked from the statement alone: the owners' relations are read from the
// sentences, the linear system is solved in exact fractions, and the outcome (one solution,
// none, many, or many that still fix the asked amount) decides which box must be marked.

#include "Fraction.h"
#include "ProblemCheckers.h"

#include <array>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using checkers::Fraction;
using Int = long long;

// Coefficients of x, y, z and the right-hand side.
using Equation = std::array<Fraction, 4>;

// The result of reading a statement: the equations in the owners' amounts, how many owners the
// shop has, and which owner the question asks about.
struct Reading {
    std::vector<Equation> equations;
    // This stays 0 until the profit sentence is read.
    int owners = 0;
    int asked = -1; // 0 x, 1 y, 2 z
};

int Owner(const std::string& word)
{
    // W only captures these three words, so every word Read passes in maps to 0, 1 or 2.
    return word == "first" ? 0 : word == "second" ? 1 : word == "third" ? 2 : -1;
}

// The sentences, ending at "." or "?" before a blank or the end.
std::vector<std::string> Sentences(const std::string& text)
{
    std::vector<std::string> out;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        // A "." or "?" only ends a sentence when a blank or the end of the text follows it, so a
        // point inside a word does not split the sentence.
        const bool end = (text[i] == '.' || text[i] == '?') &&
                         (i + 1 == text.size() || text[i + 1] == ' ');
        if (end) {
            out.push_back(current);
            current.clear();
            // The blank after the end mark is skipped so the next sentence starts with its first
            // word. Each pattern is matched against the whole sentence, so a leading space would
            // make it fail.
            if (i + 1 < text.size())
                ++i;
        }
    }
    // Trailing text without an end mark is kept as a last sentence; it then matches no pattern and
    // the reading fails.
    if (!current.empty())
        out.push_back(current);
    return out;
}

std::optional<Reading> Read(const std::string& statement, std::string& problem)
{
    static const std::string W = "(first|second|third)";
    static const std::string A = "amount received by the " + W;
    // The patterns are static, so they are compiled once. Each one must match the whole sentence,
    // because regex_match is used.
    static const std::regex kProfit(
        R"(The (two|three) owners of a doughnut shop have a net weekly profit of \$(\d+)\.)");
    // The groups are: 1, the owner who receives; 2, the dollar amount; 3, the owner compared with.
    // So "The second receives $45 more than the first." becomes y - x = 45.
    static const std::regex kMore("The " + W + R"( receives \$(\d+) more than the )" + W + R"(\.)");
    static const std::regex kLess("The " + W + R"( receives \$(\d+) less than the )" + W + R"(\.)");
    static const std::regex kSame("The " + W + " receives the same amount as the " + W + R"(\.)");
    // A contains W, so in kSum, kPlus and kMinus the two owners are groups 1 and 2 and the amount
    // is group 3.
    static const std::regex kSum("The sum of the " + A + " and the " + A + R"( is \$(\d+)\.)");
    static const std::regex kPlus("The " + A + " plus the " + A + R"( is \$(\d+)\.)");
    static const std::regex kMinus("The " + A + " minus the " + A + R"( is \$(\d+)\.)");
    static const std::regex kEqualsPlus("Also, the " + A + " equals the " + A + " plus the " + A +
                                        R"(\.)");
    static const std::regex kPlusEquals("Also, the " + A + " plus the " + A + " equals the " + A +
                                        R"(\.)");
    static const std::regex kEqualsMinus("Also, the " + A + " equals the " + A + " minus the " +
                                         A + R"(\.)");
    static const std::regex kDonation(R"(Also, \$(\d+) of the profit is donated to the United Way\.)");
    static const std::regex kQuestion("How much is received by the " + W + R"( owner\?)");

    Reading reading;
    // -1 marks "no profit sentence yet". If the profit or donation sentence appears twice, the
    // last one wins.
    Int profit = -1;
    Int donation = 0;
    for (const std::string& sentence : Sentences(statement)) {
        std::smatch m;
        // a x_i + b x_j + c x_k = constant, by owners' words.
        auto add = [&](std::initializer_list<std::pair<std::string, Int>> terms, Int constant) {
            Equation eq{};
            for (const auto& [word, coefficient] : terms) {
                const int o = Owner(word);
                // Coefficients add up rather than overwrite, so a sentence that names the same
                // owner twice cancels to 0, as in x - x = N.
                eq[static_cast<size_t>(o)] = eq[static_cast<size_t>(o)] + Fraction(coefficient);
            }
            eq[3] = Fraction(constant);
            reading.equations.push_back(eq);
        };
        if (std::regex_match(sentence, m, kProfit)) {
            reading.owners = m[1] == "two" ? 2 : 3;
            profit = std::stoll(m[2]);
        } else if (std::regex_match(sentence, m, kMore)) {
            add({{m[1], 1}, {m[3], -1}}, std::stoll(m[2]));
        } else if (std::regex_match(sentence, m, kLess)) {
            add({{m[1], 1}, {m[3], -1}}, -std::stoll(m[2]));
        } else if (std::regex_match(sentence, m, kSame)) {
            add({{m[1], 1}, {m[2], -1}}, 0);
        } else if (std::regex_match(sentence, m, kSum) || std::regex_match(sentence, m, kPlus)) {
            add({{m[1], 1}, {m[2], 1}}, std::stoll(m[3]));
        } else if (std::regex_match(sentence, m, kMinus)) {
            add({{m[1], 1}, {m[2], -1}}, std::stoll(m[3]));
        } else if (std::regex_match(sentence, m, kEqualsPlus)) {
            // "a equals b plus c" is stored as a - b - c = 0; the next two branches store a + b -
            // c = 0 and a - b + c = 0.
            add({{m[1], 1}, {m[2], -1}, {m[3], -1}}, 0);
        } else if (std::regex_match(sentence, m, kPlusEquals)) {
            add({{m[1], 1}, {m[2], 1}, {m[3], -1}}, 0);
        } else if (std::regex_match(sentence, m, kEqualsMinus)) {
            add({{m[1], 1}, {m[2], -1}, {m[3], 1}}, 0);
        } else if (std::regex_match(sentence, m, kDonation)) {
            donation = std::stoll(m[1]);
        } else if (std::regex_match(sentence, m, kQuestion)) {
            reading.asked = Owner(m[1]);
        } else {
            // Any sentence outside these forms stops the reading, and the message is returned as
            // the problem.
            problem = "sentence not understood: " + sentence;
            return std::nullopt;
        }
    }
    // owners is only set by the profit sentence, so this check also covers a statement that never
    // gave the owner count.
    if (profit < 0 || reading.asked < 0) {
        problem = "no profit or no question";
        return std::nullopt;
    }
    // The owners share what is left of the profit.
    Equation total{};
    for (int o = 0; o < reading.owners; ++o)
        total[static_cast<size_t>(o)] = Fraction(1);
    // In the worked example, x + y = 335 - 20 = 315. This total becomes row 0, ahead of the
    // relations.
    total[3] = Fraction(profit - donation);
    reading.equations.insert(reading.equations.begin(), total);
    // The total equation only sets the first owners columns, so a nonzero coefficient at or beyond
    // owners can only come from a relation that names "third" in a two-owner shop.
    for (const Equation& eq : reading.equations)
        for (int o = reading.owners; o < 3; ++o)
            if (eq[static_cast<size_t>(o)].Num() != 0) {
                problem = "a relation names an owner the shop does not have";
                return std::nullopt;
            }
    if (reading.asked >= reading.owners) {
        problem = "the question names an owner the shop does not have";
        return std::nullopt;
    }
    return reading;
}

struct Solved {
    enum class Outcome { Unique, None, Many } outcome;
    // Only the Unique outcome sets wholeShares explicitly; the None and Many returns keep its
    // default of true.
    std::optional<Fraction> asked; // the asked owner's amount when the system fixes it
    bool wholeShares = true;       // one solution: every owner's amount whole and not negative
};

// Gauss-Jordan elimination in exact fractions.
Solved Solve(std::vector<Equation> m, int owners, int asked)
{
    size_t rank = 0;
    std::array<int, 3> pivotRow = {-1, -1, -1};
    for (int col = 0; col < owners; ++col) {
        size_t pivot = rank;
        // The pivot is searched for only at or below rank. A column with no nonzero entry there is
        // a free unknown and is skipped, so rank stays below owners.
        while (pivot < m.size() && m[pivot][static_cast<size_t>(col)].Num() == 0)
            ++pivot;
        if (pivot == m.size())
            continue;
        std::swap(m[pivot], m[rank]);
        const Fraction lead = m[rank][static_cast<size_t>(col)];
        for (Fraction& f : m[rank])
            f = f / lead;
        // Elimination clears the pivot column in every other row, above as well as below, so each
        // pivot row ends with 1 in its own column and 0 in every other pivot column.
        for (size_t row = 0; row < m.size(); ++row) {
            if (row == rank || m[row][static_cast<size_t>(col)].Num() == 0)
                continue;
            const Fraction factor = m[row][static_cast<size_t>(col)];
            for (size_t c = 0; c < 4; ++c)
                m[row][c] = m[row][c] - factor * m[rank][c];
        }
        pivotRow[static_cast<size_t>(col)] = static_cast<int>(rank);
        ++rank;
    }
    // Columns at and beyond owners are all zero, so a row past rank has no unknowns left. A
    // nonzero constant there reads 0 = c, and the system has no solution. Example: x + y = 255 and
    // x + y = 250 leave 0 = -5.
    for (size_t row = rank; row < m.size(); ++row)
        if (m[row][3].Num() != 0)
            return {Solved::Outcome::None, std::nullopt};
    // The asked amount is fixed when its row names no free unknown.
    std::optional<Fraction> value;
    // In the only-third-fixed case (x + y + z = 500, x + y = 250, x + y - z = 0), z's row is (0,
    // 0, 1, 250), so z = 250 is fixed. x's row (1, 1, 0, 250) names the free y, so x is not fixed.
    if (const int row = pivotRow[static_cast<size_t>(asked)]; row >= 0) {
        bool fixed = true;
        for (int col = 0; col < owners; ++col)
            if (col != asked && pivotRow[static_cast<size_t>(col)] < 0 &&
                m[static_cast<size_t>(row)][static_cast<size_t>(col)].Num() != 0)
                fixed = false;
        if (fixed)
            value = m[static_cast<size_t>(row)][3];
    }
    // With fewer pivots than owners there are many solutions. If every column has a pivot, fixed
    // is always true, so a Unique outcome always carries the asked value.
    if (rank < static_cast<size_t>(owners))
        return {Solved::Outcome::Many, value};
    bool whole = true;
    for (size_t row = 0; row < rank; ++row)
        whole = whole && m[row][3].Den() == 1 && m[row][3].Num() >= 0;
    return {Solved::Outcome::Unique, value, whole};
}

std::string CheckProfitSharing(const generators::ShownProblem& shown)
{
    std::string problem;
    const auto reading = Read(checkers::StatementText(shown), problem);
    if (!reading)
        return problem;
    // Type 9 needs two owners; any other type passes only with three.
    if (reading->owners != (shown.type == 9 ? 2 : 3))
        return "the statement names the wrong number of owners";
    if (shown.boxes[4] != "A solution does not exist.")
        return "box D is not the no-solution text";
    if (shown.boxes[5] != "Many solutions exist.")
        return "box E is not the many-solutions text";
    std::array<Int, 4> amounts{};
    for (int box = 1; box <= 3; ++box) {
        const auto v = checkers::BoxNumber(shown.boxes[static_cast<size_t>(box)]);
        // The value must equal its own truncation and not be negative, so 135.5 or -3 fail.
        if (!v || *v != static_cast<double>(static_cast<Int>(*v)) || *v < 0)
            return "box " + checkers::Letter(box) + " shows no amount in whole dollars";
        amounts[static_cast<size_t>(box)] = static_cast<Int>(*v);
        // Each box is compared with the boxes before it, so any equal pair is named once, with the
        // lower letter first.
        for (int other = 1; other < box; ++other)
            if (amounts[static_cast<size_t>(other)] == amounts[static_cast<size_t>(box)])
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " show the same amount";
    }

    const Solved solved = Solve(reading->equations, reading->owners, reading->asked);
    // This only fails for a unique solution, such as x + y = 10 with x - y = 1, which gives x =
    // 5.5.
    if (!solved.wholeShares)
        return "the owners' shares are not whole numbers of dollars";
    int right = 0; // the one box that must be marked
    if (solved.outcome == Solved::Outcome::None) {
        right = 4;
    } else if (!solved.asked) {
        right = 5;
    } else {
        // One solution, or many that still fix the asked owner's amount: that amount.
        const Fraction v = *solved.asked;
        if (v.Den() != 1 || v.Num() < 0)
            return "the asked amount is not a whole number of dollars";
        for (int box = 1; box <= 3; ++box)
            if (amounts[static_cast<size_t>(box)] == v.Num())
                right = box;
        if (right == 0)
            return "no box shows the amount " + v.Text();
    }
    if (shown.correctLetter != checkers::Letter(right))
        return "box " + checkers::Letter(right) + " is right, but " + shown.correctLetter +
               " is marked";
    // An empty string means the problem passed. Each failure path returns its own message instead.
    return "";
}

// The call runs during the static initialisation of this file and applies the check to types 9 and
// 10; the bool only holds its result.
const bool registered = checkers::RegisterCheck({9, 10}, CheckProfitSharing);

} // namespace
