#pragma once

#include <vector>

#include "toolkit/routines/IUpdate.h"
#include "toolkit/time/DateTime.h"

namespace Utilities::Common {

class TimerTask;

/// Counts the running timer tasks down once a second. Its clock is the time since the device
/// started, read when focus comes back and carried on by the device's clock in between.
class TimerTaskManager : public IUpdate {
public:
    static constexpr int MONTHS_PER_YEAR = 12;
    static constexpr int DAYS_PER_WEEK = 7;
    static constexpr int DAYS_PER_MONTH = 30;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr int SECONDS_PER_WEEK = SECONDS_PER_DAY * DAYS_PER_WEEK;
    static constexpr int SECONDS_PER_MONTH = SECONDS_PER_DAY * DAYS_PER_MONTH;
    static constexpr int SECONDS_PER_YEAR = SECONDS_PER_MONTH * MONTHS_PER_YEAR;
    static constexpr int MILLISECONDS_PER_SECOND = 1000;
    static constexpr int MICROSECONDS_PER_SECOND = 1'000'000;
    static constexpr std::int64_t NANOSECONDS_PER_SECOND = 1'000'000'000;
    static constexpr std::int64_t MICROSECONDS_PER_MILLISECOND = 1000;
    static constexpr std::int64_t NANOSECONDS_PER_MICROSECOND = 1000;
    static constexpr std::int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;
    static constexpr float SECONDS_PER_NANOSECOND = 1e-9f;
    static constexpr float MICROSECONDS_PER_NANOSECOND = 1e-3f;
    static constexpr float MILLISECONDS_PER_NANOSECOND = 1e-6f;
    static constexpr float SECONDS_PER_MICROSECOND = 1e-6f;
    static constexpr float MILLISECONDS_PER_MICROSECOND = 1e-3f;
    static constexpr float SECONDS_PER_MILLISECOND = 1e-3f;

    TimerTaskManager();
    static TimerTaskManager& instance();

    /// A task is listed once, until it stops running or is destroyed.
    void AddTimerTask(TimerTask& task);
    void Tick(float seconds) override;
    /// The application's focus notices are passed on to this.
    void HandleFocus(bool focus);

    void SyncTimers();
    void SyncTimeLocal();
    /// The manager has no server clock: this does nothing, and the server's second is always 0.
    void SyncTimeServer() {}
    std::int64_t GetCurrentServerSeconds() const { return 0; }
    DateTime GetNow() const { return LocalNow(); }

    /// Since the start of 2017, by the device's clock.
    std::int64_t GetLocalMillisSeconds() const;
    std::int64_t GetMillisSinceBoot();
    std::int64_t GetSecondsSinceBoot() { return GetMillisSinceBoot() / MILLISECONDS_PER_SECOND; }

    /// The boot-clock second of the last tick.
    std::int64_t currentLocalSeconds = 0;
    int id = 0;

private:
    static constexpr DateTime mDayZero = MidnightOf(std::chrono::year(2017) / 1 / 1);

    bool focused_ = true;
    bool mLocalTimeSynced = false;
    std::int64_t mLocalTimeOffset = 0;
    float mSecondsElapsed = 0;
    std::vector<Ref<TimerTask>> mTimerTasks;
};

}  // namespace Utilities::Common
