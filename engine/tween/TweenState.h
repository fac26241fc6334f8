#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// What a `Tween` handle points to. Private to the tween system.
struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// With its delay and all its loops.
    float FullLength() const;
    /// Plays on to a time counted from before its delay. True when that completes it.
    bool PlayTo(double time);
    void Kill();

    Ref<const Tracked> target;
    /// Reads the start value, when the tween first plays.
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::vector<Part> parts;
    float lastStart = 0;

    float seconds = 0;
    float delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool inPhysicsStep = false;
    bool unscaled = false;
    Action onComplete;
    Action onKill;

    double elapsed = 0;
    int loopsDone = 0;
    bool begun = false;
    bool isPart = false;
    bool completed = false;
    bool killed = false;

private:
    void Show(double time, int loopIndex);
    void Rewind();
};

}  // namespace Engine
