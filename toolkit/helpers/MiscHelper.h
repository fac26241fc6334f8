#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

namespace MiscHelper {

// Texts (MiscHelperText.cpp).

/// Gives the first number in a text, and the text without any occurrence of that number.
void SeparateStringAndNum(const std::string& text, std::string& numberPart,
                          std::string& stringPart);
/// Leaves out empty texts.
std::string JoinString(std::string_view separator, const std::vector<std::string>& texts);
/// By characters of UTF-8, not by bytes.
void Reverse(std::string& text);

// Reports (MiscHelperReports.cpp).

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
