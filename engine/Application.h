#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace Engine {

struct Settings {
    std::filesystem::path dataFolder;
    /// Looked through before the program's own assets folder.
    std::vector<std::filesystem::path> extraAssetFolders{};
    std::uint64_t seed = 1;
    /// When set, wall and boot time follow the frames from there.
    std::optional<Clock::Simulated> simulatedClock{};
};

/// Owns everything and runs the frames. It can be ended, and another started, in one process.
class Application final : public PlatformListener {
public:
    explicit Application(const Settings& settings,
                         std::unique_ptr<Platform> platform = std::make_unique<Platform>());
    /// Sends the quit notice, destroys every object and waits for the preferences to be written.
    ~Application();

    /// Runs frames on the machine's clock until it is asked to quit.
    void Run();
    /// Runs one frame, `seconds` after the last. The game plays the same whether it is drawn.
    void Step(float seconds, bool draw = true);

    void SetFocus(bool focused) override;
    void SetPaused(bool paused) override;
    void Quit() override { quitting_ = true; }

private:
    void RunPhysicsSteps();

    /// Before the services, which may hold things of its graphics context.
    std::unique_ptr<Platform> platform_;
    Services services_;
    bool focused_ = true;
    bool paused_ = false;
    bool quitting_ = false;
};

}  // namespace Engine
