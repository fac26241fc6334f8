#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Kavo {

/// The phase of the frame in which an `EasyTransform` moves its object.
enum class UpdateType { UPDATE, FIXED_UPDATE, LATE_UPDATE };
constexpr auto EnumNames(UpdateType) {
    return std::array{"UPDATE", "FIXED_UPDATE", "LATE_UPDATE"};
}

/// Makes its object follow, look, spin, pulse and fade, in any combination.
class EasyTransform : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EasyTransform>& type);

    void ManualUpdate();

    /// Nothing happens but in the owner's calls of `ManualUpdate`.
    bool IsManualUpdate = false;
    /// Whether the pulse and the fade heed the framework's time scale. The spin always does.
    bool IsTimeScale = true;
    Kavo::UpdateType UpdateType = Kavo::UpdateType::UPDATE;

    Ref<SceneObject> FollowTarget;
    Vec3 FollowTargetOffset;
    Ref<SceneObject> LookAtTarget;

    /// Degrees a second, from a random phase.
    Vec3 Rotate;
    bool RotateRandom = false;
    int RotateDirection = 1;

    /// To and fro between the scale at the start and `ScaleTo`.
    bool IsScale = false;
    Vec3 ScaleFrom;
    Vec3 ScaleTo;
    float ScaleTime = 1;
    float ScaleTimer = 0;

    /// The same with the alpha of the canvas group on its object.
    bool IsFade = false;
    float FadeFrom = 0;
    float FadeTo = 0;
    float FadeTime = 1;
    float FadeTimer = 0;

private:
    void OnStarted() override;
    void OnPhysicsStep() override { RunIn(Kavo::UpdateType::FIXED_UPDATE); }
    void OnFrame() override { RunIn(Kavo::UpdateType::UPDATE); }
    void OnLateFrame() override { RunIn(Kavo::UpdateType::LATE_UPDATE); }
    void RunIn(Kavo::UpdateType phase);
    bool Spins() const;
    void Spin(const Vec3& degrees);

    Ref<Engine::CanvasGroup> canvasGroup_;
    Vec3 angles_;
    Quat spunTo_;
};

}  // namespace Kavo
