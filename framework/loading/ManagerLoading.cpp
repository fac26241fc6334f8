/*
 * Changes the loading picture behind a cover that fades in and out. Showing and hiding both go
 * through SwitchPicture, which chains two fades on one timer and passes the caller's action to the
 * second. The cover's alpha and its hold on the pointer are the state that IsShow and IsShowDone
 * read.
 */
#include "framework/loading/ManagerLoading.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Kavo {

namespace {

constexpr std::string_view kTimerKey = "LOADING";
/// Above 1, so that the cover is whole for a while on either side of the switch.
constexpr float kFadeSteepness = 1.4f;

}  // namespace

void ManagerLoading::Describe(Engine::TypeBuilder<ManagerLoading>& type) {
    type.Field("canvasLoadScene", &ManagerLoading::canvasLoadScene)
        .Field("imgLoadScene", &ManagerLoading::imgLoadScene)
        .Field("LoadConnect", &ManagerLoading::LoadConnect);
}

void ManagerLoading::OnCreated() {
    // The first one to be created stays the instance.
    if (Instance) return Object().SetActive(false);
    Instance = this;
    Release();
    imgLoadScene->SetActive(false);
    if (LoadConnect) LoadConnect->SetActive(false);
}

void ManagerLoading::ShowLoadScene(Engine::Action act, float time) {
    Instance ? Instance->SwitchPicture(true, time, std::move(act)) : act();
}

void ManagerLoading::HideLoadScene(float time) {
    if (!Instance) return Engine::Log::Error("There is no ManagerLoading in the scene to hide");
    // Input is given back only after the second fade, when the cover is clear again.
    Instance->SwitchPicture(false, time, {Instance.Get(), &ManagerLoading::Release});
}

void ManagerLoading::SwitchPicture(bool show, float time, Engine::Action done) {
    canvasLoadScene->takesPointer = true;
    // The old state of the picture stays in view while the cover comes in; the callback below
    // flips it once nothing shows through.
    imgLoadScene->SetActive(!show);
    const auto uncover = [=, this] {
        imgLoadScene->SetActive(show);
        Fade(false, time, done);
    };
    Fade(true, time, {this, uncover});
}

void ManagerLoading::Fade(bool in, float time, Engine::Action done) {
    const auto tick = [this, in](float remaining, float total) {
        const float left = total > 0 ? remaining / total : 0;
        // Fading in with half the time left gives 0.5 * 1.4 = 0.7, and the cover is whole from
        // about 71% of the time on. A total of 0 counts as finished.
        canvasLoadScene->alpha = Engine::Clamp01((in ? 1 - left : left) * kFadeSteepness);
    };
    managerTimer_.Set(kTimerKey, std::max(time, 0.0f), std::move(done), {this, tick});
}

void ManagerLoading::Release() {
    canvasLoadScene->alpha = 0;
    canvasLoadScene->takesPointer = false;
}

}  // namespace Kavo
