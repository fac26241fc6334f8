/*
 * Sets up the engine's services, drives the frames and takes everything down again. `Run` measures
 * real time and hands it to `Step`, which leads one frame through input, physics, hooks,
 * animation, cameras and drawing in a fixed order. The phases share their state through the global
 * services, so their order is what decides which of them sees fresh data.
 */
#include "engine/Application.h"

#include "engine/EngineTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Speakers.h"
#include "engine/cameras/CameraRigs.h"
#include "engine/core/Fatal.h"
#include "engine/core/Random.h"
#include "engine/core/ThreadPool.h"
#include "engine/input/Input.h"
#include "engine/physics/Simulation.h"
#include "engine/render/Graphics.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"

namespace Engine {

Application::Application(const Settings& settings, std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)) {
    std::vector<std::filesystem::path> assetFolders = settings.extraAssetFolders;
    // Comes last, so that the extra folders are searched before it.
    assetFolders.push_back(Assets::FolderOfProgram());

    Services::Make<Clock>().simulated = settings.simulatedClock;
    Services::Make<RandomSource>(settings.seed);
    Services::Make<DataFolder>(settings.dataFolder);
    // Needs the data folder, which therefore is made just before.
    Services::Make<PreferenceStore>(Service<DataFolder>().File("preferences.json"));
    Services::Make<Assets>(std::move(assetFolders));
    Services::Make<Graphics>(platform_->HasPixels());
    RegisterTypes(Service<TypeRegistry>());
    if (platform_->HasSound()) Services::Make<Speakers>();
    // Only now, as the platform is handed the application and may call into it, which needs the
    // services above.
    platform_->Poll(*this);
}

Application::~Application() {
    Service<World>().NotifyQuit();
    // After the quit hooks, so that a scene requested by one of them is dropped too.
    Service<Scenes>().DropRequests();
    Service<World>().Clear();
    Service<Scheduler>().StopAll();
    Service<Templates>().Clear();
}

void Application::Run() {
    auto last = std::chrono::steady_clock::now();
    while (!quitting_ && !Fatal::Happened()) {
        platform_->WaitForNextFrame();
        const auto now = std::chrono::steady_clock::now();
        // `exchange` stores the new time and returns the old one, so the time spent waiting and
        // working both count towards the next frame.
        Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    // The game saves when it loses the focus.
    if (Fatal::Happened()) SetFocus(false);
}

void Application::Step(float seconds, bool draw) {
    World& world = Service<World>();
    platform_->Poll(*this);
    // The platform is polled before this, so its events still arrive during a pause. Only the
    // unscaled clock goes on.
    if (paused_) {
        Service<Clock>().unscaledNow += seconds;
        return;
    }
    Service<Clock>().Advance(seconds);
    Service<Input>().BeginFrame();
    Service<Canvases>().FollowScreen();
    // Repeated after each phase that may create objects, so that new ones are started before the
    // next phase meets them.
    world.RunStartHooks();

    Service<Pointers>().Dispatch();
    world.RunStartHooks();
    RunPhysicsSteps();

    world.RunFrameHooks();
    Service<ThreadPool>().Deliver();
    Service<Scheduler>().Tick();
    Service<DelayedCalls>().Tick();
    Service<TweenPlayer>().TickFrame();
    // What was shown in this frame starts before it is drawn.
    world.RunStartHooks();

    Service<AnimationSystem>().Tick();

    Service<Simulation>().Interpolate();
    world.RunLateHooks();
    world.RunStartHooks();

    Service<CameraRigs>().Tick();

    world.Sweep();

    Layout::RebuildInvalid();

    // Without drawing, the rest of the frame still happens, layout and scene changes included.
    if (draw) {
        Service<Canvases>().Prepare();
        Service<Graphics>().DrawCameras();
        Service<Canvases>().Draw();
    }

    // Ends what `Interpolate` began: the late hooks, the cameras and the drawing in between work
    // with interpolated poses, the next physics step does not.
    Service<Simulation>().Restore();
    if (draw) platform_->Present();
    // Last, so that a change of scene falls between two frames.
    Service<Scenes>().Tick();
}

void Application::RunPhysicsSteps() {
    World& world = Service<World>();
    // A frame may run no step, or several, depending on the time the clock has gathered.
    while (Service<Clock>().TakeStep()) {
        Service<CameraRigs>().BeforeStep();
        world.RunPhysicsStepHooks();
        Service<TweenPlayer>().TickPhysicsStep();
        Service<Simulation>().Step();
        Service<CameraRigs>().AfterStep();
        world.RunStartHooks();
    }
}

void Application::SetFocus(bool focused) {
    // Telling the same state twice does nothing, so a fatal error that comes while the focus is
    // already lost does not notify the world again.
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) Service<Input>().LetGoOfAll();
    Service<World>().NotifyFocus(focused);
    // After the hooks, so that preferences they have just set are written too.
    if (!focused) Preferences::Flush();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) Service<Input>().LetGoOfAll();
    // Null on a platform without sound, where the constructor makes no speakers.
    if (const auto* speakers = Services::Find<Speakers>()) speakers->SetPaused(paused);
    Service<World>().NotifyPause(paused);
    if (paused) Preferences::Flush();
}

}  // namespace Engine
