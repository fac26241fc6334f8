/*
 * Loads each record from storage under its own key, first storing a default one where the key is
 * missing.
 */
#include "game/legacy/SaveGame.h"

#include "engine/core/Service.h"
#include "engine/storage/Records.h"

namespace Velt {

namespace {

template <class Record>
Record LoadOrCreate(std::string_view key) {
    // A stored record is not overwritten here, so one that fails to load keeps its data.
    if (!Engine::Records::Has(key)) Engine::Records::Save(key, Record{});
    return Engine::Records::Load<Record>(key);
}

}  // namespace

void DataGamePlay::Describe(Engine::TypeBuilder<DataGamePlay>& type) {
    type.Field("stateMision", &DataGamePlay::stateMision);
}

void DataPlayer::Describe(Engine::TypeBuilder<DataPlayer>& type) {
    type.Field("listNumberWeapon", &DataPlayer::listNumberWeapon);
}

void SaveGame::Describe(Engine::TypeBuilder<SaveGame>& type) {
    type.Method("Init", &SaveGame::Init)
        .Method("InitDataGameplay", &SaveGame::InitDataGameplay)
        .Method("InitDataPlayer", &SaveGame::InitDataPlayer);
}

DataGamePlay& SaveGame::dataGamePlay() {
    return Engine::Service<DataGamePlay>();
}

void SaveGame::InitDataGameplay() {
    // Assigns into the shared service object, so references taken earlier through `dataGamePlay()`
    // see the loaded values.
    dataGamePlay() = LoadOrCreate<DataGamePlay>("dataGamePlay");
}

void SaveGame::InitDataPlayer() {
    LoadOrCreate<DataPlayer>("dataPlayer");
}

}  // namespace Velt
