/*
 * Creates, copies, switches and destroys the nodes of the scene tree, and keeps their components.
 * New objects and clones are linked into the tree first and activated afterwards, because activity
 * follows from the parent or the scene. A changed switch goes through RefreshActive, which settles
 * the flags with MarkActive and then lets the affected components catch up through Sync. Destroyed
 * objects and released components are handed to World instead of being deleted on the spot.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name)
    : id_(Service<World>().NewId()), name_(std::move(name)) {}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Link(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))),
                               parent, &Service<World>().ActiveScene());
    object.RefreshActive();
    return object;
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    CloneMap clones;
    std::unique_ptr<SceneObject> copy = CopyTree(clones);
    // The map must be complete, and is ordered by the address of the original, before Repoint gets
    // it: a field may refer to any part of the copied tree.
    std::ranges::sort(clones);
    // Done before Link and RefreshActive, so that no creation hook of the clone meets a reference
    // into the original.
    copy->Walk([&](SceneObject& object) {
        for (const auto& component : object.components_) {
            component->Type().Repoint(component->Described(), clones);
        }
    });
    SceneObject& clone = Link(std::move(copy), parent, &Service<World>().ActiveScene());
    clone.NotifyTreeChange();
    clone.RefreshActive();
    return clone;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(CloneMap& clones) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name_));
    clones.emplace_back(this, copy.get());
    copy->tag = tag;
    copy->layer = layer;
    copy->active_ = active_;
    copy->position_ = position_;
    copy->rotation_ = rotation_;
    copy->scale_ = scale_;
    for (const auto& component : components_) {
        // Attach instead of Add, which would call Sync before the fields are copied.
        Component& twin = copy->Attach(*component->type_);
        twin.enabled_ = component->enabled_;
        twin.CopyFields(*component);
        clones.emplace_back(component.get(), &twin);
    }
    for (const auto& child : children_) Link(child->CopyTree(clones), copy.get(), nullptr);
    return copy;
}

void SceneObject::Destroy() {
    // Also stops a second call that a hook makes while the first is still at work.
    if (doomed_) return;
    // Gathered up front, since the hooks may change the tree and a Walk does not allow that.
    std::vector<Component*> components;
    Walk([&](SceneObject& object) {
        object.doomed_ = true;
        for (const auto& component : object.components_) {
            component->doomed_ = true;
            components.push_back(component.get());
        }
    });
    // With `doomed_` set, MarkActive finds the whole tree inactive, so components that were active
    // are synced to that before their TearDown.
    RefreshActive();
    for (Component* component : components) component->TearDown();
    // The hooks may have put more below it: those never became active, and go with it.
    Walk([](SceneObject& object) {
        object.doomed_ = true;
        object.Expire();
        for (const auto& component : object.components_) component->Expire();
    });
    Service<World>().Bury(Unlink());
}

void SceneObject::Destroy(float seconds) {
    Service<DelayedCalls>().Add(*this, {this, [this] { Destroy(); }}, seconds);
}

std::string SceneObject::Path() const {
    return (parent_ ? parent_->Path() : "") + "/" + name_;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
    // Hooks may change the tree, so the flags are all set before the first of them runs.
    std::vector<Component*> changed;
    MarkActive(changed);
    for (Component* component : changed) component->Sync();
}

void SceneObject::MarkActive(std::vector<Component*>& changed) {
    // A top object depends on its scene; one that is not linked anywhere counts as inactive.
    const bool above = parent_ ? parent_->activeInHierarchy_ : scene_ && scene_->IsRunning();
    const bool active = active_ && above && !doomed_;
    // What lies below depends on this result alone, so an unchanged flag ends the descent. A child
    // switched on under an inactive parent stays inactive and adds nothing to the list.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->MarkActive(changed);
}

Scene& SceneObject::GetScene() const {
    if (parent_) return parent_->GetScene();
    if (!scene_) ThrowEmptyRef(typeid(SceneObject*));
    return *scene_;
}

bool SceneObject::IsTemplate() const {
    return !GetScene().IsRunning();
}

void SceneObject::KeepAcrossLoads() {
    if (doomed_) return;
    // SetParent comes first because it keeps the world placement, which a bare Unlink and Link
    // would not.
    SetParent(nullptr);
    Link(Unlink(), nullptr, &Service<World>().KeptScene());
}

Component& SceneObject::Add(const ComponentType& type) {
    if (!Alive()) ThrowEmptyRef(typeid(SceneObject*));
    Component& component = Attach(type);
    component.Sync();
    return component;
}

Component& SceneObject::Attach(const ComponentType& type) {
    std::unique_ptr<Component> component = type.make();
    component->object_ = this;
    component->type_ = &type;
    return *components_.emplace_back(std::move(component));
}

void SceneObject::Release(Component& component) {
    const auto found = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // The component must be one of this object's own. It is moved out before the erase, which
    // would otherwise delete it at once.
    Service<World>().Bury(std::move(*found));
    components_.erase(found);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + NameOf(type));
}

}  // namespace Engine
