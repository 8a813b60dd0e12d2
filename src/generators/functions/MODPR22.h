#pragma once

// Problem type 28: laws of exponents. A fraction of two products in square brackets, raised to
// a whole power k, to simplify: powers of one base b with exponents in n (form 1), or monomials
// in x and y with a coefficient (form 2). Exponents are typed with a caret and printed plainly,
// under the note picture that explains the notation; four answer boxes; the explanation is the
// page of the six laws.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR22 {

// v rounded to a multiple of q: v / q to the nearest whole number, an exact half to the even
// one, times q (q not 0).
int RoundToMultiple(int v, int q);

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 1> kServedTypes = {28};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    enum Form { kPowers = 1, kMonomials = 2 };

    // The problem, kept from its draw until the next one.
    int form = 0;
    int base = 0;             // b, 2-9
    std::array<int, 9> p{};   // 1-8: the factor bases of form 1 are b^p1 .. b^p4
    std::array<int, 5> a{};   // 1-4
    std::array<int, 5> c{};   // 1-4
    int k = 0;                // the outer power
    int m1 = 0;               // form 2: the coefficients
    int m3 = 0;
    std::string upperLine;    // U
    std::string lowerLine;    // L
    std::array<int, 5> exponentE{}; // E(1-4)
    std::array<int, 5> exponentN{}; // N(1-4)
    std::array<int, 5> powerK{};    // K(1-4), form 2
    std::string coefficientP; // P, Q: form 2's coefficient texts of every choice
    std::string coefficientQ;
    long long valueP = 1;     // their values
    long long valueQ = 1;

    static const std::array<generators::PageLine, 10> kExplanationPage;

    // Distractors 2-4 of the list round value: three distinct offsets, rounded to multiples of
    // k, then the numeric clash rounds with value as the right one.
    void MakeDistractors(int value, std::array<int, 5>& list);
    void MakeExponentDistractors();

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    bool ChoicesStandAfterRounds() const override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    bool HeadingInNewProblem() const override { return false; }
    bool UsesInitProblem() const override { return false; }
    void PrintBoxChoice(int box, int choice) override;
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }

private:
    void BuildPowers();
    void BuildMonomials();
    // Whether choices i and j name the same value.
    bool SameValue(int i, int j) const;
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR22
