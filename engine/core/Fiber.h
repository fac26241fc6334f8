#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// Thrown into whoever awaits a task that was dropped. It ends them too, without an error.
struct Cancelled : std::runtime_error {
    Cancelled() : std::runtime_error("the awaited task was cancelled") {}
};

/// The running state of one routine or task. Game code meets it through `Routine` and `Task`.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    /// What a suspended fiber waits for. It never goes on in the frame in which it began to wait.
    struct Wait {
        float seconds = 0;
        bool realTime = false;
        Condition until;
    };

    Fiber() = default;
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    virtual ~Fiber();

    /// Runs the coroutine up to its first wait.
    void Start();
    /// Drops the coroutine. From inside itself, it runs on to its next wait.
    void Stop();
    /// Ends a fiber that has no coroutine, and lets those that await it go on.
    void Finish();
    bool Ended() const { return state_ == State::Done || state_ == State::Stopped; }
    bool Done() const { return state_ == State::Done; }
    /// Throws its failure, if it has one.
    void Observe();

    void SuspendFor(Wait wait);
    /// Suspends until `other` has ended; false when there is no need to suspend.
    bool SuspendOn(Fiber& other);
    /// Starts `child` and suspends until it has ended. Stopping this one stops the child.
    bool SuspendOnChild(const std::shared_ptr<Fiber>& child);

    std::coroutine_handle<> frame;
    /// The fiber is dropped when this is destroyed.
    Ref<const Tracked> owner;
    std::exception_ptr failure;
    /// A task keeps its failure for whoever awaits it later; a routine's is logged at once.
    bool keepsFailure = false;

private:
    friend class Scheduler;
    enum class State { Fresh, Running, Timed, Awaiting, Done, Stopped };

    void Resume();
    void Poll();
    void End(State state);
    void Report();
    bool Doomed() const { return stopRequested_ || owner.Expired(); }

    State state_ = State::Fresh;
    bool stopRequested_ = false;
    bool scheduled_ = false;
    bool observed_ = false;
    Wait wait_;
    double dueTime_ = 0;
    std::int64_t waitFrame_ = 0;
    std::shared_ptr<Fiber> child_;
    std::vector<std::shared_ptr<Fiber>> waiters_;
};

/// What the promises of routines and tasks share. A member function of a `Tracked` class is owned
/// by its object; a free function by its first argument, when that is a reference to one.
template <class State>
struct FiberPromise {
    FiberPromise() = default;
    template <class First, class... Rest>
    explicit FiberPromise(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Tracked*>) fiber->owner = &first;
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { fiber->failure = std::current_exception(); }

    /// Hands the fiber over to the coroutine's return object; from then on it owns the frame.
    std::shared_ptr<State> Release(std::coroutine_handle<> frame) {
        fiber->frame = frame;
        return std::move(unreleased);
    }

    std::shared_ptr<State> unreleased = std::make_shared<State>();
    State* fiber = unreleased.get();
};

/// Keeps the suspended routines and tasks, and resumes those that are due, in order of starting.
class Scheduler {
public:
    ~Scheduler() { StopAll(); }
    void Tick();
    void StopAll();

private:
    friend class Fiber;
    std::vector<std::shared_ptr<Fiber>> fibers_;
};

}  // namespace Engine
