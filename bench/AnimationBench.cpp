#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Engine;

/// Poses the largest cast of a level: a human with its face layer, the mosquito and six captives.
void AnimateCast(benchmark::State& state) {
    const auto figure = [](const std::string& model, const std::string& machine) {
        return R"({"name": "Figure", "model": "models/)" + model + R"(.glb", "components": [
            {"type": "Animator", "machine": "animations/)" +
               machine + R"(.json"}]})";
    };
    std::string objects = figure("humans/gus", "human") + "," + figure("mosquito", "mosquito");
    for (int i = 0; i < 6; ++i) objects += "," + figure("props/captive", "captive");

    TemporaryFolder folder;
    ReplaceFile(folder.Path() / "scenes/Cast.json", R"({"objects": [)" + objects + "]}");
    Application application({.dataFolder = folder.Path(), .extraAssetFolders = {folder.Path()}},
                            std::make_unique<Platform>());
    Service<Scenes>().LoadNow("Cast");
    Animator& human = *Service<World>().Find<Animator>();
    human.Play("Walk");
    human.SetLayerWeight(1, 1);
    application.Step(Time::kFixedStep);
    for (auto _ : state) Service<AnimationSystem>().Tick();
}

BENCHMARK(AnimateCast)->Unit(benchmark::kMicrosecond);

}  // namespace
