#pragma once

// Problem type 23: animals on a farm. A farmer keeps cows, sheep and pigs; of four facts (the
// number of animals, how the cows relate to the sheep, how the sheep relate to the pigs, the
// number of pigs) the statement gives three and asks for the count the missing one would tell.
// Each relation is "times as many" or "more than". Four whole numbers and "None of the above" to
// choose from; the explanation works the equation A = C + S + P from the problem's numbers.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR18 {

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {23};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The draws.
    int k1 = 0;           // cows relate to sheep by k1 (2-6)
    int k2 = 0;           // sheep relate to pigs by k2 (2-6)
    int relationKind = 0; // 1-4: which relations are "times as many" and which "more than"
    int questionKind = 0; // the asked count: 1 all the animals, 2 cows, 3 sheep, 4 pigs
    int noneDraw = 0;     // 0: box E is right

    // The counts.
    int pigs = 0;
    int sheep = 0;
    int cows = 0;
    int total = 0;

    int cowFactIndex = 0;   // 3 times as many, 4 more than
    int sheepFactIndex = 0; // 5 times as many, 6 more than

    // The statement's pieces 1-8; 8 is the asked noun with its trailing blank.
    std::array<std::string, 9> factText;
    // The explanation's equation in pieces 1-4, and its solution (5).
    std::array<std::string, 6> equationPiece;

    generators::Step Construct() override;
    void Statement() override;
    // The statement into the lesson panel, or into the explanation window with mode
    // kCommandExplanation.
    void PrintFarmStatement(int mode);
    // The sheep term from k2, sheepFactIndex and equationPiece 4 (the pigs' digits) into
    // equationPiece 3.
    void BuildSheepTerm();
    // The cows term from k1, cowFactIndex and the number of sheep into equationPiece 2.
    void BuildCowTerm();
    // equationPiece 1-5 for the asked count.
    void BuildEquationPieces();

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    // InitProblem comes in the middle of the draws.
    bool UsesInitProblem() const override { return false; }
    generators::Step ExplanationBody() override;
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR18
