#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Emits and draws small sprites; see docs/animation.md. Playing and stopping take in the systems
/// on the objects below it, so one reference drives a whole effect.
class ParticleSystem : public Component {
public:
    /// Starts emitting from the beginning, unless it is emitting already. On an inactive object it
    /// does nothing.
    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();
    /// Removes the particles that are out.
    void Clear();

    bool IsEmitting() const;
    int ParticleCount() const;
};

}  // namespace Engine
