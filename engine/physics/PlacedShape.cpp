/*
 * Places collider shapes in the world and measures gaps and ray hits between them. A placement
 * from a collider starts without geometry; MakeGeometry builds the Bullet shape from its kind and
 * size, and the pointer must be set before a query that reaches Bullet. GapTo and Cast first
 * reject by bounds, then work out sphere against box and ray against box by hand, and leave the
 * rest to Bullet. Scale is already part of the sizes, so the transforms given to Bullet hold only
 * position and rotation.
 */
#include "engine/physics/PlacedShape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using Kind = ColliderShape::Kind;

/// Keeps an object that is scaled to nothing from giving a degenerate shape.
constexpr float kLeastHalfSize = 1e-4f;
/// Bullet rounds a box's edges by its margin, and its own is a third of a mosquito.
constexpr float kBoxMargin = 0.005f;

// The Bullet shape keeps a pointer to the triangles, so both live and die together. The shape
// builds its tree in its constructor, and is therefore optional until the triangles are complete.
struct MeshGeometry {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

/// A corner of a mesh that is centred and stretched to a size.
btVector3 Corner(const Mesh& mesh, size_t index, const Vec3& halfSize) {
    // A mesh 4 wide with a wanted half size of 1 gets a scale of 0.5. The floor keeps a flat mesh
    // from dividing by zero.
    const Vec3 scale = halfSize / glm::max(mesh.bounds.Size() / 2.0f, kLeastHalfSize);
    return ToBullet((mesh.points[mesh.indices[index]].position - mesh.bounds.Center()) * scale);
}

std::shared_ptr<btCollisionShape> MakeHullGeometry(const Mesh& mesh, const Vec3& halfSize) {
    const auto hull = std::make_shared<btConvexHullShape>();
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        // False puts off the bounds until all points are in; recalcLocalAabb works them out once,
        // after the margin, which they include.
        hull->addPoint(Corner(mesh, i, halfSize), false);
    }
    hull->optimizeConvexHull();
    hull->setMargin(kBoxMargin);
    hull->recalcLocalAabb();
    return hull;
}

std::shared_ptr<btCollisionShape> MakeMeshGeometry(const Mesh& mesh, const Vec3& halfSize) {
    const auto corner = [&](size_t index) { return Corner(mesh, index, halfSize); };
    const auto geometry = std::make_shared<MeshGeometry>();
    // An incomplete triangle at the end of the indices is left out.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        geometry->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // The pointer aims at the shape but shares ownership of the whole MeshGeometry, so the
    // triangles last as long as anyone holds the shape.
    return {geometry, &geometry->shape.emplace(&geometry->triangles, true)};
}

btTransform PlaceOf(const PlacedShape& shape) {
    return ToBullet(shape.center, shape.rotation);
}

/// Exact, where the general search is only close: its noise would show as a tremble along walls.
Gap SphereToBox(const PlacedShape& sphere, const PlacedShape& box) {
    // In the box's own frame it is centred and aligned with the axes, so clamping gives the
    // closest point.
    const Vec3 center = glm::conjugate(box.rotation) * (sphere.center - box.center);
    Vec3 point = glm::clamp(center, -box.halfSize, box.halfSize);
    Vec3 normal = Normalized(center - point);
    // A centre inside the box is its own closest point and gives no direction, so the nearest face
    // does. With half size (1, 2, 3) and centre (0.8, 0, 0) the depths are (0.2, 2, 3): the normal
    // is +x and the point moves to x = 1.
    if (normal == Vec3{}) {
        const Vec3 depth = box.halfSize - glm::abs(center);
        const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
        normal[axis] = center[axis] < 0 ? -1 : 1;
        point[axis] = normal[axis] * box.halfSize[axis];
    }
    // The dot product is negative for a centre inside, so one formula serves both cases: above,
    // with a radius of 0.5, it gives -0.2 - 0.5 = -0.7.
    return {glm::dot(center - point, normal) - sphere.halfSize.x, box.center + box.rotation * point,
            box.rotation * normal};
}

/// Keeps the smallest gap between one convex shape and all that it is shown.
struct GapFinder final : btTriangleCallback {
    // The cast is unchecked: the first shape must be convex and have its geometry set.
    GapFinder(const PlacedShape& first, const PlacedShape& second)
        : convex(static_cast<const btConvexShape*>(first.geometry)) {
        input.m_transformA = PlaceOf(first);
        input.m_transformB = PlaceOf(second);
    }

    // May be called many times: the collector replaces its result only when a smaller distance
    // comes in. The depth solver is needed for overlaps, where the distance search alone finds no
    // depth.
    void Measure(const btCollisionShape& other) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector(convex, static_cast<const btConvexShape*>(&other), &simplex, &depth)
            .getClosestPoints(input, closest, nullptr);
    }

    // The corners are in the mesh's own space, which m_transformB takes to the world. Without a
    // margin the triangle stays as thin as it is.
    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        Measure(triangle);
    }

    const btConvexShape* convex;
    btGjkPairDetector::ClosestPointInput input;
    btPointCollector closest;
};

std::optional<Gap> ConvexToAny(const PlacedShape& convex, const PlacedShape& other, float reach) {
    GapFinder finder(convex, other);
    if (other.kind == Kind::Mesh) {
        btVector3 min, max;
        const btVector3 margin(reach, reach, reach);
        // The convex shape's box is taken in the mesh's frame, because that is where the triangles
        // are looked up. It is widened by the reach so that triangles near but not touching are
        // visited too.
        convex.geometry->getAabb(PlaceOf(other).inverseTimes(PlaceOf(convex)), min, max);
        static_cast<const btConcaveShape*>(other.geometry)
            ->processAllTriangles(&finder, min - margin, max + margin);
    } else {
        finder.Measure(*other.geometry);
    }
    const btPointCollector& found = finder.closest;
    // No triangle near the shape means that nothing was measured.
    if (!found.m_hasResult) return std::nullopt;
    return Gap{found.m_distance, FromBullet(found.m_pointInWorld),
               FromBullet(found.m_normalOnBInWorld)};
}

std::optional<RayHit> CastAtBox(const PlacedShape& box, const Ray& ray, float distance) {
    const Quat toBox = glm::conjugate(box.rotation);
    const Ray local{toBox * (ray.origin - box.center), toBox * ray.direction};
    const Vec2 span = Crossing(local, {-box.halfSize, box.halfSize});
    // A negative entry means that the ray starts inside the box or has it behind, which counts as
    // no hit. An entry of 3 with a distance of 2 is out of range.
    if (span.x < 0 || span.x > std::min(span.y, distance)) return std::nullopt;
    PlacedShape point;
    point.center = ray.origin + ray.direction * span.x;
    return RayHit{{}, point.center, SphereToBox(point, box).normal, span.x};
}

}  // namespace

PlacedShape PlacedShape::Of(const ColliderShape& shape, const SceneObject& object) {
    const Mat4& matrix = object.WorldMatrix();
    const Vec3 scale{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    Vec3 half = glm::max(glm::abs(shape.size) / 2.0f, kLeastHalfSize);
    // The second floor is needed because the object's scale may be zero even when the shape's size
    // is not.
    half = glm::max(half * scale, kLeastHalfSize);
    if (shape.kind == Kind::Sphere) {
        // A sphere cannot be stretched, so the largest axis decides: (1, 2, 3) becomes a radius of
        // 3.
        half = Vec3(std::max({half.x, half.y, half.z}));
    } else if (shape.kind == Kind::Capsule) {
        half.x = half.z = std::max(half.x, half.z);
        // At least the radius, so that the cylinder length in MakeGeometry cannot be negative.
        half.y = std::max(half.y, half.x);
    }

    PlacedShape placed;
    placed.kind = shape.kind;
    placed.center = object.PointToWorld(shape.center);
    placed.rotation = shape.kind == Kind::Sphere ? Quat{} : object.Rotation();
    placed.halfSize = half;
    placed.bounds =
        Bounds{-half, half}.Transformed(Compose(placed.center, placed.rotation, Vec3(1)));
    return placed;
}

// The geometry is borrowed and must outlive the result. Its radius must match, since boxes are
// measured by `radius` and other shapes by the geometry.
PlacedShape PlacedShape::Sphere(const Vec3& center, float radius, btCollisionShape& geometry) {
    return {{center - radius, center + radius}, Kind::Sphere, center, {}, Vec3(radius), &geometry};
}

std::shared_ptr<btCollisionShape> PlacedShape::MakeGeometry(const Mesh* mesh) const {
    switch (kind) {
        case Kind::Box: {
            auto box = std::make_shared<btBoxShape>(ToBullet(halfSize));
            // The smaller margin wins, so that a very thin box is not given more than Bullet chose
            // for it.
            box->setMargin(std::min(kBoxMargin, box->getMargin()));
            return box;
        }
        case Kind::Sphere: return std::make_shared<btSphereShape>(halfSize.x);
        case Kind::Capsule:
            // Bullet counts the height between the centres of the caps: half sizes of 0.5 and 1
            // give a radius of 0.5 and a height of 1, 2 in all.
            return std::make_shared<btCapsuleShape>(halfSize.x, 2 * (halfSize.y - halfSize.x));
        case Kind::Hull:
        case Kind::Mesh: break;
    }
    // Without a single triangle there is no geometry, and the caller gets null.
    if (!mesh || mesh->indices.size() < 3) return nullptr;
    return kind == Kind::Hull ? MakeHullGeometry(*mesh, halfSize)
                              : MakeMeshGeometry(*mesh, halfSize);
}

PlacedShape PlacedShape::Shifted(const Vec3& offset) const {
    PlacedShape shifted = *this;
    shifted.center += offset;
    shifted.bounds = {bounds.min + offset, bounds.max + offset};
    return shifted;
}

std::optional<Gap> PlacedShape::GapTo(const PlacedShape& other, float reach) const {
    if (!AreNear(bounds, other.bounds, reach)) return std::nullopt;
    std::optional<Gap> gap;
    if (kind == Kind::Sphere && other.kind == Kind::Box) {
        gap = SphereToBox(*this, other);
    } else if (kind != Kind::Mesh && !(kind == Kind::Box && other.kind == Kind::Sphere)) {
        gap = ConvexToAny(*this, other, reach);
    } else if (other.kind != Kind::Mesh) {
        // The other shape is convex here, so the swapped call ends in one of the two branches
        // above and does not come back.
        gap = other.GapTo(*this, reach);
        // The swapped answer lies on this shape. A point at x = 1 with normal +x and distance 2
        // becomes x = 3 on the other shape, with normal -x.
        if (gap) gap = Gap{gap->distance, gap->point + gap->normal * gap->distance, -gap->normal};
    }
    // Near bounds do not prove near shapes, so the true distance is checked again.
    return gap && gap->distance <= reach ? gap : std::nullopt;
}

std::optional<RayHit> PlacedShape::Cast(const Ray& ray, float distance) const {
    const Vec2 span = Crossing(ray, bounds);
    if (std::max(span.x, 0.0f) > std::min(span.y, distance)) return std::nullopt;
    if (kind == Kind::Box) return CastAtBox(*this, ray, distance);

    // Bullet's precision is a fraction of the ray's length, so it gets only the piece that counts.
    constexpr float kRunUp = 0.1f;
    // For bounds crossed from 40 to 42 and a long ray, Bullet gets only 39.9 to 42.1. The fraction
    // it returns counts along that piece, so 0.5 is turned back into a distance of 41.
    const float start = std::max(span.x - kRunUp, 0.0f);
    const float end = std::min(span.y + kRunUp, distance);
    const btTransform from = ToBullet(ray.origin + ray.direction * start, {});
    const btTransform to = ToBullet(ray.origin + ray.direction * end, {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(from, to, &object, geometry, PlaceOf(*this), result);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{{},
                  FromBullet(result.m_hitPointWorld),
                  FromBullet(result.m_hitNormalWorld),
                  Lerp(start, end, result.m_closestHitFraction)};
}

}  // namespace Engine
