/*
 * Fills a row with a mission's id, description and target, before any progress has been made.
 */
#include "game/screens/MissionItem.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/data/DataMission.h"

using namespace Engine;
using namespace Kavo;
using namespace Pirra;

namespace Velt {

void MissionItem::Describe(TypeBuilder<MissionItem>& type) {
    type.Base<IdComponent>()
        .Field("txtDec", &MissionItem::txtDec)
        .Field("txtNumber", &MissionItem::txtNumber);
}

void MissionItem::SetInfo(const DataMission& data) {
    ID = data.ID;
    txtDec->SetText(data.Decription);
    // The count is fixed at 0: a Value of 20 reads "(0/20)".
    txtNumber->SetText(fmt::format("(0/{})", data.Value));
}

}  // namespace Velt
