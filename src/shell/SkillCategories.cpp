#include "shell/SkillCategories.h"

#include "display/Helpers.h"
#include "display/NumberText.h"
#include "shell/Catalogue.h"
#include "session/SessionState.h"

#include <string_view>

namespace {

constexpr std::array<const char*, 6> kCategoryNames = {
    "Reading Comprehension",       "Systems of Equations; Determinants",
    "Polynomials; Rational Functions", "Advanced Functions; Conics",
    "Logical thinking",            "Basic concepts",
};

// Three fields per problem type 1-33, each a blank and a digit: the type's categories, 0 for
// none.
constexpr std::string_view kTypeCategoryText =
    " 6 0 0 2 5 0 2 6 0 2 5 0 2 6 0 2 5 0 2 6 0 2 0 0 1 2 0 1 2 0 1 2 5"
    " 1 2 0 6 0 0 3 6 0 1 3 5 3 0 0 3 6 0 3 5 0 3 0 0 3 0 0 1 3 0 1 3 5"
    " 1 3 0 3 0 0 6 0 0 4 6 0 4 5 0 4 0 0 4 5 0 4 6 0 4 0 0 4 0 0 4 6 0";
static_assert(kTypeCategoryText.size() == 99 * 2);

std::string RightAligned4(int value)
{
    std::string digits = NumToStr(value);
    return digits.size() >= 4 ? digits : std::string(4 - digits.size(), ' ') + digits;
}

} // namespace

std::string TestResultRow(int problem)
{
    auto i = static_cast<size_t>(problem);
    const std::string& typeText = gTestProblemTypes[i];
    std::string name = Trim(gTypeNames[static_cast<size_t>(std::stoi("0" + typeText))]);
    name.resize(28, ' ');
    bool agree = gTestGivenAnswers[i] == gTestCorrectAnswers[i];
    return FormatStringField("  \\\\", NumToStr(problem)) +
           FormatStringField("    \\\\    ", typeText) + name +
           FormatStringField("  \\\\", gTestGivenAnswers[i]) +
           FormatStringField("    \\\\ ", gTestCorrectAnswers[i]) + (agree ? "    yes" : "     no");
}

std::array<std::string, 3> TestSummaryTexts(int problemCount, int correct)
{
    int percent = problemCount > 0 ? (200 * correct + problemCount) / (2 * problemCount) : 0;
    return {" Number of problems:" + RightAligned4(problemCount),
            " Number correct:    " + RightAligned4(correct),
            " Percent correct:   " + RightAligned4(percent)};
}

SkillCategoryTable LoadSkillCategories()
{
    SkillCategoryTable table;
    for (size_t k = 1; k <= 6; ++k)
        table.CategoryName[k] = kCategoryNames[k - 1];
    for (size_t field = 0; field < 99; ++field) {
        size_t type = field / 3 + 1;
        size_t slot = field % 3 + 1;
        table.TypeCategories[type][slot] =
            static_cast<std::int16_t>(kTypeCategoryText[2 * field + 1] - '0');
    }
    return table;
}

SkillResultsTable ComputeSkillResults(const SkillCategoryTable& table)
{
    SkillResultsTable results{};
    for (int i = 1; i <= gTestProblemCount; ++i) {
        auto n = static_cast<size_t>(i);
        auto type = static_cast<size_t>(std::stoi("0" + gTestProblemTypes[n]));
        if (type > 33)
            continue;
        for (size_t slot = 1; slot <= 3; ++slot) {
            auto c = static_cast<size_t>(table.TypeCategories[type][slot]);
            if (c == 0)
                break;
            ++results[c][1];
            if (gTestCorrectAnswers[n] == gTestGivenAnswers[n])
                ++results[c][2];
        }
    }
    return results;
}

std::vector<PlacedText> SkillResultTexts(const SkillCategoryTable& table,
                                         const SkillResultsTable& results)
{
    std::vector<PlacedText> texts;
    for (size_t k = 1; k <= 6; ++k) {
        double y = 40 + 325 * static_cast<double>(k - 1);
        int a = results[k][1];
        int r = results[k][2];
        texts.push_back({95, y, table.CategoryName[k]});
        texts.push_back({a < 10 ? 5025.0 : 5000.0, y, NumToStr(a)});
        texts.push_back({r < 10 ? 6750.0 : 6725.0, y, NumToStr(r)});
        if (a == 0) {
            texts.push_back({7700, y, "----"});
            continue;
        }
        std::string p = NumToStr(100 * r / a); // truncated, unlike the first page
        double x = p.size() == 1 ? 7820 : p.size() == 2 ? 7715 : 7600;
        texts.push_back({x, y, p});
    }
    return texts;
}
