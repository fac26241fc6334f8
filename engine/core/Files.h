#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The whole file. Throws `std::system_error`, naming it, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// The whole of a regular file, or nothing when there is none. Throws `std::runtime_error`, naming
/// it, when it cannot be read, is longer than `largest`, or is not a regular file: a folder, a pipe
/// or a device is never opened, so it can neither block nor feed bytes without end.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t largest);

/// Replaces a file, making its folder first. Whenever the process or the machine stops, the file
/// is the old one or the new one, whole. Throws `std::system_error` and leaves the old one.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether a name stays inside the folder that it is joined to.
bool StaysInside(std::string_view relativePath);

}  // namespace Engine
