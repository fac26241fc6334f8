#pragma once

#include <array>

#include "engine/core/Codec.h"

namespace Velt {

enum class RewardType { COIN, BLOOD, ITEM };

constexpr auto EnumNames(RewardType) {
    return std::array{"COIN", "BLOOD", "ITEM"};
}

/// One value for each reel, from the left.
using Combination = std::array<int, 3>;

/// A winning combination of the slot machine.
struct ResultSet {
    /// How many symbols a reel has.
    static constexpr int kStopCount = 7;

    static void Describe(Engine::TypeBuilder<ResultSet>& type);

    /// Stop positions, from 0. A set with no chance only keeps misses off its values, and may
    /// hold any.
    Combination values{};
    float chancePercent = 0;
    int rewardAmount = 0;
    RewardType rewardType = RewardType::COIN;
};

}  // namespace Velt

/// Refuses a set that can be rolled but not shown.
template <>
struct Engine::Codec<Velt::ResultSet> {
    static void Read(const Source& source, Velt::ResultSet& set);
};
