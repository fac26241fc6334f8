/*
 * Looks up a graphic's rectangle and works out a pixel density that holds still while its object
 * is being scaled.
 */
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

namespace {

float LargestScale(const SceneObject& object) {
    const Vec2 scales = glm::abs(object.Scale());
    return std::max(scales.x, scales.y);
}

}  // namespace

// The density is worked out before `lastScale_` is overwritten. After a rest at 1, scales of 1.1,
// 1.2, 1.2 on successive calls count as resting only at the last, so a second call in one frame
// would end the change too early.
float Graphic::PixelsPerUnit() {
    const float density = ForeseenPixelsPerUnit();
    const float scale = LargestScale(Object());
    if (std::exchange(lastScale_, scale) == scale || scale == 0) restingScale_ = scale;
    return density;
}

float Graphic::ForeseenPixelsPerUnit() const {
    const float scale = LargestScale(Object());
    if (lastScale_ == scale || scale == 0) return scale;
    return std::max(restingScale_, Canvas::ScaleFactor());
}

}  // namespace Engine
