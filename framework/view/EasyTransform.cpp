/*
 * Applies the enabled movements to the object once per call of ManualUpdate, which the frame
 * phases reach through RunIn. OnStarted must come first, as it records the scale and alpha to
 * swing back to and finds the canvas group. The pulse and the fade share PingPong, while the spin
 * keeps its own angles between calls.
 */
#include "framework/view/EasyTransform.h"

#include "engine/core/Time.h"
#include "framework/helpers/Ez.h"

namespace Kavo {

namespace {

// Swaps the two ends on arrival, so the caller's from and to trade values with each pass and the
// way back needs no flag. A pass time of 0 or less jumps to the other end on every call.
template <class Value>
Value PingPong(Value& from, Value& to, float& timer, float passSeconds, float seconds) {
    timer += seconds;
    const float t = passSeconds > 0 ? timer / passSeconds : 1;
    const Value value = Engine::Lerp(from, to, t);
    if (t >= 1) {
        std::swap(from, to);
        timer = 0;
    }
    return value;
}

}  // namespace

void EasyTransform::Describe(Engine::TypeBuilder<EasyTransform>& type) {
    type.Field("IsManualUpdate", &EasyTransform::IsManualUpdate)
        .Field("IsTimeScale", &EasyTransform::IsTimeScale)
        .Field("UpdateType", &EasyTransform::UpdateType)
        .Field("FollowTarget", &EasyTransform::FollowTarget)
        .Field("FollowTargetOffset", &EasyTransform::FollowTargetOffset)
        .Field("LookAtTarget", &EasyTransform::LookAtTarget)
        .Field("Rotate", &EasyTransform::Rotate)
        .Field("RotateRandom", &EasyTransform::RotateRandom)
        .Field("RotateDirection", &EasyTransform::RotateDirection)
        .Field("IsScale", &EasyTransform::IsScale)
        .Field("ScaleTo", &EasyTransform::ScaleTo)
        .Field("ScaleTime", &EasyTransform::ScaleTime)
        .Field("IsFade", &EasyTransform::IsFade)
        .Field("FadeTo", &EasyTransform::FadeTo)
        .Field("FadeTime", &EasyTransform::FadeTime)
        .Method("ManualUpdate", &EasyTransform::ManualUpdate);
}

void EasyTransform::OnStarted() {
    if (Spins()) {
        // Scaling Rotate itself keeps the random phase on the path of the spin: an axis with a
        // speed of 0 is not turned.
        Spin(Rotate * static_cast<float>(Ez::Random(0, 360)));
        if (RotateRandom) RotateDirection = Ez::Random(0, 2) == 0 ? 1 : -1;
    }
    if (IsScale) ScaleFrom = Object().LocalScale();
    canvasGroup_ = Object().Get<Engine::CanvasGroup>();
    // Without a canvas group there is no alpha to start from, so the fade is switched off.
    IsFade = IsFade && canvasGroup_;
    if (IsFade) FadeFrom = canvasGroup_->alpha;
}

void EasyTransform::RunIn(Kavo::UpdateType phase) {
    if (!IsManualUpdate && UpdateType == phase) ManualUpdate();
}

void EasyTransform::ManualUpdate() {
    const bool fixed = UpdateType == Kavo::UpdateType::FIXED_UPDATE;
    const float scaled = fixed ? Ez::FixedTimeMod() : Ez::TimeMod();
    const float raw = fixed ? Engine::Time::kFixedStep : Engine::Time::Delta();
    const float seconds = IsTimeScale ? scaled : raw;

    // Following comes before looking, so that the direction is taken from the new position.
    if (FollowTarget) Object().SetPosition(FollowTarget->Position() + FollowTargetOffset);
    if (LookAtTarget) Object().LookAt(LookAtTarget->Position());
    if (Spins()) Spin(Rotate * scaled * static_cast<float>(RotateDirection));
    if (IsScale) {
        Object().SetLocalScale(PingPong(ScaleFrom, ScaleTo, ScaleTimer, ScaleTime, seconds));
    }
    if (IsFade && canvasGroup_) {
        canvasGroup_->alpha = PingPong(FadeFrom, FadeTo, FadeTimer, FadeTime, seconds);
    }
}

bool EasyTransform::Spins() const {
    // Compares the squared length, so speeds below about 0.00001 degrees a second count as no
    // spin.
    return glm::dot(Rotate, Rotate) >= 1e-10f;
}

// Angles that are read back from the rotation fold over at a pitch of 90 degrees, where a spin
// about x would stick, so they are read only when something else has turned the object.
void EasyTransform::Spin(const Vec3& degrees) {
    if (Object().Rotation() != spunTo_) angles_ = Object().Euler();
    // Keeps the angles from 0 up to 360 in both directions: 350 + 20 gives 10, and 5 - 10 gives
    // 355.
    angles_ = glm::mod(angles_ + degrees, 360.0f);
    Object().SetEuler(angles_);
    // Read back from the object, because the next call compares it exactly with what the object
    // returns then.
    spunTo_ = Object().Rotation();
}

}  // namespace Kavo
