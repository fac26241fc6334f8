#pragma once

#include "engine/scene/SceneObject.h"

namespace Utilities {

/// Tidies its object and all below it while a scene is being made.
class DoSomething : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DoSomething>& type);

    /// Meshes stop casting shadows.
    void Do();
    /// Switches colliders off, and destroys mesh colliders.
    void RemoveCollider();
    /// Switches colliders on, and gives a mesh that has none a mesh collider.
    void AddCollider();
    /// Switches meshes off.
    void RemoveMesh();
    /// A spare, for a chore that one scene needs once.
    void DoOther() {}

private:
    std::vector<Ref<SceneObject>> Objects();
};

}  // namespace Utilities
