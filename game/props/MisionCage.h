#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"
#include "framework/timers/ManagerTimer.h"
#include "game/props/ItemInteract.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Velt {

class MosquitoBot;

/// A cage of mosquitoes to free.
class MisionCage : public ItemInteract {
public:
    static void Describe(Engine::TypeBuilder<MisionCage>& type);

    void Do(const Payload& payload) override;
    /// Opens it, when the mosquito's dash arrives.
    void Action();

    std::vector<Ref<MosquitoBot>> mosquitoBots;
    Ref<Engine::Animator> animator;
    /// The freed fly out to the first and away to the second.
    Ref<SceneObject> PosOpen;
    Ref<SceneObject> posHide;
    Ref<SceneObject> vfxOpen;
    Ref<SceneObject> txtHelp;
    Ref<SceneObject> camAction;

private:
    void ShowEscape();
    void FreeBots();

    ManagerTimer managerTimer;
    ManagerTimer managerTimerCam;
};

}  // namespace Velt
