/*
 * Holds the player's record in a service rather than in the component, and moves it as JSON
 * between memory and the preferences store. The first call of `gameData` loads it; `SaveData`
 * writes it back.
 */
#include "game/data/DataUseInGame.h"

#include <optional>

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

// Gives the defaults when nothing is stored or the text cannot be decoded. If only the later
// checks fail, the decoded and repaired values are still returned, while the original text is kept
// aside.
GameData ReadStored() {
    const std::string text = Preferences::GetString(kKey);
    GameData data;
    if (text.empty()) return data;
    try {
        const Document stored = Document::Parse(text, std::string(kKey));
        data = ReadValue<GameData>(stored.Read(false));
        // Comparing the JSON from before and after `Repair` shows whether any value had to change,
        // without a test for each field.
        const std::string asStored = ToJson(data);
        data.Repair();
        if (ToJson(data) != asStored) stored.Read().Fail("a value is out of range");
        // An unknown key may be a garbled one, whose value the next save would lose.
        ReadValue<GameData>(stored.Read());
    } catch (const ContentError& error) {
        Preferences::KeepAside(kKey, error.what());
    }
    return data;
}

}  // namespace

GameData& DataUseInGame::gameData() {
    std::optional<GameData>& data = Service<Record>().data;
    return data ? *data : data.emplace(ReadStored());
}

void DataUseInGame::LoadData() {
    // Assigning to an optional that is already filled keeps the object's address, so references
    // from `gameData` stay valid and see the loaded values.
    Service<Record>().data = ReadStored();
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
