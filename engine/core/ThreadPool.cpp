/*
 * Passes each job from waiting_ through a worker to finished_, from where Deliver runs its done on
 * the calling thread. One mutex guards both queues and ending_.
 */
#include "engine/core/ThreadPool.h"

namespace Engine {
namespace {

constexpr size_t kWorkers = 3;

}  // namespace

ThreadPool::~ThreadPool() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that a worker cannot miss it between its check and its sleep.
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void ThreadPool::Post(std::function<void()> work, std::function<void()> done) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::make_unique<Job>(std::move(work), std::move(done)));
    }
    while (workers_.size() < kWorkers) workers_.emplace_back(&ThreadPool::Work, this);
    wake_.notify_one();
}

void ThreadPool::Deliver() {
    if (workers_.empty()) return;
    std::vector<std::unique_ptr<Job>> jobs;
    {
        const std::lock_guard lock(mutex_);
        // Taken out first, so that done runs without the lock and may itself post a job.
        jobs.swap(finished_);
    }
    for (const auto& job : jobs) job->done();
}

void ThreadPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        // Tested before the queue, which is how waiting jobs are dropped.
        if (ending_) return;
        std::unique_ptr<Job> job = std::move(waiting_.front());
        waiting_.pop_front();
        // Lets the other workers take jobs while this one runs.
        lock.unlock();
        job->work();
        lock.lock();
        finished_.push_back(std::move(job));
    }
}

}  // namespace Engine
