#pragma once

#include "framework/pools/ListPool.h"

/// The pools of a level's effects, coins and indicators.
namespace Velt::Extends {

/// The first free member where it is, or else a clone beside the first member, switched on.
/// Throws `std::out_of_range` for an empty pool.
template <class T>
T& obtain(std::vector<Ref<T>>& list) {
    using namespace Kavo::ListPool;
    if (T* member = FirstFree(list)) return Activated(*member);
    T& original = Template(list);
    return Activated(Grow(list, original, ObjectOf(original).Parent()));
}

template <class T>
void freeAll(const std::vector<Ref<T>>& list) {
    Kavo::ListPool::FreeAll(list);
}

}  // namespace Velt::Extends
