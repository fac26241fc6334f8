#include "toolkit/saving/DataSaver.h"

#include "toolkit/saving/DataSaverContainer.h"
#include "toolkit/saving/JsonHelper.h"
#include "toolkit/saving/ValueText.h"

namespace Utilities {

DataSaver::DataSaver(std::string id) : idString(std::move(id)) {
    ReadStored();
}

void DataSaver::ReadStored() {
    dataList = DataSaverContainer::GetAllDataKeyValues(idString).value_or(std::vector<KeyValue>());
    mIsChanged = false;
}

int DataSaver::Find(std::string_view key, int guess) const {
    if (Holds(guess) && dataList[guess].k == key) return guess;
    const auto found = std::ranges::find(dataList, key, &KeyValue::k);
    return found == dataList.end() ? -1 : static_cast<int>(found - dataList.begin());
}

int DataSaver::Set(const std::string& key, OptionalText value) {
    int position = Find(key);
    if (position < 0) {
        position = static_cast<int>(dataList.size());
        dataList.push_back({key, {}});
    }
    Set(position, std::move(value));
    return position;
}

void DataSaver::Set(int position, OptionalText value) {
    dataList.at(position).v = std::move(value);
    mIsChanged = true;
}

OptionalText DataSaver::Get(std::string_view key, int& position) const {
    position = Find(key);
    return Get(position);
}

OptionalText DataSaver::Get(int position) const {
    return Holds(position) ? dataList[position].v : std::nullopt;
}

bool DataSaver::GetBoolean(std::string_view key, int& position, bool fallback) const {
    return ValueText::Read<bool>(Get(key, position).value_or("")).value_or(fallback);
}

void DataSaver::Remove(std::string_view key) {
    if (const int position = Find(key); position >= 0) RemoveKeys({position});
}

void DataSaver::RemoveKeys(std::vector<int> positions) {
    if (!std::ranges::all_of(positions, [this](int position) { return Holds(position); })) {
        throw std::out_of_range("the saver " + idString + " has no pair at such a position");
    }
    std::ranges::sort(positions, std::greater());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const int position : positions) dataList.erase(dataList.begin() + position);
    mIsChanged = true;
}

void DataSaver::RemoveAll() {
    dataList.clear();
    Save(true);
}

bool DataSaver::Save(bool force) {
    if (!force && !mIsChanged) return false;
    DataSaverContainer::SetData(idString, JsonHelper::ListToJson(dataList));
    mIsChanged = false;
    return true;
}

std::string DataSaver::GetCurrentData() const {
    std::multimap<std::vector<int>, const KeyValue*> byKey;
    for (const KeyValue& pair : dataList) byKey.emplace(pair.KeyParts(), &pair);
    std::vector<KeyValue> sorted;
    for (const auto& entry : byKey) sorted.push_back(*entry.second);
    return JsonHelper::ListToJson(sorted);
}

std::string DataSaver::GetSavedData() const {
    return DataSaverContainer::GetData(idString);
}

}  // namespace Utilities
