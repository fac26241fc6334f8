#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Velt {

/// Shows an effect's object and plays it from the start.
inline void Replay(Engine::ParticleSystem& effect) {
    effect.Object().SetActive(true);
    effect.Stop();
    effect.Play();
}

}  // namespace Velt
