#pragma once

#include "engine/core/Fiber.h"

namespace Engine {

/// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    /// True when it was given a routine, also one that has ended since.
    explicit operator bool() const { return fiber_ != nullptr; }
    bool Running() const { return fiber_ && !fiber_->Ended(); }
    /// Does nothing when empty or ended. A routine that stops itself runs on to its next wait.
    void Stop() const {
        if (fiber_) fiber_->Stop();
    }

    bool await_ready() const { return !fiber_; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return waiter.promise().fiber->SuspendOn(*fiber_);
    }
    void await_resume() const {}

private:
    std::shared_ptr<Fiber> fiber_;
};

/// A coroutine that runs over several frames. It does nothing until it is handed to
/// `Component::Start` or awaited by another, and is dropped when the object whose member function
/// it is gets destroyed. Take parameters by value, and never make one from a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type : FiberPromise<Fiber> {
        using FiberPromise::FiberPromise;
        Routine get_return_object() {
            return Routine(Release(std::coroutine_handle<promise_type>::from_promise(*this)));
        }
        void return_void() {}
    };

    RoutineHandle Handle() const { return RoutineHandle(fiber_); }
    /// Runs it up to its first wait with no host: only its owner's end stops it.
    RoutineHandle Start() const {
        fiber_->Start();
        return Handle();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return waiter.promise().fiber->SuspendOnChild(fiber_);
    }
    void await_resume() const { fiber_->Observe(); }

private:
    explicit Routine(std::shared_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    std::shared_ptr<Fiber> fiber_;
};

/// The base of the waits below, which routines and tasks both may await.
class TimedWait {
public:
    bool await_ready() const { return !wait_.until.Expired() && wait_.until(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().fiber->SuspendFor(std::move(wait_));
    }
    void await_resume() const {}

protected:
    explicit TimedWait(Fiber::Wait wait) : wait_(std::move(wait)) {}

private:
    Fiber::Wait wait_;
};

struct NextFrame : TimedWait {
    NextFrame() : TimedWait({}) {}
};

/// Scaled seconds, and at least one frame.
struct Seconds : TimedWait {
    explicit Seconds(float seconds) : TimedWait({seconds, false, {}}) {}
};

/// Seconds that pass also while the time scale is 0.
struct RealSeconds : TimedWait {
    explicit RealSeconds(float seconds) : TimedWait({seconds, true, {}}) {}
};

/// Asks at once and then every frame. The routine is dropped when the condition's owner goes.
struct Until : TimedWait {
    explicit Until(Condition condition) : TimedWait({0, false, std::move(condition)}) {}
};

}  // namespace Engine

using Engine::NextFrame;
using Engine::RealSeconds;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Seconds;
using Engine::Until;
