/*
 * Backs the random seam with a Mersenne Twister that starts from its default seed;
 * seedRandomFromClock reseeds whichever source is installed.
 */
#include "platform/RandomSource.h"

#include "platform/Seam.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

class MersenneSource final : public RandomSource {
public:
    // The largest value is 16777215/16777216, just under 1.
    float next() override
    {
        // 24 random bits: every value is exact in a float and strictly below 1.
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }
    void seed(std::uint32_t value) override { engine_.seed(value); }

private:
    std::mt19937 engine_{5489u};
};

SeamSlot<RandomSource, MersenneSource>& slot()
{
    static SeamSlot<RandomSource, MersenneSource> s;
    return s;
}

} // namespace

RandomSource& randomSource() { return slot().get(); }
void setRandomSource(RandomSource* replacement) { slot().set(replacement); }
float nextRandom() { return randomSource().next(); }

void seedRandomFromClock()
{
    auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // XOR folds the clock's high 32 bits into the low ones that the cast keeps, so both halves
    // vary the seed.
    randomSource().seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

} // namespace platform
