/*
 * Makes tweens from the getters and setters of scene objects, and advances them. The factories
 * fill a `TweenState` and hand it to `TweenPlayer`, which shares its ownership with the handles. A
 * tick adds to each tween's own clock, plays it to that time and kills it once it has ended.
 * Killed tweens stay in the list until the end of a tick, so callbacks may kill or add tweens
 * while the list is being walked.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

template <class Get, class Set>
Tween Turn(SceneObject& object, Get get, Set set, const Quat& end, float seconds) {
    // Shared by both functions: the first writes the start when the tween begins, the second reads
    // it at each step.
    const auto start = std::make_shared<Quat>();
    return Tweens::Custom(
        object, seconds, [=, &object] { *start = (object.*get)(); },
        [=, &object](float t) { (object.*set)(glm::normalize(glm::slerp(*start, end, t))); });
}

}  // namespace

Tween Tweens::Custom(const Tracked& target, float seconds, std::function<void()> begin,
                     std::function<void(float)> apply) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->seconds = seconds;
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return Service<TweenPlayer>().Add(std::move(tween));
}

Tween Tweens::Move(SceneObject& object, const Vec3& position, float seconds) {
    // Capturing a reference by reference refers to the object itself, so these functions outlast
    // this call. `PlayTo` checks that the target lives before it runs them.
    return To(
        object, [&] { return object.Position(); },
        [&](const Vec3& value) { object.SetPosition(value); }, position, seconds);
}

Tween Tweens::MoveLocal(SceneObject& object, const Vec3& position, float seconds) {
    return To(
        object, [&] { return object.LocalPosition(); },
        [&](const Vec3& value) { object.SetLocalPosition(value); }, position, seconds);
}

Tween Tweens::Rotate(SceneObject& object, const Quat& rotation, float seconds) {
    return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, seconds);
}

Tween Tweens::RotateLocal(SceneObject& object, const Quat& rotation, float seconds) {
    return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation,
                seconds);
}

Tween Tweens::Scale(SceneObject& object, const Vec3& scale, float seconds) {
    return To(
        object, [&] { return object.LocalScale(); },
        [&](const Vec3& value) { object.SetLocalScale(value); }, scale, seconds);
}

Tween Tweens::Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec3(scale), seconds);
}

Tween Tweens::Sequence(const Tracked& target) {
    // It has no length or functions of its own; `Append` and `Join` stretch it as parts arrive.
    return Custom(target, 0, {}, {});
}

Tween Tweens::Delay(float seconds, Action action) {
    // With no target, it is not found by a `Kill` for one.
    auto tween = std::make_shared<TweenState>();
    tween->seconds = seconds;
    tween->onComplete = std::move(action);
    return Service<TweenPlayer>().Add(std::move(tween));
}

void Tweens::Kill(const Tracked& target) {
    Service<TweenPlayer>().Kill(&target);
}

void Tweens::KillAll() {
    Service<TweenPlayer>().Kill(nullptr);
}

Tween TweenPlayer::Add(std::shared_ptr<TweenState> tween) {
    return Tween(tweens_.emplace_back(std::move(tween)));
}

void TweenPlayer::Kill(const Tracked* target) {
    // The count is taken first, so tweens added by a callback are left alone. An index stays good
    // when the list grows, and so does the reference to the state, which lies outside the list.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        // A part is killed by its sequence, even if the part's own target is the one given.
        if (tween.isPart || (target && tween.target != target)) continue;
        Log::Guard(tween.target.Get(), [&] { tween.Kill(); });
    }
}

void TweenPlayer::Tick(bool physicsStep) {
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        // Each tween advances in one of the two ticks, never in both.
        if (tween.isPart || tween.killed || tween.inPhysicsStep != physicsStep) continue;
        // `Unscaled` has no effect in the physics step.
        tween.elapsed += tween.unscaled && !physicsStep ? Time::UnscaledDelta() : Time::Delta();
        // A tween that throws ends, or it would log the same error in every frame.
        bool goesOn = false;
        Log::Guard(tween.target.Get(),
                   [&] { goesOn = !tween.PlayTo(tween.elapsed) && !tween.target.Expired(); });
        // Completed tweens pass through here too, which is how `onKill` comes to run after
        // `onComplete`.
        if (!goesOn) Log::Guard(tween.target.Get(), [&] { tween.Kill(); });
    }
    // Erasing earlier would shift the indices above. Parts leave the list as well, but live on in
    // their sequence.
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed || tween->isPart; });
}

}  // namespace Engine
