#include "tests/autoplay/Airspace.h"

#include <queue>
#include <unordered_map>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "tests/support/Boxes.h"

using namespace Engine;

namespace Autoplay::Airspace {
namespace {

/// Props stand on the default layer; the human and the mosquito have layers of their own.
constexpr LayerMask kSolidLayers =
    LayerMask::Of({0, kFurnitureLayer, Renderer::kOutlinedLayer, kShellLayer});
constexpr float kBodyRadius = 0.135f;
constexpr float kComfortableRadius = 0.22f;
constexpr float kMargin = 0.5f;
constexpr float kDraughtDanger = 40;
constexpr float kZoneDanger = 4;
constexpr float kSqueezeDanger = 10;
constexpr float kProbeSpacing = 0.25f;
constexpr float kSteepestSlope = 1.05f;

constexpr float kCellSize = 0.4f;
/// A step of up to 0.7 is probed at points a third of the body's width apart.
constexpr int kStepProbes = 8;
/// Above 1 the search is much shorter and the route a little longer.
constexpr float kHaste = 1.6f;
constexpr size_t kMostCells = 20000;

using Cell = glm::ivec3;

struct CellHash {
    size_t operator()(const Cell& cell) const {
        return (static_cast<size_t>(cell.x) * 1021 + cell.y) * 1021 + cell.z;
    }
};

/// What is at a point.
struct Air {
    bool isOpen = true;
    bool isNearSolid = false;
    /// 0 in safe air, more in a camera's zone, a light or a tight spot, and most in a draught.
    float danger = 0;
};

struct Node {
    Air air{};
    float cost = INFINITY;
    Cell previous{};
    bool settled = false;
};

struct Candidate {
    float estimate;
    Cell cell;

    bool operator<(const Candidate& other) const { return estimate > other.estimate; }
};

Air Probe(const Vec3& point) {
    std::vector<Ref<Collider>> found;
    Physics::SphereOverlaps(point, kMargin, found, kSolidLayers, Triggers::Include);
    Air air;
    for (const Ref<Collider>& collider : found) {
        const std::string& tag = collider->Object().tag;
        if (tag == "Obstacle") air.danger += kDraughtDanger;
        if (tag == "CCTV" || tag == "DrainLight") air.danger += kZoneDanger;
        air.isNearSolid |= !collider->isTrigger;
    }
    if (air.isNearSolid && Physics::SphereOverlaps(point, kComfortableRadius, kSolidLayers)) {
        air.danger += kSqueezeDanger;
        air.isOpen = !Physics::SphereOverlaps(point, kBodyRadius, kSolidLayers);
    }
    return air;
}

/// Whether the body fits all along a step between two open points.
bool IsPassable(const Vec3& from, const Vec3& to) {
    for (int i = 1; i < kStepProbes; ++i) {
        const float along = static_cast<float>(i) / kStepProbes;
        if (Physics::SphereOverlaps(Lerp(from, to, along), kBodyRadius, kSolidLayers)) return false;
    }
    return true;
}

bool IsFlyable(const Vec3& way) {
    return std::abs(way.y) <= kSteepestSlope * glm::length(Flat(way));
}

/// A* on a grid whose origin is the start. The way comes back from its end to the start.
std::vector<Vec3> SearchGrid(const Vec3& from, const Vec3& goal, float reach) {
    const auto place = [&](const Cell& cell) { return from + Vec3(cell) * kCellSize; };
    const auto left = [&](const Cell& cell) { return glm::distance(place(cell), goal); };

    std::unordered_map<Cell, Node, CellHash> nodes{{Cell(0), {.cost = 0}}};
    std::priority_queue<Candidate> frontier;
    frontier.push({0, Cell(0)});
    Cell nearest(0);
    while (!frontier.empty() && left(nearest) > reach && nodes.size() < kMostCells) {
        const Cell cell = frontier.top().cell;
        frontier.pop();
        Node& node = nodes.at(cell);
        if (std::exchange(node.settled, true)) continue;
        if (left(cell) < left(nearest)) nearest = cell;

        for (int i = 0; i < 27; ++i) {
            const Cell step(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
            if (!IsFlyable(step)) continue;
            const Vec3 point = place(cell + step);
            const auto [entry, isNew] = nodes.try_emplace(cell + step);
            Node& next = entry->second;
            if (isNew) next.air = Probe(point);
            const float cost =
                node.cost + (1 + next.air.danger) * glm::length(Vec3(step)) * kCellSize;
            if (!next.air.isOpen || next.settled || cost >= next.cost) continue;
            // Something thin, or a corner, may stand between two open cells.
            if (next.air.isNearSolid && !IsPassable(place(cell), point)) continue;
            next.cost = cost;
            next.previous = cell;
            frontier.push({cost + kHaste * left(cell + step), cell + step});
        }
    }

    std::vector<Vec3> way;
    for (Cell cell = nearest; cell != Cell(0); cell = nodes.at(cell).previous) {
        way.push_back(place(cell));
    }
    return way;
}

}  // namespace

Bounds Room() {
    Bounds room;
    for (const Collider* collider : Service<World>().FindAll<Collider>()) {
        if (collider->Object().layer != kShellLayer) continue;
        room.Include(collider->WorldBounds().min);
        room.Include(collider->WorldBounds().max);
    }
    return room;
}

bool IsClear(const Vec3& from, const Vec3& to) {
    const int probes = static_cast<int>(glm::distance(from, to) / kProbeSpacing) + 1;
    for (int i = 1; i <= probes; ++i) {
        const Vec3 point = Lerp(from, to, static_cast<float>(i) / static_cast<float>(probes));
        if (const Air air = Probe(point); !air.isOpen || air.danger > 0) return false;
    }
    return true;
}

std::vector<Vec3> Route(const Vec3& from, const Vec3& goal, float reach) {
    const auto isDirect = [](const Vec3& a, const Vec3& b) {
        return IsFlyable(b - a) && IsClear(a, b);
    };
    if (isDirect(from, goal)) return {goal};

    std::vector<Vec3> corners;
    for (std::vector<Vec3> way = SearchGrid(from, goal, reach); !way.empty(); way.pop_back()) {
        const Vec3 last = corners.empty() ? from : corners.back();
        if (way.size() == 1 || !isDirect(last, way[way.size() - 2])) corners.push_back(way.back());
    }
    return corners;
}

}  // namespace Autoplay::Airspace
