#pragma once

#include <memory>
#include <string_view>

#include "framework/timers/EasyTimer.h"

namespace Kavo {

/// Countdowns by key. It is a handle: copies share the timers, and the frame driver holds one from
/// the first `Get` or `Set` until the next scene switch, so a temporary manager counts down too.
class ManagerTimer {
public:
    /// `standAlone` ignores the framework's time scale.
    explicit ManagerTimer(bool standAlone = false);
    // No moves, which would leave a handle without timers.
    ManagerTimer(const ManagerTimer&) = default;
    ManagerTimer& operator=(const ManagerTimer&) = default;

    /// The timer of a key, made idle when there is none. The reference is good until it is removed.
    EasyTimer& Get(std::string_view key);
    /// Starts, or restarts, the timer of a key.
    EasyTimer& Set(std::string_view key, double time, Engine::Action actDone = {},
                   EasyTimer::TickAction actEachTime = {}, float eachTime = EasyTimer::kEveryFrame);

    // For these four, the empty key stands for every timer.
    void RemoveTimer(std::string_view key = "");
    void Stop(std::string_view key = "");
    void Pause(std::string_view key = "");
    void Resume(std::string_view key = "");

    /// Adds runs to the timer of a key, if there is one, and resumes it.
    void AddStock(std::string_view key, int n = 1);
    /// Fast-forwards every timer by whole seconds.
    void Pass(std::int64_t last);
    /// One frame of every timer, the newest first. For the frame driver.
    void Update();

    bool operator==(const ManagerTimer&) const = default;

private:
    struct Timers;
    std::shared_ptr<Timers> timers_;
};

}  // namespace Kavo

using Kavo::ManagerTimer;
