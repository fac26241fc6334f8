/*
 * Builds each template file into a scene of its own at its first use, and hands out the first
 * object of that scene.
 */
#include "engine/scene/Templates.h"

#include "engine/scene/SceneBuilder.h"

namespace Engine {

SceneObject& Templates::Load(const std::string& path) {
    const auto [entry, isNew] = stored_.try_emplace(path);
    if (isNew) {
        entry->second = std::make_unique<Scene>("");
        try {
            SceneBuilder(*entry->second).BuildTemplate(path);
        } catch (...) {
            // Without this the next call would find the entry and skip the build.
            stored_.erase(entry);
            throw;
        }
    }
    if (entry->second->Objects().empty()) throw ContentError(path + ": it has been destroyed");
    return *entry->second->Objects().front();
}

}  // namespace Engine
