#pragma once

#include <optional>
#include <utility>

#include "engine/ui/Text.h"

namespace Velt {

/// Keeps two labels on the saved coins and blood, whichever popup changes them.
class BalanceDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BalanceDisplay>& type);

    Ref<Engine::Text> txtCoin;
    Ref<Engine::Text> txtBlood;

private:
    void OnLateFrame() override;

    std::optional<std::pair<int, int>> shown_;
};

/// Writes the saved coins and blood into two labels.
void ShowBalances(Engine::Text& coins, Engine::Text& blood);

}  // namespace Velt
