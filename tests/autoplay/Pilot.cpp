#include "tests/autoplay/Pilot.h"

#include <array>

#include "engine/cameras/FreeLookRig.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/cameras/CameraSwipeController.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "tests/autoplay/Airspace.h"

using namespace Engine;

namespace Autoplay {
namespace {

constexpr float kSecondsPerPlan = 2;
constexpr float kGoalDrift = 1;
constexpr float kCornerReach = 0.2f;
/// A mosquito that has moved less than this for so long while flying is stuck in a gap that the
/// routes, on their coarse grid, cannot find their way out of. It then tries each way out in turn,
/// climbing, for a moment.
constexpr float kLeastProgress = 0.05f;
constexpr float kStuckSeconds = 3;
constexpr float kEscapeSeconds = 1;
constexpr std::array<Vec3, 6> kWaysOut{
    {{0, 1, 1}, {1, 1, 0}, {0, 1, -1}, {-1, 1, 0}, {0, -1, 1}, {0, -1, -1}}};
/// Degrees between where the stick would take it and where it wants to go.
constexpr float kTolerableError = 25;

// Places and ways on the screen, as fractions of it.
constexpr Vec2 kStickHome{0.18f, 0.3f};
constexpr float kStickThrow = 0.1f;
constexpr Rect kStrokeArea{{0.05f, 0.05f}, {0.95f, 0.95f}};
constexpr Vec2 kStrokeMiddle{0.6f, 0.55f};
constexpr Vec2 kStrokeRunUp{0.2f, 0.2f};
constexpr float kSwipePerSecond = 3;
constexpr float kSwipeGain = 15;

Vec3 ViewForward() {
    return Normalized(Player().lookTarget->Position() - Player().cameraTransform->Position());
}

Vec2 StickFor(const Vec3& direction) {
    return {glm::dot(direction, Player().cameraTransform->Right()),
            glm::dot(direction, ViewForward())};
}

/// What is left to swipe until the view is along a direction.
Vec2 SwipeFor(const Vec3& direction) {
    const CameraSwipeController& swipe = *CameraSwipeController::instance;
    const FreeLookRig::Orbit& top = swipe.freeLookCamera->orbits[FreeLookRig::kTop];
    const float dive = std::atan2(-direction.y, glm::length(Flat(direction)));
    const float yAxis = Clamp01(0.5f + 0.5f * dive / std::atan2(top.height, top.radius));
    return Vec2(DeltaAngle(swipe.targetXAxis, Heading(direction)) / swipe.horizontalSensitivity,
                (swipe.targetYAxis - yAxis) / swipe.verticalSensitivity) /
           Canvas::kReferenceSize;
}

}  // namespace

bool Pilot::HasControls() {
    return UIController::instance && Thumbs::Reach(*Hud().joyStick);
}

bool Pilot::FlyTo(const Vec3& goal, float reach) {
    const Vec3 position = Player().Object().Position();
    if (glm::distance(position, goal) <= reach) return true;

    if (glm::distance(position, movedTo_) > kLeastProgress || movedAt_ < 0) {
        movedTo_ = position;
        movedAt_ = Time::Now();
    } else if (Time::Now() > movedAt_ + kStuckSeconds) {
        if (Time::Now() > movedAt_ + kStuckSeconds + kEscapeSeconds) {
            movedAt_ = Time::Now();
            ++escapes_;
            plannedAt_ = -1;
        }
        Head(kWaysOut.at(static_cast<size_t>(escapes_) % kWaysOut.size()));
        return false;
    }

    if (Time::Now() > plannedAt_ + kSecondsPerPlan || glm::distance(goal, goal_) > kGoalDrift) {
        route_ = Airspace::Route(position, goal, reach);
        goal_ = goal;
        plannedAt_ = Time::Now();
    }
    while (!route_.empty() && glm::distance(position, route_.front()) < kCornerReach) {
        route_.erase(route_.begin());
    }
    Head((route_.empty() ? goal : route_.front()) - position);
    return false;
}

void Pilot::Head(const Vec3& direction) {
    const bool isInView =
        glm::length(StickFor(Normalized(direction))) > std::cos(glm::radians(kTolerableError));
    // Straight up or down is never in view; it then climbs as steeply as it can.
    const bool viewIsSet = glm::length(SwipeFor(direction)) < kStickThrow;
    Push(isInView || viewIsSet ? direction : Vec3());
    Look(direction);
}

void Pilot::Look(const Vec3& direction) {
    const Vec2 screen = Service<Screen>().Size();
    const Vec2 left = SwipeFor(direction);
    const Vec2 start = kStrokeMiddle - glm::sign(left) * kStrokeRunUp;
    if (!thumbs_.Hold(Thumbs::kRight, *Hud().swipeArea, start * screen)) return;

    const float seconds = Time::UnscaledDelta();
    const Vec2 most(kSwipePerSecond * seconds);
    const Vec2 point = thumbs_.Position(Thumbs::kRight) / screen +
                       glm::clamp(left * Clamp01(kSwipeGain * seconds), -most, most);
    if (!kStrokeArea.Contains(point)) return thumbs_.Lift(Thumbs::kRight);
    thumbs_.Move(Thumbs::kRight, point * screen);
}

void Pilot::Push(const Vec3& direction) {
    const Vec2 screen = Service<Screen>().Size();
    if (!thumbs_.Hold(Thumbs::kLeft, *Hud().joyStick, kStickHome * screen)) return;

    const Vec2 centre = thumbs_.PressPosition(Thumbs::kLeft);
    // A stick that was hidden for a moment, or taken by another finger, wants a new press.
    if (thumbs_.Position(Thumbs::kLeft) != centre && Service<Input>().LeftStick() == Vec2()) {
        return thumbs_.Lift(Thumbs::kLeft);
    }
    thumbs_.Move(Thumbs::kLeft, centre + Normalized(StickFor(direction)) * kStickThrow * screen.y);
}

}  // namespace Autoplay
