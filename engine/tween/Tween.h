#pragma once

#include <memory>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenState;

/// A handle to a tween or a sequence of them; see Tweens.h for how to make one. It plays whether
/// or not the handle is kept, and ends silently when its target is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all. A sequence always restarts.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Advances in the physics step instead of the frame.
    Tween InPhysicsStep() const;
    /// Advances also while the time scale is 0.
    Tween Unscaled() const;
    Tween OnComplete(Action action) const;
    /// Runs when it ends in any way, after `OnComplete`.
    Tween OnKill(Action action) const;

    // For a sequence. Set a part's delay and loops before adding it.

    /// Plays after all before it.
    Tween Append(const Tween& part) const;
    /// Plays beside the part last appended.
    Tween Join(const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsPlaying() const;
    /// Ends it where it is, without completing it. Does nothing when empty or ended.
    void Kill() const;

private:
    TweenState& State() const;
    Tween Insert(const Tween& part, float start) const;

    std::shared_ptr<TweenState> state_;
};

}  // namespace Engine
