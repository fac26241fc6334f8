/*
 * Holds two saved counts of the seconds left, one by the server's clock and one by the boot clock,
 * each with a mark of when it was last read. Update lowers them by the time since the marks, and
 * the server's count, where it can be used, replaces the other. Whichever call brings the
 * remainder to 0 or below goes through Finished. Starting, loading and reloading put a running
 * task on the manager's list, which is what drives Update.
 */
#include "toolkit/time/TimerTask.h"

#include <limits>

#include "toolkit/time/TimerTaskManager.h"

namespace Utilities::Common {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

// These saturate, as a stored count may be anything.

void Raise(LongData& count, std::int64_t amount) {
    std::int64_t sum = 0;
    const bool overflow = __builtin_add_overflow(count.Value(), amount, &sum);
    // A sum can only overflow in the direction of the amount, so its sign picks the limit.
    count.SetValue(!overflow ? sum : amount > 0 ? Limits::max() : Limits::min());
}

void Lower(LongData& count, std::int64_t amount) {
    // The lowest 64-bit value has no positive counterpart, so it is raised by one before the sign
    // is turned.
    Raise(count, -std::max(amount, -Limits::max()));
}

}  // namespace

void TimerTask::Start(std::int64_t seconds) {
    TimerTaskManager& manager = TimerTaskManager::instance();
    const std::int64_t now = manager.GetSecondsSinceBoot();
    mTaskDurationSeconds->SetValue(seconds);
    mRemainSeconds->SetValue(seconds);
    mServerRemainSeconds->SetValue(mOnlineOnly ? 0 : seconds);
    // A mark of 0 means that the server's clock has not been read yet.
    mServerSeconds->SetValue(0);
    mLocalSeconds->SetValue(mOnlineOnly ? 0 : now);
    manager.AddTimerTask(*this);
}

void TimerTask::Stop() {
    mRemainSeconds->SetValue(0);
    mLocalSeconds->SetValue(0);
    mServerRemainSeconds->SetValue(0);
    mServerSeconds->SetValue(0);
}

void TimerTask::Finished() {
    // Read before Stop sets it to 0: 5 seconds left and 8 passed give -3. Stopping before the
    // completion lets that start the task again without losing the new values.
    const std::int64_t overshoot = RemainSeconds();
    Stop();
    mOnCompleted(*this, overshoot);
}

void TimerTask::PassSeconds(std::int64_t seconds) {
    if (!IsRunning()) return;
    Lower(*mRemainSeconds, seconds);
    // Both counts move together, or the server's would undo the change when it next replaces the
    // other.
    Lower(*mServerRemainSeconds, seconds);
    if (!IsRunning()) Finished();
}

void TimerTask::AddSeconds(std::int64_t seconds) {
    if (!IsRunning()) return;
    Raise(*mRemainSeconds, seconds);
    Raise(*mServerRemainSeconds, seconds);
}

void TimerTask::Update(std::int64_t serverSeconds, std::int64_t localSeconds,
                       std::int64_t onlineSeconds) {
    if (!IsRunning()) return;
    if (mOnlineOnly) {
        Lower(*mRemainSeconds, onlineSeconds);
    } else {
        // The server goes first because it also moves the boot clock's mark to the present.
        // CountByBootClock then finds that nothing has passed and does not take the same seconds
        // off twice.
        if (serverSeconds >= 1) CountByServer(serverSeconds, localSeconds);
        CountByBootClock(localSeconds);
    }
    if (!IsRunning()) Finished();
}

void TimerTask::CountByServer(std::int64_t serverSeconds, std::int64_t localSeconds) {
    const std::int64_t mark = mServerSeconds->Value();
    mServerSeconds->SetValue(serverSeconds);
    // With no earlier mark, or a clock that has not moved on, there is no span to measure, so the
    // server's count starts over from the present remainder.
    if (mark < 1 || serverSeconds <= mark) return mServerRemainSeconds->SetValue(RemainSeconds());
    Lower(*mServerRemainSeconds, serverSeconds - mark);
    mLocalSeconds->SetValue(localSeconds);
    mRemainSeconds->SetValue(mServerRemainSeconds->Value());
}

void TimerTask::CountByBootClock(std::int64_t localSeconds) {
    // Without a mark the present second becomes one, and nothing has passed. With a mark of 1000,
    // a clock at 1030 takes off 30 seconds, and one at 20 takes off 20.
    if (Seconds() <= 0) mLocalSeconds->SetValue(localSeconds);
    // A clock that has gone back was restarted with the device, so all of it has passed.
    const std::int64_t passed = localSeconds < Seconds() ? localSeconds : localSeconds - Seconds();
    if (passed <= 0) return;
    mLocalSeconds->SetValue(localSeconds);
    Lower(*mRemainSeconds, passed);
}

void TimerTask::Load(const std::string& baseKey, const std::string& saverId) {
    DataGroup::Load(baseKey, saverId);
    EnlistIfRunning();
}

void TimerTask::Reload(bool clearIndex) {
    DataGroup::Reload(clearIndex);
    EnlistIfRunning();
}

void TimerTask::EnlistIfRunning() {
    if (IsRunning()) TimerTaskManager::instance().AddTimerTask(*this);
}

}  // namespace Utilities::Common
