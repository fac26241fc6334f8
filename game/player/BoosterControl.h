#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

class PlayerControl;

enum class BoosterType { SPEED = 1, INVISIBLE, SHIELD };

/// Applies the boosters to the mosquito.
class BoosterControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BoosterControl>& type);

    void StartBooster(BoosterType type);
    /// What the mosquito's speed is multiplied by at the moment.
    float SpeedFactor() const { return speedUpRoutine.Running() ? speedUpScale : 1; }

    Ref<PlayerControl> mosquito;
    float speedUpDuration = 5;
    float speedUpScale = 2;
    Ref<Engine::ParticleSystem> speedUpEffect;
    float shieldDuration = 5;
    float invisibleDuration = 5;

private:
    Routine SpeedUp();

    RoutineHandle speedUpRoutine;
};
