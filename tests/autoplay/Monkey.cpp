/*
 * Each call to Act runs the referee's checks, ends the current mood if its time is up, lets the
 * automatic player act with Detour as a callback, adds mischief, and draws the next frame's
 * length. ChangeMood sets everything the other methods read: the mood, its deadline, the rate of
 * mischief, the frame range and the targets. A proof ends in a win or an exception, while other
 * moods run out by the clock.
 */
#include "tests/autoplay/Monkey.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/data/DataUseInGame.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "tests/autoplay/Airspace.h"

using namespace Engine;

namespace Autoplay {
namespace {

constexpr float kSecondsBetweenProofs = 180;
constexpr float kSecondsToProve = 900;
constexpr float kLongestMood = 25;
constexpr float kMostDeedsPerSecond = 20;
constexpr float kShortestFrame = 1.0f / 200;
constexpr float kLongestHitch = 0.3f;

}  // namespace

// `mischief_` keeps a reference to `random_`, so `random_` has to be declared first. Inverting the
// seed gives a different seed from the one passed in.
Monkey::Monkey(Playthrough& game, AutoPlayer& player, Referee& referee, std::uint64_t seed)
    : player_(player),
      random_(~seed),
      mischief_(game.App(), random_),
      referee_(referee),
      nextProofAt_(kSecondsBetweenProofs) {}

// A second call does nothing. A proof under way is left to finish, and Act then counts its win as
// the last one.
void Monkey::ProveLast() {
    if (std::exchange(provingLast_, true) || mood_ == Mood::Prove) return;
    nextProofAt_ = 0;
    ChangeMood();
}

float Monkey::Act() {
    referee_.Check();
    if (mood_ == Mood::Prove) {
        if (Time::UnscaledNow() > moodEndsAt_) {
            throw std::runtime_error("the automatic player can no longer win");
        }
        // Won, with the reward claimed.
        if (referee_.Wins() > winsBeforeProof_) {
            if (provingLast_) hasProvedLast_ = true;
            // The next proof falls due 90 to 270 seconds from now. Setting this before ChangeMood
            // keeps it from starting another proof at once.
            nextProofAt_ = Time::UnscaledNow() + random_.Range(0.5f, 1.5f) * kSecondsBetweenProofs;
            ChangeMood();
        }
    } else if (Time::UnscaledNow() > moodEndsAt_) {
        ChangeMood();
    }
    player_.Act([this] { return Detour(); });
    mischief_.Act(deedsPerSecond_);
    return random_.Range(shortestFrame_, longestFrame_);
}

void Monkey::ChangeMood() {
    // Proofs start only at a mood change, so one may begin up to a whole mood late. It runs
    // without mischief and on even frames, which leaves only the state inherited from earlier
    // moods to hinder a win.
    if (Time::UnscaledNow() > nextProofAt_) {
        mood_ = Mood::Prove;
        moodEndsAt_ = Time::UnscaledNow() + kSecondsToProve;
        winsBeforeProof_ = referee_.Wins();
        deedsPerSecond_ = 0;
        shortestFrame_ = longestFrame_ = Time::kFixedStep;
        return;
    }

    constexpr std::array kMoods{Mood::Play, Mood::Play,     Mood::Play, Mood::Play,
                                Mood::Roam, Mood::Sightsee, Mood::Idle};
    // Four entries in seven are Play. The draw relies on the integer range leaving out its upper
    // bound, or `at` would throw.
    mood_ = kMoods.at(static_cast<size_t>(random_.Range(0, int{kMoods.size()})));
    moodEndsAt_ = Time::UnscaledNow() + random_.Range(1.0f, kLongestMood);
    // The powers make calm play the rule, and a storm or a crawl the exception.
    deedsPerSecond_ = kMostDeedsPerSecond * std::pow(random_.Range(0.0f, 1.0f), 4.0f);
    shortestFrame_ = random_.Range(kShortestFrame, Time::kFixedStep);
    // The longest frame starts from the fixed step and the shortest ends there, so the range is
    // not reversed. A draw of 0.5 gives 0.5^6, about 0.016 of the way to the longest hitch.
    longestFrame_ =
        Lerp(Time::kFixedStep, kLongestHitch, std::pow(random_.Range(0.0f, 1.0f), 6.0f));

    player_.wantedLevel = random_.Range(1, std::min(Saved().level, GameData::kLevelCount) + 1);
    const std::vector<Sight> sights = AllSights();
    const Sight& sight = sights.at(static_cast<size_t>(random_.Range(0, int(sights.size()))));
    // Made for each mood but a proof, so Detour can dereference it when sightseeing.
    tourist_.emplace(player_, std::vector{sight}, kLongestMood);
    const Bounds room = Airspace::Room();
    for (int axis = 0; axis < 3; ++axis) {
        destination_[axis] = random_.Range(room.min[axis], room.max[axis]);
    }
}

std::string_view Monkey::Detour() {
    switch (mood_) {
        case Mood::Sightsee: return (*tourist_)();
        case Mood::Idle: return "idle";
        case Mood::Roam:
            if (!Pilot::HasControls()) return {};
            // The destination stays fixed for the mood, so the direction is worked out afresh from
            // where the mosquito is now.
            player_.GetPilot().Head(destination_ - Player().Object().Position());
            return "roam";
        default: return {};
    }
}

}  // namespace Autoplay
