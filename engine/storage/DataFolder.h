#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The folder of the player's saves and pictures: `Service<DataFolder>()`.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    /// Where the desktop keeps the data of the program of that name.
    static std::filesystem::path OfUser(std::string_view program);

    const std::filesystem::path& Root() const { return root_; }
    /// The path of a file in it. Throws `std::invalid_argument` for a name that would leave it.
    std::filesystem::path File(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace Engine
