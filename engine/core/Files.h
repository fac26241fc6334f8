#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The whole file. Throws `std::system_error`, naming it, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file, making its folder first. Whenever the process or the machine stops, the file
/// is the old one or the new one, whole. Throws `std::system_error` and leaves the old one.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether a name stays inside the folder that it is joined to.
bool StaysInside(std::string_view relativePath);

}  // namespace Engine
