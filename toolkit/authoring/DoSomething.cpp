/*
 * Runs bulk chores over an object and what lies below it. Each chore gathers the objects afresh
 * and then treats them one by one. Removing and adding colliders share one switch, whose result
 * tells the adding side whether an object still needs a mesh collider.
 */
#include "toolkit/authoring/DoSomething.h"

#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/Ez.h"

namespace Utilities {
namespace {

using namespace Engine;

/// Characters are no scenery, so their meshes are left alone.
MeshRenderer* RigidMeshOf(const SceneObject& object) {
    return object.Get<SkinnedMeshRenderer>() ? nullptr : object.Get<MeshRenderer>();
}

/// False when it has none.
bool SwitchColliders(const SceneObject& object, bool on) {
    bool any = false;
    for (const auto& component : object.Components()) {
        // The cast matches every kind of collider, and the loop goes on after a hit, so an object
        // with several has them all switched.
        if (!dynamic_cast<Collider*>(component.get())) continue;
        component->SetEnabled(on);
        any = true;
    }
    return any;
}

}  // namespace

void DoSomething::Describe(TypeBuilder<DoSomething>& type) {
    type.Method("Do", &DoSomething::Do)
        .Method("RemoveCollider", &DoSomething::RemoveCollider)
        .Method("AddCollider", &DoSomething::AddCollider)
        .Method("RemoveMesh", &DoSomething::RemoveMesh)
        .Method("DoOther", &DoSomething::DoOther);
}

std::vector<Ref<SceneObject>> DoSomething::Objects() {
    std::vector<Ref<SceneObject>> objects;
    Kavo::Ez::AddChildren(objects, Object());
    return objects;
}

void DoSomething::Do() {
    for (const auto& object : Objects()) {
        if (MeshRenderer* mesh = RigidMeshOf(*object)) mesh->shadows = ShadowMode::Off;
    }
}

void DoSomething::RemoveCollider() {
    for (const auto& object : Objects()) {
        SwitchColliders(*object, false);
        // Destroyed only after the walk over the components has ended. An object with a box and a
        // mesh collider gets just the box back from `AddCollider`.
        if (auto* collider = object->Get<MeshCollider>()) collider->Destroy();
    }
}

void DoSomething::AddCollider() {
    for (const auto& object : Objects()) {
        // The switch comes first in the condition because it must run for skinned objects too;
        // only the new collider depends on a rigid mesh.
        if (!SwitchColliders(*object, true) && RigidMeshOf(*object)) object->Add<MeshCollider>();
    }
}

void DoSomething::RemoveMesh() {
    for (const auto& object : Objects()) {
        if (MeshRenderer* mesh = RigidMeshOf(*object)) mesh->SetEnabled(false);
    }
}

}  // namespace Utilities
