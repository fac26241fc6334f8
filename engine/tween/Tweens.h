#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class SceneObject;

/// Each tween starts from the value that its target has when it first plays.
namespace Tweens {

/// Calls `begin` once, then `apply` with the eased progress, for as long as `target` lives.
Tween Custom(const Tracked& target, float seconds, std::function<void()> begin,
             std::function<void(float)> apply);

/// Any value that can be added and scaled.
template <class Value, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, Value end, float seconds) {
    const auto start = std::make_shared<Value>();
    return Custom(
        target, seconds, [=] { *start = get(); },
        [=](float t) { set(t == 1 ? end : *start + (end - *start) * t); });
}

Tween Move(SceneObject& object, const Vec3& position, float seconds);
Tween MoveLocal(SceneObject& object, const Vec3& position, float seconds);
/// The short way round.
Tween Rotate(SceneObject& object, const Quat& rotation, float seconds);
Tween RotateLocal(SceneObject& object, const Quat& rotation, float seconds);
Tween Scale(SceneObject& object, const Vec3& scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

/// An empty sequence. Its own settings decide when its parts advance.
Tween Sequence(const Tracked& target);
/// A delayed call that is killed like any tween.
Tween Delay(float seconds, Action action);

/// Kills the tweens and sequences that were made with that target.
void Kill(const Tracked& target);
void KillAll();

}  // namespace Tweens

/// Advances the tweens for the frame loop.
class TweenPlayer {
public:
    void TickFrame() { Tick(false); }
    void TickPhysicsStep() { Tick(true); }

    Tween Add(std::shared_ptr<TweenState> tween);
    /// All of them for null.
    void Kill(const Tracked* target);

private:
    void Tick(bool physicsStep);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace Engine

namespace Tweens = Engine::Tweens;
