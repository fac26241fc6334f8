#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// A navigation mesh of one level floor, made by Recast and searched by Detour.
class WalkableFloor {
public:
    struct Settings {
        float height;
        float agentRadius;
        float agentHeight;
    };

    /// Takes triangles, three corners each. Those at the floor's height carry, and the others are
    /// in the way. Only the largest connected piece is kept. Throws when nothing is walkable.
    WalkableFloor(std::span<const Vec3> corners, const Settings& settings);
    ~WalkableFloor();

    /// The point of the mesh nearest to `point`, at the floor's height.
    Vec3 NearestPoint(const Vec3& point) const { return Locate(point).point; }
    /// The point of the mesh's border nearest to `NearestPoint`.
    Vec3 NearestEdge(const Vec3& point) const;
    /// Replaces `corners` with the way between the points of the mesh nearest to the two given.
    void FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

private:
    struct Spot {
        unsigned int polygon;
        Vec3 point;
    };

    Spot Locate(const Vec3& point) const;
    Vec3 OnFloor(const Vec3& point) const { return {point.x, height_, point.z}; }

    float height_;
    Bounds bounds_;
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace Engine
