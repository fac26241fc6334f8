/*
 * Times drawing to an offscreen surface of 1280x720, and the loading of models. The two drawing
 * benchmarks load a small scene, run some frames untimed and then time whole steps, with counters
 * that tell how much was drawn. The loading runs no frames at all.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

// The mosquito and the camera are both children of the turntable, so turning it carries them
// around the human together, and the mosquito keeps its place in the view.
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
    // Twelve turns of 30 degrees make one full circle, so each view that is timed has been drawn
    // once before.
    for (int i = 0; i < 12; ++i) step();
    // The loop adds up the counts of all frames, and this flag has the library divide the sums by
    // the number of iterations.
    state.counters["draws"] = state.counters["triangles"] = {0, benchmark::Counter::kAvgIterations};
    for (auto _ : state) {
        step();
        state.counters["draws"].value += Service<Graphics>().counts.draws;
        state.counters["triangles"].value += Service<Graphics>().counts.triangles;
    }
}

/// A grid of triangles that fills the view, turned towards it or away, or that lies just beside it:
/// what the driver pays for each triangle, apart from its pixels.
void DrawTriangles(benchmark::State& state) {
    // The order matters: the benchmark's second argument, 0 to 2, is cast to this.
    enum Lie { kFacing, kTurnedAway, kBeside };
    const auto side = static_cast<std::uint32_t>(state.range(0));
    const auto lie = static_cast<Lie>(state.range(1));
    BenchApplication app(std::make_unique<OffscreenPlatform>(1280, 720));
    app.LoadObjects(R"({"name": "Grid"}, {"name": "Eye", "position": [0, 0, -1], "components": [
        {"type": "Camera", "orthographic": true, "orthographicSize": 1}]})");

    // Two units high and as wide as the view.
    const Vec2 size(2 * 1280.0f / 720, 2);
    // A whole width to the side: the view ends at x = 1.78, and the grid then reaches from 1.78 to
    // 5.33.
    const float shift = lie == kBeside ? size.x : 0;
    auto grid = std::make_shared<Mesh>();
    for (std::uint32_t y = 0; y <= side; ++y) {
        for (std::uint32_t x = 0; x <= side; ++x) {
            // A side of n cells needs n + 1 points, hence the `<=` in both loops. With a side of
            // 40, x = 0 gives -1.78 and x = 40 gives 1.78.
            const Vec2 at = Vec2(x, y) / static_cast<float>(side) * size - size / 2.0f;
            grid->points.push_back({{at.x + shift, at.y, 0}, {0, 0, -1}});
            grid->paints.push_back({});
        }
    }
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            // Points are stored row by row, `side + 1` to a row. With a side of 40, the cell at x
            // = 3, y = 2 has `low` = 2 * 41 + 3 = 85 and `high` = 126.
            const std::uint32_t low = y * (side + 1) + x;
            const std::uint32_t high = low + side + 1;
            // Both orders cover the same two triangles. Swapping the last two corners of each
            // reverses its winding, which turns its face away.
            const auto cell = lie == kTurnedAway
                                  ? std::array{low, high + 1, low + 1, low, high, high + 1}
                                  : std::array{low, low + 1, high + 1, low, high + 1, high};
            grid->indices.insert(grid->indices.end(), cell.begin(), cell.end());
        }
    }
    grid->parts = {{0, static_cast<std::uint32_t>(grid->indices.size())}};
    // Has to follow the shift, or the bounds would claim that a grid beside the view is inside it.
    grid->bounds = {{shift - size.x / 2, -1, 0}, {shift + size.x / 2, 1, 0}};
    auto& renderer = Service<World>().FindObject("Grid")->Add<MeshRenderer>();
    renderer.materials = {Material("Unlit")};
    renderer.SetMesh(grid);

    for (int i = 0; i < 10; ++i) app.Step();
    for (auto _ : state) app.Step();
    // Worked out from the grid, two for each cell, so it is the same for all three lies: 3200 for
    // a side of 40.
    state.counters["triangles"] = 2.0 * side * side;
}

// The application takes no step. It is there for the services that its constructor sets up.
void Import(benchmark::State& state, const char* path) {
    const BenchApplication app;
    for (auto _ : state) benchmark::DoNotOptimize(Model::Load(path));
}

// Processor time is taken over all threads of the process, since a driver may draw on threads of
// its own.
BENCHMARK(DrawRoom)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTriangles)
    ->ArgsProduct({{1, 40, 100}, {0, 1, 2}})
    ->ArgNames({"side", "lie"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, room, "models/rooms/living_room.glb")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, human, "models/humans/gus.glb")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, mosquito, "models/mosquito.glb")->Unit(benchmark::kMillisecond);

}  // namespace
