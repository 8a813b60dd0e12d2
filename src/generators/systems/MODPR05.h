#pragma once

// Problem type 6: two verbal statements about two numbers, and four pairs of equations in x
// and y to choose from; the right pair translates both statements, each equation written in
// one of five equivalent forms.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

namespace MODPR05 {

// Closes every one-character exponent: "x^2+y^3=5" gives "x^2^+y^3^=5".
std::string CloseExponentCarets(const std::string& text);

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 1> kServedTypes = {6};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    struct Statement2 {
        std::string first;
        std::string second;
    };

    // Module state.
    std::array<int, 4> coin{};               // 1-3: the order of the two equations of choices 1-3
    std::array<std::string, 9> number;       // 1-8: distinct whole numbers 1-30 as digits
    std::array<int, 7> kind{};               // K1-K6
    std::array<Statement2, 5> statementText; // 1-4
    std::array<std::string, 9> piece;        // 1-8: the current statement's equation parts
    std::array<std::string, 7> equation;     // 1-6
    std::string u;                           // the current equation's form constants
    std::string v;
    std::string w;
    int form = 0; // the current equation's form 1-5
    bool periodsAdded = false;

    // Own routines.
    Statement2 BuildStatement(int kind, const std::string& a, const std::string& b,
                              const std::string& c);
    std::string BuildEquation(int kind);

    static const std::array<generators::PageLine, 21> kExplanationPage;

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    void PrintBoxChoice(int box, int choice) override;
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR05
