#pragma once

#include "engine/physics/RigidBody.h"
#include "framework/character/CharacterMotor.h"

namespace Kavo {

/// The base of what steers a character. Each part is found at its first use, and is null when it
/// is missing.
class BaseControl : public Engine::Component {
public:
    Engine::RigidBody* Body();
    CharacterMotor* Motor();
    /// On its object or below. It also sets the parameter ids.
    Engine::Animator* Anim();

    int animIDSpeed = 0;
    int animIDGrounded = 0;
    int animIDJump = 0;
    int animIDFreeFall = 0;

private:
    Ref<Engine::RigidBody> body_;
    Ref<CharacterMotor> motor_;
    Ref<Engine::Animator> anim_;
};

}  // namespace Kavo
