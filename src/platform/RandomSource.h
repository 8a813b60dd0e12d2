#pragma once

#include <cstdint>

namespace platform {

// The program's one uniform random generator: single-precision values from 0 up to but not
// including 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    virtual void seed(std::uint32_t value) = 0;
};

RandomSource& randomSource();
void setRandomSource(RandomSource* replacement); // nullptr: the real one

// Shorthand for randomSource().next().
float nextRandom();

// Seeds the real generator from the system clock (start-up).
void seedRandomFromClock();

} // namespace platform
