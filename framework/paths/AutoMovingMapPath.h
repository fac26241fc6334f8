#pragma once

#include "framework/paths/AutoMoving.h"
#include "framework/paths/MapPath.h"

namespace Kavo {

/// Sets up the leg to the first node of a route through a waypoint graph.
class AutoMovingMapPath : public AutoMoving {
public:
    using AutoMoving::UpdatePath;
    /// Searches on a worker. Of requests that overlap, the last counts.
    Task<> UpdatePath(Ref<MapPath> from, Ref<MapPath> to);
    void InitMove() override;

    MapPath::Route listMapPath;

private:
    int requests_ = 0;
};

}  // namespace Kavo
