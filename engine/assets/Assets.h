#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Service.h"

namespace Engine {

/// A loaded file, shared by all who use it. A kind of asset is a class with
/// `static std::shared_ptr<Kind> Load(const std::string& path)`; as a field it is read from a path.
template <class Kind>
using Asset = std::shared_ptr<const Kind>;

/// The files of the assets folder, by their paths inside it: `Service<Assets>()`. Assets may be
/// loaded on any thread; one that is being loaded on one thread is waited for on the others.
class Assets {
public:
    /// The first folder that has a file wins.
    explicit Assets(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}
    ~Assets();

    /// The assets folder beside the running program, or under its installation prefix.
    static std::filesystem::path FolderOfProgram();

    bool Exists(std::string_view path) const;
    /// Where it is on the disk. Like all below, this throws a `ContentError` that names the path
    /// when the file is missing or outside the folder.
    std::filesystem::path Locate(std::string_view path) const;
    std::string Read(std::string_view path) const;
    Document ReadJson(std::string_view path) const;

    /// Loads it at once, unless it is loaded already.
    template <class Kind>
    Asset<Kind> Load(const std::string& path) {
        return std::static_pointer_cast<const Kind>(Load(typeid(Kind), path, &Made<Kind>));
    }
    /// Starts loading it beside the main thread, for a `Load` to come; called on the main thread.
    /// The kind must load without the services that only the main thread may use. Whatever goes
    /// wrong is thrown by that `Load`.
    template <class Kind>
    void Foresee(const std::string& path) {
        Foresee(typeid(Kind), path, &Made<Kind>);
    }

    /// Waits until all that was foreseen is loaded or has failed.
    void Settle();
    /// Frees what nobody uses any more. It runs after each scene load.
    void DropUnused();

private:
    using Loaded = std::shared_ptr<const void>;
    using Loader = Loaded (*)(const std::string&);
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        Loaded asset;
        /// Until the asset is there.
        std::shared_future<Loaded> coming;
        std::thread::id loader;
    };
    struct Foreseen {
        std::type_index kind;
        std::string path;
        Loader load;
    };

    template <class Kind>
    static Loaded Made(const std::string& path) {
        return Kind::Load(path);
    }
    Loaded Load(std::type_index kind, const std::string& path, Loader load);
    void Foresee(std::type_index kind, const std::string& path, Loader load);
    /// On a thread of its own, until the assets end.
    void LoadForeseen();
    std::filesystem::path Find(std::string_view path) const;

    std::vector<std::filesystem::path> folders_;
    std::mutex mutex_;
    std::map<Key, Entry> loaded_;
    std::condition_variable changed_;
    std::deque<Foreseen> waiting_;
    int busy_ = 0;
    bool ending_ = false;
    /// Last, so that they end first.
    std::vector<std::jthread> loaders_;
};

template <class Kind>
Asset<Kind> LoadAsset(const std::string& path) {
    return Service<Assets>().Load<Kind>(path);
}

template <class Kind>
struct Codec<std::shared_ptr<const Kind>> {
    static void Read(const Source& source, Asset<Kind>& asset) {
        if (source.IsNull()) return asset.reset();
        const std::string& path = source.Text();
        try {
            asset = LoadAsset<Kind>(path);
        } catch (const ContentError& error) {
            source.Fail(error.what());
        }
    }
};

/// A file as it is.
struct TextAsset {
    static std::shared_ptr<TextAsset> Load(const std::string& path);
    std::string text;
};

}  // namespace Engine

using Engine::Asset;
