#pragma once

#include "engine/animation/Clip.h"

namespace Engine {

class SceneObject;

/// The clips of an object's model; none when it has no model.
Clips ModelClipsOf(const SceneObject& object);

}  // namespace Engine
