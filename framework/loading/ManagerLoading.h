#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/timers/ManagerTimer.h"

namespace Kavo {

/// A loading screen that comes and goes behind a fading cover. A later one switches itself off.
class ManagerLoading : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ManagerLoading>& type);

    static inline Ref<ManagerLoading> Instance;

    /// Runs `act` once the picture is up, or at once when there is no loading screen. Each of the
    /// two fades takes `time`. Input stays blocked.
    static void ShowLoadScene(Engine::Action act = {}, float time = 1);
    /// Releases input in the end. Without a loading screen it logs an error.
    static void HideLoadScene(float time = 1);

    bool IsShow() const { return canvasLoadScene->takesPointer; }
    bool IsShowDone() const { return canvasLoadScene->alpha == 1; }

    /// The cover.
    Ref<Engine::CanvasGroup> canvasLoadScene;
    /// The picture.
    Ref<SceneObject> imgLoadScene;
    Ref<SceneObject> LoadConnect;

private:
    void OnCreated() override;
    /// Covers the screen, switches the picture and uncovers it.
    void SwitchPicture(bool show, float time, Engine::Action done);
    void Fade(bool in, float time, Engine::Action done);
    void Release();

    ManagerTimer managerTimer_{true};
};

}  // namespace Kavo
