/*
 * Describes one row of the mission table, which `DataTable` loads under `kKey` and searches by
 * `ID`.
 */
#pragma once

#include <string>

#include "engine/core/Codec.h"
#include "game/data/DataTable.h"

namespace Pirra {

struct DataMission : DataTable<DataMission> {
    static constexpr const char* kKey = "DataMission";
    static void Describe(Engine::TypeBuilder<DataMission>& type);

    int ID = 0;
    // The base value, to which a level's entry in `ListValue` is the factor.
    float Value = 0;
    std::string Decription;
};

}  // namespace Pirra
