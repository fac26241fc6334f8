/*
 * Times the physics of a body flying through a crowded room, and the building of a navigation mesh
 * for that same room.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/navigation/NavMesh.h"
#include "tests/support/Boxes.h"

namespace {

using namespace Engine;

void AddFurnishedRoom() {
    AddRoom();
    for (int i = 0; i < 144; ++i) {
        // Six shelves of 24 boxes, in two rows of twelve along opposite walls. Box 37 is on shelf
        // 1 at x = 1 * 1.6 - 9 = -7.4, y = 1.5 and, as 37 / 12 = 3 is odd, z = 9.
        const int shelf = i / 24;
        AddBox({i % 12 * 1.6f - 9, 0.5f + shelf, i / 12 % 2 ? 9 : -9}, {1.5f, 0.8f, 2});
    }
}

/// A whole frame of one step, in which the body circles and scrapes along the furniture.
void FlightInARoom(benchmark::State& state) {
    BenchApplication app;
    AddFurnishedRoom();
    RigidBody& body = AddFlyer({0, 2, 7});
    float heading = 0;
    for (auto _ : state) {
        // Set anew in each frame, so the body keeps its speed of 4 whatever it hits. Half a degree
        // a frame makes a full circle in 720 frames.
        body.velocity = FromEuler({0, heading += 0.5f, 0}) * kForward * 4.0f;
        app.Step();
    }
}

void BuildNavMesh(benchmark::State& state) {
    BenchApplication app;
    AddFurnishedRoom();
    for (auto _ : state) {
        // A new object each time, so that the mesh is built again. The time includes the rest of
        // the frame.
        SceneObject& object = SceneObject::Create("Navigation");
        object.Add<NavMesh>();
        app.Step();
        object.Destroy();
    }
}

BENCHMARK(FlightInARoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
