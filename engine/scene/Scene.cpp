/*
 * Creates, activates and destroys the object trees of a scene.
 */
#include "engine/scene/Scene.h"

namespace Engine {

SceneObject& Scene::Create(std::string name) {
    SceneObject& object = SceneObject::Link(
        std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), nullptr, this);
    object.RefreshActive();
    return object;
}

void Scene::Run() {
    running_ = true;
    std::vector<Component*> components;
    // Every tree is marked before the first Sync, whose hooks may look at other trees.
    for (const auto& object : objects_) object->MarkActive(components);
    for (Component* component : components) component->Sync();
}

void Scene::Clear() {
    while (!objects_.empty()) objects_.back()->Destroy();
}

}  // namespace Engine
