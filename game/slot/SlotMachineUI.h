#pragma once

#include <array>
#include <vector>

#include "engine/ui/Text.h"
#include "game/slot/ResultSet.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Engine {
class CutoutCharacter;
class PositionTweener;
}  // namespace Engine

namespace Velt {

enum class MatchType { ThreeSame, TwoSame, None };

/// The slot machine: three reels, a table of prizes, and free spins that come back after a day.
class SlotMachineUI : public Utilities::PanelController {
public:
    static void Describe(Engine::TypeBuilder<SlotMachineUI>& type);

    void Back() override;

    /// Uses up a free spin if there is one; without, the spin is a gift.
    void Spin();
    void WatchAd() { AdCallBack(true); }
    /// Starts a spin that has been granted.
    void AdCallBack(bool state);
    /// Refills the free spins when they are due, and shows how many there are.
    void CheckFree();

    /// Rolls a spin, and notes whether and what it wins.
    Combination GetSlotResult();
    Combination GetRandomTripletAvoidingRewards() const;
    static bool IsMatch(const Combination& values, const ResultSet& set) {
        return values == set.values;
    }
    static MatchType GetMatchType(const Combination& values);
    static MatchType EvaluateResult(const Combination& values) { return GetMatchType(values); }

    /// An `ITEM` is shown but adds nothing.
    void EarnReward(RewardType type, int value);
    void ShowReward();
    void ClaimReward();
    void UpdateInfo() {}

    Ref<JustButton> btnSpin;
    Ref<JustButton> btnClaim;
    Ref<Engine::CutoutCharacter> machineAnimation;
    /// How long the reels may run once all have started.
    float spinDuration = 0;
    /// Together they give the distance between two stop positions.
    float itemHeight = 0;
    float spacing = 0;
    float lineHeight = 0;
    /// One for each reel. Each plays once, so its duration says when that reel comes to rest.
    std::vector<Ref<Engine::PositionTweener>> listTween;
    std::array<Ref<Engine::RectTransform>, 3> columns;
    /// Whole turns in a spin. A reel's strip repeats its symbols that often below its stops.
    int turns = 0;
    Ref<Engine::Text> txtRewardAmount;
    Ref<Engine::Text> txtFreeCount;
    Asset<Engine::Sprite> spCoin;
    Asset<Engine::Sprite> spBlood;
    Ref<SceneObject> rewardScreen;
    Ref<SceneObject> rewardTitle;
    Ref<SceneObject> rewardItem;
    Ref<SceneObject> imgFree;
    Ref<SceneObject> imgAd;
    Ref<Engine::RectTransform> rewardRainbow;
    Ref<Engine::Image> rewardIcon;
    /// Rolled in this order.
    std::vector<ResultSet> resultSets;
    /// The values of a miss, both included. It shows each at the stop position one lower.
    int minValue = 1;
    int maxValue = ResultSet::kStopCount;

    /// The combination of the latest spin.
    Combination randomInt{};
    /// Whether that spin wins `currentResult`.
    bool inSet = false;
    ResultSet currentResult;
    bool haveFreeSpin = true;

private:
    void OnStarted() override;
    bool CanSpin() const;
    Routine SpinNow();
    Routine Loto();
    float StopOf(size_t reel) const;

    float step = 0;
    std::array<float, ResultSet::kStopCount> listTargetY{};
    RoutineHandle spinning_;
};

}  // namespace Velt
