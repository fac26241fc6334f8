/*
 * Sets up the game with a chosen display, save and seed, and then advances it frame by frame.
 * After each frame, Step folds the visible state into a running hash and drains the log. Runs that
 * should be identical can be compared by their hashes.
 */
#include "tests/autoplay/Playthrough.h"

#include <span>

#include "engine/core/Screen.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/level/MissionManager.h"
#include "game/player/PlayerControl.h"
#include "tests/support/TestClock.h"

using namespace Engine;
using namespace Velt;

namespace Autoplay {
namespace {

std::unique_ptr<Platform> MakePlatform(const Setup& setup) {
    if (setup.display == Display::None) return std::make_unique<Platform>();
    if (setup.display == Display::Offscreen) {
        return std::make_unique<OffscreenPlatform>(setup.width, setup.height);
    }
    return std::make_unique<WindowPlatform>(
        WindowSettings{.title = "Velt", .width = setup.width, .height = setup.height});
}

// Clears the whole record first, so nothing from an older save remains. The flags are kept outside
// it and are set apart: all 0 for level 1, all 1 for any later level.
void WriteSave(int level) {
    Saved() = {};
    Saved().level = level;
    DataUseInGame::SaveData();
    for (const auto flag : Flags::kAll) Preferences::SetInt(flag, level > 1);
}

}  // namespace

// The folder and the log capture are members declared before the application, so they exist when
// it starts and outlast it. The save is written before the title scene loads, so that scene starts
// with it in place.
Playthrough::Playthrough(const Setup& setup)
    : app_({.dataFolder = setup.dataDir.empty() ? temporary_.Path() : setup.dataDir,
            .seed = setup.seed,
            .simulatedClock = TestClock()},
           MakePlatform(setup)) {
    Service<Screen>().width = setup.width;
    Service<Screen>().height = setup.height;
    if (setup.reachedLevel > 0) WriteSave(setup.reachedLevel);
    Velt::RegisterTypes(Service<TypeRegistry>());
    Service<Scenes>().LoadNow("Title");
}

void Playthrough::Step(float seconds, bool draw) {
    app_.Step(seconds, draw);
    // Counted before the log is read, so the first frame's messages are numbered 1.
    ++frames_;
    MixState();
    ReadLog();
}

void Playthrough::ReadLog() {
    for (const std::string& error : log_.Take(Log::Level::Error)) {
        fmt::print(stderr, "error in frame {}: {}\n", frames_, error);
        ++errors_;
    }
    // Such as what is wrong with a table, or what of the save was kept aside.
    for (const std::string& warning : log_.Take(Log::Level::Warning)) {
        fmt::print(stderr, "warning in frame {}: {}\n", frames_, warning);
    }
    // Taken and dropped, so that they do not pile up over a long run.
    for (const auto level : {Log::Level::Debug, Log::Level::Info}) log_.Take(level);
}

/// FNV-1a.
template <class... Values>
void Playthrough::Mix(const Values&... values) {
    // Hashes the raw bytes of each value in argument order, so reordering the arguments changes
    // the hash. Pass only plain values: padding or pointers could differ between runs that are
    // otherwise equal.
    for (const std::span<const std::byte> bytes :
         {std::span<const std::byte>(std::as_bytes(std::span(&values, 1)))...}) {
        for (const std::byte byte : bytes) {
            // The XOR comes before the multiplication, as FNV-1a requires, and the unsigned
            // product wraps at 64 bits.
            hash_ = (hash_ ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001B3;
        }
    }
}

void Playthrough::MixState() {
    Mix(Saved().level, Saved().currentLevel, Saved().currentCoin, Saved().storedBlood);
    if (const Camera* camera = Camera::Main()) Mix(camera->Object().WorldMatrix());
    // Outside a level there is no player or human to read, so the save and the camera are all that
    // counts.
    if (!GameManager::instance) return;

    Mix(Player().Object().WorldMatrix(), Player().currentHealth, Player().currentBlood);
    // The order of the list matters too: the same humans listed differently give another hash.
    for (const Ref<Enemy>& human : GameManager::instance->listEnemies) {
        Mix(human->posHead->WorldMatrix(), human->Npc().stateNPC, human->Npc().hpCurrent);
    }
    if (!MissionManager::ins) return;
    for (const auto& mission : MissionManager::ins->dataMisions) Mix(mission.valCurrent);
}

}  // namespace Autoplay
