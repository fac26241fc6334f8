/*
 * Chooses one activity per frame, carries out its input and returns its name. A scene change comes
 * first, then the caller's detour, then the level, the base or the title screen, whichever is
 * present. The name is more than a label: how long it has stayed the same decides when a screen
 * counts as read, so each branch has to return the same name for as long as its situation lasts.
 */
#include "tests/autoplay/AutoPlayer.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/base/BaseProps.h"
#include "game/base/BaseRoomManager.h"
#include "game/base/PanelMision.h"
#include "game/base/PopUpMision.h"
#include "game/base/UIBase.h"
#include "game/combat/CombatPanel.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/level/VeltManager.h"
#include "game/player/PlayerControl.h"
#include "game/player/SuckPanel.h"
#include "game/props/ItemInteract.h"
#include "game/props/MisionCage.h"
#include "game/screens/LoadScene.h"
#include "game/screens/PopUpLose.h"
#include "game/screens/PopUpSetting.h"
#include "game/screens/PopUpWin.h"
#include "game/screens/UIHome.h"
#include "game/slot/SlotMachineUI.h"
#include "tests/autoplay/Shown.h"

using namespace Engine;
using namespace Velt;

namespace Autoplay {
namespace {

/// What the player is shown while it has no controls, which names the picture of it.
std::string_view CutScene() {
    const GameManager& director = *GameManager::instance;
    const PlayerControl& player = Player();
    const auto shown = [](const Ref<SceneObject>& object) { return object && object->IsActive(); };
    // The first match wins, so the end of a level or the player's death hides any rig or wait that
    // is still going on.
    if (VeltManager::ins->IsWon()) return "level-won";
    if (player.isDead) return "mosquito-falls";
    if (shown(director.fanRig)) return "fan-stops";
    if (shown(director.pipeRig)) return "camera-shorts-out";
    if (shown(VeltManager::ins->NPC->cam)) {
        return VeltManager::ins->NPC->IsDead() ? "human-falls" : "human-warns";
    }
    // Before a human's own warning this wait is too short for a picture, so what is pictured is a
    // surveillance camera's alarm.
    if (player.waitingCombat) return "camera-alarm";
    // In combat with the panel not yet shown, the fight has still to begin.
    if (player.isInCombat && !Shown(Hud().combatPanel)) return "countdown";
    if (player.isAtContainer && player.isDoingCinematic) return "jar-fills";
    const Ref<ItemInteract>& prop = player.currentItem;
    if (prop && prop->typeItemInteract == ItemInteract::TypeItemInteract::MISION_WIRETAP) {
        return "wiretap-placed";
    }
    return "watch";
}

/// The freed mosquitoes' flight is shown while the player keeps the controls. Empty when none is.
std::string_view OpeningCage() {
    static constexpr std::array kNames{"cage-opens", "second-cage-opens", "third-cage-opens"};
    const auto cages = Service<World>().FindAll<MisionCage>(Search::All);
    // Names go by the order in which the cages are found, and cages beyond the third are not
    // looked at.
    for (size_t i = 0; i < std::min(cages.size(), kNames.size()); ++i) {
        if (cages[i]->camAction && cages[i]->camAction->IsActive()) return kNames.at(i);
    }
    return {};
}

}  // namespace

AutoPlayer::Room::Room(Thumbs& thumbs, Pilot& pilot)
    : director(GameManager::instance),
      enteredAt(Time::Now()),
      errands(thumbs, pilot),
      fighter(thumbs, pilot),
      miniGames(thumbs) {}

void AutoPlayer::Act(const Detour& detour) {
    // The name is replaced only after Decide has run, so HasRead compares with the frame before.
    // Only a view is kept, so the text that a detour returns has to outlive the frame.
    if (const std::string_view doing = Decide(detour); doing != doing_) {
        doing_ = doing;
        since_ = Time::UnscaledNow();
    }
    thumbs_.Rest();
}

std::string_view AutoPlayer::Decide(const Detour& detour) {
    if (LoadScene::ins->IsSwitching()) return "transition";
    // The room is rebuilt when there is a director but the room's own is gone, which drops
    // everything learned in the last scene. It comes before the detour, which may ask for the
    // errands.
    if (GameManager::instance && !(room_ && room_->director)) room_.emplace(thumbs_, pilot_);
    if (const std::string_view doing = detour ? detour() : ""; !doing.empty()) return doing;
    if (UIGamePlay::ins) return PlayLevel();
    return UIBase::Instantiate ? PlayBase() : PlayTitle();
}

std::string_view AutoPlayer::PlayTitle() {
    const UIHome& screen = *UIHome::ins;
    if (Shown(screen.popUpSetting)) return Answer("settings", screen.popUpSetting->btnBack);
    return Answer("start", screen.btnStart);
}

std::string_view AutoPlayer::PlayBase() {
    const UIBase& screen = *UIBase::Instantiate;
    // Levels count from 1. A saved level past the last is brought down to the last, but a wanted
    // level is taken as it is.
    const int level = wantedLevel.value_or(std::min(Saved().level, GameData::kLevelCount));
    const Utilities::PanelController* top = screen.TopPanel();
    if (!top) {
        if (!Pilot::HasControls()) return "watch";
        room_->errands.Use(*Service<World>().Find<BoardMision>());
        return "to-board";
    }
    if (top == screen.panelMision.Get()) {
        const auto& buttons = screen.panelMision->btnMisionPieces;
        // Level 3 is the button at index 2. A level with no button makes `at` throw.
        return Answer("level-board", buttons.at(static_cast<size_t>(level - 1)));
    }
    // A preview of some other level fails this test and is closed below, which leads back towards
    // the board.
    if (top == screen.popUpMision.Get() && screen.popUpMision->Level == level)
        return Answer("level-preview", screen.popUpMision->btnStart);
    if (top == screen.slotMachine.Get() && Shown(screen.slotMachine->btnClaim))
        return Answer("slot-prize", screen.slotMachine->btnClaim);
    // Whatever else is on top is closed, one panel at a time, until a panel handled above or none
    // is left.
    thumbs_.Tap(top->btnBack);
    return "close-popup";
}

std::string_view AutoPlayer::PlayLevel() {
    const UIGamePlay& screen = *UIGamePlay::ins;
    // Popups are tested before the controls, so that they are answered and not taken for a cut
    // scene.
    if (Shown(screen.popUpWin)) return Answer("win-popup", screen.popUpWin->btnClaim);
    if (Shown(screen.popUpLose)) {
        const PopUpLose& popup = *screen.popUpLose;
        return popup.nRevive->IsActive() ? Answer("revive-popup", popup.btnRevive)
                                         : Answer("lose-popup", popup.btnTryAgain);
    }
    if (Shown(screen.popUpSetting)) return Answer("settings", screen.popUpSetting->btnBack);
    if (const std::string_view game = room_->miniGames.Open(); !game.empty()) {
        if (HasRead(game)) room_->miniGames.Play();
        return game;
    }
    if (Shown(Hud().suckPanel)) {
        thumbs_.Tap(Hud().suckPanel->btnTap);
        return "suck";
    }
    // A won level counts as a cut scene even if the controls are still there.
    if (!Pilot::HasControls() || VeltManager::ins->IsWon()) return CutScene();
    if (const std::string_view cage = OpeningCage(); !cage.empty()) return cage;
    if (Shown(Hud().combatPanel)) {
        room_->fighter.Fight();
        return "fight";
    }
    if (!Flags::IsSet(Flags::kTutMove) || !Flags::IsSet(Flags::kTutRotate)) {
        if (HasRead("tutorial")) pilot_.Head(kForward + kRight);
        return "tutorial";
    }
    // Measured in game time, unlike the reading time. With the default of 0 the test fails at once
    // and the errands begin.
    if (Time::Now() < room_->enteredAt + hoverSeconds) return "hover";
    return room_->errands.Run(!room_->miniGames.HasTakenPhoto());
}

std::string_view AutoPlayer::Answer(std::string_view screen, const Ref<Component>& button) {
    // The name is returned even when nothing is tapped, since that is what starts the reading
    // time. Once read, the button is tapped in every frame until the screen changes.
    if (HasRead(screen)) thumbs_.Tap(button);
    return screen;
}

bool AutoPlayer::HasRead(std::string_view screen) const {
    // A screen is never answered in the first frame that it is seen, even with a reading time of
    // 0. With 2, a screen first seen at 10 s is answered from 12 s on, and any other activity in
    // between starts the wait again.
    return screen == doing_ && Time::UnscaledNow() >= since_ + readingSeconds;
}

}  // namespace Autoplay
