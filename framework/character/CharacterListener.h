#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"

namespace Kavo {

/// Takes the events of a character's animations, and does nothing with them.
class CharacterListener : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterListener>& type) {
        type.Method("OnFootstep", &CharacterListener::OnFootstep)
            .Method("OnLand", &CharacterListener::OnLand);
    }

    /// On its object or above; null when there is none.
    Engine::CharacterController* Controller() {
        if (!controller_) controller_ = Object().GetInParents<Engine::CharacterController>();
        return controller_.Get();
    }
    void OnFootstep() {}
    void OnLand() {}

private:
    Ref<Engine::CharacterController> controller_;
};

}  // namespace Kavo
