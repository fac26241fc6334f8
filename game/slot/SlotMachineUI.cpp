/*
 * Runs the slot machine, from the spin button to the prize screen. `Spin` takes a free spin if
 * there is one, `AdCallBack` starts the `SpinNow` routine, and that rolls the result, lets `Loto`
 * move the reels and pays out once the lights are done. The roll leaves its outcome in
 * `randomInt`, `inSet` and `currentResult`, which the later steps read, so it must come before the
 * reels start. The count of free spins and the time they ran out live in the saved data, and
 * `CheckFree` brings them back.
 */
#include "game/slot/SlotMachineUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/CutoutCharacter.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweener.h"
#include "game/data/DataUseInGame.h"
#include "game/sound/SoundManager.h"
#include "toolkit/helpers/ComponentExtension.h"
#include "toolkit/time/DateTime.h"

using namespace Engine;
using namespace Utilities;

namespace Velt {
namespace {

constexpr std::chrono::hours kRefillTime{24};
constexpr int kMissAttempts = 100;
constexpr float kLeverSeconds = 0.25f;
constexpr float kReelGapSeconds = 0.2f;
/// Covers the gaps between the reels, and a moment's look at them at rest.
constexpr float kSettleSeconds = 1;
constexpr float kLightsSeconds = 2.5f;
constexpr float kSweepFrom = -1920;
constexpr float kSweepSeconds = 0.2f;
constexpr float kPrizePopSeconds = 0.25f;
constexpr float kPopScale = 1.2f;

/// A stamp that cannot be read must not hold the spins back for good.
bool IsRefillDue(const std::string& stamp) {
    const std::optional<DateTime> ranOut = ParseDateTime(stamp);
    // The wait is a full 24 hours by the local clock, not a change of date: spins that ran out at
    // 21:00 come back at 21:00 the next day.
    return !ranOut || LocalNow() - *ranOut >= kRefillTime;
}

}  // namespace

void SlotMachineUI::Describe(TypeBuilder<SlotMachineUI>& type) {
    type.Base<PanelController>()
        .Field("btnSpin", &SlotMachineUI::btnSpin)
        .Field("btnClaim", &SlotMachineUI::btnClaim)
        .Field("machineAnimation", &SlotMachineUI::machineAnimation)
        .Field("spinDuration", &SlotMachineUI::spinDuration)
        .Field("itemHeight", &SlotMachineUI::itemHeight)
        .Field("spacing", &SlotMachineUI::spacing)
        .Field("lineHeight", &SlotMachineUI::lineHeight)
        .Field("listTween", &SlotMachineUI::listTween)
        .Field("columns", &SlotMachineUI::columns)
        .Field("turns", &SlotMachineUI::turns)
        .Field("txtRewardAmount", &SlotMachineUI::txtRewardAmount)
        .Field("txtFreeCount", &SlotMachineUI::txtFreeCount)
        .Field("spCoin", &SlotMachineUI::spCoin)
        .Field("spBlood", &SlotMachineUI::spBlood)
        .Field("rewardScreen", &SlotMachineUI::rewardScreen)
        .Field("rewardTitle", &SlotMachineUI::rewardTitle)
        .Field("rewardItem", &SlotMachineUI::rewardItem)
        .Field("imgFree", &SlotMachineUI::imgFree)
        .Field("imgAd", &SlotMachineUI::imgAd)
        .Field("rewardRainbow", &SlotMachineUI::rewardRainbow)
        .Field("rewardIcon", &SlotMachineUI::rewardIcon)
        .Field("resultSets", &SlotMachineUI::resultSets)
        .Field("minValue", &SlotMachineUI::minValue)
        .Field("maxValue", &SlotMachineUI::maxValue);
}

void SlotMachineUI::OnStarted() {
    btnSpin->AddClick({this, &SlotMachineUI::Spin});
    btnClaim->AddClick({this, &SlotMachineUI::ClaimReward});
    step = lineHeight + itemHeight + 2 * spacing;
    // The integer division cuts -7 / 2 to -3, so the seven targets run from -3 to 3 steps and
    // index 3 lies at height 0.
    for (int stop = -ResultSet::kStopCount / 2; float& y : listTargetY) {
        y = step * static_cast<float>(stop++);
    }
    CheckFree();
}

void SlotMachineUI::Back() {
    PlaySound(SoundName::BUTTON_CLICK);
    PanelController::Back();
}

void SlotMachineUI::CheckFree() {
    GameData& data = Saved();
    // `timeSpin` is empty as long as free spins are left. It is stamped when the last one is used
    // and cleared here once the wait is over.
    if (!data.timeSpin.empty() && IsRefillDue(data.timeSpin)) {
        data.freeSpin = data.totalSpin;
        data.timeSpin.clear();
    }
    haveFreeSpin = data.timeSpin.empty();
    imgFree->SetActive(haveFreeSpin);
    imgAd->SetActive(!haveFreeSpin);
    if (haveFreeSpin) txtFreeCount->SetText(fmt::format("x{}", data.freeSpin));
}

// A spin begun while the popup fades out would be cut off, and leave it without its buttons.
bool SlotMachineUI::CanSpin() const {
    return !spinning_.Running() && !IsHiding();
}

void SlotMachineUI::Spin() {
    if (!CanSpin()) return;
    if (GameData& data = Saved(); haveFreeSpin) {
        if (data.freeSpin <= 0) return;
        // The last free spin fills the count up again at once, but the stamp set with it withholds
        // the new spins. With a `totalSpin` of 3 the count goes 3, 2, 1 and back to 3, now
        // stamped. `haveFreeSpin` changes only at the next `CheckFree`.
        if (--data.freeSpin <= 0) {
            data.freeSpin = data.totalSpin;
            data.timeSpin = FormatDateTime(LocalNow());
        }
        DataUseInGame::SaveData();
    }
    AdCallBack(true);
}

void SlotMachineUI::AdCallBack(bool state) {
    // Checked again because `WatchAd` comes here without going through `Spin`.
    if (!state || !CanSpin()) return;
    PlaySound(SoundName::SLOT_MACHINE);
    imgAd->SetActive(false);
    imgFree->SetActive(false);
    // The handle is what `CanSpin` asks, so it must be kept for a second tap to be refused while
    // the routine runs.
    spinning_ = Start(SpinNow());
}

Routine SlotMachineUI::SpinNow() {
    ComponentExtension::SetActive(btnBack, false);
    // Rolled before any reel moves, since `StopOf` turns this result into the place where each
    // reel halts.
    randomInt = GetSlotResult();
    btnSpin->SetEnabled(false);
    machineAnimation->Play("button", false);
    co_await Seconds{kLeverSeconds};

    machineAnimation->Play("light_start", true);
    // Started without waiting for it, so both routines run side by side. With three reels `Loto`
    // takes 0.6 seconds of gaps plus `spinDuration`, while the wait below is `spinDuration` plus
    // 1, which leaves the reels 0.4 seconds at rest. A larger `kReelGapSeconds` must still fit
    // into `kSettleSeconds`.
    Start(Loto());
    co_await Seconds{spinDuration + kSettleSeconds};

    if (GetMatchType(randomInt) == MatchType::ThreeSame) PlaySound(SoundName::JACKPOT);
    machineAnimation->Play("light_end", true);
    co_await Seconds{kLightsSeconds};

    btnSpin->SetEnabled(true);
    machineAnimation->Play("", false);
    if (inSet) EarnReward(currentResult.rewardType, currentResult.rewardAmount);
    ComponentExtension::SetActive(btnBack, true);
    // Brings back the free or ad mark that `AdCallBack` hid, now for the next spin.
    CheckFree();
}

Routine SlotMachineUI::Loto() {
    for (size_t reel = 0; reel < listTween.size(); ++reel) {
        // Whole turns back it looks the same, so the reel neither jumps at its start nor its stop.
        const Vec2 atRest = columns.at(reel)->AnchoredPosition();
        // With a `step` of 100 and 3 turns the reel starts 3 * 7 * 100 = 2100 above its resting
        // place.
        const float windUp = step * static_cast<float>(turns * ResultSet::kStopCount);
        PositionTweener& tween = *listTween[reel];
        tween.from = {atRest.x, atRest.y + windUp, 0};
        tween.to = {atRest.x, StopOf(reel), 0};
        tween.PlayForward();
        co_await Seconds{kReelGapSeconds};
    }
    co_await Seconds{spinDuration};
    // The tweeners go off first so that they cannot move the columns again. Each column is then
    // set right on its stop, whatever the last frame of its tween left.
    for (const auto& tween : listTween) tween->SetEnabled(false);
    for (size_t reel = 0; reel < columns.size(); ++reel) columns[reel]->SetAnchoredY(StopOf(reel));
}

float SlotMachineUI::StopOf(size_t reel) const {
    // A win holds stop positions from 0, a miss holds values from 1. A 3 is thus index 3 in a win
    // and index 2 in a miss. `at` throws on an index outside the seven stops, including one below
    // 0, which wraps to a huge number in the cast.
    return listTargetY.at(static_cast<size_t>(randomInt.at(reel) - (inSet ? 0 : 1)));
}

Combination SlotMachineUI::GetSlotResult() {
    const float roll = Random::Range(0.0f, 100.0f);
    float sum = 0;
    for (const ResultSet& set : resultSets) {
        // The chances are laid end to end from 0. With sets of 10 and 5 percent, a roll below 10
        // takes the first, one from 10 up to 15 the second, and the rest miss. A set of 0 adds no
        // width and is never taken, and sets that begin at 100 or above are out of reach.
        sum += set.chancePercent;
        if (roll >= sum) continue;
        inSet = true;
        currentResult = set;
        return set.values;
    }
    inSet = false;
    return GetRandomTripletAvoidingRewards();
}

Combination SlotMachineUI::GetRandomTripletAvoidingRewards() const {
    Combination values;
    const auto matches = [&](const ResultSet& set) { return IsMatch(values, set); };
    for (int attempt = 0;; ++attempt) {
        // The upper end of the integer range is left out, hence the 1 added to include `maxValue`.
        for (int& value : values) value = Random::Range(minValue, maxValue + 1);
        // The cap ends the loop even if the sets leave no free triplet: after 100 rejected tries
        // the next one is returned whatever it matches.
        if (attempt == kMissAttempts || std::ranges::none_of(resultSets, matches)) return values;
    }
}

MatchType SlotMachineUI::GetMatchType(const Combination& values) {
    const auto [left, middle, right] = values;
    // Three equal values would also pass the test for two, so this one has to come first.
    if (left == middle && middle == right) return MatchType::ThreeSame;
    if (left == middle || left == right || middle == right) return MatchType::TwoSame;
    return MatchType::None;
}

void SlotMachineUI::EarnReward(RewardType type, int value) {
    if (type != RewardType::ITEM) {
        const bool isBlood = type == RewardType::BLOOD;
        AddTo(isBlood ? Saved().storedBlood : Saved().currentCoin, value);
        rewardIcon->sprite = isBlood ? spBlood : spCoin;
    }
    // Has to follow the change of sprite, because the size is taken from the sprite now set.
    rewardIcon->SetNativeSize();
    // The prize is saved before its screen opens, so it does not depend on the claim button being
    // pressed.
    DataUseInGame::SaveData();
    txtRewardAmount->SetText(std::to_string(value));
    ShowReward();
}

void SlotMachineUI::ShowReward() {
    // An earlier prize left these parts visible and at full size, so they are hidden and shrunk
    // before the screen appears.
    for (const auto& part : {rewardTitle, rewardItem}) {
        part->SetActive(false);
        part->SetLocalScale(0);
    }
    ComponentExtension::SetActive(btnClaim, false);
    rewardScreen->SetActive(true);
    rewardRainbow->SetAnchoredPosition({kSweepFrom, 0});

    // The part is captured by value because the callback runs long after `ShowReward` has
    // returned.
    const auto show = [this](Ref<SceneObject> part) {
        return Action{this, [part] { part->SetActive(true); }};
    };
    // The steps run one after another: 0.2 seconds for the sweep and three times 0.25 for the
    // pops. The claim button therefore appears after about 0.95 seconds.
    Tweens::Sequence(*this)
        .Append(Tweens::AnchorX(*rewardRainbow, 0, kSweepSeconds).SetEase(Ease::InFlash))
        .AppendCallback(show(rewardTitle))
        .Append(Tweens::Scale(*rewardTitle, 1, kPrizePopSeconds))
        .AppendCallback(show(rewardItem))
        .Append(Tweens::Scale(*rewardItem, kPopScale, kPrizePopSeconds))
        .Append(Tweens::Scale(*rewardItem, 1, kPrizePopSeconds))
        .OnComplete(show(btnClaim->Object()));
}

// Only closes the screen, since `EarnReward` has already added and saved the prize.
void SlotMachineUI::ClaimReward() {
    PlaySound(SoundName::BUTTON_CLICK);
    rewardScreen->SetActive(false);
}

}  // namespace Velt
