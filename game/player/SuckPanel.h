#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"

namespace Engine {
class Image;
}  // namespace Engine

/// The tapping game on a human's skin: fill the bar before the time runs out.
class SuckPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SuckPanel>& type);

    /// Opens a new attempt, or ends all that runs.
    void StartSuck(bool suck);
    void HandleTap();
    int GetCollectedBlood() const { return static_cast<int>(currentBlood); }
    int N() const { return n_; }

    int maxBlood = 100;
    Ref<JustButton> btnTap;
    Ref<Engine::Image> imgTimeFill;
    Ref<Engine::Image> imgBloodFill;
    Ref<SceneObject> tapHand;

private:
    void OnStarted() override;
    Routine CountDown();
    Routine TapEffect();
    Routine Decrease();
    void Pause();
    void Complete();
    void EndSuck();
    void LetGo();

    float suckTime = 5;
    float bloodPerTap = 1;
    float timeLeft = 0;
    float currentBlood = 0;
    float sinceTap_ = 0;
    /// Taps came no more than two seconds apart.
    bool isTapping = false;
    bool completed = false;
    bool isSucking = false;
    int n_ = 0;
    RoutineHandle countdown_;
    RoutineHandle tapEffect_;
    RoutineHandle decrease_;
};
