/*
 * Times whole frames with many objects in the scene, whose components either turn their object in
 * each frame or do nothing. Idling with 0 objects gives the cost of an empty frame.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

struct Spinner : Component {
    void OnFrame() override {
        // `angleAxis` takes radians, so `speed` is in radians per second whatever the frame rate.
        const Quat turn = glm::angleAxis(speed * Time::Delta(), kUp);
        Object().SetLocalRotation(Object().LocalRotation() * turn);
    }
    float speed = 1;
};

struct Idler : Component {};

template <class T>
void FrameOf(benchmark::State& state) {
    BenchApplication app;
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Object").Add<T>();
    // The first frame also starts all the new components, so it is not timed.
    app.Step();
    app.Step();
    for (auto _ : state) app.Step();
}

BENCHMARK(FrameOf<Spinner>)
    ->Name("Spin")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOf<Idler>)->Name("Idle")->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
