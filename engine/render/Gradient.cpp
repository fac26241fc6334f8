/*
 * Finds the colour at a place along a sorted list of keys, and reads that list from content.
 * `Read` refuses keys out of order because `At` takes the first key past `t` as the end of its
 * span.
 */
#include "engine/render/Gradient.h"

namespace Engine {

Color Gradient::At(float t) const {
    if (keys.empty()) return kWhite;
    // Keys at 0 and 1 blend a quarter of the way at t = 0.25. Where two keys share a place, the
    // later one counts from there on.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.at > t; });
    if (next == keys.begin()) return next->color;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.color;
    return Lerp(last.color, next->color, InverseLerp(last.at, next->at, t));
}

void Codec<Gradient>::Read(const Source& source, Gradient& gradient) {
    gradient.keys.clear();
    if (source.IsText()) return gradient.keys.push_back({0, ReadValue<Color>(source)});
    for (size_t i = 0; i < source.Size(); ++i) {
        const Source key = source.At(i);
        if (key.IsText()) {
            // Three plain colours land at 0, 0.5 and 1.
            const float at =
                InverseLerp(0, static_cast<float>(source.Size() - 1), static_cast<float>(i));
            gradient.keys.push_back({at, ReadValue<Color>(key)});
        } else {
            if (key.Size() != 2) key.Fail("expected a place and a colour");
            gradient.keys.push_back({ReadValue<float>(key.At(0)), ReadValue<Color>(key.At(1))});
        }
    }
    if (!std::ranges::is_sorted(gradient.keys, {}, &Gradient::Key::at)) {
        source.Fail("the keys are out of order");
    }
}

}  // namespace Engine
