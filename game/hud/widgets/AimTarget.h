/*
 * Couples a button with one scene object: SetTarget replaces the held reference, an empty one
 * included, and the button's click leads to SelectTarget.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"

namespace Velt {

class AimTarget : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AimTarget>& type);

    void SetTarget(const Ref<SceneObject>& target) { currentTarget = target; }
    void SelectTarget() {}

    Ref<JustButton> btnSelect;
    Ref<SceneObject> currentTarget;

private:
    void OnStarted() override;
};

}  // namespace Velt
