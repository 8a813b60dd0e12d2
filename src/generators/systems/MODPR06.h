#pragma once

// Problem types 7 and 8: the value of a 2 x 2 or 3 x 3 determinant of whole numbers from -10
// to 10; four values and "None of the above" to choose from.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

namespace MODPR06 {

// The value of the determinant whose rows are (e1, e2, e3), (e4, e5, e6), (e7, e8, e9) for
// size 3, or (e1, e2), (e4, e5) for size 2. entries(1 to 9) hold e1 to e9.
int ComputeDeterminant(const std::array<int, 11>& entries, int size);

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 2> kServedTypes = {7, 8};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    // Module arrays (1 to 9, 1 to 6).
    std::array<int, 11> detEntries{};
    std::array<int, 11> savedDetEntries{};
    std::array<int, 11> detCandidates{};

    // The problem.
    int detSize = 0;
    int detValue = 0;

    // The entries printed in four-column cells from the lesson-grid row and column given.
    void DrawDeterminant(double top, double left) const;

    static const std::array<generators::PageLine, 20> kPage2x2;
    static const std::array<generators::PageLine, 29> kPage3x3;

    generators::Step Construct() override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    int HeadingPicture() const override { return 4; }
    std::span<const generators::PageLine> FixedPage() const override;
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR06
