#pragma once

#include <string_view>

#include "tests/autoplay/Errands.h"
#include "tests/autoplay/Fighter.h"

namespace Autoplay {

/// Plays the game. It decides in each frame from what the scene shows, so it can take over from
/// anyone at any moment.
class AutoPlayer {
public:
    /// Feeds the input for the next frame.
    void Act();
    /// A name for what it did last, such as "fight" or "win-popup".
    std::string_view Doing() const { return doing_; }

private:
    std::string_view Decide();
    std::string_view PlayLevel();

    Thumbs thumbs_;
    Pilot pilot_{thumbs_};
    Fighter fighter_{thumbs_, pilot_};
    Errands errands_{thumbs_, pilot_};
    std::string_view doing_;
};

}  // namespace Autoplay
