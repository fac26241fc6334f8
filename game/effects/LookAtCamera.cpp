/*
 * Turns its object toward the main camera's position each frame, and leaves the rotation alone
 * while there is none.
 */
#include "game/effects/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Velt {

void LookAtCamera::OnFrame() {
    if (const Camera* camera = Camera::Main()) Object().LookAt(camera->Object().Position());
}

}  // namespace Velt
