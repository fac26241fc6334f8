/*
 * Clamps the fill amount that is set, and lets the sprite's own size stand in where the rectangle
 * was given none.
 */
#include "engine/ui/Image.h"

namespace Engine {

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("material", &Image::material)
        .Field("keepAspect", &Image::keepAspect)
        .Field("borderScale", &Image::borderScale)
        .Field("fillFrom", &Image::fillFrom)
        .Field("fill", &Image::fill_);
}

// 1.3 becomes 1, and a value that is not a number counts as empty.
void Image::SetFillAmount(float amount) {
    fill_ = std::isnan(amount) ? 0 : Clamp01(amount);
}

void Image::SetNativeSize() {
    if (sprite) Rectangle().SetSize(sprite->size);
}

float Image::PreferredSize(int axis) const {
    return sprite ? sprite->size[axis] : Graphic::PreferredSize(axis);
}

void Image::OnCreated() {
    if (!Rectangle().HasSize()) SetNativeSize();
}

}  // namespace Engine
