#pragma once

// Problem type 22: distance = rate x time for a swimmer in a stream with a current. Points A
// and B lie on the side of the stream, B downstream of A. The question asks for the distance,
// the time or the swimming rate of a swim downstream or upstream, or for the speed that beats
// floating with the current from A to B; four numbers with their unit and "None of the above"
// to choose from.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <optional>
#include <string>

namespace MODPR36 {

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {22};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The draws, as the adjustments leave them.
    int noneDraw = 0;     // 0: box E is right
    int questionKind = 0; // 1 distance, 2 time, 3 swimming rate, 4 speed to beat the float
    int direction = 0;    // kinds 1-3: 1 downstream A to B, 2 upstream B to A;
                          // kind 4: 1 run on the bank, 2 swim with the current
    double distance = 0;      // meters from A to B
    double tripTime = 0;      // seconds: the swim (kinds 1, 3) or the float (kind 4)
    double availableTime = 0; // seconds you have in kind 4
    double current = 0;       // meters per second; kinds 3 and 4 upstream may make it a fraction
    double swimRate = 0;      // meters per second
    std::string unitText;     // after every choice

    // The question's pieces.
    std::string questionStart;
    std::string directionWord;
    std::string givenText;
    std::string givenValue;
    std::string unitPhrase;
    std::string routeText;
    std::string questionEnd;

    std::string rateText; // the first worked line of kinds 1 and 2 while it is built
    // The right value as drawn: the explanation shows it even when box E is right and the
    // duplicate rounds have raised the choice.
    double answer = 0;

    generators::Step Construct() override;
    // Each choice by its size (absolute value), as the boxes show it.
    void TakeSizes();
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;
    // The statement, piece by piece: on the lesson panel wrapped at 38 columns, or, with mode
    // 3, into the explanation window.
    void PrintStreamStatement(int mode);
    std::string Question() const;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    std::string ChoiceText(int choice) const override;
    bool HeadingInNewProblem() const override { return false; }
    generators::Step ExplanationBody() override;

private:
    void SetDownstreamRateText();
    void SetUpstreamRateText();
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR36
