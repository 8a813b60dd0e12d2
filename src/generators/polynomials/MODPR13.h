#pragma once

// Problem type 18: a quadratic or rational inequality in x built from two or three whole-number
// roots, and five solution sets to choose from (-2 < x < 3; x < -2, x > 3; all real x except
// x = 3; the null set).

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR13 {

// What a solution-set text names, kept beside the text so that two texts that name one set in
// other words ("x < -3, x < 3" and "x < 3") are known to be equal. Endpoints are whole numbers.
struct SolutionSet {
    // low < x < high, either side open-ended; a closed side also holds its endpoint.
    struct Piece {
        bool hasLow = false;
        bool hasHigh = false;
        int low = 0;
        int high = 0;
        bool lowClosed = false;
        bool highClosed = false;
    };
    std::array<Piece, 2> pieces{};
    int pieceCount = 0;
    bool hasExcluded = false; // the union less this one point
    int excluded = 0;

    static SolutionSet Nothing() { return {}; }
    static SolutionSet Everything();
    static SolutionSet Point(int v);
    static SolutionSet Below(int v, bool closed);
    static SolutionSet Above(int v, bool closed);
    static SolutionSet Between(int low, int high, bool closed);
    SolutionSet Or(const SolutionSet& other) const; // at most two pieces in all
    SolutionSet Except(int v) const;

    bool Contains(double x) const;
};

// Whether two sets hold the same numbers.
bool SameSet(const SolutionSet& a, const SolutionSet& b);

// A choice as its box shows it: no blanks at either end, no two blanks together, "=-" as "= -".
std::string ShownChoice(const std::string& stored);

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 1> kServedTypes = {18};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    static constexpr int kRepairLimit = 50; // distractor draws before a new problem

    // The problem.
    std::array<int, 4> root{}; // 1-3
    int leadCoef = 0;          // a: P(x) = a(x - root 1)(x - root 2)
    int form = 0;              // 1-8; even forms are the negated versions
    int keptTerms = 0;         // terms of P left of the sign in forms 1 and 2
    int swapSigns = 0;
    int pairCoin = 0; // with forms 1 and 2, 1 makes the signs non-strict
    int signPair = 0; // 1 strict, 2 non-strict
    std::array<std::string, 5> signText; // 1-4: " < ", " > ", " <= ", " >= " (glyphs 132, 131)
    std::string shownSign;
    std::string oppositeSign;
    int negatedForm = 0;
    int flipCount = 0; // 1: the set where the product of the factors is positive
    std::array<std::string, 11> termText; // the work lines 1-10; 7 the whole inequality
    std::array<std::string, 4> coefText;  // 1 b, 2 c (both signed), 3 a
    int d1 = 0;
    int d2 = 0;
    int extraEndpoint = 0;
    std::array<std::string, 9> numberText;     // 1-8
    std::array<std::string, 11> candidateText; // 1-10
    std::array<SolutionSet, 11> candidateSet;
    std::array<std::string, 3> fixedSetText; // 1 all real x, 2 the null set
    std::array<SolutionSet, 3> fixedSet;
    std::array<std::string, 3> threeRootText; // 1 the product positive, 2 negative
    std::array<SolutionSet, 3> threeRootSet;
    std::array<SolutionSet, 6> choiceSet; // beside choiceTexts 1-5
    std::string exceptText;
    std::string signedText; // SignedNumberText's input and outputs
    std::string unsignedText;
    int displacedCandidate = 0; // the distractor drawn for choice 4
    int repairRounds = 0;

    // Own routines.
    void InitComparisonSigns();
    void SignedNumberText();
    // The statement's texts, from the draws; termText(7) is the inequality.
    void BuildInequality();
    void BuildSolutionSets(int first, int second, int third);
    // The endpoints, the candidates and choices 1 and 2 with the right one, from the draws.
    void BuildChoices();
    void PickSolutionDistractors();
    // Choices 3, 4 and 5 from candidates 3-8, 3-8 and 9-10.
    void SetDistractors(int third, int fourth, int fifth);
    // The step after the distractors: equal roots of a two-root form, a double root of a
    // three-root form.
    void AnswerStep();
    void EqualRootsStep();
    void DoubleRootStep();
    bool TwoRootForm() const { return form <= 6; }

    static const std::array<generators::PageLine, 29> kExplanationPage;

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    void PrintBoxChoice(int box, int choice) override;
    void PrintBoxE(const generators::AnswerBoxSettings& boxes) override;
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }

private:
    void SetChoice(int choice, const std::string& text, const SolutionSet& set);
    void SetChoiceToCandidate(int choice, int candidate);
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR13
