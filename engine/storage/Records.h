#pragma once

#include "engine/core/Codec.h"

/// Described records by key, in "records.json" of the data folder. They are written as safely as
/// the preferences, but apart from them.
namespace Engine::Records {

bool Has(std::string_view key);
/// Throws a `ContentError` when there is none.
std::string LoadText(std::string_view key);
void SaveText(std::string_view key, std::string text);

/// Throws a `ContentError` when there is none or it does not fit.
template <class Record>
Record Load(std::string_view key) {
    return FromJson<Record>(LoadText(key), std::string(key));
}

template <class Record>
void Save(std::string_view key, const Record& record) {
    SaveText(key, ToJson(record));
}

}  // namespace Engine::Records
