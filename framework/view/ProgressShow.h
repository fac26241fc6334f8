#pragma once

#include "engine/scene/Component.h"

namespace Kavo {

/// Counts a value towards a target in a fixed number of frames, however far that is.
class ProgressShow : public Engine::Component {
public:
    using ValueAction = Engine::Callback<void(float)>;

    static void Describe(Engine::TypeBuilder<ProgressShow>& type);

    /// Rests at `start`. `fP` gets that and every later value; `fD` is called at each arrival.
    void Init(float start, ValueAction fP = {}, Engine::Action fD = {});
    float TargetValue() const { return targetValue_; }
    void SetTargetValue(float target);

    float CurrentValue = 0;
    /// Frames for a move.
    float step = 60;

private:
    void OnFrame() override;

    float targetValue_ = 0;
    float change_ = 0.01f;
    ValueAction funcProgress_;
    Engine::Action funcDone_;
};

}  // namespace Kavo
