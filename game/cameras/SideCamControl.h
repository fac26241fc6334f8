#pragma once

#include "engine/scene/SceneObject.h"

namespace Velt {

/// Rolls the side view by half of a target's pitch.
class SideCamControl : public Engine::Component {
public:
    void SetTarget(const SceneObject& target);

    Vec3 currentTarget;
};

}  // namespace Velt
