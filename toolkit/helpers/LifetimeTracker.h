#pragma once

#include <any>
#include <vector>

#include "engine/scene/Component.h"

namespace Utilities {

/// Tells its listeners when it is destroyed.
class LifetimeTracker : public Engine::Component {
public:
    using Listener = Engine::Callback<void(LifetimeTracker&)>;

    void AddListener(Listener listener) { onDestroyed.push_back(std::move(listener)); }
    void RemoveListener(const Listener& listener) {
        const auto found = std::ranges::find(onDestroyed, listener);
        if (found != onDestroyed.end()) onDestroyed.erase(found);
    }

    /// For the listeners to tell their trackers apart.
    std::any key;

private:
    void OnDestroyed() override {
        for (const Listener& listener : std::exchange(onDestroyed, {})) listener(*this);
    }

    std::vector<Listener> onDestroyed;
};

}  // namespace Utilities
