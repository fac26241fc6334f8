/*
 * Mirrors bodies and solid colliders in a Bullet world, steps it once and copies the results back.
 * Each step marks the mirrors it needs and drops the others before the world moves. Mirrors last
 * between steps and join the world anew only when their geometry or the arrangement of their parts
 * changes. The game's objects remain the authority: placement, mass and velocities are written to
 * Bullet before the step and read back after it.
 */
#include "engine/physics/Solver.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

/// The sphere that is swept against tunnelling, as a part of the body's own size. It stays inside
/// the body, so that resting on something does not count as running into it.
constexpr float kSweptPart = 0.8f;

// A quaternion and its negative are the same rotation, hence the absolute value. The limit of
// 0.9999 lets turns of up to about 1.6 degrees pass as equal.
bool SamePlace(const btTransform& a, const btTransform& b) {
    constexpr float kRounding = 1e-4f;
    return a.getOrigin().distance(b.getOrigin()) < kRounding &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - kRounding;
}

}  // namespace

Solver::Solver() {
    // Gravity and drag are applied before the step, in one way for all bodies.
    world_.setGravity({0, 0, 0});
    // Bullet then refreshes the bounds of active objects only, so MirrorObstacle must do it for an
    // obstacle that moves.
    world_.setForceUpdateAllAabbs(false);
    world_.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

Solver::~Solver() {
    // Step leaves the marks cleared, so this takes each mirror out of the world before its memory
    // goes.
    DropUnused(twins_);
    DropUnused(obstacles_);
}

void Solver::Step(std::span<RigidBody* const> bodies, std::span<const LiveCollider> colliders) {
    for (const LiveCollider& live : colliders) {
        // Colliders without a body, and those of kinematic or gliding bodies, are obstacles that
        // the solver does not move.
        const bool isSolved = std::ranges::find(bodies, live.body) != bodies.end();
        if (!isSolved && live.Matches(LayerMask::All(), Triggers::Ignore)) MirrorObstacle(live);
    }
    for (const RigidBody* body : bodies) MirrorBody(*body, colliders);
    DropUnused(obstacles_);
    DropUnused(twins_);
    // With 0 substeps Bullet takes the given time as one single step, without splitting or
    // interpolating it.
    world_.stepSimulation(Time::kFixedStep, 0);
    for (RigidBody* body : bodies) CopyBack(*body);
}

void Solver::MirrorObstacle(const LiveCollider& live) {
    Obstacle& obstacle = obstacles_[live.serial];
    obstacle.inUse = true;
    btCollisionObject& object = obstacle.object;
    const btTransform place = ToBullet(live.shape.center, live.shape.rotation);
    if (obstacle.geometry != live.geometry) {
        // Taken out while the old geometry is still held, since the object points to it. A new
        // obstacle has none yet and is not in the world.
        if (obstacle.geometry) world_.removeCollisionObject(&object);
        obstacle.geometry = live.geometry;
        object.setCollisionShape(live.geometry.get());
        object.setWorldTransform(place);
        // Bullet multiplies the two sides' frictions, so the body's own is what counts.
        object.setFriction(1);
        // Asleep, it costs no bounds update in each step.
        object.setActivationState(ISLAND_SLEEPING);
        world_.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::DefaultFilter);
    } else if (!(place == object.getWorldTransform())) {
        object.setWorldTransform(place);
        world_.updateSingleAabb(&object);
    }
}

void Solver::MirrorBody(const RigidBody& body, std::span<const LiveCollider> colliders) {
    Twin& twin = twins_[body.Object().Id()];
    twin.inUse = true;
    btRigidBody& object = twin.object;
    const btTransform place = ToBullet(body.Object().Position(), body.Object().Rotation());

    parts_.clear();
    float thinnest = INFINITY;
    for (const LiveCollider& live : colliders) {
        if (live.body != &body || !live.Matches(LayerMask::All(), Triggers::Ignore)) continue;
        // Parts are placed relative to the body, so moving the whole body leaves them equal and
        // does not cause a rebuild.
        parts_.push_back(
            {live.geometry, place.inverseTimes(ToBullet(live.shape.center, live.shape.rotation))});
        thinnest = std::min(thinnest, live.shape.LeastHalfSize());
    }
    const auto same = [](const Part& a, const Part& b) {
        return a.geometry == b.geometry && SamePlace(a.place, b.place);
    };
    // Set before Reshape, because adding the body to the world computes its bounds from this
    // place.
    object.setWorldTransform(place);
    if (!twin.shape || !std::ranges::equal(parts_, twin.parts, same)) Reshape(twin);

    const float mass = std::max(body.mass, RigidBody::kLeastMass);
    btVector3 inertia(mass, mass, mass);
    if (!parts_.empty()) object.getCollisionShape()->calculateLocalInertia(mass, inertia);
    // Bullet reads an inertia of zero as infinite, so contacts cannot turn the body. A body
    // without parts keeps its mass as inertia on each axis.
    object.setMassProps(mass, body.freezeRotation ? btVector3(0, 0, 0) : inertia);
    // The world inertia depends on both the rotation and the mass properties, so it follows both.
    object.updateInertiaTensor();
    const auto& frozen = body.freezePosition;
    // A frozen axis gets the factor 0: freezing x alone gives (0, 1, 1).
    object.setLinearFactor(btVector3(!frozen[0], !frozen[1], !frozen[2]));
    object.setFriction(body.friction);
    object.setLinearVelocity(ToBullet(body.velocity));
    object.setAngularVelocity(ToBullet(glm::radians(body.angularVelocity)));
    // With a thinnest half size of 0.5, a sphere of 0.4 is swept once a step moves the body
    // further than 0.4. Without parts `thinnest` is still infinite, and 0 turns sweeping off.
    const float swept = parts_.empty() ? 0 : thinnest * kSweptPart;
    object.setCcdSweptSphereRadius(swept);
    object.setCcdMotionThreshold(swept);
}

void Solver::Reshape(Twin& twin) {
    // The world must let go of the body before the shape it uses is replaced.
    if (twin.shape) world_.removeRigidBody(&twin.object);
    twin.parts = parts_;
    twin.shape = std::make_unique<btCompoundShape>(false);
    for (const Part& part : twin.parts) twin.shape->addChildShape(part.place, part.geometry.get());
    // Bullet sweeps only a plain convex shape against tunnelling.
    const bool isPlain = parts_.size() == 1 && parts_[0].geometry->isConvex() &&
                         parts_[0].place.getOrigin().length() < 1e-4f &&
                         (parts_[0].geometry->getShapeType() == SPHERE_SHAPE_PROXYTYPE ||
                          SamePlace(parts_[0].place, btTransform::getIdentity()));
    // A lone centred sphere counts as plain however it is turned; other convex shapes must also be
    // unrotated, since this drops the part's own place.
    twin.object.setCollisionShape(isPlain ? parts_[0].geometry.get() : twin.shape.get());
    // A sleeping body would not follow velocities that code sets.
    twin.object.setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(&twin.object);
}

void Solver::CopyBack(RigidBody& body) {
    // Throws if the body was not mirrored, so MirrorBody has to come first.
    const btRigidBody& object = twins_.at(body.Object().Id()).object;
    body.velocity = FromBullet(object.getLinearVelocity());
    body.angularVelocity = glm::degrees(FromBullet(object.getAngularVelocity()));
    body.Object().SetPosition(FromBullet(object.getWorldTransform().getOrigin()));
    // With a frozen rotation the object keeps its own, free of rounding from the trip through
    // Bullet.
    if (!body.freezeRotation) body.Object().SetRotation(FromBullet(object.getOrientation()));
}

template <class Mirrors>
void Solver::DropUnused(Mirrors& mirrors) {
    for (auto entry = mirrors.begin(); entry != mirrors.end();) {
        // Reads the mark and clears it at once, ready for the next step.
        if (std::exchange(entry->second.inUse, false)) {
            ++entry;
        } else {
            // The world holds a bare pointer, so removal comes before the erase that frees the
            // object.
            world_.removeCollisionObject(&entry->second.object);
            entry = mirrors.erase(entry);
        }
    }
}

}  // namespace Engine
