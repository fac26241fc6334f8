#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Task.h"

namespace Engine {

/// A few worker threads, started at the first job. When it ends it waits for the running jobs and
/// drops the rest.
class ThreadPool {
public:
    ~ThreadPool();

    /// Runs `work` on a worker, then `done` on the main thread, where both are also destroyed.
    void Post(std::function<void()> work, std::function<void()> done);
    /// Runs the `done` of the jobs that have finished. Once a frame.
    void Deliver();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<Job>> waiting_;
    std::vector<std::unique_ptr<Job>> finished_;
    std::vector<std::thread> workers_;
    bool ending_ = false;
};

/// Runs a function on a worker; the task ends on the main thread with its result or failure.
/// The function must touch no scene object and no service.
template <class Function, class T = std::invoke_result_t<Function>>
Task<T> RunInBackground(Function function) {
    const auto state = std::make_shared<TaskState<T>>();
    const auto outcome = std::make_shared<TaskState<T>>();
    Service<ThreadPool>().Post(
        [outcome, function = std::move(function)]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    function();
                } else {
                    outcome->value.emplace(function());
                }
            } catch (...) {
                outcome->failure = std::current_exception();
            }
        },
        [state, outcome] {
            state->value = std::move(outcome->value);
            state->failure = std::exchange(outcome->failure, nullptr);
            state->Finish();
        });
    return Task<T>(state);
}

}  // namespace Engine
