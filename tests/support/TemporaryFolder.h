#pragma once

#include <filesystem>

/// A new, empty folder that is removed with all in it.
class TemporaryFolder {
public:
    /// In the system's folder for temporary files, or in another.
    explicit TemporaryFolder(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
