/*
 * Compares, trims, cuts and splits texts byte by byte, which leaves the longer UTF-8 characters
 * whole unless the caller's part or separator cuts into one.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Ref.h"

namespace Engine::Strings {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The bytes of non-ASCII characters would be negative as plain char, which tolower does not
    // allow.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // For nothing but white space the search gives npos, and npos + 1 wraps to 0: an empty view.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string Without(std::string text, std::string_view part) {
    // An empty part is found everywhere and erases nothing, so the loop would not end.
    if (part.empty()) return text;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string ClassName(const std::type_info& type) {
    const std::string name = NameOf(type);
    // Searching back from the first < skips colons in template arguments: "A::B<C::D>" gives
    // "B<C::D>".
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace Engine::Strings
