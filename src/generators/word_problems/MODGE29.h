#pragma once

// Problem type 15: two similar figures of one shape (sphere, cube, square, circle, pentagon)
// whose lengths, areas or volumes stand in a whole-number ratio; the student finds the ratio of
// another of their measures. Four numbers and "None of the above" to choose from, and an
// explanation worked from the problem's own numbers.

#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string>
#include <string_view>

namespace MODGE29 {

// FigureTable, indexes 1-30: the shape names, the figures' order words, per shape its first
// measure and its number of measures, a blank, and the twelve measure names. A shape's
// measures run from its first one in dimension order: length, area, volume.
inline constexpr std::array<std::string_view, 31> kFigureTexts = {
    "",
    "sphere", "cube", "square", "circle", "pentagon",
    "FIRST", "SECOND",
    "1", "3", "4", "3", "7", "2", "9", "2", "11", "2",
    " ",
    "RADIUS", "SURFACE AREA", "VOLUME", "SIDE", "SURFACE AREA", "VOLUME",
    "SIDE", "AREA", "RADIUS", "AREA", "SIDE", "AREA",
};

class Generator final : public generators::GeneratorTemplate {
public:
    static constexpr std::array<int, 1> kServedTypes = {15};
    std::span<const int> ServedTypes() const override { return kServedTypes; }

    std::array<std::string, 31> figureTable; // FigureTable

    // The problem.
    int shapeNo = 0;    // 1-5
    int givenRatio = 0; // k: 1-9 as drawn, 2-9 as shown
    int givenDim = 0;   // 1 length, 2 area, 3 volume
    int askedDim = 0;
    int measureCount = 0;
    std::array<std::string, 4> measureName; // 1 to measureCount, by dimension
    int orderFlag = 0; // 1: the second figure's measure over the first's

    void FillFigureTable();
    // This module's draws, which use the uniform source differently from the template's:
    // distinct picks taken from a shrinking pool of 1 to range (one draw each), and whole
    // numbers followed by three coins without the template's extra value; the first coin
    // becomes orderFlag.
    void RandomDistinctFromPool(int count, int range);
    void RandomIntsThenCoins(int count, int range);
    // The worked lines of the explanation into workLines 1 to explanationLineCount; a carriage
    // return stands for a row of its own.
    void BuildExplanationLines();

    generators::Step Construct() override;
    std::optional<generators::Step> CheckChoices() override;
    void Statement() override;
    // All four boxes A-D from one draw of the pool; box E, "None of the above", is never right.
    void OrderBoxes() override;
    // The boxes' text of choice 1-4: the plain form, to four places.
    std::string ChoiceText(int choice) const override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    generators::ChoiceKind Choices() const override { return generators::ChoiceKind::Numeric; }
    bool HeadingInNewProblem() const override { return false; }
    bool UsesInitProblem() const override { return false; }
    void BeforeExplanationHeader() override { BuildExplanationLines(); }
    generators::Step ExplanationBody() override;
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace MODGE29
