#pragma once

#include "shell/ProblemTypes.h"

#include <array>
#include <cstdint>
#include <string>

// The problem-type catalogue: the short type names and the three problem-set areas, as the
// session reads them (filled from the type table, ProblemTypes.h).
inline std::array<std::string, kProblemTypeCount + 1> gTypeNames{};
inline std::int16_t gProblemTypeCount = 0;
inline std::array<std::int16_t, 7> gAreaTypeCount{};
inline std::array<std::array<std::int16_t, kProblemTypeCount + 1>, 8> gAreaTypes{};

// Fills the catalogue (at start-up).
void LoadPackageData();
