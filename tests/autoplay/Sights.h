#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tests/autoplay/AutoPlayer.h"

namespace Autoplay {

/// A screen that winning the game does not lead to.
struct Sight {
    std::string_view name;
    std::function<bool()> isShown;
    /// One frame of getting there; false when this is not the place or the time for it.
    std::function<bool(AutoPlayer&)> approach;
};

/// All of them, in the order in which a new player can come by them.
std::vector<Sight> AllSights();

/// A detour that visits sights in turn, and stays a while at each.
class Tourist {
public:
    Tourist(AutoPlayer& player, std::vector<Sight> sights, float staySeconds)
        : player_(player), sights_(std::move(sights)), staySeconds_(staySeconds) {}

    std::string_view operator()();
    bool HasSeenAll() const { return next_ == sights_.size(); }

private:
    AutoPlayer& player_;
    std::vector<Sight> sights_;
    float staySeconds_;
    size_t next_ = 0;
    float stayed_ = 0;
};

}  // namespace Autoplay
