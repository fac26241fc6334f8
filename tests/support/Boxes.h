#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

/// The layers of a room's furniture and of its floor, walls and ceiling, as the rooms are built.
inline constexpr int kFurnitureLayer = 8;
inline constexpr int kShellLayer = 10;

/// A solid box on an object of its own.
inline Engine::BoxCollider& AddBox(const Vec3& center, const Vec3& size,
                                   int layer = kFurnitureLayer) {
    SceneObject& object = SceneObject::Create("Box");
    object.layer = layer;
    object.SetPosition(center);
    auto& box = object.Add<Engine::BoxCollider>();
    box.size = size;
    return box;
}

/// Closes the space from -10 to 10 in x and z, and from 0 to 7 in y.
inline void AddRoom() {
    for (const float side : {-1.0f, 1.0f}) {
        AddBox({0, 3.5f + 4 * side, 0}, {22, 1, 22}, kShellLayer);
        AddBox({10.5f * side, 3.5f, 0}, {1, 7, 22}, kShellLayer);
        AddBox({0, 3.5f, 10.5f * side}, {22, 7, 1}, kShellLayer);
    }
}

inline constexpr float kFlyerRadius = 0.12f;

/// A body like the mosquito's.
inline Engine::RigidBody& AddFlyer(const Vec3& position) {
    SceneObject& object = SceneObject::Create("Flyer");
    object.SetPosition(position);
    object.Add<Engine::SphereCollider>().radius = kFlyerRadius;
    auto& body = object.Add<Engine::RigidBody>();
    body.useGravity = false;
    body.freezeRotation = true;
    body.friction = 0;
    return body;
}
