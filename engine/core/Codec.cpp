/*
 * Reads and writes colours as documents hold them, and finds the clone of an object.
 */
#include "engine/core/Codec.h"

#include <algorithm>

namespace Engine {

void Codec<Color>::Read(const Source& source, Color& value) {
    if (source.IsText()) {
        const std::optional<Color> parsed = Color::Parse(source.Text());
        if (!parsed) source.Fail("expected a colour such as \"#FFC83D\"");
        value = *parsed;
    } else {
        const auto parts = ReadValue<Vec4>(source);
        value = {parts.r, parts.g, parts.b, parts.a};
    }
}

void Codec<Color>::Write(const Sink& sink, const Color& value) {
    // Four numbers are written even for a colour that was read from text.
    WriteValue(sink, Vec4(value.r, value.g, value.b, value.a));
}

Tracked* FindClone(const CloneMap& clones, const Tracked* original) {
    // A binary search, so `clones` must be sorted by the address of the original.
    const auto found = std::ranges::lower_bound(clones, original, {}, &CloneMap::value_type::first);
    return found != clones.end() && found->first == original ? found->second : nullptr;
}

}  // namespace Engine
