/*
 * Lowers the graphics step by step until the game runs fast enough or nothing is left to give up.
 * Init gathers what can be switched off and starts a routine on CoreGame, which measures a run of
 * frames, calls Lower if they took too long, and measures again. The state lives in a service,
 * which IsAutoAdjust reads as well.
 */
#include "framework/services/ManagerGraphic.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "framework/driver/CoreGame.h"
#include "framework/helpers/Ez.h"

namespace Kavo::ManagerGraphic {

namespace {

constexpr float kFirstWaitSeconds = 2;
constexpr float kSettleSeconds = 3;
constexpr int kMeasuredFrames = 60;
// For 60 frames this means that more than 24 frames a second are enough.
constexpr float kFastEnoughSeconds = 2.5f;

struct Adjustment {
    RoutineHandle routine;
    bool isAutoAdjust = false;
    /// Both are empty once there is nothing left to switch off.
    Ref<Engine::Light> nLight;
    Ref<SceneObject> nPostProcessing;
};

SceneObject* FirstTagged(std::string_view tag) {
    const auto found = Engine::Service<Engine::World>().FindTagged(tag);
    return found.empty() ? nullptr : found.front();
}

/// False when nothing is left to give up.
bool Lower(Adjustment& state) {
    // One step a call: first the quality, level by level down to 0, then post-processing, then
    // shadows. From quality 2 with both present that makes four steps.
    if (int& quality = Engine::Service<Engine::Screen>().quality; quality > 0) {
        Ez::Log(fmt::format("Change Quality To: {}", --quality));
    } else if (state.nPostProcessing) {
        // Emptying the reference is what lets the next call move on to the shadows.
        std::exchange(state.nPostProcessing, nullptr)->SetActive(false);
        Ez::Log("Disable Postprocessing");
    } else if (state.nLight) {
        std::exchange(state.nLight, nullptr)->castsShadows = false;
        Ez::Log("Disable Shadow");
    } else {
        return false;
    }
    return true;
}

Routine Adjust(Adjustment& state) {
    // Keeps the first seconds after the start out of the measurement.
    co_await Seconds{kFirstWaitSeconds};
    state.isAutoAdjust = true;
    for (bool done = false; !done;) {
        // Real time: a paused or slowed game draws no faster for it.
        float seconds = 0;
        for (int frame = 0; frame < kMeasuredFrames; ++frame) {
            co_await NextFrame{};
            seconds += Engine::Time::UnscaledDelta();
        }
        Ez::Log(fmt::format("FPS: {}", kMeasuredFrames / seconds));
        // Lower runs only when the frames were too slow, so a fast round costs no quality. It also
        // ends the loop when it has nothing left.
        done = seconds < kFastEnoughSeconds || !Lower(state);
        // Gives a change time to take effect before the next round; the last round waits too.
        co_await Seconds{kSettleSeconds};
    }
    Ez::Log("Done Auto Graphic");
}

}  // namespace

void Init() {
    auto& state = Engine::Service<Adjustment>();
    // Keeps a second call from starting another routine on the same state.
    if (state.routine) return;
    const SceneObject* lamp = FirstTagged("Light");
    Engine::Light* light = lamp ? lamp->Get<Engine::Light>() : nullptr;
    // Only a light that casts shadows is kept, or else a step would be spent without any gain.
    if (light && light->castsShadows) state.nLight = light;
    state.nPostProcessing = FirstTagged("PostProcessing");
    // Needs a CoreGame instance, which runs the routine.
    state.routine = CoreGame::Instance->Start(Adjust(state));
}

bool IsAutoAdjust() {
    // False until the first wait is over; it stays true after the routine has finished.
    return Engine::Service<Adjustment>().isAutoAdjust;
}

}  // namespace Kavo::ManagerGraphic
