#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"

namespace Utilities {

/// The name of a sprite is that of its file, without folder and ending.
inline std::string AssetName(const Engine::Sprite& sprite) {
    return std::filesystem::path(sprite.path).stem().string();
}

inline std::string AssetName(const SceneObject& object) {
    return object.Name();
}

/// Assets by name or index. `Handle` is an `Asset` or a `Ref` of a class with an `AssetName`. What
/// is not found is logged, and the default takes its place.
template <class Handle>
class AssetsArray {
public:
    AssetsArray() = default;
    AssetsArray(std::vector<Handle> assets, Handle fallback)
        : source(std::move(assets)), defaultAsset(std::move(fallback)) {}
    static void Describe(Engine::TypeBuilder<AssetsArray>& type) {
        type.Field("source", &AssetsArray::source)
            .Field("defaultAsset", &AssetsArray::defaultAsset);
    }

    AssetsArray& Init(std::vector<Handle> assets, Handle fallback) {
        return *this = {std::move(assets), std::move(fallback)};
    }

    /// Letter case does not count.
    Handle GetAsset(std::string_view name) const {
        const int index = Find(name, Engine::Strings::EqualIgnoringCase);
        return index < 0 ? defaultAsset : source[index];
    }
    Handle GetAsset(int index) const {
        if (index >= 0 && index < std::ssize(source)) return source[index];
        Engine::Log::Error("Index {} {} is invalid!", index, KindName());
        return defaultAsset;
    }
    /// Letter case counts; -1 when there is none.
    int GetAssetIndex(std::string_view name) const { return Find(name, std::equal_to()); }

    std::vector<Handle> source;
    Handle defaultAsset;

private:
    static std::string KindName() {
        return Engine::Strings::ClassName(typeid(std::remove_cvref_t<decltype(*Handle())>));
    }

    template <class Matches>
    int Find(std::string_view name, Matches matches) const {
        for (int i = 0; i < std::ssize(source); ++i) {
            if (source[i] && matches(AssetName(*source[i]), name)) return i;
        }
        Engine::Log::Error("Not found {} with name {}", KindName(), name);
        return -1;
    }
};

/// The same with an indexer, and two flags for authoring tools.
template <class Handle, bool ShowBox = false>
class AssetsList : public AssetsArray<Handle> {
public:
    using AssetsArray<Handle>::AssetsArray;
    static void Describe(Engine::TypeBuilder<AssetsList>& type) {
        type.template Base<AssetsArray<Handle>>()
            .Field("showBox", &AssetsList::showBox)
            .Field("readonly", &AssetsList::readonly);
    }

    Handle operator[](int index) const { return this->GetAsset(index); }
    /// Throws `std::out_of_range`.
    void Set(int index, Handle asset) { this->source.at(index) = std::move(asset); }

    bool showBox = ShowBox;
    bool readonly = false;
};

using SpritesList = AssetsList<Asset<Engine::Sprite>, true>;
using SceneObjectList = AssetsList<Ref<SceneObject>>;

}  // namespace Utilities
