/*
 * Drives a character controller from the wishes its owner sets. The order within a frame matters:
 * the ground check comes first because the jump, gravity and sideways movement depend on it, then
 * the vertical velocity is settled, and the move joins it with the horizontal speed in a single
 * step. The two timeouts count down on opposite sides: the jump one on the ground, the fall one in
 * the air, and each is refilled on the other side.
 */
#include "framework/character/CharacterMotor.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/helpers/Ez.h"

namespace Kavo {

namespace {

using Engine::kForward;
using Engine::kUp;

/// Keeps it pressed to the ground.
constexpr float kGroundedVelocity = -2;
/// Gravity stops at this upward speed; nothing limits a fall.
constexpr float kTerminalVelocity = 53;
constexpr float kSpeedTolerance = 0.1f;
constexpr int kSpeedDecimals = 3;
constexpr float kLeastBlend = 0.01f;
constexpr float kSidewaysInAir = 0.1f;
// Keeps the division in Turn finite when the turn rate is zero.
constexpr float kLeastTurnSeconds = 1e-4f;

}  // namespace

void CharacterMotor::Describe(Engine::TypeBuilder<CharacterMotor>& type) {
    type.Field("IsRunning", &CharacterMotor::IsRunning)
        .Field("MoveSpeed", &CharacterMotor::MoveSpeed)
        .Field("RunSpeed", &CharacterMotor::RunSpeed)
        .Field("Acceleration", &CharacterMotor::Acceleration)
        .Field("TurnRate", &CharacterMotor::TurnRate)
        .Field("JumpHeight", &CharacterMotor::JumpHeight)
        .Field("Gravity", &CharacterMotor::Gravity)
        .Field("JumpTimeout", &CharacterMotor::JumpTimeout)
        .Field("FallTimeout", &CharacterMotor::FallTimeout)
        .Field("GroundedOffset", &CharacterMotor::GroundedOffset)
        .Field("GroundedRadius", &CharacterMotor::GroundedRadius)
        .Field("GroundLayers", &CharacterMotor::GroundLayers)
        .Field("vMove", &CharacterMotor::vMove);
}

float CharacterMotor::ClampAngle(float angle, float min, float max) {
    // 400 becomes 40 and -400 becomes -40, but 800 only comes down to 440 before the clamp.
    if (std::abs(angle) > 360) angle -= std::copysign(360.0f, angle);
    return std::min(std::max(angle, min), max);
}

void CharacterMotor::ResetTimer() {
    jumpTimeoutDelta_ = JumpTimeout;
    fallTimeoutDelta_ = FallTimeout;
}

void CharacterMotor::OnStarted() {
    anim_ = Object().GetInChildren<Engine::Animator>();
    ResetTimer();
}

void CharacterMotor::OnFrame() {
    if (!controller_) controller_ = Object().Require<Engine::CharacterController>();
    GroundedCheck();
    JumpAndGravity();
    Move();
}

void CharacterMotor::GroundedCheck() {
    Grounded = Engine::Physics::SphereOverlaps(Object().Position() + kUp * GroundedOffset,
                                               GroundedRadius, GroundLayers);
    Animate("Grounded", Grounded);
}

void CharacterMotor::JumpAndGravity() {
    if (Grounded) {
        fallTimeoutDelta_ = FallTimeout;
        // Stops a fall from adding up while on the ground, yet leaves the upward speed of a jump
        // alone while the sphere still touches.
        if (verticalVelocity_ < 0) verticalVelocity_ = kGroundedVelocity;
        const bool jumps = IsJumping && jumpTimeoutDelta_ <= 0;
        // The launch speed that just reaches the height: 1.2 * -2 * -15 is 36, so it leaves at 6.
        // The lower bound avoids the root of a negative number when gravity points up.
        if (jumps) verticalVelocity_ = std::sqrt(std::max(JumpHeight * -2 * Gravity, 0.0f));
        if (jumpTimeoutDelta_ >= 0) jumpTimeoutDelta_ -= Ez::TimeMod();
        Animate("Jump", jumps);
        Animate("FreeFall", false);
    } else {
        jumpTimeoutDelta_ = JumpTimeout;
        // Short drops, such as a step down, end before this runs out and do not start the falling
        // animation.
        if (fallTimeoutDelta_ >= 0) {
            fallTimeoutDelta_ -= Ez::TimeMod();
        } else {
            Animate("FreeFall", true);
        }
        // A jump asked for in the air is dropped, not saved for the landing.
        IsJumping = false;
    }
    if (verticalVelocity_ < kTerminalVelocity) verticalVelocity_ += Gravity * Ez::TimeMod();
}

void CharacterMotor::Move() {
    const bool steered = Engine::Normalized(vMove) != Vec2{};
    const float target = !steered ? 0 : IsRunning ? RunSpeed : MoveSpeed;
    // Eases from the controller's own velocity, not from the speed last asked for.
    const float current = glm::length(Engine::Flat(controller_->Velocity()));
    const float easing = Engine::Time::Delta() * Acceleration;
    float speed = target;
    if (std::abs(current - target) > kSpeedTolerance) {
        speed = Engine::Round(Engine::Lerp(current, target, easing), kSpeedDecimals);
    }
    animationBlend_ = Engine::Lerp(animationBlend_, target, easing);
    if (animationBlend_ < kLeastBlend) animationBlend_ = 0;

    // Without steering the last heading stays, so the character slows down along it.
    if (steered) Turn();
    targetDirection = Engine::FromEuler({0, targetRotation_, 0}) * kForward;
    if (!Grounded) targetDirection.x *= kSidewaysInAir;
    a = (Engine::Normalized(targetDirection) * speed + kUp * verticalVelocity_) * Ez::TimeMod();
    controller_->Move(a);
    Animate("Speed", animationBlend_);
}

// One step of a critically damped spring.
void CharacterMotor::Turn() {
    const Engine::Camera* camera = Engine::Camera::Main();
    targetRotation_ =
        Engine::Heading({vMove.x, 0, vMove.y}) + (camera ? camera->Object().Euler().y : 0);

    const float seconds = Engine::Time::Delta();
    const float stiffness = 2 / std::max(TurnRate, kLeastTurnSeconds);
    // The angle still to go, measured from the target. After 0.06 seconds at a turn rate of 0.12,
    // starting at rest, 90 degrees off leaves about 66.
    const float off = Engine::DeltaAngle(targetRotation_, Object().Euler().y);
    const float drift = (rotationVelocity_ + stiffness * off) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    // Must follow the drift, which needs the old velocity.
    rotationVelocity_ = (rotationVelocity_ - stiffness * drift) * decay;
    Object().SetEuler({0, targetRotation_ + (off + drift) * decay, 0});
}

void CharacterMotor::Animate(std::string_view parameter, float value) {
    if (anim_) anim_->SetFloat(parameter, value);
}

}  // namespace Kavo
