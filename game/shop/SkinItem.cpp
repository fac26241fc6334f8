/*
 * Shows one skin of the list and handles the tap that buys it or puts it on. `SetInfo` draws the
 * entry from the saved data, and `SelectClick` changes that data, saves it and hands the redraw to
 * the popup. Both rely on `status`, which is worked out anew at each call.
 */
#include "game/shop/SkinItem.h"

#include <algorithm>

#include "game/data/DataUseInGame.h"
#include "game/shop/PopupSkin.h"

using namespace Engine;

namespace Velt {

void SkinData::Describe(TypeBuilder<SkinData>& type) {
    type.Field("id", &SkinData::id).Field("price", &SkinData::price).Field("icon", &SkinData::icon);
}

void SkinItem::Describe(TypeBuilder<SkinItem>& type) {
    type.Field("btnSelect", &SkinItem::btnSelect)
        .Field("imgSelected", &SkinItem::imgSelected)
        .Field("objPrice", &SkinItem::objPrice)
        .Field("imgIcon", &SkinItem::imgIcon)
        .Field("txtPrice", &SkinItem::txtPrice);
}

void SkinItem::OnStarted() {
    btnSelect->AddClick({this, &SkinItem::SelectClick});
}

SkinItem::Status SkinItem::status() const {
    // Ownership comes before the balance, so spending coins never locks a skin already owned. The
    // exact price is enough: with 500 coins, a price of 500 is `Buyable` and 501 is `Locked`.
    if (std::ranges::count(Saved().listSkinHave, currentID) > 0) return Status::Owned;
    return Saved().currentCoin < price ? Status::Locked : Status::Buyable;
}

void SkinItem::SetInfo(const SkinData& data) {
    currentID = data.id;
    price = data.price;
    const bool selected = currentID == Saved().selectedSkin;
    const bool locked = status() == Status::Locked;
    imgIcon->sprite = data.icon;
    txtPrice->SetText(std::to_string(price));
    txtPrice->color = locked ? kRed : kWhite;
    imgSelected->SetActive(selected);
    objPrice->SetActive(!selected && status() != Status::Owned);
    btnSelect->SetEnabled(!selected && !locked);
}

void SkinItem::SelectClick() {
    if (status() == Status::Locked) return;
    PopupSkin& popup = *PopupSkin::Instance;
    if (status() == Status::Buyable) {
        Saved().listSkinHave.push_back(currentID);
        AddTo(Saved().currentCoin, -price);
        popup.ShowEffect();
    }
    // Owned and newly bought skins both get here, so one save holds the purchase and the selection
    // together.
    Saved().selectedSkin = currentID;
    DataUseInGame::SaveData();
    popup.SetInfo();
}

}  // namespace Velt
