#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"
#include "game/props/ItemInteract.h"

namespace Velt {

/// The spot where the mosquito puts its recorder.
class MisionWiretap : public ItemInteract {
public:
    static void Describe(Engine::TypeBuilder<MisionWiretap>& type);

    void Do(const Payload& payload) override;

    /// Marks the spot until it is used.
    Ref<SceneObject> visual;
};

}  // namespace Velt
