#pragma once

#include <optional>

#include "engine/core/Routine.h"

namespace Engine {

template <class T>
struct TaskState : Fiber {
    TaskState() { keepsFailure = true; }
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

template <class T>
struct TaskPromise : FiberPromise<TaskState<T>> {
    using FiberPromise<TaskState<T>>::FiberPromise;
    void return_value(T value) { this->fiber->value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : FiberPromise<TaskState<void>> {
    using FiberPromise::FiberPromise;
    void return_void() {}
};

/// Hands a new coroutine to its fiber, which runs it before the call returns.
struct StartAtOnce : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const { fiber->Start(); }
    Fiber* fiber;
};

/// A coroutine with a result. It runs at once up to its first wait and goes on by itself, on the
/// main thread, whether or not anyone keeps or awaits it; deactivating its owner does not end it,
/// destroying the owner does. A failure is thrown into those who await it, or else logged.
template <class T = void>
class Task {
public:
    struct promise_type : TaskPromise<T> {
        using TaskPromise<T>::TaskPromise;
        Task get_return_object() {
            return Task(this->Release(std::coroutine_handle<promise_type>::from_promise(*this)));
        }
        StartAtOnce initial_suspend() noexcept { return {{}, this->fiber}; }
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

    /// True once it has its result, has failed or was cancelled.
    bool Ended() const { return state_ && state_->Ended(); }
    bool Failed() const { return Ended() && (!state_->Done() || state_->failure); }
    /// Throws its failure, or `Cancelled` when it has no result.
    T Result() const {
        if (!state_ || !state_->Done()) throw Cancelled();
        state_->Observe();
        if constexpr (!std::is_void_v<T>) return state_->value.value();
    }

    bool await_ready() const { return !state_; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return waiter.promise().fiber->SuspendOn(*state_);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

/// The giving end of a task that is no coroutine. Main thread only.
template <class T = void>
class TaskSource {
public:
    Task<T> Get() const { return Task<T>(state_); }

    template <class... Value>
    void Complete(Value&&... value) const {
        state_->value.emplace(std::forward<Value>(value)...);
        state_->Finish();
    }
    void Fail(std::exception_ptr failure) const {
        state_->failure = std::move(failure);
        state_->Finish();
    }

private:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

}  // namespace Engine

using Engine::Task;
