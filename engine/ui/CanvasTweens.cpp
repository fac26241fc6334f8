/*
 * Makes tweens that read a component's value through one lambda and write it back through another,
 * both holding the component by reference, so it must outlive any call to them.
 */
#include "engine/ui/CanvasTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine::Tweens {

Tween Anchor(RectTransform& rect, const Vec2& position, float seconds) {
    return To(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](const Vec2& value) { rect.SetAnchoredPosition(value); }, position, seconds);
}

Tween AnchorX(RectTransform& rect, float x, float seconds) {
    return To(
        rect, [&rect] { return rect.AnchoredPosition().x; },
        [&rect](float value) { rect.SetAnchoredX(value); }, x, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return To(
        graphic, [&graphic] { return graphic.color.a; },
        [&graphic](float value) { graphic.SetAlpha(value); }, alpha, seconds);
}

// Changes the group's own alpha, which `Canvases` multiplies into that of the graphics on its
// object and below.
Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return To(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; },
        alpha, seconds);
}

// Goes through the setter, so a value that overshoots, such as 1.1, is held at 1.
Tween Fill(Image& image, float amount, float seconds) {
    return To(
        image, [&image] { return image.FillAmount(); },
        [&image](float value) { image.SetFillAmount(value); }, amount, seconds);
}

}  // namespace Engine::Tweens
