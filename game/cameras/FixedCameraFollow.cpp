/*
 * Late in the frame, moves its object between the human and the mosquito and turns it by heading
 * alone.
 */
#include "game/cameras/FixedCameraFollow.h"

using namespace Engine;

void FixedCameraFollow::Describe(TypeBuilder<FixedCameraFollow>& type) {
    type.Field("mosquito", &FixedCameraFollow::mosquito)
        .Field("man", &FixedCameraFollow::man)
        .Field("range", &FixedCameraFollow::range)
        .Field("height", &FixedCameraFollow::height);
}

void FixedCameraFollow::OnLateFrame() {
    if (!mosquito) return;
    // With the mosquito 4 away on the level, a range of 0.5 gives 2.
    const Vec3 position =
        man->Position() + Flat(mosquito->Position() - man->Position()) * range + kUp * height;
    Object().SetPosition(position);
    Object().SetEuler({0, Heading(mosquito->Position() - position), 0});
}
