// Type 22 on its own: reads the current, the swimmer's rate, the distance and the times the
// statement gives, works the asked quantity out from distance = rate x time (b the swimmer's
// rate in still water, s the stream's: downstream b + s, upstream b - s, floating s, running on
// the bank the rate itself) and compares it with the boxes at the four decimals they show.

#include "ProblemCheckers.h"

#include <array>
#include <cmath>
#include <optional>
#include <regex>

namespace {

const std::string kNumber = R"((\d+(?:\.\d+)?))";

std::optional<double> Find(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern)))
        return std::nullopt;
    return std::stod(match[1]);
}

struct Answer {
    double value = 0;
    std::string unit;
};

// The asked quantity from the statement, or a text saying why it cannot be had.
std::optional<Answer> Solve(const std::string& text, std::string& why)
{
    static const std::string kOpening =
        "A and B are points on the side of a stream, with B downstream of A. ";
    if (text.rfind(kOpening, 0) != 0) {
        why = "the statement does not begin with the stream";
        return std::nullopt;
    }
    const auto s = Find(text, "The current of the stream is " + kNumber + " meters per second\\. ");
    if (!s) {
        why = "no current is stated";
        return std::nullopt;
    }
    const auto rate = Find(text, "You swim at a constant rate of " + kNumber +
                                     " meters per second If you swim");
    const auto distance = Find(text, "The distance from A to B is " + kNumber + " meters\\. ");
    const auto floatTime = Find(text, "Floating with the current, the trip from A to B takes " +
                                          kNumber + " seconds\\.");
    const auto haveTime = Find(text, "You have only " + kNumber +
                                         " seconds to travel from A to B\\. How fast");

    std::smatch m;
    static const std::regex swimTime(
        "If you swim (downstream|upstream) and it takes you " + kNumber +
        " seconds to travel from (A to B|B to A) (how far is it from A to B|how fast are you "
        "swimming)\\?$");
    static const std::regex swimDistance(
        "If you swim (downstream|upstream) and the distance from A to B is " + kNumber +
        " meters how long does it take you to travel from (A to B|B to A)\\?$");
    static const std::regex beatFloat("How fast must you (run on the bank of the stream|swim "
                                      "with the current) in order to arrive at point B just in "
                                      "time\\?$");

    // The ground speed of a swim: with the current downstream, against it upstream.
    auto ground = [&](const std::string& way, double b) {
        return way == "downstream" ? b + *s : b - *s;
    };
    auto routeFits = [](const std::string& way, const std::string& route) {
        return (way == "downstream") == (route == "A to B");
    };

    if (std::regex_search(text, m, swimTime)) {
        const std::string way = m[1];
        const double t = std::stod(m[2]);
        if (!routeFits(way, m[3])) {
            why = "the route goes against the stated direction";
            return std::nullopt;
        }
        if (m[4] == "how far is it from A to B") {
            if (!rate || distance || floatTime) {
                why = "the distance question does not state the rate alone";
                return std::nullopt;
            }
            if (ground(way, *rate) <= 0) {
                why = "the swimmer never gets there";
                return std::nullopt;
            }
            return Answer{t * ground(way, *rate), "meters"};
        }
        if (!distance || rate || floatTime) {
            why = "the rate question does not state the distance alone";
            return std::nullopt;
        }
        // d = (b + s) t downstream, (b - s) t upstream.
        const double b = way == "downstream" ? *distance / t - *s : *distance / t + *s;
        return Answer{b, "meters/second"};
    }
    if (std::regex_search(text, m, swimDistance)) {
        const std::string way = m[1];
        const double d = std::stod(m[2]);
        if (!routeFits(way, m[3]) || !rate || distance || floatTime) {
            why = "the time question is not stated as it should be";
            return std::nullopt;
        }
        if (ground(way, *rate) <= 0) {
            why = "the swimmer never gets there";
            return std::nullopt;
        }
        return Answer{d / ground(way, *rate), "seconds"};
    }
    if (std::regex_search(text, m, beatFloat)) {
        if (!floatTime || !haveTime || rate || distance) {
            why = "the float question lacks its times";
            return std::nullopt;
        }
        // Floating covers A to B at the current's speed.
        const double d = *s * *floatTime;
        const double needed = d / *haveTime;
        return Answer{m[1] == "run on the bank of the stream" ? needed : needed - *s,
                      "meters/second"};
    }
    why = "no question is understood";
    return std::nullopt;
}

// "36.3636 meters": the number when the unit is the one given.
std::optional<double> BoxValue(const std::string& box, const std::string& unit)
{
    std::smatch m;
    static const std::regex form(R"(^(\d+(?:\.\d{1,4})?) (meters|seconds|meters/second)$)");
    if (!std::regex_match(box, m, form) || m[2] != unit)
        return std::nullopt;
    return std::stod(m[1]);
}

// A box shows the value when the value rounds to what it shows at four decimals.
bool Shows(double shown, double value) { return std::fabs(shown - value) <= 0.00005 + 1e-9; }

std::string CheckStream(const generators::ShownProblem& shown)
{
    const std::string text = checkers::StatementText(shown);
    std::string why;
    const auto answer = Solve(text, why);
    if (!answer)
        return why + ": " + text;
    if (answer->value <= 0)
        return "the asked quantity is not positive";
    if (shown.boxes[5] != "None of the above")
        return "box E is not \"None of the above\"";

    std::array<double, 5> values{};
    for (int box = 1; box <= 4; ++box) {
        const auto v = BoxValue(shown.boxes[static_cast<size_t>(box)], answer->unit);
        if (!v)
            return "box " + checkers::Letter(box) + " does not show a number in " + answer->unit;
        values[static_cast<size_t>(box)] = *v;
    }
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            if (values[static_cast<size_t>(a)] == values[static_cast<size_t>(b)])
                return "boxes " + checkers::Letter(a) + " and " + checkers::Letter(b) +
                       " show the same value";

    const int marked = shown.correctLetter[0] - 'A' + 1;
    for (int box = 1; box <= 4; ++box) {
        const bool right = Shows(values[static_cast<size_t>(box)], answer->value);
        if (right != (box == marked))
            return "box " + checkers::Letter(box) +
                   (box == marked ? " is marked but is not the answer" : " shows the answer");
    }
    return "";
}

const bool registered = checkers::RegisterCheck({22}, CheckStream);

} // namespace
