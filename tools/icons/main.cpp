/*
 * Reads the SVG once and decodes it afresh for each size, so no icon is scaled from another. Sizes
 * are checked one by one as they come up, so a bad one ends the run with status 1 after the icons
 * before it were written.
 */
#include <fmt/core.h>

#include <charconv>
#include <span>

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"

using namespace Engine;

/// Draws a square SVG as the PNG icons that desktops look for, one folder of the icon theme for
/// each size.
int main(int argc, char** argv) {
    if (argc < 5) {
        fmt::print(stderr, "Usage: velt-icons PICTURE.svg NAME FOLDER SIZE...\n");
        return 2;
    }
    try {
        const std::string svg = ReadFile(argv[1]);
        const std::filesystem::path folder = argv[3];
        for (const std::string_view text : std::span(argv + 4, argv + argc)) {
            int size = 0;
            // Parsing stops at the first character that does not fit, so "48px" gives 48 without
            // an error; only the end position shows the rest.
            const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
            if (error != std::errc() || end != text.end() || size < 1) {
                throw std::invalid_argument(fmt::format("{} is no size", text));
            }
            const Bitmap icon = Bitmap::Decode(svg, argv[1], size, size);
            if (icon.width != size || icon.height != size) {
                throw std::invalid_argument(fmt::format("{} is not square", argv[1]));
            }
            // Size 48 and the name "velt" give "48x48/apps/velt.png".
            ReplaceFile(folder / fmt::format("{0}x{0}/apps/{1}.png", size, argv[2]),
                        icon.EncodePng());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "velt-icons: {}\n", error.what());
        return 1;
    }
}
