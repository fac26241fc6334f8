#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

enum class ImageMaterial { Plain, Greyscale };

constexpr auto EnumNames(ImageMaterial) {
    return std::array{"Plain", "Greyscale"};
}

/// A sprite tinted by the colour or, without one, a plain rectangle. A sprite that has borders is
/// sliced. In a rectangle that was given no size it takes its native size.
class Image final : public Graphic {
public:
    /// The side that a fill grows from; the round ones start at the top.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    static void Describe(TypeBuilder<Image>& type);

    Asset<Sprite> sprite;
    ImageMaterial material = ImageMaterial::Plain;
    /// Fits the whole sprite, unsliced, into the rectangle without distorting it.
    bool keepAspect = false;
    /// Scales the borders of a sliced sprite.
    float borderScale = 1;
    Fill fillFrom = Fill::Left;

    /// How much of it is shown, from 0 to 1.
    float FillAmount() const { return fill_; }
    void SetFillAmount(float amount);
    /// Does nothing without a sprite.
    void SetNativeSize();

    float PreferredSize(int axis) const override;
    void Paint(CanvasPainter& painter) override;
    void Foresee(CanvasPainter& painter) const override;
    std::optional<Rect> Hides(CanvasPainter& painter) const override;

private:
    /// Where the sprite goes and how much it is scaled by, with the density of its picture and
    /// the borders of its slices.
    struct Framing {
        Rect area;
        float scale;
        float pictureScale;
        Vec2 low;
        Vec2 high;
    };

    /// The four lines, along x and y, that cut it into nine slices.
    using Lines = std::array<Vec2, 4>;

    /// The lines on the picture, as fractions of it, and where they are shown.
    static std::pair<Lines, Lines> Slicing(const Sprite& sprite, const Framing& frame);

    void OnCreated() override;
    /// Null where there is nothing to paint.
    std::optional<Framing> Frame(float density) const;

    float fill_ = 1;
};

constexpr auto EnumNames(Image::Fill) {
    return std::array{"Left", "Right", "Bottom", "Top", "Clockwise", "Anticlockwise"};
}

}  // namespace Engine
