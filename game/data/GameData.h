#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Codec.h"

/// How many of an item the player owns.
struct ItemData {
    static void Describe(Engine::TypeBuilder<ItemData>& type);

    int id = 0;
    int amount = 0;
};

/// All of the player's progress.
struct GameData {
    static constexpr int kLevelCount = 7;
    static constexpr int kSkinCount = 5;
    static constexpr int kTopUpgradeLevel = 5;

    static void Describe(Engine::TypeBuilder<GameData>& type);

    /// Null when the player has never owned the item.
    ItemData* FindItem(int id);
    int AmountOf(int id);
    /// Brings every value into the range in which the game can be played.
    void Repair();

    int collectedBlood = 0;
    int storedBlood = 0;
    std::vector<ItemData> listItemHave{{1, 1}};
    std::vector<int> listSkinHave{1};
    int selectedSkin = 1;
    float verticalSensitivity = 0.0005f;
    float horizontalSensitivity = 0.05f;
    int currentCoin = 0;
    int shieldAmount = 1;
    int stealthAmount = 1;
    int speedAmount = 1;
    int speedLevel = 1;
    int capacityLevel = 1;
    int suckLevel = 1;
    /// The highest level that is unlocked; one more than there are after the last win.
    int level = 1;
    int currentLevel = 1;
    float currentSpeed = 2;
    float currentCapacity = 100;
    float currentSuck = 0.03f;
    float nextSpeed = 0.25f;
    float nextCapacity = 50;
    float nextSuck = 0.005f;
    float freeSpin = 3;
    float totalSpin = 3;
    /// When the free spins ran out; empty while some are left.
    std::string timeSpin;
};

/// Adds to a balance or a stock, which stays between 0 and the largest int.
void AddTo(int& balance, std::int64_t amount);
