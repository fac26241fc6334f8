/*
 * Shows and sells one entry of the shop, whose `type` decides which part of the save it works on.
 * `SetInfo` draws it from the save: level and stats for an upgrade, the amount owned for goods,
 * then the price. `Buy` charges unless the free button was used, lets `Grant` change the save,
 * stores it and has PopUpUpgrade redraw its entries. For an upgrade `ShowUpgrade` sets `price` by
 * level, so it has to run before `ShowPrice` and `Buy` use it.
 */
#include "game/shop/ShopItem.h"

#include <fmt/core.h>

#include <cmath>

#include "framework/events/ManagerEvent.h"
#include "game/data/DataUseInGame.h"
#include "game/shop/PopUpUpgrade.h"
#include "game/sound/SoundManager.h"

using namespace Engine;

namespace Velt {
namespace {

using enum ShopItemType;

std::string Figure(float value) {
    // Seven significant digits hide the rounding error of a float: 0.15f * 100 is a little over 15
    // and prints as "15".
    return fmt::format("{:.7g}", value);
}

float SumInThousandths(float a, float b) {
    // Rounding to whole thousandths keeps repeated steps from piling up error: 1.1 and 0.1 give
    // 1100 + 100 = 1200, so 1.2. A step as small as 0.0004 would be lost.
    return std::nearbyint(a * 1000 + b * 1000) / 1000;
}

}  // namespace

void ShopItem::Describe(TypeBuilder<ShopItem>& builder) {
    // The member `type` is registered as "kind"; the other fields keep their own names.
    builder.Field("isUpgradeItem", &ShopItem::isUpgradeItem)
        .Field("isShopItem", &ShopItem::isShopItem)
        .Field("showInPercent", &ShopItem::showInPercent)
        .Field("kind", &ShopItem::type)
        .Field("currencyType", &ShopItem::currencyType)
        .Field("price", &ShopItem::price)
        .Field("maxLevel", &ShopItem::maxLevel)
        .Field("shopID", &ShopItem::shopID)
        .Field("txtPrice", &ShopItem::txtPrice)
        .Field("txtOwned", &ShopItem::txtOwned)
        .Field("txtLevel", &ShopItem::txtLevel)
        .Field("txtCurrentStat", &ShopItem::txtCurrentStat)
        .Field("txtNextStat", &ShopItem::txtNextStat)
        .Field("listPrice", &ShopItem::listPrice)
        .Field("btnBuy", &ShopItem::btnBuy)
        .Field("btnFree", &ShopItem::btnFree)
        .Field("nCoinHolder", &ShopItem::nCoinHolder);
}

void ShopItem::OnStarted() {
    btnBuy->AddClick({this, [this] { Buy(false); }});
    btnFree->AddClick({this, [this] { Buy(true); }});
}

int ShopItem::GetAmount(int id) {
    return Saved().AmountOf(id);
}

int& ShopItem::Balance() const {
    // Returns the save's own field, so that `Buy` can take the price straight from it.
    return currencyType == CurrencyType::BLOOD ? Saved().storedBlood : Saved().currentCoin;
}

int* ShopItem::Stock() const {
    // Null marks a type without a stock, and `SetInfo` relies on that as its test.
    switch (type) {
        case SHIELD: return &Saved().shieldAmount;
        case STEALTH: return &Saved().stealthAmount;
        case SPEED: return &Saved().speedAmount;
        default: return nullptr;
    }
}

int* ShopItem::Level() const {
    switch (type) {
        case UP_SPEED: return &Saved().speedLevel;
        case UP_CAPACITY: return &Saved().capacityLevel;
        case UP_SUCK: return &Saved().suckLevel;
        default: return nullptr;
    }
}

void ShopItem::SetInfo() {
    if (isUpgradeItem) {
        if (Level()) ShowUpgrade(*Level());
        // `ShowPrice` would switch on buttons that `ShowUpgrade` has just hidden for a maxed
        // entry.
        if (IsMaxed()) return;
    } else if (isShopItem || Stock()) {
        txtOwned->SetText(fmt::format("owns: {}", isShopItem ? GetAmount(shopID) : *Stock()));
    }
    ShowPrice();
}

void ShopItem::ShowUpgrade(int level) {
    const GameData& data = Saved();
    if (type == UP_SPEED) {
        ShowStats(data.currentSpeed, data.nextSpeed, Figure(data.nextSpeed * 100));
    } else if (type == UP_CAPACITY) {
        ShowStats(data.currentCapacity, data.nextCapacity,
                  fmt::format("{:.2f}", data.nextCapacity / 100));
    } else {
        ShowStats(data.currentSuck, data.nextSuck, Figure(data.nextSuck * 100));
    }
    txtLevel->SetText(IsMaxed() ? "MAX" : fmt::format("LV.{}", level));
    txtNextStat->Object().SetActive(!IsMaxed());
    if (IsMaxed()) {
        btnBuy->Object().SetActive(false);
        btnFree->Object().SetActive(false);
    } else {
        // The price of leaving `level`: at level 1 it is entry 0. A maxed entry never gets here,
        // so the list needs no price for the top level.
        price = listPrice.at(static_cast<size_t>(level - 1));
    }
}

void ShopItem::ShowStats(float current, float step, const std::string& percent) {
    txtCurrentStat->SetText(Figure(current));
    // With `showInPercent`, a speed step of 0.15 reads "+15%"; without it, "+0.15".
    txtNextStat->SetText("+" + (showInPercent ? percent + "%" : Figure(step)));
}

void ShopItem::ShowPrice() {
    const bool affordable = price <= Balance();
    const bool isCoinUpgrade = isUpgradeItem && currencyType == CurrencyType::COIN;
    txtPrice->SetText(std::to_string(price));
    txtPrice->color = affordable ? kWhite : kRed;
    if (nCoinHolder) nCoinHolder->SetActive(affordable);
    btnFree->Object().SetActive(!affordable);
    // When the price is too high, a coin upgrade swaps the buy button for the free one, while
    // other entries keep it beside the free one, disabled.
    btnBuy->Object().SetActive(affordable || !isCoinUpgrade);
    btnBuy->SetEnabled(affordable);
}

void ShopItem::Buy(bool isAds) {
    if (IsMaxed()) return;
    if (!isAds) {
        if (price > Balance()) return;
        if (currencyType == CurrencyType::COIN) PlaySound(SoundName::PURCHASE);
        AddTo(Balance(), -price);
    }
    // The save is changed and stored first, because the refresh below draws from it.
    Grant();
    DataUseInGame::SaveData();

    PopUpUpgrade& shop = *PopUpUpgrade::Instance;
    shop.RefreshStat();
    if (!isUpgradeItem) return;
    shop.ChangeAppearance();
    shop.ShowEffect();
}

void ShopItem::Grant() {
    GameData& data = Saved();
    if (Level()) ++*Level();
    switch (type) {
        case UP_SPEED:
            data.currentSpeed += data.nextSpeed;
            // Saved before the event, so that listeners run with the new speed already stored;
            // `Buy` saves again afterwards.
            DataUseInGame::SaveData();
            ManagerEvent::RaiseEvent(EventCMD::UPGRADE_SPEED);
            break;
        case UP_CAPACITY: data.currentCapacity += data.nextCapacity; break;
        case UP_SUCK: data.currentSuck = SumInThousandths(data.currentSuck, data.nextSuck); break;
        case ITEM_SHOP:
            // A first purchase adds the item with amount 0, so the lookup below finds it and
            // raises it to 1.
            if (!data.FindItem(shopID)) data.listItemHave.push_back({shopID, 0});
            AddTo(data.FindItem(shopID)->amount, 1);
            break;
        // Only types with a stock may come here, as the pointer is used without a test.
        default: AddTo(*Stock(), 1);
    }
}

}  // namespace Velt
