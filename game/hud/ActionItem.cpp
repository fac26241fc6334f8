/*
 * Fills one item slot and picks which of its use, buy and free buttons shows, from the amount
 * owned, the price and the stored blood. A free press and a purchase that goes through both end in
 * `Use`, which closes the bar, passes the item's id to the player and takes one from the stock if
 * there is one. `SetInfo` has to run first, as the lookups go by the id it stores. Slots redraw on
 * the blood event, so a purchase in one can change the button of another.
 */
#include "game/hud/ActionItem.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "framework/events/ManagerEvent.h"
#include "game/data/DataTutAction.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/data/GameData.h"
#include "game/hud/ActionItemData.h"
#include "game/hud/ActionPanel.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "toolkit/helpers/ComponentExtension.h"

using namespace Engine;

namespace Velt {

void ActionItem::Describe(TypeBuilder<ActionItem>& type) {
    type.Field("btnUse", &ActionItem::btnUse)
        .Field("btnBuy", &ActionItem::btnBuy)
        .Field("btnFree", &ActionItem::btnFree)
        .Field("imgIcon", &ActionItem::imgIcon)
        .Field("imgAmount", &ActionItem::imgAmount)
        .Field("txtName", &ActionItem::txtName)
        .Field("txtPrice", &ActionItem::txtPrice)
        .Field("txtAmount", &ActionItem::txtAmount);
}

void ActionItem::OnCreated() {
    ManagerEvent::RegEvent(EventCMD::EVENT_UPDATE_BLOOD, {this, &ActionItem::OnUpdataBlood});
}

void ActionItem::OnStarted() {
    btnUse->AddClick({this, &ActionItem::Use});
    btnBuy->AddClick({this, &ActionItem::Buy});
    btnFree->AddClick({this, &ActionItem::Free});
}

void ActionItem::SetInfo(const ActionItemData& data) {
    constexpr float kIconScale = 0.8f;
    currentID = data.itemID;
    itemCost = data.itemCost;
    imgIcon->sprite = data.itemIcon;
    imgIcon->SetNativeSize();
    imgIcon->Object().SetLocalScale(kIconScale);
    txtName->SetText(data.itemName);
    txtPrice->SetText(std::to_string(itemCost));
    // Comes last because it reads the id and the price stored above.
    UpdateStatus();
}

int ActionItem::GetAmount() const {
    return Saved().AmountOf(currentID);
}

bool ActionItem::canBuy() const {
    return GetAmount() == 0 && itemCost != 0 && Saved().storedBlood >= itemCost;
}

// Stock comes first, then a purchase, and free is what remains: a price of 0, or one that the
// stored blood can't meet. With none owned and a price of 50, 80 blood gives `btnBuy` and 30 gives
// `btnFree`.
const Ref<JustButton>& ActionItem::OfferedButton() const {
    if (GetAmount() > 0) return btnUse;
    return canBuy() ? btnBuy : btnFree;
}

void ActionItem::UpdateStatus() {
    for (const auto& button : {btnUse, btnBuy, btnFree}) {
        ComponentExtension::SetActive(button, button == OfferedButton());
    }
    ComponentExtension::SetActive(imgAmount, GetAmount() > 0);
    txtAmount->SetText(fmt::format("x{}", GetAmount()));
    txtPrice->color = kWhite;
}

void ActionItem::Use() {
    ActionPanel::Instance->Show(false);
    Player().UseWeapon(currentID);
    // Bought and free uses arrive here with an amount of 0, so they skip this and the count can't
    // drop below zero.
    if (GetAmount() > 0) {
        --Saved().FindItem(currentID)->amount;
        DataUseInGame::SaveData();
    }
    if (!Flags::IsSet(Flags::kFirstPickItem)) {
        UIController::EndHint(DataTutAction::ActionState::USE_ITEM);
    }
    UpdateStatus();
}

void ActionItem::Buy() {
    if (!canBuy()) return;
    // Paying doesn't add to the stock: at a price of 50, 80 blood becomes 30, and `Use` then runs
    // with an amount of 0.
    AddTo(Saved().storedBlood, -itemCost);
    DataUseInGame::SaveData();
    Hud().UpdateCollectedBlood();
    UIGamePlay::ins->UpdateStat();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_UPDATE_BLOOD);
    Use();
}

}  // namespace Velt
