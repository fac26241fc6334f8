#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

/// Lists as bare JSON arrays, such as the data tables.
namespace Kavo::JsonHelper {

/// Fields that the text leaves out keep their defaults. A text that is anything but one array of
/// `T` gives nothing: the name of `T` is logged as an error, and what is wrong as a warning.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view json) {
    const std::string name = Engine::Strings::ClassName(typeid(T));
    try {
        return Engine::FromJson<std::vector<T>>(json, name);
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error("{}", name);
        if (!json.empty()) Engine::Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view json) {
    return GetJsonList<T>(json);
}

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Engine::ToJson(list);
}

template <class Array>
std::string ArrayToJson(const Array& array) {
    return ListToJson(std::vector(std::begin(array), std::end(array)));
}

}  // namespace Kavo::JsonHelper
