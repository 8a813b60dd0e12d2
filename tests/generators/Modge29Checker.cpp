// Type 15 worked out from what the student is shown: the shape, the given measure and its ratio,
// the asked measure and the order of the figures are read from the statement; the asked ratio
// is k to the power (asked dimension / given dimension), exact where that power is whole, and
// each box is compared with it by value within the four decimals the boxes show.

#include "ProblemCheckers.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <regex>
#include <string>

namespace {

// The measures each shape has, by the dimension of the measure.
int Dimension(const std::string& shape, const std::string& measure)
{
    static const std::map<std::string, std::map<std::string, int>> kMeasures = {
        {"sphere", {{"RADIUS", 1}, {"SURFACE AREA", 2}, {"VOLUME", 3}}},
        {"cube", {{"SIDE", 1}, {"SURFACE AREA", 2}, {"VOLUME", 3}}},
        {"square", {{"SIDE", 1}, {"AREA", 2}}},
        {"circle", {{"RADIUS", 1}, {"AREA", 2}}},
        {"pentagon", {{"SIDE", 1}, {"AREA", 2}}},
    };
    const auto s = kMeasures.find(shape);
    if (s == kMeasures.end())
        return 0;
    const auto m = s->second.find(measure);
    return m == s->second.end() ? 0 : m->second;
}

// k^(num/den) for whole k >= 2 and a reduced fraction num/den with den 1, 2 or 3: whole powers
// exactly, roots as the nearest double.
double Power(int k, int num, int den)
{
    double whole = 1;
    for (int i = 0; i < std::abs(num); ++i)
        whole *= k;
    double value = den == 1 ? whole : den == 2 ? std::sqrt(whole) : std::cbrt(whole);
    return num < 0 ? 1 / value : value;
}

std::string CheckSimilarFigures(const generators::ShownProblem& shown)
{
    static const std::regex statement(
        R"(The ([A-Z ]+) of a ([a-z]+) is ([0-9]+) times the ([A-Z ]+) of another ([a-z]+)\. )"
        R"(The ([A-Z ]+) of the (FIRST|SECOND) is how many times that of the (FIRST|SECOND)\?)");
    std::smatch m;
    const std::string text = checkers::StatementText(shown);
    if (!std::regex_match(text, m, statement))
        return "the statement cannot be read";
    const std::string shape = m[2];
    if (m[5] != shape || m[4] != m[1])
        return "the two figures are not named alike";
    const int k = std::stoi(m[3]);
    if (k < 2 || k > 9)
        return "the ratio " + m[3].str() + " is not 2 to 9";
    const int given = Dimension(shape, m[1]);
    const int asked = Dimension(shape, m[6]);
    if (given == 0 || asked == 0)
        return "a " + shape + " has no such measure";
    if (given == asked)
        return "the asked measure is the given one";
    if (m[7] == m[8])
        return "the question compares a figure with itself";

    // The first figure's measure over the second's is k^(asked/given).
    int num = asked;
    int den = given;
    const int common = std::gcd(num, den);
    num /= common;
    den /= common;
    if (m[7] == "SECOND")
        num = -num;
    const double answer = Power(k, num, den);

    if (shown.choiceCount != 5 || shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";
    const int marked = shown.correctLetter[0] - 'A' + 1;
    if (marked == 5)
        return "box E is marked, but the answer is always among the boxes";
    static const std::regex plain(R"(-?[0-9]+(\.[0-9]{1,4})?)");
    std::array<double, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const std::string& boxText = shown.boxes[static_cast<size_t>(box)];
        if (!std::regex_match(boxText, plain))
            return "box " + checkers::Letter(box) + " does not show a number to four places";
        const double v = std::strtod(boxText.c_str(), nullptr);
        values[static_cast<size_t>(box)] = v;
        for (int other = 1; other < box; ++other)
            if (values[static_cast<size_t>(other)] == v)
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " show one value";
        // Rounded to four places, the right value lies within half a unit of the last place.
        const bool right = std::fabs(v - answer) <= 0.00005 * (1 + 1e-9);
        if (right != (box == marked))
            return "box " + checkers::Letter(box) +
                   (box == marked ? " is marked but is not the asked ratio"
                                  : " shows the asked ratio too");
    }
    return "";
}

const bool registered = checkers::RegisterCheck({15}, CheckSimilarFigures);

} // namespace
