#pragma once

#include <span>
#include <vector>

#include "engine/core/Type.h"

namespace Kavo {

/// A random trial that stays close to its chance: it fails while it is ahead, and succeeds after as
/// many failures in a row as the inverse of the chance.
struct BalanceRatio {
    static void Describe(Engine::TypeBuilder<BalanceRatio>& type);

    explicit BalanceRatio(float successChance = 0) : chance(successChance) {}

    /// One trial.
    bool Calculate();
    /// These count an outcome that was decided elsewhere.
    void Win();
    void Lose();
    /// The failures in a row that force a success; -1 for a chance of 0.
    float sureWin() const { return chance == 0 ? -1 : 1 / chance; }

    float chance;
    int win = 0;
    /// Since the last success.
    int lose = 0;
    int total = 0;
};

/// Picks one of several outcomes by balanced trials.
struct BalanceListRatio {
    static void Describe(Engine::TypeBuilder<BalanceListRatio>& type);

    /// Starts afresh, with the chances in rising order or, with `bigFirst`, in falling order.
    void Init(std::span<const float> chances, bool bigFirst = false);
    /// The index of the first that succeeds, or else the last, which is never tried.
    int Calculate();

    std::vector<BalanceRatio> ListRatio;
};

}  // namespace Kavo
