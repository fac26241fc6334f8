/*
 * Holds what one run of the program is to do, with defaults that stand for the options left out.
 * Parse fills it once, and Runner then keeps a copy and passes the setup on to the game.
 */
#pragma once

#include <span>
#include <string_view>

#include "tests/autoplay/Playthrough.h"

namespace Autoplay {

/// The command line of `velt-autoplay`.
struct Command {
    // The defaults named in this text are written by hand, so a change to those of the fields
    // below must be repeated here.
    static constexpr std::string_view kUsage = R"(Usage: velt-autoplay COMMAND [options]

  level N         win level N with a new save that has reached it
  campaign        win all the levels in turn
  tour            the campaign, with a visit to every screen; for --shots
  monkey          mix play with random abuse, check that the game stays sound, then win

  --seed N        the seed of all that is random (default: 1)
  --size WxH      the screen's size (default: 1280x720)
  --fps N         frames in a second of game time (default: 60)
  --minutes M     how much game time the monkey gets before the last win (default: 10)
  --data-dir DIR  keep the save in DIR (default: a temporary folder)
  --shots DIR     write a picture of each notable moment to DIR
  --window        draw every frame in a window, as fast as it can
  --person        play the levels as a person, from the screen alone (level, campaign)
  --offscreen     draw every frame offscreen, as fast as it can
  --frames FILE   write a line for each frame to FILE: its number, how long it took to step
                  and draw (ms), the scene, what the player was doing, and how long the player
                  took to decide it before the frame (ms)
  --verbose       print what the player is doing
)";

    enum class Goal { Level, Campaign, Tour, Monkey };

    /// Throws `std::invalid_argument`, saying what is wrong.
    static Command Parse(std::span<char* const> arguments);

    Goal goal = Goal::Level;
    Setup setup;
    // Sets the length of a step while levels are won; the monkey chooses its own.
    int fps = 60;
    int minutes = 10;
    // Empty paths mean that no pictures and no file of frames were asked for.
    std::filesystem::path shots;
    std::filesystem::path frames;
    /// Rather than only those that a picture is taken of.
    bool drawsEveryFrame = false;
    bool verbose = false;
    bool person = false;
};

}  // namespace Autoplay
