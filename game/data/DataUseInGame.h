#pragma once

#include "engine/scene/Component.h"
#include "game/data/GameData.h"

/// Keeps the player's record, which outlives scene loads, and saves it when the focus is lost.
class DataUseInGame : public Engine::Component {
public:
    static inline Ref<DataUseInGame> instance;

    /// Loaded at its first use. Changes last only once they are saved.
    static GameData& gameData();
    /// Replaces the record with the stored one. A stored text that cannot be used as it is stays
    /// in the store under another key.
    static void LoadData();
    /// Does nothing before the first load.
    static void SaveData();

private:
    void OnCreated() override;
    void HandleFocus(bool focused) override;
};

/// The player's record.
inline GameData& Saved() {
    return DataUseInGame::gameData();
}
