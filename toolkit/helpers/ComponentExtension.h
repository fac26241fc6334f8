#pragma once

#include <optional>
#include <string>

#include "framework/pools/ListPool.h"

/// Shorthands over components, and the toolkit's list pool: `Free` it, then `Obtain` and switch on
/// one member for each row.
namespace Utilities::ComponentExtension {

/// Switches the target's object. It never throws: a missing target is an error in the log.
void SetActive(const Ref<Engine::Component>& target, bool value);

/// Keeps the target's place in the world.
inline void SetParent(const Engine::Component& target, SceneObject* parent) {
    target.Object().SetParent(parent);
}
inline bool IsTemplate(const SceneObject& target) {
    return target.IsTemplate();
}
inline int ObjectId(const Engine::Component& target) {
    return target.Object().Id();
}

/// The first free member, still switched off, or else a clone of the first member; either lies at
/// the origin of `parent`. Throws `std::out_of_range` for an empty pool.
template <class T>
T& Obtain(std::vector<Ref<T>>& pool, SceneObject* parent,
          const std::optional<std::string>& name = {}) {
    T* member = Kavo::ListPool::FirstFree(pool);
    if (member) {
        SetParent(*member, parent);
    } else {
        T& original = Kavo::ListPool::Template(pool);
        member = &Kavo::ListPool::Grow(pool, original, parent);
        member->Object().SetName(
            name.value_or(original.Object().Name() + "_" + std::to_string(pool.size())));
    }
    member->Object().SetLocalPosition({});
    return *member;
}

template <class T>
void Free(const std::vector<Ref<T>>& pool) {
    for (size_t i = 0; i < pool.size(); ++i) SetActive(pool[i], false);
}

/// Appends `count` free clones.
template <class T>
void Prepare(std::vector<Ref<T>>& pool, T& original, SceneObject* parent, int count,
             const std::string& name = "") {
    for (int i = 0; i < count; ++i) {
        SceneObject& clone = Kavo::ListPool::Grow(pool, original, parent).Object();
        clone.SetActive(false);
        if (!name.empty()) clone.SetName(name);
    }
}

}  // namespace Utilities::ComponentExtension

namespace ComponentExtension = Utilities::ComponentExtension;
