#pragma once

#include "engine/core/Callback.h"

namespace Kavo {

/// Holds the place of advertising, of which there is none. Neither callback is ever called.
class ManagerAds {
public:
    void ShowFullAds() {}
    void ShowRewardAds(const Engine::Action& /*onDone*/, const Engine::Action& /*onFail*/) {}
};

}  // namespace Kavo
