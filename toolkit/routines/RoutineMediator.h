#pragma once

#include <deque>

#include "engine/scene/SceneObject.h"
#include "toolkit/routines/EventsManagers.h"
#include "toolkit/routines/IUpdate.h"

namespace Utilities {

/// The host behind `WaitUtil` and `RoutineUtil`, which outlives scene loads. Its late pass is
/// switched off while it has nothing to do; its routines run regardless.
class RoutineMediator final : public Engine::Component {
public:
    using Countdown = std::shared_ptr<WaitUtil::CountdownEvent>;
    using Trigger = std::shared_ptr<WaitUtil::ConditionEvent>;

    /// Made at its first use.
    static RoutineMediator& Instance();

    /// Both throw `std::invalid_argument` for a null event.
    Countdown WaitForSecond(Countdown event);
    Trigger WaitForCondition(Trigger event);
    IUpdate& AddUpdate(IUpdate& update);
    void Enqueue(Engine::Action action);

    void RemoveTimeAction(int id) { mCountdownEventsManager.UnRegister(id); }
    void RemoveTimeAction(const WaitUtil::CountdownEvent& event) {
        mCountdownEventsManager.UnRegister(event);
    }
    void RemoveTriggerAction(int id) { mConditionEventsManager.UnRegister(id); }
    void RemoveTriggerAction(const WaitUtil::ConditionEvent& event) {
        mConditionEventsManager.UnRegister(event);
    }
    void RemoveUpdate(IUpdate& update);
    /// Drops all events, updaters and queued actions, but no routine.
    void Clear();

private:
    struct Updater {
        IUpdate* target = nullptr;
        /// Emptied when it is removed, so that a walk in progress keeps its indices.
        Ref<const Engine::Tracked> lifetime;
    };

    void OnLateFrame() override;
    void HandlePause(bool paused) override { mCountdownEventsManager.HandlePause(paused); }
    Updater* FindUpdater(const IUpdate& update);
    void TickUpdaters();

    static inline Ref<RoutineMediator> mInstance;
    CountdownEventsManager mCountdownEventsManager;
    ConditionEventsManager mConditionEventsManager;
    std::vector<Updater> mUpdateList;
    std::deque<Engine::Action> mListQueueActions;
};

}  // namespace Utilities
