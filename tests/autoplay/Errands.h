#pragma once

#include <string_view>

#include "tests/autoplay/Pilot.h"

class ItemInteract;

namespace Autoplay {

/// A level's missions, while the mosquito is free to fly: first the props, then the blood.
class Errands {
public:
    Errands(Thumbs& thumbs, Pilot& pilot) : thumbs_(thumbs), pilot_(pilot) {}

    /// Says what it is doing.
    std::string_view Run();
    /// Flies to a prop and presses the action button there.
    void Use(ItemInteract& prop);

private:
    void Bite();

    Thumbs& thumbs_;
    Pilot& pilot_;
    /// The level whose props those are.
    Ref<Engine::Component> level_;
    std::vector<ItemInteract*> props_;
    bool leaving_ = false;
};

}  // namespace Autoplay
