/*
 * Draws the expected path of a throw and colors it by what it would hit. `PredictTrajectory`
 * simulates the flight in small steps, writes the points into the line and then picks and applies
 * the colors.
 */
#include "game/throwing/TrajectoryPredictor.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Velt {

void TrajectoryPredictor::Describe(Engine::TypeBuilder<TrajectoryPredictor>& type) {
    type.Field("trajectoryLine", &TrajectoryPredictor::trajectoryLine)
        .Field("maxPoints", &TrajectoryPredictor::maxPoints)
        .Field("addPoint", &TrajectoryPredictor::addPoint)
        .Field("increment", &TrajectoryPredictor::increment)
        .Field("rayOverlap", &TrajectoryPredictor::rayOverlap)
        .Field("layerMask", &TrajectoryPredictor::layerMask)
        .Field("colorHit", &TrajectoryPredictor::colorHit)
        .Field("gradientHit", &TrajectoryPredictor::gradientHit)
        .Field("colorOutHit", &TrajectoryPredictor::colorOutHit)
        .Field("gradientOutHit", &TrajectoryPredictor::gradientOutHit);
}

void TrajectoryPredictor::OnStarted() {
    SetTrajectoryVisible(true);
    ChooseColors(false);
}

Engine::LineRenderer& TrajectoryPredictor::Line() {
    // The line may be left unset in the scene: it is looked up on this object at first need and
    // then kept.
    if (!trajectoryLine) trajectoryLine = Object().Require<Engine::LineRenderer>();
    return *trajectoryLine;
}

void TrajectoryPredictor::PredictTrajectory(const ThrowProperties& projectile) {
    const Ref<Engine::Collider> hit = Trace(projectile);
    ChooseColors(hit && hit->Object().tag == "Teacher");
    SetColor();
}

Ref<Engine::Collider> TrajectoryPredictor::Trace(const ThrowProperties& projectile) {
    std::vector<Vec3>& points = Line().points;
    Vec3 position = projectile.initDrawTrajectoryPositon;
    // Impulse divided by mass, as in the real throw. The lower limit keeps a mass of 0 from
    // dividing by zero.
    Vec3 velocity = projectile.direction * projectile.initialSpeed /
                    std::max(projectile.mass, Engine::RigidBody::kLeastMass);
    points.assign(1, position);
    // The last `addPoint` steps look for a hit but draw nothing. With 50 and 10, the line has at
    // most 50 points while the search goes on through step 59.
    for (int next = 1; next < maxPoints + addPoint; ++next) {
        velocity += Engine::Physics::kGravity * increment;
        // The clamp lets strong drag stop the item but not turn it back: a drag of 60 with an
        // increment of 0.02 gives -0.2, which becomes 0.
        velocity *= Engine::Clamp01(1 - projectile.drag * increment);
        const Vec3 step = velocity * increment;
        // A `rayOverlap` above 1 makes each ray reach past its step, so no gap opens between two
        // rays: a step of 0.5 at 1.1 checks 0.55.
        const float reach = glm::length(step) * rayOverlap;
        if (const auto hit = Engine::Physics::FirstHit({position, velocity}, reach, layerMask)) {
            // Pulls the last drawn point onto the surface; a hit in the undrawn steps leaves the
            // line alone but still decides the color.
            if (next < maxPoints) points.back() = hit->point;
            return hit->collider;
        }
        position += step;
        if (next < maxPoints) points.push_back(position);
    }
    return nullptr;
}

void TrajectoryPredictor::ChooseColors(bool onTarget) {
    // Only stores the choice; the line changes when `SetColor` runs.
    color = onTarget ? colorHit : colorOutHit;
    colorGradient = onTarget ? gradientHit : gradientOutHit;
}

void TrajectoryPredictor::SetColor() {
    if (!Line().materials.empty()) Line().GetMaterial().color = color;
    Line().gradient = colorGradient;
}

}  // namespace Velt
