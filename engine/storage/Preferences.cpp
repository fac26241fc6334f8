#include "engine/storage/Preferences.h"

#include "engine/core/Service.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine::Preferences {

bool Has(std::string_view key) {
    return Service<PreferenceStore>().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = std::get_if<int>(Service<PreferenceStore>().Find(key));
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(Service<PreferenceStore>().Find(key));
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Service<PreferenceStore>().Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Service<PreferenceStore>().Set(key, std::move(value));
}

void Erase(std::string_view key) {
    Service<PreferenceStore>().Erase(key);
}

bool Flush() {
    return Service<PreferenceStore>().Flush();
}

}  // namespace Engine::Preferences
