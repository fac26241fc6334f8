/*
 * Gathers frame time and, for each full second, updates the listed tasks and drops those that have
 * stopped or are gone. The boot clock it hands them is the device's clock plus an offset, which is
 * measured against the host system's boot time. A change of focus makes that offset stale, so a
 * date set while the application was away does not shift the tasks.
 */
#include "toolkit/time/TimerTaskManager.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/routines/WaitUtil.h"
#include "toolkit/time/NativeBridge.h"
#include "toolkit/time/TimerTask.h"

namespace Utilities::Common {
namespace {

// Sits on an object that outlives scene changes and hands the focus notices to the manager, which
// is no component itself.
class FocusRelay : public Engine::Component {
    void HandleFocus(bool focused) override { TimerTaskManager::instance().HandleFocus(focused); }
};

}  // namespace

TimerTaskManager::TimerTaskManager() {
    SyncTimers();
    WaitUtil::AddUpdate(*this);
    SceneObject::Create("TimerTaskManager").Add<FocusRelay>().Object().KeepAcrossLoads();
}

TimerTaskManager& TimerTaskManager::instance() {
    return Engine::Service<TimerTaskManager>();
}

void TimerTaskManager::AddTimerTask(TimerTask& task) {
    // Listed twice, an online-only task would lose two seconds at each tick.
    if (std::count(mTimerTasks.begin(), mTimerTasks.end(), &task) == 0) {
        mTimerTasks.emplace_back(task);
    }
}

void TimerTaskManager::Tick(float seconds) {
    if (mTimerTasks.empty()) return;
    mSecondsElapsed += seconds;
    // A gap of over an hour is cut down to a single tick. Tasks on the boot clock still lose the
    // whole gap, as they measure it themselves.
    if (mSecondsElapsed > SECONDS_PER_HOUR) mSecondsElapsed = 1;
    if (mSecondsElapsed < 1) return;
    // The rest is carried over: 1.25 leaves 0.25, and after a frame of 5 seconds the next four
    // frames tick as well.
    mSecondsElapsed -= 1;

    currentLocalSeconds = GetSecondsSinceBoot();
    // From the last, so that tasks which a completion adds wait for the next tick.
    for (auto i = std::ssize(mTimerTasks) - 1; i >= 0; --i) {
        TimerTask* task = mTimerTasks[i].Get();
        if (task && task->IsRunning()) {
            Engine::Log::Guard(
                nullptr, [&] { task->Update(GetCurrentServerSeconds(), currentLocalSeconds, 1); });
        } else {
            // Walking backwards, this shifts only entries that have already been visited.
            mTimerTasks.erase(mTimerTasks.begin() + i);
        }
    }
}

void TimerTaskManager::HandleFocus(bool focus) {
    focused_ = focus;
    // Cleared on losing focus too; until it returns, the offset is measured anew at each use.
    mLocalTimeSynced = false;
    if (focus) SyncTimers();
}

void TimerTaskManager::SyncTimers() {
    SyncTimeLocal();
    SyncTimeServer();
}

void TimerTaskManager::SyncTimeLocal() {
    if (mLocalTimeSynced) return;
    // A desktop keeps running without focus, which is just when someone may be setting the date.
    mLocalTimeSynced = focused_;
    // With 5000 ms since boot and a local 9000, the offset is -4000; a local 9500 then reads as
    // 5500.
    mLocalTimeOffset = NativeBridge::getMillisSinceBoot() - GetLocalMillisSeconds();
}

std::int64_t TimerTaskManager::GetLocalMillisSeconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(LocalNow() - mDayZero).count();
}

std::int64_t TimerTaskManager::GetMillisSinceBoot() {
    SyncTimeLocal();
    return GetLocalMillisSeconds() + mLocalTimeOffset;
}

}  // namespace Utilities::Common
