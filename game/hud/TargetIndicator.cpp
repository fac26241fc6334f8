/*
 * Places a marker at its target's screen point, or on an inset border with an arrow and a distance
 * when the target is out of sight. `Init` binds the target, the camera and the parent's rectangle,
 * which the position code needs, and `UpdateTargetIndicator` then has to be called to follow
 * movement. Positions are in screen pixels, while the canvas size and the border offset are in
 * canvas units and are scaled first.
 */
#include "game/hud/TargetIndicator.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Velt {

void TargetIndicator::Describe(TypeBuilder<TargetIndicator>& type) {
    type.Field("OffScreenTargetIndicator", &TargetIndicator::OffScreenTargetIndicator)
        .Field("OutOfSightOffset", &TargetIndicator::OutOfSightOffset)
        .Field("txtDis", &TargetIndicator::txtDis)
        .Field("txtNameMision", &TargetIndicator::txtNameMision)
        .Field("imgIcon", &TargetIndicator::imgIcon)
        .Field("listSpriteIcon", &TargetIndicator::listSpriteIcon)
        .Field("listNameMision", &TargetIndicator::listNameMision);
}

void TargetIndicator::Init(SceneObject& object, Camera& camera, int index) {
    target = object;
    mainCamera = camera;
    canvasRect = RectOf(*Ref(Object().Parent()));
    // `index` counts from 0 here, and `at` throws when the list has no such entry.
    txtNameMision->SetText(listNameMision.at(static_cast<size_t>(index)));
    if (imgIcon) imgIcon->sprite = listSpriteIcon.at(static_cast<size_t>(index));
    SetIndicatorPosition();
}

void TargetIndicator::SetOff() {
    target = nullptr;
    Object().SetActive(false);
}

void TargetIndicator::UpdateTargetIndicator() {
    // After `SetOff` there is no target, and an update does nothing.
    if (target) SetIndicatorPosition();
}

float TargetIndicator::PixelsPerUnit() const {
    return canvasRect->Object().Scale().x;
}

Vec2 TargetIndicator::Center() const {
    // A canvas 1920 units wide at a scale of 0.5 covers 960 pixels, so the centre is at x = 480.
    return canvasRect->Size() * PixelsPerUnit() / 2.0f;
}

void TargetIndicator::SetIndicatorPosition() {
    const Vec3 point = mainCamera->WorldToScreen(target->Position());
    const float distance = glm::distance(target->Position(), mainCamera->Object().Position());
    txtDis->SetText(std::to_string(std::lround(distance)) + "m");

    const bool behind = point.z < 0;
    // A point behind the camera can still have an x and y within the screen, so the rectangle
    // alone wouldn't tell.
    isOutSight = behind || !Rect{{}, Center() * 2.0f}.Contains(point);
    const Vec2 position =
        isOutSight ? OutOfRangeindicatorPositionB(behind ? -point : point) : Vec2(point);
    targetOutOfSight(isOutSight, position);
    Object().SetPosition({position, 0});
}

// Scales the direction from the centre until it meets the inset border on the side it reaches
// first. On a 1920 by 1080 screen with a 60 pixel inset, reach is (900, 480). The point (2760,
// 900) has direction (1800, 360) and ratios 2 and 0.75; dividing by 2 gives (900, 180), so the
// marker stands at (1860, 720). A point inside the border has ratios below 1 and is pushed
// outwards in the same way.
Vec2 TargetIndicator::OutOfRangeindicatorPositionB(const Vec2& point) const {
    const Vec2 direction = point - Center();
    const Vec2 reach = Center() - OutOfSightOffset * PixelsPerUnit();
    const Vec2 beyond = glm::abs(direction) / reach;
    const Vec2 toEdge = direction / std::max(beyond.x, beyond.y);
    // A target level with the camera has no screen point, and one dead centre no direction.
    return Center() + (std::isfinite(toEdge.x + toEdge.y) ? toEdge : Vec2(0, -reach.y));
}

void TargetIndicator::targetOutOfSight(bool outOfSight, const Vec2& position) {
    OffScreenTargetIndicator->Object().SetActive(outOfSight);
    txtDis->Object().SetActive(outOfSight);
    if (outOfSight) {
        OffScreenTargetIndicator->Object().SetEuler(rotationOutOfSightTargetindicator(position));
    }
}

Vec3 TargetIndicator::rotationOutOfSightTargetindicator(const Vec2& position) const {
    const Vec2 direction = position - Center();
    // Zero points straight up and angles grow anticlockwise: a marker at the right edge gets -90
    // degrees, one at the left edge 90.
    return {0, 0, glm::degrees(std::atan2(-direction.x, direction.y))};
}

}  // namespace Velt
