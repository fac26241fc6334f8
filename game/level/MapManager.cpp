/*
 * The first `MapManager` created becomes `ins`; further ones leave it in place.
 */
#include "game/level/MapManager.h"

using namespace Engine;

namespace Velt {

void MapManager::Describe(TypeBuilder<MapManager>& type) {
    type.Field("targetPosMove", &MapManager::targetPosMove);
}

void MapManager::OnCreated() {
    if (!ins) ins = this;
}

}  // namespace Velt
