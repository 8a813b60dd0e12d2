#pragma once

// Scripts the uniform draws of a generator by what its template steps make of them, so that a
// fixture reads as the Part's worked example: "RandomInts(2, 11) gives 7 and 2".

#include "support/Seams.h"

#include <initializer_list>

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

} // namespace draws
