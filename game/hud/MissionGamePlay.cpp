/*
 * Shows one mission's text, sign and icon, and plays the completion bounce. `Init` stores the
 * mission's id, and later updates fetch the current record from the mission manager by that id.
 * When a record is complete the row is ticked, bounces, and then asks its list to move it to the
 * end.
 */
#include "game/hud/MissionGamePlay.h"

#include <fmt/core.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/hud/ExpandableList.h"
#include "game/level/MissionManager.h"

using namespace Engine;
using namespace Kavo;

namespace Velt {
namespace {

constexpr float kBounceScale = 1.2f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void MissionGamePlay::Describe(TypeBuilder<MissionGamePlay>& type) {
    type.Base<IdComponent>()
        .Field("rectText", &MissionGamePlay::rectText)
        .Field("mainList", &MissionGamePlay::mainList)
        .Field("txtDes", &MissionGamePlay::txtDes)
        .Field("txtSign", &MissionGamePlay::txtSign)
        .Field("bgComplete", &MissionGamePlay::bgComplete)
        .Field("imgIcon", &MissionGamePlay::imgIcon)
        .Field("listSpriteIcon", &MissionGamePlay::listSpriteIcon);
}

void MissionGamePlay::Init(const Definite::DataMision& mission) {
    // Ids count from 1 and the tables from 0, so id 3 reads entry 2. An id of 0 wraps round to the
    // largest `size_t`, and `at` throws.
    const size_t index = static_cast<size_t>(mission.id) - 1;
    ID = mission.id;
    ShowProgress(mission);
    txtSign->SetText(Definite::ListSignMission.at(index));
    imgIcon->sprite = listSpriteIcon.at(index);
    imgIcon->SetNativeSize();
    // Needed after the texts are set, as their lengths differ from mission to mission.
    Layout::Rebuild(*rectText);
    bgComplete->SetActive(false);
}

void MissionGamePlay::ShowProgress(const Definite::DataMision& mission) {
    txtDes->SetText(fmt::format("{} {}/{}", mission.des, mission.valCurrent, mission.valTargget));
}

void MissionGamePlay::UpdateMision() {
    const Definite::DataMision* mission = MissionManager::ins->GetDataMisionById(ID);
    // With no record for this id, the row keeps the text it has.
    if (!mission) return;
    ShowProgress(*mission);
    if (mission->IsComplete()) ShowTick(true);
}

void MissionGamePlay::ShowTick(bool show) {
    bgComplete->SetActive(show);
    if (!show) return;
    // Runs after the bounce, 0.5 + 0.3 = 0.8 seconds after the tick. Swapping at once would let a
    // folded list hide the row before the bounce was seen.
    const auto retire = [this] {
        isComplete = true;
        mainList->SwapMission(*this);
    };
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(Object(), kBounceScale, kGrowSeconds))
        .Append(Tweens::Scale(Object(), 1, kShrinkSeconds))
        .OnComplete({this, retire});
}

}  // namespace Velt
