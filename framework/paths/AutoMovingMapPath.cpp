/*
 * Waits for a background search and prepares the leg to the first node, unless a newer request has
 * come in meanwhile.
 */
#include "framework/paths/AutoMovingMapPath.h"

#include "engine/core/Log.h"

namespace Kavo {

Task<> AutoMovingMapPath::UpdatePath(Ref<MapPath> from, Ref<MapPath> to) {
    const int request = ++requests_;
    // Taken before the wait, as the nodes may be gone after it.
    const std::string ends = " From: " + from->Object().Name() + " To: " + to->Object().Name();
    listMapPath.clear();

    MapPath::Route route;
    do {
        route.clear();
        if (from && to) route = co_await MapPath::FindPathInBackground(*from, *to);
        // A route with a dead node is searched again. If an end has died, the route stays empty,
        // which counts as whole and ends the loop.
        if (request != requests_) co_return;
    } while (!MapPath::IsWhole(route));

    listMapPath = std::move(route);
    if (listMapPath.empty()) Engine::Log::Error("Stuck {}{}", Object().Name(), ends);
    InitMove();
}

void AutoMovingMapPath::InitMove() {
    Moving = !listMapPath.empty() && listMapPath.front();
    if (Moving) BeginLeg(listMapPath.front()->Object().Position());
}

}  // namespace Kavo
