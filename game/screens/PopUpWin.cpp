/*
 * Unlocks the next level, shows the rewards and pays them out once. `OnStarted` wires the buttons
 * and starts `ShowRewards`, which fills `dataLevel` when the level's data has arrived; until then
 * `Claim` does nothing. The unlocking and the payout are each saved as they happen, and the payout
 * ends by loading the home scene.
 */
#include "game/screens/PopUpWin.h"

#include <cstdint>
#include <utility>

#include "engine/animation/CutoutCharacter.h"
#include "engine/ui/Text.h"
#include "game/data/DataLevel.h"
#include "game/data/DataUseInGame.h"
#include "game/data/GameData.h"
#include "game/hud/MissionGamePlay.h"
#include "game/level/Definite.h"
#include "game/screens/LoadScene.h"
#include "game/screens/MisionRes.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Pirra;

namespace Velt {

void PopUpWin::Describe(TypeBuilder<PopUpWin>& type) {
    type.Base<PanelController>()
        .Field("skeletonAnimation", &PopUpWin::skeletonAnimation)
        .Field("misionRes", &PopUpWin::misionRes)
        .Field("btnClaim", &PopUpWin::btnClaim)
        .Field("btnClaimx2", &PopUpWin::btnClaimx2)
        .Field("txtCoin", &PopUpWin::txtCoin)
        .Field("txtBlood", &PopUpWin::txtBlood);
}

void PopUpWin::OnStarted() {
    btnClaim->AddClick({this, &PopUpWin::LoadGamePlay});
    btnClaimx2->AddClick({this, &PopUpWin::Claimx2});
    ShowRewards();
}

Task<> PopUpWin::ShowRewards() {
    dataLevel = co_await DataLevel::Require(Saved().currentLevel);
    txtCoin->SetText(std::to_string(dataLevel->RewardCoin));
    txtBlood->SetText(std::to_string(dataLevel->RewardBlood));
}

void PopUpWin::ShowInit(const std::vector<Ref<MissionGamePlay>>& listMission) {
    MisionRes::InitAll(misionRes, listMission);
    skeletonAnimation->Play("start", false);
    skeletonAnimation->Queue("idle", true);
    // Only a win at the furthest level unlocks another: with both at 3, `level` becomes 4, and a
    // second call finds 4 against 3 and changes nothing.
    if (Saved().level == Saved().currentLevel) {
        ++Saved().level;
        DataUseInGame::SaveData();
    }
    PlaySound(SoundName::WIN);
}

void PopUpWin::Claim(int times) {
    // The order of the tests matters: a tap before the data is there returns without setting
    // `claimed_`, so a later tap can still claim.
    if (!dataLevel || std::exchange(claimed_, true)) return;
    PlaySound(SoundName::BUTTON_CLICK);
    // Widened before multiplying, so that doubling a large reward cannot overflow an int.
    AddTo(Saved().currentCoin, std::int64_t{dataLevel->RewardCoin} * times);
    AddTo(Saved().storedBlood, std::int64_t{dataLevel->RewardBlood} * times);
    DataUseInGame::SaveData();
    LoadScene::ins->Load(Definite::nameSceneHome);
}

}  // namespace Velt
