#pragma once

// Problem type 12: a money collection of dollar bills, quarters and dimes. Three facts about it
// (the bill share of the total, the amount in quarters or in coins, the total value, the dime
// share of the coins) are stated and the missing one is asked for; the four quantities are the
// answer choices, with "None of the above".

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR16 {

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {12};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The draws.
    int noneDraw = 0;         // 0: box E is right
    int statementVariant = 0; // 1: the second fact is the quarters, 2: the coins
    int i = 0;                // the dimes' share of the coins is i / n
    int j = 0;                // the bills' share of the total is j / m
    int m = 0;
    int n = 0;
    int k = 0;
    int askedQuantity = 0; // the quantity left out and asked for

    // 1 the bill percentage, 2 the quarters (variant 2: coins) in dollars, 3 the total value in
    // dollars, 4 the dime percentage. The choices start as these and may be moved apart; the
    // explanation always states these.
    std::array<double, 5> quantities{};

    std::string statementText;
    std::array<std::string, 9> factPart;     // 1-8
    std::array<std::string, 7> equationPart; // 1-6

    generators::Step Construct() override;
    void Statement() override;
    // Builds statementText for the lesson panel, or, in mode kCommandExplanation, prints the
    // statement into the explanation window; fills factPart either way.
    void PrintCollectionStatement(int mode);
    // equationPart 1-6 for the asked quantity and the variant.
    void BuildEquationParts();

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    std::string ChoiceText(int choice) const override;
    generators::Step ExplanationBody() override;
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR16
