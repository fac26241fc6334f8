/*
 * Finds routes breadth first, on a copy of the graph that is made before the search runs. A
 * RouteSearch first asks the shared cache; only on a miss does it copy the nodes that can be
 * reached from the start. The search then works on ids and indices and adds what it finds to the
 * cache, from whichever thread it runs on.
 */
#include "framework/paths/MapPath.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ThreadPool.h"

namespace Kavo {

namespace {

using Route = MapPath::Route;

struct FindData {
    int from;
    int to;
    Route foundPath;
};

class RouteCache {
public:
    /// Main thread only, as it asks whether nodes live.
    std::optional<Route> Find(int from, int to) {
        const std::lock_guard lock(mutex_);
        // One dead node makes a route useless, so it is dropped here and the pair is searched
        // afresh.
        std::erase_if(listCache_,
                      [](const FindData& data) { return !MapPath::IsWhole(data.foundPath); });
        for (const FindData& data : listCache_) {
            if (data.from == from && data.to == to) return data.foundPath;
        }
        return std::nullopt;
    }

    void Add(FindData data) {
        const std::lock_guard lock(mutex_);
        listCache_.push_back(std::move(data));
    }

private:
    // Guards the list, as a worker may add a route while the main thread looks one up.
    std::mutex mutex_;
    std::vector<FindData> listCache_;
};

/// Shared with the searches, which may outlast the service.
struct SharedCache {
    std::shared_ptr<RouteCache> routes = std::make_shared<RouteCache>();
};

/// Made on the main thread; it may then run on any.
class RouteSearch {
public:
    RouteSearch(MapPath& from, MapPath& to)
        : cache_(Engine::Service<SharedCache>().routes),
          goal_(to.ID),
          known_(from.ID == to.ID ? Route{} : cache_->Find(from.ID, to.ID)) {
        if (!known_) CopyGraph(from);
    }

    Route operator()() const {
        if (known_) return *known_;
        std::unordered_set<int> visited;
        // The visits stay in the list after their turn, since the way back is read from them.
        std::vector<Visit> queue{{0, 0}};
        for (size_t next = 0; next < queue.size(); ++next) {
            for (const size_t link : nodes_[queue[next].node].links) {
                // Marked when queued, not when its turn comes, so a node with several links to it
                // is queued by the first. Of nodes that share an id, one is followed.
                if (!visited.insert(nodes_[link].id).second) continue;
                queue.push_back({link, next});
                // Nearer nodes are queued before farther ones, so the first hit has the fewest
                // links.
                if (nodes_[link].id == goal_) return KeepRouteToLast(queue);
            }
        }
        // A failed search is not cached, so links added later can still lead to a route.
        return {};
    }

private:
    struct Node {
        // The search copies this reference into the route but does not look at the node behind it,
        // which may have changed or gone.
        Ref<MapPath> original;
        int id;
        std::vector<size_t> links{};
    };
    struct Visit {
        size_t node;
        /// The visit that led here.
        size_t previous;
    };

    void CopyGraph(MapPath& from) {
        nodes_.push_back({from, from.ID});
        std::unordered_map<const MapPath*, size_t> indices{{&from, 0}};
        // By index, as the list grows while it is walked, until no new node turns up.
        for (size_t i = 0; i < nodes_.size(); ++i) {
            for (const Ref<MapPath>& link : nodes_[i].original->ConnectTo) {
                if (!link) continue;
                // The size is the index that the node gets if it is new; a known node keeps its
                // old one, so cycles end.
                const auto [entry, isNew] = indices.try_emplace(link.Get(), nodes_.size());
                if (isNew) nodes_.push_back({link, link->ID});
                nodes_[i].links.push_back(entry->second);
            }
        }
    }

    Route KeepRouteToLast(const std::vector<Visit>& visits) const {
        Route route;
        // For A to B to C the visits are A, B from 0 and C from 1. The walk from 2 collects C and
        // B and stops at 0; A is added and the list reversed.
        for (size_t i = visits.size() - 1; i != 0; i = visits[i].previous) {
            route.push_back(nodes_[visits[i].node].original);
        }
        route.push_back(nodes_.front().original);
        std::ranges::reverse(route);
        cache_->Add({nodes_.front().id, goal_, route});
        return route;
    }

    std::shared_ptr<RouteCache> cache_;
    int goal_;
    std::optional<Route> known_;
    std::vector<Node> nodes_;
};

}  // namespace

void MapPath::Describe(Engine::TypeBuilder<MapPath>& type) {
    type.Base<IdComponent>()
        .Field("mapPathEvent", &MapPath::mapPathEvent)
        .Field("ConnectTo", &MapPath::ConnectTo);
}

Route MapPath::FindPathNew(MapPath& From, MapPath& To) {
    return RouteSearch(From, To)();
}

Task<Route> MapPath::FindPathInBackground(MapPath& From, MapPath& To) {
    // The search object is built here, on the calling thread, so the graph is copied before the
    // worker starts.
    return Engine::RunInBackground(RouteSearch(From, To));
}

bool MapPath::IsWhole(const Route& route) {
    // True for an empty route too.
    return std::ranges::all_of(route, [](const Ref<MapPath>& node) { return node != nullptr; });
}

}  // namespace Kavo
