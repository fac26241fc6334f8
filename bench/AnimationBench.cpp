/*
 * Times the tick of the animation system alone, over eight figures loaded once from a scene
 * written as JSON.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

/// Poses the largest cast of a level: a human with its face layer, the mosquito and six captives.
void AnimateCast(benchmark::State& state) {
    // Gives one object of the scene as JSON: the arguments "humans/gus" and "human" lead to
    // `models/humans/gus.glb` and `animations/human.json`.
    const auto figure = [](const std::string& model, const std::string& machine) {
        return R"({"name": "Figure", "model": "models/)" + model + R"(.glb", "components": [
            {"type": "Animator", "machine": "animations/)" +
               machine + R"(.json"}]})";
    };
    std::string objects = figure("humans/gus", "human") + "," + figure("mosquito", "mosquito");
    for (int i = 0; i < 6; ++i) objects += "," + figure("props/captive", "captive");

    BenchApplication app;
    app.LoadObjects(objects);
    Animator& human = *Service<World>().Find<Animator>();
    human.Play("Walk");
    human.SetLayerWeight(1, 1);
    // One whole frame runs the start hooks of the new components, which keeps that work out of the
    // timed loop.
    app.Step();
    for (auto _ : state) Service<AnimationSystem>().Tick();
}

BENCHMARK(AnimateCast)->Unit(benchmark::kMicrosecond);

}  // namespace
