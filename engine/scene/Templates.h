#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace Engine {

/// Object trees that are stored to be cloned: `Service<Templates>()`.
class Templates {
public:
    /// The top object of a template file, read at its first use. Throws a `ContentError`.
    SceneObject& Load(const std::string& path);
    /// Empties every reference to a template.
    void Clear() { stored_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Scene>> stored_;
};

}  // namespace Engine
