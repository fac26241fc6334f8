/*
 * The time left is never saved; it is worked out on each call from the saved duration and from a
 * start on the server's clock, or on the device's while the server's time is unknown. Starting,
 * and loading or reloading while time is left, lead to Register, which swaps the scheduled event
 * for one that fits the present remainder. When that event fires, Notify works the remainder out
 * again for the listener.
 */
#include "toolkit/time/TimeCounterData.h"

#include "toolkit/routines/WaitUtil.h"
#include "toolkit/time/TimeHelper.h"

namespace Utilities::Common {

TimeCounterData::TimeCounterData(int id) : DataGroup(id) {
    TimeHelper::CheckServerTime(nullptr);
}

void TimeCounterData::Start(int seconds) {
    mDuration->SetValue(seconds);
    mLocalStart->SetValue(LocalNow());
    // Also when there is none: the last run's start must not count for this one.
    mServerStart->SetValue(TimeHelper::GetServerTime());
    Register();
}

void TimeCounterData::Stop() {
    // The member is emptied before the event is removed, so a second Stop finds nothing to do.
    if (mCounter) WaitUtil::RemoveCountdownEvent(*std::exchange(mCounter, nullptr));
}

void TimeCounterData::Finish() {
    Stop();
    Notify();
}

void TimeCounterData::Register() {
    Stop();
    mCounter = WaitUtil::Start(static_cast<float>(GetRemainSeconds()), true,
                               {this, &TimeCounterData::Notify});
}

void TimeCounterData::Notify() {
    if (mOnFinished) mOnFinished(GetRemainSeconds());
}

bool TimeCounterData::IsRunning() {
    return !mLocalStart->IsNullOrEmpty() && GetRemainSeconds() > 0;
}

double TimeCounterData::GetRemainSeconds() {
    const auto duration = static_cast<double>(mDuration->Value());
    const DateTime now = LocalNow();
    // Without a saved start the present stands in for it, so no time counts as passed.
    const DateTime start = mLocalStart->Value().value_or(now);
    const std::optional<DateTime> serverNow = TimeHelper::GetServerTime();
    if (!serverNow) return duration - SecondsBetween(start, now);
    // The server's time may become known only during the run. Its start is then reckoned back by
    // what the device's clock has counted: 40 seconds in, a server time of 12:00:40 gives
    // 12:00:00. It is saved, so later calls measure on the server's clock alone.
    if (mServerStart->IsNullOrEmpty()) mServerStart->SetValue(*serverNow - (now - start));
    return duration - SecondsBetween(*mServerStart->Value(), *serverNow);
}

void TimeCounterData::PostLoad() {
    DataGroup::PostLoad();
    if (IsRunning()) Register();
}

void TimeCounterData::Reload(bool clearIndex) {
    DataGroup::Reload(clearIndex);
    IsRunning() ? Register() : Stop();
}

void TimeCounterData::HandlePause(bool paused) {
    DataGroup::HandlePause(paused);
    TimeHelper::CheckServerTime(nullptr);
}

}  // namespace Utilities::Common
