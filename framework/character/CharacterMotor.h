#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Kavo {

/// Walks, runs and jumps with the character controller on its object, relative to the main camera.
/// An animator below it gets "Speed", "Grounded", "Jump" and "FreeFall".
class CharacterMotor : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterMotor>& type);

    /// Takes one whole turn off an angle beyond that, then clamps it.
    static float ClampAngle(float angle, float min, float max);
    void ResetTimer();

    // What its owner asks of it.
    /// x is sideways and y forward.
    Vec2 vMove;
    bool IsRunning = false;
    /// Cleared once it is in the air.
    bool IsJumping = false;

    float MoveSpeed = 3;
    float RunSpeed = 6;
    float Acceleration = 10;
    /// Roughly the seconds that a turn takes.
    float TurnRate = 0.12f;
    float JumpHeight = 1.2f;
    float Gravity = -15;
    /// From a landing to the next jump.
    float JumpTimeout = 0;
    /// In the air before it counts as falling.
    float FallTimeout = 0.15f;

    /// Whether a sphere just above its origin touches the ground.
    bool Grounded = true;
    float GroundedOffset = 0.1f;
    float GroundedRadius = 0.2f;
    Engine::LayerMask GroundLayers;

    Vec3 targetDirection;
    /// The last step that it asked of the controller.
    Vec3 a;

private:
    void OnStarted() override;
    void OnFrame() override;
    void GroundedCheck();
    void JumpAndGravity();
    void Move();
    void Turn();
    void Animate(std::string_view parameter, float value);

    Ref<Engine::Animator> anim_;
    Ref<Engine::CharacterController> controller_;
    float animationBlend_ = 0;
    float targetRotation_ = 0;
    float rotationVelocity_ = 0;
    float verticalVelocity_ = 0;
    float jumpTimeoutDelta_ = 0;
    float fallTimeoutDelta_ = 0;
};

}  // namespace Kavo
