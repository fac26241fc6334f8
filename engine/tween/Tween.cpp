/*
 * Plays a tween up to a given time and builds sequences out of smaller tweens. `PlayTo` splits the
 * time into finished loops and a rest; `Show` turns these into an eased value and hands the time
 * on to the parts, which run `PlayTo` in turn. The setters write into the state that copies of a
 * handle share.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

constexpr float kShortestLoop = 1e-4f;
/// A sequence at its end plays its parts this far past theirs, so that rounding leaves none
/// unfinished.
constexpr double kPastTheEnd = 1e-5;

}  // namespace

float TweenState::FullLength() const {
    // An endless tween counts as one loop: a delay of 0.5 and 2 seconds give 6.5 for three loops,
    // but 2.5 for `kForever`.
    return delay + seconds * static_cast<float>(std::max(loops, 1));
}

bool TweenState::PlayTo(double time) {
    if (completed || killed || target.Expired() || !Time::Reached(time, delay)) return false;
    // `Rewind` leaves `begun` set, so later loops start from the value read the first time.
    if (!std::exchange(begun, true) && begin) begin();

    const auto timeInLoop = [&] { return time - delay - static_cast<double>(seconds) * loopsDone; };
    // One long frame may finish several loops. At time 2.5, three loops of 1 second show the ends
    // of loops 0 and 1, then 0.5 of loop 2.
    while (Time::Reached(timeInLoop(), seconds)) {
        Show(seconds, loopsDone);
        if (killed || target.Expired()) return false;
        if (++loopsDone == loops) {
            // Set before the callback, which thus sees a tween that no longer plays.
            completed = true;
            onComplete();
            return true;
        }
        for (const Part& part : parts) part.tween->Rewind();
        // An endless loop of next to no length would never catch up with the clock.
        if (seconds < kShortestLoop) return false;
    }
    Show(timeInLoop(), loopsDone);
    return false;
}

void TweenState::Show(double time, int loopIndex) {
    if (apply) {
        const float t = seconds > 0 ? static_cast<float>(time / seconds) : 1;
        // Odd loops run backwards along the same curve, as the progress is turned before it is
        // eased: 0.25 becomes 0.75.
        const bool back = loop == Tween::Loop::Yoyo && loopIndex % 2 == 1;
        apply(Eased(ease, back ? 1 - t : t));
    }
    const bool atEnd = time >= seconds;
    for (size_t i = 0; i < parts.size() && !killed && !target.Expired(); ++i) {
        // A copy, and an index for the loop, as a part's callback may add parts and move the list.
        const Part part = parts[i];
        part.tween->PlayTo(atEnd ? part.tween->FullLength() + kPastTheEnd : time - part.start);
    }
}

void TweenState::Rewind() {
    completed = false;
    loopsDone = 0;
    for (const Part& part : parts) part.tween->Rewind();
}

void TweenState::Kill() {
    // Marked first, so that a callback that kills it again returns here and `onKill` runs once.
    if (std::exchange(killed, true)) return;
    for (const Part& part : parts) part.tween->Kill();
    onKill();
}

Tween Tween::SetEase(Ease ease) const {
    State().ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    State().delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    // `PlayTo` compares after counting up, so a count of 0 would never match and play forever.
    State().loops = count == 0 ? 1 : count;
    State().loop = loop;
    return *this;
}

Tween Tween::InPhysicsStep() const {
    State().inPhysicsStep = true;
    return *this;
}

Tween Tween::Unscaled() const {
    State().unscaled = true;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    State().onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(Action action) const {
    State().onKill = std::move(action);
    return *this;
}

Tween Tween::Append(const Tween& part) const {
    return Insert(part, State().seconds);
}

Tween Tween::Join(const Tween& part) const {
    // After appending 2 seconds and joining 3, both start at 0 and the next `Append` starts at 3.
    return Insert(part, State().lastStart);
}

Tween Tween::AppendInterval(float seconds) const {
    State().seconds += seconds;
    return *this;
}

Tween Tween::AppendCallback(Action action) const {
    return Append(Tweens::Delay(0, std::move(action)));
}

bool Tween::IsPlaying() const {
    return state_ && !state_->killed && !state_->completed && !state_->target.Expired();
}

void Tween::Kill() const {
    // The copy keeps the state alive if `onKill` drops this handle.
    if (const auto state = state_) state->Kill();
}

TweenState& Tween::State() const {
    if (!state_) throw std::logic_error("the tween is empty");
    return *state_;
}

Tween Tween::Insert(const Tween& part, float start) const {
    TweenState& sequence = State();
    // The player skips parts from now on, so that only the sequence advances them.
    part.State().isPart = true;
    sequence.parts.push_back({start, part.state_});
    sequence.lastStart = start;
    // The part's length is read once, here; a later change to its delay or loops does not stretch
    // the sequence.
    sequence.seconds = std::max(sequence.seconds, start + part.State().FullLength());
    return *this;
}

}  // namespace Engine
