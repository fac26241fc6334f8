#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class CanvasPainter;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color color;
    /// Whether a press on its rectangle stops here, however transparent it is.
    bool takesPointer = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    RectTransform& Rectangle() const;

    /// The size that it would like along an axis (0 is x); the height may depend on its width.
    virtual float PreferredSize(int axis) const { return Rectangle().Size()[axis]; }
    virtual void Paint(CanvasPainter& painter) = 0;
    /// Starts making what the next `Paint` will need, beside the thread that draws.
    virtual void Foresee(CanvasPainter& /*painter*/) const {}
    /// A part of its rectangle, in its object's space, that the next `Paint` will cover with no
    /// see-through pixel, if there is one and it knows it already.
    virtual std::optional<Rect> Hides(CanvasPainter& /*painter*/) const { return std::nullopt; }

protected:
    void OnCreated() override { Rectangle(); }
    /// The density to make pictures for; ask once a frame. While the object's scale changes it
    /// stays the same, so that a tween makes no new pictures. 0 while the object has no size.
    float PixelsPerUnit();
    /// What `PixelsPerUnit` will give this frame, without asking.
    float ForeseenPixelsPerUnit() const;

private:
    mutable Ref<RectTransform> rectangle_;
    float lastScale_ = 0;
    float restingScale_ = 0;
};

}  // namespace Engine
