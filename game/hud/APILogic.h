#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Velt::APILogic {

/// Whether it is in front of the camera is not asked.
inline bool IsInScreen(const SceneObject& target, const Engine::Camera& camera) {
    return Engine::Rect{{0, 0}, {1, 1}}.Contains(camera.WorldToViewport(target.Position()));
}

}  // namespace Velt::APILogic
