/*
 * Turns a finger's drag into the rig's two axes and, in free flight, into the mosquito's own
 * rotation. The pointer handlers only note which finger is down and where it is; the physics step
 * adds the movement to the targets, eases the current values towards them and writes those to the
 * rig. Whatever else turns the view has to move target, current value and rig axis together, or
 * the next drag would ease back to the old heading.
 */
#include "game/cameras/CameraSwipeController.h"

#include <algorithm>
#include <utility>

#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/RigBrain.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/events/ManagerEvent.h"
#include "game/Singleton.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/tutorial/TutorialPanel.h"

using namespace Engine;
using namespace Pirra;
using namespace Velt;

namespace {

/// How fast the heading follows a camera that has swung round the mosquito to find room, in degrees
/// a second.
constexpr float kHeadingFollowsPerSecond = 90;

}  // namespace

void CameraSwipeController::Describe(TypeBuilder<CameraSwipeController>& type) {
    type.Field("freeLookCamera", &CameraSwipeController::freeLookCamera)
        .Field("mosquito", &CameraSwipeController::mosquito)
        .Field("smoothSpeed", &CameraSwipeController::smoothSpeed);
}

void CameraSwipeController::OnCreated() {
    TakeOver(instance, *this);
}

void CameraSwipeController::OnStarted() {
    // Starting from the rig's own pose keeps the first drag from pulling the view elsewhere.
    targetXAxis = currentXAxis = freeLookCamera->xAxis;
    targetYAxis = currentYAxis = levelYAxis_ = freeLookCamera->yAxis;
    ReadSensitivities();
    ManagerEvent::RegEvent(EventCMD::EXIT_COMBAT, {this, &CameraSwipeController::LevelOff});
}

void CameraSwipeController::LevelOff() {
    targetYAxis = currentYAxis = freeLookCamera->yAxis = levelYAxis_;
    UpdateCameraRotation();
}

void CameraSwipeController::ReadSensitivities() {
    verticalSensitivity = Saved().verticalSensitivity;
    horizontalSensitivity = Saved().horizontalSensitivity;
}

void CameraSwipeController::AdjustSensitivity(float newSpeedCamX, float newSpeedCamY,
                                              float newTiltSpeed, float newPitchSpeed) {
    speedCamX = newSpeedCamX;
    speedCamY = newSpeedCamY;
    tiltSmoothSpeed = newTiltSpeed;
    pitchSmoothSpeed = newPitchSpeed;
}

void CameraSwipeController::HandlePress(const PointerEvent& event) {
    // The first finger keeps the view until it is lifted; a second one is ignored.
    if (activePointerId) return;
    activePointerId = event.pointerId;
    // Otherwise the drag's first step would count the way from where the last drag ended.
    previousTouchPos = event.position;
    Tweens::Kill(Object());
}

void CameraSwipeController::HandleDrag(const PointerEvent& event) {
    if (activePointerId == event.pointerId && freeLookCamera) dragData = event.position;
}

void CameraSwipeController::HandleRelease(const PointerEvent& event) {
    if (activePointerId != event.pointerId) return;
    activePointerId.reset();
    // This ends the easing too: the physics step returns early without a position, so a gap still
    // left to the targets waits for the next drag.
    dragData.reset();
}

void CameraSwipeController::OnPhysicsStep() {
    // At a prop the mosquito turns to it, so the heading stays.
    if (!activePointerId && !mosquito->isFlying && !mosquito->isDead && !mosquito->isAtContainer &&
        !mosquito->isDoingCinematic && !mosquito->isAttached) {
        TurnToTheOpenSide();
    }
    if (!dragData || mosquito->isDead) return;
    // Each movement counts once, as the exchange makes this position the next step's start. On a
    // screen 960 x 540, 10 pixels count as 20.
    const Vec2 drag = (*dragData - std::exchange(previousTouchPos, *dragData)) *
                      Canvas::kReferenceSize / Service<Screen>().Size();
    if (!Flags::IsSet(Flags::kTutRotate)) {
        ManagerEvent::RaiseEvent(EventCMD::COMPLETE_TUTORIAL, TutorialPanel::kRotated);
    }

    targetXAxis += drag.x * horizontalSensitivity;
    // Clamping the target means that a drag past the end leaves no surplus to undo before the view
    // turns back.
    targetYAxis = Clamp01(targetYAxis - drag.y * verticalSensitivity);
    const float catchUp = Time::Delta() * smoothSpeed;
    freeLookCamera->xAxis = currentXAxis = Lerp(currentXAxis, targetXAxis, catchUp);
    freeLookCamera->yAxis = currentYAxis = Lerp(currentYAxis, targetYAxis, catchUp);
    if (mosquito->isFlying && !mosquito->inHorizontalMove && !mosquito->inBackMove) {
        UpdateCameraRotation();
    }
}

void CameraSwipeController::TurnToTheOpenSide() {
    const Ref<RigBrain>& brain = GameManager::instance->rigBrain;
    if (!brain || brain->Current() != freeLookCamera.Get() || brain->Swing() == 0) return;
    // With a step of 0.02 seconds this is 1.8 degrees, to either side.
    const float most = kHeadingFollowsPerSecond * Time::Delta();
    const float turn = std::clamp(brain->Swing(), -most, most);
    brain->TakeSwing(turn);
    freeLookCamera->xAxis += turn;
    targetXAxis += turn;
    currentXAxis += turn;
}

// The pitch runs evenly by angle between the bottom and top orbits, both measured against the
// middle radius: from -10 to 50 degrees, a y axis of 0.5 gives 20.
void CameraSwipeController::UpdateCameraRotation() {
    const FreeLookRig& rig = *freeLookCamera;
    const auto pitchOn = [&](FreeLookRig::OrbitIndex orbit) {
        return glm::degrees(
            std::atan2(rig.orbits.at(orbit).height, rig.orbits[FreeLookRig::kMiddle].radius));
    };
    const float bottom = pitchOn(FreeLookRig::kBottom);
    const float pitch =
        bottom + DeltaAngle(bottom, pitchOn(FreeLookRig::kTop)) * Clamp01(rig.yAxis);
    mosquito->Object().SetEuler({pitch, rig.xAxis, 0});
}
