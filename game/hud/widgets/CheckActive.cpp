/*
 * Logs the object's path at each activation, so the message tells which object it was.
 */
#include "game/hud/widgets/CheckActive.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Velt {

void CheckActive::OnActivated() {
    Log::Debug("{} is active", Object().Path());
}

}  // namespace Velt
