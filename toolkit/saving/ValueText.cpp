#include "toolkit/saving/ValueText.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/Strings.h"

namespace Utilities::ValueText {

template <class T>
std::string Write(T value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
    return fmt::format("{}", value);
}

template <class T>
std::optional<T> Read(std::string_view text) {
    text = Engine::Strings::Trimmed(text);
    if constexpr (std::is_same_v<T, bool>) {
        for (const bool value : {false, true}) {
            if (Engine::Strings::EqualIgnoringCase(text, Write(value))) return value;
        }
    } else {
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T value{};
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        if (error == std::errc() && end == text.end()) return value;
    }
    return std::nullopt;
}

template std::string Write(bool);
template std::string Write(int);
template std::string Write(std::int64_t);
template std::string Write(float);
template std::optional<bool> Read(std::string_view);
template std::optional<int> Read(std::string_view);
template std::optional<std::int64_t> Read(std::string_view);
template std::optional<float> Read(std::string_view);

}  // namespace Utilities::ValueText
