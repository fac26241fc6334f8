#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Log.h"

/// The data tables, which are bare JSON arrays of records.
namespace Kavo::JsonHelper {

/// Fields that the text leaves out keep their defaults. A text that is anything but one array of
/// `T` gives nothing, and an error in the log that names `T`.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view json) {
    try {
        return Engine::FromJson<std::vector<T>>(json, Engine::NameOf(typeid(T)));
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("{}", error.what());
        return std::nullopt;
    }
}

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Engine::ToJson(list);
}

// An array is a vector here, as a list is.

template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view json) {
    return GetJsonList<T>(json);
}

template <class T>
std::string ArrayToJson(const std::vector<T>& array) {
    return ListToJson(array);
}

}  // namespace Kavo::JsonHelper
