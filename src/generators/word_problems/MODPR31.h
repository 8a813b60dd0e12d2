#pragma once

// Problem type 21: water runs at a constant rate into a cylindrical can. Of the radius, the
// height, the rate, a percentage of the can and the time that percentage takes to fill, all but
// one are stated and the student finds the missing one: four numbers, or four times in minutes
// and seconds, and "None of the above" to choose from.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <cstdint>
#include <string>

namespace MODPR31 {

// Seven decimals, as the problems have always used: not the full value of pi.
inline constexpr double piValue = 3.1415927;

// How far the value a student works back from the stated (whole-second) time may lie from the
// key, as a fraction of the key.
inline constexpr double kWorkedBackTolerance = 0.01;

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {21};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // What a question asks for.
    enum QuestionKind {
        AskRate = 1,
        AskBaseArea = 2,
        AskHeight = 3,
        AskPercentage = 4,
        AskTime = 5,
    };

    // The drawn values.
    int r = 0;      // radius of the base in cm: 5 to 35 by 5
    int p = 0;      // per cent of the can: 10 to 100 by 10
    int h = 0;      // height in cm: 20 to 40 by 2
    double v = 0;   // rate in cubic cm per second: 2.5 to 50 by 2.5
    int questionKind = 0;
    int noneDraw = 0; // 0 makes box E the right answer
    int textMode = 0; // 1: the choices are the time texts

    // The time to fill p per cent, cut to whole seconds, and its parts. The largest problem
    // takes 61,575 seconds: more than a 16-bit count holds.
    std::int32_t s = 0;
    std::int32_t m = 0;  // whole minutes
    std::int32_t q = 0;  // the seconds left over, 0 to 59
    std::int32_t q2 = 0; // (q + 10) mod 60
    std::int32_t q3 = 0; // (q + 20) mod 60
    std::string minutesText;
    std::string secondsNumber;
    std::string secondsUnit;
    std::string timeClause;
    double answerValue = 0; // the true answer, whatever box E does to the boxes
    std::array<std::string, 9> expLine; // 1-8

    // Everything that follows from the drawn values: the time and its texts, the choices, the
    // answer and box E (draws' step 7 on).
    void Compute();
    // Appends "s" unless the count is 1.
    static void MakeUnitPlural(std::string& text, std::int32_t count);

    // What a student works out for the asked quantity from the numbers the statement gives,
    // the whole-second time among them; for the time question, the time itself.
    double WorkedBackValue() const;
    // Whether the problem can be shown: the value worked back lies within 1 % of the key, and
    // no other box lies as near it as the key or within 1 % of it; with box E right, no box
    // lies within 1 % of the true value either. Judged on the boxes as the duplicate rounds
    // will leave them, before anything is drawn. Questions about the time always stand: their
    // boxes are whole seconds at least ten seconds apart.
    bool ChoicesStand();
    // The value box `choice` shows (kinds 1-4): rounded to four decimals.
    double ShownValue(int choice) const;

    void BuildExplanationLines();

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;
    std::string ChoiceText(int choice) const override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override
    {
        return textMode == 1 ? generators::ChoiceKind::Text : generators::ChoiceKind::Numeric;
    }
    bool HeadingInNewProblem() const override { return false; }
    bool UsesInitProblem() const override { return false; }
    generators::Step ExplanationBody() override;

private:
    void PrintRateSentence();
    void PrintRadiusSentence();
    void PrintHeightSentence();
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR31
