#pragma once

// Problem type 20: the solution set of an absolute-value equation or inequality in x
// (|3x+5| > 7 gives x>.6667 or x<-4), or the two cases of a relation between y and an absolute
// value (y > |4x-4| gives For x<1, y>-4x+4; for x≥1, y>4x-4). Four boxes, no box E; five
// candidate texts are built, each from the relation state the one before left behind.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR20 {

// What a variant-1 choice says, read from the numbers as its text shows them: "x>hi or x<lo"
// (or form) or "lo < x < hi" (between form). Kept beside the text, so that two texts that name
// one set in other words ("x=2 or x=1" and "x=1 or x=2") are known to be equal.
struct SolutionSet {
    bool between = false;
    std::string firstRelation; // after the first x, or the left one of the between form
    double first = 0;
    std::string secondRelation;
    double second = 0;

    bool Contains(double x) const;
};

// Whether the two sets hold the same numbers.
bool SameSet(const SolutionSet& a, const SolutionSet& b);

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 1> kServedTypes = {20};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // ---- Module arrays: they keep their contents for the whole run (entries 0-10). ----
    std::array<double, 11> numberValue{};
    std::array<std::string, 11> numberText;
    std::array<std::string, 11> signText;
    std::array<int, 11> distractorOffset{};
    std::array<std::string, 11> candidateStatement;
    std::array<std::string, 11> caseText;
    std::array<std::string, 11> barSlot;
    std::array<int, 11> problemFlags{};
    std::array<SolutionSet, 11> choiceSet; // beside choiceTexts 1-5 (variant 1)
    // The texts of the five numbers as last formatted (entries 1-5): each candidate formats
    // all five again and changes one or two of them.
    struct FormattedNumber {
        bool known = false;
        double value = 0;
        std::string text;
    };
    std::array<FormattedNumber, 6> formatted;

    // ---- Values of one call: empty at its start, kept from one problem to the next. ----
    int comparisonKind = 0; // 2 strict, 3 inclusive, 4 equality; 5 after MakeDistractors
    int drawnKind = 0;
    int problemVariant = 0;
    int barKind = 0; // 1 bars around y, 2 around ax+b, 3 around ax
    std::string variableName;
    int afterFirst = 0;
    int variationDraw = 0;
    int kindDraw = 0;
    int keepKind = 0;
    std::string savedBreakpointText;
    std::string relStatement;
    std::string relPartner;
    std::string relFirst;
    std::string relSecond;
    std::string relCase;
    std::string relCondition;
    std::string relBetween;
    void ResetCallValues() override;

    // ---- Own routines. ----
    // NumToStr(value), formatted again only when slot's value changed.
    const std::string& NumberText(size_t slot, double value);
    void FormatNumbers();
    void DrawCoefficients();
    void SetStrictRelation();
    void SetInclusiveRelation();
    void SetEqualityRelation();
    void CopyRelations();
    void PrepareBars();
    // The statement's two sides from barSlot, numberText and signText.
    void BuildAbsoluteValueText(std::string& left, std::string& right) const;
    void BuildCaseTexts(int k);
    void DrawCandidateVariation();
    void PickNextRelation();
    void MakeDistractors();
    void ReplaceDuplicateChoice();
    // The five candidates of each variant, candidate 1 the right one.
    void PrepareEquation(); // the relations and the endpoints before the first
    void BuildEquationCandidates();
    void BuildEquationCandidate(int k);
    void BuildPiecewiseCandidates();
    void BuildPiecewiseCandidate(int k);
    // Whether choices i and j say the same (equal texts, or one set in other words).
    bool SameChoice(int i, int j) const;
    // A new candidate k that says what one of the two before it says is built again.
    bool RepeatsEarlierCandidate(int k) const;
    // The statement as shown: a blank on each side of its relation.
    std::string ShownStatement() const;
    // "when x<1, y>-4x+4 and when x≥1, y>4x-4" as shown: "For x<1, y>-4x+4; for x≥1, ...".
    static std::string ShownChoice(const std::string& built);

    static constexpr int kLongestChoice = 36;
    static const std::array<generators::PageLine, 8> kExplanationPage;

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    bool ChoicesStandAfterRounds() const override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }
    bool HeadingInNewProblem() const override { return false; }
    bool UsesInitProblem() const override { return false; }
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR20
