/*
 * Reads and writes settings in the shared PreferenceStore, whose values are either an int or a
 * string. Both public setters pass through the local Set, which has KeepAside copy the old value
 * before its kind changes.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine::Preferences {
namespace {

void Set(std::string_view key, PreferenceStore::Value value) {
    const PreferenceStore::Value* old = Service<PreferenceStore>().Find(key);
    if (old && old->index() != value.index()) KeepAside(key, "a saved value is of the wrong kind");
    Service<PreferenceStore>().Set(key, std::move(value));
}

}  // namespace

bool Has(std::string_view key) {
    return Service<PreferenceStore>().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    // std::get_if gives null both for the null pointer of a missing key and for a value of the
    // other kind.
    const int* value = std::get_if<int>(Service<PreferenceStore>().Find(key));
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(Service<PreferenceStore>().Find(key));
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void KeepAside(std::string_view key, std::string_view problem) {
    PreferenceStore& store = Service<PreferenceStore>();
    const PreferenceStore::Value* value = store.Find(key);
    // Tries numbers from 1 up to the first free one: if "volume.damaged-1" holds a different
    // value, the copy goes to "volume.damaged-2". A missing key skips the loop.
    for (int number = 1; value; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", key, number);
        const PreferenceStore::Value* kept = store.Find(aside);
        // An equal copy is there already, so repeated calls add nothing.
        if (kept && *kept == *value) return;
        if (kept) continue;
        store.Set(aside, *value);
        return Log::Warning("{}; it is kept as \"{}\"", problem, aside);
    }
}

void Erase(std::string_view key) {
    Service<PreferenceStore>().Erase(key);
}

bool Flush() {
    return Service<PreferenceStore>().Flush();
}

}  // namespace Engine::Preferences
