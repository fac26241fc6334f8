#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("takesPointer", &Graphic::takesPointer);
}

RectTransform& Graphic::Rectangle() const {
    if (!rectangle_) rectangle_ = RectOf(*this);
    return *rectangle_;
}

}  // namespace Engine
