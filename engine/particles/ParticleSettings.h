#pragma once

#include <vector>

#include "engine/core/Bounded.h"
#include "engine/render/Gradient.h"

namespace Engine {

/// Where particles are born, and which way they leave.
enum class EmitterShape {
    /// Inside the radius, outwards.
    Sphere,
    /// At the radius, outwards.
    Shell,
    /// Inside the radius about z, along z and up to `spread` away from it.
    Cone,
    /// At the radius about z, along z and `spread` away from it.
    Ring,
};

constexpr auto EnumNames(EmitterShape) {
    return std::array{"Sphere", "Shell", "Cone", "Ring"};
}

/// What a particle system emits. A `Vec2` is a range, from which each particle draws its value.
struct ParticleSettings {
    bool playOnActivation = true;
    bool looping = false;
    bool unscaledTime = false;
    /// Particles stay behind in the world instead of moving with the object.
    bool worldSpace = false;
    /// Seconds before the first round, and of each round.
    float delay = 0;
    float duration = 1;
    /// Particles at the start of each round, for each second, and for each unit that it moves.
    Bounded<int, 0, 10'000> burst = 0;
    float rate = 0;
    float ratePerUnit = 0;
    Bounded<int, 0, 10'000> maxParticles = 256;

    EmitterShape shape = EmitterShape::Sphere;
    Vec3 center;
    float radius = 0;
    float spread = 0;

    Vec2 life{1};
    Vec2 speed{0};
    Vec2 size{0.1f};
    /// Degrees, and degrees a second.
    Vec2 rotation{0};
    Vec2 spin{0};
    /// Each particle takes one of them.
    std::vector<Color> colors;

    /// Downwards in the world.
    float gravity = 0;
    /// The rate at which speed decays.
    float drag = 0;
    /// Degrees a second about the object's y axis; not in world space.
    float orbit = 0;
    /// Factors, spread evenly over a life.
    std::vector<float> sizeOverLife;
    Gradient colorOverLife;
    /// Above 0, the picture's right points the way that it flies, and it is that many sizes long.
    float stretch = 0;
    /// Draws it that much nearer to the camera, so that what it was born in does not hide it.
    float lift = 0;
};

}  // namespace Engine
