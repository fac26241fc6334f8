#include "engine/assets/Assets.h"

#include "engine/core/Files.h"

namespace Engine {
namespace {

/// Each holds a whole file and what is read from it at once, so more would cost memory for little.
constexpr size_t kLoaders = 3;

}  // namespace

std::filesystem::path Assets::FolderOfProgram() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = folder.parent_path() / "share/velt/assets";
    return std::filesystem::exists(installed) ? installed : folder / "assets";
}

bool Assets::Exists(std::string_view path) const {
    return !Find(path).empty();
}

std::filesystem::path Assets::Locate(std::string_view path) const {
    std::filesystem::path file = Find(path);
    if (file.empty()) throw ContentError(std::string(path) + ": no such asset");
    return file;
}

std::string Assets::Read(std::string_view path) const {
    try {
        return ReadFile(Locate(path));
    } catch (const std::system_error& error) {
        throw ContentError(error.what());
    }
}

Document Assets::ReadJson(std::string_view path) const {
    return Document::Parse(Read(path), std::string(path));
}

Assets::~Assets() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    loaders_.clear();
}

void Assets::Settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && busy_ == 0; });
}

void Assets::DropUnused() {
    Settle();
    const std::scoped_lock lock(mutex_);
    // Dropping one asset may release the last use of another.
    while (std::erase_if(loaded_, [](const auto& entry) {
        return !entry.second.coming.valid() && entry.second.asset.use_count() == 1;
    })) {
    }
}

Assets::Loaded Assets::Load(std::type_index kind, const std::string& path, Loader load) {
    const Key key{kind, path};
    std::unique_lock lock(mutex_);
    if (const auto found = loaded_.find(key); found != loaded_.end()) {
        const Entry& entry = found->second;
        if (!entry.coming.valid()) return entry.asset;
        if (entry.loader == std::this_thread::get_id()) {
            throw ContentError(path + ": it needs itself in order to load");
        }
        const std::shared_future<Loaded> coming = entry.coming;
        lock.unlock();
        // A load that failed elsewhere is tried again here, so that this thread has its own fault.
        if (Loaded asset = coming.get()) return asset;
        return Load(kind, path, load);
    }
    std::promise<Loaded> promise;
    loaded_.emplace(key, Entry{nullptr, promise.get_future().share(), std::this_thread::get_id()});
    lock.unlock();
    Loaded asset;
    try {
        asset = load(path);
    } catch (...) {
        lock.lock();
        loaded_.erase(key);
        lock.unlock();
        promise.set_value(nullptr);
        throw;
    }
    lock.lock();
    loaded_.at(key) = Entry{asset, {}, {}};
    lock.unlock();
    promise.set_value(asset);
    return asset;
}

void Assets::Foresee(std::type_index kind, const std::string& path, Loader load) {
    {
        const std::scoped_lock lock(mutex_);
        if (loaded_.contains({kind, path})) return;
        waiting_.push_back({kind, path, load});
    }
    if (loaders_.size() < kLoaders) loaders_.emplace_back([this] { LoadForeseen(); });
    changed_.notify_all();
}

void Assets::LoadForeseen() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return ending_ || !waiting_.empty(); });
        if (ending_) return;
        const Foreseen next = std::move(waiting_.front());
        waiting_.pop_front();
        ++busy_;
        lock.unlock();
        // A failed load leaves nothing behind: the load that needs it fails again and says why.
        try {
            Load(next.kind, next.path, next.load);
        } catch (...) {
        }
        lock.lock();
        --busy_;
        changed_.notify_all();
    }
}

std::filesystem::path Assets::Find(std::string_view path) const {
    if (!StaysInside(path)) return {};
    for (const std::filesystem::path& folder : folders_) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return {};
}

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    return std::make_shared<TextAsset>(Service<Assets>().Read(path));
}

}  // namespace Engine
