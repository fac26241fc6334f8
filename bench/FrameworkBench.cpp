/*
 * Times two parts of the framework under load: a frame with many running countdowns, and one event
 * raised to many listeners. Both give their callbacks to the same small component, which does no
 * more than count the calls.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "framework/driver/CoreGame.h"
#include "framework/events/ManagerEvent.h"
#include "framework/timers/ManagerTimer.h"

namespace {

struct Listener : Engine::Component {
    void Count() { ++calls; }
    int calls = 0;
    ManagerTimer timers;
};

/// A whole frame, with one running countdown in each of so many managers.
void Timers(benchmark::State& state) {
    // So long that no countdown ends during the run, and each frame has the same number of them to
    // advance.
    constexpr double kNeverDone = 1e9;
    BenchApplication app;
    SceneObject::Create("Core").Add<Kavo::CoreGame>();
    for (int i = 0; i < state.range(0); ++i) {
        auto& owner = SceneObject::Create("Owner").Add<Listener>();
        owner.timers.Set("delay", kNeverDone, {&owner, &Listener::Count});
    }
    // Keeps the start hooks of all the new components out of the timing.
    app.Step();
    for (auto _ : state) app.Step();
}

void Raise(benchmark::State& state) {
    BenchApplication app;
    for (int i = 0; i < state.range(0); ++i) {
        auto& listener = SceneObject::Create("Listener").Add<Listener>();
        ManagerEvent::RegEvent(EventCMD::DEAD, {&listener, &Listener::Count});
    }
    // No frame runs here, so the time is that of raising the event alone.
    for (auto _ : state) ManagerEvent::RaiseEvent(EventCMD::DEAD, 1);
}

BENCHMARK(Timers)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Raise)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
