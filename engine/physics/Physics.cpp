/*
 * Answers ray, overlap and sphere sweep queries against the live colliders, refreshing the set at
 * the start of each so that objects moved a moment ago are found in their new place. Rays and
 * overlaps share one visiting loop each, and the public functions differ in what they do with a
 * hit. The two sphere moves differ: one slides along obstacles by way of the slider, the other
 * goes straight and measures how far it gets.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Service.h"
#include "engine/physics/Slider.h"

namespace Engine::Physics {
namespace {

template <class Visit>
void VisitHits(const Ray& ray, float distance, LayerMask layers, Triggers triggers, Visit visit) {
    // A direction of any length will do: it is normalized here, so that distances along the ray
    // are in world units. A zero direction hits nothing.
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
        // A margin of 0 admits only shapes that the sphere reaches, not those merely near it.
        if (live.Matches(layers, triggers) && sphere.GapTo(live.shape, 0)) visit(*live.collider);
    }
}

}  // namespace

std::optional<RayHit> FirstHit(const Ray& ray, float distance, LayerMask layers,
                               Triggers triggers) {
    std::optional<RayHit> first;
    VisitHits(ray, distance, layers, triggers, [&](const RayHit& hit) {
        // The strict comparison keeps the earlier of two hits at equal distance, which is the
        // collider with the lower serial.
        if (!first || hit.distance < first->distance) first = hit;
    });
    return first;
}

void AllHits(const Ray& ray, float distance, std::vector<RayHit>& hits, LayerMask layers,
             Triggers triggers) {
    // The caller's vector is emptied but keeps its memory, so one vector can serve many queries.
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
    // The slider returns the movement achieved, not a place, hence the sum with `from`.
    return from + Service<Slider>().Slide({&sphere, 1}, to - from, Service<ColliderSet>().Refresh(),
                                          {.layers = layers});
}

float SphereCast(const Vec3& from, const Vec3& to, float radius, LayerMask layers) {
    // Each step is as long as the gap to the nearest obstacle, so none is ever passed through.
    constexpr int kMostSteps = 64;
    constexpr float kTouching = 1e-4f;
    const float length = glm::distance(from, to);
    // Written as a negation so that a length that is not a number also ends here, before the
    // division.
    if (!(length > 0)) return 0;
    const Vec3 direction = (to - from) / length;
    btSphereShape geometry(radius);
    const PlacedShape start = PlacedShape::Sphere(from, radius, geometry);
    // One sphere round the whole path, to discard far colliders once. Going from x = 0 to x = 10
    // with radius 1, it is centred at 5 with radius 6 and spans -1 to 11, just like the path.
    btSphereShape round(radius + length / 2);
    const PlacedShape swept = PlacedShape::Sphere((from + to) * 0.5f, radius + length / 2, round);
    std::vector<const PlacedShape*> obstacles;
    for (const LiveCollider& live : Service<ColliderSet>().Refresh()) {
        if (!live.Matches(layers, Triggers::Ignore) || !swept.GapTo(live.shape, 0)) continue;
        const std::optional<Gap> inside = start.GapTo(live.shape, 0);
        // Obstacles that the sphere is already inside at the start are left out, or it could never
        // get away from them. Mere contact, with a gap of 0, still blocks.
        if (!inside || inside->distance >= 0) obstacles.push_back(&live.shape);
    }
    float travelled = 0;
    for (int step = 0; step < kMostSteps && travelled < length; ++step) {
        const PlacedShape sphere = start.Shifted(direction * travelled);
        // Starts as the way that is left, so a step can't overshoot the end and obstacles farther
        // off than that don't matter.
        float nearest = length - travelled;
        for (const PlacedShape* obstacle : obstacles) {
            if (const std::optional<Gap> gap = sphere.GapTo(*obstacle, nearest)) {
                nearest = std::min(nearest, gap->distance);
            }
        }
        // With radius 1 and a wall face at x = 6, the first step from x = 0 covers 5; the next gap
        // is about 0 and the loop ends with 5 travelled. Without this limit the steps would go on
        // shrinking towards contact.
        if (nearest < kTouching) break;
        travelled += nearest;
    }
    // Running out of steps gives the distance covered so far. The minimum guards against rounding
    // in the sum of the steps.
    return std::min(travelled, length);
}

}  // namespace Engine::Physics
