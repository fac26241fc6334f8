/*
 * Keeps one shared server clock, made of the last good answer and the engine's time when it came.
 * CheckServerTime posts a request, and its completion stores the answer through Take;
 * GetServerTime only adds the engine time since then, so reading the clock never asks the server.
 */
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "toolkit/routines/WaitUtil.h"
#include "toolkit/time/TimeHelper.h"

namespace Utilities::Common::TimeHelper {
namespace {

using namespace Engine;

constexpr int kOk = 200;

struct ServerClock {
    /// False, and nothing changes, for a reply that does not give the time.
    bool Take(const Http::Response& reply) {
        const auto time = reply.status == kOk ? ParseDateTime(reply.body) : std::nullopt;
        if (!time) return false;
        // The two values belong together: an answer taken at engine time 100 and read at 130 is
        // moved on by 30 seconds. A failed check leaves the older pair in use.
        mStartServerTime = time;
        mAppTimeWhenGetServerTime = Time::UnscaledNow();
        return true;
    }

    std::string address;
    bool mCheckingTime = false;
    std::optional<DateTime> mStartServerTime;
    double mAppTimeWhenGetServerTime = 0;
};

}  // namespace

void SetServerAddress(std::string url) {
    Service<ServerClock>().address = std::move(url);
}

void CheckServerTime(Callback<void(bool)> callback) {
    ServerClock& clock = Service<ServerClock>();
    // Tests and raises the flag in one step. The callback of a call that is turned away here is
    // dropped, not kept for the running request.
    if (std::exchange(clock.mCheckingTime, true)) return;
    const Task<Http::Response> request = Http::Post(clock.address, {});
    WaitUtil::WaitTask(request, {kUnowned, [&clock, request, callback] {
                                     // Lowered before the callback runs, so that the callback can
                                     // itself start another check.
                                     clock.mCheckingTime = false;
                                     callback(clock.Take(request.Result()));
                                 }});
}

std::optional<DateTime> GetServerTime() {
    const ServerClock& clock = Service<ServerClock>();
    if (!clock.mStartServerTime) return std::nullopt;
    const std::chrono::duration<double> since(Time::UnscaledNow() -
                                              clock.mAppTimeWhenGetServerTime);
    return *clock.mStartServerTime + std::chrono::round<Ticks>(since);
}

}  // namespace Utilities::Common::TimeHelper
