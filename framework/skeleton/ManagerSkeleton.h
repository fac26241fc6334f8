#pragma once

#include <array>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Kavo {

/// One request to a `ManagerSkeleton`.
struct AnimData {
    std::string name;
    bool loop = true;
    /// Restarts the animation when it is already playing.
    bool playAgain = true;
    int track = 0;
    float atTime = -1;
};

/// Holds the place of a skeletal animation's wrapper: it follows the framework's time scale and
/// keeps its callbacks, but plays nothing.
class ManagerSkeleton : public Engine::Component {
public:
    using AnimEvent = Engine::Callback<void(const std::string&)>;
    static constexpr int kTracks = 5;

    static void Describe(Engine::TypeBuilder<ManagerSkeleton>& type);

    int Status() const { return 0; }
    float TimeScale() const { return currentTimeScale_; }
    void SetTimeScale(float scale) { currentTimeScale_ = StandAlone ? 1 : scale; }

    /// A track that does not exist is ignored.
    void SetDoneEvent(Engine::Action act, int track = 0);
    void SetAnimEvent(AnimEvent act, int track = 0);

    std::string AnimName(int /*track*/ = 0) const { return ""; }
    bool CheckAnim(std::string_view /*animName*/) const { return false; }
    void PlayAnim(std::string_view /*animName*/, bool /*loop*/ = true, bool /*playAgain*/ = true,
                  int /*track*/ = 0, float /*atTime*/ = -1) {}
    void SetSkin(std::string_view /*name*/) {}
    void InitEvent() {}
    void Clear(int /*track*/ = -1) {}

    /// Ignores the framework's time scale.
    bool StandAlone = false;
    float TimeScaleFactor = 1;
    std::array<AnimEvent, kTracks> eventCallback;
    std::array<Engine::Action, kTracks> doneCallback;
    AnimData animData;

private:
    void OnStarted() override;
    void OnDestroyed() override;

    float currentTimeScale_ = 1;
};

}  // namespace Kavo
