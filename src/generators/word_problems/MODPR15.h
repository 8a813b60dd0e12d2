#pragma once

// Problem type 11: a mixture of rye grass, bluegrass and fescue seed. Five of seven facts (the
// three prices, the three percentages, the cost of a pound of the mixture) are stated as a
// bulleted list, and the student finds the mixture's cost, its selling price at a profit, the
// percentage of one seed or the price of one seed; four numbers and "None of the above" to
// choose from. The explanation sets up the cost equation with the problem's numbers.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace MODPR15 {

// Seed kinds 1-3.
inline constexpr std::array<std::string_view, 4> seedName = {"", "rye grass", "bluegrass",
                                                              "fescue"};

// The longest statement the lesson panel shows, in measured lines.
inline constexpr float kMaxStatementLines = 13.1f;

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {11};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The problem.
    std::array<int, 4> percent{}; // p1-p3: multiples of 10 that sum to 100
    std::array<int, 4> price{};   // x1-x3: cents a pound, multiples of 5
    double mixtureCost = 0;       // Y: cents a pound of the mixture
    int profitPercent = 0;
    int questionKind = 0; // 1 cost, 2 selling price, 3 percentage of a seed, 4 price of a seed
    int askedSeed = 0;
    int hiddenSeed = 0; // its percentage is never stated
    int knownSeed = 0;
    int hiddenFact = 0; // facts 1-3 prices, 4-6 percentages, 7 the mixture's cost
    int askedFact = 0;
    int noneDraw = 0; // 0: "None of the above" is right

    std::string statementText;
    std::string questionText;
    std::string resultText;
    std::array<std::string, 8> equationTerm; // 1-7
    std::array<std::string, 11> expLine;     // 1-10
    double resultValue = 0;

    generators::Step Construct() override;
    // The statement code of both windows: with kCommandExplanation it prints into the
    // explanation window, otherwise it collects statementText.
    void ComposeStatement();
    void PrintMixtureFacts();
    // Builds equationTerm, resultValue and expLine from the problem's numbers.
    void BuildExplanationLines();
    void SetPercentageSymbol(int seed);
    // The statement's height on the lesson panel, in lines.
    float MeasureStatement();

    void Statement() override;
    std::optional<generators::Step> CheckChoices() override;
    std::string ChoiceText(int choice) const override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    bool UsesInitProblem() const override { return false; }
    generators::Step ExplanationBody() override;
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR15
