/*
 * Converts between local and world placement by recursion through the parents. Only local values
 * are stored as truth; the world matrix is a cache that a move marks stale and the next read
 * rebuilds.
 */
#include "engine/scene/SceneObject.h"

namespace Engine {

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 SceneObject::Scale() const {
    return parent_ ? parent_->Scale() * scale_ : scale_;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // The conjugate undoes a unit rotation, so rotations must stay normalized.
    SetLocalRotation(
        glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(const Vec3& point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction));
}

void SceneObject::Rotate(const Vec3& degrees) {
    SetLocalRotation(glm::normalize(rotation_ * FromEuler(degrees)));
}

Vec3 SceneObject::PointToLocal(const Vec3& world) const {
    // Undoes the parents first, then position, rotation and scale: with position 10, scale 2 and
    // no rotation, 14 becomes (14 - 10) / 2 = 2.
    Vec3 local =
        glm::conjugate(rotation_) * ((parent_ ? parent_->PointToLocal(world) : world) - position_);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    }
    return local;
}

void SceneObject::MarkMoved() {
    moved_ = true;
    for (const auto& child : children_) child->Moved();
}

void SceneObject::UpdateWorldMatrix() const {
    world_ = Compose(position_, rotation_, scale_);
    // Refreshes stale parents too, so below a stale object everything is stale, and Moved may stop
    // at one already marked.
    if (parent_) world_ = parent_->WorldMatrix() * world_;
    moved_ = false;
    ++placementVersion_;
}

}  // namespace Engine
