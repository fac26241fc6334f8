#include <fmt/core.h>

#include "engine/scene/Scenes.h"
#include "game/data/DataUseInGame.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "tests/autoplay/Album.h"
#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/program/Command.h"

using namespace Autoplay;
using namespace Engine;

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr double kMostSecondsPerLevel = 900;

void Tell(std::string_view doing) {
    fmt::print("{:8.2f} {} {}", Time::UnscaledNow(), Service<Scenes>().ActiveName(), doing);
    if (GameManager::instance) {
        const Vec3 at = Player().Object().Position();
        fmt::print(" at ({:.1f}, {:.1f}, {:.1f}) with {} hearts and {} blood", at.x, at.y, at.z,
                   Player().currentHealth, Player().currentBlood);
    }
    fmt::print("\n");
}

/// Plays until the level after `last` is unlocked; false when a level takes too long.
bool Win(Playthrough& game, const Command& command, int last) {
    AutoPlayer player;
    Album album(command.shots);
    int level = 0;
    double giveUpAt = 0;
    while (Saved().level <= last) {
        if (std::exchange(level, Saved().level) != Saved().level)
            giveUpAt = Time::UnscaledNow() + kMostSecondsPerLevel;
        if (Time::UnscaledNow() > giveUpAt || game.Errors() > 0) {
            Tell(player.Doing());
            return false;
        }
        const std::string_view before = player.Doing();
        player.Act();
        if (command.verbose && player.Doing() != before) Tell(player.Doing());
        game.Step(album.Watch(player.Doing()) || command.setup.display == Display::Window);
    }
    return true;
}

bool Run(const Command& command) {
    Playthrough game(command.setup);
    const bool reached = Win(game, command, command.setup.reachedLevel);
    fmt::print("result={} frames={} errors={} hash={:016x}\n", reached ? "won" : "failed",
               game.Frames(), game.Errors(), game.Hash());
    return reached && game.Errors() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Command command;
    try {
        command = Command::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "velt-autoplay: {}\n\n{}", error.what(), Command::kUsage);
        return kBadUsage;
    }
    try {
        return Run(command) ? 0 : kFailure;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velt-autoplay: {}\n", error.what());
        return kFailure;
    }
}
