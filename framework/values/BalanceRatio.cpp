/*
 * Draws random trials that are corrected by their own record of wins, losses and total. The list
 * version sorts such trials by chance and tries them in turn, each keeping its separate record
 * from one pick to the next.
 */
#include "framework/values/BalanceRatio.h"

#include "engine/core/Codec.h"
#include "engine/core/Random.h"

namespace Kavo {

void BalanceRatio::Describe(Engine::TypeBuilder<BalanceRatio>& type) {
    type.Field("chance", &BalanceRatio::chance)
        .Field("win", &BalanceRatio::win)
        .Field("lose", &BalanceRatio::lose)
        .Field("total", &BalanceRatio::total);
}

bool BalanceRatio::Calculate() {
    if (chance == 0) return false;
    // At a chance of 0.25, a record of 1 win in 3 is ahead, so this trial fails without a draw.
    const bool isAhead = total >= 1 && chance < static_cast<float>(win) / static_cast<float>(total);
    // At a chance of 0.25, the fourth failure in a row forces the next success, and total goes
    // from 4 to 6.
    const bool isForced = !isAhead && static_cast<float>(lose) >= sureWin();
    // A forced success counts as two trials, which keeps it from putting the record ahead.
    if (isForced) ++total;
    const bool won = isForced || (!isAhead && Engine::Random::Range(0.0f, 1.0f) < chance);
    won ? Win() : Lose();
    return won;
}

void BalanceRatio::Win() {
    ++total;
    ++win;
    lose = 0;
}

void BalanceRatio::Lose() {
    ++total;
    ++lose;
}

void BalanceListRatio::Describe(Engine::TypeBuilder<BalanceListRatio>& type) {
    type.Field("ListRatio", &BalanceListRatio::ListRatio);
}

void BalanceListRatio::Init(std::span<const float> chances, bool bigFirst) {
    ListRatio = std::vector<BalanceRatio>(chances.begin(), chances.end());
    std::ranges::sort(ListRatio, {}, &BalanceRatio::chance);
    if (bigFirst) std::ranges::reverse(ListRatio);
}

int BalanceListRatio::Calculate() {
    const int last = static_cast<int>(ListRatio.size()) - 1;
    for (int i = 0; i < last; ++i) {
        if (ListRatio[i].Calculate()) return i;
    }
    // An empty list gives -1.
    return last;
}

}  // namespace Kavo
