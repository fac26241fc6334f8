#pragma once

#include "engine/core/Task.h"
#include "framework/helpers/IdComponent.h"

namespace Kavo {

/// A mark for whoever walks a route through the node; the search ignores it.
enum class MapPathEvent { NONE, CHECK_BACK, WAIT, END };
constexpr auto EnumNames(MapPathEvent) {
    return std::array{"NONE", "CHECK_BACK", "WAIT", "END"};
}

/// A node of a waypoint graph. Nodes are told apart by their ids alone.
class MapPath : public IdComponent {
public:
    using Route = std::vector<Ref<MapPath>>;

    static void Describe(Engine::TypeBuilder<MapPath>& type);

    /// The route with the fewest links, with both its ends; empty when there is none or the ends
    /// have one id. A route once found is given again, whatever becomes of the links, for as long
    /// as all its nodes live.
    static Route FindPathNew(MapPath& From, MapPath& To);
    /// The same on a worker, which searches a copy of the graph. So the scene may change or go
    /// meanwhile, and nodes of the route may be gone when it arrives.
    static Task<Route> FindPathInBackground(MapPath& From, MapPath& To);
    static bool IsWhole(const Route& route);

    MapPathEvent mapPathEvent = MapPathEvent::NONE;
    /// One way each.
    std::vector<Ref<MapPath>> ConnectTo;
};

}  // namespace Kavo
