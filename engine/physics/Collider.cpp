/*
 * Turns the fields of each collider kind into a plain shape description in object space, and
 * enters colliders in the shared set while they are active. The set asks for that description at
 * every refresh and compares it with the last one, which is why fields can be changed without
 * telling anyone. Shapes give the full size of their surrounding box, not half of it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Service.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

// Placed anew from the fields and the object instead of read from the set, which holds only active
// colliders.
Bounds Collider::WorldBounds() const {
    return PlacedShape::Of(Shape(), Object()).bounds;
}

RigidBody* Collider::Body() const {
    return Object().GetInParents<RigidBody>();
}

void Collider::OnActivated() {
    Service<ColliderSet>().Add(*this);
}

void Collider::OnDeactivated() {
    Service<ColliderSet>().Remove(*this);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape() const {
    return {ColliderShape::Kind::Box, center, size};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape() const {
    // The box round the sphere is a diameter wide: a radius of 0.5 gives a size of 1 on each axis.
    return {ColliderShape::Kind::Sphere, center, Vec3(2 * radius)};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

ColliderShape CapsuleCollider::Shape() const {
    // Height already includes the round ends, so the defaults give a box of 1 by 2 by 1.
    return {ColliderShape::Kind::Capsule, center, {2 * radius, height, 2 * radius}};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("convex", &MeshCollider::convex);
}

ColliderShape MeshCollider::Shape() const {
    const auto* renderer = Object().Get<MeshRenderer>();
    const Mesh* mesh = renderer ? renderer->GetMesh().get() : nullptr;
    // Without a renderer or mesh the description still has a kind but a null mesh. A mesh that
    // turns up later makes the description differ, and the set then updates the collider.
    if (!mesh) return {ColliderShape::Kind::Mesh, center, {}};
    // The mesh's own bounds need not be centred on the object's origin: with bounds from y = 0 to
    // y = 2, the shape's centre lies 1 above `center`.
    return {convex ? ColliderShape::Kind::Hull : ColliderShape::Kind::Mesh,
            center + mesh->bounds.Center(), mesh->bounds.Size(), mesh};
}

}  // namespace Engine
