#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Service.h"

namespace Engine {

/// A loaded file, shared by all who use it. A kind of asset is a class with
/// `static std::shared_ptr<Kind> Load(const std::string& path)`; as a field it is read from a path.
template <class Kind>
using Asset = std::shared_ptr<const Kind>;

/// The files of the assets folder, by their paths inside it: `Service<Assets>()`.
class Assets {
public:
    /// The first folder that has a file wins.
    explicit Assets(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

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
        const auto load = [](const std::string& from) -> Loaded { return Kind::Load(from); };
        return std::static_pointer_cast<const Kind>(Load(typeid(Kind), path, load));
    }

    /// Frees what nobody uses any more. It runs after each scene load.
    void DropUnused();

private:
    using Loaded = std::shared_ptr<const void>;
    Loaded Load(std::type_index kind, const std::string& path, Loaded (*load)(const std::string&));
    std::filesystem::path Find(std::string_view path) const;

    std::vector<std::filesystem::path> folders_;
    std::map<std::pair<std::type_index, std::string>, Loaded> loaded_;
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
