#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Small operations on UTF-8 texts. Letter case and white space are those of ASCII.
namespace Engine::Strings {

/// False for the second and later bytes of a character.
inline bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b);
/// Without the white space at its ends.
std::string_view Trimmed(std::string_view text);
/// Without any occurrence of `part`.
std::string Without(std::string text, std::string_view part);
/// Always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace Engine::Strings
