/*
 * Compares the saved coins and blood with the pair last shown, and rewrites both labels when
 * either number differs.
 */
#include "game/base/BalanceDisplay.h"

#include "game/data/DataUseInGame.h"

using namespace Engine;

namespace Velt {

void BalanceDisplay::Describe(TypeBuilder<BalanceDisplay>& type) {
    type.Field("txtCoin", &BalanceDisplay::txtCoin).Field("txtBlood", &BalanceDisplay::txtBlood);
}

void BalanceDisplay::OnLateFrame() {
    const std::pair balances{Saved().currentCoin, Saved().storedBlood};
    // `shown_` starts empty, which equals no pair, so the first call writes even balances of 0.
    if (std::exchange(shown_, balances) != balances) ShowBalances(*txtCoin, *txtBlood);
}

void ShowBalances(Text& coins, Text& blood) {
    coins.SetText(std::to_string(Saved().currentCoin));
    blood.SetText(std::to_string(Saved().storedBlood));
}

}  // namespace Velt
