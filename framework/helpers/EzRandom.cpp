/*
 * Draws random numbers, scales values by them and picks indices by weight. The other functions
 * build on the two `Random` overloads, and the fair list also on the weighted pick.
 */
#include "framework/helpers/EzRandom.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Kavo::Ez {

int Random(int from, int to) {
    return Engine::Random::Range(from, to);
}

float Random(float from, float to) {
    return Engine::Random::Range(from, to);
}

float Randomize(float value, float from, float to) {
    return value * Random(from, to);
}

int Randomize(int value, float from, float to) {
    // Cut before the conversion, so that rounding cannot raise it: 9 times 0.95 is 8.55 and gives
    // 8.
    return Engine::RoundToInt(std::trunc(Randomize(static_cast<float>(value), from, to)));
}

int GetRandomWithRatio(std::span<const float> list) {
    if (list.empty()) throw std::out_of_range("there are no weights to pick from");
    const float draw = Random(0.0f, std::accumulate(list.begin(), list.end(), 0.0f));
    // The last index is the fallback when the draw equals the total, or rounding leaves the sum
    // short of it. With weights {1, 3}, a draw of 0.5 gives 0, and one of 1 or more gives 1.
    const int last = static_cast<int>(list.size()) - 1;
    float sum = 0;
    for (int i = 0; i < last; ++i) {
        sum += list[i];
        if (sum > draw) return i;
    }
    return last;
}

std::vector<int> GetRandomListFair(std::span<float> list, int count) {
    std::vector<int> pool;
    for (int i = 0; i < std::ssize(list); ++i) {
        // A weight of 2.3 puts its index in the pool twice and leaves about 0.3 for the draws
        // below.
        for (; list[i] >= 1; list[i] -= 1) pool.push_back(i);
    }
    while (std::ssize(pool) < count) {
        const int picked = pool.emplace_back(GetRandomWithRatio(list));
        list[picked] = std::max(list[picked] - 1, 0.0f);
    }

    std::vector<int> shuffled;
    while (!pool.empty()) {
        const auto taken = pool.begin() + Random(0, static_cast<int>(pool.size()));
        shuffled.push_back(*taken);
        pool.erase(taken);
    }
    return shuffled;
}

}  // namespace Kavo::Ez
