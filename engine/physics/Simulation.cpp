/*
 * Moves the bodies in fixed steps and blends their places in between for display. Step applies
 * forces, sends each body that is not kinematic through the slider or the solver, records where
 * all ended up and updates the contacts. Interpolate writes blended places into the objects, and
 * Restore has to put the stepped ones back before the next Step reads them. The tracks tie these
 * together: a local value that differs from the recorded one was set by code and replaces the
 * record.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Slider.h"
#include "engine/physics/Solver.h"

namespace Engine {
namespace {

using Time::kFixedStep;

void ApplyForces(RigidBody& body) {
    if (body.useGravity) body.velocity += Physics::kGravity * kFixedStep;
    // The clamp lets strong drag stop a body but not reverse it: with a step of 0.02, a drag of 5
    // keeps 0.9 and a drag of 60 keeps 0.
    body.velocity *= Clamp01(1 - body.drag * kFixedStep);
    body.angularVelocity *= body.freezeRotation ? 0 : Clamp01(1 - body.angularDrag * kFixedStep);
    for (int axis = 0; axis < 3; ++axis) {
        // Comes after gravity, so that none of it is left on a frozen axis.
        if (body.freezePosition[axis]) body.velocity[axis] = 0;
    }
}

/// Whether sliding is all that can happen to it in this step.
bool CanGlide(const RigidBody& body, std::span<const LiveCollider> colliders) {
    if (!body.freezeRotation || body.friction > 0 || body.freezePosition != std::array<bool, 3>{}) {
        return false;
    }
    for (const LiveCollider& other : colliders) {
        if (other.body == &body || !other.IsLoose()) continue;
        // Twice what both can cover in a step: speeds of 3 and 2 with a step of 0.02 give 0.2. A
        // loose body within that range calls for the solver, since gliding pushes nothing away.
        const float reach =
            2 * kFixedStep * (glm::length(body.velocity) + glm::length(other.body->velocity));
        for (const LiveCollider& own : colliders) {
            if (own.body == &body && AreNear(own.shape.bounds, other.shape.bounds, reach)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Defined here because destroying the unique_ptr needs the complete Solver type.
Simulation::Simulation() = default;
Simulation::~Simulation() = default;

void Simulation::Add(RigidBody& body) {
    Moving& moving = bodies_.emplace_back(Moving{&body, {}, {}});
    // All three values start equal, so a new body appears in its place instead of being blended in
    // from elsewhere.
    moving.position.Reset(body.Object().LocalPosition());
    moving.rotation.Reset(body.Object().LocalRotation());
    Service<ColliderSet>().BodiesChanged();
}

void Simulation::Remove(const RigidBody& body) {
    std::erase_if(bodies_, [&](const Moving& moving) { return moving.body == &body; });
    Service<ColliderSet>().BodiesChanged();
}

void Simulation::Step() {
    ColliderSet& colliderSet = Service<ColliderSet>();
    const std::span<const LiveCollider> colliders = colliderSet.Refresh();
    solved_.clear();
    for (Moving& moving : bodies_) {
        RigidBody& body = *moving.body;
        // A jump made by this step's hooks is not smeared over the picture, but a turn is: that is
        // how code steers a body.
        moving.position.previous = body.Object().LocalPosition();
        moving.rotation.previous = moving.rotation.stepped;
        if (body.isKinematic) {
            body.velocity = body.angularVelocity = {};
            continue;
        }
        ApplyForces(body);
        if (CanGlide(body, colliders)) {
            Glide(body, colliders);
        } else {
            solved_.push_back(&body);
        }
    }
    if (!solved_.empty()) {
        // Made when first needed and then kept, since it carries its Bullet world from step to
        // step.
        if (!solver_) solver_ = std::make_unique<Solver>();
        solver_->Step(solved_, colliders);
    }
    // Kinematic bodies are recorded too, or Interpolate would take their moves for a change made
    // after the step.
    for (Moving& moving : bodies_) {
        moving.position.stepped = moving.body->Object().LocalPosition();
        moving.rotation.stepped = moving.body->Object().LocalRotation();
    }
    // The bodies have moved since the first refresh, so their colliders must be placed anew;
    // without bodies the first list still holds.
    contacts_.Update(bodies_.empty() ? colliders : colliderSet.Refresh());
}

void Simulation::Glide(RigidBody& body, std::span<const LiveCollider> colliders) {
    shapes_.clear();
    for (const LiveCollider& live : colliders) {
        if (live.body == &body && live.Matches(LayerMask::All(), Triggers::Ignore)) {
            shapes_.push_back(live.shape);
        }
    }
    Slider& slider = Service<Slider>();
    const Vec3 moved =
        slider.Slide(shapes_, body.velocity * kFixedStep, colliders, {.body = &body});
    if (moved != Vec3{}) body.Object().SetPosition(body.Object().Position() + moved);
    for (const Slider::Hit& hit : slider.Hits()) {
        // Only the part that runs into the surface goes: (3, -2, 0) on a floor with normal (0, 1,
        // 0) becomes (3, 0, 0). A velocity leading away is kept.
        body.velocity -= hit.gap.normal * std::min(glm::dot(body.velocity, hit.gap.normal), 0.0f);
    }
}

void Simulation::Interpolate() {
    const float fraction = Time::StepFraction();
    for (auto& [body, position, rotation] : bodies_) {
        SceneObject& object = body->Object();
        // Set by code since the step, so it is shown as it is, without blending.
        if (object.LocalPosition() != position.stepped) position.Reset(object.LocalPosition());
        if (object.LocalRotation() != rotation.stepped) rotation.Reset(object.LocalRotation());
        position.shown = Lerp(position.previous, position.stepped, fraction);
        // Skipping Slerp for equal rotations avoids rounding, which would count as a change and
        // cause a needless write below.
        rotation.shown = rotation.previous == rotation.stepped
                             ? rotation.stepped
                             : Slerp(rotation.previous, rotation.stepped, fraction);
        if (position.shown != position.stepped) object.SetLocalPosition(position.shown);
        if (rotation.shown != rotation.stepped) object.SetLocalRotation(rotation.shown);
    }
}

void Simulation::Restore() {
    for (auto& [body, position, rotation] : bodies_) {
        SceneObject& object = body->Object();
        // Compared with what was shown, not stepped, as that is what the object was left with.
        // After a Reset the two are equal, so the write below is skipped and the code's value
        // stays.
        if (object.LocalPosition() != position.shown) position.Reset(object.LocalPosition());
        if (object.LocalRotation() != rotation.shown) rotation.Reset(object.LocalRotation());
        if (position.shown != position.stepped) object.SetLocalPosition(position.stepped);
        if (rotation.shown != rotation.stepped) object.SetLocalRotation(rotation.stepped);
    }
}

}  // namespace Engine
