#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class FreeLookRig;
}  // namespace Engine

class PlayerControl;

/// The area in which a drag turns the view round the mosquito.
class CameraSwipeController : public Engine::Component, public Engine::PointerHandler {
public:
    static inline Ref<CameraSwipeController> instance;
    static void Describe(Engine::TypeBuilder<CameraSwipeController>& type);

    /// Turns the mosquito to face where the camera looks.
    void UpdateCameraRotation();
    /// The mosquito does not tilt, so this changes nothing.
    void ApplyRotation(float /*tiltAngle*/, float /*pitchAngle*/) {}
    void AdjustSensitivity(float newSpeedCamX, float newSpeedCamY, float newTiltSpeed,
                           float newPitchSpeed);
    /// Takes the saved ones.
    void ReadSensitivities();

    void HandlePress(const Engine::PointerEvent& event) override;
    void HandleDrag(const Engine::PointerEvent& event) override;
    void HandleRelease(const Engine::PointerEvent& event) override;

    Ref<Engine::FreeLookRig> freeLookCamera;
    Ref<PlayerControl> mosquito;
    float speedCamY = 200;
    float speedCamX = 200;
    float tiltSmoothSpeed = 5;
    float pitchSmoothSpeed = 5;
    /// What the drag asks for, and what the rig has of it so far.
    float targetXAxis = 0;
    float targetYAxis = 0;
    float currentXAxis = 0;
    float currentYAxis = 0;
    float smoothSpeed = 20;
    /// For each pixel of a screen of 1920 x 1080.
    float verticalSensitivity = 0.001f;
    float horizontalSensitivity = 0;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnPhysicsStep() override;
    /// While the player neither drags nor flies, and the mosquito is at no prop, the heading
    /// follows a camera that has swung round the mosquito to find room, so that the mosquito flies
    /// again where the picture looks.
    void TurnToTheOpenSide();
    /// After a fight the view comes back level: kept on the human, it may have come to look
    /// steeply down, as at a human lying on the floor, and the mosquito would dive on from there.
    void LevelOff();

    /// The height of the view when the level began.
    float levelYAxis_ = 0;
    std::optional<int> activePointerId;
    Vec2 previousTouchPos;
    /// The finger's latest position, once it has moved.
    std::optional<Vec2> dragData;
};
