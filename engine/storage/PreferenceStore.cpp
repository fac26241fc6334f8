#include "engine/storage/PreferenceStore.h"

#include <zlib.h>

#include <chrono>

#include "engine/core/Codec.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine {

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

namespace {

/// A dragged slider changes its value every frame; the disk need only see where it ends.
constexpr std::chrono::milliseconds kGatherTime{200};

/// The game's saves are a few kilobytes. A megabyte leaves room for hundreds of records set aside
/// and still reads in a moment, where a device or a runaway file would not.
constexpr size_t kLongestFile = 1 << 20;

// A file is {"crc32":"<8 hex digits>","values":<the values>}. The checksum covers the exact bytes
// of the values and every byte around them is fixed, so any flipped bit is found. A file written
// before the check was added is the values alone: it holds no object, which this one always does.
constexpr std::string_view kHead = R"({"crc32":")";
constexpr size_t kDigits = 8;
constexpr std::string_view kMiddle = R"(","values":)";
constexpr std::string_view kTail = "}";

std::string Checksum(std::string_view bytes) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    return fmt::format("{:08x}", crc32(0, data, static_cast<uInt>(bytes.size())));
}

std::string WithCheck(const std::string& values) {
    return fmt::format("{}{}{}{}{}", kHead, Checksum(values), kMiddle, values, kTail);
}

PreferenceStore::Values ReadValues(std::string_view text, const std::string& name) {
    constexpr size_t kStart = kHead.size() + kDigits + kMiddle.size();
    const bool checked = text.size() >= kStart + kTail.size() && text.starts_with(kHead) &&
                         text.substr(kHead.size() + kDigits).starts_with(kMiddle) &&
                         text.ends_with(kTail);
    if (!checked) return FromJson<PreferenceStore::Values>(text, name);
    const std::string_view values = text.substr(kStart, text.size() - kStart - kTail.size());
    if (text.substr(kHead.size(), kDigits) != Checksum(values)) {
        throw ContentError(name + ": it fails its check");
    }
    return FromJson<PreferenceStore::Values>(values, name);
}

std::filesystem::path UnusedName(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
        std::error_code ignored;
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, ignored))) return name;
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : file_(std::move(file)), spare_(file_.string() + ".spare") {
    const std::optional<Values> main = Load(file_);
    const std::optional<Values> spare = Load(spare_);
    if (main || spare) values_ = main ? *main : *spare;
    // Both copies are made whole again, from the main file when it can be read.
    if (main != spare) ++changed_;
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

std::optional<PreferenceStore::Values> PreferenceStore::Load(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = ReadRegularFile(file, kLongestFile);
        if (!text) return std::nullopt;
        return ReadValues(*text, file.string());
    } catch (const std::runtime_error& damage) {
        const std::filesystem::path aside = UnusedName(file);
        std::error_code error;
        std::filesystem::rename(file, aside, error);
        if (error) blocked_ = file;
        Log::Error("{}; {}", damage.what(),
                   error ? "it is left as it is" : "it is kept as " + aside.string());
        return std::nullopt;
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
    if (!blocked_.empty()) {
        throw std::runtime_error("a damaged file is in the way: " + blocked_.string());
    }
    const std::string text = WithCheck(ToJson(values));
    if (text.size() > kLongestFile) {
        throw std::runtime_error(fmt::format("it would be longer than {} bytes", kLongestFile));
    }
    ReplaceFile(file_, text);
    // The spare keeps the last copy that was read whole until the new one reads back whole.
    if (ReadRegularFile(file_, kLongestFile) != text) {
        throw std::runtime_error(file_.string() + ": it does not read back as it was written");
    }
    ReplaceFile(spare_, text);
}

}  // namespace Engine
