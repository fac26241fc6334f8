/*
 * Runs a scene's HUD as a set of switches: each mode, such as sucking or the fight, turns groups
 * of widgets on and off through small Hide and Show methods. The lock-on takes the controls only
 * while they are in view, and a HideUI that hides them ends it. A press of the action button runs
 * DoAction and then Use, which picks the response by the kind of the player's current item.
 * Tutorial hints travel as events: Hint and EndHint raise what ShowTutAction and CompleteTutAction
 * receive. Hud() dereferences the static instance unchecked, so OnCreated has to run first.
 */
#include "game/hud/UIController.h"

#include <array>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Singleton.h"
#include "game/base/UIBase.h"
#include "game/combat/CombatPanel.h"
#include "game/data/DataSuck.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/data/IDs.h"
#include "game/hud/ActionPanel.h"
#include "game/hud/SkillCooldownUI.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCBase.h"
#include "game/level/Definite.h"
#include "game/minigames/ElectricPanel.h"
#include "game/minigames/PuzzlePipePanel.h"
#include "game/player/EnemyDetection.h"
#include "game/player/PlayerControl.h"
#include "game/player/SuckPanel.h"
#include "game/props/ItemInteract.h"
#include "game/props/MisionCage.h"
#include "toolkit/helpers/ComponentExtension.h"

using namespace Engine;
using namespace Velt;

namespace {

using Step = DataTutAction::ActionState;
using Kind = ItemInteract::TypeItemInteract;

// Level 1 and anything below it count as the tutorial; from level 2 on, both hint handlers return
// at once.
bool IsTutorialLevel() {
    return Saved().currentLevel <= 1;
}

}  // namespace

void UIController::Describe(TypeBuilder<UIController>& type) {
    type.Field("btnSpeedUp", &UIController::btnSpeedUp)
        .Field("btnInvisible", &UIController::btnInvisible)
        .Field("btnShield", &UIController::btnShield)
        .Field("btnSuck", &UIController::btnSuck)
        .Field("btnAction", &UIController::btnAction)
        .Field("btnCancelAction", &UIController::btnCancelAction)
        .Field("btnSkin", &UIController::btnSkin)
        .Field("player", &UIController::player)
        .Field("aimBar", &UIController::aimBar)
        .Field("imgBloodfill", &UIController::imgBloodfill)
        .Field("mainCamera", &UIController::mainCamera)
        .Field("sideCamera", &UIController::sideCamera)
        .Field("joyStick", &UIController::joyStick)
        .Field("moveButtonGroup", &UIController::moveButtonGroup)
        .Field("swipeArea", &UIController::swipeArea)
        .Field("txtBlood", &UIController::txtBlood)
        .Field("mainCanvas", &UIController::mainCanvas)
        .Field("sideView", &UIController::sideView)
        .Field("infoArea", &UIController::infoArea)
        .Field("listImageHeart", &UIController::listImageHeart)
        .Field("warningCombat", &UIController::warningCombat)
        .Field("listUIObjects", &UIController::listUIObjects)
        .Field("boosterContainer", &UIController::boosterContainer)
        .Field("suckPanel", &UIController::suckPanel)
        .Field("combatPanel", &UIController::combatPanel)
        .Field("electricPanel", &UIController::electricPanel)
        .Field("pipePanel", &UIController::pipePanel)
        .Field("warningImg", &UIController::warningImg)
        .Field("imgTutHand", &UIController::imgTutHand);
}

void UIController::OnCreated() {
    TakeOver(instance, *this);
    ManagerEvent::RegEvent(EventCMD::EXIT_COMBAT, {this, [this] { ShowCombat(false, false); }});
    ManagerEvent::RegEvent(EventCMD::SHOW_TUT_ACTION, {this, &UIController::ShowTutAction});
    ManagerEvent::RegEvent(EventCMD::COMPLETE_TUT_ACTION, {this, &UIController::CompleteTutAction});
}

void UIController::OnStarted() {
    if (btnSuck) btnSuck->AddClick({this, &UIController::Suck});
    if (btnCancelAction) btnCancelAction->AddClick({this, &UIController::CancelAction});
    if (btnSkin) btnSkin->AddClick({this, [] { UIBase::Instantiate->ShowPopUpSkin(); }});
    btnAction->AddClick({this, &UIController::DoAction});
    BindBooster(btnSpeedUp, BoosterType::SPEED, SoundName::SPEED_BOOSTER);
    BindBooster(btnInvisible, BoosterType::INVISIBLE, SoundName::STEALTH_BOOSTER);
    BindBooster(btnShield, BoosterType::SHIELD, SoundName::SHIELD_BOOSTER);
    UpdateBlood(0);
    UpdatePlayerHeart();
}

void UIController::BindBooster(const Ref<JustButton>& button, BoosterType type, SoundName sound) {
    const Ref<SkillCooldownUI> skill = button->Object().Require<SkillCooldownUI>();
    const auto boost = [=, this] {
        player->boosterControl->StartBooster(type);
        skill->CheckAvailable();
        PlaySound(sound);
    };
    skill->SetInfo();
    button->AddClick({this, boost});
}

void UIController::HideUI(bool hide) {
    // What takes the controls gives them back itself, so letting go of the lock-on must not.
    if (hide && lockingOn_) EndLockOn();
    joyStick->SetActive(!hide);
    moveButtonGroup->SetActive(!hide);
    swipeArea->SetActive(!hide);
}

void UIController::HoldLockOn(bool held) {
    if (!held) {
        // If HideUI has already ended the lock-on, letting go stops here and leaves the controls
        // hidden for whatever took them.
        if (!lockingOn_) return;
        EndLockOn();
        HideUI(false);
        return;
    }
    // An inactive stick means that something else has hidden the controls, so the lock-on does not
    // start and cannot bring them back too early. Holding again while locked on changes nothing.
    if (lockingOn_ || player->isDoingCinematic || !joyStick->IsActive()) return;
    // HideUI comes before the flag is set: with lockingOn_ already true it would end the lock-on
    // that is just starting.
    HideUI(true);
    lockingOn_ = fillingTarget = true;
    ShowFillTarget(true);
    player->enemyDetection->isFollowingEnemy = true;
}

// Clears the lock-on's state and its bar but leaves the controls alone, since its callers decide
// about them: HoldLockOn shows them again, HideUI goes on to hide them.
void UIController::EndLockOn() {
    lockingOn_ = fillingTarget = false;
    aimFillAmount = 0;
    ShowFillTarget(false);
    player->enemyDetection->isFollowingEnemy = false;
}

void UIController::HideSelectedUI(bool hide) {
    for (const auto& object : listUIObjects) object->SetActive(!hide);
    for (const auto& button : {btnSpeedUp, btnInvisible, btnShield}) button->SetEnabled(!hide);
}

void UIController::HideInfoArea(bool hide) {
    infoArea->SetActive(!hide);
}

void UIController::ShowSideView(bool show) {
    sideCamera->Object().SetActive(show);
    sideView->SetActive(show);
}

void UIController::ShowSuck(bool show, bool endGame) {
    // With show false and endGame true, the controls stay hidden while the selected objects come
    // back and the side view closes.
    HideUI(show || endGame);
    HideSelectedUI(show);
    if (show) {
        ShowWarningCombat(false);
        HideInfoArea(true);
    }
    ShowSideView(show);
    suckPanel->Object().SetActive(show);
    suckPanel->StartSuck(show);
}

// Entering and leaving a fight both show the controls; the second argument is ignored. The info
// area, the fight panel and the music follow show in both directions, and EXIT_COMBAT arrives here
// with show false.
void UIController::ShowCombat(bool show, bool) {
    HideUI(false);
    HideInfoArea(show);
    HideSelectedUI(false);
    if (show) {
        boosterContainer->SetActive(true);
        btnAction->Object().SetActive(false);
        // The markers are freed here and come back when UIGamePlay hears EXIT_COMBAT and runs
        // CheckIndicator.
        UIGamePlay::ins->UnActiveIndicator();
        ShowWarningCombat(false);
    }
    combatPanel->Object().SetActive(show);
    combatPanel->Combat(show);
    PlaySound(show ? SoundName::MUSIC_COMBAT : SoundName::BACKGROUND);
    if (show) ActionPanel::Instance->Show(true);
}

void UIController::ShowAction(bool show) {
    btnAction->Object().SetActive(show);
    const Ref<ItemInteract>& item = player->currentItem;
    // Passing show on means that hiding the action button hides the hand as well. Once the first
    // suck is recorded, no more hints are raised here.
    if (item && item->typeItemInteract == Kind::BLOOD_SUCK && !Flags::IsSet(Flags::kFirstSuck)) {
        Hint(Step::SUCK, btnAction, show);
    }
}

void UIController::ShowWarningCombat(bool show) {
    warningCombat->SetActive(show);
}

void UIController::ShowBeLaserDMG(bool show) {
    warningImg->SetActive(show);
}

void UIController::ShowFillTarget(bool show) {
    aimBar->SetActive(show);
}

void UIController::ShowElectric(ItemInteract& item) {
    electricPanel->Object().SetActive(true);
    electricPanel->StartGame(item);
}

void UIController::ShowHackComputer(ItemInteract& item) {
    pipePanel->Object().SetActive(true);
    pipePanel->StartGame(item);
}

void UIController::UpdateBlood(int blood) {
    txtBlood->SetText(std::to_string(blood));
    // The cast keeps the fraction whatever the type of the capacity: 30 of 120 gives 0.25, where
    // whole-number division would give 0.
    imgBloodfill->SetFillAmount(static_cast<float>(blood) / Saved().currentCapacity);
}

void UIController::UpdatePlayerHeart() {
    ShowHearts(listImageHeart, player->currentHealth);
}

void UIController::ShowHearts(const std::vector<Ref<Image>>& hearts, int health) {
    for (size_t i = 0; i < hearts.size(); ++i) {
        // cmp_less compares by value across signedness. With health 2 and three hearts, indices 0
        // and 1 show and 2 is hidden; with health -1 all are hidden, whereas a plain comparison
        // would turn -1 into a huge number and show them all.
        ComponentExtension::SetActive(hearts[i], std::cmp_less(i, health));
    }
}

void UIController::SetN(int value) {
    if (value == n_) return;
    // Only a rise is reported: going from 3 to 5 adds 2 to the mission. A drop back to 0 reports
    // nothing, and the next rise to 2 counts as 2 more.
    if (value > n_) ReportProgress(IDs::MISSION_SUCK_BLOOD, value - n_);
    n_ = value;
    txtBlood->SetText(std::to_string(value));
}

void UIController::DoAction() {
    if (player->currentItem && !player->isDead) {
        player->prePos = player->Object().Position();
        PlaySound(SoundName::BUTTON_CLICK);
        Use(*player->currentItem);
    }
    // The button goes away after every press, even if there was no item or the player was dead and
    // nothing was used.
    btnAction->Object().SetActive(false);
}

void UIController::Use(ItemInteract& item) {
    switch (item.typeItemInteract) {
        case Kind::BLOOD_CONTAIN:
            if (player->isAtContainer) player->ReleaseBlood();
            break;
        case Kind::MISION_WIRETAP:
            if (player->isAtContainer) player->PlaceRecorder();
            break;
        case Kind::MISiON_CAGE:
            player->RescueCinematic(item.posAction->Position(),
                                    {&item.Object().Require<MisionCage>(), &MisionCage::Action});
            item.Do();
            break;
        case Kind::BLOOD_SUCK:
            // With full blood, neither the attach event nor the end of the hint is raised.
            if (player->isFullBlood) break;
            ManagerEvent::RaiseEvent(EventCMD::EVENT_ATTACH_NPC,
                                     DataSuck{item.Object(), player->currentEnemy->Npc()});
            if (!Flags::IsSet(Flags::kFirstSuck)) EndHint(Step::SUCK);
            break;
        case Kind::MISION_ELECTRIC: ShowElectric(item); break;
        case Kind::HACK_COMPUTER: ShowHackComputer(item); break;
        default: item.Do();
    }
}

void UIController::CancelAction() {
    PlaySound(SoundName::BUTTON_CLICK);
    ComponentExtension::SetActive(btnCancelAction, false);
    ComponentExtension::SetActive(btnSuck, false);
    HideUI(false);
    PlaySound(SoundName::HEHE);
    SoundManager::instance->ResetSound();
}

void UIController::Hint(Step step, const Ref<JustButton>& button, bool show) {
    ManagerEvent::RaiseEvent(EventCMD::SHOW_TUT_ACTION, DataTutAction{step, button, show});
}

void UIController::EndHint(Step step) {
    ManagerEvent::RaiseEvent(EventCMD::COMPLETE_TUT_ACTION, DataTutAction{step});
}

void UIController::ShowTutAction(const Payload& payload) {
    if (!IsTutorialLevel()) return;
    // The cast throws if the payload holds another type. A copy is kept because OnLateFrame needs
    // the button after the event is over.
    dataTut = std::any_cast<const DataTutAction&>(payload);
    imgTutHand->SetActive(dataTut.canAction);
}

void UIController::CompleteTutAction(const Payload& payload) {
    if (!IsTutorialLevel()) return;
    constexpr std::array kFlags{Flags::kFirstSuck, Flags::kFirstPickItem, Flags::kFirstUseItem};
    imgTutHand->SetActive(false);
    // The step's numeric value picks the flag, so the array must follow the order of ActionState:
    // value 1 sets kFirstPickItem. A value of 3 or more makes at() throw.
    Flags::Set(kFlags.at(static_cast<size_t>(std::any_cast<const DataTutAction&>(payload).state)));
}

// The hand stays on its button, and goes with it: a fight can begin or end with the hint unheeded.
void UIController::OnLateFrame() {
    // The hand follows its button only while shown. Once hidden together with the button, it stays
    // hidden until the next SHOW_TUT_ACTION, since this test returns early.
    if (!dataTut.btn || !imgTutHand->IsActive()) return;
    imgTutHand->SetPosition(dataTut.btn->Object().Position());
    imgTutHand->SetActive(dataTut.btn->Object().IsActiveInHierarchy());
}
