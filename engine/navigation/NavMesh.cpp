/*
 * Gathers the triangles of the scene's fixed colliders and has a `WalkableFloor` made of them, at
 * most once for each mesh component. The component activated last puts itself into a service, and
 * `Floor` finds it there and builds it if need be. The `Navigation` functions go through `Floor`,
 * so they can be asked before the component has started.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Service.h"
#include "engine/navigation/WalkableFloor.h"
#include "engine/physics/ColliderSet.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// A type of its own, so that this reference has its own place among the services.
struct CurrentNavMesh : Ref<NavMesh> {};

/// Anything but a mesh counts as the box round it.
void AppendTriangles(const LiveCollider& live, std::vector<Vec3>& corners) {
    if (const Mesh* mesh = live.described.mesh) {
        for (const std::uint32_t index : mesh->indices) {
            corners.push_back(live.collider->Object().PointToWorld(mesh->points[index].position));
        }
        return;
    }
    // A corner's three bits say on which side of the centre it lies along x, y and z.
    constexpr int kBoxCorners[] = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                   2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};
    const PlacedShape& box = live.shape;
    // Three entries make a triangle and two triangles a side, 36 in all. Entry 5 is binary 101:
    // plus x, minus y, plus z.
    for (const int bits : kBoxCorners) {
        const Vec3 side{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
        corners.push_back(box.center + box.rotation * (box.halfSize * side));
    }
}

}  // namespace

void NavMesh::Describe(TypeBuilder<NavMesh>& type) {
    type.Field("layers", &NavMesh::layers)
        .Field("agentRadius", &NavMesh::agentRadius)
        .Field("agentHeight", &NavMesh::agentHeight)
        .Field("floorHeight", &NavMesh::floorHeight);
}

// Defined here because `floor_` can only be destroyed where `WalkableFloor` is a complete type;
// the header merely declares it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

const WalkableFloor* NavMesh::Floor() {
    NavMesh* mesh = Service<CurrentNavMesh>().Get();
    // The service still refers to a mesh that has been switched off, so being live is checked at
    // each call.
    if (!mesh || !mesh->IsLive()) return nullptr;
    mesh->Build();
    return mesh->floor_.get();
}

void NavMesh::OnActivated() {
    Service<CurrentNavMesh>() = {this};
}

void NavMesh::Build() {
    // Marked as built before the work starts: if the floor's constructor throws, `floor_` stays
    // null and later calls do not try again.
    if (std::exchange(built_, true)) return;
    std::vector<Vec3> corners;
    for (const LiveCollider& live : Service<ColliderSet>().Refresh()) {
        if (live.Matches(layers, Triggers::Ignore) && !live.body) AppendTriangles(live, corners);
    }
    floor_ = std::make_unique<WalkableFloor>(
        corners, WalkableFloor::Settings{floorHeight, agentRadius, agentHeight});
}

std::optional<Vec3> Navigation::SamplePosition(const Vec3& point, float maxDistance) {
    const WalkableFloor* floor = NavMesh::Floor();
    if (!floor) return std::nullopt;
    const Vec3 nearest = floor->NearestPoint(point);
    // Height counts too: the nearest point lies on the floor, so a point 2 above it is not found
    // with a `maxDistance` of 1.
    return glm::distance(nearest, point) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

std::optional<Vec3> Navigation::ClosestEdge(const Vec3& point) {
    const WalkableFloor* floor = NavMesh::Floor();
    return floor ? std::optional(floor->NearestEdge(point)) : std::nullopt;
}

}  // namespace Engine
