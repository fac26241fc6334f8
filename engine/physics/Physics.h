#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a query finds triggers too.
enum class Triggers { Ignore, Include };

/// Questions about the live colliders, as they stand at this moment.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. A ray without a direction hits nothing, nor does it hit what it starts in.
std::optional<RayHit> FirstHit(const Ray& ray, float distance, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Ignore);
/// Replaces `hits` with one hit for each collider on the way, the nearest first.
void AllHits(const Ray& ray, float distance, std::vector<RayHit>& hits,
             LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Ignore);

bool SphereOverlaps(const Vec3& center, float radius, LayerMask layers = LayerMask::All(),
                    Triggers triggers = Triggers::Ignore);
/// Replaces `found` with the colliders that the sphere overlaps.
void SphereOverlaps(const Vec3& center, float radius, std::vector<Ref<Collider>>& found,
                    LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Ignore);

/// Where a sphere ends up that is pushed from one point towards another and slides along the solid
/// colliders in its way.
Vec3 SlideSphere(const Vec3& from, const Vec3& to, float radius, LayerMask layers);
/// How far a sphere goes from one point towards the other before it touches a solid collider. What
/// it starts in does not stop it, as a ray is not stopped by what it starts in.
float SphereCast(const Vec3& from, const Vec3& to, float radius, LayerMask layers);

}  // namespace Physics
}  // namespace Engine
