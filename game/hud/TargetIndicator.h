#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/level/Definite.h"

namespace Engine {
class Camera;
class Image;
class RectTransform;
struct Sprite;
class Text;
}  // namespace Engine

namespace Velt {

/// A marker over an object, or at the edge of the screen in its direction. Its parent covers the
/// screen.
class TargetIndicator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TargetIndicator>& type);

    /// The index chooses the letter and the icon.
    void Init(SceneObject& object, Engine::Camera& camera, int index);
    void SetOff();
    void UpdateTargetIndicator();
    float outOfSightOffest() const { return OutOfSightOffset; }

    /// The arrow, which points up when it is not turned.
    Ref<Engine::Image> OffScreenTargetIndicator;
    /// From the edge of the screen, in canvas units.
    float OutOfSightOffset = 20;
    Ref<Engine::Text> txtDis;
    Ref<SceneObject> target;
    bool isOutSight = false;
    Ref<Engine::Text> txtNameMision;
    /// Optional.
    Ref<Engine::Image> imgIcon;
    std::vector<Asset<Engine::Sprite>> listSpriteIcon;
    std::vector<std::string> listNameMision{Definite::ListSignMission.begin(),
                                            Definite::ListSignMission.end()};

private:
    void OnFrame() override { UpdateTargetIndicator(); }
    void SetIndicatorPosition();
    Vec2 OutOfRangeindicatorPositionB(const Vec2& point) const;
    void targetOutOfSight(bool outOfSight, const Vec2& position);
    Vec3 rotationOutOfSightTargetindicator(const Vec2& position) const;
    float PixelsPerUnit() const;
    Vec2 Center() const;

    Ref<Engine::Camera> mainCamera;
    Ref<Engine::RectTransform> canvasRect;
};

}  // namespace Velt
