/*
 * Describes the item's five fields to the engine and orders items by three of them.
 */
#include "toolkit/inventory/InventoryItem.h"

#include "engine/core/Codec.h"

namespace Utilities {

void InventoryItem::Describe(Engine::TypeBuilder<InventoryItem>& type) {
    type.Field("b", &InventoryItem::b)
        .Field("id", &InventoryItem::id)
        .Field("r", &InventoryItem::r)
        .Field("l", &InventoryItem::l)
        .Field("q", &InventoryItem::q);
}

int InventoryItem::CompareTo(const IInventoryItem& other) const {
    // Base id and quantity play no part, so a result of 0 does not mean that == holds.
    const auto order =
        std::array{id, r, l} <=> std::array{other.Id(), other.Rarity(), other.Level()};
    // Less gives 0 - 1 = -1.
    return std::is_gt(order) - std::is_lt(order);
}

}  // namespace Utilities
