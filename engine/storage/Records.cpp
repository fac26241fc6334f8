/*
 * Keeps texts by key in a PreferenceStore with a file of its own.
 */
#include "engine/storage/Records.h"

#include "engine/core/Service.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine::Records {

namespace {

// Being a separate type lets Service tell this store from the one that holds the preferences.
struct RecordStore : PreferenceStore {
    RecordStore() : PreferenceStore(Service<DataFolder>().File("records.json")) {}
};

}  // namespace

bool Has(std::string_view key) {
    return Service<RecordStore>().Find(key) != nullptr;
}

std::string LoadText(std::string_view key) {
    const auto* text = std::get_if<std::string>(Service<RecordStore>().Find(key));
    // An int under the key counts as no record too.
    if (!text) throw ContentError(std::string(key) + ": there is no such record");
    return *text;
}

void SaveText(std::string_view key, std::string text) {
    Service<RecordStore>().Set(key, std::move(text));
}

}  // namespace Engine::Records
