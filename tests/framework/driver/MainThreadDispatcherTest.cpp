/*
 * Checks the queue through which any thread can hand calls to the main thread. Calls are put in by
 * static functions, drained by the dispatcher during a frame, and run after a delay counted in
 * frames or in scaled seconds. A dispatcher object must exist before its instance is asked for, so
 * the tests make one first, and the frames they step do the rest.
 */
#include "framework/driver/MainThreadDispatcher.h"

#include <thread>

#include "tests/framework/FrameworkTest.h"

namespace {

using namespace Engine;
using Dispatcher = Kavo::MainThreadDispatcher;
using DispatcherTest = FrameworkTest;

TEST_F(DispatcherTest, CallsComeTwoFramesOrScaledSecondsAfterTheDrain) {
    Make<Dispatcher>();
    std::string heard;
    // The longer delay is queued first, so the order heard later comes from the delays and not
    // from the queue.
    Dispatcher::EnqueueTime2({kUnowned, [&] { heard += "2s "; }});
    Dispatcher::EnqueueTime1({kUnowned, [&] { heard += "1s "; }});
    Dispatcher::Enqueue({kUnowned, [&](const std::string& text) { heard += text; }},
                        std::string("text "));
    Time::SetScale(0);
    // One frame drains the queue and two more pass before the call, so it is heard in the third. A
    // time scale of 0 does not hold it up, since frames are counted here, but it does stop the
    // delays in seconds.
    Step(2);
    EXPECT_EQ(heard, "");
    Step();
    EXPECT_EQ(heard, "text ");
    Run(3s);
    Time::SetScale(1);
    Run(1.5s);
    EXPECT_EQ(heard, "text 1s ");
    Run(1s);
    EXPECT_EQ(heard, "text 1s 2s ");
}

TEST_F(DispatcherTest, OnlyTheEndOfTheFirstUnregistersIt) {
    EXPECT_THROW(Dispatcher::Instance(), std::logic_error);
    Dispatcher& first = Make<Dispatcher>();
    Make<Dispatcher>().Object().Destroy();
    EXPECT_EQ(&Dispatcher::Instance(), &first);

    bool called = false;
    // The call is still waiting when Restart ends the dispatcher; the next one must not inherit
    // it.
    Dispatcher::Enqueue(Action{kUnowned, [&] { called = true; }});
    Restart();
    EXPECT_FALSE(Dispatcher::Exists());
    Make<Dispatcher>();
    Step(5);
    EXPECT_FALSE(called);
}

TEST_F(DispatcherTest, WorkFromManyThreadsRunsOnTheMainOneInItsOrder) {
    constexpr int kJobs = 500;
    Make<Dispatcher>();
    const auto main = std::this_thread::get_id();
    // The counts outlive the threads, which are joined first because they are declared later. The
    // numbers need no lock, as the jobs that change them and the wait that reads them run on the
    // main thread.
    std::array<int, 4> done{};
    std::vector<std::jthread> workers;
    workers.reserve(done.size());
    for (int& count : done) {
        workers.emplace_back([&count, main] {
            for (int job = 0; job < kJobs; ++job) {
                const auto run = [&count, main, job] {
                    EXPECT_EQ(std::this_thread::get_id(), main);
                    // Each worker has its own count, so this proves the order within one worker
                    // and says nothing about the order between two.
                    EXPECT_EQ(count++, job);
                };
                Dispatcher::Instance().Enqueue(Action{kUnowned, run});
            }
        });
    }
    EXPECT_TRUE(AwaitThreads([&] { return std::ranges::min(done) == kJobs; }));
}

}  // namespace
