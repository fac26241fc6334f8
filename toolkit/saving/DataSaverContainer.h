#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "toolkit/saving/DataSaver.h"

/// The savers by id, and the places where their texts are stored. An id is also a file name and
/// an entry of a list: one that would leave the data folder or has a ":" in it throws
/// `std::invalid_argument`.
namespace Utilities::DataSaverContainer {

/// The preferences key of the list of saver ids.
inline constexpr std::string_view NOTHING = "0154217598049304";

/// Where the texts of the savers are written.
struct Backends {
    bool USE_PREFS = true;
    /// When it is on, the file is what is read.
    bool USE_BINARY = false;
};
Backends& GetBackends();

/// Null when there is none.
std::shared_ptr<DataSaver> GetSaver(std::string_view id);
/// Null, with an error logged, when the id is taken.
std::shared_ptr<DataSaver> CreateSaver(const std::string& id, bool storeId);
void ReplaceSaver(const std::string& id, std::shared_ptr<DataSaver> saver);
void StoreSaverKey(const std::string& id);
/// Unregisters the saver and deletes its preferences entry. The id stays listed.
void RemoveSaverKey(const std::string& id);
/// The listed ids, after one empty entry.
std::vector<std::string> GetSaverKeys();

std::string GetData(const std::string& id);
void SetData(const std::string& id, const std::string& text);
/// A JSON array of each listed id with its text.
std::string GetAllData();
/// Nothing when the stored text is not a list of pairs.
std::optional<std::vector<KeyValue>> GetAllDataKeyValues(const std::string& id);
std::map<std::string, std::optional<std::vector<KeyValue>>> GetAllDataKeyValues();

/// Stores what `GetAllData` gave, and gives the ids written: none, with an error logged, when the
/// text or any id in it is bad. Savers that exist keep the pairs that they have in memory.
std::vector<std::string> ImportData(std::string_view json);
void BackupData(const std::filesystem::path& path);
void RestoreData(const std::filesystem::path& path);
void DeleteAll();
void LogData();

}  // namespace Utilities::DataSaverContainer
