/*
 * Shows one mission's progress in each row: `InitAll` pairs rows with the HUD's missions by
 * position, and `Init` looks each mission up by its id in MissionManager.
 */
#include "game/screens/MisionRes.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/hud/MissionGamePlay.h"
#include "game/level/Definite.h"
#include "game/level/MissionManager.h"

using namespace Engine;

namespace Velt {

void MisionRes::Describe(TypeBuilder<MisionRes>& type) {
    type.Field("bgComplete", &MisionRes::bgComplete)
        .Field("tick", &MisionRes::tick)
        .Field("txtVal", &MisionRes::txtVal)
        .Field("txtDes", &MisionRes::txtDes);
}

void MisionRes::Init(int missionId) {
    const Definite::DataMision* mission = MissionManager::ins->GetDataMisionById(missionId);
    // Also switches a row back on that an earlier call had hidden. An unknown id hides the row and
    // leaves its texts as they were.
    Object().SetActive(mission != nullptr);
    if (!mission) return;
    bgComplete->SetActive(mission->IsComplete());
    tick->SetActive(mission->IsComplete());
    txtVal->SetText(fmt::format("{}/{}", mission->valCurrent, mission->valTargget));
    txtDes->SetText(mission->des);
}

void MisionRes::InitAll(const std::vector<Ref<MisionRes>>& rows,
                        const std::vector<Ref<MissionGamePlay>>& missions) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // With 5 rows and 3 missions, rows 0 to 2 are filled and rows 3 and 4 hidden; missions
        // beyond the last row are not shown.
        if (i < missions.size()) {
            rows[i]->Init(missions[i]->ID);
        } else {
            rows[i]->Object().SetActive(false);
        }
    }
}

}  // namespace Velt
