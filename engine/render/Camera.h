#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class RenderTarget;

/// Draws the scene, along its object's forward, in every frame in which it is live.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The live camera tagged "MainCamera", or else the one that draws first; null when none.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.05f;
    float farClip = 200;
    /// Its part of the screen, from (0, 0) at the bottom left to (1, 1).
    Vec2 viewportMin{0};
    Vec2 viewportMax{1};
    /// A higher one draws later, over the others.
    int order = 0;
    LayerMask layers = LayerMask::All();
    /// With an alpha of 0, what earlier cameras drew shows behind.
    Color background{0.23f, 0.13f, 0.25f, 1};

    /// Its viewport in pixels.
    Rect PixelRect() const;
    float Aspect() const;
    View GetView() const { return GetView(Aspect()); }
    View GetView(float aspect) const;
    Frustum GetFrustum() const { return Frustum(GetView().worldToClip); }

    /// x and y from 0 to 1 inside the view; z is the distance in front, negative behind.
    Vec3 WorldToViewport(const Vec3& point) const;
    /// The same with x and y in screen pixels.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// The point in the world at x and y in screen pixels, z in front.
    Vec3 ScreenToWorld(const Vec3& point) const;

    /// Draws once into all of a target, live or not. Without pixels it does nothing.
    void Render(RenderTarget& target) const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    Vec2 HalfExtent(float aspect, float depth) const;
};

}  // namespace Engine
