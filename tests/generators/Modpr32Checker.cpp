// Type 24 on its own: reads the salesman's stated periods from the statement as a time line of
// known total sales ("first n days" from the start, "next n days" after the last period, an
// open stretch at a stated rate after it), answers the question from that line and finds the
// boxes that show the answer to two places.

#include "ProblemCheckers.h"

#include <cmath>
#include <map>
#include <optional>
#include <regex>

namespace {

// What the statement says: total sales at known days, and maybe an open stretch at a known
// rate from the end of the last stated period.
struct SalesLine {
    std::map<int, double> salesBy{{0, 0}}; // day -> total sales over days 1 to day
    int end = 0;                           // the last day of the stated periods
    double lastRate = 0;                   // the average of the period that ends there
    std::optional<double> openRate;        // the rate from end on
};

struct Question {
    int kind = 0; // 1 whole period, 2 last n days, 3 days worked, 4 first n days
    int number = 0;
};

// The answer, or a text saying why the statement has none.
struct Answer {
    double value = 0;
    std::string fault;
};

Answer Work(const SalesLine& line, const Question& q)
{
    auto known = [&line](int day) { return line.salesBy.count(day) > 0; };
    switch (q.kind) {
    case 1:
        if (line.openRate || line.end == 0)
            return {0, "the whole period is not stated"};
        return {line.salesBy.at(line.end) / line.end, ""};
    case 2: {
        const int from = line.end - q.number;
        if (line.openRate || q.number <= 0 || from < 0 || !known(from))
            return {0, "the last days' sales are not fixed"};
        const double value = (line.salesBy.at(line.end) - line.salesBy.at(from)) / q.number;
        if (value <= 0)
            return {0, "the last days' average is not above 0"};
        return {value, ""};
    }
    case 3: {
        // A N = S(end) + r (N - end).
        if (!line.openRate)
            return {0, "no remaining days are stated"};
        const double rate = *line.openRate;
        if (q.number == rate)
            return {0, "the stated average is the remaining days' one: no number of days"};
        const double days = (line.salesBy.at(line.end) - rate * line.end) / (q.number - rate);
        if (days <= line.end + 1e-9)
            return {0, "the stated average leaves no remaining days"};
        return {days, ""};
    }
    case 4:
        if (!line.openRate || q.number <= line.end)
            return {0, "the first days reach no further than the stated periods"};
        return {(line.salesBy.at(line.end) + *line.openRate * (q.number - line.end)) / q.number,
                ""};
    }
    return {0, "no question"};
}

std::optional<std::pair<SalesLine, Question>> ReadStatement(const std::string& text)
{
    static const std::string kOpening = "A magazine salesman had the following sales: ";
    if (text.rfind(kOpening, 0) != 0)
        return std::nullopt;
    std::string rest = text.substr(kOpening.size());
    static const std::regex period(
        "\xFD His average was (\\d+) sales per day during the (first|next) (\\d+) days on the "
        "job\\. ");
    static const std::regex remaining(
        "\xFD His average was (\\d+) sales per day during the remaining days on the job\\. ");
    static const std::regex increase(
        "\xFD From then on he averaged (\\d+) sales more than that per day\\. ");
    SalesLine line;
    for (bool found = true; found && !line.openRate;) {
        std::smatch m;
        found = false;
        if (std::regex_search(rest, m, period, std::regex_constants::match_continuous)) {
            const double average = std::stod(m[1]);
            const int days = std::stoi(m[3]);
            const int from = m[2] == "first" ? 0 : line.end;
            const int to = from + days;
            const double total = line.salesBy.at(from) + average * days;
            if (line.salesBy.count(to) && std::fabs(line.salesBy.at(to) - total) > 1e-9)
                return std::nullopt; // two facts that disagree
            line.salesBy[to] = total;
            if (to > line.end) {
                line.end = to;
                line.lastRate = average;
            }
            found = true;
        } else if (std::regex_search(rest, m, remaining, std::regex_constants::match_continuous)) {
            line.openRate = std::stod(m[1]);
            found = true;
        } else if (std::regex_search(rest, m, increase, std::regex_constants::match_continuous)) {
            line.openRate = line.lastRate + std::stod(m[1]);
            found = true;
        }
        if (found)
            rest = m.suffix();
    }
    static const std::vector<std::pair<int, std::regex>> kQuestions = {
        {1, std::regex("What was his average sales per day for the entire period\\?")},
        {2, std::regex("What was his average sales for the last (\\d+) days on the job\\?")},
        {3, std::regex("How many days did he work if he averaged (\\d+) sales per day during "
                       "the entire period\\?")},
        {4, std::regex("What was his average sales during the first (\\d+) days on the job\\?")},
    };
    for (const auto& [kind, form] : kQuestions) {
        std::smatch m;
        if (std::regex_match(rest, m, form))
            return std::make_pair(line, Question{kind, m.size() > 1 ? std::stoi(m[1]) : 0});
    }
    return std::nullopt;
}

std::string CheckAverages(const generators::ShownProblem& shown)
{
    const auto read = ReadStatement(checkers::StatementText(shown));
    if (!read)
        return "the statement cannot be read";
    const Answer answer = Work(read->first, read->second);
    if (!answer.fault.empty())
        return answer.fault;

    const int marked = shown.correctLetter[0] - 'A' + 1;
    std::array<double, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        const auto v = checkers::BoxNumber(text);
        const size_t point = text.find('.');
        if (!v || text.find('E') != std::string::npos ||
            (point != std::string::npos && text.size() - point > 3))
            return "box " + checkers::Letter(box) + " shows no number to two places";
        values[static_cast<size_t>(box)] = *v;
        for (int other = 1; other < box; ++other)
            if (std::fabs(values[static_cast<size_t>(other)] - *v) < 0.001)
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " show one value";
        // A box is right when it shows the answer rounded to two places.
        const bool right = std::fabs(*v - answer.value) <= 0.005 + 1e-9;
        if (right != (box == marked))
            return "box " + checkers::Letter(box) +
                   (box == marked ? " is marked but does not show the answer"
                                  : " shows the answer too");
    }
    if (shown.choiceCount != 5 || shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";
    return "";
}

const bool registered = checkers::RegisterCheck({24}, CheckAverages);

} // namespace
