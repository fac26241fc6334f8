/*
 * Runs the skin shop: opening it turns the previews on and rebuilds the rows from `listSkinData`,
 * and leaving turns the previews off. `RefreshStat` redoes the balances and rows,
 * `ChangeAppearance` the preview and the player, and `SetInfo` does both.
 */
#include "game/shop/PopupSkin.h"

#include "game/Singleton.h"
#include "game/base/BalanceDisplay.h"
#include "game/base/UIBase.h"
#include "game/data/DataUseInGame.h"
#include "game/effects/Replay.h"
#include "game/level/GameManager.h"
#include "game/player/Outfit.h"
#include "game/player/PlayerControl.h"
#include "toolkit/helpers/ComponentExtension.h"

using namespace Engine;

namespace Velt {

void PopupSkin::Describe(TypeBuilder<PopupSkin>& type) {
    type.Base<PanelController>()
        .Field("txtCoin", &PopupSkin::txtCoin)
        .Field("txtBlood", &PopupSkin::txtBlood)
        .Field("listItems", &PopupSkin::listItems)
        .Field("upgradeParticle", &PopupSkin::upgradeParticle)
        .Field("listSkin", &PopupSkin::listSkin)
        .Field("listSkinData", &PopupSkin::listSkinData)
        .Field("itemParent", &PopupSkin::itemParent);
}

void PopupSkin::OnCreated() {
    PanelController::OnCreated();
    TakeOver(Instance, *this);
}

void PopupSkin::Show(Action onShown) {
    PanelController::Show(std::move(onShown));
    UIBase::Instantiate->ShowPreviews(true);
    SetInfo();
}

void PopupSkin::Back() {
    PanelController::Back();
    UIBase::Instantiate->ShowPreviews(false);
}

void PopupSkin::SetInfo() {
    RefreshStat();
    ChangeAppearance();
}

void PopupSkin::RefreshStat() {
    // Gives the rows back to the pool before any is obtained, so that the loop below can take the
    // same ones again.
    ComponentExtension::Free(listItems);
    ShowBalances(*txtCoin, *txtBlood);
    for (const SkinData& skin : listSkinData) {
        SkinItem& item = ComponentExtension::Obtain(listItems, &*itemParent);
        // Switched on for each row taken, since one from the pool may be inactive.
        item.Object().SetActive(true);
        item.SetInfo(skin);
    }
}

void PopupSkin::ChangeAppearance() {
    // Skin ids count from 1 and the list from 0, so skin 1 shows entry 0.
    ShowOnly(listSkin, Saved().selectedSkin - 1);
    Player().ChangeAppearance();
}

void PopupSkin::ShowEffect() {
    Replay(*upgradeParticle);
}

}  // namespace Velt
