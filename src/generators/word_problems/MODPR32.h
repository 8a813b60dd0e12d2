#pragma once

// Problem type 24: a magazine salesman's average sales per day over two or three periods of a
// few days, stated as bulleted facts, and one of four questions: the average over the whole
// period, the average of the last period, the number of days worked, or the average after a
// stated increase. Four numbers and "None of the above" to choose from, and a fixed worked
// example as the explanation.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR32 {

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 1> kServedTypes = {24};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // Module values: they live from one problem to the next.
    // 1-3 the periods' averages, 4 the average stated for the whole period, 5 the increase of
    // question 4.
    std::array<int, 6> periodAverage{};
    // 1-3 the periods' lengths in days (the second 0 with two periods), 4 their total.
    std::array<int, 5> periodDays{};
    std::array<std::string, 7> phrase; // 1-6

    // The problem.
    int questionKind = 0;    // 1 whole period, 2 last period, 3 days, 4 after an increase
    int threePeriods = 0;    // 1 three periods, 0 two
    int previousAverage = 0; // the average of the period before the last one
    int noneDraw = 0;        // 1 makes box E the right answer
    int totalDays = 0;
    int averageSum = 0;
    double rightValue = 0; // the right answer as worked out, before any box E move

    // The values the question changes before it is asked: question 3 states the plain mean of
    // the averages rounded down to 10, question 4 asks about the raised last period. Running it
    // again changes nothing.
    void QuestionValues();
    // choiceValues 1-4, correctIndex and, with noneDraw 1, correctLetter "E".
    void ComputeChoices();
    // Whether the question has one answer: question 3 needs a stated average that differs from
    // the remaining days' one and leaves some remaining days, question 2 a positive answer.
    bool QuestionHasAnswer() const;
    // {253} His average was a(p) sales per day during the <phrase(w)> d(p) days on the job.
    void PrintPeriodLine(int periodIndex, int wordIndex);

    static const std::array<generators::PageLine, 15> kExplanationPage;

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;
    bool ChoicesStandAfterRounds() const override;
    std::string ChoiceText(int choice) const override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    bool HeadingInNewProblem() const override { return false; }
    int HeadingPicture() const override { return 3; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR32
