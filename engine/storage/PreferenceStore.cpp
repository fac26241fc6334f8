#include "engine/storage/PreferenceStore.h"

#include <chrono>

#include "engine/core/Codec.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

/// A dragged slider changes its value every frame; the disk need only see where it ends.
constexpr std::chrono::milliseconds kGatherTime{200};

std::filesystem::path UnusedName(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
        std::error_code ignored;
        if (!std::filesystem::exists(name, ignored)) return name;
    }
}

}  // namespace

template <>
struct Codec<PreferenceStore::Value> {
    static void Read(const Source& source, PreferenceStore::Value& value) {
        if (source.IsText()) {
            value = source.Text();
        } else {
            value = ReadValue<int>(source);
        }
    }
    static void Write(const Sink& sink, const PreferenceStore::Value& value) {
        std::visit([&](const auto& held) { WriteValue(sink, held); }, value);
    }
};

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : file_(std::move(file)), spare_(file_.string() + ".spare") {
    if (!Load(file_) && Load(spare_)) ++changed_;
    writer_ = std::thread(&PreferenceStore::WriteChanges, this);
}

PreferenceStore::~PreferenceStore() {
    Flush();
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); old && *old == value) return;
    const std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(value));
    ++changed_;
    wake_.notify_all();
}

void PreferenceStore::Erase(std::string_view key) {
    const std::lock_guard lock(mutex_);
    changed_ += values_.erase(std::string(key));
    wake_.notify_all();
}

bool PreferenceStore::Flush() {
    std::unique_lock lock(mutex_);
    if (failed_) ++changed_;
    hurry_ = true;
    wake_.notify_all();
    wake_.wait(lock, [this] { return attempted_ == changed_; });
    hurry_ = false;
    return !failed_;
}

bool PreferenceStore::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return false;
    try {
        values_ = FromJson<Values>(ReadFile(file), file.string());
        return true;
    } catch (const std::runtime_error& damage) {
        const std::filesystem::path aside = UnusedName(file);
        std::filesystem::rename(file, aside, error);
        blocked_ = blocked_ || error;
        Log::Error("{}; {}", damage.what(),
                   error ? "it is left as it is" : "it is kept as " + aside.string());
        return false;
    }
}

void PreferenceStore::WriteChanges() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return ending_ || attempted_ != changed_; });
        if (ending_) return;
        wake_.wait_for(lock, kGatherTime, [this] { return hurry_; });
        const Values values = values_;
        const std::uint64_t version = changed_;
        const bool failedBefore = failed_;
        bool failed = false;
        lock.unlock();
        try {
            Write(values);
        } catch (const std::exception& error) {
            failed = true;
            if (!failedBefore) Log::Error("progress cannot be saved: {}", error.what());
        }
        lock.lock();
        failed_ = failed;
        attempted_ = version;
        wake_.notify_all();
    }
}

void PreferenceStore::Write(const Values& values) const {
    if (blocked_) throw std::runtime_error("a damaged file is in the way: " + file_.string());
    const std::string text = ToJson(values);
    ReplaceFile(file_, text);
    ReplaceFile(spare_, text);
}

}  // namespace Engine
