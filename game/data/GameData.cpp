/*
 * Gives the player's record its stored form, its item lookup and its limits. `Repair` pulls a
 * freshly decoded record into range, and `AddTo` keeps a balance in range when it changes.
 */
#include "game/data/GameData.h"

#include <algorithm>

using namespace Engine;

namespace {

// `type_identity_t` keeps the bounds out of type deduction: `T` comes from `value` alone, so an
// int literal such as 1 can limit a float field.
template <class T>
void Limit(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    value = std::clamp(value, low, high);
}

}  // namespace

void ItemData::Describe(TypeBuilder<ItemData>& type) {
    type.Field("id", &ItemData::id).Field("amount", &ItemData::amount);
}

void GameData::Describe(TypeBuilder<GameData>& type) {
    // These names are the keys of the stored JSON. After a rename, an older text holds an unknown
    // key, so `ReadStored` sets it aside and the renamed field starts from its default.
    type.Field("collectedBlood", &GameData::collectedBlood)
        .Field("storedBlood", &GameData::storedBlood)
        .Field("listItemHave", &GameData::listItemHave)
        .Field("listSkinHave", &GameData::listSkinHave)
        .Field("selectedSkin", &GameData::selectedSkin)
        .Field("verticalSensitivity", &GameData::verticalSensitivity)
        .Field("horizontalSensitivity", &GameData::horizontalSensitivity)
        .Field("currentCoin", &GameData::currentCoin)
        .Field("shieldAmount", &GameData::shieldAmount)
        .Field("stealthAmount", &GameData::stealthAmount)
        .Field("speedAmount", &GameData::speedAmount)
        .Field("speedLevel", &GameData::speedLevel)
        .Field("capacityLevel", &GameData::capacityLevel)
        .Field("suckLevel", &GameData::suckLevel)
        .Field("level", &GameData::level)
        .Field("currentLevel", &GameData::currentLevel)
        .Field("currentSpeed", &GameData::currentSpeed)
        .Field("currentCapacity", &GameData::currentCapacity)
        .Field("currentSuck", &GameData::currentSuck)
        .Field("nextSpeed", &GameData::nextSpeed)
        .Field("nextCapacity", &GameData::nextCapacity)
        .Field("nextSuck", &GameData::nextSuck)
        .Field("freeSpin", &GameData::freeSpin)
        .Field("totalSpin", &GameData::totalSpin)
        .Field("timeSpin", &GameData::timeSpin);
}

// The pointer leads into `listItemHave`, so it must not be kept across anything that adds to,
// removes from or replaces that list.
ItemData* GameData::FindItem(int id) {
    const auto found = std::ranges::find(listItemHave, id, &ItemData::id);
    return found == listItemHave.end() ? nullptr : &*found;
}

// An item never owned and one used up both give 0; `FindItem` tells them apart.
int GameData::AmountOf(int id) {
    const ItemData* owned = FindItem(id);
    return owned ? owned->amount : 0;
}

// Running it on a record already in range changes nothing, and `ReadStored` relies on that to
// recognise a text that can be used as it is.
void GameData::Repair() {
    for (int* count : {&storedBlood, &currentCoin, &shieldAmount, &stealthAmount, &speedAmount}) {
        *count = std::max(*count, 0);
    }
    // An entry with a negative amount stays in the list with 0, so the item still counts as once
    // owned.
    for (ItemData& item : listItemHave) item.amount = std::max(item.amount, 0);
    for (int* upgrade : {&speedLevel, &capacityLevel, &suckLevel}) {
        Limit(*upgrade, 1, kTopUpgradeLevel);
    }
    Limit(selectedSkin, 1, kSkinCount);
    // With 7 levels, `level` may be 8, the state after the last win. `currentLevel` has to name a
    // level that exists and so ends at 7.
    Limit(level, 1, kLevelCount + 1);
    Limit(currentLevel, 1, kLevelCount);

    // Wider than play can reach, and narrow enough that every level can still be won.
    Limit(verticalSensitivity, 0.00005f, 0.002f);
    Limit(horizontalSensitivity, 0.025f, 1);
    // Out-of-range values move to the nearest bound: a stored speed of 9 becomes 5, and 0 becomes
    // 1.
    Limit(currentSpeed, 1, 5);
    Limit(currentCapacity, 100, 1000);
    Limit(currentSuck, 0.025f, 1);
    Limit(nextSpeed, 0, 1);
    Limit(nextCapacity, 0, 200);
    Limit(nextSuck, 0, 0.1f);
    Limit(freeSpin, 1, 99);
    Limit(totalSpin, 1, 99);
}

// The sum is formed in 64 bits, so it can pass the int range before it is clamped: 2,000,000,000
// plus 500,000,000 ends at 2,147,483,647 instead of wrapping, and 5 with -8 ends at 0.
void AddTo(int& balance, std::int64_t amount) {
    balance = static_cast<int>(std::clamp<std::int64_t>(balance + amount, 0, INT32_MAX));
}
