#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Utilities {

namespace MiscHelper {

/// Gives the first number in a text, and the text without any occurrence of that number.
void SeparateStringAndNum(const std::string& text, std::string& numberPart,
                          std::string& stringPart);
/// Leaves out empty texts.
std::string JoinString(std::string_view separator, const std::vector<std::string>& texts);
/// Always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Without(std::string text, std::string_view part);
/// By characters of UTF-8, not by bytes.
void Reverse(std::string& text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
/// Without namespaces.
std::string ClassName(const std::type_info& type);

/// Frees what can be freed, with a memory report before and after.
void CollectGC();
/// Five lines, in megabytes.
std::string LogMemoryUsages(bool print);
void LogScreenSafeArea();

}  // namespace MiscHelper

namespace StringBuilderExtension {

/// Also gives up its memory.
inline std::string& Clear(std::string& text) {
    std::string().swap(text);
    return text;
}

}  // namespace StringBuilderExtension
}  // namespace Utilities
