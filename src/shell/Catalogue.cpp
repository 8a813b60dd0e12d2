#include "shell/Catalogue.h"

#include "shell/ProblemTypes.h"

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
