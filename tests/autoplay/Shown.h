#pragma once

#include "engine/scene/SceneObject.h"

namespace Autoplay {

/// False also for what the scene does not have, and for a popup that is still a template.
inline bool Shown(const Ref<Engine::Component>& component) {
    return component && component->Object().IsActiveInHierarchy();
}

}  // namespace Autoplay
