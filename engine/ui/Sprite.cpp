/*
 * Loads a picture's bytes without drawing it, noting its native size and the margins of its slice
 * if the text of the file has any.
 */
#include "engine/ui/Sprite.h"

#include <sstream>

#include "engine/render/Bitmap.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->bytes = Service<Assets>().Read(path);
    sprite->size = Bitmap::NativeSize(sprite->bytes, path);
    sprite->scalable = path.ends_with(".svg");

    constexpr std::string_view kSlice = "data-slice=\"";
    if (const size_t at = sprite->bytes.find(kSlice); at != std::string::npos) {
        Vec2& low = sprite->borderBottomLeft;
        Vec2& high = sprite->borderTopRight;
        // The order is left, top, right, bottom: "4 8 6 2" gives a lower corner of (4, 2) and an
        // upper one of (6, 8).
        std::istringstream(sprite->bytes.substr(at + kSlice.size())) >> low.x >> high.y >> high.x >>
            low.y;
    }
    return sprite;
}

}  // namespace Engine
