#pragma once

#include "engine/core/Task.h"
#include "framework/events/ManagerEvent.h"
#include "game/props/ItemInteract.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Velt {

/// The jar that the mosquito empties its blood into.
class BloodContain : public ItemInteract {
public:
    static void Describe(Engine::TypeBuilder<BloodContain>& type);

    /// The payload is the amount, as an int.
    void Do(const Payload& amount) override;

    Ref<Engine::MeshRenderer> meshRenderer;
    float fillStart = 0;
    float bloodCUrrent = 0;
    /// The amount at which it looks full.
    float bloodTarget = 0;

private:
    void OnStarted() override;
    Task<> FindTarget();
    Routine Fill(float fillUpdate);

    float fillCurrent = 0;
};

}  // namespace Velt
