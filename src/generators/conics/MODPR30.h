#pragma once

// Problem type 33: one of nine conic graphs (four parabolas, two hyperbolas, two ellipses, a
// circle) plotted in red beside the statement, and four equations built from random
// coefficients, of which exactly one has the graph's family and orientation. The explanation is
// a fixed tour of the four conics, one page each with a black sample graph.

#include "display/GraphPicture.h"
#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <span>
#include <string>

namespace MODPR30 {

// The parameter of a plotted curve runs from its start to its end in steps of this size.
inline constexpr double kPlotStep = 0.025;

// Sets one point for each parameter value start, start + step, ..., end. The values are
// counted by a whole number, so that the end value itself is plotted (repeated addition of
// 0.025 can fall one step short).
template <class PlotOne>
void ForEachParameter(double start, double end, PlotOne plotOne)
{
    const auto steps = static_cast<int>((end - start) / kPlotStep + 0.5);
    for (int i = 0; i <= steps; ++i)
        plotOne(start + i * kPlotStep);
}

// One page of the explanation: its sample graph and its lines from row 7.
struct ConicPage {
    enum class Sample { Circle, Parabola, Ellipse, Hyperbola };
    Sample sample;
    std::span<const generators::PageLine> lines;
};

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {33};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    int graphKind = 0;             // 1-9
    std::array<int, 6> c{};        // c1-c5: the coefficients the builders pass on
    std::array<std::string, 5> t;  // T1-T4: the terms' variable parts
    int termCount = 3;             // N; term N is the constant
    int leftCount = 1;             // L: terms left of the equals sign
    std::array<int, 5> termOrder{}; // D1-DN

    static const std::array<ConicPage, 4> kPages;

    generators::Step Construct() override;
    void Statement() override;
    std::string ChoiceText(int choice) const override;

    void BuildParabolaChoices();
    void BuildHyperbolaChoices();
    void BuildEllipseChoices();
    std::string BuildConicEquation();
    std::string FormatConicCoefficient(int term, bool firstOnSide) const;
    void DrawConicGraph();

    // The curve of a graph kind (1-9) in a graph picture, in its current pen.
    static void PlotGraphKind(display::GraphPicture& graph, int kind);
    static void DrawSample(display::GraphPicture& graph, ConicPage::Sample sample);

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    bool HeadingInNewProblem() const override { return false; }
    generators::Step ExplanationBody() override;

private:
    void DrawLeftCount();
    void DrawTermOrder();
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODPR30
