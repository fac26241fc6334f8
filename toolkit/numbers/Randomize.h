#pragma once

#include <algorithm>
#include <random>
#include <span>

namespace Utilities {

namespace Randomize {

/// An index drawn by its weight. Weights below 0 are never drawn but count towards the total; it
/// is 0 when the draw meets none.
int GetRandomIndexOfChances(std::span<const float> chances);
int GetRandomIndexOfChances(std::span<const int> chances);

}  // namespace Randomize

namespace RandomExtension {

/// From the time, and different for each call.
unsigned NewSeed();

/// It leaves the game's random numbers alone.
template <class List>
void Shuffle(List& list) {
    std::ranges::shuffle(list, std::mt19937(NewSeed()));
}

}  // namespace RandomExtension
}  // namespace Utilities
