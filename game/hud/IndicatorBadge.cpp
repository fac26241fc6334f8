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

// The places tried round one that is taken.
constexpr int kRings = 4;
constexpr int kSpokes = 8;

/// Steps aside up or sideways only: below the mosquito lies what it flies down to, as the jar.
Vec2 KeepAbove(const Vec2& point, const Vec2& from, float distance) {
    const float apart = glm::distance(point, from);
    if (apart >= distance) return point;
    const Vec2 away{point.x - from.x, std::abs(point.y - from.y)};
    return from + (apart > 0 ? away / apart : Vec2(0, 1)) * distance;
}

/// Slides along the screen's edge: an arrow that came up over the mosquito would stand in the
/// middle of the view, where it reads as a target in sight.
Vec2 KeepBeside(const Vec2& point, const Vec2& from, float distance) {
    const Vec2 apart = point - from;
    if (glm::length(apart) >= distance) return point;
    const float across = std::sqrt(distance * distance - apart.y * apart.y);
    return {from.x + (apart.x < 0 ? -across : across), point.y};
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
    type.Field("controls", &IndicatorBadge::controls).Field("rise", &IndicatorBadge::rise);
}

void IndicatorBadge::OnLateFrame() {
    const SceneObject& indicator = *Object().Parent();
    const bool onScreen = !indicator.Require<TargetIndicator>().isOutSight;
    const Vec2 point =
        WithinBorder(Vec2(indicator.Position()) + Vec2(0, onScreen ? Pixels(rise) : 0));
    const float ease = Clamp01(Time::Delta() * kEaseRate);
    aside_ = glm::mix(aside_, FreePlaceNear(point, onScreen) - point, ease);
    Object().SetPosition({point + aside_, 0});
}

Vec2 IndicatorBadge::FreePlaceNear(const Vec2& point, bool onScreen) const {
    const Vec2 best = ClearOfView(point, onScreen);
    if (!MeetsEarlierBadge(best)) return best;
    for (int ring = 1; ring <= kRings; ++ring) {
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            const float angle = glm::two_pi<float>() * static_cast<float>(spoke) / kSpokes;
            const Vec2 step = Vec2(std::sin(angle), std::cos(angle)) * Pixels(kFromBadge);
            const Vec2 place =
                ClearOfView(WithinBorder(best + step * static_cast<float>(ring)), onScreen);
            if (!MeetsEarlierBadge(place)) return place;
        }
    }
    return best;
}

Vec2 IndicatorBadge::WithinBorder(const Vec2& point) const {
    const Vec2 inset(Pixels(Object().Parent()->Require<TargetIndicator>().OutOfSightOffset));
    return glm::clamp(point, inset, Service<Screen>().Size() - inset);
}

Vec2 IndicatorBadge::ClearOfView(Vec2 point, bool onScreen) const {
    for (const auto& control : controls) {
        if (!control->Object().IsActiveInHierarchy()) continue;
        const Rect area = control->ScreenRect();
        point = KeepOut(point, {area.min - Pixels(kRadius), area.max + Pixels(kRadius)});
    }
    const Vec2 mosquito = Hud().GetMainCamera().WorldToScreen(Player().Object().Position());
    return onScreen ? KeepAbove(point, mosquito, Pixels(kFromMosquito))
                    : KeepBeside(point, mosquito, Pixels(kFromMosquito));
}

// Only the later of two gives way, or they would chase each other.
bool IndicatorBadge::MeetsEarlierBadge(const Vec2& point) const {
    const SceneObject* own = Object().Parent();
    for (const auto& indicator : own->Parent()->Children()) {
        if (indicator.get() == own) break;
        const auto* badge = indicator->GetInChildren<IndicatorBadge>();
        if (!badge || !badge->IsLive()) continue;
        if (glm::distance(point, Vec2(badge->Object().Position())) < Pixels(kFromBadge)) {
            return true;
        }
    }
    return false;
}

float IndicatorBadge::Pixels(float canvasUnits) const {
    return canvasUnits * Object().Parent()->Scale().x;
}

}  // namespace Velt
