#pragma once

#include "engine/core/Time.h"
#include "engine/net/Http.h"

/// Asks a web service for the date and time. It must answer a GET with UTC in the form
/// "2024-03-05T12:30:00"; a space for the T, a fraction of a second and a Z are allowed.
namespace Kavo::ManagerTime {

using TimeAction = Engine::Callback<void(Engine::WallTime)>;

/// Where the time is asked for.
struct Server {
    /// While it is empty, no connection is opened and every request fails.
    std::string address;
    Engine::Http::Limits limits{.bodyBytes = 4096};
};
/// Each request takes what it holds when the request starts.
Server& Settings();

/// The callbacks replace those of a request that is still under way, and only one is ever called.
void GetTime(TimeAction onD, Engine::Action onF = {});
/// What the last good reply said.
Engine::WallTime currentTime();

/// Milliseconds since the machine started.
inline std::int64_t SystemCount() {
    return Engine::Time::SinceBoot().count();
}
inline std::int64_t systemCount() {
    return SystemCount();
}

}  // namespace Kavo::ManagerTime
