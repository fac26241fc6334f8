/*
 * Draws an index in proportion to its weight, and hands out seeds from a generator of its own.
 * Both weight types share one template.
 */
#include "toolkit/numbers/Randomize.h"

#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Utilities {
namespace {

template <class Weight>
int IndexOfChances(std::span<const Weight> chances) {
    using Limits = std::numeric_limits<Weight>;
    // Summed as a double, so that large `int` weights do not overflow, and clamped because the
    // total is cast back to `Weight`.
    const double total = std::clamp<double>(std::accumulate(chances.begin(), chances.end(), 0.0),
                                            Limits::lowest(), Limits::max());
    const Weight drawn = Engine::Random::Range(Weight(0), static_cast<Weight>(total));
    double sum = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        if (chances[i] <= 0) continue;
        sum += chances[i];
        // Weights 2, 0, 3 total 5: a draw of 0 or 1 gives index 0, and 2 to 4 gives index 2.
        if (sum > drawn) return static_cast<int>(i);
    }
    return 0;
}

// The clock seeds this generator once; later seeds are its successive numbers, so calls within one
// clock tick do not start over.
struct Seeds {
    std::mt19937 next{static_cast<unsigned>(Engine::Time::Wall().time_since_epoch().count())};
};

}  // namespace

int Randomize::GetRandomIndexOfChances(std::span<const float> chances) {
    return IndexOfChances(chances);
}

int Randomize::GetRandomIndexOfChances(std::span<const int> chances) {
    return IndexOfChances(chances);
}

unsigned RandomExtension::NewSeed() {
    return static_cast<unsigned>(Engine::Service<Seeds>().next());
}

}  // namespace Utilities
