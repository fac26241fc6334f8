/*
 * Maps the fields of a level row; `ListMission` holds ids of `DataMission` rows, and `ListValue`
 * runs parallel to it by index.
 */
#include "game/data/DataLevel.h"

using namespace Engine;

namespace Pirra {

void DataLevel::Describe(TypeBuilder<DataLevel>& type) {
    type.Field("ID", &DataLevel::ID)
        .Field("ListMission", &DataLevel::ListMission)
        .Field("ListValue", &DataLevel::ListValue)
        .Field("RewardBlood", &DataLevel::RewardBlood)
        .Field("RewardCoin", &DataLevel::RewardCoin)
        .Field("BloodNPC", &DataLevel::BloodNPC);
}

}  // namespace Pirra
