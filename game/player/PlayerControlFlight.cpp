/*
 * Turns stick input into flight: each physics step reads the stick, and either Move sets velocity
 * and heading or StopMoving and FaceTheView hold a hover. The previous step's answer is kept in
 * GameManager's isFlying, so FlyFront and StopFly start on the change and not on each step. Climbs
 * are short routines that swap animations through one handle, climbing_. The remaining methods set
 * pose, speed or drag for callers in other states, such as the lobby or an attachment.
 */
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/cameras/FreeLookRig.h"
#include "engine/cameras/RigBrain.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "framework/events/ManagerEvent.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/level/GameManager.h"
#include "game/player/BoosterControl.h"
#include "game/player/PlayerControl.h"
#include "game/tutorial/TutorialPanel.h"

using namespace Engine;
using namespace Pirra;
using namespace Velt;

namespace {

constexpr float kReleasedStick = 0.00001f;
constexpr float kTurnRate = 10;
/// Below this the camera looks nearly straight up or down, and gives no heading.
constexpr float kFlatEnough = 0.01f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kStoppingSeconds = 0.5f;
constexpr float kTakeOffSpeed = 3;
constexpr float kLobbySlowdown = 3;
constexpr float kDragAfterDash = 2;

}  // namespace

void PlayerControl::OnPhysicsStep() {
    // While one of these states holds, neither velocity nor isFlying is touched here, so both keep
    // what was last given to them.
    if (inStunState || isDead || isDoingCinematic || isAttached) return;
    moveVector = playerInput.Find("input").Read();
    const bool pushed = glm::length(moveVector) > kReleasedStick;
    // Stores the new answer and yields the old one. False then true starts FlyFront, true then
    // false starts StopFly, and two equal answers start nothing.
    const bool wasPushed = std::exchange(GameManager::instance->isFlying, pushed);
    if (pushed) {
        if (!wasPushed) ChangeAnim("FlyFront");
        // Only the direction of the stick counts, not how far it is pushed: (0.3, 0.4) becomes
        // (0.6, 0.8). The threshold above keeps a zero vector from being normalized.
        const Vec2 direction = glm::normalize(moveVector);
        return Move(direction.x, direction.y);
    }
    if (wasPushed) {
        ChangeAnim("StopFly");
        // Clears a return to hovering still waiting from an earlier stop, so that this stop gets
        // its full half second.
        CancelCalls();
        CallLater("NormalPosture", kStoppingSeconds);
    }
    // Runs on each step without input, so the body stops dead rather than gliding, and velocity
    // set elsewhere lasts no longer than the next such step.
    StopMoving();
    FaceTheView();
}

/// A hovering mosquito turns, level, to where the camera looks: it bites what the player sees in
/// the middle of the screen, and shows its back rather than its side.
void PlayerControl::FaceTheView() {
    if (isOnSurface) return;
    const Vec3 ahead = Flat(lookTarget->Position() - cameraTransform->Position());
    if (glm::length(ahead) < kFlatEnough) return;
    Object().SetRotation(
        Slerp(Object().Rotation(), LookRotation(ahead), Time::kFixedStep * kTurnRate));
}

// The y axis follows the camera's whole view direction, pitch included: pushing forward while
// looking up also climbs.
void PlayerControl::Move(float x, float y) {
    isFlying = true;
    if (!Flags::IsSet(Flags::kTutMove)) {
        ManagerEvent::RaiseEvent(EventCMD::COMPLETE_TUTORIAL, TutorialPanel::kMoved);
    }
    inHorizontalMove = std::abs(x) > std::abs(y);
    // A sideways push leaves inBackMove as it was. With x 0.8 and y -0.6, only inHorizontalMove
    // changes.
    if (std::abs(y) > std::abs(x)) inBackMove = y < 0;

    const Vec3 forward = Normalized(lookTarget->Position() - cameraTransform->Position());
    const Vec3 direction = Normalized(y * forward + x * cameraTransform->Right());
    Object().SetRotation(
        Slerp(Object().Rotation(), LookRotation(direction), Time::kFixedStep * kTurnRate));
    rigidbody->velocity = direction * speed;
}

void PlayerControl::StopMoving() {
    rigidbody->velocity = {};
    isFlying = false;
}

void PlayerControl::MoveUp() {
    // The take-off part runs once per landing, as the exchange clears the flag. Gravity has to go
    // off here, or it would pull against the climb.
    if (std::exchange(isOnSurface, false)) {
        ChangeAnim("Take off");
        rigidbody->useGravity = false;
        speed = kTakeOffSpeed;
    }
    // An earlier climb may still be waiting for its next frame, and would then put its own loop
    // over the new animation.
    climbing_.Stop();
    climbing_ = Start(Climb("FlyUpStart", "FlyUpLoop"));
}

void PlayerControl::MoveDown() {
    if (isOnSurface) return;
    climbing_.Stop();
    climbing_ = Start(Climb("FlyDownStart", "FlyDownLoop"));
}

Routine PlayerControl::Climb(const char* start, const char* loop) {
    animator->CrossFade(start, 0);
    co_await NextFrame();
    animator->CrossFade(loop, 0);
}

void PlayerControl::StayIdle() {
    Object().SetLocalRotation({});
    // On a surface the current animation stays, since Fly would show it hovering there.
    if (!isOnSurface) NormalPosture();
    GameManager::instance->rigBrain->updateInPhysicsStep = true;
}

void PlayerControl::ApplyDragAfterDash() {
    isSpeedingUp = false;
    rigidbody->velocity = {};
    rigidbody->drag = kDragAfterDash;
}

void PlayerControl::UpgradeSpeed() {
    if (inLobby) speed = Saved().currentSpeed / kLobbySlowdown * boosterControl->SpeedFactor();
}

void PlayerControl::ChangeAnim(std::string_view name) {
    animator->CrossFade(name, kFadeSeconds);
}

void PlayerControl::NormalPosture() {
    ChangeAnim("Fly");
}

void PlayerControl::LookToEnemy(const SceneObject& target) {
    Object().LookAt(target.Position());
    // The rig gets the same heading as the body, wrapped into one turn: -90 becomes 270.
    GameManager::instance->freeLookRig->xAxis = Repeat(Heading(Object().Forward()), 360);
}

void PlayerControl::StraightUp() {
    // Sets the world rotation, so the visual stands upright however its parent is tilted.
    mosquitoVisual->SetRotation({});
}

void PlayerControl::Place(SceneObject* parent, const Vec3& localPosition) {
    // The parent comes first, because the local values below are measured from it.
    Object().SetParent(parent, false);
    Object().SetLocalPosition(localPosition);
    Object().SetLocalRotation({});
    Object().SetLocalScale(1);
}
