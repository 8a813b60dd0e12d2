// Type 21 worked out from what the student is shown: the stated radius, height, rate,
// percentage and time are read from the sentences, the missing quantity follows from the
// can's volume (pi r^2 h) and the fill relation (p/100 of the volume = rate x time), and the
// boxes are judged against it: a number within 1 % (the stated time is whole seconds), a time
// when it is the worked-out time cut to whole seconds.

#include "ProblemCheckers.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <regex>
#include <string>

namespace {

// "6 minutes 16 seconds", "1 minute 1 second", "3 seconds", "2 minutes", and "2 minutes 10"
// (a bare number after the minutes counts seconds): the time in seconds.
std::optional<double> ParseTime(const std::string& text)
{
    static const std::regex time(R"((?:(\d+) minutes?)? ?(?:(\d+)(?: seconds?)?)?)");
    std::smatch m;
    if (text.empty() || !std::regex_match(text, m, time) || (!m[1].matched && !m[2].matched))
        return std::nullopt;
    // A bare number with no minutes before it says nothing.
    if (!m[1].matched && text.find("second") == std::string::npos)
        return std::nullopt;
    double seconds = 0;
    if (m[1].matched)
        seconds += 60 * std::stod(m[1]);
    if (m[2].matched)
        seconds += std::stod(m[2]);
    return seconds;
}

struct Given {
    std::optional<double> rate, radius, height, percentage, time;
    enum class Asked { Rate, Area, Height, Percentage, Time } asked{};
};

std::optional<Given> ReadStatement(const std::string& text, std::string& problem)
{
    static const std::string number = R"((\d+(?:\.\d+)?))";
    static const std::string timeText = R"((\d+ minutes?(?: \d+(?: seconds?)?)?|\d+ seconds?))";
    static const std::regex rate("Water is being added at a constant rate of " + number +
                                 R"( cubic cm per second\.)");
    static const std::regex radius("The base of the can has radius " + number + R"( cm\.)");
    static const std::regex height("The height of the can is " + number + R"( cm\.)");
    static const std::regex clause("If " + number + " per cent of the can can be filled in " +
                                   timeText + " ?, (.*)");
    static const std::regex percentage("What per cent of the can can be filled in " +
                                       timeText + R"( ?\?)");
    static const std::regex time("How long will it take to fill " + number +
                                 R"( per cent of the can\?)");

    const std::string opening = "A cylindrical can is being filled. ";
    if (text.rfind(opening, 0) != 0) {
        problem = "the statement does not open with the can";
        return std::nullopt;
    }
    Given given;
    std::string rest = text.substr(opening.size());
    std::smatch m;
    // The stated sentences, in any order, then the question. A time of whole minutes keeps its
    // two trailing blanks, so a blank may stand before the comma or question mark after it.
    for (bool found = true; found;) {
        found = false;
        for (const auto* sentence : {&rate, &radius, &height}) {
            if (std::regex_search(rest, m, *sentence,
                                  std::regex_constants::match_continuous)) {
                const double value = std::stod(m[1]);
                (sentence == &rate     ? given.rate
                 : sentence == &radius ? given.radius
                                       : given.height) = value;
                rest = m.suffix().str();
                if (!rest.empty() && rest[0] == ' ')
                    rest.erase(0, 1);
                found = true;
            }
        }
    }
    if (std::regex_match(rest, m, clause)) {
        given.percentage = std::stod(m[1]);
        given.time = ParseTime(m[2]);
        const std::string question = m[3];
        if (question == "at what rate (cubic cm per second) is water being added to the can?")
            given.asked = Given::Asked::Rate;
        else if (question == "what is the area of the base of the can?")
            given.asked = Given::Asked::Area;
        else if (question == "what is the height of the can?")
            given.asked = Given::Asked::Height;
        else {
            problem = "question not understood: " + question;
            return std::nullopt;
        }
    } else if (std::regex_match(rest, m, percentage)) {
        given.time = ParseTime(m[1]);
        given.asked = Given::Asked::Percentage;
    } else if (std::regex_match(rest, m, time)) {
        given.percentage = std::stod(m[1]);
        given.asked = Given::Asked::Time;
    } else {
        problem = "sentence not understood: " + rest;
        return std::nullopt;
    }
    return given;
}

std::string CheckCan(const generators::ShownProblem& shown)
{
    std::string problem;
    const auto given = ReadStatement(checkers::StatementText(shown), problem);
    if (!given)
        return problem;
    using Asked = Given::Asked;
    const Asked asked = given->asked;
    // Exactly what the question needs is stated: the area question gives no radius, and the
    // others give the radius; the rate, height, percentage and time are stated unless asked.
    const bool complete = given->rate.has_value() == (asked != Asked::Rate) &&
                          given->radius.has_value() == (asked != Asked::Area) &&
                          given->height.has_value() == (asked != Asked::Height) &&
                          given->percentage.has_value() == (asked != Asked::Percentage) &&
                          given->time.has_value() == (asked != Asked::Time);
    if (!complete)
        return "the statement does not give exactly what the question needs";

    // p/100 x pi r^2 h = rate x time, solved for the missing quantity.
    const double pi = std::numbers::pi;
    double value = 0;
    switch (asked) {
    case Asked::Rate:
        value = *given->percentage / 100 * pi * *given->radius * *given->radius *
                *given->height / *given->time;
        break;
    case Asked::Area:
        value = *given->rate * *given->time / (*given->percentage / 100 * *given->height);
        break;
    case Asked::Height:
        value = *given->rate * *given->time /
                (*given->percentage / 100 * pi * *given->radius * *given->radius);
        break;
    case Asked::Percentage:
        value = 100 * *given->rate * *given->time /
                (pi * *given->radius * *given->radius * *given->height);
        break;
    case Asked::Time:
        value = *given->percentage / 100 * pi * *given->radius * *given->radius *
                *given->height / *given->rate;
        break;
    }

    std::array<double, 5> boxes{};
    std::array<bool, 5> shows{};
    int showing = 0;
    for (int box = 1; box <= 4; ++box) {
        const std::string& text = shown.boxes[static_cast<size_t>(box)];
        const auto b = asked == Asked::Time ? ParseTime(text) : checkers::BoxNumber(text);
        if (!b)
            return "box " + checkers::Letter(box) + " cannot be read: " + text;
        boxes[static_cast<size_t>(box)] = *b;
        for (int other = 1; other < box; ++other)
            if (boxes[static_cast<size_t>(other)] == *b)
                return "boxes " + checkers::Letter(other) + " and " + checkers::Letter(box) +
                       " show one value";
        // A time is shown cut to whole seconds (the small allowance is for the seven decimals
        // of pi the times are worked with); a number to within 1 % and its four decimals.
        const bool right =
            asked == Asked::Time
                ? *b <= value + 0.01 && value < *b + 1
                : std::fabs(*b - value) <= 0.01 * std::max(std::fabs(*b), value) + 0.0001;
        shows[static_cast<size_t>(box)] = right;
        showing += right ? 1 : 0;
    }
    if (shown.choiceCount != 5 || shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";
    if (showing > 1)
        return "more than one box shows the answer " + std::to_string(value);
    if (shown.correctLetter == "E")
        return showing == 0 ? ""
                            : "E is marked, but a box shows the answer " + std::to_string(value);
    const int marked = shown.correctLetter[0] - 'A' + 1;
    if (!shows[static_cast<size_t>(marked)])
        return "box " + shown.correctLetter + " is marked but the answer is " +
               std::to_string(value);
    return "";
}

const bool registered = checkers::RegisterCheck({21}, CheckCan);

} // namespace
