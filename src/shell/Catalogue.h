#pragma once

#include "shell/ProblemTypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace shell {

// The problem-type catalogue: the short type names and the three problem-set areas, as the
// session reads them (filled from the type table, ProblemTypes.h). Every global of the
// catalogue is in here with its start value, so that ResetCatalogueState sets it back with the
// rest; the program uses them by the names below.
struct CatalogueState {
    std::array<std::string, kProblemTypeCount + 1> typeNames{};
    std::int16_t problemTypeCount = 0;
    std::array<std::int16_t, 7> areaTypeCount{};
    std::array<std::array<std::int16_t, kProblemTypeCount + 1>, 8> areaTypes{};
};

inline CatalogueState gCatalogueState;

// Empties the catalogue, as before LoadPackageData, for the tests.
inline void ResetCatalogueState() { gCatalogueState = {}; }

} // namespace shell

// The catalogue's globals by their program-wide names.
inline auto& gTypeNames = shell::gCatalogueState.typeNames;
inline auto& gProblemTypeCount = shell::gCatalogueState.problemTypeCount;
inline auto& gAreaTypeCount = shell::gCatalogueState.areaTypeCount;
inline auto& gAreaTypes = shell::gCatalogueState.areaTypes;

// Fills the catalogue (at start-up).
void LoadPackageData();
