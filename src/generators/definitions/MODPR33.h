#pragma once

// Problem types 1, 13 and 25: the definitions problem of each problem-set area. Four terms of
// the area in boxes A-D and a bulleted list of four definitions; the student clicks the term
// whose definition is not listed. The explanation is the area's glossary, four pairs a page.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <string_view>

namespace MODPR33 {

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 3> kServedTypes = {1, 13, 25};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // The 59 terms with their definitions: term of pair p at index 2p - 1, its definition at
    // 2p (index 0 unused). Areas: pairs 1-20 (type 1), 21-39 (type 13), 40-59 (type 25).
    static const std::array<std::string_view, 119> kDefinitionTable;

    // Module state.
    std::array<std::string_view, 119> definitionTable{}; // DefinitionTable
    int pairCount = 0;
    int tableOffset = 0; // the table index before the next pair to read
    std::array<int, 6> pick{};                       // 1-5: area pair numbers
    std::array<std::string_view, 6> pickTerm{};      // 1-5
    std::array<std::string_view, 6> pickDefinition{}; // 1-5
    float listRows = 0;
    int pageFirst = 0;
    int pageLast = 0;

    void FillDefinitionTable();
    void SelectPairRange();
    // The list's bullet line of a definition, as stored (superscript codes not yet markup).
    static std::string BulletLine(std::string_view definition);

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    bool RunsDuplicateCheck() const override { return false; }
    void PrintBoxChoice(int box, int choice) override;
    generators::Step ExplanationBody() override;
    bool HeadingInNewProblem() const override { return false; }
    bool UsesInitProblem() const override { return false; }
    void BeforePostExplanationOptions() override;

private:
    void PrintGlossaryPage();
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR33
