#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "toolkit/helpers/MiscHelper.h"

/// Lists as bare JSON arrays.
namespace Utilities::JsonHelper {

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Engine::ToJson(list);
}

template <class T>
std::string ArrayToJson(std::span<const T> array) {
    return ListToJson(std::vector<T>(array.begin(), array.end()));
}

/// Nothing for a text that is no such array, the empty one too; the element type's name is then
/// logged as an error.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view text) {
    try {
        return Engine::FromJson<std::vector<T>>(text);
    } catch (const Engine::ContentError&) {
        Engine::Log::Error("{}", MiscHelper::ClassName(typeid(T)));
        return std::nullopt;
    }
}

template <class T>
std::optional<std::vector<T>> GetJsonArray(std::string_view text) {
    return GetJsonList<T>(text);
}

}  // namespace Utilities::JsonHelper
