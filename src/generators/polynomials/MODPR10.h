#pragma once

// Problem type 14: two linear polynomials and their product, one coefficient of the three
// replaced by C. The student finds C such that one factor is a factor of the product, or such
// that the product of the two factors is the third polynomial; four whole numbers and "None of
// the above" to choose from.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>

namespace MODPR10 {

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 1> kServedTypes = {14};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // Polynomials: 1 the first factor ax + b, 2 the product, 3 the second factor x + k.
    // Terms: 1 the constant, 2 x, 3 x squared.
    static constexpr std::array<int, 4> polyDegree = {0, 1, 2, 1};

    // Module values: they live from one problem to the next.
    std::array<std::array<int, 6>, 4> coefMatrix{}; // polynomial 1-3, term 1-5
    std::array<int, 6> coef{};                      // the polynomial being built, term 1-5
    std::array<std::string, 11> cTermText;          // what stands for C at each term position
    std::array<std::string, 4> polyText;            // 1-3

    // The problem.
    int currentPoly = 0;
    int cPoly = 0;        // the polynomial that carries C; later the factor the factor form shows
    int carrierPoly = 0;  // the polynomial that carries C, kept after cPoly names the shown factor
    std::array<int, 4> cTerm{}; // per polynomial, the term C replaces
    int cSign = 1;
    std::string cSignText;
    int savedCoef = 0;    // the true coefficient where C stands
    int problemForm = 0;  // 1 "is a factor of", 2 the product equation
    int shownFactor = 0;  // 1 or 3

    // The text of polynomial currentPoly from coef, highest power first; stores coef in
    // coefMatrix.
    void BuildPolynomialText();
    // The same for the polynomial that carries C; sets choices 1 and 3.
    void BuildCPolynomialText();

    // Whether the shown statement holds with C = value, worked on the polynomials' true
    // coefficients: the shown factor divides the product leaving a quotient of whole numbers,
    // or the factors multiply to the product.
    bool StatementHolds(int value) const;

    static const std::array<generators::PageLine, 18> kExplanationPage;

    generators::Step Construct() override;
    void Statement() override;
    bool ChoicesStandAfterRounds() const override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    bool UsesInitProblem() const override { return false; }
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }

private:
    void BuildPolynomial(int n);
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR10
