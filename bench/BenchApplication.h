#pragma once

#include "engine/Application.h"
#include "tests/support/TemporaryFolder.h"

/// An application with a data folder of its own.
struct BenchApplication {
    explicit BenchApplication(
        std::unique_ptr<Engine::Platform> platform = std::make_unique<Engine::Platform>())
        : application({.dataFolder = data.Path()}, std::move(platform)) {}

    void Step() { application.Step(Engine::Time::kFixedStep); }

    TemporaryFolder data;
    Engine::Application application;
};
