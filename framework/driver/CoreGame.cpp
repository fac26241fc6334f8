/*
 * Runs the framework once a frame: queued actions first, then deferred events, then timers, and
 * last the time scale for each registered skeleton. The queues and lists live in `ManagerGame`, so
 * this component holds little more than its start settings.
 */
#include "framework/driver/CoreGame.h"

#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "framework/driver/ManagerGame.h"
#include "framework/skeleton/ManagerSkeleton.h"

namespace Kavo {

namespace {

constexpr int kFrameRate = 60;

struct Development {
    bool on = true;
};

}  // namespace

void CoreGame::Describe(Engine::TypeBuilder<CoreGame>& type) {
    type.Field("initSDK", &CoreGame::initSDK).Field("dev", &CoreGame::dev);
}

bool& CoreGame::DEV() {
    return Engine::Service<Development>().on;
}

void CoreGame::RunOnMainThread(Engine::Action act) {
    ManagerGame::ListAction().Add(std::move(act));
}

void CoreGame::OnCreated() {
    // The early return keeps a duplicate from replacing `DEV` with its own `dev` or initializing a
    // second time.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossLoads();
    Engine::Service<Engine::Screen>().targetFrameRate = kFrameRate;
    DEV() = dev;
    initSDK ? ManagerGame::InitSDK() : ManagerGame::InitAdsIAP();
}

void CoreGame::OnFrame() {
    ManagerGame::ListAction().Pump([](const Engine::Action& act) { act(); });
    // Pumped after the actions, so an event that one of them defers still goes out in this frame.
    ManagerGame::ListEvent().Pump(
        [](const RaiseEventObject& raise) { ManagerEvent::RaiseEvent(raise.cmd, raise.obj); });
    ManagerGame::TickTimers();
    for (const auto& skeleton : ManagerGame::ListSkeleton()) {
        skeleton->SetTimeScale(ManagerGame::TIME_SCALE());
    }
}

void CoreGame::HandleQuit() {
    ManagerGame::Clear();
}

}  // namespace Kavo
