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

constexpr float kEaseRate = 14;

Vec2 KeepAway(const Vec2& point, const Vec2& from, float distance) {
    const float apart = glm::distance(point, from);
    if (apart >= distance) return point;
    return from + (apart > 0 ? (point - from) / apart : Vec2(0, 1)) * distance;
}

}  // namespace

void IndicatorBadge::OnLateFrame() {
    const SceneObject& indicator = *Object().Parent();
    const float pixelsPerUnit = indicator.Scale().x;
    const Vec2 inset(indicator.Require<TargetIndicator>().OutOfSightOffset * pixelsPerUnit);
    const Vec2 point =
        glm::clamp(Vec2(indicator.Position()), inset, Service<Screen>().Size() - inset);
    aside_ = glm::mix(aside_, ClearOfOthers(point, pixelsPerUnit) - point,
                      Clamp01(Time::Delta() * kEaseRate));
    Object().SetPosition({point + aside_, 0});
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
