#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scene;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, All };

/// A named node of a scene: a place in space, components and children. Its scene or its parent
/// owns it; everything else holds a `Ref`.
class SceneObject final : public Tracked {
public:
    /// A new, empty, active object under `parent`, or else at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of it and all below it, with the same local placement, under `parent` or else at the
    /// top of the active scene. References into the copied tree point into the copy.
    SceneObject& Clone(SceneObject* parent = nullptr) const;
    /// Destroys it and all below it: their hooks run and references to them empty inside this
    /// call. The memory lasts until the frame ends, so the caller may be one of them.
    void Destroy();
    /// The same after scaled seconds.
    void Destroy(float seconds);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of its scene down to it, as "/Room/Sofa".
    std::string Path() const;
    std::string Label() const override { return Path(); }
    /// Unique while the application runs.
    int Id() const { return id_; }

    std::string tag;
    /// From 0 to `kLayerCount` - 1.
    int layer = 0;

    /// Its own switch.
    bool IsActive() const { return active_; }
    /// It and all above it are switched on, and it is part of a running scene.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Creation, activation and deactivation hooks run inside this call.
    void SetActive(bool active);

    Scene& GetScene() const;
    /// True for part of a stored template, which belongs to no loaded scene and is only cloned.
    bool IsTemplate() const;
    /// Moves it to the top and out of its scene, so that no scene load destroys it.
    void KeepAcrossLoads();

    // The tree (SceneObjectTree.cpp).

    SceneObject* Parent() const { return parent_; }
    /// Makes it the last child of `parent`, or a top object for null. It keeps its place in the
    /// world unless told to keep its local placement.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// Do not keep the span across a call that may change the tree.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children_; }
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToLastSibling() { SetSiblingIndex(INT32_MAX); }
    bool IsBelow(const SceneObject& ancestor) const;
    /// Follows a path such as "Arm/Hand" or "../Lamp"; each name is the nearest object of that
    /// name at any depth below. Null when there is none.
    SceneObject* Find(std::string_view path);
    /// Calls `visit(SceneObject&)` for it and all below it, parents first. The tree must stay as
    /// it is meanwhile.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->Walk(visit);
    }

    // Components.

    /// On an active object, its creation hook runs inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// Its first component of a class or interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same, but it throws when there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On it or the nearest object above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// The first on it or below it, parents first. `ActiveOnly` skips inactive children.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children_) {
            if (search == Search::ActiveOnly && !child->active_) continue;
            if (T* found = child->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Collect(search, found);
        return found;
    }

    // Its place (SceneObjectPlacement.cpp). Without "Local" it is in the world.

    const Vec3& LocalPosition() const { return position_; }
    const Quat& LocalRotation() const { return rotation_; }
    const Vec3& LocalScale() const { return scale_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    void SetLocalPosition(const Vec3& position) {
        position_ = position;
        Moved();
    }
    void SetLocalRotation(const Quat& rotation) {
        rotation_ = rotation;
        Moved();
    }
    void SetLocalScale(const Vec3& scale) {
        scale_ = scale;
        Moved();
    }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return parent_ ? Vec3(WorldMatrix()[3]) : position_; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down to it.
    Vec3 Scale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Turns its forward to a point; nothing happens when it is at that point.
    void LookAt(const Vec3& point);
    /// Turns it about its own axes.
    void Rotate(const Vec3& degrees);

    const Mat4& WorldMatrix() const {
        if (moved_) UpdateWorldMatrix();
        return world_;
    }
    Vec3 PointToWorld(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }
    /// Along an axis whose scale is 0, the result is 0.
    Vec3 PointToLocal(const Vec3& world) const;
    /// Changes whenever it or anything above it has been placed anew.
    std::uint32_t PlacementVersion() const {
        WorldMatrix();
        return placementVersion_;
    }

private:
    friend class Component;
    friend class Scene;
    friend class World;
    using Objects = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);
    std::unique_ptr<SceneObject> CopyTree(CloneMap& clones) const;
    Component& Attach(const ComponentType& type);
    void Release(Component& component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(Search search, std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children_) {
            if (search == Search::All || child->active_) child->Collect(search, found);
        }
    }

    static SceneObject& Link(std::unique_ptr<SceneObject> object, SceneObject* parent,
                             Scene* scene);
    std::unique_ptr<SceneObject> Unlink();
    Objects& Siblings() const;
    void NotifyTreeChange();
    void RefreshActive();
    void MarkActive(std::vector<Component*>& changed);

    void Moved() {
        if (!moved_) MarkMoved();
    }
    void MarkMoved();
    void UpdateWorldMatrix() const;

    Quat rotation_;
    Vec3 position_;
    Vec3 scale_{1};
    mutable bool moved_ = true;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool doomed_ = false;
    int id_;
    mutable std::uint32_t placementVersion_ = 0;
    mutable Mat4 world_;

    SceneObject* parent_ = nullptr;
    /// Set on top objects only.
    Scene* scene_ = nullptr;
    Objects children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
};

/// Clones a component's object and gives the clone's matching component.
template <class T>
T& Clone(const T& component, SceneObject* parent = nullptr) {
    return component.Object().Clone(parent).template Require<T>();
}

}  // namespace Engine

using Engine::SceneObject;
