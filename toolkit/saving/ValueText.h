#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The texts in which single values are stored. They are the same in every locale.
namespace Utilities::ValueText {

/// For `bool`, `int`, `std::int64_t` and `float`.
template <class T>
std::string Write(T value);

/// Blanks may surround the value. Nothing for any other text, or a number that does not fit.
template <class T>
std::optional<T> Read(std::string_view text);

}  // namespace Utilities::ValueText
