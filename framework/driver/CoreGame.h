#pragma once

#include "engine/scene/SceneObject.h"

namespace Kavo {

/// The framework's heartbeat: without one, no timer counts down. The first outlives every scene
/// load, and any later one destroys its own object.
class CoreGame : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CoreGame>& type);

    static inline Ref<CoreGame> Instance;
    /// Whether `Ez::Log` and `Ez::LogError` print. True until the first driver sets it to `dev`.
    static bool& DEV();
    /// Queues an action for the driver's next frame. Only the main thread may call it.
    static void RunOnMainThread(Engine::Action act);

    void Save() {}

    bool initSDK = false;
    bool dev = false;

private:
    void OnCreated() override;
    void OnFrame() override;
    void HandleQuit() override;
};

}  // namespace Kavo
