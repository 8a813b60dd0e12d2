/*
 * Computes the texts of the test results window from the test log. These are one row per problem
 * with the given and correct answers, a summary with a rounded percentage, and each skill
 * category's problem and correct counts. LoadSkillCategories builds the category table from the
 * catalogue. ComputeSkillResults counts the test's problems against that table, and
 * SkillResultTexts places the counts in twips.
 */
#include "shell/SkillCategories.h"

#include "display/Helpers.h"
#include "display/NumberText.h"
#include "shell/Catalogue.h"
#include "session/SessionState.h"

namespace {

// By category, Skill::Reading to Skill::Basics.
constexpr std::array<const char*, 6> kCategoryNames = {
    "Reading Comprehension",       "Systems of Equations; Determinants",
    "Polynomials; Rational Functions", "Advanced Functions; Conics",
    "Logical thinking",            "Basic concepts",
};
// Ties the six names to the enumeration: Skill::Basics must equal 6, so category k reads
// kCategoryNames[k - 1].
static_assert(kCategoryNames.size() == static_cast<size_t>(Skill::Basics));

// Left-pads to four characters: 7 gives "   7". Longer numbers stay whole.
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
    // Prefixing "0" lets an empty type text parse as type 0 instead of throwing. The name is then
    // padded or cut to 28 characters.
    std::string name = Trim(gTypeNames[static_cast<size_t>(std::stoi("0" + typeText))]);
    name.resize(28, ' ');
    // An exact text match of the two answers decides yes or no.
    bool agree = gTestGivenAnswers[i] == gTestCorrectAnswers[i];
    return FormatStringField("  \\\\", NumToStr(problem)) +
           FormatStringField("    \\\\    ", typeText) + name +
           FormatStringField("  \\\\", gTestGivenAnswers[i]) +
           FormatStringField("    \\\\ ", gTestCorrectAnswers[i]) + (agree ? "    yes" : "     no");
}

std::array<std::string, 3> TestSummaryTexts(int problemCount, int correct)
{
    // Adding half the divisor before dividing rounds halves up: 2 of 3 gives (400 + 3) / 6 = 67,
    // and 1 of 8 gives 208 / 16 = 13.
    int percent = problemCount > 0 ? (200 * correct + problemCount) / (2 * problemCount) : 0;
    return {" Number of problems:" + RightAligned4(problemCount),
            " Number correct:    " + RightAligned4(correct),
            " Percent correct:   " + RightAligned4(percent)};
}

SkillCategoryTable LoadSkillCategories()
{
    SkillCategoryTable table;
    // Index 0 of both tables is unused; categories and slots count from 1.
    for (size_t k = 1; k <= 6; ++k)
        table.CategoryName[k] = kCategoryNames[k - 1];
    // Slots fill from 1 in the order the type lists its skills, so the first zero slot marks the
    // end.
    for (const ProblemType& row : ProblemTypes())
        for (size_t slot = 1; slot <= row.skills.size(); ++slot)
            table.TypeCategories[static_cast<size_t>(row.number)][slot] =
                static_cast<std::int16_t>(row.skills[slot - 1]);
    return table;
}

SkillResultsTable ComputeSkillResults(const SkillCategoryTable& table)
{
    SkillResultsTable results{};
    for (int i = 1; i <= gTestProblemCount; ++i) {
        auto n = static_cast<size_t>(i);
        auto type = static_cast<size_t>(std::stoi("0" + gTestProblemTypes[n]));
        // Types beyond the table are skipped instead of being read.
        if (type >= table.TypeCategories.size())
            continue;
        for (size_t slot = 1; slot <= 3; ++slot) {
            auto c = static_cast<size_t>(table.TypeCategories[type][slot]);
            // The first empty slot ends this type's categories.
            if (c == 0)
                break;
            ++results[c][1];
            // A correct answer counts in every category of the problem, as the attempt does.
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
        // Rows are 325 twips apart, starting 40 twips down.
        double y = 40 + 325 * static_cast<double>(k - 1);
        int a = results[k][1];
        int r = results[k][2];
        texts.push_back({95, y, table.CategoryName[k]});
        // Counts of two or more digits start 25 twips further left than one-digit counts.
        texts.push_back({a < 10 ? 5025.0 : 5000.0, y, NumToStr(a)});
        texts.push_back({r < 10 ? 6750.0 : 6725.0, y, NumToStr(r)});
        if (a == 0) {
            texts.push_back({7700, y, "----"});
            continue;
        }
        std::string p = NumToStr(100 * r / a); // truncated, unlike the first page
        // The x is chosen by digit count: "7" at 7820, "66" at 7715, "100" at 7600.
        double x = p.size() == 1 ? 7820 : p.size() == 2 ? 7715 : 7600;
        texts.push_back({x, y, p});
    }
    return texts;
}
