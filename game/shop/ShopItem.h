#pragma once

#include <array>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "toolkit/buttons/JustButton.h"

namespace Velt {

enum class ShopItemType { SHIELD, STEALTH, SPEED, UP_SPEED, UP_CAPACITY, UP_SUCK, ITEM_SHOP };
enum class CurrencyType { COIN, BLOOD };

constexpr auto EnumNames(ShopItemType) {
    return std::array{"SHIELD",      "STEALTH", "SPEED",    "UP_SPEED",
                      "UP_CAPACITY", "UP_SUCK", "ITEM_SHOP"};
}
constexpr auto EnumNames(CurrencyType) {
    return std::array{"COIN", "BLOOD"};
}

/// An entry of the shop: a booster, an upgrade or something to throw.
class ShopItem : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopItem>& builder);

    void SetInfo();
    /// With `isAds` it is a gift. Does nothing at the top level, or when it cannot be paid.
    void Buy(bool isAds);
    /// How many of an item the player owns.
    static int GetAmount(int id);

    bool isUpgradeItem = false;
    bool isShopItem = false;
    bool showInPercent = false;
    /// "kind" in scene files, where "type" names the component.
    ShopItemType type = ShopItemType::SHIELD;
    CurrencyType currencyType = CurrencyType::COIN;
    /// An upgrade takes it from `listPrice`.
    int price = 0;
    int maxLevel = 0;
    /// The item's id, for `ITEM_SHOP`.
    int shopID = 0;
    Ref<Engine::Text> txtPrice;
    Ref<Engine::Text> txtOwned;
    Ref<Engine::Text> txtLevel;
    Ref<Engine::Text> txtCurrentStat;
    Ref<Engine::Text> txtNextStat;
    /// By the level that is left behind, from the first.
    std::vector<int> listPrice;
    Ref<JustButton> btnBuy;
    /// Offered when the price is too high.
    Ref<JustButton> btnFree;
    /// Optional; shown only while it can be paid.
    Ref<SceneObject> nCoinHolder;

private:
    void OnStarted() override;
    int& Balance() const;
    /// Null unless it is a booster.
    int* Stock() const;
    /// Null unless it is an upgrade.
    int* Level() const;
    bool IsMaxed() const { return Level() && *Level() >= maxLevel; }
    void ShowUpgrade(int level);
    void ShowStats(float current, float step, const std::string& percent);
    void ShowPrice();
    void Grant();
};

}  // namespace Velt
