#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Contacts.h"

namespace Engine {

class Solver;

/// Moves the live bodies: `Service<Simulation>()`, driven by the frame loop.
class Simulation {
public:
    Simulation();
    ~Simulation();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

    /// One fixed step, and then the contacts.
    void Step();
    /// Puts the bodies where they were between the last two steps, for the picture.
    void Interpolate();
    /// Puts them back, so that the game itself never depends on the frame rate.
    void Restore();

private:
    /// One part of a body's local placement. Any value that is not ours was set by code, and holds.
    template <class Value>
    struct Track {
        void Reset(const Value& value) { previous = stepped = shown = value; }
        Value previous, stepped, shown;
    };
    struct Moving {
        RigidBody* body;
        Track<Vec3> position;
        Track<Quat> rotation;
    };

    void Glide(RigidBody& body, std::span<const LiveCollider> colliders);

    std::vector<Moving> bodies_;
    std::vector<RigidBody*> solved_;
    std::vector<PlacedShape> shapes_;
    std::unique_ptr<Solver> solver_;
    Contacts contacts_;
};

}  // namespace Engine
