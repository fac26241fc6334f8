/*
 * Drives the game frame by frame until the goal of the command is reached. A round lets a player
 * decide, steps the game by one frame and, while levels are being won, has the referee check the
 * outcome. Think must come before Step, which writes down the time that the deciding took.
 * Failures travel as exceptions up to Run, which prints them and still gives the summary line.
 */
#include "tests/autoplay/program/Runner.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Drawn.h"
#include "game/data/DataUseInGame.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/Definite.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/screens/LoadScene.h"
#include "tests/autoplay/Monkey.h"

using namespace Engine;

namespace Autoplay {
namespace {

constexpr double kMostSecondsPerLevel = 900;
constexpr float kMostSecondsToHover = 30;

}  // namespace

Runner::Runner(const Command& command)
    : command_(command), game_(command.setup), album_(command.shots) {
    // Without a path the stream stays closed, and Step takes that as the sign to write no lines.
    if (command.frames.empty()) return;
    frames_.open(command.frames);
    if (!frames_) throw std::runtime_error(command.frames.string() + ": cannot be written");
}

bool Runner::Run() {
    bool reached = false;
    try {
        switch (command_.goal) {
            case Command::Goal::Level:
                Win(command_.setup.reachedLevel, command_.setup.reachedLevel);
                break;
            case Command::Goal::Campaign: Win(FirstToWin(), GameData::kLevelCount); break;
            case Command::Goal::Tour: Tour(); break;
            case Command::Goal::Monkey: Abuse(); break;
        }
        // Reached only when nothing was thrown, so an error logged in a step, a level that takes
        // too long or an unsaved win all leave it false.
        reached = true;
    } catch (const std::exception& fault) {
        game_.ReadLog();
        Tell();
        fmt::print("{}\n", fault.what());
    }
    const auto* success = command_.goal == Command::Goal::Monkey ? "survived" : "won";
    if (command_.verbose) {
        for (const auto& [what, culprit] : referee_.Camera().Culprits()) {
            const Vec3& camera = culprit.camera;
            const Vec3& mosquito = culprit.mosquito;
            fmt::print(
                "the camera was {} in {} frames, first at {:.2f} s by {} at ({:.2f}, {:.2f}, "
                "{:.2f}) for ({:.2f}, {:.2f}, {:.2f}) with the mosquito at ({:.2f}, {:.2f}, "
                "{:.2f})\n",
                what, culprit.frames, culprit.firstSeconds, culprit.shot, camera.x, camera.y,
                camera.z, culprit.wanted.x, culprit.wanted.y, culprit.wanted.z, mosquito.x,
                mosquito.y, mosquito.z);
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

/// The highest level open, or the first again once all are won.
int Runner::FirstToWin() {
    return Saved().level > GameData::kLevelCount ? 1 : Saved().level;
}

/// Picks each level in turn on the board, and plays until its reward is claimed and the mosquito
/// is home.
void Runner::Win(int firstLevel, int lastLevel, const AutoPlayer::Detour& detour) {
    // Little in a level is random, so this is what makes the seeds differ.
    player_.hoverSeconds = RandomSource(command_.setup.seed).Range(0.0f, kMostSecondsToHover);
    // Wins are counted from here, as the referee keeps its count beyond this call. From level 3 to
    // 5, level 4 is done at two wins more than this, and only once the home scene is active.
    const int winsBefore = referee_.Wins();
    for (int level = firstLevel; level <= lastLevel; ++level) {
        player_.wantedLevel = level;
        // Set afresh for each level, so a slow one does not eat into the time of the next.
        const double giveUpAt = Time::UnscaledNow() + kMostSecondsPerLevel;
        while (referee_.Wins() - winsBefore < level - firstLevel + 1 ||
               Service<Scenes>().ActiveName() != Velt::Definite::nameSceneHome) {
            if (Time::UnscaledNow() > giveUpAt) {
                throw std::runtime_error(fmt::format("level {} takes too long", level));
            }
            Think([&] { Act(detour); });
            Step(1.0f / static_cast<float>(command_.fps));
            referee_.Check();
            // Only a frame that was drawn can be shown.
            if (command_.drawsEveryFrame && !referee_.Camera().FoundNew().empty()) {
                album_.Keep("camera " + referee_.Camera().FoundNew());
            }
        }
    }
    // Loads the data again before looking at the level, so that the check is of what was stored.
    // After winning up to level 5 it must be at least 6.
    DataUseInGame::LoadData();
    const bool written = Preferences::Flush();
    game_.ReadLog();
    if (!written || Saved().level <= lastLevel) throw std::runtime_error("the win is not saved");
}

void Runner::Tour() {
    player_.readingSeconds = Album::kSecondsToStay;
    Tourist tourist(player_, AllSights(), Album::kSecondsToStay);
    // The tourist goes in by reference, because its own record of what it has seen is asked for
    // below; a copy would leave that record empty.
    Win(FirstToWin(), GameData::kLevelCount, std::ref(tourist));
    if (!tourist.HasSeenAll()) throw std::runtime_error("a screen could not be reached");
}

void Runner::Abuse() {
    Monkey monkey(game_, player_, referee_, command_.setup.seed);
    // The clock of the frames: the time spent minimised does not count.
    for (double played = 0; !monkey.HasProvedLast(); played += Time::UnscaledDelta()) {
        // With 10 minutes this begins at 600 seconds, and it is repeated each round until the last
        // proof is done.
        if (played >= command_.minutes * 60.0) monkey.ProveLast();
        float seconds = 0;
        Think([&] { seconds = monkey.Act(); });
        // The monkey chooses how long the frame is, so the frame rate of the command plays no part
        // here.
        Step(seconds);
    }
}

void Runner::Think(const std::function<void()>& deciding) {
    const auto start = std::chrono::steady_clock::now();
    deciding();
    thought_ = std::chrono::steady_clock::now() - start;
}

void Runner::Act(const AutoPlayer::Detour& detour) {
    // Made at the first need and then kept, so its memory and random numbers carry on from level
    // to level. It holds a reference to the player's thumbs, so player_ must outlive it.
    if (command_.person && !person_) person_.emplace(player_.GetThumbs(), command_.setup.seed);
    // Remembered in a member so that Doing speaks for whoever acted in this frame, even if the
    // scene changes during the step.
    personActs_ = person_ && Velt::UIGamePlay::ins && !Velt::LoadScene::ins->IsSwitching();
    if (!personActs_) return player_.Act(detour);
    person_->Act(Drawn::Take());
    player_.GetThumbs().Rest();
}

std::string_view Runner::Doing() const {
    return personActs_ ? person_->Doing() : player_.Doing();
}

void Runner::Step(float seconds) {
    // Prints only when the deed has changed. What is kept is a view, so the text behind Doing must
    // live on until the next step.
    if (command_.verbose && std::exchange(told_, Doing()) != Doing()) Tell();
    const auto start = std::chrono::steady_clock::now();
    // Watch stands first on purpose: the other way round, drawing every frame would skip the call,
    // and the album would not learn what is being done.
    game_.Step(seconds, album_.Watch(Doing()) || command_.drawsEveryFrame);
    if (frames_.is_open()) {
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        frames_ << fmt::format("{}\t{:.3f}\t{}\t{}\t{:.3f}\n", game_.Frames(), took.count(),
                               Service<Scenes>().ActiveName(), Doing(), thought_.count());
    }
    // Thrown after the line is written, so the frame that went wrong is in the file too.
    if (game_.Errors() > 0) throw std::runtime_error("an error was logged");
}

void Runner::Tell() const {
    fmt::print("{:8.2f} {} {}", Time::UnscaledNow(), Service<Scenes>().ActiveName(), Doing());
    // The player is asked for only while a game manager exists; other scenes get the short line.
    if (GameManager::instance) {
        const Vec3 at = Player().Object().Position();
        fmt::print(" at ({:.1f}, {:.1f}, {:.1f}) with {} hearts and {} blood", at.x, at.y, at.z,
                   Player().currentHealth, Player().currentBlood);
    }
    fmt::print("\n");
}

}  // namespace Autoplay
