#pragma once

#include <string>
#include <string_view>

/// The application's preferences store. A key that is missing, or holds the other kind of value,
/// reads as the fallback; a value of the other kind is kept aside before it is replaced.
namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
/// Copies a value that is about to be replaced to "<key>.damaged-<number>", and warns of it.
void KeepAside(std::string_view key, std::string_view problem);
void Erase(std::string_view key);
/// Waits until every change is on the disk; false when it could not be written.
bool Flush();

}  // namespace Engine::Preferences
