#pragma once

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "tests/support/TemporaryFolder.h"

/// An application with a data folder of its own, and a folder of assets that come before the real
/// ones.
struct BenchApplication {
    explicit BenchApplication(
        std::unique_ptr<Engine::Platform> platform = std::make_unique<Engine::Platform>())
        : application({.dataFolder = data.Path(), .extraAssetFolders = {assets.Path()}},
                      std::move(platform)) {}

    void Step() { application.Step(Engine::Time::kFixedStep); }

    /// Loads a scene made of the given objects, separated by commas. No frame runs.
    void LoadObjects(std::string_view objects) const {
        Engine::ReplaceFile(assets.Path() / "scenes/Bench.json",
                            fmt::format(R"({{"objects": [{}]}})", objects));
        Engine::Service<Engine::Scenes>().LoadNow("Bench");
    }

    TemporaryFolder data;
    TemporaryFolder assets;
    Engine::Application application;
};
