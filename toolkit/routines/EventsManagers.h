#pragma once

#include "toolkit/routines/EventList.h"
#include "toolkit/routines/ScheduledEvents.h"

namespace Utilities {

/// Advances and fires the countdowns. One whose callback's owner is gone is dropped.
class CountdownEventsManager : public EventList<WaitUtil::CountdownEvent> {
public:
    void Pass();
    /// Unscaled countdowns also gain the time from a resume to the next pass.
    void HandlePause(bool paused);
    void Clear();

private:
    double mTimeBeforePause = 0;
};

/// Tests and fires the conditions. One whose condition's or action's owner is gone is dropped.
class ConditionEventsManager : public EventList<WaitUtil::ConditionEvent> {
public:
    void Pass();
};

}  // namespace Utilities
