#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct Collision {
    Collider& other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
};

/// Something solid that a character controller ran into.
struct ControllerHit : Collision {
    /// Of the level part of the move for a wall, and of the upright part for the ground or a roof.
    Vec3 moveDirection;
};

/// A component that also derives from this hears of the contacts of its object's colliders, and of
/// those of the body on its object. Both sides of a contact are told, after each physics step.
/// At least one of the two must be part of a body or be a character controller.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later step of the overlap, also at rest.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Not sent when either collider is switched off or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Two solid colliders begin to touch, and one is part of a body that is not kinematic.
    virtual void OnCollisionEnter(const Collision&) {}
    /// From inside `CharacterController::Move`, to the controller's object only.
    virtual void OnControllerHit(const ControllerHit&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
