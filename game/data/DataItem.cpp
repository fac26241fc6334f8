/*
 * Maps the field names of an item row in the table to the members of `DataItem`.
 */
#include "game/data/DataItem.h"

using namespace Engine;

namespace Pirra {

void DataItem::Describe(TypeBuilder<DataItem>& type) {
    type.Field("ID", &DataItem::ID)
        .Field("Name", &DataItem::Name)
        .Field("Price", &DataItem::Price)
        .Field("DMG", &DataItem::DMG);
}

}  // namespace Pirra
