/*
 * Sets the camera's orthographic size from the wanted half width.
 */
#include "framework/view/CameraResize.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Kavo {

void CameraResize::Describe(Engine::TypeBuilder<CameraResize>& type) {
    type.Field("WidthSize", &CameraResize::WidthSize)
        .Method("CheckCamera", &CameraResize::CheckCamera);
}

void CameraResize::CheckCamera() {
    auto& cam = Object().Require<Engine::Camera>();
    // The size is half the height: 9.6 at an aspect of 1.6 gives 6.
    cam.orthographicSize = WidthSize / cam.Aspect();
}

}  // namespace Kavo
