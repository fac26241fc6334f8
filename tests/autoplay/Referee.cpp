/*
 * Watches the running game and throws at the first broken rule. Check runs once a frame:
 * positions, wins and the camera are looked at each time, while the costlier comparison with the
 * save waits for a look every two seconds of play. Dead ends are also searched for between looks
 * while no way on is known. The times it compares all come from `played_`, its own clock.
 */
#include "tests/autoplay/Referee.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/cameras/RigBrain.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/PointerHandler.h"
#include "game/controls/TriggerButton.h"
#include "game/data/DataLevel.h"
#include "game/data/DataUseInGame.h"
#include "game/hud/ActionPanel.h"
#include "game/hud/ExpandableList.h"
#include "game/hud/SkillCooldownUI.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/Enemy.h"
#include "game/level/GameManager.h"
#include "game/level/MissionManager.h"
#include "game/level/VeltManager.h"
#include "game/player/PlayerControl.h"
#include "game/screens/PopUpWin.h"
#include "tests/autoplay/Airspace.h"
#include "tests/autoplay/Pilot.h"
#include "tests/autoplay/Shown.h"

using namespace Engine;

namespace Autoplay {
namespace {

constexpr double kSecondsPerLook = 2;
constexpr double kDeadEndSeconds = 30;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// Having the stick is not enough: time must be running, and nothing may hold the mosquito. The
// controls are tested first, so the player is not fetched without them.
bool CanFly() {
    if (!Pilot::HasControls() || Time::Scale() == 0) return false;
    const PlayerControl& player = Player();
    return !player.isDead && !player.isAttached && !player.isDoingCinematic &&
           !player.inStunState && !player.rigidbody->isKinematic;
}

/// What is in sight all through a level, and leads no further in it unless the mosquito can fly:
/// the item bar only picks what to throw.
bool IsFixture(const SceneObject& object) {
    // Outside a level this is null, and nothing counts as a fixture.
    const Ref<Velt::UIGamePlay>& level = Velt::UIGamePlay::ins;
    return level && (&object == &level->btnSetting->Object() || Hud().joyStick == &object ||
                     Hud().swipeArea == &object || object.Get<TriggerButton>() ||
                     object.Get<SkillCooldownUI>() || object.GetInParents<Velt::ExpandableList>() ||
                     object.GetInParents<Velt::ActionPanel>());
}

/// The record as the next start would load it: the game mends what is out of range, and starts
/// afresh from a text that it cannot read. Either way it keeps the text aside and warns of it.
GameData Stored() {
    GameData stored;
    try {
        // A missing record reads as an empty object and so gives the defaults. Errors other than
        // ContentError pass through to the caller.
        stored = FromJson<GameData>(Preferences::GetString("gamedata", "{}"), "the save");
    } catch (const ContentError&) {
        stored = {};
    }
    stored.Repair();
    return stored;
}

// Fixtures are left out because they stay in sight throughout a level and would hide every dead
// end there. The cast to a reference throws if a handler is not a component.
bool HasAnythingToPress() {
    return std::ranges::any_of(Service<World>().FindAll<PointerHandler>(), [](auto* handler) {
        SceneObject& object = dynamic_cast<Component&>(*handler).Object();
        return !IsFixture(object) && Thumbs::Reach(object);
    });
}

}  // namespace

void Referee::Check() {
    // A long hitch counts as no more than the longest frame, so it cannot use up the dead-end
    // allowance by itself.
    played_ += std::min(Time::UnscaledDelta(), Time::kLongestFrame);
    if (GameManager::instance) CheckPlaces();
    CheckWin();
    if (GameManager::instance) camera_.Watch(CanFly());
    if (played_ < nextLookAt_) {
        // Once a look finds no way on, every frame is searched: a button may be there for a few
        // frames only, as between two spins of the slot machine.
        if (lastWayOn_ < lastLookAt_) CheckWayOn();
        return;
    }
    // A way on found by this look gets the same time, so the frames up to the next look skip the
    // search. Say the look at 10 finds nothing: each frame then searches until one succeeds,
    // perhaps at 10.5, and the next search is the look at 12.
    lastLookAt_ = played_;
    nextLookAt_ = played_ + kSecondsPerLook;
    CheckRecord();
    CheckWayOn();
}

void Referee::CheckWin() {
    const bool shown = Velt::UIGamePlay::ins && Shown(Velt::UIGamePlay::ins->popUpWin);
    // `win_` holds a value from the frame the pop-up appears to the frame it goes, so each win is
    // checked once at either end.
    if (shown && !win_) {
        const auto& missions = Velt::MissionManager::ins->dataMisions;
        // An empty list is refused explicitly, since `all_of` is true of one.
        Require(!missions.empty() &&
                    std::ranges::all_of(missions, &Velt::Definite::DataMision::IsComplete),
                "the level is won with a mission open");
        const int level = Saved().currentLevel;
        // With level 5 reached, winning level 5 must leave the save at 6, while winning level 3
        // must leave it at 5.
        Require(Saved().level == (level == reached_ ? level + 1 : reached_),
                level == reached_ ? "the win opens no level" : "a win of an old level opens one");
        win_ = {level, Saved().currentCoin, Saved().storedBlood};
    } else if (win_ && !shown) {
        // The claim has paid, or doubled, the level's reward.
        const auto& rows = Pirra::DataLevel::listData();
        const auto row = std::ranges::find(rows, win_->level, &Pirra::DataLevel::ID);
        // Coins and blood must be paid by the same factor. For a reward of 100 coins and 10 blood,
        // gains of 100 and 10 or of 200 and 20 pass, but 200 and 10 fail. A level without a row
        // fails too.
        const bool paid =
            row != rows.end() && std::ranges::any_of(std::array{1, 2}, [&](int times) {
                return Saved().currentCoin - win_->coins == row->RewardCoin * times &&
                       Saved().storedBlood - win_->blood == row->RewardBlood * times;
            });
        Require(paid, "the claim did not pay the level's reward");
        win_.reset();
        // Counted only after the claim is checked, which is what the monkey waits for in a proof.
        ++wins_;
    }
    // Stands still while the level is won, so the check above compares with the level reached
    // before the win. It must come after that check.
    if (!Velt::VeltManager::ins || !Velt::VeltManager::ins->IsWon()) reached_ = Saved().level;
}

void Referee::CheckPlaces() {
    // The room is measured once and kept for as long as `director_` holds.
    if (!director_) {
        director_ = GameManager::instance;
        room_ = Airspace::Room();
    }
    const auto check = [this](const SceneObject& object) {
        // A point within the box is its own closest point, so exact equality is the right test
        // here.
        const Vec3 at = object.Position();
        // Not-a-number equals nothing, so it fails too.
        if (room_.ClosestPoint(at) == at && std::isfinite(object.Rotation().w)) return;
        throw std::runtime_error(fmt::format("{} is outside the room, at ({}, {}, {})",
                                             object.Path(), at.x, at.y, at.z));
    };
    check(Player().Object());
    check(GameManager::instance->rigBrain->Object());
    for (const Ref<Enemy>& human : GameManager::instance->listEnemies) check(human->Object());
    Require(Player().currentBlood >= 0, "the mosquito carries less than no blood");
}

void Referee::CheckRecord() {
    const GameData& now = Saved();
    Require(std::min({now.currentCoin, now.storedBlood, now.shieldAmount, now.stealthAmount,
                      now.speedAmount}) >= 0 &&
                std::ranges::none_of(now.listItemHave, [](auto item) { return item.amount < 0; }),
            "a balance is negative");

    // Only what must not fall is listed. Coins and blood are spent, so they are merely kept from
    // going below zero.
    const auto progress = [](const GameData& data) {
        return std::array{data.level, data.speedLevel, data.capacityLevel, data.suckLevel,
                          static_cast<int>(data.listSkinHave.size())};
    };
    // Compares entry by entry, not as a sum: a gain in one does not make up for a loss in another.
    Require(std::ranges::equal(progress(now), progress(before_), std::greater_equal()),
            "progress was lost");
    const GameData stored = Stored();
    // The game must have saved its progress, coins and blood by the time of any look, not just at
    // the end of a level.
    Require(progress(stored) == progress(now) && stored.currentCoin == now.currentCoin &&
                stored.storedBlood == now.storedBlood,
            "progress is not in the save");
    before_ = now;
}

void Referee::CheckWayOn() {
    // With a way on last seen at 10, the first check at 40 or later throws. Any success before
    // then starts the 30 seconds again.
    if (CanFly() || HasAnythingToPress()) lastWayOn_ = played_;
    Require(played_ < lastWayOn_ + kDeadEndSeconds,
            "a dead end: neither the controls nor anything to press");
}

}  // namespace Autoplay
