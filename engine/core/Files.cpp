#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0) Fail();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> block;
        while (const ssize_t count = read(descriptor_, block.data(), block.size())) {
            if (count > 0) {
                bytes.append(block.data(), static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail();
            }
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            if (count >= 0) {
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail();
            }
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(descriptor_) != 0 && errno != EINVAL) Fail();
    }

private:
    [[noreturn]] void Fail() const {
        throw std::system_error(errno, std::generic_category(), path_.string());
    }

    std::filesystem::path path_;
    int descriptor_;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::filesystem::create_directories(folder);
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

bool StaysInside(std::string_view relativePath) {
    const std::filesystem::path path(relativePath);
    return !path.empty() && path.is_relative() && relativePath.find('\0') == std::string::npos &&
           std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace Engine
