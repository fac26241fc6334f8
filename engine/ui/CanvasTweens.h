#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// The target of each, for `Tweens::Kill`, is the component that it is given.
namespace Tweens {

Tween Anchor(RectTransform& rect, const Vec2& position, float seconds);
Tween AnchorX(RectTransform& rect, float x, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);

}  // namespace Tweens
}  // namespace Engine
