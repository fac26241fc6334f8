#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("takesPointer", &Graphic::takesPointer);
}

RectTransform& Graphic::Rectangle() const {
    if (!rectangle_) rectangle_ = RectOf(*this);
    return *rectangle_;
}

float Graphic::PixelsPerUnit() {
    const Vec2 scales = glm::abs(Object().Scale());
    const float scale = std::max(scales.x, scales.y);
    if (std::exchange(lastScale_, scale) == scale || scale == 0) return restingScale_ = scale;
    return std::max(restingScale_, Canvas::ScaleFactor());
}

}  // namespace Engine
