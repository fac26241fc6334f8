#pragma once

#include <string>

/// Texts as files "<name>.sav" in the data folder. A name that would leave the folder throws
/// `std::invalid_argument`.
namespace Utilities::BinarySaver {

inline constexpr std::string_view EXTENSION = ".sav";

/// Throws when it cannot be written, and then leaves the old file whole.
void SaveBinary(std::string text, const std::string& name);
/// Empty when there is no such file, and after a logged error when it is damaged.
std::string LoadBinary(const std::string& name);
void DeleteFile(const std::string& name);

}  // namespace Utilities::BinarySaver
