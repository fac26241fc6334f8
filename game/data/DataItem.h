#pragma once

#include <string>

#include "engine/core/Codec.h"
#include "game/data/DataTable.h"

namespace Pirra {

/// Something to throw at a human.
struct DataItem : DataTable<DataItem> {
    static constexpr const char* kKey = "DataItem";
    static void Describe(Engine::TypeBuilder<DataItem>& type);

    int ID = 0;
    std::string Name;
    int Price = 0;
    int DMG = 0;
};

}  // namespace Pirra
