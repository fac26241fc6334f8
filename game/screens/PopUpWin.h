/*
 * Declares the win popup, whose two claim buttons share one payout, single or double.
 */
#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Engine {
class CutoutCharacter;
class Text;
}  // namespace Engine

namespace Pirra {
struct DataLevel;
}  // namespace Pirra

namespace Velt {

class MisionRes;
class MissionGamePlay;

/// Unlocks the next level and pays the rewards.
class PopUpWin : public Utilities::PanelController {
public:
    static void Describe(Engine::TypeBuilder<PopUpWin>& type);

    void ShowInit(const std::vector<Ref<MissionGamePlay>>& listMission);
    // Despite its name it pays the reward once and, through `Claim`, goes to the home scene.
    void LoadGamePlay() { Claim(1); }
    void Claimx2() { Claim(2); }

    Ref<Engine::CutoutCharacter> skeletonAnimation;
    std::vector<Ref<MisionRes>> misionRes;
    Ref<JustButton> btnClaim;
    Ref<JustButton> btnClaimx2;
    Ref<Engine::Text> txtCoin;
    Ref<Engine::Text> txtBlood;

private:
    void OnStarted() override;
    Task<> ShowRewards();
    void Claim(int times);

    // Null until `ShowRewards` has the level's data; `Claim` pays nothing while it is.
    const Pirra::DataLevel* dataLevel = nullptr;
    // Set by the first payout and not reset, so one popup pays once, whichever button is used.
    bool claimed_ = false;
};

}  // namespace Velt
