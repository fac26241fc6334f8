#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Utilities {

/// Scheduled events in the order of registration. It may be changed in any way while it is walked:
/// what is removed leaves a gap until the next walk.
template <class Event>
class EventList {
public:
    /// Takes the place of the first event of the same id, unless that is 0.
    void Register(std::shared_ptr<Event> event) {
        Slot* slot = event->id == 0 ? nullptr : FindId(event->id);
        if (!slot) slot = &slots_.emplace_back();
        *slot = {std::move(event), true};
    }

    /// Each removes the first that matches.
    void UnRegister(int id) {
        if (Slot* slot = FindId(id)) slot->event.reset();
    }
    void UnRegister(const Event& event) {
        if (Slot* slot = Find([&](const Event& e) { return &e == &event; })) slot->event.reset();
    }
    void Clear() { std::ranges::fill(slots_, Slot{}); }

    bool IsEmpty() const {
        return std::ranges::none_of(slots_, [](const Slot& slot) { return bool(slot.event); });
    }

protected:
    /// From the last to the first. Events that are appended meanwhile wait for the next walk.
    template <class Visit>
    void Walk(Visit visit) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.event; });
        for (current_ = slots_.size(); current_-- > 0;) {
            slots_[current_].renewed = false;
            if (const std::shared_ptr<Event> event = slots_[current_].event) visit(*event);
        }
    }

    /// Removes the event being visited, unless its callback has registered one in its place.
    void DropCurrent() {
        if (!slots_[current_].renewed) slots_[current_].event.reset();
    }

    /// Runs `finish` after `fire` also when that throws, so that a failure does not fire again.
    template <class Fire, class Finish>
    static void FireOnce(Fire fire, Finish finish) {
        try {
            fire();
        } catch (...) {
            finish();
            throw;
        }
        finish();
    }

private:
    struct Slot {
        std::shared_ptr<Event> event;
        bool renewed = false;
    };

    template <class Matches>
    Slot* Find(Matches matches) {
        const auto found = std::ranges::find_if(
            slots_, [&](const Slot& slot) { return slot.event && matches(*slot.event); });
        return found == slots_.end() ? nullptr : &*found;
    }
    Slot* FindId(int id) {
        return Find([id](const Event& event) { return event.id == id; });
    }

    std::vector<Slot> slots_;
    size_t current_ = 0;
};

}  // namespace Utilities
