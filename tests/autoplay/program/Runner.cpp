#include "tests/autoplay/program/Runner.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/data/DataUseInGame.h"
#include "game/level/Definite.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "tests/autoplay/Monkey.h"

using namespace Engine;

namespace Autoplay {
namespace {

constexpr double kMostSecondsPerLevel = 900;
constexpr float kMostSecondsToHover = 30;

}  // namespace

bool Runner::Run() {
    bool reached = false;
    try {
        switch (command_.goal) {
            case Command::Goal::Level: Win(command_.setup.reachedLevel); break;
            case Command::Goal::Campaign: Win(GameData::kLevelCount); break;
            case Command::Goal::Tour: Tour(); break;
            case Command::Goal::Monkey: Abuse(); break;
        }
        reached = true;
    } catch (const std::exception& fault) {
        Tell();
        fmt::print("{}\n", fault.what());
    }
    const auto* success = command_.goal == Command::Goal::Monkey ? "survived" : "won";
    if (command_.verbose) {
        for (const auto& [what, frames] : referee_.Camera().Culprits()) {
            fmt::print("the camera was {} in {} frames\n", what, frames);
        }
    }
    const CameraJudge::Figures& camera = referee_.Camera().Counts();
    fmt::print(
        "result={} frames={} errors={} hash={:016x} camera-inside={} off-screen={}/{} "
        "see-through={}\n",
        reached ? success : "failed", game_.Frames(), game_.Errors(), game_.Hash(), camera.inside,
        camera.offScreen, camera.played, camera.seeThrough);
    return reached;
}

/// Plays until that level's reward is claimed and the mosquito is home.
void Runner::Win(int lastLevel, const AutoPlayer::Detour& detour) {
    // Little in a level is random, so this is what makes the seeds differ.
    player_.hoverSeconds = RandomSource(command_.setup.seed).Range(0.0f, kMostSecondsToHover);
    int level = 0;
    double giveUpAt = 0;
    while (level <= lastLevel || Service<Scenes>().ActiveName() != Velt::Definite::nameSceneHome) {
        if (std::exchange(level, Saved().level) != Saved().level)
            giveUpAt = Time::UnscaledNow() + kMostSecondsPerLevel;
        if (Time::UnscaledNow() > giveUpAt) throw std::runtime_error("the level takes too long");
        player_.Act(detour);
        Step(1.0f / static_cast<float>(command_.fps));
        referee_.Check();
    }
    DataUseInGame::LoadData();
    if (!Preferences::Flush() || Saved().level <= lastLevel)
        throw std::runtime_error("the win is not saved");
}

void Runner::Tour() {
    player_.readingSeconds = Album::kSecondsToStay;
    Tourist tourist(player_, AllSights(), Album::kSecondsToStay);
    Win(GameData::kLevelCount, std::ref(tourist));
    if (!tourist.HasSeenAll()) throw std::runtime_error("a screen could not be reached");
}

void Runner::Abuse() {
    Monkey monkey(game_, player_, referee_, command_.setup.seed);
    // The clock of the frames: the time spent minimised does not count.
    for (double played = 0; played < command_.minutes * 60.0; played += Time::UnscaledDelta()) {
        Step(monkey.Act());
    }
}

void Runner::Step(float seconds) {
    if (command_.verbose && std::exchange(told_, player_.Doing()) != player_.Doing()) Tell();
    game_.Step(seconds, album_.Watch(player_.Doing()) || command_.setup.display == Display::Window);
    if (game_.Errors() > 0) throw std::runtime_error("an error was logged");
}

void Runner::Tell() const {
    fmt::print("{:8.2f} {} {}", Time::UnscaledNow(), Service<Scenes>().ActiveName(),
               player_.Doing());
    if (GameManager::instance) {
        const Vec3 at = Player().Object().Position();
        fmt::print(" at ({:.1f}, {:.1f}, {:.1f}) with {} hearts and {} blood", at.x, at.y, at.z,
                   Player().currentHealth, Player().currentBlood);
    }
    fmt::print("\n");
}

}  // namespace Autoplay
