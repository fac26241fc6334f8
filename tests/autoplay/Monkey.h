#pragma once

#include "tests/autoplay/Mischief.h"
#include "tests/autoplay/Playthrough.h"
#include "tests/autoplay/Referee.h"
#include "tests/autoplay/Sights.h"

namespace Autoplay {

/// A hostile player. It goes from one random mood to the next, and now and then leaves the game as
/// it is to the automatic player, who must still be able to win. So must it at the end.
class Monkey {
public:
    Monkey(Playthrough& game, AutoPlayer& player, Referee& referee, std::uint64_t seed);

    /// Feeds the input for the next frame, and gives that frame's length. Throws
    /// `std::runtime_error` when the game has gone wrong.
    float Act();
    /// Leaves the game to the automatic player from now on, or once a proof under way is over.
    void ProveLast();
    /// True once the automatic player has won after `ProveLast`.
    bool HasProvedLast() const { return hasProvedLast_; }

private:
    enum class Mood { Play, Sightsee, Roam, Idle, Prove };

    void ChangeMood();
    std::string_view Detour();

    AutoPlayer& player_;
    Engine::RandomSource random_;
    Mischief mischief_;
    Referee& referee_;
    std::optional<Tourist> tourist_;

    Mood mood_ = Mood::Play;
    double moodEndsAt_ = -1;
    double nextProofAt_;
    int winsBeforeProof_ = 0;
    bool provingLast_ = false;
    bool hasProvedLast_ = false;
    float deedsPerSecond_ = 0;
    float shortestFrame_ = 0;
    float longestFrame_ = 0;
    Vec3 destination_;
};

}  // namespace Autoplay
