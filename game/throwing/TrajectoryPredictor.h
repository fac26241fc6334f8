#pragma once

#include "engine/core/Bounded.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/throwing/ThrowProperties.h"

namespace Velt {

/// Draws the way that a throw would take, up to the first thing that it would hit.
class TrajectoryPredictor : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrajectoryPredictor>& type);

    void PredictTrajectory(const ThrowProperties& projectile);
    void SetTrajectoryVisible(bool visible) { Line().SetEnabled(visible); }
    /// Gives the line `color` and `colorGradient`.
    void SetColor();
    void MoveHitMarker(const Engine::RayHit&) {}

    /// The one on its own object, unless set.
    Ref<Engine::LineRenderer> trajectoryLine;
    Engine::Bounded<int, 0, 1000> maxPoints = 50;
    /// Steps that are tested for a hit beyond the end of the line.
    Engine::Bounded<int, 0, 1000> addPoint = 0;
    /// Seconds of flight from one point to the next.
    float increment = 0.025f;
    /// The length of each step's ray, in steps.
    float rayOverlap = 1.1f;
    Engine::LayerMask layerMask;

    /// For a throw that would hit something tagged "Teacher".
    Engine::Color colorHit;
    Engine::Gradient gradientHit;
    /// For any other.
    Engine::Color colorOutHit;
    Engine::Gradient gradientOutHit;
    /// In use.
    Engine::Color color;
    Engine::Gradient colorGradient;

private:
    void OnStarted() override;
    Engine::LineRenderer& Line();
    /// Fills the line's points, and gives what ends it, if anything does.
    Ref<Engine::Collider> Trace(const ThrowProperties& projectile);
    void ChooseColors(bool onTarget);
};

}  // namespace Velt
