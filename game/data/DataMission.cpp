/*
 * Maps the fields of a mission row; the table must spell the key `Decription` just as here.
 */
#include "game/data/DataMission.h"

using namespace Engine;

namespace Pirra {

void DataMission::Describe(TypeBuilder<DataMission>& type) {
    type.Field("ID", &DataMission::ID)
        .Field("Value", &DataMission::Value)
        .Field("Decription", &DataMission::Decription);
}

}  // namespace Pirra
