#pragma once

// Problem type 29: comparison of functions. Two of eight fixed functions, Q1 and Q2, and a place
// (an open interval or a point); the student says whether Q1>Q2, Q1<Q2 or Q1=Q2 holds there, or
// none of them. The answer comes from a fixed key; the explanation is a fixed page of three
// worked comparisons.

#include "generators/template/ExplanationPage.h"
#include "generators/template/GeneratorModule.h"
#include "generators/template/GeneratorTemplate.h"

#include <array>
#include <string_view>

namespace SATPR15 {

// Answer codes, which are also the choices and boxes A-D.
inline constexpr int kGreater = 1; // Q1>Q2
inline constexpr int kLess = 2;    // Q1<Q2
inline constexpr int kEqual = 3;   // Q1=Q2
inline constexpr int kNone = 4;    // none of them holds on the whole place

// One row of the key: functions a < b, numbered pair, and the relation of a (as Q1) to b (as
// Q2) at places 1-4.
struct KeyRow {
    int pair;
    int a;
    int b;
    std::array<int, 5> codes; // 1-4: (0,1), (1,2), -1/2, -3/2
};

class Generator final : public generators::FixedPageGenerator {
public:
    static constexpr std::array<int, 1> kServedTypes = {29};
    std::span<const int> ServedTypes() const override { return kServedTypes; }
    // It runs whatever type it is called with.
    bool ChecksProblemType() const override { return false; }

    // Display texts of functions 1-8 (index 0 unused): \xDB the absolute-value bar, \x91 a
    // raised 2.
    static constexpr std::array<std::string_view, 9> kFunctionTexts = {
        "",
        "\xDBx\x91-x\xDB",   // |x^2 - x|
        "(x\x91-x)",         // x^2 - x
        "1/\xDBx\x91-x\xDB", // 1/|x^2 - x|
        "1/(x\x91-x)",       // 1/(x^2 - x)
        "\xDBx\xDB",         // |x|
        "x",                 // x
        "1/\xDBx\xDB",       // 1/|x|
        "1/x",               // 1/x
    };
    // Places 1-4: two open intervals, then two points.
    static constexpr std::array<std::string_view, 5> kPlaceTexts = {"", "(0,1)", "(1,2)", "-1/2",
                                                                     "-3/2"};

    // The answer key in the order of its pairs (1,2), (1,3), ..., (7,8).
    static constexpr std::array<KeyRow, 28> kKeyTable = {{
        {1, 1, 2, {0, 1, 3, 3, 3}},   {2, 1, 3, {0, 2, 4, 2, 1}},   {3, 1, 4, {0, 1, 4, 2, 1}},
        {4, 1, 5, {0, 2, 2, 1, 1}},   {5, 1, 6, {0, 2, 2, 1, 1}},   {6, 1, 7, {0, 2, 4, 2, 1}},
        {7, 1, 8, {0, 2, 4, 1, 1}},   {8, 2, 3, {0, 2, 4, 2, 1}},   {9, 2, 4, {0, 1, 4, 2, 1}},
        {10, 2, 5, {0, 2, 2, 1, 1}},  {11, 2, 6, {0, 2, 2, 1, 1}},  {12, 2, 7, {0, 2, 4, 2, 1}},
        {13, 2, 8, {0, 2, 4, 1, 1}},  {14, 3, 4, {0, 1, 3, 3, 3}},  {15, 3, 5, {0, 1, 4, 1, 2}},
        {16, 3, 6, {0, 1, 4, 1, 1}},  {17, 3, 7, {0, 1, 1, 2, 2}},  {18, 3, 8, {0, 1, 1, 1, 1}},
        {19, 4, 5, {0, 2, 4, 1, 2}},  {20, 4, 6, {0, 2, 4, 1, 1}},  {21, 4, 7, {0, 2, 1, 2, 2}},
        {22, 4, 8, {0, 2, 1, 1, 1}},  {23, 5, 6, {0, 3, 3, 1, 1}},  {24, 5, 7, {0, 2, 1, 2, 1}},
        {25, 5, 8, {0, 2, 1, 1, 1}},  {26, 6, 7, {0, 2, 1, 2, 2}},  {27, 6, 8, {0, 2, 1, 1, 2}},
        {28, 7, 8, {0, 3, 3, 1, 1}},
    }};

    static const std::array<generators::PageLine, 8> kExplanationPage;

    // The number of the pair a < b among the 28: (1,2) is 1, (7,8) is 28.
    static int PairNumber(int a, int b);
    // The key's entry number of place p and the pair a < b (1-112).
    static int KeyEntry(int place, int a, int b);

    // Module state.
    std::array<int, 113> comparisonKey{}; // ComparisonKey, entries 1-112
    int function1 = 0;                    // Q1
    int function2 = 0;                    // Q2
    int place = 0;

    void FillComparisonKey();

    generators::Step Construct() override;
    void Statement() override;

protected:
    generators::ExplanationSettings NewProblemSettings() override;
    generators::AnswerBoxSettings AnswerBoxes() override;
    bool RunsDuplicateCheck() const override { return false; }
    int HeadingPicture() const override { return 2; }
    std::span<const generators::PageLine> FixedPage() const override { return kExplanationPage; }
    bool UsesInitProblem() const override { return false; }
};

// The module's one instance and its entry (GeneratorModule.h).
inline constexpr auto Module = generators::ModuleInstance<Generator>;
inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

} // namespace SATPR15
