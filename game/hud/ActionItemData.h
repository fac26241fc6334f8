#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Codec.h"

namespace Engine {
struct Sprite;
}  // namespace Engine

namespace Velt {

/// An item that the item bar offers.
struct ActionItemData {
    static void Describe(Engine::TypeBuilder<ActionItemData>& type);

    int itemID = 0;
    std::string itemName;
    /// In stored blood; 0 is free.
    int itemCost = 0;
    Asset<Engine::Sprite> itemIcon;
};

}  // namespace Velt
