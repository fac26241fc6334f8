/*
 * Reads whole files and replaces them without exposing a half-written one under the final name.
 * `OpenFile` owns a descriptor for the length of a scope and turns failed system calls into
 * exceptions that carry the path. `ReadRegularFile` adds checks of kind and size around the read,
 * and `ReplaceFile` depends on a strict order of write, sync and rename. `StaysInside` judges a
 * relative path by its text alone.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace Engine {
namespace {

std::runtime_error NotRegular(const std::filesystem::path& path) {
    return std::runtime_error(path.string() + ": not a regular file");
}

std::runtime_error TooLong(const std::filesystem::path& path, size_t largest) {
    return std::runtime_error(
        fmt::format("{}: longer than any such file can be ({} bytes)", path.string(), largest));
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        // Throwing from the constructor means the destructor does not run, so no invalid
        // descriptor is closed.
        if (descriptor_ < 0) Fail();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    /// At most `largest` bytes and one more, by which a caller sees that there were more.
    std::string ReadAll(size_t largest = SIZE_MAX - 1) const {
        std::string bytes;
        std::array<char, 1 << 16> block;
        while (bytes.size() <= largest) {
            // With `largest` at 10, a longer file yields 11 bytes. The default is one below
            // SIZE_MAX so that `largest + 1` does not wrap to 0.
            const size_t wanted = std::min(block.size(), largest + 1 - bytes.size());
            const ssize_t count = read(descriptor_, block.data(), wanted);
            if (count == 0) break;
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
                // A write may take only part of the bytes, so the rest goes round again.
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail();
            }
        }
    }

    /// Throws unless it is a regular file.
    void RequireRegular() const {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) Fail();
        if (!S_ISREG(status.st_mode)) throw NotRegular(path_);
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

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t largest) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        // A missing file, or a path that runs through something other than a folder, counts as
        // absent; other errors throw.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw std::system_error(errno, std::generic_category(), path.string());
    }
    if (!S_ISREG(status.st_mode)) throw NotRegular(path);
    if (static_cast<std::uintmax_t>(status.st_size) > largest) throw TooLong(path, largest);
    // Something else may have taken its place since, and a pipe must not be waited for.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    // Checks the opened descriptor itself, which a later change to the path cannot affect.
    file.RequireRegular();
    std::string bytes = file.ReadAll(largest);
    // The file may have grown since its size was checked.
    if (bytes.size() > largest) throw TooLong(path, largest);
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    // Lies beside the target, since a rename cannot cross file systems.
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::filesystem::create_directories(folder);
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // Must come before the rename, or a power loss could leave the final name on incomplete
        // contents.
        file.Sync();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself durable. A failure here throws although the new file is already in
    // place.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

bool StaysInside(std::string_view relativePath) {
    const std::filesystem::path path(relativePath);
    // System calls would cut the path at a zero byte. Only a whole part equal to ".." is refused:
    // "a/../b" fails, "a..b" passes.
    return !path.empty() && path.is_relative() && relativePath.find('\0') == std::string::npos &&
           std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace Engine
