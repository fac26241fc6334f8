/*
 * Carries work from any thread to the main thread through one locked queue. Each `Enqueue`
 * overload for a callable wraps it in a routine that waits first, and all of them end in the
 * overload that pushes a routine. `OnFrame` then pops and starts them in order. The queue belongs
 * to no dispatcher, so work may be queued before one exists.
 */
#include "framework/driver/MainThreadDispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/core/Service.h"

namespace Kavo {

namespace {

// Not a service, as those belong to the main thread.
std::atomic<MainThreadDispatcher*> registered;
/// Recursive, as a routine's first step may queue more.
std::recursive_mutex queueMutex;
std::deque<Routine> executionQueue;

/// Keeps what one application left in the queue from running in the next.
struct QueueCleaner {
    ~QueueCleaner() {
        const std::lock_guard lock(queueMutex);
        executionQueue.clear();
    }
};

// The values are taken by copy, as the routine goes on after the caller has returned and
// references would dangle.
template <class Function, class... Values>
Routine AfterTwoFrames(Function action, Values... values) {
    co_await NextFrame{};
    co_await NextFrame{};
    action(values...);
}

Routine AfterSeconds(float seconds, Engine::Action action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

void MainThreadDispatcher::Enqueue(Routine action) {
    const std::lock_guard lock(queueMutex);
    executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Enqueue(Engine::Action action) {
    Enqueue(AfterTwoFrames(std::move(action)));
}

void MainThreadDispatcher::Enqueue(Engine::Callback<void(bool)> action, bool value) {
    Enqueue(AfterTwoFrames(std::move(action), value));
}

void MainThreadDispatcher::Enqueue(Engine::Callback<void(const std::string&)> action,
                                   std::string value) {
    Enqueue(AfterTwoFrames(std::move(action), std::move(value)));
}

void MainThreadDispatcher::EnqueueTime1(Engine::Action action) {
    Enqueue(AfterSeconds(1, std::move(action)));
}

void MainThreadDispatcher::EnqueueTime2(Engine::Action action) {
    Enqueue(AfterSeconds(2, std::move(action)));
}

bool MainThreadDispatcher::Exists() {
    return registered != nullptr;
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    // Reads the pointer once, so that the test and the result agree even if another thread sees it
    // change.
    if (MainThreadDispatcher* instance = registered) return *instance;
    throw std::logic_error("an object with a MainThreadDispatcher must be added to the scene");
}

void MainThreadDispatcher::OnCreated() {
    // Called for its side effect: the service's destructor empties the queue.
    Engine::Service<QueueCleaner>();
    if (!Exists()) registered = this;
}

void MainThreadDispatcher::OnFrame() {
    const std::lock_guard lock(queueMutex);
    // A routine's first step may destroy this dispatcher, so that is checked before each start;
    // what is left stays queued.
    while (!executionQueue.empty() && IsLive()) {
        const Routine routine = std::move(executionQueue.front());
        // Removed before the start, so that anything the first step queues finds a consistent
        // queue and runs in this same drain.
        executionQueue.pop_front();
        Start(routine);
    }
}

void MainThreadDispatcher::OnDestroyed() {
    if (registered == this) registered = nullptr;
}

}  // namespace Kavo
