#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace Engine {

/// Values by key in one JSON file, with a spare copy beside it. A thread of its own writes changes
/// within a moment, the newest winning. A failed write is logged and leaves the files whole. Each
/// file carries a checksum of its values; one that fails it, is not a regular file or is longer
/// than any save, is damaged: it is set aside and the other copy is used. Main thread only.
class PreferenceStore {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit PreferenceStore(std::filesystem::path file);
    /// Flushes.
    ~PreferenceStore();

    /// Null when there is no such key.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    /// Waits until every change so far is on the disk; false when it could not be written.
    bool Flush();

private:
    /// Nothing when there is no such file, or when it is damaged and has been set aside.
    std::optional<Values> Load(const std::filesystem::path& file);
    void WriteChanges();
    void Write(const Values& values) const;

    const std::filesystem::path file_;
    const std::filesystem::path spare_;
    /// Only the main thread changes it, so only its changes and the writer's reads take the lock.
    Values values_;
    /// A damaged file that could not be set aside is not written over.
    std::filesystem::path blocked_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::uint64_t changed_ = 0;
    std::uint64_t attempted_ = 0;
    bool failed_ = false;
    bool hurry_ = false;
    bool ending_ = false;
    std::thread writer_;
};

}  // namespace Engine
