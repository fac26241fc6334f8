/*
 * Reads the command line in one pass from left to right, writing over the defaults, so an option
 * given twice keeps its last value. The first word that is wrong ends the pass with an exception,
 * even when `--help` stood before it.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <stdexcept>
#include <tuple>

#include "engine/core/Screen.h"
#include "engine/storage/DataFolder.h"

Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    options.dataDir = Engine::DataFolder::OfUser("velt");
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves the loop's own index, so that a value is not read again as an option: for `--size
        // 800x600`, `i` goes from 0 to 1 here. A missing or empty word throws, naming the option.
        const auto value = [&] {
            if (++i < arguments.size() && *arguments[i]) return std::string_view(arguments[i]);
            throw std::invalid_argument(fmt::format("{} needs a value", option));
        };
        if (option == "--data-dir") {
            options.dataDir = value();
        } else if (option == "--size") {
            const std::string_view size = value();
            std::tie(options.width, options.height) = Engine::ParseScreenSize(size);
            if (options.width < kSmallestWidth || options.height < kSmallestHeight) {
                throw std::invalid_argument(
                    fmt::format("{} is too small: the game needs {}x{} or more", size,
                                kSmallestWidth, kSmallestHeight));
            }
        } else if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}", option));
        }
    }
    return options;
}
