#include "game/hud/IndicatorBadge.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/hud/TargetIndicator.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;

namespace Velt {
namespace {

// Between centres, in canvas units.
constexpr float kFromMosquito = 190;
constexpr float kFromBadge = 125;

/// With its arrow.
constexpr float kRadius = 90;
constexpr float kEaseRate = 14;

Vec2 KeepAway(const Vec2& point, const Vec2& from, float distance) {
    const float apart = glm::distance(point, from);
    if (apart >= distance) return point;
    return from + (apart > 0 ? (point - from) / apart : Vec2(0, 1)) * distance;
}

/// Leaves an area on the way to the middle of the screen, so its direction from there stays true.
Vec2 KeepOut(const Vec2& point, const Rect& area) {
    if (!area.Contains(point)) return point;
    const Vec2 inwards = Service<Screen>().Size() / 2.0f - point;
    float part = 1;
    for (const int axis : {0, 1}) {
        if (inwards[axis] == 0) continue;
        const float edge = inwards[axis] > 0 ? area.max[axis] : area.min[axis];
        part = std::min(part, (edge - point[axis]) / inwards[axis]);
    }
    return point + inwards * part;
}

}  // namespace

void IndicatorBadge::Describe(TypeBuilder<IndicatorBadge>& type) {
    type.Field("controls", &IndicatorBadge::controls);
}

void IndicatorBadge::OnLateFrame() {
    const SceneObject& indicator = *Object().Parent();
    const float pixelsPerUnit = indicator.Scale().x;
    const Vec2 inset(indicator.Require<TargetIndicator>().OutOfSightOffset * pixelsPerUnit);
    const Vec2 point =
        glm::clamp(Vec2(indicator.Position()), inset, Service<Screen>().Size() - inset);
    const Vec2 clear = ClearOfOthers(ClearOfControls(point, pixelsPerUnit), pixelsPerUnit);
    aside_ = glm::mix(aside_, ClearOfControls(clear, pixelsPerUnit) - point,
                      Clamp01(Time::Delta() * kEaseRate));
    Object().SetPosition({point + aside_, 0});
}

Vec2 IndicatorBadge::ClearOfControls(Vec2 point, float pixelsPerUnit) const {
    const float radius = kRadius * pixelsPerUnit;
    for (const auto& control : controls) {
        if (!control->Object().IsActiveInHierarchy()) continue;
        const Rect area = control->ScreenRect();
        point = KeepOut(point, {area.min - radius, area.max + radius});
    }
    return point;
}

Vec2 IndicatorBadge::ClearOfOthers(Vec2 point, float pixelsPerUnit) const {
    const Vec2 mosquito = Hud().GetMainCamera().WorldToScreen(Player().Object().Position());
    point = KeepAway(point, mosquito, kFromMosquito * pixelsPerUnit);

    // Only the later of two gives way, or they would chase each other.
    const SceneObject* own = Object().Parent();
    for (const auto& indicator : own->Parent()->Children()) {
        if (indicator.get() == own) break;
        const auto* badge = indicator->GetInChildren<IndicatorBadge>();
        if (badge && badge->IsLive())
            point = KeepAway(point, badge->Object().Position(), kFromBadge * pixelsPerUnit);
    }
    return point;
}

}  // namespace Velt
