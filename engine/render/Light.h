#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// What lit materials are lit by. Unlike a `Color` elsewhere, these are amounts of light.
struct Lighting {
    /// The way that the sun shines.
    Vec3 direction{-0.33f, -0.82f, 0.47f};
    Vec3 sun{0.60f, 0.52f, 0.40f};
    Vec3 ambient{0.62f, 0.57f, 0.56f};
};

/// The sun and the ambient light of a scene or a stage. The one that became live last counts, and
/// without any there is a mild default.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    /// Its direction is turned with the object.
    Lighting GetLighting() const;

    Vec3 direction = Lighting().direction;
    Vec3 sun = Lighting().sun;
    Vec3 ambient = Lighting().ambient;
    bool castsShadows = true;
    /// Where shadows lie: just above the floor.
    float shadowHeight = 0.015f;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace Engine
