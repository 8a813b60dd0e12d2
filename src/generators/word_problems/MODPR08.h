#pragma once

// Problem types 9 and 10: the two or three owners of a doughnut shop share a net weekly
// profit; one or two relations between their amounts and perhaps a donation are stated, and
// the question asks what one owner receives. Three amounts and the two outcomes "A solution
// does not exist." and "Many solutions exist." to choose from.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <string>

namespace MODPR08 {

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 2> kServedTypes = {9, 10};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // ---- Module state. Owners 1-3 are x, y and z; entries 0 are unused. ----
    int ownerCount = 0;                     // 2 (type 9) or 3 (type 10)
    std::array<int, 4> amount{};            // A(1..3): the amounts, later choices 1-3
    std::array<int, 4> trueAmount{};        // A(1..3) before the distractor shifts
    std::array<std::string, 4> ownerWord;   // " first", " second", " third"
    std::string amountWords;                // " amount received by the"
    int p = 0;                              // roles: base owner,
    int q = 0;                              // the owner of the first relation,
    int r = 0;                              // the owner of the second relation (type 10)
    int askedOwner = 0;
    int firstKind = 0;  // 1-6
    int secondKind = 0; // 7-9 (type 10), after a 7/9 change
    int d = 0;          // kind 1
    int e = 0;          // kinds 2 and 6
    int s = 0;          // kind 4
    int t = 0;          // kind 5
    int donation = 0;   // G, 0 for none
    int profit = 0;     // P as stated (raised by the shift for a type-9 contradiction)
    int shift = 0;      // k
    int selector3 = 0;  // u3: 0 moves the right amount to choice 3 (type 9)
    int selector2 = 0;  // u2: 0 raises the profit (type 9, kinds 4 and 5)
    bool askedAmountOnly = false; // many solutions, yet the asked amount is fixed
    std::string statementText;    // the lesson panel's statement, paragraphs joined

    // Own routines.
    // Derives the amount the relation fixes; kinds 7 and 9 may change into each other (the
    // stored kind changes with them).
    void ApplyRelation(int& kind);
    // The sentence of the kind after `preceding` ("Also, " for kinds 7-9): appended to the
    // statement text, or printed in the explanation window while command is kCommandExplanation.
    void PrintRelationSentence(int kind, const std::string& preceding);
    std::string RelationSentence(int kind, const std::string& preceding) const;
    std::string BuildRelationEquation(int kind) const;
    // The statement, paragraph by paragraph (see PrintRelationSentence for the two targets).
    void ComposeStatement();
    // The explanation's lines 1-5 or 1-6 into workLines.
    void BuildExplanationLines();
    std::string Legend() const;

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;
    void OrderBoxes() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    bool RunsDuplicateCheck() const override { return false; }
    bool UsesInitProblem() const override { return false; }
    void PrintBoxChoice(int box, int choice) override;
    std::string BoxEText() const override { return "Many solutions exist."; }
    generators::Step ExplanationBody() override;

private:
    void StatementParagraph(const std::string& text);
    void Outcome();
    void Distractors();
    bool firstParagraph_ = true;
};

// The line count above which a statement is replaced by a new problem.
inline constexpr float kMaxStatementLines = 13.1f;

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR08
