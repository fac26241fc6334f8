#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// What all list pools share. A pool is a list of components or of scene objects: its first member
/// doubles as the template, and a member is free while its object is switched off.
namespace Kavo::ListPool {

inline SceneObject& ObjectOf(SceneObject& member) {
    return member;
}
inline SceneObject& ObjectOf(const Engine::Component& member) {
    return member.Object();
}

[[noreturn]] void ThrowNoTemplate(int index, size_t poolSize);

/// Throws `std::out_of_range` when the pool has no such member.
template <class T>
T& Template(const std::vector<Ref<T>>& pool, int index = 0) {
    if (index < 0 || index >= std::ssize(pool)) ThrowNoTemplate(index, pool.size());
    return *pool[index];
}

/// Null when all are in use. Members that have been destroyed are passed over.
template <class T>
T* FirstFree(const std::vector<Ref<T>>& pool) {
    for (const Ref<T>& member : pool) {
        if (member && !ObjectOf(*member).IsActive()) return member.Get();
    }
    return nullptr;
}

/// Appends a clone, which is switched on or off as the original is.
template <class T>
T& Grow(std::vector<Ref<T>>& pool, T& original, SceneObject* parent) {
    SceneObject& clone = ObjectOf(original).Clone(parent);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return *pool.emplace_back(clone);
    } else {
        return *pool.emplace_back(clone.Require<T>());
    }
}

template <class T>
T& Activated(T& member) {
    ObjectOf(member).SetActive(true);
    return member;
}

template <class T>
void FreeAll(const std::vector<Ref<T>>& pool) {
    // By index, as a member's hook may make the pool grow.
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i]) ObjectOf(*pool[i]).SetActive(false);
    }
}

}  // namespace Kavo::ListPool
