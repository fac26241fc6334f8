#include "game/data/DataUseInGame.h"

#include <fmt/core.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Preferences.h"
#include "game/Singleton.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr std::string_view kKey = "gamedata";

struct Record {
    std::optional<GameData> data;
};

void KeepAside(const std::string& text, std::string_view problem) {
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.damaged-{}", kKey, number);
        if (Preferences::GetString(key) == text) return;
        if (Preferences::Has(key)) continue;
        Preferences::SetString(key, text);
        return Log::Warning("{}; the saved game is kept as \"{}\"", problem, key);
    }
}

GameData Parse(const std::string& text) {
    if (text.empty()) return {};
    try {
        auto data = FromJson<GameData>(text, std::string(kKey));
        const std::string asStored = ToJson(data);
        data.Repair();
        if (ToJson(data) != asStored) KeepAside(text, "a saved value is out of range");
        return data;
    } catch (const ContentError& error) {
        KeepAside(text, error.what());
        return {};
    }
}

std::string StoredText() {
    const std::string text = Preferences::GetString(kKey);
    const bool isNumber = Preferences::GetString(kKey, "none") != text && Preferences::Has(kKey);
    return isNumber ? std::to_string(Preferences::GetInt(kKey)) : text;
}

}  // namespace

GameData& DataUseInGame::gameData() {
    std::optional<GameData>& data = Service<Record>().data;
    return data ? *data : data.emplace(Parse(StoredText()));
}

void DataUseInGame::LoadData() {
    Service<Record>().data = Parse(StoredText());
}

void DataUseInGame::SaveData() {
    if (const auto& data = Service<Record>().data) Preferences::SetString(kKey, ToJson(*data));
}

void DataUseInGame::OnCreated() {
    TakeOver(instance, *this);
}

void DataUseInGame::HandleFocus(bool focused) {
    if (!focused) SaveData();
}
