/*
 * Runs the shop panel: opening it turns the previews on and refreshes balances, entries, tabs and
 * outfit, and leaving turns the previews off. The entries and the outfit are drawn from `Saved()`,
 * so a ShopItem that has changed the save calls back through `Instance` to `RefreshStat`, and
 * after an upgrade to `ChangeAppearance` and `ShowEffect` too. The tab lists run in parallel: the
 * same index means the same page.
 */
#include "game/shop/PopUpUpgrade.h"

#include <utility>

#include "game/Singleton.h"
#include "game/base/BalanceDisplay.h"
#include "game/base/UIBase.h"
#include "game/data/DataUseInGame.h"
#include "game/effects/Replay.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/shop/ShopItem.h"
#include "game/sound/SoundManager.h"

using namespace Engine;

namespace Velt {

void PopUpUpgrade::Describe(TypeBuilder<PopUpUpgrade>& type) {
    type.Base<PanelController>()
        .Field("txtCoin", &PopUpUpgrade::txtCoin)
        .Field("txtBlood", &PopUpUpgrade::txtBlood)
        .Field("listButtonTab", &PopUpUpgrade::listButtonTab)
        .Field("listTabs", &PopUpUpgrade::listTabs)
        .Field("listTabTexts", &PopUpUpgrade::listTabTexts)
        .Field("spSelected", &PopUpUpgrade::spSelected)
        .Field("spUnselected", &PopUpUpgrade::spUnselected)
        .Field("colorSelected", &PopUpUpgrade::colorSelected)
        .Field("colorUnselected", &PopUpUpgrade::colorUnselected)
        .Field("listItems", &PopUpUpgrade::listItems)
        .Field("outfit", &PopUpUpgrade::outfit)
        .Field("upgradeParticle", &PopUpUpgrade::upgradeParticle);
}

void PopUpUpgrade::OnCreated() {
    PanelController::OnCreated();
    TakeOver(Instance, *this);
}

void PopUpUpgrade::OnStarted() {
    for (int index = 0; const auto& tab : listButtonTab) {
        // `index++` runs once for each button, and the copy in `page` stays with its handler: the
        // third tab gets page 2.
        const auto turn = [this, page = index++] {
            PlaySound(SoundName::BUTTON_CLICK);
            ChangeTab(page);
        };
        tab->AddClick({this, turn});
    }
}

void PopUpUpgrade::Show(Action onShown) {
    PanelController::Show(std::move(onShown));
    UIBase::Instantiate->ShowPreviews(true);
    SetInfo();
}

void PopUpUpgrade::Back() {
    PanelController::Back();
    UIBase::Instantiate->ShowPreviews(false);
}

void PopUpUpgrade::BtnBack_Pressed() {
    PanelController::BtnBack_Pressed();
    PlaySound(SoundName::BUTTON_CLICK);
}

void PopUpUpgrade::SetInfo() {
    RefreshStat();
    ChangeTab(0);
    ChangeAppearance();
}

void PopUpUpgrade::RefreshStat() {
    ShowBalances(*txtCoin, *txtBlood);
    // Entries on hidden pages are refreshed too, since a purchase changes a balance that other
    // entries compare with their own price.
    for (const auto& item : listItems) item->SetInfo();
}

void PopUpUpgrade::ChangeTab(int index) {
    ShowOnly(listTabs, index);
    for (size_t i = 0; i < listButtonTab.size(); ++i) {
        // `cmp_equal` compares by value across signed and unsigned, so a negative index matches no
        // tab.
        const bool selected = std::cmp_equal(i, index);
        // The open tab's button stays disabled until another tab is chosen.
        listButtonTab[i]->SetEnabled(!selected);
        listButtonTab[i]->img()->sprite = selected ? spSelected : spUnselected;
        Color& color = listTabTexts.at(i)->color;
        // A code that cannot be parsed leaves the label's colour as it was.
        color = Color::Parse("#" + (selected ? colorSelected : colorUnselected)).value_or(color);
    }
}

void PopUpUpgrade::ChangeAppearance() {
    outfit.Wear(Saved());
    // Acts on the preview alone, after `Wear` has dressed it; the mosquito in the room is dressed
    // by the call below.
    if (Saved().suckLevel >= Outfit::kFirstShownLevel) outfit.normalHat->SetActive(false);
    Player().ChangeAppearance();
}

void PopUpUpgrade::ShowEffect() {
    Replay(*upgradeParticle);
}

}  // namespace Velt
