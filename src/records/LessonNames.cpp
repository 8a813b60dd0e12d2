#include "records/LessonNames.h"

#include "records/RecordText.h"

#include <string_view>

namespace {

// This program's lesson texts, by problem type 1-33. They spell out what the problem-type
// catalogue abbreviates, so they are kept apart from it.
constexpr std::array<std::string_view, 34> kOwnLessons = {
    "",
    "Definitions and Concepts",
    "Systems of 2 eqns: equiv. eqns.",
    "Systems of 2 eqns: solutions",
    "Systems of 3 eqns: equiv. eqns.",
    "Systems of 3 eqns: solutions",
    "Translating statements to equations",
    "Determinants: 2x2",
    "Determinants: 3x3",
    "Systems of 2 eqns: word problems",
    "Systems of 3 eqns: word problems",
    "Word problems: a grass mixture",
    "Word problems: a money collection",
    "Definitions and Concepts",
    "Polynomials: elementary",
    "Proportions: direct/indirect",
    "Polynomials: roots",
    "Polynomials: qualitative",
    "Quadratic inequalities",
    "Complex numbers",
    "Absolute value equations",
    "Word problems: filling a can",
    "D = RT",
    "Word problems: animals on a farm",
    "Averages: a magazine salesman",
    "Definitions and Concepts",
    "Logarithms",
    "Equations: parameters",
    "Exponents: properties",
    "Functions: comparisons",
    "Curves in the plane",
    "Conics: analytic",
    "Conics: properties",
    "Conics: graphs",
};
constexpr int kOwnProductDigit = 4;

// The lesson names of the family's other programs are not part of this program; their rows
// stay empty and such records show no lesson text.

} // namespace

void LoadLessonNames()
{
    for (auto& row : gPracticeLessonNames)
        row.fill({});
    for (auto& row : gCourseLessonNames)
        for (auto& chapter : row)
            chapter.fill({});
    for (size_t type = 1; type < kOwnLessons.size(); ++type)
        gPracticeLessonNames[kOwnProductDigit][type] = kOwnLessons[type];
}

std::string LessonDescription(const std::string& productCode, const std::string& kind,
                              const std::string& type)
{
    const int digit =
        productCode.empty() ? 0 : FieldValue(productCode.substr(productCode.size() - 1));
    const int kindNumber = FieldValue(kind);
    const int typeNumber = FieldValue(type);
    const bool inTables = digit >= 0 && digit < static_cast<int>(gPracticeLessonNames.size());
    if (!productCode.empty() && productCode[0] == 'C') {
        if (!inTables)
            return {};
        const auto& course = gCourseLessonNames[static_cast<size_t>(digit)];
        if (kindNumber >= static_cast<int>(course.size()) ||
            typeNumber >= static_cast<int>(course[0].size()))
            return {};
        return course[static_cast<size_t>(kindNumber)][static_cast<size_t>(typeNumber)];
    }
    if (kindNumber == 98)
        return kTestLessonText;
    if (!inTables)
        return {};
    const auto& practice = gPracticeLessonNames[static_cast<size_t>(digit)];
    if (typeNumber >= static_cast<int>(practice.size()))
        return {};
    return practice[static_cast<size_t>(typeNumber)];
}
