// Type 23 on its own: reads the three stated facts about the cows, sheep and pigs from the
// statement as linear equations in the three counts, solves them exactly, and compares the
// asked count with the boxes.

#include "Fraction.h"
#include "ProblemCheckers.h"

#include <array>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

using checkers::Fraction;

// Coefficients of cows, sheep, pigs, and the right-hand side.
using Equation = std::array<Fraction, 4>;
// Which counts an animal word names: "animals" all three.
using Weights = std::array<long long, 3>;

// The patterns in ReadFarm capture only these four words, so each lookup there finds weights.
std::optional<Weights> Animal(const std::string& word)
{
    if (word == "animals")
        return Weights{1, 1, 1};
    if (word == "cows")
        return Weights{1, 0, 0};
    if (word == "sheep")
        return Weights{0, 1, 0};
    if (word == "pigs")
        return Weights{0, 0, 1};
    return std::nullopt;
}

// facts holds one equation per stated fact. asked weighs the three counts, so "animals" asks for
// their sum.
struct Farm {
    std::vector<Equation> facts;
    Weights asked{};
};

// x - factor * y = difference, over the words' weights.
Equation Relation(const Weights& x, long long factor, const Weights& y, long long difference)
{
    Equation e{};
    for (size_t i = 0; i < 3; ++i)
        e[i] = Fraction(x[i] - factor * y[i]);
    e[3] = Fraction(difference);
    return e;
}

std::optional<Farm> ReadFarm(const std::string& text)
{
    static const std::string kOpening =
        "A farmer raises 3 kinds of animals on his farm: cows, sheep, and pigs. ";
    if (text.rfind(kOpening, 0) != 0)
        return std::nullopt;
    // The facts stand as bullets (glyph 253).
    static const std::regex kCount(
        "\xFD There are (\\d+) (animals|cows|sheep|pigs) on the farm\\. ");
    static const std::regex kTimes(
        "\xFD There are (\\d+) times as many (cows|sheep|pigs) as (cows|sheep|pigs)\\. ");
    static const std::regex kMore(
        "\xFD There are (\\d+) more (cows|sheep|pigs) than (cows|sheep|pigs)\\. ");
    static const std::regex kQuestion("How many (animals|cows|sheep|pigs) are on the farm\\?");

    std::string rest = text.substr(kOpening.size());
    Farm farm;
    // Each pass takes the first of the three patterns that matches at the head of the remaining
    // text. The loop leaves through break at the first text that is no fact. Repeated facts are
    // not rejected here; CheckFarm checks the count instead.
    for (bool found = true; found;) {
        found = false;
        std::smatch m;
        const auto flags = std::regex_constants::match_continuous;
        if (std::regex_search(rest, m, kCount, flags)) {
            farm.facts.push_back(Relation(*Animal(m[2]), 0, {}, std::stoll(m[1])));
        } else if (std::regex_search(rest, m, kTimes, flags)) {
            farm.facts.push_back(Relation(*Animal(m[2]), std::stoll(m[1]), *Animal(m[3]), 0));
        } else if (std::regex_search(rest, m, kMore, flags)) {
            farm.facts.push_back(Relation(*Animal(m[2]), 1, *Animal(m[3]), std::stoll(m[1])));
        } else {
            break;
        }
        rest = rest.substr(static_cast<size_t>(m.length(0)));
        found = true;
    }
    std::smatch m;
    // regex_match requires the remainder to be exactly the question.
    if (!std::regex_match(rest, m, kQuestion))
        return std::nullopt;
    farm.asked = *Animal(m[1]);
    return farm;
}

// The counts of cows, sheep and pigs, when the facts fix them.
std::optional<std::array<Fraction, 3>> Solve(std::vector<Equation> rows)
{
    // Gauss-Jordan elimination on the 3 × 4 augmented rows with exact fractions. Each column takes
    // the first row at or below it with a nonzero entry as pivot. That column is then cleared from
    // the other two rows, leaving a diagonal system. A column with no pivot means the facts do not
    // fix the counts. rows is taken by value, so the caller's facts stay untouched.
    if (rows.size() != 3)
        return std::nullopt;
    for (size_t col = 0; col < 3; ++col) {
        size_t pivot = col;
        while (pivot < 3 && rows[pivot][col].Num() == 0)
            ++pivot;
        if (pivot == 3)
            return std::nullopt;
        std::swap(rows[pivot], rows[col]);
        for (size_t r = 0; r < 3; ++r) {
            if (r == col || rows[r][col].Num() == 0)
                continue;
            const Fraction factor = rows[r][col] / rows[col][col];
            for (size_t c = 0; c < 4; ++c)
                rows[r][c] = rows[r][c] - factor * rows[col][c];
        }
    }
    // After elimination only the diagonal is nonzero, so each count is its right-hand side over
    // the diagonal entry.
    return std::array<Fraction, 3>{rows[0][3] / rows[0][0], rows[1][3] / rows[1][1],
                                   rows[2][3] / rows[2][2]};
}

std::string CheckFarm(const generators::ShownProblem& shown)
{
    const std::string text = checkers::StatementText(shown);
    const auto farm = ReadFarm(text);
    if (!farm)
        return "the statement is not understood: " + text;
    if (farm->facts.size() != 3)
        return "the statement gives " + std::to_string(farm->facts.size()) + " facts, not 3";
    const auto counts = Solve(farm->facts);
    if (!counts)
        return "the stated facts do not fix the counts";
    Fraction answer;
    for (size_t i = 0; i < 3; ++i) {
        const Fraction c = (*counts)[i];
        // Every count must be a positive whole number. The answer is the asked weights applied to
        // the counts, for example cows + sheep + pigs for "animals".
        if (c.Den() != 1 || c.Num() <= 0)
            return "a count is not a positive whole number";
        answer = answer + Fraction(farm->asked[i]) * c;
    }

    std::array<double, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const auto v = checkers::BoxNumber(shown.boxes[static_cast<size_t>(box)]);
        if (!v)
            return "box " + checkers::Letter(box) + " shows no number";
        values[static_cast<size_t>(box)] = *v;
    }
    // Unlike type 12, box values here are compared exactly, both with each other and with the
    // answer.
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            if (values[static_cast<size_t>(a)] == values[static_cast<size_t>(b)])
                return "boxes " + checkers::Letter(a) + " and " + checkers::Letter(b) +
                       " show the same value";
    if (shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";

    // 'E' maps to 5, so with box E keyed every box A-D must miss the answer.
    const int marked = shown.correctLetter[0] - 'A' + 1;
    for (int box = 1; box <= 4; ++box) {
        const bool right = values[static_cast<size_t>(box)] == answer.ToDouble();
        if (right != (box == marked))
            return "box " + checkers::Letter(box) +
                   (box == marked ? " is marked but is not the answer" : " shows the answer");
    }
    return "";
}

// Registers the check for problem type 23 during static initialisation.
const bool registered = checkers::RegisterCheck({23}, CheckFarm);

} // namespace
