/*
 * Reads, moves and turns scene objects given in any form that `Placed` accepts. Position reads
 * return zero for a missing object, while writes go through its checked arrow and throw. The
 * rotation functions work out a heading in degrees and leave the limited turn to `TurnTo`.
 */
#include "framework/helpers/EzPlacement.h"

namespace Kavo::Ez {

namespace {

void TurnTo(Placed me, float heading, float turnRate) {
    constexpr float kSameRotation = 0.999999f;
    const Quat current = me->Rotation();
    const Quat target = Engine::FromEuler({0, heading, 0});
    // The dot product is the cosine of half the angle between the rotations. A quaternion and its
    // negative are the same rotation, hence the absolute value.
    const float closeness = std::abs(glm::dot(current, target));
    // Within about 0.16 degrees it takes the target directly, which also keeps the division below
    // away from an angle of zero.
    if (closeness > kSameRotation) return me->SetRotation(target);
    const float angle = glm::degrees(2 * std::acos(closeness));
    // The share of the turn for this call: 90 degrees away at a rate of 30 gives a third.
    me->SetRotation(Engine::Slerp(current, target, turnRate / angle));
}

void SetCoordinate(Placed obj, int axis, float value) {
    Vec3 position = obj->Position();
    position[axis] = value;
    obj->SetPosition(position);
}

}  // namespace

Vec3 Pos(Placed obj) {
    return obj ? obj->Position() : Vec3();
}

void Pos(Placed obj, const Vec3& pos) {
    obj->SetPosition(pos);
}

void PosX(Placed obj, float v) {
    SetCoordinate(obj, 0, v);
}

void PosY(Placed obj, float v) {
    SetCoordinate(obj, 1, v);
}

void PosZ(Placed obj, float v) {
    SetCoordinate(obj, 2, v);
}

void Pos2D(Placed obj, const Vec3& pos) {
    obj->SetPosition({pos.x, pos.y, obj->Position().z});
}

Vec2 Lpos(Placed obj) {
    return obj ? Vec2(obj->LocalPosition()) : Vec2();
}

void Lpos(Placed obj, const Vec2& pos) {
    obj->SetLocalPosition({pos, obj->LocalPosition().z});
}

void Lpos2D(Placed obj, const Vec2& pos) {
    Lpos(obj, pos);
}

void LposX(Placed obj, float v) {
    // For a missing object the inner read yields zero, but the write then throws.
    Lpos(obj, {v, Lpos(obj).y});
}

void LposY(Placed obj, float v) {
    Lpos(obj, {Lpos(obj).x, v});
}

float GetDistance(const Vec2& pos1, const Vec2& pos2) {
    return glm::distance(pos1, pos2);
}

float GetDistance3D(const Vec3& pos1, const Vec3& pos2) {
    return glm::distance(pos1, pos2);
}

void RotateToY(Placed me, const Vec3& target, float d, float turnRate) {
    // The target goes in as `from` and the own position as `to`, so that the difference points at
    // the target.
    RotateToY(me, target, me->Position(), d, turnRate);
}

void RotateToY(Placed me, const Vec3& from, const Vec3& to, float d, float turnRate) {
    TurnTo(me, Engine::Heading(from - to) + d, turnRate);
}

void RotateToZ(Placed me, Placed target, float d, float turnRate) {
    constexpr float kTooNear = 0.05f;
    const Vec2 offset = target->Position() - me->Position();
    if (glm::length(offset) < kTooNear) return;
    // The y offset is put in the place of z, so that a direction in the x-y plane can be measured
    // as a heading.
    TurnTo(me, Engine::Heading({offset.x, 0, offset.y}) + d, turnRate);
}

}  // namespace Kavo::Ez
