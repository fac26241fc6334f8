#include "engine/cameras/FreeLookRig.h"

namespace Engine {
namespace {

/// The parabola through three values at 0, 0.5 and 1.
float Through(float bottom, float middle, float top, float at) {
    const float x = 2 * at - 1;
    return middle + x * (top - bottom) / 2 + x * x * ((top + bottom) / 2 - middle);
}

}  // namespace

void FreeLookRig::Orbit::Describe(TypeBuilder<Orbit>& type) {
    type.Field("height", &Orbit::height).Field("radius", &Orbit::radius);
}

void FreeLookRig::Describe(TypeBuilder<FreeLookRig>& type) {
    type.Base<VirtualCamera>()
        .Field("xAxis", &FreeLookRig::xAxis)
        .Field("yAxis", &FreeLookRig::yAxis)
        .Field("orbits", &FreeLookRig::orbits);
}

void FreeLookRig::Place(float lag) {
    if (!follow) return;
    // What is dragged past the last orbit would otherwise have to be dragged back first.
    yAxis = Clamp01(yAxis);
    const Vec2 axes = Vec2(xAxis, yAxis) - turnInStep_ * lag;
    const auto along = [&](float Orbit::*part) {
        return Through(orbits[kBottom].*part, orbits[kMiddle].*part, orbits[kTop].*part,
                       Clamp01(axes.y));
    };
    const Vec3 onOrbit{0, along(&Orbit::height), -along(&Orbit::radius)};
    Object().SetPosition(follow->Position() + FromEuler({0, axes.x, 0}) * (onOrbit + followOffset));
    Object().LookAt((lookAt ? lookAt : follow)->Position() + lookOffset);
}

void FreeLookRig::BeforeStep() {
    axesBeforeStep_ = Vec2(xAxis, yAxis);
}

void FreeLookRig::AfterStep() {
    // Without a start, as when it became live inside the step, there is nothing to interpolate.
    const Vec2 before = std::exchange(axesBeforeStep_, {}).value_or(Vec2(xAxis, yAxis));
    turnInStep_ = {DeltaAngle(before.x, xAxis), yAxis - before.y};
}

}  // namespace Engine
