/*
 * Reads the command line from left to right into a Command: first the goal, with its number for a
 * level, then the options in whatever order they come. Rules that join several options are checked
 * after the last one is read, so their order does not matter. What is refused here ends in
 * std::invalid_argument, whose text is meant for the user.
 */
#include "tests/autoplay/program/Command.h"

#include <charconv>
#include <stdexcept>
#include <tuple>

#include "engine/core/Screen.h"
#include "game/data/GameData.h"

namespace Autoplay {
namespace {

int ParseNumber(std::string_view text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "12x" stops short of the end, "+5" does not start as a
    // number for from_chars, and one too large for an int comes back as an error.
    if (error == std::errc() && end == text.end() && number >= least && number <= most) {
        return number;
    }
    throw std::invalid_argument(fmt::format("{} is no number from {} to {}", text, least, most));
}

}  // namespace

Command Command::Parse(std::span<char* const> arguments) {
    Command command;
    Setup& setup = command.setup;
    size_t read = 0;
    const auto next = [&](std::string_view missing) -> std::string_view {
        // An empty argument counts as missing, just like the end of the line. The position moves
        // on only when something is returned.
        if (read < arguments.size() && *arguments[read]) return arguments[read++];
        throw std::invalid_argument(fmt::format("{} is missing", missing));
    };

    if (const std::string_view goal = next("the command"); goal == "level") {
        // The number must follow "level" at once, before the options. The goal itself is left
        // alone, as Level is its default.
        setup.reachedLevel = ParseNumber(next("the level"), 1, GameData::kLevelCount);
    } else if (goal == "campaign") {
        command.goal = Goal::Campaign;
    } else if (goal == "tour") {
        command.goal = Goal::Tour;
    } else if (goal == "monkey") {
        command.goal = Goal::Monkey;
    } else {
        throw std::invalid_argument(fmt::format("unknown command {}", goal));
    }

    while (read < arguments.size()) {
        const std::string_view option = next("an option");
        const auto value = [&] { return next(fmt::format("the value of {}", option)); };
        if (option == "--seed") {
            setup.seed = static_cast<std::uint64_t>(ParseNumber(value(), 0, INT32_MAX));
        } else if (option == "--size") {
            std::tie(setup.width, setup.height) = Engine::ParseScreenSize(value());
        } else if (option == "--fps") {
            command.fps = ParseNumber(value(), 20, 1000);
        } else if (option == "--minutes") {
            command.minutes = ParseNumber(value(), 1, 1'000'000);
        } else if (option == "--data-dir") {
            setup.dataDir = value();
        } else if (option == "--shots") {
            command.shots = value();
        } else if (option == "--window" || option == "--offscreen") {
            const Display display = option == "--window" ? Display::Window : Display::Offscreen;
            // Only these two options set drawsEveryFrame here, so it tells whether one was given
            // before. Without it, the default display would look like a choice. Repeating the same
            // option is allowed.
            if (command.drawsEveryFrame && setup.display != display) {
                throw std::invalid_argument("--window and --offscreen exclude each other");
            }
            setup.display = display;
            command.drawsEveryFrame = true;
        } else if (option == "--frames") {
            command.frames = value();
        } else if (option == "--person") {
            command.person = true;
        } else if (option == "--verbose") {
            command.verbose = true;
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}", option));
        }
    }
    if (command.person && (command.goal == Goal::Tour || command.goal == Goal::Monkey)) {
        throw std::invalid_argument("--person plays only a level or the campaign");
    }
    // A short monkey would otherwise never see the later levels.
    if (command.goal == Goal::Monkey && setup.dataDir.empty()) {
        // Gives a level from 1 to kLevelCount: seed 0 starts at 1, and so does a seed equal to
        // kLevelCount. It waits until here because both the seed and the data folder may come late
        // in the line.
        setup.reachedLevel = 1 + static_cast<int>(setup.seed % GameData::kLevelCount);
    }
    if (!command.shots.empty()) {
        if (setup.display == Display::Window) {
            throw std::invalid_argument("--shots cannot read the frames of --window");
        }
        // Makes drawing possible without turning drawsEveryFrame on, so pictures alone do not cost
        // a drawing of each frame.
        setup.display = Display::Offscreen;
    }
    return command;
}

}  // namespace Autoplay
