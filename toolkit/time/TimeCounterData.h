#pragma once

#include "toolkit/routines/ScheduledEvents.h"
#include "toolkit/saving/DataGroup.h"
#include "toolkit/saving/DateTimeData.h"
#include "toolkit/saving/ScalarData.h"

namespace Utilities::Common {

/// A saved countdown that keeps when it started and how long it lasts. It goes by the server's
/// clock when that is known, and else by the device's.
class TimeCounterData : public DataGroup {
public:
    /// Also asks for the server's time.
    explicit TimeCounterData(int id);

    /// It gets the seconds that remain.
    void SetListener(Engine::Callback<void(double)> listener) { mOnFinished = std::move(listener); }

    void Start(int seconds);
    /// Calls off the listener's call. The saved values stay, so it still counts as running.
    void Stop();
    /// Calls the listener now instead.
    void Finish();
    /// Schedules the listener's call for when the time is up.
    void Register();
    bool IsRunning();
    /// Negative once the time is up; 0 when it was never started.
    double GetRemainSeconds();

    void PostLoad() override;
    void Reload(bool clearIndex) override;
    void HandlePause(bool paused) override;

private:
    void Notify();

    std::shared_ptr<DateTimeData> mLocalStart = MakeData<DateTimeData>(0);
    std::shared_ptr<DateTimeData> mServerStart = MakeData<DateTimeData>(1);
    std::shared_ptr<LongData> mDuration = MakeData<LongData>(2);
    Engine::Callback<void(double)> mOnFinished;
    std::shared_ptr<WaitUtil::CountdownEvent> mCounter;
};

}  // namespace Utilities::Common
