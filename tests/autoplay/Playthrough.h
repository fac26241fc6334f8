#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "tests/support/TemporaryFolder.h"

namespace Autoplay {

enum class Display { None, Offscreen, Window };

struct Setup {
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    /// Empty for a temporary one.
    std::filesystem::path dataDir{};
    Display display = Display::None;
    /// The save has reached this level and bought nothing. At 0 the data folder is left as it is.
    int reachedLevel = 0;
};

/// The real game from its title screen, on a clock that follows the frames.
class Playthrough {
public:
    explicit Playthrough(const Setup& setup);

    void Step(float seconds, bool draw = true);
    /// Prints what was logged since the last frame, as each frame does, and counts the errors. For
    /// what is logged between frames, such as a failed write of the save.
    void ReadLog();

    Engine::Application& App() { return app_; }
    std::int64_t Frames() const { return frames_; }
    /// How many were logged. They are printed as they come, and so are the warnings.
    int Errors() const { return errors_; }
    /// Of the game's state in every frame so far.
    std::uint64_t Hash() const { return hash_; }

private:
    template <class... Values>
    void Mix(const Values&... values);
    void MixState();

    TemporaryFolder temporary_;
    Engine::Log::Capture log_;
    Engine::Application app_;
    std::int64_t frames_ = 0;
    int errors_ = 0;
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

}  // namespace Autoplay
