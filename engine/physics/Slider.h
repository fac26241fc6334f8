#pragma once

#include "engine/physics/ColliderSet.h"

namespace Engine {

/// Pushes shapes through the solid colliders in strides too short to skip anything, and after each
/// stride out of what they are deepest in. Unlike a solver's contacts, that does not catch on the
/// seam between two boxes. `Service<Slider>()`, so that its lists keep their room.
class Slider {
public:
    struct Rules {
        LayerMask layers = LayerMask::All();
        /// What is moving, and so is not in its own way.
        const RigidBody* body = nullptr;
        const Collider* collider = nullptr;
        /// A surface whose normal is at least this high lifts the shapes instead of letting them
        /// slip down it.
        float groundNormalY = INFINITY;
    };
    struct Hit {
        Collider* collider;
        Gap gap;
    };

    /// The motion that the shapes achieve together.
    Vec3 Slide(std::span<const PlacedShape> shapes, const Vec3& motion,
               std::span<const LiveCollider> colliders, const Rules& rules);
    /// What the last slide met, each collider once.
    std::span<const Hit> Hits() const { return hits_; }

private:
    std::optional<Hit> Deepest(std::span<const PlacedShape> shapes, const Vec3& offset) const;
    /// Where the longest part of a stride that ends wedged leads, along some of the axes only.
    std::optional<Vec3> OpenPart(std::span<const PlacedShape> shapes, const Vec3& offset,
                                 const Vec3& step, float stride, const Rules& rules);
    /// False when they are wedged.
    bool PushOut(std::span<const PlacedShape> shapes, Vec3& offset, float stride,
                 const Rules& rules);

    std::vector<const LiveCollider*> obstacles_;
    std::vector<Hit> hits_;
};

}  // namespace Engine
