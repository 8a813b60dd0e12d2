// Type 12 on its own: reads the stated facts about the money collection from the statement,
// works the missing quantity out from V = B + C, C = Q + D, B = bills % of V and D = dimes % of
// C, and compares it with the boxes.

#include "ProblemCheckers.h"

#include <cmath>
#include <map>
#include <optional>
#include <regex>

namespace {

// The quantities a statement can state or ask: shares in percent, amounts in dollars.
enum class Quantity { BillShare, Quarters, Coins, Total, DimeShare };

struct Collection {
    std::map<Quantity, double> stated;
    std::optional<Quantity> asked;
};

std::optional<Collection> ReadCollection(const std::string& text)
{
    // The opening has to match from the first character, with single spaces between its words. The
    // facts start right after its final space.
    static const std::string kOpening = "A money collection consists of dollar bills, quarters, "
                                        "and dimes. You are given the following additional "
                                        "information: ";
    if (text.rfind(kOpening, 0) != 0)
        return std::nullopt;
    // Pairs each quantity with two things. One is a fact pattern whose first group captures the
    // number. The other is the exact wording of the question that asks for that quantity.
    struct Form {
        Quantity quantity;
        std::regex fact;
        std::string question;
    };
    static const std::vector<Form> kForms = {
        {Quantity::BillShare, std::regex(R"(\* (\d+)% of the total amount is in dollar bills\.)"),
         "What % of the total amount is in dollar bills?"},
        {Quantity::Quarters, std::regex(R"(\* \$(\d+) of the total amount is in quarters\.)"),
         "What is the value of the quarters?"},
        {Quantity::Coins, std::regex(R"(\* \$(\d+) of the total amount is in coins\.)"),
         "What is the value of the coins?"},
        {Quantity::Total, std::regex(R"(\* \$(\d+) is the total value of the collection\.)"),
         "What is the total value of the collection?"},
        {Quantity::DimeShare, std::regex(R"(\* (\d+)% of the amount in coins is in dimes\.)"),
         "What % of the amount in coins is in dimes?"},
    };
    std::string rest = text.substr(kOpening.size());
    Collection c;
    // The facts one after another, then the question and nothing else.
    for (bool found = true; found;) {
        found = false;
        for (const Form& form : kForms) {
            std::smatch match;
            if (std::regex_search(rest, match, form.fact,
                                  std::regex_constants::match_continuous)) {
                if (c.stated.count(form.quantity))
                    return std::nullopt;
                c.stated[form.quantity] = std::stod(match[1]);
                // Cuts off the matched fact and at most one following space, so the next fact
                // again starts at position 0.
                rest = rest.substr(static_cast<size_t>(match.length(0)));
                if (!rest.empty() && rest[0] == ' ')
                    rest.erase(0, 1);
                found = true;
            }
        }
    }
    // The remainder must equal one question exactly. Otherwise asked stays empty and the statement
    // is rejected. A question about a quantity that is also stated is rejected too.
    for (const Form& form : kForms)
        if (rest == form.question)
            c.asked = form.quantity;
    if (!c.asked || c.stated.count(*c.asked))
        return std::nullopt;
    return c;
}

// The asked quantity from the stated ones, or nullopt when they do not fix it.
std::optional<double> Solve(const Collection& c)
{
    auto has = [&c](Quantity q) { return c.stated.count(q) > 0; };
    // at is only reached after has has confirmed the key, so it never throws here.
    auto get = [&c](Quantity q) { return c.stated.at(q); };
    // Every relation needs the fractions that are not in the dollar bills or the dimes.
    std::optional<double> coinFraction, quarterFraction, total, coins, quarters;
    // The shares become fractions. A 50 % bill share gives coinFraction 0.5 (C / V). A 20 % dime
    // share gives quarterFraction 0.8 (Q / C).
    if (has(Quantity::BillShare))
        coinFraction = 1 - get(Quantity::BillShare) / 100;
    if (has(Quantity::DimeShare))
        quarterFraction = 1 - get(Quantity::DimeShare) / 100;
    if (has(Quantity::Total))
        total = get(Quantity::Total);
    if (has(Quantity::Coins))
        coins = get(Quantity::Coins);
    if (has(Quantity::Quarters))
        quarters = get(Quantity::Quarters);
    // C from Q and the dime share; the shares must leave something in quarters.
    if (!coins && quarters && quarterFraction && *quarterFraction > 0)
        coins = *quarters / *quarterFraction;
    if (!coins && total && coinFraction)
        coins = *total * *coinFraction;

    // Each branch derives the asked value from C and divides only by a positive quantity. For
    // example, 75 % bills, Q = $20 and 20 % dimes give C = 20 / 0.8 = 25 and V = 25 / 0.25 = 100.
    // V = 48 and C = 36 give a bill share of 100 × 12 / 48 = 25.
    switch (*c.asked) {
    case Quantity::BillShare:
        if (!total || !coins || *total <= 0)
            return std::nullopt;
        return 100 * (*total - *coins) / *total;
    case Quantity::Quarters:
        if (!coins || !quarterFraction)
            return std::nullopt;
        return *coins * *quarterFraction;
    case Quantity::Coins:
        // The coins can be asked directly; the result is nullopt when neither route above fixed C.
        return coins;
    case Quantity::Total:
        if (!coins || !coinFraction || *coinFraction <= 0)
            return std::nullopt;
        return *coins / *coinFraction;
    case Quantity::DimeShare:
        if (!coins || !quarters || *coins <= 0)
            return std::nullopt;
        return 100 * (*coins - *quarters) / *coins;
    }
    // Only reached if asked holds a value outside the five enumerators.
    return std::nullopt;
}

// Values within a hundredth count as the same, both between two boxes and against the answer.
bool Near(double a, double b) { return std::fabs(a - b) < 0.01; }

std::string CheckCollection(const generators::ShownProblem& shown)
{
    const std::string text = checkers::StatementText(shown);
    const auto collection = ReadCollection(text);
    if (!collection)
        return "the statement is not understood: " + text;
    const auto answer = Solve(*collection);
    if (!answer)
        return "the stated facts do not fix the asked quantity";
    // A sound problem asks for a positive amount, or a share strictly between 0 and 100.
    if (*answer <= 0 || (collection->asked == Quantity::BillShare && *answer >= 100) ||
        (collection->asked == Quantity::DimeShare && *answer >= 100))
        return "the asked quantity is out of range";

    // Index 0 is unused, so indices 1-4 line up with boxes A-D.
    std::array<double, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const auto v = checkers::BoxNumber(shown.boxes[static_cast<size_t>(box)]);
        if (!v)
            return "box " + checkers::Letter(box) + " shows no number";
        values[static_cast<size_t>(box)] = *v;
    }
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            if (Near(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]))
                return "boxes " + checkers::Letter(a) + " and " + checkers::Letter(b) +
                       " show the same value";
    if (shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";

    // Maps 'A'-'D' to 1-4. A keyed 'E' gives 5, which matches no box here, so every box A-D must
    // then miss the answer.
    const int marked = shown.correctLetter[0] - 'A' + 1;
    for (int box = 1; box <= 4; ++box) {
        const bool right = Near(values[static_cast<size_t>(box)], *answer);
        // A box must show the answer exactly when it is the marked one. The first box that breaks
        // this is reported.
        if (right != (box == marked))
            return "box " + checkers::Letter(box) +
                   (box == marked ? " is marked but is not the answer" : " shows the answer");
    }
    // An empty message means the problem is sound.
    return "";
}

// Registers the check for problem type 12 during static initialisation; the bool only exists to
// make that call run.
const bool registered = checkers::RegisterCheck({12}, CheckCollection);

} // namespace
