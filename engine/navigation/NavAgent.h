#pragma once

#include <vector>

#include "engine/core/Bounded.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Walks its object over the navigation mesh, facing its way. While it stands it leaves the object
/// alone.
class NavAgent : public Component {
public:
    static void Describe(TypeBuilder<NavAgent>& type);

    float speed = 1.2f;
    Bounded<float, 0> acceleration = 8;
    /// The fastest that it turns, in degrees a second.
    Bounded<float, 0> turnSpeed = 360;
    float stoppingDistance = 0;
    /// Halts it; it keeps its path.
    bool isStopped = false;

    /// Plans the way to the nearest point of the mesh. False, and no path, without a mesh.
    bool SetDestination(const Vec3& destination);
    /// Never: the path is planned inside `SetDestination`.
    bool PathPending() const { return false; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;

private:
    void OnFrame() override;
    void TurnTowards(const Vec3& direction);
    void Walk(float distance);

    /// The corners still to pass, the next one last.
    std::vector<Vec3> corners_;
    Vec3 lastPosition_;
    float currentSpeed_ = 0;
};

}  // namespace Engine
