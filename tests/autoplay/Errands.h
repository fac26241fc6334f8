#pragma once

#include <string_view>

#include "game/props/ItemInteract.h"
#include "tests/autoplay/Pilot.h"

namespace Autoplay {

/// What there is to do in the running scene while the mosquito is free to fly.
class Errands {
public:
    Errands(Thumbs& thumbs, Pilot& pilot);

    /// Works at the level's missions, first the props and then the blood, and says at which.
    std::string_view Run(bool wantsPhoto);
    /// Flies to a prop and presses the action button there.
    void Use(ItemInteract& prop);

private:
    ItemInteract* FindUnused(ItemInteract::TypeItemInteract kind) const;
    void Bite();

    Thumbs& thumbs_;
    Pilot& pilot_;
    std::vector<ItemInteract*> props_;
    Vec3 roomCenter_;
    bool leaving_ = false;
    bool backingOff_ = false;
    bool isAbove_ = false;
};

}  // namespace Autoplay
