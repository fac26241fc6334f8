#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Service.h"
#include "engine/physics/Slider.h"

namespace Engine::Physics {
namespace {

template <class Visit>
void VisitHits(const Ray& ray, float distance, LayerMask layers, Triggers triggers, Visit visit) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3{}) return;
    for (const LiveCollider& live : Service<ColliderSet>().Refresh()) {
        if (!live.Matches(layers, triggers)) continue;
        if (std::optional<RayHit> hit = live.shape.Cast(unit, distance)) {
            hit->collider = live.collider;
            visit(*hit);
        }
    }
}

template <class Visit>
void VisitOverlaps(const Vec3& center, float radius, LayerMask layers, Triggers triggers,
                   Visit visit) {
    btSphereShape geometry(radius);
    const PlacedShape sphere = PlacedShape::Sphere(center, radius, geometry);
    for (const LiveCollider& live : Service<ColliderSet>().Refresh()) {
        if (live.Matches(layers, triggers) && sphere.GapTo(live.shape, 0)) visit(*live.collider);
    }
}

}  // namespace

std::optional<RayHit> FirstHit(const Ray& ray, float distance, LayerMask layers,
                               Triggers triggers) {
    std::optional<RayHit> first;
    VisitHits(ray, distance, layers, triggers, [&](const RayHit& hit) {
        if (!first || hit.distance < first->distance) first = hit;
    });
    return first;
}

void AllHits(const Ray& ray, float distance, std::vector<RayHit>& hits, LayerMask layers,
             Triggers triggers) {
    hits.clear();
    VisitHits(ray, distance, layers, triggers, [&](const RayHit& hit) { hits.push_back(hit); });
    std::sort(hits.begin(), hits.end(),
              [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

bool SphereOverlaps(const Vec3& center, float radius, LayerMask layers, Triggers triggers) {
    bool overlaps = false;
    VisitOverlaps(center, radius, layers, triggers, [&](Collider&) { overlaps = true; });
    return overlaps;
}

void SphereOverlaps(const Vec3& center, float radius, std::vector<Ref<Collider>>& found,
                    LayerMask layers, Triggers triggers) {
    found.clear();
    VisitOverlaps(center, radius, layers, triggers, [&](Collider& c) { found.emplace_back(c); });
}

Vec3 SlideSphere(const Vec3& from, const Vec3& to, float radius, LayerMask layers) {
    btSphereShape geometry(radius);
    const PlacedShape sphere = PlacedShape::Sphere(from, radius, geometry);
    return from + Service<Slider>().Slide({&sphere, 1}, to - from, Service<ColliderSet>().Refresh(),
                                          {.layers = layers});
}

}  // namespace Engine::Physics
