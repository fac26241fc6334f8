#include "engine/ui/Sprite.h"

#include <sstream>

namespace Engine {
namespace {

constexpr float kLargestSide = 16384;

/// The numbers in an attribute of a tag; zeros for what is missing.
Vec4 Attribute(std::string_view tag, const std::string& name) {
    Vec4 numbers;
    const size_t at = tag.find(" " + name + "=\"");
    if (at == std::string_view::npos) return numbers;
    std::istringstream text(std::string(tag.substr(at + name.size() + 3)));
    text >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3];
    return numbers;
}

Vec2 PngSize(std::string_view bytes) {
    constexpr size_t kSizeOffset = 16;
    Vec2 size;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < kSizeOffset + 8) return size;
    for (int i = 0; i < 8; ++i) {
        size[i / 4] = size[i / 4] * 256 + static_cast<unsigned char>(bytes[kSizeOffset + i]);
    }
    return size;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->bytes = Service<Assets>().Read(path);
    sprite->scalable = path.ends_with(".svg");

    const std::string_view bytes = sprite->bytes;
    if (!sprite->scalable) {
        sprite->size = PngSize(bytes);
    } else if (const size_t start = bytes.find("<svg"); start != std::string_view::npos) {
        const std::string_view tag = bytes.substr(start, bytes.find('>', start) - start);
        const Vec4 slice = Attribute(tag, "data-slice");
        sprite->size = {Attribute(tag, "width").x, Attribute(tag, "height").x};
        sprite->borderBottomLeft = {slice[0], slice[3]};
        sprite->borderTopRight = {slice[2], slice[1]};
    }
    if (sprite->size != glm::clamp(sprite->size, 1.0f, kLargestSide)) {
        throw ContentError(path + ": not a PNG, or an SVG with a width and a height");
    }
    return sprite;
}

}  // namespace Engine
