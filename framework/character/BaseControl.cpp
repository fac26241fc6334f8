/*
 * Finds a character's parts on demand and keeps each one found; a miss is looked up again at the
 * next call.
 */
#include "framework/character/BaseControl.h"

namespace Kavo {

Engine::RigidBody* BaseControl::Body() {
    if (!body_) body_ = Object().Get<Engine::RigidBody>();
    return body_.Get();
}

CharacterMotor* BaseControl::Motor() {
    if (!motor_) motor_ = Object().Get<CharacterMotor>();
    return motor_.Get();
}

Engine::Animator* BaseControl::Anim() {
    if (!anim_) anim_ = Object().GetInChildren<Engine::Animator>();
    // Set even when no animator was found; until the first call the ids are 0.
    animIDSpeed = Engine::Animator::ParameterId("Speed");
    animIDGrounded = Engine::Animator::ParameterId("Grounded");
    animIDJump = Engine::Animator::ParameterId("Jump");
    animIDFreeFall = Engine::Animator::ParameterId("FreeFall");
    return anim_.Get();
}

}  // namespace Kavo
