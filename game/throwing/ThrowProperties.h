#pragma once

#include "engine/core/Codec.h"

namespace Velt {

struct ThrowProperties {
    static void Describe(Engine::TypeBuilder<ThrowProperties>& type) {
        type.Field("direction", &ThrowProperties::direction)
            .Field("initDrawTrajectoryPositon", &ThrowProperties::initDrawTrajectoryPositon)
            .Field("initialPosition", &ThrowProperties::initialPosition)
            .Field("initialSpeed", &ThrowProperties::initialSpeed)
            .Field("mass", &ThrowProperties::mass)
            .Field("drag", &ThrowProperties::drag);
    }

    Vec3 direction;
    /// Where the preview starts.
    Vec3 initDrawTrajectoryPositon;
    Vec3 initialPosition;
    /// The impulse: the speed that it gives a mass of 1.
    float initialSpeed = 0;
    float mass = 1;
    float drag = 0;
};

}  // namespace Velt
