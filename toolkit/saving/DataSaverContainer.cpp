#include "toolkit/saving/DataSaverContainer.h"

#include "engine/core/Files.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "toolkit/saving/BinarySaver.h"
#include "toolkit/saving/JsonHelper.h"

namespace Utilities::DataSaverContainer {
namespace {

using namespace Engine;

constexpr char kIdSeparator = ':';

struct Registry {
    std::map<std::string, std::shared_ptr<DataSaver>, std::less<>> savers;
};

auto& Savers() {
    return Service<Registry>().savers;
}

bool IsStorable(const std::string& id) {
    return id.find(kIdSeparator) == std::string::npos &&
           StaysInside(id + std::string(BinarySaver::EXTENSION));
}

std::string Refusal(const std::string& id) {
    return "\"" + id + "\" cannot be a saver id";
}

void CheckId(const std::string& id) {
    if (!IsStorable(id)) throw std::invalid_argument(Refusal(id));
}

std::vector<std::string> ListedIds() {
    std::vector<std::string> ids = GetSaverKeys();
    std::erase(ids, "");
    return ids;
}

void Store(const std::string& id, const std::string& text) {
    if (GetBackends().USE_PREFS) Preferences::SetString(id, text);
    if (GetBackends().USE_BINARY) BinarySaver::SaveBinary(text, id);
}

void Flush() {
    if (GetBackends().USE_PREFS) Preferences::Flush();
}

}  // namespace

Backends& GetBackends() {
    return Service<Backends>();
}

std::shared_ptr<DataSaver> GetSaver(std::string_view id) {
    const auto found = Savers().find(id);
    return found == Savers().end() ? nullptr : found->second;
}

std::shared_ptr<DataSaver> CreateSaver(const std::string& id, bool storeId) {
    if (GetSaver(id)) {
        Log::Error("Saver {} Existed", id);
        return nullptr;
    }
    auto saver = std::make_shared<DataSaver>(id);
    if (storeId) StoreSaverKey(id);
    return Savers()[id] = saver;
}

void ReplaceSaver(const std::string& id, std::shared_ptr<DataSaver> saver) {
    CheckId(id);
    if (!saver) throw std::invalid_argument("there is no saver to register as " + id);
    saver->idString = id;
    Savers()[saver->idString] = saver;
}

void StoreSaverKey(const std::string& id) {
    CheckId(id);
    const std::string list = Preferences::GetString(NOTHING);
    if (std::ranges::count(Strings::Split(list, kIdSeparator), id) > 0) return;
    Preferences::SetString(NOTHING, list + kIdSeparator + id);
    Preferences::Flush();
}

void RemoveSaverKey(const std::string& id) {
    Preferences::Erase(id);
    Savers().erase(id);
}

std::vector<std::string> GetSaverKeys() {
    const std::string list = Preferences::GetString(NOTHING);
    return list.empty() ? std::vector<std::string>() : Strings::Split(list, kIdSeparator);
}

std::string GetData(const std::string& id) {
    CheckId(id);
    if (GetBackends().USE_BINARY) return BinarySaver::LoadBinary(id);
    return GetBackends().USE_PREFS ? Preferences::GetString(id) : "";
}

void SetData(const std::string& id, const std::string& text) {
    CheckId(id);
    Store(id, text);
    Flush();
}

std::string GetAllData() {
    std::vector<KeyValue> all;
    for (const std::string& id : ListedIds()) all.push_back({id, GetData(id)});
    return JsonHelper::ListToJson(all);
}

std::optional<std::vector<KeyValue>> GetAllDataKeyValues(const std::string& id) {
    return JsonHelper::GetJsonList<KeyValue>(GetData(id));
}

std::map<std::string, std::optional<std::vector<KeyValue>>> GetAllDataKeyValues() {
    std::map<std::string, std::optional<std::vector<KeyValue>>> all;
    for (const std::string& id : ListedIds()) all[id] = GetAllDataKeyValues(id);
    return all;
}

std::vector<std::string> ImportData(std::string_view json) {
    const auto pairs = JsonHelper::GetJsonList<KeyValue>(json);
    if (!pairs) return {};
    for (const KeyValue& pair : *pairs) {
        if (IsStorable(pair.k)) continue;
        Log::Error("Nothing was imported: {}", Refusal(pair.k));
        return {};
    }

    std::vector<std::string> ids;
    for (const KeyValue& pair : *pairs) {
        const std::string text = pair.v.value_or("");
        Store(pair.k, text);
        Log::Info("Restored {}\n{}", pair.k, text);
        ids.push_back(pair.k);
    }
    Flush();
    return ids;
}

void BackupData(const std::filesystem::path& path) {
    const std::string text = GetAllData();
    ReplaceFile(path, text + "\n");
    Log::Info("Backup Success full\n{}", text);
}

void RestoreData(const std::filesystem::path& path) {
    if (const std::string text = ReadFile(path); !text.empty()) ImportData(text);
}

void DeleteAll() {
    for (const auto& entry : Savers()) entry.second->RemoveAll();
    for (const std::string& id : GetSaverKeys()) {
        if (GetBackends().USE_PREFS) Preferences::Erase(id);
        if (GetBackends().USE_BINARY) BinarySaver::DeleteFile(id);
    }
}

void LogData() {
    const std::vector<std::string> ids = ListedIds();
    for (const std::string& id : ids) Log::Info("Key {}: {}", id, GetData(id));
    if (ids.empty()) Log::Info("No Data");
}

}  // namespace Utilities::DataSaverContainer
