/*
 * Pairs each screen with a test for whether it is up and a one-frame step towards it, and has the
 * tourist work through the pairs strictly in turn. A step only starts or continues something, such
 * as an errand in the base room or a tap, so it is repeated frame after frame until the test
 * holds. A sight that cannot be approached yet keeps its turn, and those after it wait.
 */
#include "tests/autoplay/Sights.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/base/BaseProps.h"
#include "game/base/UIBase.h"
#include "game/combat/CombatPanel.h"
#include "game/hud/ExpandableList.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/screens/PopUpLose.h"
#include "game/screens/PopUpSetting.h"
#include "game/screens/UIHome.h"
#include "game/shop/PopUpUpgrade.h"
#include "game/shop/PopupSkin.h"
#include "game/slot/SlotMachineUI.h"
#include "tests/autoplay/Shown.h"

using namespace Engine;
using namespace Velt;

namespace Autoplay {
namespace {

const Ref<UIHome>& title = UIHome::ins;
const Ref<UIGamePlay>& level = UIGamePlay::ins;
const Ref<UIBase>& base = UIBase::Instantiate;

/// Also a popup that is fading out keeps the player in the base room.
bool IsFreeInBase() {
    return base && !base->TopPanel();
}

// Leaves the errands alone while a panel is open, so a caller can go on to a step inside that
// panel.
template <class Prop>
bool Visit(AutoPlayer& player) {
    if (!IsFreeInBase()) return false;
    player.GetErrands().Use(*Service<World>().Find<Prop>());
    return true;
}

Sight ShopPage(std::string_view name, size_t page) {
    const auto isShown = [page] {
        return base && Shown(base->popUpUpgrade) &&
               base->popUpUpgrade->listTabs.at(page)->IsActive();
    };
    // Once the popup is open the errand is refused, and the same call taps the tab of the page
    // instead.
    const auto approach = [page](AutoPlayer& player) {
        return Visit<UpgradeAgent>(player) ||
               (base && player.GetThumbs().Tap(base->popUpUpgrade->listButtonTab.at(page)));
    };
    return {name, isShown, approach};
}

}  // namespace

std::vector<Sight> AllSights() {
    const auto missions = [] { return Service<World>().Find<ExpandableList>(); };
    return {
        {"settings", [] { return title && Shown(title->popUpSetting); },
         [](AutoPlayer& player) { return title && player.GetThumbs().Tap(title->btnSetting); }},
        {"missions", [=] { return missions() && missions()->isExpanded; },
         [=](AutoPlayer& player) {
             return missions() && player.GetThumbs().Tap(missions()->arrowButton);
         }},
        {"pause", [] { return level && Shown(level->popUpSetting); },
         [](AutoPlayer& player) { return level && player.GetThumbs().Tap(level->btnSetting); }},
        // Holding still in a fight leads there, by way of the revive.
        {"lose-popup",
         [] { return level && Shown(level->popUpLose) && level->popUpLose->nLose->IsActive(); },
         [](AutoPlayer&) { return level && Shown(Hud().combatPanel) && Pilot::HasControls(); }},
        ShopPage("shop-upgrades", 0),
        ShopPage("shop-boosters", 1),
        ShopPage("shop-items", 2),
        {"skins", [] { return base && Shown(base->popupSkin); },
         [](AutoPlayer& player) {
             // The result of the tap is dropped: a button out of reach for now still counts as
             // being on the way.
             if (IsFreeInBase()) player.GetThumbs().Tap(Hud().btnSkin);
             return IsFreeInBase();
         }},
        {"slot-machine", [] { return base && Shown(base->slotMachine); }, Visit<SlotMachine>},
        {"slot-prize", [] { return base && Shown(base->slotMachine->btnClaim); },
         [](AutoPlayer& player) {
             if (!base || !Shown(base->slotMachine)) return Visit<SlotMachine>(player);
             player.GetThumbs().Tap(base->slotMachine->btnSpin);
             return true;
         }},
    };
}

// An empty name means that nothing is shown or approached in this frame.
std::string_view Tourist::operator()() {
    if (HasSeenAll()) return {};
    const Sight& sight = sights_[next_];
    if (!sight.isShown()) return sight.approach(player_) ? "on-the-way" : "";
    // Time adds up only in frames that show the sight, and is kept if it closes early: of a stay
    // of 2 seconds, 1.5 seen before closing leave 0.5 for the next showing.
    stayed_ += Time::UnscaledDelta();
    if (stayed_ >= staySeconds_) {
        stayed_ = 0;
        ++next_;
    }
    return sight.name;
}

}  // namespace Autoplay
