// Type 11 worked out from what the student is shown: the stated prices, percentages and cost of
// the mixture are read from the statement, the question tells what is asked, and the two
// relations every mixture obeys (the percentages make 100; 100 times the cost of a pound is the
// sum of price times percentage) give the asked value, which only the marked box may show.

#include "ProblemCheckers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <regex>
#include <string>

namespace {

using checkers::Letter;

constexpr std::array<const char*, 3> kSeeds = {"rye grass", "bluegrass", "fescue"};

int SeedIndex(const std::string& name)
{
    for (int s = 0; s < 3; ++s)
        if (name == kSeeds[static_cast<size_t>(s)])
            return s;
    return -1;
}

// Relative tolerance once |b| exceeds 1, absolute below it: for an answer of 29.5 a box passes
// within 2.95e-5.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-6 * std::max(1.0, std::fabs(b)); }

// Each slot stays empty until the statement gives it, and count holds how many slots ReadFacts
// filled; CompletePercentages later fills a slot without touching count.
struct Facts {
    std::array<std::optional<double>, 3> price;
    std::array<std::optional<double>, 3> percent;
    std::optional<double> cost; // of a pound of the mixture
    int count = 0;
};

// Returns an empty string when the facts read cleanly, otherwise the reason they do not.
std::string ReadFacts(const std::string& text, Facts& facts)
{
    static const std::regex priceFact(R"(\* The cost of (rye grass|bluegrass|fescue) is )"
                                      R"((\d+(?:\.\d+)?) cents/pound\.)");
    static const std::regex percentFact(
        R"(\* (\d+)% of the mixture is (rye grass|bluegrass|fescue)\.)");
    static const std::regex costFact(
        R"(\* One pound of the mixture costs (\d+(?:\.\d+)?) cents\.)");
    // A slot already holding a value is refused, so a seed priced twice fails instead of being
    // overwritten.
    auto note = [&facts](std::optional<double>& slot, double value) {
        if (slot)
            return false;
        slot = value;
        ++facts.count;
        return true;
    };
    for (std::sregex_iterator m(text.begin(), text.end(), priceFact), end; m != end; ++m)
        if (!note(facts.price[static_cast<size_t>(SeedIndex((*m)[1]))], std::stod((*m)[2])))
            return "a price is stated twice";
    for (std::sregex_iterator m(text.begin(), text.end(), percentFact), end; m != end; ++m)
        if (!note(facts.percent[static_cast<size_t>(SeedIndex((*m)[2]))], std::stod((*m)[1])))
            return "a percentage is stated twice";
    for (std::sregex_iterator m(text.begin(), text.end(), costFact), end; m != end; ++m)
        if (!note(facts.cost, std::stod((*m)[1])))
            return "the cost of the mixture is stated twice";
    // Each '*' in the text must open a fact one of the three patterns read; a bullet with other
    // wording leaves count below the number of stars.
    const long bullets = std::count(text.begin(), text.end(), '*');
    if (bullets != facts.count)
        return "a bulleted fact cannot be read";
    // Three prices, three percentages and the cost make seven values; the five stated leave room
    // for the asked one and one hidden.
    if (facts.count != 5)
        return std::to_string(facts.count) + " facts are stated, not 5";
    return "";
}

// The one percentage that is not stated, from the sum of 100; false when more are missing.
bool CompletePercentages(Facts& f)
{
    int missing = -1;
    double sum = 0;
    for (int s = 0; s < 3; ++s) {
        const auto& p = f.percent[static_cast<size_t>(s)];
        if (!p) {
            if (missing >= 0)
                return false;
            missing = s;
        } else {
            sum += *p;
        }
    }
    // For example, rye grass 30 and bluegrass 50 give fescue 100 - 80 = 20.
    if (missing >= 0)
        f.percent[static_cast<size_t>(missing)] = 100 - sum;
    return true;
}

// The asked value worked out from the facts, or why it cannot be.
struct Answer {
    std::optional<double> value;
    std::string failure;
};

Answer Solve(const std::string& text, Facts f)
{
    static const std::regex askCost(
        R"(What is the cost \(in cents\) of a pound of the mixture\?$)");
    static const std::regex askSelling(
        R"(If the mixture is to be sold at a (\d+) percent profit, )"
        R"(what should the selling price be \(in cents\) per pound\?$)");
    static const std::regex askPercent(
        R"(What percentage of the mixture is (rye grass|bluegrass|fescue)\?$)");
    static const std::regex askPrice(
        R"(What is the cost of a pound of (rye grass|bluegrass|fescue) \(in cents\)\?$)");
    std::smatch m;
    // Sums price times percentage over the seeds other than skip, where -1 skips none; every slot
    // it reads must already be filled.
    auto weighted = [&f](int skip) {
        double sum = 0;
        for (size_t s = 0; s < 3; ++s)
            if (static_cast<int>(s) != skip)
                sum += *f.price[s] * *f.percent[s];
        return sum;
    };
    auto allPrices = [&f] { return f.price[0] && f.price[1] && f.price[2]; };

    // Only askSelling has a capture group, so m.size() is 2 just for the profit question; 27.5 at
    // 15 percent gives 27.5 * 1.15 = 31.625.
    if (std::regex_search(text, m, askCost) || std::regex_search(text, m, askSelling)) {
        if (f.cost)
            return {{}, "the asked cost is stated"};
        if (!allPrices() || !CompletePercentages(f))
            return {{}, "the facts do not give the cost"};
        // For the worked draw: (25*30 + 40*50 + 10*20) / 100 = 2950 / 100 = 29.5.
        const double cost = weighted(-1) / 100;
        if (m.size() == 2)
            return {cost * (1 + std::stod(m[1]) / 100), ""};
        return {cost, ""};
    }
    if (std::regex_search(text, m, askPercent)) {
        const auto u = static_cast<size_t>(SeedIndex(m[1]));
        if (f.percent[u])
            return {{}, "the asked percentage is stated"};
        if (!allPrices() || !f.cost)
            return {{}, "the facts do not give the percentage"};
        // When at most one percentage is missing, the sum of 100 alone gives the asked one.
        if (CompletePercentages(f))
            return {f.percent[u], ""};
        // Two percentages unknown: their sum is known, and the cost splits it.
        size_t h = 0; // the other unknown
        size_t k = 0; // the stated one
        for (size_t s = 0; s < 3; ++s) {
            if (s == u)
                continue;
            if (f.percent[s])
                k = s;
            else
                h = s;
        }
        // k starts at 0, so when neither other seed has a stated percentage this slot is empty and
        // the check fires.
        if (!f.percent[k])
            return {{}, "no percentage is stated"};
        const double rest = 100 - *f.percent[k];
        const double dx = *f.price[u] - *f.price[h];
        if (dx == 0)
            return {{}, "the facts leave the asked percentage open (equal prices)"};
        // From 100c = xu*pu + xh*(rest - pu) + xk*pk. Worked: (2950 - 10*20 - 40*80) / (25 - 40) =
        // -450 / -15 = 30.
        return {(100 * *f.cost - *f.price[k] * *f.percent[k] - *f.price[h] * rest) / dx, ""};
    }
    if (std::regex_search(text, m, askPrice)) {
        const auto u = static_cast<size_t>(SeedIndex(m[1]));
        if (f.price[u])
            return {{}, "the asked price is stated"};
        if (!f.cost || !CompletePercentages(f))
            return {{}, "the facts do not give the price"};
        for (size_t s = 0; s < 3; ++s)
            if (s != u && !f.price[s])
                return {{}, "two prices are missing"};
        // A zero percentage would be the divisor below.
        if (*f.percent[u] == 0)
            return {{}, "the asked seed is no part of the mixture"};
        // For instance a cost of 27.5, rye grass 30 at 50 and fescue 25 at 20, with bluegrass at
        // 30: (2750 - 1500 - 500) / 30 = 25.
        return {(100 * *f.cost - weighted(static_cast<int>(u))) / *f.percent[u], ""};
    }
    return {{}, "the question cannot be read"};
}

std::string CheckMixture(const generators::ShownProblem& shown)
{
    const std::string text = checkers::StatementText(shown);
    const std::string opening =
        "A mixture of grass seed is made up of rye grass, blue grass, and fescue. ";
    // rfind from position 0 succeeds only when the text starts with the opening.
    if (text.rfind(opening, 0) != 0)
        return "the statement does not open with the mixture";
    Facts facts;
    if (std::string failure = ReadFacts(text, facts); !failure.empty())
        return failure;
    const Answer answer = Solve(text, facts);
    if (!answer.value)
        return answer.failure;

    // Letter 'A' maps to box 1, 'D' to box 4; with box E marked, none of boxes 1 to 4 may show the
    // answer.
    const int marked = shown.correctLetter[0] - 'A' + 1;
    std::array<double, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const std::string& boxText = shown.boxes[static_cast<size_t>(box)];
        const auto v = checkers::BoxNumber(boxText);
        // Plain numbers: a 0 before a leading point, no exponent.
        if (!v || boxText.find('E') != std::string::npos || boxText[0] == '.' ||
            boxText.rfind("-.", 0) == 0)
            return "box " + Letter(box) + " shows no plain number: " + boxText;
        values[static_cast<size_t>(box)] = *v;
        // Two boxes within 1e-9 of each other count as one value.
        for (int other = 1; other < box; ++other)
            if (std::fabs(values[static_cast<size_t>(other)] - *v) < 1e-9)
                return "boxes " + Letter(other) + " and " + Letter(box) + " show one value";
        // The marked box must match the answer and every other box must not, so exactly one of
        // boxes 1 to 4 shows it unless box E is marked.
        if (Near(*v, *answer.value) != (box == marked))
            return "box " + Letter(box) +
                   (box == marked ? " is marked but shows " + boxText + ", not the answer"
                                  : " shows the answer too");
    }
    if (shown.choiceCount != 5 || shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";
    return "";
}

// The check is registered for type 11 when the namespace's static objects are initialised.
const bool registered = checkers::RegisterCheck({11}, CheckMixture);

} // namespace
