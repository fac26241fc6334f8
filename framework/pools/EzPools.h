#pragma once

#include "framework/helpers/IdComponent.h"
#include "framework/pools/ListPool.h"

// The pools of list screens: `Refresh`, then `GetClone` for each row.
namespace Kavo::Ez {

/// The first free member, or else a clone of member `t`, switched on under `papa` (by default the
/// first member's parent). Empty for an empty pool; throws `std::out_of_range` when it has no `t`.
template <class T>
Ref<T> GetClone(std::vector<Ref<T>>& list, int t = 0, SceneObject* papa = nullptr) {
    using namespace ListPool;
    if (list.empty()) return nullptr;
    if (!papa) papa = ObjectOf(Template(list)).Parent();
    T* member = FirstFree(list);
    if (!member) return Activated(Grow(list, Template(list, t), papa));
    ObjectOf(*member).SetParent(papa);
    return Activated(*member);
}

/// The same among the members that have an id. When none has it, the first member is cloned.
template <std::derived_from<IdComponent> T>
Ref<T> GetCloneByID(std::vector<Ref<T>>& list, int id, SceneObject* papa = nullptr) {
    using namespace ListPool;
    if (list.empty()) return nullptr;
    if (!papa) papa = Template(list).Object().Parent();
    T* original = nullptr;
    for (const Ref<T>& entry : list) {
        T* member = entry.Get();
        if (!member || member->ID != id) continue;
        if (!original) original = member;
        if (member->Object().IsActive() || member->Object().IsTemplate()) continue;
        member->Object().SetParent(papa);
        return Activated(*member);
    }
    return Activated(Grow(list, original ? *original : Template(list), papa));
}

/// Frees every member.
template <class T>
void Refresh(const std::vector<Ref<T>>& list) {
    ListPool::FreeAll(list);
}

}  // namespace Kavo::Ez
