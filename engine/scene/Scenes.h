#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadMode { Single, Additive };

/// A scene load or unload under way.
struct SceneOperation {
    /// Where `progress` rests while a built scene is not allowed to run.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    /// Also true when it failed, which is logged.
    bool isDone = false;
    bool failed = false;
};

/// Loads scenes by name, from "scenes/<name>.json": `Service<Scenes>()`. Scenes come and go only
/// at the end of a frame, so anything may ask. A load that fails leaves the loaded ones as they
/// are.
class Scenes {
public:
    /// At the end of this frame.
    void Load(std::string name, LoadMode mode = LoadMode::Single);
    /// Built at the end of this frame; it runs at the end of a later one, once it is allowed to.
    std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
    /// At the end of this frame.
    std::shared_ptr<SceneOperation> Unload(std::string name);
    bool IsLoaded(std::string_view name) const;
    const std::string& ActiveName() const;

    /// Only from outside a frame. Throws a `ContentError`.
    void LoadNow(const std::string& name);
    /// For the frame loop.
    void Tick();
    /// Forgets the loads and unloads that have been asked for and not yet made.
    void DropRequests() { requests_.clear(); }

private:
    enum class Kind { Load, LoadAsync, Unload };
    struct Request {
        Kind kind;
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
        std::unique_ptr<Scene> built{};
    };
    void Advance(Request& request);

    std::vector<Request> requests_;
};

}  // namespace Engine
