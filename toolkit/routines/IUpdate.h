#pragma once

#include "engine/core/Ref.h"

namespace Utilities {

/// Something that the routine host ticks in every frame. Destroying it unregisters it.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    /// Gets the unscaled frame time.
    virtual void Tick(float pDetalTime) = 0;

    /// Expires when it is destroyed, which for a component comes before its memory is freed.
    Ref<const Engine::Tracked> Lifetime() const {
        const auto* tracked = dynamic_cast<const Engine::Tracked*>(this);
        return tracked ? tracked : &lifetime_;
    }

private:
    Engine::Tracked lifetime_;
};

}  // namespace Utilities
