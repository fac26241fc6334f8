#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/timers/ManagerTimer.h"

namespace Velt {

/// Warns, once in a level, that the time for sucking is running out.
class WarningHand : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WarningHand>& type);

    void Show();
    void ShowWarning(float seconds);
    void HideWarning();

    Ref<SceneObject> model;
    bool isActive = true;

private:
    void OnStarted() override;

    ManagerTimer managerTimer;
};

}  // namespace Velt
