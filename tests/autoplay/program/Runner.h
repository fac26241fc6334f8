#pragma once

#include "tests/autoplay/Album.h"
#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/Referee.h"
#include "tests/autoplay/program/Command.h"

namespace Autoplay {

/// Carries out a command.
class Runner {
public:
    explicit Runner(const Command& command)
        : command_(command), game_(command.setup), album_(command.shots) {}

    /// Prints the result; true when the goal was reached and no error was logged.
    bool Run();

private:
    // These throw when the game goes wrong.
    void Win(int lastLevel, const AutoPlayer::Detour& detour = {});
    void Tour();
    void Abuse();
    void Step(float seconds);

    void Tell() const;

    Command command_;
    Playthrough game_;
    AutoPlayer player_;
    Album album_;
    Referee referee_;
    std::string_view told_;
};

}  // namespace Autoplay
