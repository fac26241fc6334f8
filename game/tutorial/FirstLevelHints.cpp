/*
 * Picks at most one line of advice in each late frame and shows it in the caption. The choice
 * keeps no state of its own: it is made anew from the player, the HUD and the saved level, so it
 * follows any change of situation at once. When there is advice, the caption's place is then
 * settled too, at the bottom or, where it would be in the way, at the top.
 */
#include "game/tutorial/FirstLevelHints.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/CombatPanel.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/hud/APILogic.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/GameManager.h"
#include "game/level/VeltManager.h"
#include "game/player/EnemyDetection.h"
#include "game/player/PlayerControl.h"

using namespace Engine;

namespace Velt {

void FirstLevelHints::Describe(TypeBuilder<FirstLevelHints>& type) {
    type.Field("caption", &FirstLevelHints::caption)
        .Field("label", &FirstLevelHints::label)
        .Field("findHuman", &FirstLevelHints::findHuman)
        .Field("turnToHuman", &FirstLevelHints::turnToHuman)
        .Field("land", &FirstLevelHints::land)
        .Field("pickItem", &FirstLevelHints::pickItem)
        .Field("faceHuman", &FirstLevelHints::faceHuman)
        .Field("attack", &FirstLevelHints::attack)
        .Field("dodge", &FirstLevelHints::dodge)
        .Field("findJar", &FirstLevelHints::findJar)
        .Field("pour", &FirstLevelHints::pour)
        .Field("findJarLater", &FirstLevelHints::findJarLater)
        .Field("raisedY", &FirstLevelHints::raisedY);
}

void FirstLevelHints::OnStarted() {
    // Kept before KeepClear first moves the object, as this is the low place to which it returns.
    lowPosition_ = RectOf(Object()).AnchoredPosition();
    jars_ = APILogic::FindJars();
}

void FirstLevelHints::OnLateFrame() {
    const std::string_view advice = Advice();
    if (!advice.empty() && advice != label->GetText()) {
        label->SetText(advice);
        // Shown afresh, it pops up again and catches the eye.
        caption->SetActive(false);
    }
    caption->SetActive(!advice.empty());
    if (!advice.empty()) KeepClear();
}

void FirstLevelHints::KeepClear() {
    constexpr Vec2 kBottom{0.5f, 0};
    constexpr Vec2 kTop{0.5f, 1};
    RectTransform& place = RectOf(Object());
    // The low place is restored before the test, because the test has to measure the caption where
    // it would stand at the bottom. Measured from the raised place, it would seem clear and drop
    // back, to be raised again in the next frame.
    place.SetAnchors(kBottom, kBottom);
    place.SetAnchoredPosition(lowPosition_);
    if (!APILogic::HidesTheWay(RectOf(*caption).ScreenRect(), jars_)) return;
    place.SetAnchors(kTop, kTop);
    place.SetAnchoredPosition({lowPosition_.x, raisedY});
}

// The views point into this component's own strings, so they hold only while those stay unchanged.
// The order of the tests is the order of priority.
std::string_view FirstLevelHints::Advice() const {
    const PlayerControl& player = Player();
    const bool inControl = Hud().joyStick->IsActive() && !UIGamePlay::ins->imgBlock->IsActive();
    if (!inControl || player.isDead || VeltManager::ins->IsWon()) return {};
    if (Saved().level != 1) {
        // From level 2 on, one case alone gives advice: a full player who can be challenged and is
        // not yet at the container.
        const bool toJar = player.isFullBlood && player.CanBeChallenged() && !player.isAtContainer;
        return toJar ? findJarLater : std::string_view();
    }
    if (Hud().combatPanel->IsLive()) return AdviceInFight();
    if (!player.CanBeChallenged()) return {};

    const bool canAct = Hud().btnAction->IsLive();
    // Less than one load sends the player to a human, and a full load or more to the jar.
    if (player.currentBlood < PlayerControl::kLoad) {
        if (canAct) return land;
        return player.enemyDetection->IsHumanAside() ? turnToHuman : findHuman;
    }
    // Being at the container is not enough: until the action button is live too, the advice stays
    // to find the jar.
    return canAct && player.isAtContainer ? pour : findJar;
}

std::string_view FirstLevelHints::AdviceInFight() const {
    const JustButton& button = *Hud().combatPanel->btnAttack;
    // A disabled attack button comes first, so dodging is advised even before the first item has
    // been picked up.
    if (!button.IsEnabled()) return dodge;
    if (!Flags::IsSet(Flags::kFirstPickItem)) return pickItem;
    return button.IsLive() ? attack : faceHuman;
}

}  // namespace Velt
