#pragma once

#include <vector>

#include "engine/core/Codec.h"
#include "game/data/DataTable.h"

namespace Pirra {

struct DataLevel : DataTable<DataLevel> {
    static constexpr const char* kKey = "DataLevel";
    static void Describe(Engine::TypeBuilder<DataLevel>& type);

    int ID = 0;
    std::vector<int> ListMission;
    /// For each mission, the factor on its base value.
    std::vector<float> ListValue;
    int RewardBlood = 0;
    int RewardCoin = 0;
    /// The health of the level's human.
    int BloodNPC = 0;
};

}  // namespace Pirra
