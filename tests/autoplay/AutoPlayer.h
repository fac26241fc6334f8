#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "tests/autoplay/Errands.h"
#include "tests/autoplay/Fighter.h"
#include "tests/autoplay/MiniGames.h"

namespace Autoplay {

/// Plays the game. It decides in each frame from what the scene shows, so it can take over from
/// anyone at any moment.
class AutoPlayer {
public:
    /// Something else to do in a frame. It gives its name, or nothing to let the player play on.
    using Detour = std::function<std::string_view()>;

    /// Feeds the input for the next frame.
    void Act(const Detour& detour = {});
    /// A name for what it did last, such as "fight" or "win-popup".
    std::string_view Doing() const { return doing_; }

    // For detours. The errands are only in a scene with a mosquito.
    Thumbs& GetThumbs() { return thumbs_; }
    Pilot& GetPilot() { return pilot_; }
    Errands& GetErrands() { return room_->errands; }

    /// The level that it picks on the board, or else the highest that is open.
    std::optional<int> wantedLevel;
    /// For how long it looks at each screen before it answers.
    float readingSeconds = 0;
    /// For how long it hovers at the start of a level, while the human goes about its routine.
    float hoverSeconds = 0;

private:
    /// All that it knows of one scene.
    struct Room {
        Room(Thumbs& thumbs, Pilot& pilot);

        Ref<Engine::Component> director;
        double enteredAt;
        Errands errands;
        Fighter fighter;
        MiniGames miniGames;
    };

    std::string_view Decide(const Detour& detour);
    std::string_view PlayTitle();
    std::string_view PlayBase();
    std::string_view PlayLevel();
    std::string_view Answer(std::string_view screen, const Ref<Engine::Component>& button);
    bool HasRead(std::string_view screen) const;

    Thumbs thumbs_;
    Pilot pilot_{thumbs_};
    std::optional<Room> room_;
    std::string_view doing_;
    double since_ = 0;
};

}  // namespace Autoplay
