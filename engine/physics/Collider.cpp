#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

RigidBody* Collider::Body() const {
    return Object().GetInParents<RigidBody>();
}

void Collider::OnActivated() {}

void Collider::OnDeactivated() {}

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
    return {ColliderShape::Kind::Sphere, center, Vec3(2 * radius)};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

ColliderShape CapsuleCollider::Shape() const {
    return {ColliderShape::Kind::Capsule, center, {2 * radius, height, 2 * radius}};
}

}  // namespace Engine
