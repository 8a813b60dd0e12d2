#include "shell/Catalogue.h"

#include "display/Helpers.h"
#include "session/SessionState.h"
#include "shell/ProblemTypes.h"

#include <tuple>
#include <type_traits>

// The type count is also the longest test: the test log and the random picks that draw the
// test's types must hold that many, and each type takes two digits in the test list and in a
// progress record.
template <class Global>
constexpr std::size_t kLengthOf = std::tuple_size_v<std::remove_cvref_t<Global>>;
static_assert(kLengthOf<decltype(gTestProblemTypes)> > kProblemTypeCount &&
              kLengthOf<decltype(gTestGivenAnswers)> > kProblemTypeCount &&
              kLengthOf<decltype(gTestCorrectAnswers)> > kProblemTypeCount &&
              kLengthOf<decltype(gRandomPicks)> > kProblemTypeCount && kProblemTypeCount <= 99);

void LoadPackageData()
{
    std::array<std::int16_t, 4> typesInArea{}; // areas 1-3
    for (const ProblemType& type : ProblemTypes()) {
        const auto area = static_cast<size_t>(type.area);
        gTypeNames[static_cast<size_t>(type.number)] = type.catalogueName;
        gAreaTypes[area][static_cast<size_t>(++typesInArea[area])] =
            static_cast<std::int16_t>(type.number);
    }
    for (size_t area = 1; area < typesInArea.size(); ++area)
        gAreaTypeCount[area] = typesInArea[area];
    gProblemTypeCount = kProblemTypeCount;
}
