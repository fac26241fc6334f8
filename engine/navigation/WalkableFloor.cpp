/*
 * Turns triangles into a navigation mesh and answers questions about it. The constructor runs the
 * Recast steps in their fixed order: voxels, clearance, erosion by the agent's radius, regions,
 * contours, polygons; then it flags the largest connected piece and hands the result to Detour.
 * Queries go through `Locate` first, which moves a point onto the flagged part and names its
 * polygon. Heights from Detour are only as fine as a cell, so results are put back on the floor's
 * exact height.
 */
#include "engine/navigation/WalkableFloor.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

// Used for the height of a cell as well as for its sides, so `Cells` serves both.
constexpr float kCellSize = 0.1f;
/// What an agent steps over, in cells.
constexpr int kClimb = 2;
// How far a simplified outline may stray from the cells that it follows.
constexpr float kEdgeErrorCells = 1;
// Bounds the grid to 2000 cells a side; `Locate` also uses it as the furthest that a point is
// taken outside the floor.
constexpr float kLongestSide = 200;
// A way through more polygons than this is cut short.
constexpr int kMostPolygons = 512;
constexpr int kSearchNodes = 2048;
// Detour's default filter passes only polygons with some flag set, so those left at 0 do not exist
// for any query.
constexpr unsigned short kWalkable = 1;

// Rounds up, but forgives a thousandth of a cell: 0.7 is 7 cells even if the division gives
// slightly more, while 0.75 is 8.
int Cells(float length) {
    return static_cast<int>(std::ceil(length / kCellSize - 1e-3f));
}

void Check(bool succeeded, const char* problem = "the navigation mesh could not be built") {
    if (!succeeded) throw std::runtime_error(problem);
}

void Rasterize(rcContext& context, std::span<const Vec3> corners, const Bounds& bounds,
               float floorHeight, rcHeightfield& field) {
    const Vec3 size = bounds.Size();
    Check(size.x <= kLongestSide && size.z <= kLongestSide, "the floor is too large to navigate");
    Check(rcCreateHeightfield(&context, field, Cells(size.x), Cells(size.z), &bounds.min.x,
                              &bounds.max.x, kCellSize, kCellSize));
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        // All three corners must be within 0.2 of the floor. A wall that only stands on it fails
        // by its upper corners, and so is rasterized as an obstacle.
        const bool carries = std::ranges::all_of(corners.subspan(i, 3), [&](const Vec3& corner) {
            return std::abs(corner.y - floorHeight) <= kClimb * kCellSize;
        });
        Check(rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                                  carries ? RC_WALKABLE_AREA : RC_NULL_AREA, field, kClimb));
    }
}

/// The others are the hollow insides of tall furniture and pockets that nobody can reach.
void FlagLargestPiece(rcPolyMesh& mesh) {
    // Floods from each polygon not yet seen across shared sides, which splits the mesh into its
    // connected pieces.
    std::vector<bool> seen(mesh.npolys);
    std::vector<int> largest;
    float largestArea = 0;
    for (int start = 0; start < mesh.npolys; ++start) {
        if (seen[start]) continue;
        seen[start] = true;
        std::vector<int> piece{start};
        float area = 0;
        for (size_t i = 0; i < piece.size(); ++i) {
            // Each polygon takes `2 * nvp` entries: first its corners, padded with the null index,
            // and then the neighbour across each side.
            const unsigned short* polygon = &mesh.polys[piece[i] * 2 * mesh.nvp];
            const auto corner = [&](int index) {
                return Vec2(mesh.verts[polygon[index] * 3], mesh.verts[polygon[index] * 3 + 2]);
            };
            for (int side = 0; side < mesh.nvp && polygon[side] != RC_MESH_NULL_IDX; ++side) {
                const Vec2 a = corner(std::max(side - 1, 0)) - corner(0);
                const Vec2 b = corner(side) - corner(0);
                // Adds up a fan of triangles round corner 0. The cross product is twice the area,
                // which does not matter for a comparison: a square of 4 by 4 cells gives 16 + 16 =
                // 32. Side 0 and side 1 add nothing.
                area += std::abs(a.x * b.y - a.y * b.x);
                const int neighbour = polygon[mesh.nvp + side];
                // A side without a neighbour holds a value beyond the last polygon.
                if (neighbour >= mesh.npolys || seen[neighbour]) continue;
                // Marked when it is queued, not when it is visited; otherwise two neighbours could
                // both queue it and its area would count twice.
                seen[neighbour] = true;
                piece.push_back(neighbour);
            }
        }
        if (area > largestArea) {
            largestArea = area;
            largest = std::move(piece);
        }
    }
    for (const int polygon : largest) mesh.flags[polygon] = kWalkable;
}

std::unique_ptr<dtNavMesh> ToDetour(const rcPolyMesh& polygons,
                                    const WalkableFloor::Settings& settings) {
    // What is not set stays zero, so there is no detail mesh and there are no links off the mesh.
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = polygons.flags;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.walkableHeight = settings.agentHeight;
    source.walkableRadius = settings.agentRadius;
    source.walkableClimb = kClimb * kCellSize;
    rcVcopy(source.bmin, polygons.bmin);
    rcVcopy(source.bmax, polygons.bmax);
    source.cs = source.ch = kCellSize;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&source, &data, &size));
    auto mesh = std::make_unique<dtNavMesh>();
    // With this flag the mesh owns `data` and frees it.
    Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

}  // namespace

WalkableFloor::WalkableFloor(std::span<const Vec3> corners, const Settings& settings)
    : height_(settings.height), query_(std::make_unique<dtNavMeshQuery>()) {
    constexpr const char* kNoFloor = "there is no floor to walk on";
    Check(!corners.empty(), kNoFloor);
    bounds_ = {corners[0], corners[0]};
    for (const Vec3& corner : corners) bounds_.Include(corner);
    // Half a cell, so that the floor lies clear of the border between two layers of cells.
    bounds_.min.y = height_ - (kClimb + 0.5f) * kCellSize;
    // What hangs higher than an agent's head is cut off and hinders nobody.
    bounds_.max.y = height_ + settings.agentHeight + kCellSize;

    rcContext context(false);
    rcHeightfield field;
    Rasterize(context, corners, bounds_, height_, field);
    rcFilterWalkableLowHeightSpans(&context, Cells(settings.agentHeight), field);
    rcCompactHeightfield open;
    Check(rcBuildCompactHeightfield(&context, Cells(settings.agentHeight), kClimb, field, open));
    // Takes the agent's radius off every border, so that its centre may go anywhere on the mesh
    // and a path can be searched for a mere point. This has to come before the regions are made.
    Check(rcErodeWalkableArea(&context, Cells(settings.agentRadius), open));
    Check(rcBuildDistanceField(&context, open));
    // Regions below 20 * 20 cells are merged into a neighbour where possible; none is dropped for
    // its size.
    Check(rcBuildRegions(&context, open, 0, 0, Cells(2) * Cells(2)));
    rcContourSet contours;
    Check(rcBuildContours(&context, open, kEdgeErrorCells, Cells(3), contours));
    rcPolyMesh polygons;
    // Erosion may have left nothing, which is reported as a missing floor and not as a failed
    // build.
    Check(contours.nconts > 0, kNoFloor);
    Check(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    FlagLargestPiece(polygons);

    mesh_ = ToDetour(polygons, settings);
    Check(dtStatusSucceed(query_->init(mesh_.get(), kSearchNodes)));
}

// The query points into the mesh. `query_` is declared after `mesh_` and is therefore destroyed
// before it.
WalkableFloor::~WalkableFloor() = default;

WalkableFloor::Spot WalkableFloor::Locate(const Vec3& point) const {
    // The search visits every tile within its reach, also those that do not exist.
    const Vec3 center =
        OnFloor(glm::clamp(point, bounds_.min - kLongestSide, bounds_.max + kLongestSide));
    // Half the size of the search box, wide enough to cover the whole floor from wherever the
    // centre is. On a floor 20 wide, a centre 30 from the middle gets a reach of 50, and so looks
    // from 20 beyond the middle on the far side.
    const Vec3 reach = bounds_.Size() + glm::abs(center - bounds_.Center());
    const dtQueryFilter filter;
    Spot spot{0, center};
    query_->findNearestPoly(&center.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
    spot.point = OnFloor(spot.point);
    return spot;
}

Vec3 WalkableFloor::NearestEdge(const Vec3& point) const {
    const Spot spot = Locate(point);
    const dtQueryFilter filter;
    Vec3 edge = spot.point;
    Vec3 normal;
    float distance = 0;
    // The floor's diagonal as the radius leaves no border out of reach.
    query_->findDistanceToWall(spot.polygon, &spot.point.x, glm::length(bounds_.Size()), &filter,
                               &distance, &edge.x, &normal.x);
    return OnFloor(edge);
}

void WalkableFloor::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    const Spot start = Locate(from);
    const Spot end = Locate(to);
    const dtQueryFilter filter;
    std::array<dtPolyRef, kMostPolygons> polygons;
    int count = 0;

    // The search goes from the middle of one border to the next, and can miss the straight way.
    float blockedAt = 0;
    Vec3 normal;
    query_->raycast(start.polygon, &start.point.x, &end.point.x, &filter, &blockedAt, &normal.x,
                    polygons.data(), &count, kMostPolygons);
    // The ray reports how far it came as a part of the way, and a value of 1 or more when nothing
    // stopped it. Both ends are already on the floor.
    if (blockedAt >= 1) return corners.assign({start.point, end.point});

    query_->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter,
                     polygons.data(), &count, kMostPolygons);
    int cornerCount = 0;
    // Each border crossed adds at most one corner, and the start and the end come on top.
    corners.resize(count + 2);
    // Pulls the way taut through the polygons. Detour writes plain floats, three to a corner,
    // straight into the vector.
    query_->findStraightPath(&start.point.x, &end.point.x, polygons.data(), count, &corners[0].x,
                             nullptr, nullptr, &cornerCount, count + 2);
    corners.resize(cornerCount);
    for (Vec3& corner : corners) corner = OnFloor(corner);
}

}  // namespace Engine
