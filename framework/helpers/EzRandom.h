#pragma once

#include <iterator>
#include <span>
#include <vector>

namespace Kavo::Ez {

/// `to` is excluded for ints and included for floats.
int Random(int from = 0, int to = 100);
float Random(float from, float to);

/// The value times a random factor; an int is cut towards zero.
float Randomize(float value, float from = 0.8f, float to = 1);
int Randomize(int value, float from = 0.8f, float to = 1);

/// An index, each as likely as its weight. Throws for an empty list.
int GetRandomWithRatio(std::span<const float> list);
/// At least `count` shuffled indices: each as often as the whole part of its weight, and only the
/// rest drawn by the fractions. It uses the weights up.
std::vector<int> GetRandomListFair(std::span<float> list, int count);

/// Any member of a list or array; the type's empty value when there is none.
template <class List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
    if (std::empty(list)) return {};
    return list[Random(0, static_cast<int>(std::size(list)))];
}

}  // namespace Kavo::Ez
