#pragma once

#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Velt::APILogic {

/// Whether it is in front of the camera is not asked.
inline bool IsInScreen(const SceneObject& target, const Engine::Camera& camera) {
    return Engine::Rect{{0, 0}, {1, 1}}.Contains(camera.WorldToViewport(target.Position()));
}

/// The box round all that is drawn of an object and its children, or none when nothing is.
std::optional<Engine::Bounds> DrawnBounds(const SceneObject& object);

/// The upright rectangle of screen pixels round a box, or none when the box is wholly behind the
/// camera. A box partly behind it reaches past the screen's edges.
std::optional<Engine::Rect> ScreenBox(const Engine::Bounds& box, const Engine::Camera& camera);

/// The jars of the scene, for `HidesTheWay`.
std::vector<Ref<SceneObject>> FindJars();

/// Whether a screen area would hide what the player steers to: the mosquito, a jar, or the suck
/// spot on offer.
bool HidesTheWay(const Engine::Rect& area, const std::vector<Ref<SceneObject>>& jars);

}  // namespace Velt::APILogic
