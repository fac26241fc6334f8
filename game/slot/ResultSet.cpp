/*
 * Reads a prize set by its described fields, then checks that the reels can show it.
 */
#include "game/slot/ResultSet.h"

#include <fmt/core.h>

using namespace Engine;
using namespace Velt;

void ResultSet::Describe(TypeBuilder<ResultSet>& type) {
    type.Field("values", &ResultSet::values)
        .Field("chancePercent", &ResultSet::chancePercent)
        .Field("rewardAmount", &ResultSet::rewardAmount)
        .Field("rewardType", &ResultSet::rewardType);
}

void Codec<ResultSet>::Read(const Source& source, ResultSet& set) {
    TypeOf<ResultSet>().Read(&set, source);
    // A set without a chance skips the range check: a value of 7 passes here, but fails when
    // `chancePercent` is 5.
    if (set.chancePercent <= 0) return;
    for (const int value : set.values) {
        if (value < 0 || value >= ResultSet::kStopCount) {
            source.Fail(fmt::format("the reels have no stop position {}", value));
        }
    }
}
