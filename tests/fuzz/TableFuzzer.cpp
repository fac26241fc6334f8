// The first line is the path of a table, or of the catalog of tables. The first level is started
// with the rest in its place.

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/data/CheckTables.h"
#include "game/data/DataItem.h"
#include "game/level/Definite.h"
#include "tests/fuzz/Trial.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const FuzzInput input(data, size);
    const bool isTable = input.name.starts_with("tables/") || input.name == "catalog.json";
    if (!isTable || !Assets({Assets::FolderOfProgram()}).Exists(input.name)) return -1;

    Trial trial;
    trial.WriteAsset(input.name, input.text);
    trial.Start();
    try {
        Velt::CheckTables();
        if (!input.IsOneIn(8)) return 0;
        Service<Scenes>().LoadNow(Velt::Definite::nameSceneGamePlay);
        Pirra::DataItem::GetListData();
        trial.Play();
    } catch (const ContentError&) {
    }
    return 0;
}
