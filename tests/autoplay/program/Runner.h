#pragma once

#include <chrono>
#include <fstream>
#include <functional>

#include "tests/autoplay/Album.h"
#include "tests/autoplay/AutoPlayer.h"
#include "tests/autoplay/Referee.h"
#include "tests/autoplay/person/Person.h"
#include "tests/autoplay/program/Command.h"

namespace Autoplay {

/// Carries out a command.
class Runner {
public:
    /// Throws `std::runtime_error` when the file of the frames cannot be written.
    explicit Runner(const Command& command);

    /// Prints the result; true when the goal was reached and no error was logged.
    bool Run();

private:
    // These throw when the game goes wrong.
    static int FirstToWin();
    void Win(int firstLevel, int lastLevel, const AutoPlayer::Detour& detour = {});
    void Tour();
    void Abuse();
    /// Times the player's deciding, which is no part of the game's frame.
    void Think(const std::function<void()>& deciding);
    void Step(float seconds);
    /// The person plays the levels, when there is one, and the automatic player the rest.
    void Act(const AutoPlayer::Detour& detour);
    std::string_view Doing() const;

    void Tell() const;

    Command command_;
    Playthrough game_;
    AutoPlayer player_;
    Album album_;
    std::optional<Person> person_;
    bool personActs_ = false;
    Referee referee_;
    std::string_view told_;
    std::ofstream frames_;
    std::chrono::duration<double, std::milli> thought_{};
};

}  // namespace Autoplay
