#pragma once

#include <array>
#include <optional>

#include "engine/cameras/VirtualCamera.h"

namespace Engine {

/// A virtual camera that circles `follow` on a surface through three orbits. It looks at `lookAt`,
/// or else at `follow`. The target's own rotation plays no part.
class FreeLookRig : public VirtualCamera {
public:
    struct Orbit {
        static void Describe(TypeBuilder<Orbit>& type);
        float height = 0;
        float radius = 0;
    };
    enum OrbitIndex { kTop, kMiddle, kBottom };

    static void Describe(TypeBuilder<FreeLookRig>& type);

    /// The heading in which it looks, in degrees.
    float xAxis = 0;
    /// From 0 on the bottom orbit to 1 on the top one.
    float yAxis = 0.5f;
    std::array<Orbit, 3> orbits{{{1.2f, 1}, {0, 1.5f}, {-1.2f, 1}}};

private:
    void Place(float lag) override;
    void BeforeStep() override;
    void AfterStep() override;

    std::optional<Vec2> axesBeforeStep_;
    Vec2 turnInStep_;
};

}  // namespace Engine
