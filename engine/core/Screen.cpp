/*
 * Splits a text at its first x and holds both halves to one rule: digits only, from 1 to 16384.
 */
#include "engine/core/Screen.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Engine {

std::pair<int, int> ParseScreenSize(std::string_view text) {
    constexpr int kLargest = 16384;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // An empty half or a number too big for int leaves pixels at 0, which the lower bound
        // rejects.
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < 1 ||
            pixels > kLargest) {
            throw std::invalid_argument(std::string(text) + " is not a size such as 1280x720");
        }
        return pixels;
    };
    const size_t cross = std::min(text.find('x'), text.size());
    return {side(text.substr(0, cross)), side(text.substr(std::min(cross + 1, text.size())))};
}

}  // namespace Engine
