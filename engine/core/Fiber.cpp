/*
 * Runs coroutines in stretches between waits. `Resume` runs a frame to its next suspension and
 * enrols the fiber with the `Scheduler` the first time it stays suspended. `Tick` then polls it
 * until it is due, and `End` destroys the frame, stops the child and resumes the waiters.
 */
#include "engine/core/Fiber.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

Fiber::~Fiber() {
    if (frame) frame.destroy();
    Report();
}

void Fiber::Start() {
    if (state_ == State::Fresh) Resume();
}

void Fiber::Stop() {
    if (Ended()) return;
    stopRequested_ = true;
    // A running frame must not be destroyed, so the request only dooms it and `Resume` ends it
    // once it suspends.
    if (state_ != State::Running) End(State::Stopped);
}

void Fiber::Finish() {
    if (!Ended()) End(State::Done);
}

void Fiber::Observe() {
    observed_ = true;
    if (failure) std::rethrow_exception(failure);
}

void Fiber::SuspendFor(Wait wait) {
    state_ = State::Timed;
    dueTime_ = (wait.realTime ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
    waitFrame_ = Time::Frame();
    wait_ = std::move(wait);
}

bool Fiber::SuspendOn(Fiber& other) {
    // A doomed fiber suspends even when `other` has ended, which returns control to `Resume` to
    // end it.
    if (other.Ended() && !Doomed()) return false;
    state_ = State::Awaiting;
    if (!other.Ended()) other.waiters_.push_back(shared_from_this());
    return true;
}

bool Fiber::SuspendOnChild(const std::shared_ptr<Fiber>& child) {
    child_ = child;
    child->keepsFailure = true;
    if (!Doomed()) child->Start();
    return SuspendOn(*child);
}

void Fiber::Resume() {
    // Keeps the fiber alive should the coroutine drop the last other reference to it.
    const auto self = shared_from_this();
    if (!Doomed()) {
        state_ = State::Running;
        child_.reset();
        frame.resume();
    }
    if (Ended()) return;
    if (frame.done()) {
        End(State::Done);
    } else if (Doomed()) {
        End(State::Stopped);
    } else if (!std::exchange(scheduled_, true)) {
        Service<Scheduler>().fibers_.push_back(self);
    }
}

void Fiber::Poll() {
    if (owner.Expired()) return Stop();
    if (state_ != State::Timed || Time::Frame() == waitFrame_) return;
    if (!Time::Reached(wait_.realTime ? Time::UnscaledNow() : Time::Now(), dueTime_)) return;
    // An expired condition tests false just as an empty one does, so without this check the fiber
    // would go on as if the condition were met.
    if (wait_.until.Expired()) return Stop();
    try {
        if (wait_.until && !wait_.until()) return;
    } catch (...) {
        Log::Failure(owner.Get(), std::current_exception());
        return Stop();
    }
    if (!Ended()) Resume();
}

void Fiber::End(State state) {
    const auto self = shared_from_this();
    // Set before anything is torn down, so a `Stop` that comes back here returns at once.
    state_ = state;
    wait_ = {};
    if (const auto child = std::exchange(child_, nullptr)) child->Stop();
    if (const auto ended = std::exchange(frame, nullptr)) ended.destroy();
    if (!keepsFailure) Report();
    for (const auto& waiter : std::exchange(waiters_, {})) {
        if (waiter->state_ == State::Awaiting) waiter->Resume();
    }
}

void Fiber::Report() {
    if (!failure || std::exchange(observed_, true)) return;
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return;
    } catch (...) {
        Log::Failure(owner.Get(), failure);
    }
}

void Scheduler::Tick() {
    // Resumed fibers may add others to the list, hence the index and the fixed count; the new ones
    // are first polled in the next tick.
    for (size_t i = 0, count = fibers_.size(); i < count; ++i) {
        Fiber& fiber = *fibers_[i];
        if (!fiber.Ended()) fiber.Poll();
    }
    std::erase_if(fibers_, [](const auto& fiber) { return fiber->Ended(); });
}

void Scheduler::StopAll() {
    // All are doomed first, so that stopping one cannot wake another that awaits it.
    for (const auto& fiber : fibers_) fiber->stopRequested_ = true;
    for (const auto& fiber : std::exchange(fibers_, {})) fiber->Stop();
}

}  // namespace Engine
