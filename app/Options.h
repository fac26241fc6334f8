#pragma once

#include <filesystem>
#include <span>
#include <string_view>

/// The command line of `velt`.
struct Options {
    static constexpr std::string_view kUsage = R"(Usage: velt [options]

  --data-dir DIR  keep saves and photos in DIR (default: ~/.local/share/velt)
  --size WxH      the window's size, at least 25x15 (default: 1280x720)
  --fullscreen    fill the screen
  --help          show this text
  --version       show the version
)";

    /// The interface scales to any size, but below this a mouse, which points at whole pixels, can
    /// no longer be sure to drop a plug of the line game on its socket.
    static constexpr int kSmallestWidth = 25;
    static constexpr int kSmallestHeight = 15;

    /// Throws `std::invalid_argument`, saying what is wrong.
    static Options Parse(std::span<char* const> arguments);

    std::filesystem::path dataDir;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
};
