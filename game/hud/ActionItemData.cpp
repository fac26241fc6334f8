/*
 * Registers an item record's id, name, price and icon with the type builder, under the names of
 * the members.
 */
#include "game/hud/ActionItemData.h"
#include "engine/ui/Sprite.h"

using namespace Engine;

namespace Velt {

void ActionItemData::Describe(TypeBuilder<ActionItemData>& type) {
    type.Field("itemID", &ActionItemData::itemID)
        .Field("itemName", &ActionItemData::itemName)
        .Field("itemCost", &ActionItemData::itemCost)
        .Field("itemIcon", &ActionItemData::itemIcon);
}

}  // namespace Velt
