#pragma once

// Scripts the uniform draws of a generator by what its template steps make of them, so that a
// fixture reads as the Part's worked example: "RandomInts(2, 11) gives 7 and 2".

#include "support/Seams.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace draws {

// A value r with Int(range * r) = v.
inline float Below(int v, int range) { return (static_cast<float>(v) + 0.5f) / range; }

// One RandomInts call with these values: they, then its extra value and three flips.
inline void Ints(testing_support::ScriptedRandom& random, std::initializer_list<int> values,
                 int range)
{
    for (int v : values)
        random.values.push_back(Below(v, range));
    for (int i = 0; i < 4; ++i)
        random.values.push_back(0.5f);
}

// One RandomDistinct call giving these picks (1 to range), none drawn twice.
inline void Distinct(testing_support::ScriptedRandom& random, std::initializer_list<int> picks,
                     int range)
{
    for (int p : picks)
        random.values.push_back(Below(p - 1, range));
}

// Plain uniform values.
inline void Uniform(testing_support::ScriptedRandom& random, std::initializer_list<float> values)
{
    for (float v : values)
        random.values.push_back(v);
}

// One uniform draw of a whole number from low to high giving v.
inline void Uniform(testing_support::ScriptedRandom& random, int v, int low, int high)
{
    random.values.push_back(Below(v - low, high - low + 1));
}

// The draws of one determinant problem (types 7 and 8): the right choice's position, the
// entries (signed; 0 for the two zero positions of a 3 x 3 determinant, which zeros gives),
// bumpStep, the picked candidates and the "None of the above" draw.
inline void Determinant(testing_support::ScriptedRandom& random, int position,
                        const std::array<int, 9>& entries, int bump, std::pair<int, int> zeros,
                        std::initializer_list<int> candidates, int noneDraw)
{
    Ints(random, {position - 1}, 4);
    std::vector<int> sizes;
    for (int e : entries)
        sizes.push_back(e == 0 ? 4 : std::abs(e) - 1);
    Ints(random, {sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5], sizes[6], sizes[7],
                  sizes[8], bump - 1},
         10);
    Distinct(random, {zeros.first, zeros.second}, 9);
    Ints(random, {entries[0] < 0, entries[1] < 0, entries[2] < 0, entries[3] < 0, entries[4] < 0,
                  entries[5] < 0, entries[6] < 0, entries[7] < 0, entries[8] < 0},
         2);
    Distinct(random, candidates, 6);
    Ints(random, {noneDraw}, 8);
}

} // namespace draws
