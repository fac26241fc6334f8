#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The controls that an action can be bound to.
enum class Control { GamepadLeftStick };

/// Something that the player does, as a 2D value. It reads as zero until it is enabled.
struct InputAction {
    /// The control's present value, also when it was already pushed before the action was enabled.
    Vec2 Read() const;

    std::string name;
    Control binding;
    bool enabled = false;
};

/// A named group of actions that are switched together.
class ActionMap {
public:
    ActionMap(std::string name, std::initializer_list<InputAction> actions)
        : name_(std::move(name)), actions_(actions) {}

    const std::string& Name() const { return name_; }
    /// Throws when there is no action of that name.
    InputAction& Find(std::string_view action);
    void SetEnabled(bool enabled);
    /// True while any of its actions is.
    bool IsEnabled() const;

private:
    std::string name_;
    std::vector<InputAction> actions_;
};

}  // namespace Engine
