/*
 * Spends a booster from the saved stock and runs the cooldown that fills the button's image and
 * locks the button meanwhile. `CheckAvailable` takes from the stock, then `StartCooldown` launches
 * the `CoolDown` routine, whose handle is kept so that a running one can be stopped. For the
 * shield, the same routine also switches the player's protection on and off.
 */
#include "game/hud/SkillCooldownUI.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/DataUseInGame.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "toolkit/routines/RoutineUtil.h"

using namespace Engine;

namespace {

constexpr float kReadyScale = 1.25f;
constexpr float kBounceSeconds = 0.25f;

}  // namespace

void SkillCooldownUI::Describe(TypeBuilder<SkillCooldownUI>& type) {
    type.Field("ID", &SkillCooldownUI::ID)
        .Field("cooldownImage", &SkillCooldownUI::cooldownImage)
        .Field("cooldownTime", &SkillCooldownUI::cooldownTime)
        .Field("btnClick", &SkillCooldownUI::btnClick)
        .Field("imgAmount", &SkillCooldownUI::imgAmount)
        .Field("imgAds", &SkillCooldownUI::imgAds)
        .Field("txtAmount", &SkillCooldownUI::txtAmount);
}

// Points into the saved data itself, so a decrement through it changes what `SaveData` stores.
int* SkillCooldownUI::Stock() const {
    switch (ID) {
        case kShield: return &Saved().shieldAmount;
        case kStealth: return &Saved().stealthAmount;
        case kSpeed: return &Saved().speedAmount;
        default: return nullptr;
    }
}

void SkillCooldownUI::SetInfo() {
    const int* stock = Stock();
    if (!stock) return;
    txtAmount->SetText(std::to_string(*stock));
    imgAmount->SetActive(*stock > 0);
    imgAds->SetActive(*stock <= 0);
}

void SkillCooldownUI::CheckAvailable() {
    if (int* stock = Stock(); stock && *stock > 0) {
        --*stock;
        DataUseInGame::SaveData();
        Player().UpdateBooster();
        SetInfo();
    }
    // Reached with an empty stock too, and for the attack, which has none.
    StartCooldown();
}

void SkillCooldownUI::StartCooldown() {
    if (isOnCooldown && ID != kShield) return;
    // Without this, a shield renewed 3 seconds into a 5 second cooldown would lose its protection
    // at 5 seconds, when the old routine ended, instead of at 8.
    cooling_.Stop();
    // On the host, so that it also runs out while the button is hidden.
    cooling_ = Utilities::RoutineUtil::StartRoutine(CoolDown());
}

void SkillCooldownUI::SetCountDown(float value) {
    cooldownImage->SetFillAmount(value);
}

Routine SkillCooldownUI::CoolDown() {
    // A restart can cut into the closing bounce, which would leave the button at some size between
    // 1 and 1.25.
    Tweens::Kill(*this);
    btnClick->Object().SetLocalScale(1);
    btnClick->SetEnabled(false);
    isOnCooldown = true;
    if (ID == kShield) Player().isHavingShield = true;
    // The fill grows with time: 2 seconds into a cooldown of 5 it is 0.4. A `cooldownTime` of 0
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < cooldownTime; elapsed += Time::Delta()) {
        SetCountDown(elapsed / cooldownTime);
        co_await NextFrame();
    }
    // The loop ends before it has drawn a full image.
    SetCountDown(1);
    isOnCooldown = false;
    if (ID == kShield) Player().isHavingShield = false;
    // The attack can be pressed again at once, while the boosters stay locked through a bounce of
    // half a second.
    if (ID == kAttack) co_return btnClick->SetEnabled(true);
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(btnClick->Object(), kReadyScale, kBounceSeconds))
        .Append(Tweens::Scale(btnClick->Object(), 1, kBounceSeconds))
        .OnComplete({this, [this] { btnClick->SetEnabled(true); }});
}
