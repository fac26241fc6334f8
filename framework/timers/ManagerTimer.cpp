#include "framework/timers/ManagerTimer.h"

#include <vector>

#include "engine/core/Log.h"
#include "framework/driver/ManagerGame.h"

namespace Kavo {

struct ManagerTimer::Timers {
    /// A removed timer stays, stopped, until the next frame: it may be the one that is calling
    /// back, and a walk in progress keeps its indices.
    struct Entry {
        std::unique_ptr<EasyTimer> timer;
        bool removed = false;
    };

    EasyTimer* Find(std::string_view key) const {
        for (const Entry& entry : listTimer) {
            if (!entry.removed && entry.timer->Key() == key) return entry.timer.get();
        }
        return nullptr;
    }

    /// The newest first; those that are made meanwhile are left out.
    template <class Visit>
    void Select(std::string_view key, Visit visit) {
        for (size_t i = listTimer.size(); i-- > 0;) {
            Entry& entry = listTimer[i];
            if (!entry.removed && (key.empty() || entry.timer->Key() == key)) visit(entry);
        }
    }

    std::vector<Entry> listTimer;
    bool standAlone = false;
    bool hasRemoved = false;
};

ManagerTimer::ManagerTimer(bool standAlone) : timers_(std::make_shared<Timers>()) {
    timers_->standAlone = standAlone;
}

EasyTimer& ManagerTimer::Get(std::string_view key) {
    ManagerGame::AddTimer(*this);
    if (EasyTimer* timer = timers_->Find(key)) return *timer;
    timers_->listTimer.push_back({std::make_unique<EasyTimer>(std::string(key))});
    return *timers_->listTimer.back().timer;
}

EasyTimer& ManagerTimer::Set(std::string_view key, double time, Engine::Action actDone,
                             EasyTimer::TickAction actEachTime, float eachTime) {
    EasyTimer& timer = Get(key);
    timer.Set(time, std::move(actDone), std::move(actEachTime), eachTime);
    return timer;
}

void ManagerTimer::RemoveTimer(std::string_view key) {
    timers_->Select(key, [this](Timers::Entry& entry) {
        entry.timer->Stop();
        entry.removed = timers_->hasRemoved = true;
    });
}

void ManagerTimer::Stop(std::string_view key) {
    timers_->Select(key, [](Timers::Entry& entry) { entry.timer->Stop(); });
}

void ManagerTimer::Pause(std::string_view key) {
    timers_->Select(key, [](Timers::Entry& entry) {
        entry.timer->Pause();
        Engine::Log::Debug("Paused the timer \"{}\"", entry.timer->Key());
    });
}

void ManagerTimer::Resume(std::string_view key) {
    timers_->Select(key, [](Timers::Entry& entry) {
        entry.timer->Resume();
        Engine::Log::Debug("Resumed the timer \"{}\"", entry.timer->Key());
    });
}

void ManagerTimer::AddStock(std::string_view key, int n) {
    if (EasyTimer* timer = timers_->Find(key)) timer->AddStock(n);
}

void ManagerTimer::Pass(std::int64_t last) {
    // A callback may drop this handle.
    const std::shared_ptr<Timers> timers = timers_;
    timers->Select("", [last](Timers::Entry& entry) { entry.timer->Cumback(last); });
}

void ManagerTimer::Update() {
    // This handle lies in the registry, which a callback may move; the timers stay where they are.
    Timers& timers = *timers_;
    if (std::exchange(timers.hasRemoved, false)) {
        std::erase_if(timers.listTimer, [](const Timers::Entry& entry) { return entry.removed; });
    }
    timers.Select("", [&](Timers::Entry& entry) { entry.timer->Update(timers.standAlone); });
}

}  // namespace Kavo
