#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/physics/ColliderSet.h"

namespace Engine {

/// Bullet's dynamics, for the bodies that tumble, rub or push one another. It mirrors the scene at
/// the start of each step, so whatever code did to a body in between simply holds.
class Solver {
public:
    Solver();
    ~Solver();

    /// Moves the bodies by their velocities for one step. All other solid colliders are obstacles.
    void Step(std::span<RigidBody* const> bodies, std::span<const LiveCollider> colliders);

private:
    struct Obstacle {
        std::shared_ptr<btCollisionShape> geometry;
        btCollisionObject object;
        bool inUse = false;
    };
    struct Part {
        std::shared_ptr<btCollisionShape> geometry;
        btTransform place;
    };
    struct Twin {
        std::vector<Part> parts;
        std::unique_ptr<btCompoundShape> shape;
        btRigidBody object{1, nullptr, nullptr};
        bool inUse = false;
    };

    void MirrorObstacle(const LiveCollider& live);
    void MirrorBody(const RigidBody& body, std::span<const LiveCollider> colliders);
    void Reshape(Twin& twin);
    void CopyBack(RigidBody& body);
    template <class Mirrors>
    void DropUnused(Mirrors& mirrors);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver impulses_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &impulses_, &configuration_};
    /// By the collider's serial, and by the id of the body's object.
    std::map<std::uint64_t, Obstacle> obstacles_;
    std::map<int, Twin> twins_;
    std::vector<Part> parts_;
};

}  // namespace Engine
