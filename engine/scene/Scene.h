#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A set of object trees that are loaded and unloaded together. Until it runs, nothing in it is
/// active and no hook is called: that is how it is built, and how templates are stored.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsRunning() const { return running_; }
    /// Its top objects. Do not keep the span across a call that may change the tree.
    std::span<const std::unique_ptr<SceneObject>> Objects() const { return objects_; }

    SceneObject& Create(std::string name);
    /// Activates its objects, in order.
    void Run();
    /// Destroys its objects, the newest first.
    void Clear();

private:
    friend class SceneObject;
    std::string name_;
    bool running_ = false;
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace Engine
