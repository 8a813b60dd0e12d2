#pragma once

#include <array>
#include <cstdint>
#include <string>

// The problem-type catalogue: the 33 short type names and the three problem-set areas, as the
// session reads them (filled from the type table, ProblemTypes.h).
inline std::array<std::string, 39> gTypeNames{};
inline std::int16_t gProblemTypeCount = 0;
inline std::array<std::int16_t, 7> gAreaTypeCount{};
inline std::array<std::array<std::int16_t, 36>, 8> gAreaTypes{};

// Fills the catalogue (at start-up).
void LoadPackageData();
