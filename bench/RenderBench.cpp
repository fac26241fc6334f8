#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

constexpr auto kObjects = R"(
  {"name": "Room", "model": "models/rooms/living_room.glb", "components": [{"type": "Light"}]},
  {"name": "Human", "model": "models/humans/gus.glb"},
  {"name": "Turntable", "children": [
    {"name": "Mosquito", "model": "models/mosquito.glb", "position": [0, 2.5, -4]},
    {"name": "Eye", "position": [0, 2.7, -5.5], "components": [{"type": "Camera"}]}]}
)";

/// Circles a human in a room, with nothing but the drawing at work.
void DrawRoom(benchmark::State& state) {
    BenchApplication app(std::make_unique<OffscreenPlatform>(1280, 720));
    app.LoadObjects(kObjects);
    SceneObject& turntable = *Service<World>().FindObject("Turntable");
    const auto step = [&] {
        turntable.Rotate({0, 30, 0});
        app.Step();
    };
    for (int i = 0; i < 12; ++i) step();
    state.counters["draws"] = state.counters["triangles"] = {0, benchmark::Counter::kAvgIterations};
    for (auto _ : state) {
        step();
        state.counters["draws"].value += Service<Graphics>().counts.draws;
        state.counters["triangles"].value += Service<Graphics>().counts.triangles;
    }
}

void Import(benchmark::State& state, const char* path) {
    const BenchApplication app;
    for (auto _ : state) benchmark::DoNotOptimize(Model::Load(path));
}

BENCHMARK(DrawRoom)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, room, "models/rooms/living_room.glb")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, human, "models/humans/gus.glb")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, mosquito, "models/mosquito.glb")->Unit(benchmark::kMillisecond);

}  // namespace
