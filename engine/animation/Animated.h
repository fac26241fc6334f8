#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {

class Playback;
struct StateMachine;

/// What the components that play clips on their object and those below it have in common; see
/// docs/animation.md. Naming a state that does not exist throws a `ContentError` that names it.
class Animated : public Component {
public:
    Animated();
    ~Animated() override;
    static void Describe(TypeBuilder<Animated>& type);

    /// The states. Without one, each clip of the object's model is a state that plays once.
    Asset<StateMachine> machine;
    float speed = 1;
    /// Whether it goes on while the game's time stands still.
    bool unscaledTime = false;

    /// The states that it can play: those whose clip exists, the first layer's first.
    std::vector<std::string> States();
    bool HasState(std::string_view state);
    /// The state that plays or is being faded to; empty when there is none.
    const std::string& CurrentState(int layer = 0);
    /// How far that state has come, 1 being its clip's end. It counts on through loops.
    float NormalizedTime(int layer = 0);

protected:
    Playback& GetPlayback();
    /// Shows what has just been started without waiting for the next frame.
    void ApplyIfLive();
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class AnimationSystem;

    std::unique_ptr<Playback> playback_;
};

}  // namespace Engine
