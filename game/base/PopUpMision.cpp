/*
 * Shows the chosen level and fills its mission rows from data that arrives asynchronously. SetData
 * stores the scene name and level and begins the fill; LoadGamePlay later saves that level and
 * loads that scene.
 */
#include "game/base/PopUpMision.h"

#include "framework/pools/EzPools.h"
#include "game/data/DataLevel.h"
#include "game/data/DataMission.h"
#include "game/data/DataUseInGame.h"
#include "game/screens/LoadScene.h"
#include "game/screens/MissionItem.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Pirra;

namespace Velt {

void PopUpMision::Describe(TypeBuilder<PopUpMision>& type) {
    type.Base<PanelController>()
        .Field("btnStart", &PopUpMision::btnStart)
        .Field("imgAvatar", &PopUpMision::imgAvatar)
        .Field("txtNameEnemy", &PopUpMision::txtNameEnemy)
        .Field("listMission", &PopUpMision::listMission);
}

void PopUpMision::OnStarted() {
    btnStart->AddClick({this, &PopUpMision::LoadGamePlay});
}

PopUpMision& PopUpMision::SetData(std::string sceneName, std::string_view enemyName,
                                  Asset<Sprite> spAvatar, int level) {
    missionName = std::move(sceneName);
    imgAvatar->sprite = std::move(spAvatar);
    imgAvatar->SetNativeSize();
    txtNameEnemy->SetText(enemyName);
    Level = level;
    // SetUp reads Level, so the assignment has to come first.
    SetUp();
    return *this;
}

Task<> PopUpMision::SetUp() {
    // Each fill takes a new number. If fill 1 is waiting when fill 2 begins, fill 1 finds
    // latestFill_ at 2 when it resumes and stops before it adds rows for the old level.
    const int fill = ++latestFill_;
    Ez::Refresh(listMission);
    const DataLevel* level = co_await DataLevel::GetDataByID(Level);
    if (!level || fill != latestFill_) co_return;
    data = level;
    for (size_t i = 0; i < level->ListMission.size(); ++i) {
        const DataMission* mission = co_await DataMission::GetDataByID(level->ListMission[i]);
        if (!mission || fill != latestFill_) co_return;
        // The table's row is const, so the level's multiplier goes into a copy: a Value of 5 with
        // a ListValue entry of 3 shows 15. ListValue needs an entry for each mission, or at()
        // throws.
        DataMission scaled = *mission;
        scaled.Value *= level->ListValue.at(i);
        Ez::GetClone(listMission)->SetInfo(scaled);
    }
}

void PopUpMision::LoadGamePlay() {
    // The scene that is on its way must get the level that it was chosen with.
    if (LoadScene::ins->IsSwitching()) return;
    PlaySound(SoundName::BUTTON_CLICK);
    // The level is stored and saved before the load is requested, so the choice is already on
    // record when the scene changes.
    Saved().currentLevel = Level;
    DataUseInGame::SaveData();
    LoadScene::ins->Load(missionName);
}

void PopUpMision::BtnBack_Pressed() {
    // A second tap while it fades would close the board below it.
    if (IsHiding()) return;
    PanelController::BtnBack_Pressed();
    PlaySound(SoundName::BUTTON_CLICK);
}

}  // namespace Velt
