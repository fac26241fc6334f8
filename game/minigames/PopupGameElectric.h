#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"
#include "toolkit/buttons/JustButton.h"

namespace Engine {
class Camera;
class SplineRenderer;
}  // namespace Engine

namespace Velt {

class LineElectricPiece;

/// The touch area of the line game, in which each loose end is dragged to its match.
class PopupGameElectric : public Engine::Component, public Engine::PointerHandler {
public:
    static void Describe(Engine::TypeBuilder<PopupGameElectric>& type);

    Engine::Camera& cam() const;
    void Close();
    /// Completes the game without its connections.
    void Ads();
    /// Puts the loose end of the dragged line at a point.
    void SetUpSpriteShapeEnd(float x, float y);
    /// The same for a line whose object is not at the origin.
    void SetUpSpriteShape(float x, float y);

    void HandlePress(const Engine::PointerEvent& event) override;
    void HandleDrag(const Engine::PointerEvent& event) override;
    void HandleRelease(const Engine::PointerEvent& event) override;

    /// The layers of the pieces.
    Engine::LayerMask layerAdn;
    /// Of a finger, in the world.
    float radius = 0;
    Vec3 startPos;
    Vec3 currentPos;
    bool isDraging = false;
    Ref<JustButton> btnClose;
    Ref<JustButton> btnAds;
    /// Shown for a moment when the prop is done, before the view closes.
    Ref<SceneObject> success;

private:
    void OnStarted() override;
    void OnFrame() override;
    Vec2 TouchedPoint(const Engine::PointerEvent& event) const;
    LineElectricPiece* TouchedPiece(const Engine::PointerEvent& event) const;
    void Connect(LineElectricPiece& other);
    void SpringBack();
    Routine Celebrate();

    Ref<Engine::SplineRenderer> _spriteShapeControllerCurrent;
    Ref<LineElectricPiece> _lineCurrent;
};

}  // namespace Velt
