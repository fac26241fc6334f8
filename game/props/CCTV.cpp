#include "game/props/CCTV.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/events/ManagerEvent.h"
#include "framework/timers/ManagerTimer.h"
#include "game/effects/Replay.h"

using namespace Engine;

namespace Tiv::Mosquito {
namespace {

/// Degrees to either side.
constexpr int kSweep = 50;
constexpr float kSparkSeconds = 1.5f;

}  // namespace

CCTV::RotationView::RotationView(SceneObject& part, bool aboutZ) : view(part), zAxis(aboutZ) {
    nextRotation();
}

void CCTV::RotationView::nextRotation() {
    const Vec3 angles = ToEuler(view->LocalRotation());
    startR = zAxis ? angles.z : angles.y;
    // The leeway is for a part at the very end of its range, whose angle comes back a little off.
    if (startR > 360 - kSweep - 0.01f) startR -= 360;
    endR = static_cast<float>(Random::Range(-kSweep, kSweep));
    duration = std::abs(endR - startR) / speed;
    tse = 0;
}

void CCTV::RotationView::Advance(float seconds) {
    if (!moving) return;
    tse += seconds;
    // Compared before dividing: in a pause, a sweep of no length has both at zero.
    if (tse >= duration) return nextRotation();
    view->SetLocalEuler((zAxis ? kForward : kUp) * Lerp(startR, endR, tse / duration));
}

void CCTV::Describe(TypeBuilder<CCTV>& type) {
    type.Field("viewRotY", &CCTV::viewRotY)
        .Field("viewRotZ", &CCTV::viewRotZ)
        .Field("windy", &CCTV::windy)
        .Field("vfx", &CCTV::vfx)
        .Field("parElec", &CCTV::parElec)
        .Field("canCrash", &CCTV::canCrash);
}

void CCTV::OnStarted() {
    ManagerEvent::RegEvent(EventCMD::CCTV_DETECTED, {this, [this] { SetMoving(false); }});
    ManagerEvent::RegEvent(EventCMD::CCTV_ESCAPED, {this, [this] { SetMoving(true); }});
    ManagerEvent::RegEvent(EventCMD::PIPE_COMPLETED, {this, &CCTV::ShortCircuit});
    rotY.emplace(*viewRotY, false);
    rotZ.emplace(*viewRotZ, true);
}

// A part that was missing at the start has been reported then, and is not turned.
void CCTV::OnFrame() {
    if (canCrash) return;
    for (auto* rotation : {&rotY, &rotZ}) {
        if (*rotation) (*rotation)->Advance(Time::Delta());
    }
}

void CCTV::SetMoving(bool moving) {
    for (auto* rotation : {&rotY, &rotZ}) {
        if (*rotation) (*rotation)->moving = moving;
    }
}

void CCTV::ShortCircuit() {
    if (!canCrash) return;
    Velt::Replay(*parElec);
    ManagerTimer().Set("Delay", kSparkSeconds, {this, &CCTV::GoOut});
}

void CCTV::GoOut() {
    parElec->Stop();
    windy->SetActive(false);
    vfx->SetActive(false);
}

}  // namespace Tiv::Mosquito
