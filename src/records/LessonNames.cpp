#include "records/LessonNames.h"

#include "recordfiles/RecordText.h"
#include "shell/ProblemTypes.h"

#include <tuple>
#include <type_traits>

namespace {

// This program's row, filled from the type table's lesson texts; the rows hold the family's
// problem types 0-46.
constexpr int kOwnProductDigit = 4;
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(gPracticeLessonNames)>::value_type> >
              kProblemTypeCount);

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
    for (const ProblemType& row : ProblemTypes())
        gPracticeLessonNames[kOwnProductDigit][static_cast<size_t>(row.number)] = row.lessonText;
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
