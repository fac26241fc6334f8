#pragma once

#include "framework/helpers/IdComponent.h"

namespace Kavo {

/// Sets up the leg to the first of a few queued positions. Travelling it is up to its owner.
class AutoMoving : public IdComponent {
public:
    static void Describe(Engine::TypeBuilder<AutoMoving>& type);

    /// Queues a position. When the queue is too long, the object jumps ahead along it.
    virtual void UpdatePath(const Vec3& position);
    virtual void InitMove();

    std::vector<Vec3> listPath;
    bool Moving = false;
    Vec3 From;
    Vec3 To;
    float currentTime = 0;
    float totalTime = 0;
    /// Each queued position adds a tenth to it.
    float Speed = 6;

protected:
    void BeginLeg(const Vec3& end);
};

}  // namespace Kavo
