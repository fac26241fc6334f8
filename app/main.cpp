/*
 * Takes the program from its command line to its exit code. The options are parsed first, on their
 * own, so that bad usage gets the usage text and a code apart from other failures. Then the
 * program prints the help or the version, or plays until the application stops.
 */
#include <fmt/core.h>

#include <random>

#include "app/Options.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Fatal.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Font.h"
#include "game/GameTypes.h"
#include "game/data/CheckTables.h"

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

int Play(const Options& options) {
    using namespace Engine;
    const WindowSettings window{.title = "Velt",
                                .icon = Assets::FolderOfProgram() / "sprites/ui/window_icon.svg",
                                .width = options.width,
                                .height = options.height,
                                .fullscreen = options.fullscreen};
    Application application({.dataFolder = options.dataDir, .seed = std::random_device()()},
                            std::make_unique<WindowPlatform>(window));
    // The application has to exist by now, as its constructor sets up the services, and the game's
    // types must be known before the first scene is loaded.
    Velt::RegisterTypes(Service<TypeRegistry>());
    // Both would otherwise fail at each use, and the tables only once a level runs.
    Service<Font>();
    Velt::CheckTables();
    Service<Scenes>().LoadNow("Title");
    application.Run();
    // `Run` also returns normally after a fatal error, so the exit code has to ask.
    return Fatal::Happened() ? kFailure : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        // Leaves out `argv[0]`, the program's name.
        options = Options::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "velt: {}\n\n{}", error.what(), Options::kUsage);
        return kBadUsage;
    }
    try {
        // Help wins when both are given. Neither branch returns, and the end of `main` means 0.
        if (options.help) {
            fmt::print("{}", Options::kUsage);
        } else if (options.version) {
            fmt::print("velt {}\n", VELT_VERSION);
        } else {
            return Play(options);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "velt: {}\n", error.what());
        return kFailure;
    }
}
